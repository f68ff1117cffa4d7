#include "items/purchase_requisition_rules.h"

#include <QDate>
#include <QStringList>
#include <memory>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/document_totals.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/auxiliary_unit.h"
#include "items/api/datos_i.h"
#include "items/document_rule_helpers.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

constexpr int kIntentos = 10;
const QString kCodigo = QStringLiteral("RQ");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

Dataset& encabezado()
{
    return DatosI().TRequisicionCompra;
}

// The audit identity of the header's requisition: prefix and number run together.
QString identidad()
{
    return textoDe(encabezado(), QStringLiteral("CODPREFIJO")) + textoDe(encabezado(), QStringLiteral("NUMERO"));
}

// The audit lines of an edited header, kept from before post until the row is stored.
QStringList& cambiosPendientes()
{
    static QStringList l;
    return l;
}

QStringList cambiosDelEncabezado(Dataset& ds)
{
    db::Query q(empresa(), QStringLiteral("SELECT CODCOMP, CODPREFIJO, NUMERO, CLIENTE, VENDEDOR, FORMAPAGO FROM KARDEX "
                                          "WHERE KARDEXID = :ID"));
    q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("KARDEXID")).value()).open();
    if (q.eof()) return {};
    const auto antes = [&](int i) { return q.field(i).asString().trimmed(); };
    const QString id = antes(0) + QLatin1Char('-') + antes(1) + QLatin1Char(' ') + antes(2);
    const auto ahora = [&](const char* campo) { return textoDe(ds, QString::fromLatin1(campo)); };
    QStringList l;
    if (antes(1) != ahora("CODPREFIJO"))
        l << QStringLiteral("Cambia Prefijo de la Requisición de Compra No. ") + id + QStringLiteral("(de ") + antes(1) +
                 QStringLiteral(" a ") + ahora("CODPREFIJO");
    if (antes(2) != ahora("NUMERO"))
        l << QStringLiteral("Cambia Número de la Requisición de CompraNo. ") + id + QStringLiteral("( de ") + antes(2) +
                 QStringLiteral(" a ") + ahora("NUMERO") + QLatin1Char(')');
    const struct {
        int columna;
        const char* campo;
        const char* texto;
    } terceros[] = {{3, "CLIENTE", "Cambia Cliente de la Requisición No. "},
                    {4, "VENDEDOR", "Cambia Vendedor de la Requisición No. "}};
    for (const auto& t : terceros)
        if (antes(t.columna) != ahora(t.campo))
            l << QString::fromUtf8(t.texto) + id + QStringLiteral(" de nit ") + nitDeTercero(q.field(t.columna)) +
                     QStringLiteral(" a nit ") + nitDeTercero(ds.field(QString::fromLatin1(t.campo)).value());
    if (antes(5) != ahora("FORMAPAGO"))
        l << QStringLiteral("Cambia Forma de Pago de la Requisición No. ") + id + QStringLiteral(" de ") + antes(5) +
                 QStringLiteral(" a ") + ahora("FORMAPAGO");
    return l;
}

// The user script run after a header or a line is stored, with the requisition (and the
// line) as its parameters; true when a script ran.
bool eventoUsuario(const QString& evento, const db::Value& kardexid, const db::Value& dekardexid = {})
{
    TGlobalC& g = GlobalC();
    g.gFsPar1 = kardexid.asString();
    g.gFsPar2 = dekardexid.asString();
    return ScriptEvents::EjecutarEvento(evento);
}

// The requisition's totals from its lines, with its code and its four withholding rates;
// the header then shows them.
void recalcularTotales()
{
    Dataset& h = encabezado();
    const auto tasa = [&](const char* campo) { return h.field(QString::fromLatin1(campo)).asFloat(); };
    DocumentTotals::CalcularTotKdx(h.field(QStringLiteral("KARDEXID")).asString(), textoDe(h, QStringLiteral("CODCOMP")),
                                   tasa("RETFTE"), tasa("RETIVA"), tasa("RETICA"), tasa("RETCREE"));
    const db::Value id = h.field(QStringLiteral("KARDEXID")).value();
    h.refresh();
    h.locate(QStringLiteral("KARDEXID"), id);
}

// A new header and its series reaching its number, stored together: the series' row is
// locked first, so a second workstation saving the same number waits and then meets the
// stored one. The key the database gave it, or nothing after the refusal was shown.
std::optional<int> insertarEncabezado(Dataset& ds)
{
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    const int sucid = ds.field(QStringLiteral("SUCID")).asInteger();
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("REQUISICION"));
        if (!DocumentNumbering::alcanzarNumero(empresa(), u.transaction(), sucid, kCodigo, prefijo, numero)) {
            ui::dialogs().warning(QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.")
                                      .arg(kCodigo, prefijo));
            return std::nullopt;
        }
        const int id = insertarConLlave(ds, u.transaction(), QStringLiteral("KARDEXID"));
        u.commit();
        return id;
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
            ui::dialogs().warning(QStringLiteral("Número de Requisición YA EXISTE !!!"));
        else
            ui::dialogs().error(e.text());
        return std::nullopt;
    }
}

}  // namespace

void enlazarRequisiciones(TDatosI& d)
{
    Dataset& h = d.TRequisicionCompra;
    h.clearDeclaredFields();
    const QString importe = QStringLiteral("###,###,###,##0.00");
    const QString fecha = QStringLiteral("!99/99/9999;1;_");
    for (const char* c : {"KARDEXID", "SUCID", "CODCOMP", "NUMERO", "CODPREFIJO", "FECHA", "FECASENTAD", "OBSERV",
                          "PERIODO", "CENID", "AREADID", "CLIENTE", "VENDEDOR", "PLAZODIAS", "FORMAPAGO", "BCOID",
                          "TIPODOC", "DOCUMENTO", "FECVENCE", "TOTAL", "RETIVA", "RETFTE", "RETICA", "RETCREE",
                          "AJUSTEIVA", "AJUSTENETO", "AJUSTEBASE", "VRBASE", "VRIVA", "VRICONSUMO", "VRRFTE", "VRRICA",
                          "VRRIVA", "VRRCREE", "FPCONTADO", "FPCREDITO", "DESPACHAR_A", "HORA", "USUARIO", "USUACREA",
                          "NIT", "NOMBRE"}) {
        const QString nombre = QString::fromLatin1(c);
        data::FieldDef f{.name = nombre};
        if (nombre == QLatin1String("FECHA") || nombre == QLatin1String("FECVENCE")) f.editMask = fecha;
        if (nombre == QLatin1String("TOTAL") || nombre.startsWith(QLatin1String("VR"))) f.displayFormat = importe;
        h.addField(f);
    }
    for (const char* c : {"VRTOTAL", "VRDCTOS", "NETOIVA", "NETO", "NETOBASE"})
        h.addField({.name = QString::fromLatin1(c), .type = FieldType::Float, .kind = data::FieldKind::Calculated,
                    .displayFormat = importe});
    enlazarReglas(h, {.alCrear = &TRequisicionCompraNewRecord,
                      .antesDeEditar = &TRequisicionCompraBeforeEdit,
                      .antesDeGrabar = &TRequisicionCompraBeforePost,
                      .trasGrabar = &TRequisicionCompraAfterPost,
                      .antesDeBorrar = &TRequisicionCompraBeforeDelete,
                      .calcular = &TRequisicionCompraCalcFields});

    Dataset& l = d.TDRequisicionCompra;
    declararCampos(l,
                   {"DEKARDEXID", "KARDEXID", "MATID", "BODID", "TIPUND", "PRIORIDAD", "CANMAT", "PRECIOLISTA",
                    "PRECIOVTA", "PARCOSTO", "SALCAN", "SALCOST", "REMTOTFAC", "CANLISTA", "DESCUENTO", "PRECIOBASE",
                    "PRECIOIVA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIONETO", "PARCVTA", "PORCIVA", "DCTOADIC",
                    "DAJUSTEBASE"},
                   {{"codarticulo", FieldType::String, 25},
                    {"Nomarticulo", FieldType::String, 250},
                    {"Codbodega", FieldType::String, 6},
                    {"Nomunidad", FieldType::String, 3}});
    enlazarReglas(l, {.alCrear = &TDRequisicionCompraNewRecord,
                      .antesDeGrabar = &TDRequisicionCompraBeforePost,
                      .trasGrabar = &TDRequisicionCompraAfterPost,
                      .antesDeBorrar = &TDRequisicionCompraBeforeDelete,
                      .trasBorrar = &TDRequisicionCompraAfterDelete,
                      .calcular = &TDRequisicionCompraCalcFields});
}

void abrirRequisiciones(Dataset& ds)
{
    abrirListadoDocumentos(ds, kCodigo);
}

void abrirLineasRequisicion(Dataset& lineas, Dataset& cabeza)
{
    abrirLineasDocumento(lineas, cabeza);
}

// --- Header ---------------------------------------------------------------------------------

void TRequisicionCompraNewRecord(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    const auto fijar = [&](const char* campo, const db::Value& v) { ds.field(QString::fromLatin1(campo)).setValue(v); };
    fijar("PERIODO", g.gperiodo);
    fijar("CODCOMP", kCodigo);
    fijar("CODPREFIJO", g.gPrefSist.trimmed().isEmpty() ? GlobalF().gPrefijoTC : g.gPrefSist.trimmed());
    fijar("SUCID", g.gsucursal);
    fijar("AREADID", 1);
    fijar("CENID", 1);
    fijar("FORMAPAGO", QStringLiteral("CO"));
    for (const char* campo : {"TOTAL", "RETFTE", "RETIVA", "RETICA", "AJUSTEIVA", "AJUSTENETO", "AJUSTEBASE", "VRBASE",
                              "VRIVA", "VRRCREE", "RETCREE"})
        fijar(campo, 0.0);
    fijar("USUACREA", g.gnomusuario.left(10));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        tercerosNuevoDocumento(*p);
        p->fijarIndice(QStringLiteral("cmbFormapago"), 0);
        p->refrescar(QStringLiteral("NuevaRequisicion"));  // the cash panel shown, the credit one hidden
    }
}

void TRequisicionCompraBeforeEdit(Dataset& ds)
{
    rechazarEdicionUnaVez();
    GlobalC().ginslog = true;
    auditar(QStringLiteral("Editar Requisición de Compra No. ") + textoDe(ds, QStringLiteral("CODPREFIJO")) +
            textoDe(ds, QStringLiteral("NUMERO")));
}

void TRequisicionCompraBeforePost(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    PantallaDuena* p = pantallaDuena(ds);
    const bool nuevo = ds.state() == DatasetState::Insert;

    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    if (prefijo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Prefijo a la Requisición"), QStringLiteral("EdCodPrefijo"));
    if (!RecordWriter::Buscar(textoTecleado(ds, p, QStringLiteral("EdCodPrefijo"), QStringLiteral("CODPREFIJO")),
                              QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, QStringLiteral("Prefijo de Requisición NO ES VALIDO!!!"), QStringLiteral("EdCodPrefijo"));
    if (!g.gPrefPerSist.trimmed().isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        rechazarCampo(ds, QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), {});
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Requisición"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Requisición"), QStringLiteral("EdFecha"));

    const QDate fecha = ds.field(QStringLiteral("FECHA")).asDate();
    const QString mes = periodoDePosicion(fecha.month());
    if (nuevo && mes != mesDelPeriodo())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), QStringLiteral("EdFecha"));
    ds.field(QStringLiteral("PERIODO")).setValue(mes);
    if (QString::number(fecha.year()) != g.ganofis.trimmed())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), QStringLiteral("EdFecha"));
    ds.field(QStringLiteral("CENID")).setValue(1);
    ds.field(QStringLiteral("AREADID")).setValue(1);

    const QString cliente = terceroTecleado(ds, p, QStringLiteral("EdNitTer"), QStringLiteral("CLIENTE"));
    if (cliente.isEmpty()) rechazarCampo(ds, QStringLiteral("Cliente NO EXISTE!!!"), QStringLiteral("EdNitTer"));
    ds.field(QStringLiteral("CLIENTE")).setValue(cliente.toInt());
    const QString vendedor = terceroTecleado(ds, p, QStringLiteral("EdNitTer2"), QStringLiteral("VENDEDOR"));
    if (vendedor.isEmpty()) rechazarCampo(ds, QStringLiteral("Vendedor NO EXISTE!!!"), QStringLiteral("EdNitTer2"));
    ds.field(QStringLiteral("VENDEDOR")).setValue(vendedor.toInt());

    const QString forma = textoDe(ds, QStringLiteral("FORMAPAGO"));
    if (forma == QLatin1String("CR") && ds.field(QStringLiteral("FECVENCE")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen"));
    if (forma == QLatin1String("CO")) ds.field(QStringLiteral("BCOID")).setValue(1);

    if (!nuevo) {
        g.ginslog = true;
        cambiosPendientes() = cambiosDelEncabezado(ds);
        RecordWriter::ValidaUpdate(ds);
        return;
    }

    // a new requisition is written at once; the dataset's own post always stops
    const QString linea = QStringLiteral("Insertar Requisición de Compra No. ") + prefijo + prefijo +
                          textoDe(ds, QStringLiteral("NUMERO"));
    const std::optional<int> id = insertarEncabezado(ds);
    g.geninsert = true;
    if (!id) data::silentAbort();
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    try {
        abrirRequisiciones(ds);
        ds.locate(QStringLiteral("KARDEXID"), *id);
    } catch (const std::exception& e) {
        ui::dialogs().message(QString::fromUtf8(e.what()));
    }
    auditar(linea);
    if (p) p->refrescar(QStringLiteral("Act_MRequisicionLookup"));
    if (eventoUsuario(QStringLiteral("EDIT_FACREQINV"), *id)) ds.refresh();
    if (GlobalF().gInsAutoArt) data::pressOrRun(nullptr, DatosI().TDRequisicionCompra, data::NavButton::Insert);
    data::silentAbort();
}

void TRequisicionCompraAfterPost(Dataset& ds)
{
    const db::Value id = ds.field(QStringLiteral("KARDEXID")).value();
    const QStringList cambios = std::exchange(cambiosPendientes(), {});
    if (RecordWriter::Grabar(ds))
        for (const QString& linea : cambios) auditar(linea);
    ds.locate(QStringLiteral("KARDEXID"), id);
    if (eventoUsuario(QStringLiteral("EDIT_FACREQINV"), id) && DatosI().TDRequisicionCompra.active())
        DatosI().TDRequisicionCompra.refresh();
}

void TRequisicionCompraBeforeDelete(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const auto terminar = [&] {
        if (p) p->enfocar({});
        data::silentAbort();
    };
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Requisición de Compra"))) terminar();
    const QString linea = QStringLiteral("Borrar Requisición de Compra No. ") + textoDe(ds, QStringLiteral("CODPREFIJO")) +
                          textoDe(ds, QStringLiteral("NUMERO"));
    try {
        // its lines and their extension rows go with it (cascading keys)
        db::UnitOfWork u(empresa(), QStringLiteral("BORRARREQ"));
        db::Query q(empresa(), QStringLiteral("DELETE FROM KARDEX WHERE KARDEXID = :ID AND CODCOMP = :CODCOMP"),
                    &u.transaction());
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("KARDEXID")).value()).bind(QStringLiteral("CODCOMP"), kCodigo);
        if (!Lib().ExecSQLConReintentos(q, kIntentos))
            throw db::DbError(QStringLiteral("la Requisición sigue bloqueada por otro usuario; no se eliminó"));
        u.commit();
        auditar(linea);
    } catch (const db::DbError& e) {
        ds.cancelUpdates();
        ui::dialogs().warning(QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Requisición: ") + e.text());
    }
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Refresh);
    terminar();
}

void TRequisicionCompraCalcFields(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible()) return;
    const auto v = [&](const char* campo) { return ds.field(QString::fromLatin1(campo)).asFloat(); };
    const auto fijar = [&](const char* campo, double valor) { ds.field(QString::fromLatin1(campo)).setValue(valor); };
    fijar("VRTOTAL", v("VRBASE") + v("VRIVA") + v("VRICONSUMO") + v("AJUSTEBASE") + v("AJUSTEIVA"));
    fijar("VRDCTOS", v("VRRFTE") + v("VRRIVA") + v("VRRCREE") + v("VRRICA"));
    fijar("NETOIVA", v("VRIVA") + v("AJUSTEIVA"));
    fijar("NETO", v("TOTAL") + v("AJUSTENETO"));
    fijar("NETOBASE", v("VRBASE") + v("AJUSTEBASE"));
}

// --- Lines ----------------------------------------------------------------------------------

void TDRequisicionCompraNewRecord(Dataset& ds)
{
    for (const char* campo : {"PRECIOLISTA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIOBASE", "PRECIOIVA", "DESCUENTO",
                              "REMTOTFAC", "DAJUSTEBASE"})
        ds.field(QString::fromLatin1(campo)).setValue(0.0);
    ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
    if (ds.field(QStringLiteral("KARDEXID")).isNull() && encabezado().active())
        ds.field(QStringLiteral("KARDEXID")).setValue(encabezado().field(QStringLiteral("KARDEXID")).value());
}

void TDRequisicionCompraBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString codigo = articuloTecleado(ds, p);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Código del Artículo"), QStringLiteral("EdArticulo"));
    db::Query art(empresa(), QStringLiteral("SELECT M.MATID, M.FACTOR, S.INACTIVO FROM MATERIAL M LEFT JOIN MATERIALSUC S "
                                            "ON S.MATID = M.MATID AND S.SUCID = :SUCID WHERE M.CODIGO = :CODIGO"));
    art.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).bind(QStringLiteral("CODIGO"), codigo).open();
    if (art.eof())
        rechazarCampo(ds, QStringLiteral("El Artículo No. ") + codigo + QStringLiteral(" no existe"), QStringLiteral("EdArticulo"));
    if (art.field(2).asString().trimmed() == QLatin1String("S"))
        rechazarCampo(ds, QStringLiteral("Artículo Inactivo. No permite Movimientos "), QStringLiteral("EdArticulo"));
    ds.field(QStringLiteral("MATID")).setValue(art.field(0));

    const QString bodega = p ? p->texto(QStringLiteral("EdBodega")).trimmed()
                             : RecordWriter::Lockup(textoDe(ds, QStringLiteral("BODID")), QStringLiteral("BODEGA"),
                                                    QStringLiteral("BODID"), QStringLiteral("CODIGO"));
    if (bodega.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Código de la Bodega"), QStringLiteral("EdBodega"));
    const QString bodid = RecordWriter::Lockup(bodega, QStringLiteral("BODEGA"), QStringLiteral("CODIGO"), QStringLiteral("BODID"));
    if (bodid.isEmpty())
        rechazarCampo(ds, QStringLiteral("La Bodega No. ") + bodega + QStringLiteral(" no existe"), QStringLiteral("EdBodega"));
    ds.field(QStringLiteral("BODID")).setValue(bodid.toInt());

    // a wholesale quantity is the retail one divided by the factor: none, or 0, cannot serve
    if (textoDe(ds, QStringLiteral("TIPUND")) == QLatin1String("M") && art.field(1).asFloat() == 0.0)
        rechazarCampo(ds, QStringLiteral("El articulo no tiene factor para unidad mayor"), QStringLiteral("cmbTipund"));
    if (!ds.field(QStringLiteral("PRECIOLISTA")).isNull() && ds.field(QStringLiteral("PRECIOLISTA")).asFloat() <= 0)
        rechazarCampo(ds, QStringLiteral("El Valor Unitario del Artículo debe ser mayor a 0"), QStringLiteral("DBVrUnidad"));
    if (!ds.field(QStringLiteral("CANLISTA")).isNull() && ds.field(QStringLiteral("CANLISTA")).asFloat() <= 0)
        rechazarCampo(ds, QStringLiteral("La cantidad del Artículo debe ser mayor a 0"), QStringLiteral("DBCantidad"));

    // the rate as a number: 19 is the type of 19.00
    const QString tasa = textoTecleado(ds, p, QStringLiteral("edPorcIva"), QStringLiteral("PORCIVA"));
    bool numero = false;
    const double porciva = QString(tasa).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    bool existe = false;
    if (numero) {
        db::Query q(empresa(), QStringLiteral("SELECT COUNT(*) FROM TIPOIVA WHERE ABS(PORCIVA - :PORCIVA) < 0.0001"));
        existe = q.bind(QStringLiteral("PORCIVA"), porciva).open().field(0).asLargeInt() > 0;
    }
    if (!existe)
        rechazarCampo(ds, QStringLiteral("No existe un tipo de iva con porcentaje ") + tasa, QStringLiteral("edPorcIva"));
    if (ds.field(QStringLiteral("REMTOTFAC")).isNull()) ds.field(QStringLiteral("REMTOTFAC")).setValue(0.0);

    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }

    // a new line is written at once, with the key the database gives it
    int id = 0;
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("LINEAREQ"));
        id = insertarConLlave(ds, u.transaction(), QStringLiteral("DEKARDEXID"));
        u.commit();
    } catch (const db::DbError& e) {
        avisarErrorAlInsertar(e);
        data::silentAbort();
    }
    const db::Value kardexid = ds.field(QStringLiteral("KARDEXID")).value();
    data::pressOrRun(nullptr, ds, data::NavButton::Cancel);
    ds.refresh();
    ds.locate(QStringLiteral("DEKARDEXID"), id);

    auditar(QStringLiteral("Insertar Artículo en Requisición de Compra No. ") + identidad());
    recalcularTotales();
    if (RecordWriter::Lockup(codigo, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("CHKUNIDADAUX"))
            .trimmed() == QLatin1String("S"))
        abrirUnidadAuxiliar(QStringLiteral("dekardex"), QString::number(id));
    if (p) p->refrescar(QStringLiteral("Act_DRequisicionLookup"));
    if (eventoUsuario(QStringLiteral("EDIT_DEFACREQINV"), kardexid, id)) {
        ds.refresh();
        ds.locate(QStringLiteral("DEKARDEXID"), id);
        recalcularTotales();
    }
    siguienteLinea(ds, p);
    data::silentAbort();
}

void TDRequisicionCompraAfterPost(Dataset& ds)
{
    const db::Value kardexid = ds.field(QStringLiteral("KARDEXID")).value();
    const db::Value id = ds.field(QStringLiteral("DEKARDEXID")).value();
    if (aplicarEnTransaccion(ds)) {
        auditar(QStringLiteral("Editar Artículo en Requisición No.") + identidad());
        recalcularTotales();
    } else {
        ui::dialogs().warning(kOtroUsuarioLinea);
    }
    if (eventoUsuario(QStringLiteral("EDIT_DEFACREQINV"), kardexid, id)) ds.refresh();
}

void TDRequisicionCompraBeforeDelete(Dataset& ds)
{
    confirmarBorradoLinea(ds, QStringLiteral("Eliminar Artículo de la Requisición"),
                          QStringLiteral("Requisición No. ") + identidad());
}

void TDRequisicionCompraAfterDelete(Dataset& ds)
{
    borrarLinea(ds);
    recalcularTotales();
}

void TDRequisicionCompraCalcFields(Dataset& ds)
{
    camposArticuloBodega(ds, QStringLiteral("Nomunidad"));
}

}  // namespace qor
