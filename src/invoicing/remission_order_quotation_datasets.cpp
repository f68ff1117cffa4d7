#include "invoicing/remission_order_quotation_datasets.h"

#include <QHash>
#include <QStringList>
#include <utility>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/remission_order_rules.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

const QString kCodigo = QStringLiteral("CT");

void fijar(Dataset& ds, const char* campo, const db::Value& v)
{
    ds.field(QString::fromLatin1(campo)).setValue(v);
}

QHash<QString, ReglaDocumento>& reglas()
{
    static QHash<QString, ReglaDocumento> r;
    return r;
}

const QStringList& nombresDeReglas()
{
    static const QStringList n{
        "TRemSalidaBeforePost",    "TDRemSalidaNewRecord",   "TDRemSalidaBeforeInsert", "TDRemSalidaBeforeEdit",
        "TDRemSalidaBeforePost",   "TDRemSalidaAfterPost",   "TDRemSalidaBeforeDelete", "TDRemSalidaCalcFields",
        "TPedVentasNewRecord",     "TPedVentasBeforeEdit",   "TPedVentasBeforePost",    "TPedVentasAfterPost",
        "TPedVentasBeforeDelete",  "TPedVentasAfterScroll",  "TDPedVentasBeforePost",   "TDPedVentasAfterPost",
        "TDPedVentasBeforeDelete", "TDPedVentasAfterDelete", "TDPedVentasCalcFields",   "TDCotizacionBeforePost"};
    return n;
}

// The event hands over to its installed rule; without one it keeps what was bound before
// (the shared rules), and a save is refused.
void ligar(Dataset& ds, Dataset::Event Dataset::*evento, const char* sufijo)
{
    const QString nombre = ds.name() + QString::fromLatin1(sufijo);
    const bool esGrabar = qstrcmp(sufijo, "BeforePost") == 0;
    ds.*evento = [nombre, esGrabar, antes = ds.*evento](Dataset& d) {
        if (const ReglaDocumento& r = reglas().value(nombre)) return r(d);
        if (esGrabar) {
            ui::dialogs().warning(kReglaNoDisponible);
            data::silentAbort();
        }
        if (antes) antes(d);
    };
}

// A new document's boxes on its screen: customer and seller boxes, their labels, the bank,
// the first payment mode and the cash panel.
void documentoNuevoEnPantalla(Dataset& ds, const QString& vendedor, const QString& banco)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    p->fijarTexto(QStringLiteral("EdNitTer"), QStringLiteral("00"));
    p->fijarTexto(QStringLiteral("EdNitTer2"), vendedor);
    p->fijarTexto(QStringLiteral("EdBanco"), banco);
    for (const char* etiqueta : {"lblNomTer", "lblNomTer2", "lblBanco"}) p->fijarTexto(QString::fromLatin1(etiqueta), {});
    p->fijarIndice(QStringLiteral("cmbFormapago"), 0);
    p->refrescar(QStringLiteral("NuevoDocumento"));  // the cash panel shown, the credit one hidden
}

void valoresNuevoEncabezado(Dataset& ds, const QString& codcomp, const QString& prefijo)
{
    TGlobalC& g = GlobalC();
    fijar(ds, "PERIODO", QString::number(g.gperiodo.trimmed().toInt()));
    fijar(ds, "CODCOMP", codcomp);
    fijar(ds, "CODPREFIJO", g.gPrefSist.trimmed().isEmpty() ? prefijo : g.gPrefSist.trimmed());
    fijar(ds, "SUCID", g.gsucursal);
    fijar(ds, "AREADID", 1);
    fijar(ds, "CENID", 1);
    fijar(ds, "FORMAPAGO", QStringLiteral("CO"));
    for (const char* campo : {"TOTAL", "RETFTE", "RETIVA", "RETICA", "AJUSTEIVA", "AJUSTENETO", "VRRCREE", "RETCREE"})
        fijar(ds, campo, 0.0);
    fijar(ds, "USUACREA", g.gnomusuario.left(10));
}

void valoresNuevaLinea(Dataset& ds, bool conCantidad)
{
    for (const char* campo : {"PRECIOLISTA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIOBASE", "PRECIOIVA", "DESCUENTO",
                              "REMTOTFAC", "DAJUSTEBASE"})
        fijar(ds, campo, 0.0);
    fijar(ds, "TIPUND", QStringLiteral("D"));
    if (conCantidad) fijar(ds, "CANLISTA", 1.0);
}

QString codigoArticulo(Dataset& ds)
{
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATID")), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                QStringLiteral("CODIGO"));
}

QString nitDe(const QString& terid)
{
    return RecordWriter::Lockup(terid, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NIT"));
}

// What a quotation was when its edit began.
struct Instantanea {
    QString prefijo, numero, cliente, vendedor, formaPago;
};
Instantanea& instantaneaCotizacion()
{
    static Instantanea i;
    return i;
}

// The change lines of an edited quotation.
QStringList cambiosCotizacion(Dataset& ds)
{
    const Instantanea& a = instantaneaCotizacion();
    const QString num = a.numero;
    QStringList out;
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    const QString cliente = textoDe(ds, QStringLiteral("CLIENTE"));
    const QString vendedor = textoDe(ds, QStringLiteral("VENDEDOR"));
    const QString forma = textoDe(ds, QStringLiteral("FORMAPAGO"));
    if (prefijo != a.prefijo)
        out << QStringLiteral("Cambia Prefijo de la Cotización No. ") + num + QStringLiteral(" de ") + a.prefijo +
                   QStringLiteral(" a ") + prefijo;
    if (numero != a.numero)
        out << QStringLiteral("Cambia Número de la Cotización de ") + a.numero + QStringLiteral(" a ") + numero;
    if (cliente != a.cliente)
        out << QStringLiteral("Cambia Cliente de la Cotización No. ") + num + QStringLiteral(" de nit ") +
                   nitDe(a.cliente) + QStringLiteral(" a nit ") + nitDe(cliente);
    if (vendedor != a.vendedor)
        out << QStringLiteral("Cambia Vendedor de la Cotización No. ") + num + QStringLiteral(" de nit ") +
                   nitDe(a.vendedor) + QStringLiteral(" a nit ") + nitDe(vendedor);
    if (forma != a.formaPago)
        out << QStringLiteral("Cambia Forma de Pago de la Cotización No. ") + num + QStringLiteral(" de ") +
                   a.formaPago + QStringLiteral(" a ") + forma;
    return out;
}

// The shared header save by statement of the quotation's family.
Dataset::Event& grabarPorSentencia()
{
    static Dataset::Event e;
    return e;
}

QStringList& cambiosPendientes()
{
    static QStringList c;
    return c;
}

// The third party of the NIT typed in the box; refused when unknown.
int terceroDeCaja(Dataset& ds, const char* caja, const char* campo, const char* mensaje)
{
    const QString control = QString::fromLatin1(caja);
    const QString nit = ventas::tecleado(ds, control);
    const QString terid = nit.isEmpty() ? (pantallaDuena(ds) ? QString() : textoDe(ds, QString::fromLatin1(campo)))
                                        : RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                                               QStringLiteral("TERID"));
    if (terid.isEmpty()) rechazarCampo(ds, QString::fromUtf8(mensaje), control);
    return terid.toInt();
}

// The price list of the quotation: its id, or a null value when the box is empty.
db::Value listaDePrecios(Dataset& ds)
{
    const QString codigo = ventas::tecleado(ds, QStringLiteral("Edpresupuesto"));
    if (codigo.isEmpty()) return {};
    const QString id =
        RecordWriter::Lockup(codigo, QStringLiteral("LISTPREC"), QStringLiteral("CODIGO"), QStringLiteral("LISTPRECID"));
    if (id.isEmpty()) rechazarCampo(ds, QStringLiteral("Presupuesto NO EXISTE!!!"), QStringLiteral("Edpresupuesto"));
    return id.toInt();
}

void escribirListaDePrecios(db::Transaction& tr, const db::Value& kardexid, const db::Value& lista, bool soloSiHay)
{
    db::Connection& c = DatosF().BDActual();
    db::Query hay(c, QStringLiteral("SELECT COUNT(*) FROM KARDEXSELF WHERE KARDEXID = :ID"), &tr);
    hay.bind(QStringLiteral("ID"), kardexid).open();
    QString sql;
    if (hay.field(0).asInteger() > 0)
        sql = QStringLiteral("UPDATE KARDEXSELF SET LISTPRECID = :L WHERE KARDEXID = :ID");
    else if (!lista.isNull() || !soloSiHay)
        sql = QStringLiteral("INSERT INTO KARDEXSELF (KARDEXID, LISTPRECID) VALUES (:ID, :L)");
    if (sql.isEmpty()) return;
    db::Query q(c, sql, &tr);
    q.bind(QStringLiteral("ID"), kardexid).bind(QStringLiteral("L"), lista);
    Lib().ExecSQLConReintentosOError(q, 10);
}

// A new quotation: the header, its price list and its series in one unit; then the audit
// line, the screen's panel, the event and the next line.
void insertarCotizacion(Dataset& ds, const db::Value& lista)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    qint64 id = 0;
    try {
        db::Connection& c = DatosF().BDActual();
        db::UnitOfWork u(c, QStringLiteral("INSERTAR_CT"));
        const SentenciaInsert s = RecordWriter::CampoInsert(ds);
        db::Query ins(c, s.sql + QStringLiteral(" RETURNING KARDEXID"), &u.transaction());
        for (const auto& [nombre, valor] : s.params) ins.bind(nombre, valor);
        Lib().ExecSQLConReintentosOError(ins, 10);
        id = ins.field(0).asLargeInt();
        if (!lista.isNull()) escribirListaDePrecios(u.transaction(), id, lista, true);
        if (!DocumentNumbering::alcanzarNumero(c, u.transaction(), ds.field(QStringLiteral("SUCID")).asInteger(),
                                               kCodigo, prefijo, numero))
            throw db::DbError(QStringLiteral("La numeración de la Cotización está bloqueada por otro usuario"));
        u.commit();
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
            ui::dialogs().warning(QStringLiteral("Número de Cotización YA EXISTE !!!"));
        else
            ui::dialogs().error(e.text());
        data::silentAbort();
    }
    GlobalC().geninsert = true;
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    if (ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("KARDEXID"), db::Value(id));
    }
    auditar(QStringLiteral("Insertar Cotización No. ") + prefijo + numero);
    if (p) p->refrescar(QStringLiteral("Act_MCotizacionLookup"));
    GlobalC().gFsPar1 = QString::number(id);
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_FACCOT")) && ds.active()) ds.refresh();
    if (GlobalF().gInsAutoArt) data::pressOrRun(nullptr, DatosF().TDCotizacion, data::NavButton::Insert);
    data::silentAbort();
}

}  // namespace

bool instalarReglaRemisionPedido(const QString& evento, ReglaDocumento regla)
{
    if (!nombresDeReglas().contains(evento)) return false;
    if (regla)
        reglas().insert(evento, std::move(regla));
    else
        reglas().remove(evento);
    return true;
}

std::function<void(const db::Value&)>& paseDeSalidaRemision()
{
    static std::function<void(const db::Value&)> pase;
    return pase;
}

void TRemSalidaNewRecord(Dataset& ds)
{
    valoresNuevoEncabezado(ds, QStringLiteral("RS"), GlobalF().gPrefijoPredRs);
    documentoNuevoEnPantalla(ds, {}, GlobalF().gBancoCon);
    if (PantallaDuena* p = pantallaDuena(ds)) {
        p->fijarTexto(QStringLiteral("EdDespachar"), {});
        p->fijarTexto(QStringLiteral("lblDespachar"), {});
    }
}

void TCotizacionNewRecord(Dataset& ds)
{
    valoresNuevoEncabezado(ds, kCodigo, GlobalF().gPrefijoCT);
    for (const char* campo : {"AJUSTEBASE", "VRBASE", "VRIVA"}) fijar(ds, campo, 0.0);
    documentoNuevoEnPantalla(ds, QStringLiteral("00"), QStringLiteral("00"));
}

void TCotizacionBeforePost(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    const bool nuevo = ds.state() == DatasetState::Insert;
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    if (prefijo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un prefijo a la Cotización"), QStringLiteral("EdCodPrefijo"));
    if (!RecordWriter::Buscar(prefijo, QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, QStringLiteral("Prefijo de Cotización NO ES VALIDO!!!"), QStringLiteral("EdCodPrefijo"));
    if (!g.gPrefPerSist.trimmed().isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        rechazarCampo(ds, QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), {});
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Cotización"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Cotización"), QStringLiteral("EdFecha"));

    const QDate fecha = ds.field(QStringLiteral("FECHA")).asDate();
    const QString mes = periodoDePosicion(fecha.month());
    if (nuevo && fecha.month() != std::clamp(posicionDePeriodo(g.gperiodo.trimmed()), 1, 12))
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), QStringLiteral("EdFecha"));
    fijar(ds, "PERIODO", mes);
    if (QString::number(fecha.year()) != g.ganofis.trimmed())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), QStringLiteral("EdFecha"));
    fijar(ds, "CENID", 1);
    fijar(ds, "AREADID", 1);

    fijar(ds, "CLIENTE", terceroDeCaja(ds, "EdNitTer", "CLIENTE", "Cliente NO EXISTE!!!"));
    const int vendedor = terceroDeCaja(ds, "EdNitTer2", "VENDEDOR", "Vendedor NO EXISTE!!!");
    fijar(ds, "VENDEDOR", vendedor);
    if (SettingsStore::LeeVar(QStringLiteral("VALTERCVEND")).trimmed() == QLatin1String("S") &&
        RecordWriter::Lockup(QString::number(vendedor), QStringLiteral("TERCEROS"), QStringLiteral("TERID"),
                             QStringLiteral("VENDED"))
                .trimmed() != QLatin1String("S"))
        rechazarCampo(ds, QStringLiteral("Tercero ") + nitDe(QString::number(vendedor)) +
                              QStringLiteral(" no es Tipo Vendedor!!!"),
                      QStringLiteral("EdNitTer2"));
    if (textoDe(ds, QStringLiteral("FORMAPAGO")) != QLatin1String("CO")) {
        if (ds.field(QStringLiteral("FECVENCE")).isNull())
            rechazarCampo(ds, QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen"));
    } else {
        const QString banco = ventas::tecleado(ds, QStringLiteral("EdBanco"));
        const QString bcoid = pantallaDuena(ds) || !banco.isEmpty()
                                  ? RecordWriter::Lockup(banco, QStringLiteral("BANCO"), QStringLiteral("CODIGO"),
                                                         QStringLiteral("BCOID"))
                                  : textoDe(ds, QStringLiteral("BCOID"));
        if (bcoid.isEmpty()) rechazarCampo(ds, QStringLiteral("Banco NO EXISTE!!!"), QStringLiteral("EdBanco"));
        fijar(ds, "BCOID", bcoid.toInt());
    }
    const db::Value lista = listaDePrecios(ds);
    if (nuevo) insertarCotizacion(ds, lista);

    // an edited quotation: its price list is kept only when its header is written (a refusal
    // rolls it back); the change lines follow the save
    cambiosPendientes() = cambiosCotizacion(ds);
    db::Connection& c = DatosF().BDActual();
    db::UnitOfWork u(c, QStringLiteral("EDITAR_CT"));
    try {
        escribirListaDePrecios(u.transaction(), ds.field(QStringLiteral("KARDEXID")).value(), lista,
                               ventas::tecleado(ds, QStringLiteral("Edpresupuesto")).isEmpty());
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        data::silentAbort();
    }
    RecordWriter::ValidaUpdate(ds);
    if (grabarPorSentencia()) grabarPorSentencia()(ds);
    u.commit();
}

void TDCotizacionAfterPost(Dataset& ds)
{
    Dataset& h = DatosF().TCotizacion;
    if (ventas::guardarFila(ds)) {
        auditar(QStringLiteral("Editar Artículo en Cotización No.") + textoDe(h, QStringLiteral("CODPREFIJO")) +
                textoDe(h, QStringLiteral("NUMERO")));
        ventas::totalesYRelectura(h);
    }
    TGlobalC& g = GlobalC();
    g.gFsPar1 = textoDe(ds, QStringLiteral("KARDEXID"));
    g.gFsPar2 = textoDe(ds, QStringLiteral("DEKARDEXID"));
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_DEFACCOT")) && ds.active()) ds.refresh();
}

void enlazarRemisionesPedidosCotizaciones(TDatosF& d)
{
    // remission
    d.TRemSalida.onNewRecord = &TRemSalidaNewRecord;
    d.TRemSalida.beforeEdit = [&d, antes = d.TRemSalida.beforeEdit](Dataset& ds) {
        antes(ds);
        d.gprerems = textoDe(ds, QStringLiteral("CODPREFIJO"));
        d.gnumrems = textoDe(ds, QStringLiteral("NUMERO"));
        d.gclirems = textoDe(ds, QStringLiteral("CLIENTE"));
        d.gvenrems = textoDe(ds, QStringLiteral("VENDEDOR"));
        d.gdesarems = textoDe(ds, QStringLiteral("DESPACHAR_A"));
    };
    ligar(d.TRemSalida, &Dataset::beforePost, "BeforePost");
    d.TRemSalida.afterPost = [antes = d.TRemSalida.afterPost](Dataset& ds) {
        const db::Value id = ds.field(QStringLiteral("KARDEXID")).value();
        antes(ds);
        if (GlobalF().galmacenadora && paseDeSalidaRemision()) paseDeSalidaRemision()(id);
    };
    Dataset& rl = d.TDRemSalida;
    ligar(rl, &Dataset::onNewRecord, "NewRecord");
    ligar(rl, &Dataset::beforeInsert, "BeforeInsert");
    ligar(rl, &Dataset::beforeEdit, "BeforeEdit");
    ligar(rl, &Dataset::beforePost, "BeforePost");
    ligar(rl, &Dataset::afterPost, "AfterPost");
    ligar(rl, &Dataset::beforeDelete, "BeforeDelete");
    ligar(rl, &Dataset::onCalcFields, "CalcFields");

    // sales order
    Dataset& pv = d.TPedVentas;
    ligar(pv, &Dataset::onNewRecord, "NewRecord");
    ligar(pv, &Dataset::beforeEdit, "BeforeEdit");
    ligar(pv, &Dataset::beforePost, "BeforePost");
    ligar(pv, &Dataset::afterPost, "AfterPost");
    ligar(pv, &Dataset::beforeDelete, "BeforeDelete");
    ligar(pv, &Dataset::afterScroll, "AfterScroll");
    Dataset& pl = d.TDPedVentas;
    pl.onNewRecord = [](Dataset& ds) { valoresNuevaLinea(ds, true); };
    pl.beforeEdit = [&d](Dataset& ds) {
        d.gunidadPV = textoDe(ds, QStringLiteral("TIPUND"));
        d.gcodPVen = codigoArticulo(ds);
    };
    ligar(pl, &Dataset::beforePost, "BeforePost");
    ligar(pl, &Dataset::afterPost, "AfterPost");
    ligar(pl, &Dataset::beforeDelete, "BeforeDelete");
    ligar(pl, &Dataset::afterDelete, "AfterDelete");
    ligar(pl, &Dataset::onCalcFields, "CalcFields");

    // quotation: the shared header save by statement runs once its price list is written
    Dataset& ct = d.TCotizacion;
    grabarPorSentencia() = ct.beforePost;
    ct.onNewRecord = &TCotizacionNewRecord;
    ct.beforeEdit = [antes = ct.beforeEdit](Dataset& ds) {
        antes(ds);
        instantaneaCotizacion() = {textoDe(ds, QStringLiteral("CODPREFIJO")), textoDe(ds, QStringLiteral("NUMERO")),
                                   textoDe(ds, QStringLiteral("CLIENTE")), textoDe(ds, QStringLiteral("VENDEDOR")),
                                   textoDe(ds, QStringLiteral("FORMAPAGO"))};
    };
    ct.beforePost = &TCotizacionBeforePost;
    ct.afterPost = [antes = ct.afterPost](Dataset& ds) {
        antes(ds);
        for (const QString& linea : std::exchange(cambiosPendientes(), {})) auditar(linea);
    };
    Dataset& cl = d.TDCotizacion;
    cl.onNewRecord = [](Dataset& ds) { valoresNuevaLinea(ds, false); };
    cl.beforeEdit = [&d](Dataset& ds) {
        d.gunidadC = textoDe(ds, QStringLiteral("TIPUND"));
        d.gcodcot = codigoArticulo(ds);
    };
    ligar(cl, &Dataset::beforePost, "BeforePost");
    cl.afterPost = &TDCotizacionAfterPost;
}

}  // namespace qor
