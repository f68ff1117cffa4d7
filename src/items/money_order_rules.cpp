#include "items/money_order_rules.h"

#include <QDate>
#include <cmath>
#include <optional>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/catalogue_save_pattern.h"
#include "items/document_rule_helpers.h"
#include "items/master_rule_helpers.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

const QString kCodigo = QStringLiteral("FV");
const QString kEdCodPrefijo = QStringLiteral("EdCodPrefijo");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

bool conCiudadesDelServicio()
{
    return !GlobalC().gtoken.isEmpty();
}

QString tecleado(PantallaDuena* p, const char* control)
{
    return p ? p->texto(QString::fromLatin1(control)).trimmed() : QString();
}

void escribir(db::Query& q)
{
    if (!Lib().ExecSQLConReintentos(q, 10))
        throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo."));
}

// --- What the screen leaves for a save -------------------------------------------------------

// One value of a line: the item, its value, tax rate and tax value.
struct ValorLinea {
    std::optional<int> matid;
    double valor = 0, porciva = 0, iva = 0;
};

struct DatosGiro {
    ValorLinea tarifa;    // the origin office's item, known only when a money order is inserted
    ValorLinea servicio;  // the additional service, when one is typed and exists
    db::Value ciudadane, codciudadapi;
};

// A value the screen computed: an empty box counts as 0; nothing when it is not a number.
std::optional<double> numeroTecleado(PantallaDuena* p, const char* control)
{
    const QString texto = tecleado(p, control);
    if (texto.isEmpty()) return 0.0;
    bool ok = false;
    const double v = texto.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double numeroValido(Dataset& ds, PantallaDuena* p, const char* control, const QString& mensaje, const QString& foco)
{
    const std::optional<double> v = numeroTecleado(p, control);
    if (!v) rechazarCampo(ds, mensaje, foco);
    return *v;
}

// The key of the third party of a NIT typed on the screen; an unknown NIT is refused.
int terceroGiro(Dataset& ds, const QString& nit, const QString& control, const QString& noExiste)
{
    const QString terid = RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                               QStringLiteral("TERID"));
    if (terid.isEmpty()) rechazarCampo(ds, noExiste, control);
    return terid.toInt();
}

bool terceroInactivo(const QString& nit)
{
    return RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("INACTIVO"))
               .trimmed() == QLatin1String("S");
}

// The office of the per-user setting GOFIORIGEN: its key and its fee item.
struct Oficina {
    QString oficinaid, matid;
};
std::optional<Oficina> oficinaOrigen()
{
    const QString codigo = SettingsStore::LeeVar(QStringLiteral("GOFIORIGEN") + GlobalC().gnomusuario).trimmed();
    if (codigo.isEmpty()) return std::nullopt;
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 OFICINAID, MATID FROM OFICINA WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), codigo).open();
    if (q.eof()) return std::nullopt;
    return Oficina{q.field(0).asString(), q.field(1).asString()};
}

// The checks of a save, in their order; what passes is written to the row or answered.
DatosGiro comprobarGiro(Dataset& ds, PantallaDuena* p)
{
    if (vacio(ds, QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un prefijo al Giro"), kEdCodPrefijo);
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número al Giro"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha al Giro"), QStringLiteral("EdFecha"));

    const QString remitente = tecleado(p, "EdRemitente"), destinatario = tecleado(p, "EdDestinatario");
    const QString edRemitente = QStringLiteral("EdRemitente"), edDestinatario = QStringLiteral("EdDestinatario");
    if (terceroInactivo(remitente)) rechazarCampo(ds, QStringLiteral("Remitente Inactivo "), edRemitente);
    if (terceroInactivo(destinatario)) rechazarCampo(ds, QStringLiteral("Destinatario Inactivo "), edDestinatario);
    ds.field(QStringLiteral("CLIENTE"))
        .setValue(terceroGiro(ds, remitente, edRemitente, QStringLiteral("El Remitente Asignado no Existe")));
    const int despacharA =
        terceroGiro(ds, destinatario, edDestinatario, QStringLiteral("El Destinatario Asignado no Existe"));
    ds.field(QStringLiteral("DESPACHAR_A")).setValue(despacharA);

    DatosGiro d;
    const QString ciudad = tecleado(p, "EdCiudadDest");
    if (conCiudadesDelServicio()) {
        const QString delDestinatario = RecordWriter::Lockup(QString::number(despacharA), QStringLiteral("TERCEROS"),
                                                             QStringLiteral("TERID"), QStringLiteral("CODCIUDADAPI"));
        if (delDestinatario.trimmed() != ciudad)
            rechazarCampo(ds, QStringLiteral("El Destinatario no Existe !!!"), edDestinatario);
        d.codciudadapi = ciudad;
    } else {
        const QString ciudaneid = RecordWriter::Lockup(ciudad, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"),
                                                       QStringLiteral("CIUDANEID"));
        if (ciudaneid.isEmpty())
            rechazarCampo(ds, QStringLiteral("Debe Asignar Ciudad de Destino"), QStringLiteral("EdCiudadDest"));
        d.ciudadane = ciudaneid.toInt();
    }
    ds.field(QStringLiteral("PERIODO")).setValue(periodoDePosicion(ds.field(QStringLiteral("FECHA")).asDate().month()));

    const std::optional<Oficina> origen = oficinaOrigen();
    if (!origen)
        rechazarCampo(ds, QStringLiteral("Debe Configurar la Oficina en Parametros de Usuario!!!"), kEdCodPrefijo);
    ds.field(QStringLiteral("OFIORIGEN")).setValue(origen->oficinaid.toInt());
    const QString destino = RecordWriter::Lockup(tecleado(p, "EdOficinaDest"), QStringLiteral("OFICINA"),
                                                 QStringLiteral("CODIGO"), QStringLiteral("OFICINAID"));
    if (destino.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe Seleccionar la Oficina Destino!!!"), kEdCodPrefijo);
    ds.field(QStringLiteral("OFIDESTINO")).setValue(destino.toInt());
    const QString banco = RecordWriter::Lockup(SettingsStore::LeeVar(QStringLiteral("GBANCOCON")).trimmed(),
                                               QStringLiteral("BANCO"), QStringLiteral("CODIGO"), QStringLiteral("BCOID"));
    if (banco.isEmpty())
        rechazarCampo(ds,
                      QStringLiteral("Debe Configurar el Banco en Archivo\\Configuraciones Generales\\Parametros "
                                     "Predeterminados\\Banco-Caja!!!"),
                      kEdCodPrefijo);
    ds.field(QStringLiteral("BCOID")).setValue(banco.toInt());

    const QString dbValor = QStringLiteral("DBValor"), edServ = QStringLiteral("EdServFAX");
    d.tarifa.porciva = numeroValido(ds, p, "EdPorcIVA", QStringLiteral("Porcentaje Inválido"), dbValor);
    d.tarifa.valor = numeroValido(ds, p, "EdImporte", QStringLiteral("Importe Inválido"), dbValor);
    d.tarifa.iva = numeroValido(ds, p, "gvrIva", QStringLiteral("Vr IVA Inválido"), dbValor);
    d.servicio.iva = numeroValido(ds, p, "gvrIvaArtServ",
                                  QStringLiteral("Vr IVA del Articulo del Servicio Adicional es Inválido"), edServ);
    d.servicio.porciva = numeroValido(ds, p, "EdPorcIVAServ", QStringLiteral("Porcentaje Inválido"), edServ);
    d.servicio.valor = numeroValido(ds, p, "EdVrServicio", QStringLiteral("Vr Servicio Inválido"), edServ);

    const QString servicio = tecleado(p, "EdServFAX");
    if (!servicio.isEmpty()) {
        const QString matid = RecordWriter::Lockup(servicio, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"),
                                                   QStringLiteral("MATID"));
        if (!matid.isEmpty()) d.servicio.matid = matid.toInt();
    }
    // the fee item, when the origin office's item exists
    if (RecordWriter::Buscar(origen->matid, QStringLiteral("MATERIAL"), QStringLiteral("MATID")))
        d.tarifa.matid = origen->matid.toInt();
    return d;
}

// --- Lines and extension row -------------------------------------------------------------------

void ligarValores(db::Query& q, const ValorLinea& v)
{
    const double total = v.valor + v.iva;
    q.bind(QStringLiteral("PORCIVA"), v.porciva)
        .bind(QStringLiteral("VALOR"), v.valor)
        .bind(QStringLiteral("IVA"), v.iva)
        .bind(QStringLiteral("TOTAL"), total);
}

void insertarLinea(db::Transaction& tr, int kardexid, const ValorLinea& v)
{
    db::Query q(empresa(),
                QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, CANMAT, CANLISTA, DAJUSTEBASE, PORCIVA, "
                               "PRECIOVTA, PRECIOBASE, PRECIOLISTA, PRECIOIVA, PRECIONETO, PARCVTA) VALUES (:KARDEXID, "
                               ":MATID, 1, 1, 1, 0, :PORCIVA, :VALOR, :VALOR, :VALOR, :IVA, :TOTAL, :TOTAL)"),
                &tr);
    q.bind(QStringLiteral("KARDEXID"), kardexid).bind(QStringLiteral("MATID"), *v.matid);
    ligarValores(q, v);
    escribir(q);
}

void actualizarLinea(db::Transaction& tr, int dekardexid, const ValorLinea& v)
{
    db::Query q(empresa(),
                QStringLiteral("UPDATE DEKARDEX SET BODID = 1, PORCIVA = :PORCIVA, PRECIOVTA = :VALOR, PRECIOBASE = "
                               ":VALOR, PRECIOLISTA = :VALOR, PRECIOIVA = :IVA, PRECIONETO = :TOTAL, PARCVTA = :TOTAL "
                               "WHERE DEKARDEXID = :ID"),
                &tr);
    q.bind(QStringLiteral("ID"), dekardexid);
    ligarValores(q, v);
    escribir(q);
}

void borrarLinea(db::Transaction& tr, int dekardexid)
{
    db::Query q(empresa(), QStringLiteral("DELETE FROM DEKARDEX WHERE DEKARDEXID = :ID"), &tr);
    q.bind(QStringLiteral("ID"), dekardexid);
    escribir(q);
}

void escribirCiudad(db::Transaction& tr, int kardexid, const DatosGiro& d)
{
    // the extension row is rewritten, or written when the money order has none yet
    for (const QString& sql :
         {QStringLiteral("UPDATE KARDEXSELF SET CIUDANEID = :CIUDANEID, CODCIUDADAPI = :API WHERE KARDEXID = :ID"),
          QStringLiteral("INSERT INTO KARDEXSELF (KARDEXID, CIUDANEID, CODCIUDADAPI) VALUES (:ID, :CIUDANEID, :API)")}) {
        db::Query q(empresa(), sql, &tr);
        q.bind(QStringLiteral("CIUDANEID"), d.ciudadane).bind(QStringLiteral("API"), d.codciudadapi);
        q.bind(QStringLiteral("ID"), kardexid);
        escribir(q);
        if (q.rowsAffected() > 0) return;
    }
}

// The fee line and the service line kept in step with what the screen left: the first line is
// the fee's, the second the service's.
void mantenerLineas(db::Transaction& tr, int kardexid, const DatosGiro& d)
{
    struct Linea {
        int dekardexid;
        std::optional<int> matid;
    };
    std::vector<Linea> lineas;
    db::Query q(empresa(), QStringLiteral("SELECT DEKARDEXID, MATID FROM DEKARDEX WHERE KARDEXID = :ID ORDER BY DEKARDEXID"),
                &tr);
    q.bind(QStringLiteral("ID"), kardexid).open();
    for (; !q.eof(); q.next())
        lineas.push_back({q.field(0).asInteger(),
                          q.field(1).isNull() ? std::nullopt : std::optional<int>(q.field(1).asInteger())});

    if (lineas.empty()) {
        if (d.tarifa.matid) insertarLinea(tr, kardexid, d.tarifa);
        if (d.servicio.matid) insertarLinea(tr, kardexid, d.servicio);
        return;
    }
    escribirCiudad(tr, kardexid, d);
    if (lineas[0].matid) actualizarLinea(tr, lineas[0].dekardexid, d.tarifa);
    const bool hayServicio = lineas.size() > 1;
    if (d.servicio.matid && hayServicio && lineas[1].matid == d.servicio.matid) {
        actualizarLinea(tr, lineas[1].dekardexid, d.servicio);
        return;
    }
    if (hayServicio) borrarLinea(tr, lineas[1].dekardexid);
    if (d.servicio.matid) insertarLinea(tr, kardexid, d.servicio);
}

// --- Number series ------------------------------------------------------------------------------

// The series rows of the code and prefix in every branch, locked in the transaction. False when
// another workstation keeps them locked.
bool bloquearSeries(db::Transaction& tr, const QString& prefijo)
{
    db::Query q(empresa(),
                QStringLiteral("UPDATE CONSECUTIVO SET CONSECUTIVO = CONSECUTIVO WHERE CODCOMP = :CODCOMP AND "
                               "CODPREFIJO = :PREFIJO"),
                &tr);
    q.bind(QStringLiteral("CODCOMP"), kCodigo).bind(QStringLiteral("PREFIJO"), prefijo);
    return Lib().ExecSQLConReintentos(q, 10);
}

void fijarSeries(db::Transaction& tr, const QString& prefijo, const QString& valor)
{
    db::Query q(empresa(),
                QStringLiteral("UPDATE CONSECUTIVO SET CONSECUTIVO = :VALOR WHERE CODCOMP = :CODCOMP AND "
                               "CODPREFIJO = :PREFIJO"),
                &tr);
    q.bind(QStringLiteral("VALOR"), valor).bind(QStringLiteral("CODCOMP"), kCodigo).bind(QStringLiteral("PREFIJO"), prefijo);
    escribir(q);
}

// The series' last number: the current branch's row, or for deletion the first row of any
// branch; empty when there is none.
QString ultimoNumero(db::Transaction& tr, const QString& prefijo, bool soloSucursal)
{
    db::Query q(empresa(),
                QStringLiteral("SELECT FIRST 1 CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = :CODCOMP AND "
                               "CODPREFIJO = :PREFIJO") +
                    (soloSucursal ? QStringLiteral(" AND SUCID = :SUCID") : QStringLiteral(" ORDER BY SUCID")),
                &tr);
    q.bind(QStringLiteral("CODCOMP"), kCodigo).bind(QStringLiteral("PREFIJO"), prefijo);
    if (soloSucursal) q.bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
    q.open();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

const QString kSerieBloqueada = QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.");

// A money order typed at or past the series' next number moves every branch's series to that
// next number (by one only).
void avanzarSeries(db::Transaction& tr, const QString& prefijo, const QString& numero)
{
    if (!bloquearSeries(tr, prefijo)) throw db::DbError(kSerieBloqueada.arg(kCodigo, prefijo));
    const QString ultimo = ultimoNumero(tr, prefijo, true);
    const QString siguiente = ultimo.isEmpty() ? QStringLiteral("001") : DocumentNumbering::Consecutivo(ultimo);
    if (DocumentNumbering::compararNumeros(siguiente, numero) <= 0) fijarSeries(tr, prefijo, siguiente);
}

void avisarError(const db::DbError& e)
{
    if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
        ui::dialogs().warning(QStringLiteral("Número de Giro YA EXISTE !!!"));
    else
        ui::dialogs().error(e.text());
}

// A new money order with its extension row, series and lines in one transaction; its key, or
// nothing once the refusal was shown.
std::optional<int> insertarGiro(Dataset& ds, const DatosGiro& d)
{
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO")), numero = textoDe(ds, QStringLiteral("NUMERO"));
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("GIRO"));
        avanzarSeries(u.transaction(), prefijo, numero);
        const int id = insertarConLlave(ds, u.transaction(), QStringLiteral("KARDEXID"));
        escribirCiudad(u.transaction(), id, d);
        mantenerLineas(u.transaction(), id, d);
        u.commit();
        auditar(QStringLiteral("Insertar Giro No. ") + prefijo + numero);
        return id;
    } catch (const db::DbError& e) {
        avisarError(e);
        return std::nullopt;
    }
}

const QString kListado = QStringLiteral(" SELECT * FROM Kardex WHERE codcomp='FV' AND giro='S'   ORDER BY numero");

// --- Offices -----------------------------------------------------------------------------------

void comprobarOficina(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Oficina"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Nombre a la Oficina"), QStringLiteral("DBDescripcion"));
    const QString ciudad = textoDeControl(ds, QStringLiteral("EdCiudad"));
    if (ciudad.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Ciudad a la Oficina"), QStringLiteral("EdCiudad"));
    if (conCiudadesDelServicio()) {
        ds.field(QStringLiteral("CODCIUDADAPI")).setValue(ciudad);
        ds.field(QStringLiteral("CIUDANEID")).setValue(1);
    } else {
        fijarLlave(ds, QStringLiteral("CIUDANEID"),
                   llaveDeCodigo(ds, QStringLiteral("EdCiudad"), QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"),
                                 QStringLiteral("CIUDANEID"), QStringLiteral("La Ciudad Asignada no Existe !!!")));
    }
    const struct {
        const char *control, *tabla, *llave, *campo, *vacio, *noExiste;
    } codigos[] = {{"EdArticulo", "MATERIAL", "MATID", "MATID", "Debe asignar un Articulo a la Oficina",
                    "El Articulo Asignado no Existe !!!"},
                   {"Edconcepto", "CONCEPTO", "CONCID", "CONCID", "Debe asignar un Concepto a la Oficina",
                    "El Concepto Asignado no Existe !!!"}};
    for (const auto& c : codigos) {
        const QString control = QString::fromLatin1(c.control);
        if (textoDeControl(ds, control).isEmpty()) rechazarCampo(ds, QString::fromUtf8(c.vacio), control);
        fijarLlave(ds, QString::fromLatin1(c.campo),
                   llaveDeCodigo(ds, control, QString::fromLatin1(c.tabla), QStringLiteral("CODIGO"),
                                 QString::fromLatin1(c.llave), QString::fromUtf8(c.noExiste)));
    }
}

}  // namespace

void enlazarGiros(TDatosI& d)
{
    Dataset& h = d.TGiros;
    h.clearDeclaredFields();
    for (const char* c : {"KARDEXID", "CODCOMP", "CODPREFIJO", "NUMERO", "FECHA", "PERIODO", "CLIENTE", "DESPACHAR_A",
                          "VALORGIRO", "OFIORIGEN", "OFIDESTINO", "ESTADOGIRO", "FECPAGOGIRO", "FECANULADO", "FECASENTAD",
                          "GIRO", "IMPORTADO", "FORMAPAGO", "BCOID", "CENID", "AREADID", "SUCID", "OBSERV", "TOTAL",
                          "VRBASE", "VRIVA", "GIROMODIFICADO"}) {
        data::FieldDef f{.name = QString::fromLatin1(c)};
        if (f.name == QLatin1String("FECHA")) f.editMask = QStringLiteral("!99/99/9999;1;_");
        h.addField(f);
    }
    h.addField({.name = QStringLiteral("nit"), .type = FieldType::String, .size = 13, .kind = data::FieldKind::Calculated});
    h.addField({.name = QStringLiteral("nombre"), .type = FieldType::String, .size = 40, .kind = data::FieldKind::Calculated});
    h.addField({.name = QStringLiteral("vrimporte"), .type = FieldType::Float, .kind = data::FieldKind::Calculated});
    h.setUpdateTable(QStringLiteral("KARDEX"));
    enlazarReglas(h, {.alCrear = &TGirosNewRecord,
                      .antesDeGrabar = &TGirosBeforePost,
                      .trasGrabar = &TGirosAfterPost,
                      .antesDeBorrar = &TGirosBeforeDelete,
                      .calcular = &TGirosCalcFields});

    declararGuardado(d.TOficina, {.tabla = QStringLiteral("OFICINA"),
                                  .llave = QStringLiteral("OFICINAID"),
                                  .campoCodigo = QStringLiteral("CODIGO"),
                                  .sustantivo = QStringLiteral("Oficina"),
                                  .confirmacion = QStringLiteral("Eliminar Oficina"),
                                  .campos = camposDe({"OFICINAID", "CODIGO", "NOMBRE", "CIUDANEID", "MATID", "CONCID",
                                                      "CODCIUDADAPI"}),
                                  .comprobar = &comprobarOficina,
                                  .textos = {.insertar = QStringLiteral("Insertar Oficina No. "),
                                             .editar = QStringLiteral("Editar Oficina No. "),
                                             .borrar = QStringLiteral("Borrar Oficna No. ")},
                                  .sistema = {.codigos = {}}});
}

void abrirGiros(Dataset& ds)
{
    ds.close();
    ds.setSql(kListado);
    ds.open();
}

void TGirosNewRecord(Dataset& ds)
{
    const auto fijar = [&](const char* campo, const db::Value& v) { ds.field(QString::fromLatin1(campo)).setValue(v); };
    fijar("CODCOMP", kCodigo);
    fijar("SUCID", GlobalC().gsucursal);
    fijar("AREADID", 1);
    fijar("CENID", 1);
    fijar("GIRO", QStringLiteral("S"));
    fijar("IMPORTADO", QStringLiteral("S"));
    fijar("FORMAPAGO", QStringLiteral("CO"));
}

void TGirosBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const bool nuevo = ds.state() == DatasetState::Insert;
    if (!nuevo && GlobalF().AsentadoGiro(ds.field(QStringLiteral("KARDEXID")).asString())) {
        ui::dialogs().warning(QStringLiteral("Giro asentado. No se puede Modificar"));
        data::NavigatorButtons* nav = p ? p->navegador() : nullptr;
        data::pressOrRun(nav, ds, data::NavButton::Cancel);
        data::pressOrRun(nav, ds, data::NavButton::Refresh);
        if (p) p->enfocar(p->marcado(QStringLiteral("DBGrid1")) ? QStringLiteral("DBGrid1") : QStringLiteral("EdBuscar"));
        data::silentAbort();
    }
    const DatosGiro d = comprobarGiro(ds, p);

    if (!nuevo) {
        // the lines and the extension row are stored with the header once it is applied
        const int id = ds.field(QStringLiteral("KARDEXID")).asInteger();
        db::Transaction& tr = ds.effectiveUpdateTransaction();
        if (!tr.isActive()) tr.start();
        DatosGiro edicion = d;
        edicion.tarifa.matid.reset();
        try {
            mantenerLineas(tr, id, edicion);
        } catch (const db::DbError& e) {
            tr.rollback();
            ui::dialogs().error(e.text());
            data::silentAbort();
        }
        RecordWriter::ValidaUpdate(ds);
        if (p) p->refrescar(QStringLiteral("Act_Lookup"));
        return;
    }

    // a new money order is written at once; the dataset's own post always stops
    const std::optional<int> id = insertarGiro(ds, d);
    if (!id) data::silentAbort();
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    try {
        abrirGiros(ds);
        ds.locate(QStringLiteral("KARDEXID"), *id);
    } catch (const std::exception& e) {
        ui::dialogs().message(QString::fromUtf8(e.what()));
    }
    if (p) p->refrescar(QStringLiteral("Act_Lookup"));
    data::silentAbort();
}

void TGirosAfterPost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString giro = textoDe(ds, QStringLiteral("CODPREFIJO")) + textoDe(ds, QStringLiteral("NUMERO"));
    if (!aplicarEdicionSuave(ds, QStringLiteral("Editar Giro No. ") + giro))
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
}

void TGirosBeforeDelete(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const auto terminar = [&] {
        if (p) p->enfocar({});
        data::silentAbort();
    };
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Giro"))) terminar();
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO")), numero = textoDe(ds, QStringLiteral("NUMERO"));
    try {
        // its lines and extension row go with it (cascading keys); a money order posted
        // meanwhile stays
        db::UnitOfWork u(empresa(), QStringLiteral("BORRARGIRO"));
        db::Transaction& tr = u.transaction();
        db::Query q(empresa(), QStringLiteral("DELETE FROM KARDEX WHERE KARDEXID = :ID AND FECASENTAD IS NULL"), &tr);
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("KARDEXID")).value());
        escribir(q);
        if (q.rowsAffected() == 0) {
            ui::dialogs().warning(QStringLiteral("Giro asentado. No se puede Eliminar"));
            terminar();
        }
        if (!bloquearSeries(tr, prefijo)) throw db::DbError(kSerieBloqueada.arg(kCodigo, prefijo));
        const QString ultimo = ultimoNumero(tr, prefijo, false);
        if (!ultimo.isEmpty() && DocumentNumbering::compararNumeros(ultimo, numero) == 0)
            fijarSeries(tr, prefijo, DocumentNumbering::Consecutivoneg(ultimo));
        u.commit();
        auditar(QStringLiteral("Borrar Giro No. ") + prefijo + numero);
    } catch (const db::DbError& e) {
        ds.cancelUpdates();
        ui::dialogs().warning(QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Giro: ") + e.text());
    }
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Refresh);
    terminar();
}

void TGirosCalcFields(Dataset& ds)
{
    const QString cliente = ds.field(QStringLiteral("CLIENTE")).asString();
    if (cliente.isEmpty()) return;
    db::Query q(empresa(), QStringLiteral("SELECT NIT, NOMBRE FROM TERCEROS WHERE TERID = :ID"));
    q.bind(QStringLiteral("ID"), cliente.toInt()).open();
    if (q.eof()) return;
    ds.field(QStringLiteral("nit")).setValue(q.field(0).asString().left(13));
    ds.field(QStringLiteral("nombre")).setValue(q.field(1).asString().left(40));
}

}  // namespace qor
