#include "invoicing/inventory_document_rules.h"

#include <QStringList>

#include "core/lib/lib.h"
#include "core/lib/lib_text.h"
#include "core/lib/period_names.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor::inventario {

using documentos::empresa;

namespace {

Rechazo r(const QString& mensaje, const char* control)
{
    return Rechazo{mensaje, QString::fromLatin1(control)};
}

void ejecutar(db::Query& q)
{
    if (!Lib().ExecSQLConReintentos(q, 10))
        throw db::DbError(
            QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo."));
}

}  // namespace

std::variant<Rechazo, QString> periodoDeDocumento(const QDate& fecha, bool nuevo, bool anoAnteriorEn00,
                                                  const QString& control)
{
    const TGlobalC& g = GlobalC();
    const QString actual = g.gperiodo.trimmed();
    const QString esperado = actual == QLatin1String("00")   ? QStringLiteral("01")
                             : actual == QLatin1String("13") ? QStringLiteral("12")
                                                             : actual;
    const QString mes = periodoDePosicion(fecha.month());
    if (nuevo && mes != esperado) return Rechazo{QStringLiteral("Fecha no Corresponde al Periodo Actual"), control};
    const int ano = g.ganofis.trimmed().toInt();
    const bool anoValido =
        fecha.year() == ano || (anoAnteriorEn00 && actual == QLatin1String("00") && fecha.year() == ano - 1);
    if (!anoValido) return Rechazo{QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), control};
    if ((actual == QLatin1String("00") && mes == QLatin1String("01")) ||
        (actual == QLatin1String("13") && mes == QLatin1String("12")))
        return actual;
    return mes;
}

Codigo codigoTecleado(data::Dataset& ds, const QString& control, const QString& campo, const QString& tabla,
                      const QString& columnaCodigo, const QString& columnaLlave)
{
    Codigo c;
    if (PantallaDuena* p = pantallaDuena(ds)) {
        c.texto = p->texto(control).trimmed();
        if (!c.texto.isEmpty()) c.llave = RecordWriter::Lockup(c.texto, tabla, columnaCodigo, columnaLlave).trimmed();
        return c;
    }
    c.texto = textoDe(ds, campo);
    if (!c.texto.isEmpty()) c.llave = RecordWriter::Lockup(c.texto, tabla, columnaLlave, columnaLlave).trimmed();
    return c;
}

void exigirCodigo(data::Dataset& ds, const char* control, const char* tabla, const char* columnaCodigo,
                  const char* campoLlave, const QString& vacio, const QString& noExiste)
{
    const Codigo c =
        codigoTecleado(ds, QString::fromLatin1(control), QString::fromLatin1(campoLlave), QString::fromLatin1(tabla),
                       QString::fromLatin1(columnaCodigo), QString::fromLatin1(campoLlave));
    if (c.texto.isEmpty()) rechazarCampo(ds, vacio, QString::fromLatin1(control));
    if (c.llave.isEmpty()) rechazarCampo(ds, noExiste, QString::fromLatin1(control));
    ds.field(QString::fromLatin1(campoLlave)).setValue(c.llave.toInt());
}

std::optional<Rechazo> validarPrefijo(data::Dataset& ds, const QString& vacio, const QString& controlVacio,
                                      const QString& invalido)
{
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    if (prefijo.isEmpty()) return Rechazo{vacio, controlVacio};
    const PantallaDuena* p = pantallaDuena(ds);
    const QString tecleado = p ? p->texto(QStringLiteral("EdCodPrefijo")).trimmed() : prefijo;
    if (!RecordWriter::Buscar(tecleado, QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO")))
        return r(invalido, "EdCodPrefijo");
    if (!GlobalC().gPrefPerSist.trimmed().isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        return r(QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), "EdCodPrefijo");
    return std::nullopt;
}

void validarIdentidad(data::Dataset& ds, const TextosIdentidad& t)
{
    if (auto x = validarPrefijo(ds, t.prefijoVacio, t.controlPrefijoVacio, t.prefijoInvalido)) rechazar(ds, *x);
    if (vacio(ds, QStringLiteral("NUMERO"))) rechazarCampo(ds, t.numeroVacio, QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull()) rechazarCampo(ds, t.fechaVacia, QStringLiteral("DBFecha"));
}

void fijarPeriodo(data::Dataset& ds, bool anoAnteriorEn00)
{
    const auto periodo =
        periodoDeDocumento(ds.field(QStringLiteral("FECHA")).asDate(), ds.state() == data::DatasetState::Insert,
                           anoAnteriorEn00, QStringLiteral("DBFecha"));
    if (const auto* x = std::get_if<Rechazo>(&periodo)) rechazar(ds, *x);
    ds.field(QStringLiteral("PERIODO")).setValue(std::get<QString>(periodo));
}

std::variant<Rechazo, int> bodegaDeLaSucursal(data::Dataset& ds, const QString& control, const QString& campo,
                                              const QString& vacio, const QString& noExiste)
{
    const Codigo b =
        codigoTecleado(ds, control, campo, QStringLiteral("BODEGA"), QStringLiteral("CODIGO"), QStringLiteral("BODID"));
    if (b.texto.isEmpty()) return Rechazo{vacio, control};
    if (b.llave.isEmpty()) return Rechazo{noExiste.arg(b.texto), control};
    db::Query q(empresa(), QStringLiteral("SELECT B.SUCID, B.CODIGO, S.CODSUC FROM BODEGA B LEFT JOIN SUCURSAL S "
                                          "ON S.SUCID = :SUCID WHERE B.BODID = :BODID"));
    q.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).bind(QStringLiteral("BODID"), b.llave.toInt()).open();
    if (!q.eof() && !q.field(0).isNull() && q.field(0).asInteger() != GlobalC().gsucursal)
        return Rechazo{QStringLiteral("La Bodega No. ") + q.field(1).asString().trimmed() +
                           QStringLiteral(" no Pertenece a la Sucursal ") + q.field(2).asString().trimmed(),
                       control};
    return b.llave.toInt();
}

std::variant<Rechazo, Articulo> articuloTecleado(data::Dataset& ds, bool validarInactivo)
{
    const Codigo a = codigoTecleado(ds, QStringLiteral("EdArticulo"), QStringLiteral("MATID"),
                                    QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("MATID"));
    if (a.texto.isEmpty()) return r(QStringLiteral("Debe asignar el Código del Artículo"), "EdArticulo");
    if (a.llave.isEmpty())
        return r(QStringLiteral("El Artículo No. ") + a.texto + QStringLiteral(" no existe"), "EdArticulo");
    db::Query q(empresa(), QStringLiteral("SELECT M.CODIGO, M.TIPSERIAL, M.CHKUNIDADAUX, S.INACTIVO FROM MATERIAL M "
                                          "LEFT JOIN MATERIALSUC S ON S.MATID = M.MATID AND S.SUCID = :SUCID "
                                          "WHERE M.MATID = :MATID"));
    q.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).bind(QStringLiteral("MATID"), a.llave.toInt()).open();
    if (validarInactivo && q.field(3).asString().trimmed() == QLatin1String("S"))
        return r(QStringLiteral("Artículo Inactivo. No permite Movimientos "), "EdArticulo");
    return Articulo{a.llave.toInt(), q.field(0).asString().trimmed(), q.field(1).asString().trimmed(),
                    q.field(2).asString().trimmed() == QLatin1String("S")};
}

Articulo articuloYBodega(data::Dataset& ds)
{
    const auto art = articuloTecleado(ds);
    if (const auto* x = std::get_if<Rechazo>(&art)) rechazar(ds, *x);
    Articulo a = std::get<Articulo>(art);
    ds.field(QStringLiteral("MATID")).setValue(a.matid);
    const auto bodega = bodegaDeLaSucursal(ds, QStringLiteral("EdBodega"), QStringLiteral("BODID"),
                                           QStringLiteral("Debe asignar el Código de la Bodega"),
                                           QStringLiteral("La Bodega No. %1 no existe"));
    if (const auto* x = std::get_if<Rechazo>(&bodega)) rechazar(ds, *x);
    a.bodid = std::get<int>(bodega);
    ds.field(QStringLiteral("BODID")).setValue(a.bodid);
    return a;
}

QString limpiarSeriales(QString texto)
{
    return texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

std::optional<Rechazo> contarSeriales(const QString& texto, double cantidad, bool cualquierCantidad,
                                      const QString& control)
{
    const QStringList cuenta = LibText::nelem(texto, 40).split(QLatin1Char(';'));
    if (!cualquierCantidad && cuenta.value(0).toDouble() != cantidad)
        return Rechazo{QStringLiteral("La Cantidad de Seriales (%1) no es la misma Cantidad del Artículo (%2)")
                           .arg(cuenta.value(0), QString::number(cantidad)),
                       control};
    if (cuenta.value(1).toInt() > 0)
        return Rechazo{QStringLiteral("La longitud de los seriales no debe ser mayor a 40 caracteres.\n\nHay ") +
                           cuenta.value(1) + QStringLiteral(" Serial(es) mayor(es) a 40 caracteres"),
                       control};
    return std::nullopt;
}

std::optional<QString> guardarRastreo(db::Transaction& tr, const FilaRastreo& f)
{
    db::Catalog cat(empresa());
    const QString tabla = cat.checkedTable(f.tabla);
    const QString llave = cat.checkedColumn(f.tabla, f.columnaLlave);
    db::Query previo(empresa(), QStringLiteral("SELECT SERIALES FROM %1 WHERE %2 = :ID").arg(tabla, llave), &tr);
    previo.bind(QStringLiteral("ID"), f.id).open();
    QStringList columnas{QStringLiteral("SERIALES")};
    for (const auto& [columna, valor] : f.extras) columnas << cat.checkedColumn(f.tabla, columna);
    const auto enlazar = [&](db::Query& q) {
        q.bind(QStringLiteral("ID"), f.id).bind(QStringLiteral("C0"), f.texto);
        for (std::size_t i = 0; i < f.extras.size(); ++i) q.bind(QStringLiteral("C%1").arg(i + 1), f.extras[i].second);
    };
    if (!previo.eof()) {
        QStringList sets;
        for (int i = 0; i < columnas.size(); ++i) sets << columnas[i] + QStringLiteral(" = :C%1").arg(i);
        db::Query q(
            empresa(),
            QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :ID").arg(tabla, sets.join(QStringLiteral(", ")), llave), &tr);
        enlazar(q);
        ejecutar(q);
        return previo.field(0).asString().trimmed();
    }
    if (f.texto.trimmed().isEmpty() && !f.siempre) return std::nullopt;
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral(":C%1").arg(i);
    db::Query q(empresa(),
                QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:ID, %4)")
                    .arg(tabla, llave, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                &tr);
    enlazar(q);
    ejecutar(q);
    return std::nullopt;
}

void avisarExistenciaMinima(int matid, double cambio)
{
    db::Query q(empresa(),
                QStringLiteral("SELECT EXISTENC, EXISTMIN FROM MATERIALSUC WHERE MATID = :MATID AND SUCID = :SUCID"));
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
    if (q.eof()) return;
    const double minimo = q.field(1).asFloat();
    if (minimo != 0 && q.field(0).asFloat() + cambio < minimo)
        ui::dialogs().warning(QStringLiteral("La cantidad del artículo quedará inferior a la existencia mínima"));
}

qint64 insertarConLlave(data::Dataset& ds, db::Transaction& tr, const QString& columnaLlave)
{
    const SentenciaInsert s = RecordWriter::CampoInsert(ds);
    const QString llave = db::Catalog(empresa()).checkedColumn(RecordWriter::tablaDeConsulta(ds.sql()), columnaLlave);
    db::Query q(empresa(), s.sql + QStringLiteral(" RETURNING ") + llave, &tr);
    for (const auto& [nombre, valor] : s.params) q.bind(nombre, valor);
    ejecutar(q);
    return q.field(0).asLargeInt();
}

void avisarErrorInsertar(const QString& texto, bool repetido, const QString& yaExiste)
{
    if (repetido || texto.toUpper().contains(QLatin1String("UNIQUE INDEX")))
        ui::dialogs().warning(yaExiste);
    else
        ui::dialogs().error(texto);
}

bool muestraUnDocumento(data::Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    return p && p->visible() && !p->marcado(QStringLiteral("DBGdDatos"));
}

}  // namespace qor::inventario

namespace qor::inventario {

namespace {
// A code typed into a key field: the refusal "<texto>No. <code> no existe" when not found.
std::optional<Rechazo> resolver(data::Dataset& ds, const char* control, const char* campo, const char* tabla,
                                const char* columnaCodigo, const char* columnaLlave, const QString& vacio,
                                const QString& noExiste)
{
    const Codigo c =
        codigoTecleado(ds, QString::fromLatin1(control), QString::fromLatin1(campo), QString::fromLatin1(tabla),
                       QString::fromLatin1(columnaCodigo), QString::fromLatin1(columnaLlave));
    if (c.texto.isEmpty()) {
        if (!vacio.isEmpty()) return r(vacio, control);
        ds.field(QString::fromLatin1(campo)).clear();
        return std::nullopt;
    }
    if (c.llave.isEmpty()) return r(noExiste + c.texto + QStringLiteral(" no existe"), control);
    ds.field(QString::fromLatin1(campo)).setValue(c.llave.toInt());
    return std::nullopt;
}
}  // namespace

std::optional<Rechazo> validarCentroYArea(data::Dataset& ds, const QString& centroVacio, const QString& areaVacia)
{
    const TGlobalC& g = GlobalC();
    if (g.gmancen)
        if (auto x = resolver(ds, "EdCentro", "CENID", "CENTROS", "NRO", "CENID", centroVacio,
                              QStringLiteral("Centro  No. ")))
            return x;
    if (g.gmanarea)
        return resolver(ds, "EdArea", "AREADID", "AREAD", "CODAREAD", "AREADID", areaVacia,
                        QStringLiteral("Area Administrativa  No. "));
    return std::nullopt;
}

std::optional<Rechazo> validarConcepto(data::Dataset& ds, const QString& vacio)
{
    return resolver(ds, "Edconcepto", "CONCEPTO", "CONCEPTO", "CODIGO", "CONCID", vacio,
                    QStringLiteral("Concepto  No. "));
}

std::optional<Rechazo> validarTercero(data::Dataset& ds, const QString& vacio, const QString& noExiste)
{
    return resolver(ds, "EdNitTer", "CLIENTE", "TERCEROS", "NIT", "TERID", vacio, noExiste);
}

std::optional<Rechazo> validarConceptoLinea(data::Dataset& ds)
{
    return resolver(ds, "EdconceptoD", "CONCEPTOD", "CONCEPTO", "CODIGO", "CONCID", {},
                    QStringLiteral("Concepto  No. "));
}

void calcularLinea(data::Dataset& ds, const db::Value& bodid)
{
    if (!muestraUnDocumento(ds) || ds.field(QStringLiteral("MATID")).isNull()) return;
    const documentos::ColumnasLinea c = documentos::columnasLinea(ds.field(QStringLiteral("MATID")).value(), bodid,
                                                                  textoDe(ds, QStringLiteral("TIPUND")),
                                                                  textoDe(ds, QStringLiteral("TALLACOLOR")), false);
    // the calculated field of that name (DEKARDEX also stores CODARTICULO and CODBARRA)
    const auto fijar = [&](const char* campo, const QString& v) {
        const QString n = QString::fromLatin1(campo);
        for (int i = ds.fieldCount() - 1; i >= 0; --i)
            if (!ds.fieldDef(i).isData() && ds.fieldDef(i).name.compare(n, Qt::CaseInsensitive) == 0) {
                ds.field(i).setValue(v);
                return;
            }
    };
    fijar("codarticulo", c.codarticulo);
    fijar("Nomarticulo", c.nomarticulo);
    fijar("Codbodega", c.codbodega);
    fijar("Nomunidad", c.nomunidad);
    fijar("destalla", c.destalla);
    fijar("descolor", c.descolor);
    fijar("codbarra", c.codbarra.left(15));
}

}  // namespace qor::inventario

#include "inventory/api/size_colour_variants.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"

namespace qor::inventario {

Rastreo rastrear(data::Dataset& ds, const Articulo& a, const OpcionesRastreo& o)
{
    Rastreo out;
    ds.field(QStringLiteral("TALLACOLOR")).clear();
    const TGlobalF& gf = GlobalF();
    if (!gf.gPreciosLote && a.tipserial != QLatin1String("L")) return out;
    DialogosRastreo* d = dialogosRastreo();
    const LineaRastreada linea{o.tabla, o.id, a.matid, o.bodid, a.codigo, {}};
    if (a.tipserial == QLatin1String("S")) {
        LineaRastreada l = linea;
        l.titulo = QStringLiteral("Seriales Artículo ") + a.codigo;
        const QString texto = limpiarSeriales(d ? d->seriales(l, o.seleccionarSeriales) : QString());
        if (auto x = contarSeriales(texto, o.cantidad, o.cualquierCantidad, o.controlCantidad)) rechazar(ds, *x);
        out.texto = texto.trimmed();
    } else if (a.tipserial == QLatin1String("L")) {
        LineaRastreada l = linea;
        l.titulo = QStringLiteral("Lote de Artículo ") + a.codigo;
        const std::optional<LoteElegido> lote = d ? d->lote(l, o.loteNuevo, o.loteNuevo) : std::nullopt;
        if (!lote)
            rechazarCampo(
                ds, QStringLiteral("El Artículo maneja Lote!!! por favor verificar el Administrador del sistema."),
                QStringLiteral("EdArticulo"));
        out.texto = lote->numero.trimmed();
        if (out.texto.isEmpty() || out.texto == QLatin1String("/  /"))
            rechazarCampo(ds, QStringLiteral("Debe asignar el Número del Lote del Artículo"),
                          QStringLiteral("EdArticulo"));
        if (o.leerVence && lote->vence.isValid()) out.vence = QDateTime(lote->vence, QTime(0, 0));
        if (o.leerVence && o.loteNuevo && gf.gPreciosxLotes) {
            out.lote = lote;
            TDatosF& df = DatosF();
            df.gpreciovtalote = lote->preciovta;
            df.gdescuentolote = lote->descuento;
            df.gpreciomaylote = lote->preciomay;
        }
    } else if (a.tipserial == QLatin1String("T") && gf.gLoteTallaColor) {
        QString codigo = DatosF().gcadlote.trimmed(), barra;
        if (codigo.isEmpty()) {
            LineaRastreada l = linea;
            l.titulo = QStringLiteral("Lote de Artículo ") + a.codigo;
            const TallaColorElegida tc = d ? d->tallaColor(l) : TallaColorElegida{};
            if (tc.codigo.trimmed() == QLatin1String("N")) {
                if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar(QStringLiteral("EdArticulo"));
                data::silentAbort();
            }
            codigo = tc.codigo.trimmed();
            barra = tc.codbarra;
        }
        if (!SizeColourVariants::ExisTallaColor(codigo, barra, a.matid)) data::silentAbort();
        ds.field(QStringLiteral("TALLACOLOR")).setValue(codigo);
        out.tallacolor = codigo;
        out.texto = codigo;
    }
    return out;
}

}  // namespace qor::inventario
