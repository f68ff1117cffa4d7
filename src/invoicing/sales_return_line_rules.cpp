#include "invoicing/sales_return_line_rules.h"

#include <QStringList>

#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "inventory/api/size_colour_variants.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_invoice_line_seams.h"
#include "invoicing/inventory_document_rules.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/sales_invoice_line_rules.h"
#include "invoicing/sales_unit.h"
#include "items/api/auxiliary_unit.h"
#include "items/api/item_tracking_dialogs.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;
using documentos::empresa;
using documentos::rechazar;

namespace {

bool encendido(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed() == QLatin1String("S");
}

double numero(Dataset& ds, const char* campo)
{
    const auto f = ds.field(QString::fromLatin1(campo));
    return f.isNull() ? 0 : f.asFloat();
}

// The item by its code, with what the line rules read of it.
struct Articulo {
    qint64 matid = 0;
    QString tipserial, soloinc, icui, grupo;
    bool inactivo = false, tieneFactor = false, unidadAux = false;
    double inc = 0;
};

std::optional<Articulo> articulo(const QString& codigo)
{
    db::Query q(empresa(), QStringLiteral("SELECT M.MATID, M.TIPSERIAL, M.FACTOR, M.SOLOINC, M.INC, M.ICUI, M.CHKUNIDADAUX, "
                                          "S.INACTIVO, G.CODIGO FROM MATERIAL M "
                                          "LEFT JOIN MATERIALSUC S ON S.MATID = M.MATID AND S.SUCID = :SUC "
                                          "LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID WHERE M.CODIGO = :C"));
    q.bind(QStringLiteral("SUC"), GlobalC().gsucursal).bind(QStringLiteral("C"), codigo).open();
    if (q.isEmpty()) return std::nullopt;
    auto t = [&q](int i) { return q.field(i).isNull() ? QString() : q.field(i).asString().trimmed(); };
    Articulo a;
    a.matid = q.field(0).asLargeInt();
    a.tipserial = t(1);
    a.tieneFactor = !q.field(2).isNull() && q.field(2).asFloat() != 0;
    a.soloinc = t(3);
    a.inc = q.field(4).isNull() ? 0 : q.field(4).asFloat();
    a.icui = t(5);
    a.unidadAux = t(6) == QLatin1String("S");
    a.inactivo = t(7) == QLatin1String("S");
    a.grupo = t(8);
    return a;
}

// The warehouse typed: required (a fixed default warehouse not configured is told so),
// existing, and of no branch or of the current one.
qint64 bodega(Dataset& ds, const QString& codigo)
{
    if (codigo.isEmpty()) {
        if (GlobalF().gBodFija)
            rechazar(ds, {QStringLiteral("Debe Configurar Bodega Predeterminada en Parametros de Usuario"),
                          QStringLiteral("EdArticulo")});
        rechazar(ds, {QStringLiteral("Debe asignar el Código de la Bodega"), QStringLiteral("EdBodega")});
    }
    db::Query b(empresa(), QStringLiteral("SELECT B.BODID, B.SUCID, S.CODSUC FROM BODEGA B LEFT JOIN SUCURSAL S "
                                          "ON S.SUCID = :SUC WHERE B.CODIGO = :C"));
    b.bind(QStringLiteral("SUC"), GlobalC().gsucursal).bind(QStringLiteral("C"), codigo).open();
    if (b.isEmpty())
        rechazar(ds, {QStringLiteral("La Bodega No. ") + codigo + QStringLiteral(" no existe"),
                      QStringLiteral("EdBodega")});
    if (!b.field(1).isNull() && b.field(1).asLargeInt() != GlobalC().gsucursal)
        rechazar(ds, {QStringLiteral("La Bodega No. ") + codigo + QStringLiteral(" no Pertenece a la Sucursal ") +
                          b.field(2).asString().trimmed(),
                      QStringLiteral("EdBodega")});
    return b.field(0).asLargeInt();
}

// The serials, batch or size and colour of a tracked item (every kind with GPRECIOSLOTE, else
// batches only); TALLACOLOR set for a size and colour item.
void rastreo(Dataset& ds, const Articulo& a, LineaDevolucion& v)
{
    TDatosF& d = DatosF();
    ds.field(QStringLiteral("TALLACOLOR")).setValue(db::Value());
    if (!GlobalF().gPreciosLote && a.tipserial != QLatin1String("L")) return;
    if (a.tipserial == QLatin1String("S")) {
        const QString texto = inventario::limpiarSeriales(
            pedirSeriales(QStringLiteral("K"), textoDe(ds, QStringLiteral("DEKARDEXID")),
                          QStringLiteral("Seriales Artículo ") + v.codigo));
        if (const auto r = validarSeriales(texto, numero(ds, "CANMAT"))) rechazar(ds, *r);
        v.seriales = texto.trimmed();
    } else if (a.tipserial == QLatin1String("L")) {
        if (!reiniciarLotes())
            rechazar(ds,
                     {QStringLiteral("El Artículo maneja Lote!!! por favor verificar el Administrador del sistema."),
                      QStringLiteral("EdArticulo")});
        v.seriales = std::exchange(d.gcadserial, {}).trimmed();
        // the batch picker leaves the expiry as month/day/year
        const QDate vence = QDate::fromString(std::exchange(d.gfechalote, {}).trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (vence.isValid()) v.vence = vence;
        if (v.seriales.isEmpty() || v.seriales == QLatin1String("/  /"))
            rechazar(ds, {QStringLiteral("Debe asignar el Número del Lote del Artículo"),
                          QStringLiteral("EdArticulo")});
    } else if (a.tipserial == QLatin1String("T")) {
        const QString codigo = d.gcadlote.trimmed();
        if (!SizeColourVariants::ExisTallaColor(codigo, {}, int(a.matid))) data::silentAbort();
        ds.field(QStringLiteral("TALLACOLOR")).setValue(codigo);
    }
}

struct Devolucion {
    qint64 kardexId = 0;
    QString codcomp, documento;  // the code and " en Devolución en Venta No. " + prefix + number
    double retfte = 0, retiva = 0, retica = 0, retcree = 0;
};

Devolucion devolucion(Dataset& enc)
{
    Devolucion r;
    r.kardexId = enc.field(QStringLiteral("KARDEXID")).asLargeInt();
    r.codcomp = textoDe(enc, QStringLiteral("CODCOMP"));
    r.documento = QStringLiteral(" en Devolución en Venta No. ") + textoDe(enc, QStringLiteral("CODPREFIJO")) +
                  textoDe(enc, QStringLiteral("NUMERO"));
    r.retfte = numero(enc, "RETFTE");
    r.retiva = numero(enc, "RETIVA");
    r.retica = numero(enc, "RETICA");
    r.retcree = numero(enc, "RETCREE");
    return r;
}

// The line's serial or batch companion: an existing one rewritten (empty serials and no expiry
// for an untracked line), a missing one made when there is text. Its audit line, if any.
QString companero(db::Transaction& tr, qint64 llave, const LineaDevolucion& v, const Devolucion& dv)
{
    const auto anterior = inventario::guardarRastreo(
        tr, {.id = llave,
             .texto = v.seriales,
             .extras = {{QStringLiteral("FECVENLOTE"),
                         v.vence ? db::Value(QDateTime(*v.vence, QTime(0, 0))) : db::Value()}}});
    const QString del = QStringLiteral(" del Artículo ") + v.codigo + dv.documento;
    if (v.seriales.trimmed().isEmpty()) return {};
    if (anterior)
        return QStringLiteral("Editar Lote/Serial ") + *anterior + QStringLiteral(" a Lote/Serial ") + v.seriales + del;
    return QStringLiteral("Insertar Lote/Serial ") + v.seriales + del;
}

void unidadAuxiliar(const LineaDevolucion& v, qint64 llave)
{
    if (v.unidadAuxiliar) abrirUnidadAuxiliar(QStringLiteral("dekardex"), QString::number(llave));
}

// A new line: stored with its companion, combo components and the totals in one unit; then the
// screen shown on it. The dataset's own insert never runs.
[[noreturn]] void guardarNueva(Dataset& ds, Dataset& enc, const LineaDevolucion& v)
{
    PantallaDuena* p = pantallaDuena(ds);
    const Devolucion dv = devolucion(enc);
    if (ds.field(QStringLiteral("KARDEXID")).isNull()) ds.field(QStringLiteral("KARDEXID")).setValue(dv.kardexId);
    qint64 llave = 0;
    QStringList auditoria;
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("LINEA_DV"));
        db::Transaction& tr = unidad.transaction();
        llave = inventario::insertarConLlave(ds, tr, QStringLiteral("DEKARDEXID"));
        auditoria << QStringLiteral("Insertar Artículo ") + v.codigo + dv.documento;
        if (const QString l = companero(tr, llave, v, dv); !l.isEmpty()) auditoria << l;
        if (const auto& combo = ganchosLineaVenta().insDkdxCombo) combo(v.matid, llave);
        KardexTotals::CalcularTotKdx(tr, QString::number(dv.kardexId), dv.codcomp, dv.retfte, dv.retiva, dv.retica,
                                     dv.retcree);
        unidad.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        data::silentAbort();
    }
    for (const QString& l : auditoria) AuditLog::AddLog(QStringLiteral("000"), l);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    if (enc.active()) {
        enc.refresh();
        enc.locate(QStringLiteral("KARDEXID"), db::Value(dv.kardexId));
    }
    if (p) p->refrescar(QStringLiteral("Act_MDevVentaLookup"));
    if (ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("DEKARDEXID"), db::Value(llave));
    }
    unidadAuxiliar(v, llave);
    if (p) p->refrescar(QStringLiteral("Act_DDevVentaLookup"));
    if (GlobalF().gInsAutoArt && p)
        p->alTerminar([&ds] {
            if (ds.active()) ds.append();
        });
    data::silentAbort();
}

// An edited line: its companion rewritten in a unit of its own (a failure stops the save);
// the dataset then stores the line.
void completarEdicion(Dataset& ds, Dataset& enc, const LineaDevolucion& v)
{
    const qint64 llave = ds.field(QStringLiteral("DEKARDEXID")).asLargeInt();
    QString linea;
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("LINEA_DV"));
        linea = companero(unidad.transaction(), llave, v, devolucion(enc));
        unidad.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        data::silentAbort();
    }
    if (!linea.isEmpty()) AuditLog::AddLog(QStringLiteral("000"), linea);
    unidadAuxiliar(v, llave);
}

}  // namespace

EntradasLineaDevolucion entradasLineaDevolucion(const PantallaDuena* p)
{
    EntradasLineaDevolucion in;
    if (!p) return in;
    in.articulo = p->texto(QStringLiteral("EdArticulo"));
    in.bodega = p->texto(QStringLiteral("EdBodega"));
    in.porcIva = p->texto(QStringLiteral("edPorcIva"));
    in.tasaConvDet = p->texto(QStringLiteral("EdTasaConvDet"));
    return in;
}

EntradasLineaDevolucion entradasLineaDevolucionDeFila(Dataset& ds)
{
    auto codigo = [&ds](const char* campo, const char* tabla, const char* clave) {
        return RecordWriter::Lockup(textoDe(ds, QString::fromLatin1(campo)), QString::fromLatin1(tabla),
                                    QString::fromLatin1(clave), QStringLiteral("CODIGO"))
            .trimmed();
    };
    EntradasLineaDevolucion in;
    in.articulo = codigo("MATID", "MATERIAL", "MATID");
    in.bodega = codigo("BODID", "BODEGA", "BODID");
    in.porcIva = textoDe(ds, QStringLiteral("PORCIVA"));
    in.tasaConvDet = textoDe(ds, QStringLiteral("PRECIOTASA"));
    return in;
}

LineaDevolucion validarLineaDevolucion(Dataset& ds, const EntradasLineaDevolucion& in)
{
    TGlobalF& f = GlobalF();
    LineaDevolucion v;
    // 1. The item.
    v.codigo = in.articulo.trimmed();
    if (v.codigo.isEmpty())
        rechazar(ds, {QStringLiteral("Debe asignar el Código del Artículo"), QStringLiteral("EdArticulo")});
    const auto a = articulo(v.codigo);
    if (!a)
        rechazar(ds, {QStringLiteral("El Artículo No. ") + v.codigo + QStringLiteral(" no existe"),
                      QStringLiteral("EdArticulo")});
    if (a->inactivo)
        rechazar(ds, {QStringLiteral("Artículo Inactivo. No permite Movimientos "), QStringLiteral("EdArticulo")});
    v.matid = a->matid;
    v.unidadAuxiliar = a->unidadAux;
    ds.field(QStringLiteral("MATID")).setValue(v.matid);
    // 2. The warehouse.
    v.bodid = bodega(ds, in.bodega.trimmed());
    ds.field(QStringLiteral("BODID")).setValue(v.bodid);
    // 3. The larger unit.
    if (textoDe(ds, QStringLiteral("TIPUND")) == QLatin1String("M") && !a->tieneFactor)
        rechazar(ds, {QStringLiteral("El articulo no tiene factor para unidad mayor"), QStringLiteral("cmbTipund")});
    // 4. The price.
    if (!encendido("GFACT_SERVPUB") && !ds.field(QStringLiteral("PRECIOLISTA")).isNull() && numero(ds, "PRECIOLISTA") < 0)
        rechazar(ds, {QStringLiteral("El Valor Unitario del Artículo no debe ser menor a 0"),
                      QStringLiteral("DBVrUnidad")});
    // 5. The quantity: items of "00" groups may come back negative.
    if (!ds.field(QStringLiteral("CANLISTA")).isNull()) {
        if (a->icui == QLatin1String("S") && SettingsStore::LeeVar(QStringLiteral("GPORCICUI")).trimmed().isEmpty())
            ui::dialogs().warning(QStringLiteral("Por favor Verificar el Porcentaje del ICUI en la Configuracion General, por "
                                                 "que el Articulo esta chequeado como Impuesto Comestible (ICUI). ") +
                                  QLatin1Char('\n') +
                                  QStringLiteral("Si deseas que se calcule el valor del ICUI, deberas parametrizar el "
                                                 "porcentaje."));
        if (!a->grupo.startsWith(QLatin1String("00")) && numero(ds, "CANLISTA") < 0)
            rechazar(ds, {QStringLiteral("La cantidad del Artículo no debe ser menor a 0"),
                          QStringLiteral("DBCantidad")});
    }
    // 6. The VAT rate.
    bool esNumero = false;
    const double porcIva = QString(in.porcIva).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&esNumero);
    db::Query iva(empresa(), QStringLiteral("SELECT FIRST 1 TIPOIVAID FROM TIPOIVA WHERE PORCIVA = :P"));
    if (esNumero) iva.bind(QStringLiteral("P"), porcIva).open();
    if (!esNumero || iva.isEmpty())
        rechazar(ds, {QStringLiteral("No existe un tipo de iva con porcentaje ") + in.porcIva,
                      QStringLiteral("edPorcIva")});
    // 7. Tracking.
    rastreo(ds, *a, v);
    // 8-10. Base adjustment, consumption tax, foreign price.
    if (a->soloinc == QLatin1String("S"))
        ds.field(QStringLiteral("DAJUSTEBASE")).setValue(-numero(ds, "PRECIOBASE"));
    else if (!encendido("GMANEJADAJUS"))
        ds.field(QStringLiteral("DAJUSTEBASE")).setValue(0.0);
    ds.field(QStringLiteral("DVRINC")).setValue(numero(ds, "CANLISTA") * a->inc);
    if (f.gTasaConvVtas)
        ds.field(QStringLiteral("PRECIOTASA")).setValue(QString(in.tasaConvDet).remove(QLatin1Char(',')).trimmed().toDouble());
    else
        ds.field(QStringLiteral("PRECIOTASA")).setValue(ds.field(QStringLiteral("PRECIOLISTA")).value());
    return v;
}

void antesDeGrabarLineaDevolucion(Dataset& ds, Dataset& enc)
{
    const PantallaDuena* p = pantallaDuena(ds);
    const LineaDevolucion v =
        validarLineaDevolucion(ds, p ? entradasLineaDevolucion(p) : entradasLineaDevolucionDeFila(ds));
    if (ds.state() == data::DatasetState::Insert) guardarNueva(ds, enc, v);
    completarEdicion(ds, enc, v);
}

}  // namespace qor::ventas
