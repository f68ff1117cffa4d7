#include "invoicing/counter_sale_datasets.h"

#include <QDate>
#include <QLocale>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/document_totals.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_seams.h"
#include "invoicing/document_families.h"
#include "invoicing/document_rules.h"
#include "invoicing/sales_discounts.h"
#include "invoicing/sales_header_checks.h"
#include "invoicing/sales_unit.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;
using documentos::buscar;
using documentos::empresa;
using documentos::Rechazo;
using documentos::rechazar;
using documentos::texto;

namespace {

constexpr int kIntentos = 10;

QString nitDe(const db::Value& terid)
{
    if (terid.isNull()) return {};
    return RecordWriter::Lockup(terid.asString(), QStringLiteral("TERCEROS"), QStringLiteral("TERID"),
                                QStringLiteral("NIT"))
        .trimmed();
}

bool modoMesas()
{
    return GlobalF().gMostrarDespa || GlobalF().gFactPorHoras;
}

// Another unposted sale serving the party (its table, its position), leaving this one out.
std::optional<Rechazo> mesaAbierta(qint64 despachar, std::optional<qint64> kardexId)
{
    QString sql = QStringLiteral("SELECT FIRST 1 CODPREFIJO, NUMERO FROM KARDEX WHERE FECASENTAD IS NULL "
                                 "AND CODCOMP = 'FV' AND DESPACHAR_A = :D");
    if (kardexId) sql += QStringLiteral(" AND KARDEXID <> :K");
    db::Query q(empresa(), sql);
    q.bind(QStringLiteral("D"), despachar);
    if (kardexId) q.bind(QStringLiteral("K"), *kardexId);
    q.open();
    while (!q.eof()) {
        const QString prefijo = q.field(0).asString().trimmed();
        if (!GlobalF().gfilexcprefact.isEmpty() && Permissions::ExcPrefijosFact(prefijo)) {
            q.next();
            continue;
        }
        const QString factura = prefijo + q.field(1).asString().trimmed();
        return Rechazo{GlobalF().gFactPorHoras ? QStringLiteral("El servicio se encuentra Abierto en la Factura ") + factura
                                               : QStringLiteral("La Mesa se encuentra Abierta en Factura ") + factura,
                       QStringLiteral("EdNitTer")};
    }
    return std::nullopt;
}

void autorizarCredito(Dataset& ds, const QString& caption, const QString& mensaje, const QString& aceptado,
                      const QString& rechazado)
{
    if (GlobalF().validaUsu(caption, QStringLiteral("Contraseña"), mensaje, QStringLiteral("T"))) {
        AuditLog::AddLog(QStringLiteral("000"), aceptado);
        return;
    }
    if (!rechazado.isEmpty()) AuditLog::AddLog(QStringLiteral("000"), rechazado);
    if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar(QStringLiteral("cmbFormapago"));
    data::silentAbort();
}

// The header checks, in their order; they complete the row (period, parties, bank, centre,
// area) as they go.
void validarEncabezado(Dataset& ds, const EntradasVtaRapida& in, bool nuevo)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    EstadoVtaRapida& e = estadoVtaRapida();
    PantallaDuena* p = pantallaDuena(ds);
    const QString prefijo = texto(ds, "CODPREFIJO");
    const QString formaPago = texto(ds, "FORMAPAGO");
    if (!nuevo && documentos::asentado(texto(ds, "KARDEXID"))) {
        ui::dialogs().warning(QStringLiteral("Factura asentada. No se puede modificar"));
        data::NavigatorButtons* nav = p ? p->navegador() : nullptr;
        data::pressOrRun(nav, ds, data::NavButton::Cancel);
        data::pressOrRun(nav, ds, data::NavButton::Refresh);
        if (p) p->enfocar(in.rejillaVisible ? QStringLiteral("DBGdDatos") : QStringLiteral("EdBuscar"));
        data::silentAbort();
    }
    const QString prefijoNoPermitido =
        QStringLiteral("El Préfijo ") + prefijo + QStringLiteral(" No es permitido para el Usuario");
    if (!g.gPrefPerSist.isEmpty() && !in.prefijo.trimmed().isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        rechazar(ds, {QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), QStringLiteral("DBCodPrefijo")});
    if (!f.gFiltroPrefijos.isEmpty() && (prefijo.isEmpty() || !f.gFiltroPrefijos.contains(prefijo)))
        rechazar(ds, {prefijoNoPermitido, QStringLiteral("EdCampo1")});
    if (!f.gfilexcprefact.isEmpty() && Permissions::ExcPrefijosFact(prefijo))
        rechazar(ds, {prefijoNoPermitido, QStringLiteral("EdCampo1")});
    if (texto(ds, "NUMERO").isEmpty())
        rechazar(ds, {QStringLiteral("Debe asignar un Número a la Factura de Venta"), QStringLiteral("EdCampo1")});
    const QDate fecha = ds.field(QStringLiteral("FECHA")).isNull() ? QDate()
                                                                   : ds.field(QStringLiteral("FECHA")).asDateTime().date();
    if (fecha.isValid()) ds.field(QStringLiteral("PERIODO")).setValue(QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0')));
    if (!fecha.isValid() || QString::number(fecha.year()) != g.ganofis.trimmed())
        rechazar(ds, {QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), {}});

    const Tercero despachar = tercero(in.despachar);
    if (!despachar.id)
        rechazar(ds, {QStringLiteral("Tercero a Despachar NO EXISTE!!!"), QStringLiteral("EdNitTer")});
    ds.field(QStringLiteral("DESPACHAR_A")).setValue(despachar.id);
    const Tercero facturar = tercero(in.facturar);
    const Tercero vendedor = tercero(in.vendedor);
    if (f.gControlTerceros) {
        if (facturar.id && !facturar.cliente)
            rechazar(ds, {QStringLiteral("El Tercero Asignado no es un Cliente"), QStringLiteral("EdFacturar")});
        if (vendedor.id && !vendedor.vendedor)
            rechazar(ds, {QStringLiteral("El Tercero Asignado no es un Vendedor"), QStringLiteral("EdNitTer2")});
        if (!despachar.cliente)
            rechazar(ds, {QStringLiteral("El Tercero Asignado en Despachar a,\r\nno es un Cliente"),
                          QStringLiteral("EdNitTer")});
    }
    const QString inactivo = QStringLiteral("Tercero Inactivo ");
    if (despachar.inactivo) rechazar(ds, {inactivo, QStringLiteral("EdNitTer")});
    if (modoMesas() && facturar.inactivo) rechazar(ds, {inactivo, QStringLiteral("EdFacturar")});
    if (vendedor.inactivo) rechazar(ds, {inactivo, QStringLiteral("EdNitTer2")});
    if (SettingsStore::LeeVar(QStringLiteral("VALTERCVEND")).trimmed() == QLatin1String("S") && !vendedor.vendedor)
        rechazar(ds, {QStringLiteral("Tercero ") + in.vendedor.trimmed() +
                          QStringLiteral(" no es Tipo Vendedor. No se puede Facturar!!!"),
                      QStringLiteral("EdNitTer2")});

    if (modoMesas()) {
        std::optional<qint64> excluir;
        if (!nuevo) {
            excluir = ds.field(QStringLiteral("KARDEXID")).asLargeInt();
            if (in.mesa.trimmed().isEmpty() || in.mesa.trimmed() == in.despachar.trimmed()) {
                if (p) p->fijarTexto(QStringLiteral("vmesa"), {});
            } else if (ui::dialogs().confirm(QStringLiteral("Imprimir Comanda"))) {
                e.vcomand = QStringLiteral("E");
            }
        }
        if (in.despachar.trimmed() != QLatin1String("00"))
            if (const auto r = mesaAbierta(despachar.id, excluir)) rechazar(ds, *r);
    }

    if (!facturar.id) rechazar(ds, {QStringLiteral("Cliente NO EXISTE!!!"), QStringLiteral("EdFacturar")});
    ds.field(QStringLiteral("CLIENTE")).setValue(facturar.id);
    if (const auto r = moraDelCliente(facturar.id, prefijo, QStringLiteral("EdNitTer"))) rechazar(ds, *r);
    if (!vendedor.id) rechazar(ds, {QStringLiteral("Vendedor NO EXISTE!!!"), QStringLiteral("EdNitTer2")});
    ds.field(QStringLiteral("VENDEDOR")).setValue(vendedor.id);

    const bool credito = formaPago == QLatin1String("CR");
    if (credito && SettingsStore::LeeVar(QStringLiteral("GNOFACCRED") + g.gnomusuario).trimmed() == QLatin1String("S") &&
        g.gnomusuario.trimmed().toUpper() != QLatin1String("ADMIN") && !g.gadmin) {
        ui::dialogs().warning(QStringLiteral("Forma de Pago No es permitida para el Usuario!!!"));
        autorizarCredito(ds, QStringLiteral("Autorizar Facturar con Forma de Pago a Credito"),
                         QStringLiteral("Autorizar Facturar con Forma de Pago a Credito."),
                         QStringLiteral("Autorización para Facturar con Forma de Pago a Credito. "), {});
    }
    if (formaPago != QLatin1String("CO")) {
        if (credito && ds.field(QStringLiteral("FECVENCE")).isNull())
            rechazar(ds, {QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen")});
    } else if (!f.gBancopredusu.trimmed().isEmpty()) {
        const QString banco = buscar(f.gBancopredusu, "BANCO", "CODIGO", "BCOID");
        if (!banco.isEmpty()) ds.field(QStringLiteral("BCOID")).setValue(banco.toLongLong());
    } else {
        const QString banco = buscar(f.gBancoCon, "BANCO", "CODIGO", "BCOID");
        if (banco.isEmpty())
            rechazar(ds, {QStringLiteral("No se ha Configurado Banco Predeterminado en Configuración/Adiconales!!!"),
                          QStringLiteral("DBObservaciones")});
        ds.field(QStringLiteral("BCOID")).setValue(banco.toLongLong());
    }
    if (SettingsStore::LeeVar(QStringLiteral("GMANEJACENCOS")).trimmed() == QLatin1String("S")) {
        if (in.centro.trimmed().isEmpty())
            rechazar(ds, {QStringLiteral("Debe asignar el Centro de Costo a la Venta"), QStringLiteral("EdCentro")});
        const QString cenid = buscar(in.centro, "CENTROS", "NRO", "CENID");
        if (cenid.isEmpty())
            rechazar(ds, {QStringLiteral("Centro  No. ") + in.centro.trimmed() + QStringLiteral(" no existe"),
                          QStringLiteral("EdCentro")});
        ds.field(QStringLiteral("CENID")).setValue(cenid.toLongLong());
    }
    if (g.gmanarea) {
        if (in.area.trimmed().isEmpty())
            rechazar(ds, {QStringLiteral("Debe asignar la Area Administrativa a la Venta"), QStringLiteral("EdArea")});
        const QString areadid = buscar(in.area, "AREAD", "CODAREAD", "AREADID");
        if (areadid.isEmpty())
            rechazar(ds, {QStringLiteral("Area Administrativa  No. ") + in.area.trimmed() + QStringLiteral(" no existe"),
                          QStringLiteral("EdArea")});
        ds.field(QStringLiteral("AREADID")).setValue(areadid.toLongLong());
    }
    if (credito && !ds.field(QStringLiteral("FECVENCE")).isNull() && fecha.isValid() &&
        fecha > ds.field(QStringLiteral("FECVENCE")).asDateTime().date())
        rechazar(ds, {QStringLiteral("La fecha de vencimiento debe ser mayor o igual a la fecha de expedición!!!"),
                      QStringLiteral("DBPlazo")});
    if (f.gTouchRest && ds.field(QStringLiteral("CANTCLIENTES")).asInteger() <= 0)
        rechazar(ds, {QStringLiteral("El numero de Clientes debe ser mayor a Cero"), QStringLiteral("DBCantClient")});
    // the served party cannot be changed on the screen under GDESPFIJO
    if (PantallaDuena* p = pantallaDuena(ds)) {
        const bool libre = SettingsStore::LeeVar(QStringLiteral("GDESPFIJO")).trimmed() != QLatin1String("S");
        p->habilitar(QStringLiteral("EdNitTer"), libre);
        p->habilitar(QStringLiteral("BtnCliente"), libre);
    }
    if (credito && SettingsStore::LeeVar(QStringLiteral("GAUTOVTACRED")).trimmed() == QLatin1String("S"))
        autorizarCredito(ds, QStringLiteral("Realizar Venta a Credito"), QStringLiteral("Realizar Venta a Credito"),
                         QStringLiteral("Autorización para Realizar Venta a Credito. "),
                         QStringLiteral("Realizar Venta a Credito. "));
}

// The kitchen order number of the sale, in the caller's unit.
void guardarComanda(db::Transaction& tr, qint64 kardexId, const QString& comanda)
{
    db::Query q(empresa(), QStringLiteral("UPDATE OR INSERT INTO KARDEXSELF (KARDEXID, NROCOMANDA) VALUES (:K, :C) "
                                          "MATCHING (KARDEXID)"),
                &tr);
    q.bind(QStringLiteral("K"), kardexId).bind(QStringLiteral("C"), comanda.trimmed());
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// The series the sale is numbered in: "00" when every invoice prefix shares one.
QString prefijoSerie(const QString& prefijo)
{
    return GlobalF().gConsecUnicoFac ? QStringLiteral("00") : prefijo;
}

void mostrarClienteContado(const QString& kardexId)
{
    if (ganchosVentas().datosClienteCon) ganchosVentas().datosClienteCon(kardexId);
}

// The browse statement of the screen after an insertion; empty without the screen's condition.
QString sentenciaExploracion(const QString& filtro)
{
    if (filtro.trimmed().isEmpty()) return {};
    if (modoMesas())
        return QStringLiteral(" SELECT k.*,t1.nit,t.nombre FROM Kardex k inner join terceros t on k.cliente=t.terid "
                              "inner join terceros t1 on k.despachar_a=t1.terid  WHERE ") +
               filtro + QStringLiteral(" ORDER BY codprefijo,numero");
    return QStringLiteral(" SELECT k.*,t.nit,t.nombre FROM Kardex k inner join terceros t on k.cliente=t.terid WHERE ") +
           filtro + QStringLiteral(" ORDER BY codprefijo,numero");
}

// A new sale: header, kitchen order number and series in one unit; the dataset is read
// again only once it is stored, so a refused insertion keeps the row as typed.
[[noreturn]] void insertar(Dataset& ds, const EntradasVtaRapida& in)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    const QString prefijo = texto(ds, "CODPREFIJO");
    const QString numero = texto(ds, "NUMERO");
    const int sucid = ds.field(QStringLiteral("SUCID")).asInteger();
    qint64 id = 0;
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("INSERTAR_VTARAPIDA"));
        const auto r = documentos::insertarEncabezado(documentos::valoresFila(ds, QStringLiteral("KARDEX")), std::nullopt);
        if (const auto* rechazo = std::get_if<Rechazo>(&r)) {
            // a number the branch already holds in this prefix
            if (rechazo->mensaje.startsWith(QLatin1String("Advertencia al Insertar.  Registro ya Existente")))
                rechazar(ds, {QStringLiteral("Número de Venta YA EXISTE !!!"), {}});
            ui::dialogs().error(rechazo->mensaje);
            data::silentAbort();
        }
        id = std::get<qint64>(r);
        if (f.gMostrarDespa && !in.comanda.trimmed().isEmpty()) guardarComanda(unidad.transaction(), id, in.comanda);
        if (!f.gActConsecImp &&
            !DocumentNumbering::alcanzarNumero(empresa(), unidad.transaction(), sucid, QStringLiteral("FV"),
                                               prefijoSerie(prefijo), numero))
            throw db::DbError(QStringLiteral("La numeración de la venta está bloqueada por otro usuario (deadlock)"));
        AuditLog::AddLogEnTransaccion(QStringLiteral("000"),
                                      QStringLiteral("Insertar Venta Mostrador No. ") + prefijo + numero,
                                      unidad.transaction());
        unidad.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        data::silentAbort();
    }
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    const QString kardexId = QString::number(id);
    const db::Value clave(id);
    if (in.facturar.trimmed() == f.gClienteCon.trimmed() && !f.gClienteCon.trimmed().isEmpty()) {
        mostrarClienteContado(kardexId);
        if (p) p->enfocar(QStringLiteral("paginas"));
    }
    f.gNumConsec = DocumentNumbering::Consecutivo(numero);
    const QString sentencia = sentenciaExploracion(in.filtro);
    if (!sentencia.isEmpty()) ds.setSql(sentencia);
    if (ds.active()) ds.refresh();
    else if (!ds.sql().trimmed().isEmpty()) ds.open();
    ds.locate(QStringLiteral("KARDEXID"), clave);
    if (p) p->refrescar(QStringLiteral("Actualizalookup"));
    g.gFsPar1 = kardexId;
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_FACVTA")) && ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("KARDEXID"), clave);
    }
    g.geninsert = true;
    if (f.gInsAutoArt && !f.gtouchScreen && p) {
        Dataset& lineas = DatosF().TDVtaRapida;
        p->alTerminar([&lineas] {
            if (lineas.active()) lineas.append();
        });
    }
    data::silentAbort();
}

QString comoTexto(const db::Value& v)
{
    return v.isNull() ? QString() : v.asString().trimmed();
}

// The change lines of an edited sale, against the snapshot of its edit.
void lineasDeCambio(Dataset& ds)
{
    EstadoVtaRapida& e = estadoVtaRapida();
    const auto& a = e.encabezado;
    const QString num = comoTexto(a.numero);
    const QString de = QStringLiteral(" de ");
    const QString enVta = QStringLiteral(" de Vta Rápida No. ") + num;
    auto log = [](const QString& t) { AuditLog::AddLog(QStringLiteral("000"), t); };
    auto cambio = [&](const db::Value& antes, const char* campo, const QString& que) {
        const QString nuevo = texto(ds, campo);
        if (comoTexto(antes) != nuevo) log(QStringLiteral("Cambia ") + que + enVta + de + comoTexto(antes) + QStringLiteral(" a ") + nuevo);
    };
    auto cambioTercero = [&](const db::Value& antes, const char* campo, const QString& que) {
        if (comoTexto(antes) == texto(ds, campo)) return false;
        log(QStringLiteral("Cambia ") + que + enVta + QStringLiteral(" de nit ") + nitDe(antes) +
            QStringLiteral(" a nit ") + nitDe(ds.field(QString::fromLatin1(campo)).value()));
        return true;
    };
    if (comoTexto(a.prefijo) != texto(ds, "CODPREFIJO"))
        log(QStringLiteral("Cambia prefijo de Vta Rápida No. ") + num + de + comoTexto(a.prefijo) + QStringLiteral(" a ") +
            texto(ds, "CODPREFIJO"));
    if (num != texto(ds, "NUMERO"))
        log(QStringLiteral("Cambia Número de Vta Rápida de ") + num + QStringLiteral(" a ") + texto(ds, "NUMERO"));
    cambio(a.fecha, "FECHA", QStringLiteral("Fecha"));
    cambio(a.clientes, "CANTCLIENTES", QStringLiteral("Clientes"));
    cambio(a.plazo, "PLAZODIAS", QStringLiteral("Plazo días"));
    cambio(a.vence, "FECVENCE", QStringLiteral("Fecha Vcto."));
    cambio(a.observ, "OBSERV", QStringLiteral("Observaciones"));
    if (comoTexto(a.cenid) != texto(ds, "CENID"))
        log(QStringLiteral("Cambia Centro de Costo") + enVta + de + buscar(comoTexto(a.cenid), "CENTROS", "CENID", "NRO") +
            QStringLiteral(" a ") + buscar(texto(ds, "CENID"), "CENTROS", "CENID", "NRO"));
    cambioTercero(a.despachar, "DESPACHAR_A", QStringLiteral("Despachar a"));
    cambioTercero(a.vendedor, "VENDEDOR", QStringLiteral("Vendedor"));
    e.gcamcliente = cambioTercero(a.cliente, "CLIENTE", QStringLiteral("Facturar a"));
    cambio(a.formapago, "FORMAPAGO", QStringLiteral("Forma de Pago"));
}

// An edited sale: its kitchen order number, the series of a new prefix, the lines of the old
// seller and the header itself (the family's save by statement), in one unit.
void completarEdicion(Dataset& ds, const EntradasVtaRapida& in, const Dataset::Event& grabar)
{
    TGlobalF& f = GlobalF();
    const EstadoVtaRapida& e = estadoVtaRapida();
    const qint64 id = ds.field(QStringLiteral("KARDEXID")).asLargeInt();
    UnidadVentas unidad(empresa(), QStringLiteral("EDITAR_VTARAPIDA"));
    if (f.gMostrarDespa && !in.comanda.trimmed().isEmpty()) {
        try {
            guardarComanda(unidad.transaction(), id, in.comanda);
        } catch (const db::DbError&) {
            // the kitchen order number never stops the save
        }
    }
    try {
        const QString prefijo = texto(ds, "CODPREFIJO");
        if (f.gactconeditfv && prefijo != comoTexto(e.encabezado.prefijo) &&
            !DocumentNumbering::alcanzarNumero(empresa(), unidad.transaction(), ds.field(QStringLiteral("SUCID")).asInteger(),
                                               texto(ds, "CODCOMP"), prefijo, texto(ds, "NUMERO")))
            throw db::DbError(QStringLiteral("La numeración de la venta está bloqueada por otro usuario (deadlock)"));
        const QString antes = comoTexto(e.encabezado.vendedor);
        if (!antes.isEmpty() && antes != texto(ds, "VENDEDOR")) {
            db::Query q(empresa(), QStringLiteral("UPDATE DEKARDEXSELF SET VENREFID = :NUEVO WHERE VENREFID = :ANTES "
                                                  "AND DEKARDEXID IN (SELECT DEKARDEXID FROM DEKARDEX WHERE KARDEXID = :K)"),
                        &unidad.transaction());
            q.bind(QStringLiteral("NUEVO"), ds.field(QStringLiteral("VENDEDOR")).value())
                .bind(QStringLiteral("ANTES"), antes.toLongLong())
                .bind(QStringLiteral("K"), id);
            Lib().ExecSQLConReintentosOError(q, kIntentos);
        }
    } catch (const db::DbError& err) {
        rechazar(ds, {err.text(), {}});
    }
    grabar(ds);  // a refusal raises the silent abort and the unit rolls back
    unidad.commit();
    lineasDeCambio(ds);
}

void alCrearEncabezado(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    PantallaDuena* p = pantallaDuena(ds);
    ds.field(QStringLiteral("CODCOMP")).setValue(QStringLiteral("FV"));
    ds.field(QStringLiteral("CODPREFIJO")).setValue(g.gPrefSist.trimmed().isEmpty() ? f.gPrefijoPred : g.gPrefSist);
    ds.field(QStringLiteral("SUCID")).setValue(g.gsucursal);
    if (f.gFVArea.trimmed().isEmpty()) {
        ds.field(QStringLiteral("AREADID")).setValue(1);
    } else {
        const QString area = buscar(f.gFVArea, "AREAD", "CODAREAD", "AREADID");
        ds.field(QStringLiteral("AREADID")).setValue(area.isEmpty() ? db::Value() : db::Value(area.toLongLong()));
    }
    ds.field(QStringLiteral("CANTCLIENTES")).setValue(1);
    const QString centro = f.gFVcentro.trimmed().isEmpty() ? QString() : buscar(f.gFVcentro, "CENTROS", "NRO", "CENID");
    ds.field(QStringLiteral("CENID")).setValue(centro.isEmpty() ? 1 : centro.toLongLong());
    if (p && !f.gFVcentro.trimmed().isEmpty())
        p->fijarTexto(QStringLiteral("EdCentro"), centro.isEmpty() ? buscar(QStringLiteral("1"), "CENTROS", "CENID", "NRO")
                                                                   : f.gFVcentro.trimmed());
    ds.field(QStringLiteral("TOTAL")).setValue(0.0);
    const char* const formas[] = {"CO", "CR", "MU"};
    if (f.gFPpred >= 0 && f.gFPpred <= 2) ds.field(QStringLiteral("FORMAPAGO")).setValue(QString::fromLatin1(formas[f.gFPpred]));
    for (const char* c : {"RETFTE", "RETIVA", "RETICA", "VRIVAEXC", "AJUSTEIVA", "AJUSTENETO", "PROPINA", "VRRCREE",
                          "RETCREE", "NETO", "NETOIVA", "NETOIVAEXC", "NETOBASE"})
        ds.field(QString::fromLatin1(c)).setValue(0.0);
    if (p) p->fijarTexto(QStringLiteral("EdNitTer2"), f.gVendPred);
    ds.field(QStringLiteral("USUACREA")).setValue(g.gnomusuario);
}

void alEditarEncabezado(Dataset& ds, const Dataset::Event& reglaFamilia)
{
    reglaFamilia(ds);  // the one-shot refusal and the edit line
    auto& a = estadoVtaRapida().encabezado;
    auto v = [&](const char* c) { return ds.field(QString::fromLatin1(c)).value(); };
    a = {v("CODPREFIJO"), v("NUMERO"), v("DESPACHAR_A"), v("VENDEDOR"), v("CLIENTE"), v("FORMAPAGO"), v("FECHA"),
         v("CANTCLIENTES"), v("PLAZODIAS"), v("FECVENCE"), v("OBSERV"), v("CENID")};
}

void antesDeGrabarEncabezado(Dataset& ds, const Dataset::Event& grabar)
{
    estadoVtaRapida().vcomand.clear();
    estadoVtaRapida().gcamcliente = false;
    const EntradasVtaRapida in = entradasVtaRapida(pantallaDuena(ds));
    const bool nuevo = ds.state() == data::DatasetState::Insert;
    validarEncabezado(ds, in, nuevo);
    if (nuevo) insertar(ds, in);
    completarEdicion(ds, in, grabar);
}

void trasGrabarEncabezado(Dataset& ds, const Dataset::Event& reglaFamilia)
{
    TGlobalF& f = GlobalF();
    EstadoVtaRapida& e = estadoVtaRapida();
    PantallaDuena* p = pantallaDuena(ds);
    const EntradasVtaRapida in = entradasVtaRapida(p);
    const QString kardexId = texto(ds, "KARDEXID");
    const QString documento = texto(ds, "CODPREFIJO") + texto(ds, "NUMERO");
    const bool credito = texto(ds, "FORMAPAGO") == QLatin1String("CR");
    reglaFamilia(ds);  // read again, "EDIT_FACVTA"
    if (!credito && !f.gClienteCon.trimmed().isEmpty() && in.facturar.trimmed() == f.gClienteCon.trimmed()) {
        mostrarClienteContado(kardexId);
        ds.refresh();
        ds.locate(QStringLiteral("KARDEXID"), db::Value(kardexId.toLongLong()));
        if (p) p->refrescar(QStringLiteral("Actualizalookup"));
    }
    if (std::exchange(e.gcamcliente, false)) SalesDiscounts::CalDescuento(kardexId);
    if (std::exchange(e.vcomand, {}) == QLatin1String("E")) {
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Se Envió a Reimprimir comanda ") + documento +
                                                    QStringLiteral(" desde Vta Rapida Before Post"));
        if (ganchosVentas().imprComanda) ganchosVentas().imprComanda(QStringLiteral("R"), kardexId);
    }
}

// --- Lines ---------------------------------------------------------------------------------

void alCrearLinea(Dataset& ds)
{
    ds.field(QStringLiteral("PRIORIDAD")).setValue(QStringLiteral("7"));
    for (const char* c : {"PRECIOLISTA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIOBASE", "PRECIOIVA", "PARCOSTO",
                          "DESCUENTO", "REMTOTFAC", "DAJUSTEBASE"})
        ds.field(QString::fromLatin1(c)).setValue(0.0);
    ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
    ds.field(QStringLiteral("CANLISTA")).setValue(1.0);
    DatosF().gcadserial.clear();
}

// The stored line as the audit lines name it: item code, quantity, net price, warehouse.
struct LineaGuardada {
    QString codigo, cantidad, neto, bodega;
};

LineaGuardada lineaGuardada(const QString& dekardexId)
{
    LineaGuardada l;
    if (dekardexId.isEmpty()) return l;
    db::Query q(empresa(), QStringLiteral("SELECT M.CODIGO, D.CANMAT, D.PRECIONETO, B.CODIGO FROM DEKARDEX D "
                                          "LEFT JOIN MATERIAL M ON M.MATID = D.MATID "
                                          "LEFT JOIN BODEGA B ON B.BODID = D.BODID WHERE D.DEKARDEXID = :ID"));
    q.bind(QStringLiteral("ID"), dekardexId.toLongLong()).open();
    if (q.isEmpty()) return l;
    l = {q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
         q.field(3).asString().trimmed()};
    return l;
}

void alEditarLinea(Dataset& ds)
{
    Dataset* m = ds.master();
    EstadoVtaRapida& e = estadoVtaRapida();
    const LineaGuardada l = lineaGuardada(texto(ds, "DEKARDEXID"));
    if (m)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Editar Art. ") + l.codigo + QStringLiteral(" Cant. ") +
                                                    l.cantidad + QStringLiteral(" Prec Neto. $") + l.neto +
                                                    QStringLiteral(" Bod. ") + l.bodega +
                                                    QStringLiteral(" en Venta mostrador: ") + texto(*m, "CODCOMP") +
                                                    texto(*m, "CODPREFIJO") + texto(*m, "NUMERO"));
    e.gunidadVR = texto(ds, "TIPUND");
    e.gcodVtaR = l.codigo;
    e.gcodart = texto(ds, "MATID");
    e.gdesdet = texto(ds, "DESCUENTO");
    e.gcantdet = texto(ds, "CANMAT");
    e.gpreciovtadet = texto(ds, "PRECIOVTA");
    e.gprecionetodet = texto(ds, "PRECIONETO");
}

void antesDeGrabarLinea(Dataset& ds)
{
    if (ganchosVentas().lineaVtaRapida) {
        ganchosVentas().lineaVtaRapida(ds);
        return;
    }
    if (ds.state() == data::DatasetState::Insert)
        rechazar(ds, {QStringLiteral("La captura de artículos de la venta de mostrador no está disponible en esta "
                                     "versión"),
                      {}});
}

QString entero(const QString& valor)
{
    return QLocale(QLocale::English).toString(valor.toDouble(), 'f', 0);
}

QString cantidad2(const QString& valor)
{
    return QLocale(QLocale::English).toString(valor.toDouble(), 'f', 2);
}

void trasGrabarLinea(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    EstadoVtaRapida& e = estadoVtaRapida();
    Dataset* m = ds.master();
    PantallaDuena* p = pantallaDuena(ds);
    const QString dekardexId = texto(ds, "DEKARDEXID");
    if (!documentos::guardarEnCache(ds)) {
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    } else if (m) {
        auto log = [](const QString& t) { AuditLog::AddLog(QStringLiteral("000"), t); };
        const QString codigo = buscar(texto(ds, "MATID"), "MATERIAL", "MATID", "CODIGO");
        if (texto(ds, "MATID") != e.gcodart)
            log(QStringLiteral("Cambia Artículo de ") + e.gcodVtaR + QStringLiteral(" a ") + codigo);
        const db::Value id = m->field(QStringLiteral("KARDEXID")).value();
        DocumentTotals::CalcularTotKdx(texto(*m, "KARDEXID"), texto(*m, "CODCOMP"), m->field(QStringLiteral("RETFTE")).asFloat(),
                                       m->field(QStringLiteral("RETIVA")).asFloat(), m->field(QStringLiteral("RETICA")).asFloat(),
                                       m->field(QStringLiteral("RETCREE")).asFloat());
        m->refresh();
        m->locate(QStringLiteral("KARDEXID"), id);
        if (ganchosVentas().verDisplay) {
            const auto nombre = ds.findField(QStringLiteral("Nomarticulo"));
            ganchosVentas().verDisplay(nombre ? nombre->asString() : codigo, entero(texto(ds, "PARCVTA")),
                                       entero(texto(*m, "TOTAL")), QStringLiteral("SUBTOTAL"));
        }
        if (texto(ds, "DESCUENTO") != e.gdesdet)
            log(QStringLiteral("Cambia descuento de ") + e.gdesdet + QStringLiteral(" a ") + texto(ds, "DESCUENTO"));
        if (texto(ds, "CANMAT") != e.gcantdet)
            log(QStringLiteral("FV.") + texto(*m, "CODPREFIJO") + texto(*m, "NUMERO") + QStringLiteral(" Articulo.") +
                codigo + QStringLiteral(" Cambia Cant. de ") + cantidad2(e.gcantdet) + QStringLiteral(" a ") +
                cantidad2(texto(ds, "CANMAT")));
        if (texto(ds, "PRECIOVTA") != e.gpreciovtadet)
            log(QStringLiteral("Cambia Precio de Venta de $") + e.gpreciovtadet + QStringLiteral(" a $") +
                texto(ds, "PRECIOVTA"));
        if (texto(ds, "PRECIONETO") != e.gprecionetodet)
            log(QStringLiteral("Cambia Precio Neto de $") + e.gprecionetodet + QStringLiteral(" a $") +
                texto(ds, "PRECIONETO"));
        e.gLeePeso = 0;
        if (p) p->fijarTexto(QStringLiteral("lblpeso"), QStringLiteral("0"));
    }
    g.gFsPar1 = m ? texto(*m, "KARDEXID") : QString();
    g.gFsPar2 = dekardexId;
    g.gFsPar3 = QStringLiteral("E");
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_DEFACVTA")) && ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("DEKARDEXID"), db::Value(dekardexId.toLongLong()));
    }
}

// The deletion of a counter-sale line: the supervisor's message names the counter sale, the
// script's answer does not stop it, the kitchen cancels the line and the audit line gives its
// quantity, net price and warehouse.
documentos::OpcionesLineas opcionesBorrado()
{
    documentos::OpcionesLineas op;
    op.borradoPorSentencia = true;
    op.limiteLineas = true;
    op.preguntaBorrar = QStringLiteral("Eliminar Artículo de la Venta");
    op.textoSupervisor = QStringLiteral(" en Vta Mostrador");
    op.eventoDetiene = false;
    op.autorizaSupervisor = true;
    op.alDecidirBorrado = [](Dataset& lineas) {
        if (!GlobalF().gMostrarDespa || !GlobalF().gCancelarComan) return;
        if (PantallaDuena* p = pantallaDuena(lineas)) p->refrescar(QStringLiteral("ComanServCancel"));
    };
    op.lineaLogBorrado = [](Dataset& m, Dataset& lineas) {
        const LineaGuardada l = lineaGuardada(texto(lineas, "DEKARDEXID"));
        return QStringLiteral("Borrar Art. ") + l.codigo + QStringLiteral(" en Vta Mostrador No. ") +
               texto(m, "CODPREFIJO") + texto(m, "NUMERO") + QStringLiteral(" Cant. ") + l.cantidad +
               QStringLiteral(" Precio Neto. $") + l.neto + QStringLiteral(" Bod. ") + l.bodega;
    };
    return op;
}

}  // namespace

EntradasVtaRapida entradasVtaRapida(const PantallaDuena* p)
{
    EntradasVtaRapida in;
    if (!p) return in;
    in.facturar = p->texto(QStringLiteral("EdFacturar"));
    in.despachar = p->texto(QStringLiteral("EdNitTer"));
    in.vendedor = p->texto(QStringLiteral("EdNitTer2"));
    in.prefijo = p->texto(QStringLiteral("DBCodPrefijo"));
    in.comanda = p->texto(QStringLiteral("Edcomanda"));
    in.centro = p->texto(QStringLiteral("EdCentro"));
    in.area = p->texto(QStringLiteral("EdArea"));
    in.mesa = p->texto(QStringLiteral("vmesa"));
    in.filtro = p->texto(QStringLiteral("gfilper"));
    in.rejillaVisible = p->marcado(QStringLiteral("DBGdDatos"));
    return in;
}

EstadoVtaRapida& estadoVtaRapida()
{
    static EstadoVtaRapida e;
    return e;
}

void enlazarVtaRapida(TDatosF& m)
{
    Dataset& h = m.TVtaRapida;
    Dataset& l = m.TDVtaRapida;
    h.onNewRecord = &alCrearEncabezado;
    h.beforeEdit = [familia = h.beforeEdit](Dataset& ds) { alEditarEncabezado(ds, familia); };
    h.beforePost = [grabar = h.beforePost](Dataset& ds) { antesDeGrabarEncabezado(ds, grabar); };
    h.afterPost = [familia = h.afterPost](Dataset& ds) { trasGrabarEncabezado(ds, familia); };
    h.afterScroll = [familia = h.afterScroll](Dataset& ds) {
        if (familia) familia(ds);
        PantallaDuena* p = pantallaDuena(ds);
        if (p && p->marcado(QStringLiteral("DBGdDatos")) && GlobalF().gFactPorHoras)
            p->refrescar(QStringLiteral("Cal_Horas"));
    };
    l.onNewRecord = &alCrearLinea;
    l.beforeEdit = &alEditarLinea;
    l.beforePost = &antesDeGrabarLinea;
    l.afterPost = &trasGrabarLinea;
    l.afterScroll = [](Dataset& ds) {
        if (!GlobalF().gVentaMosPos || ds.state() == data::DatasetState::Insert) return;
        if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("VerTipopos"));
    };
    documentos::enlazarBorradoLineas(l, opcionesBorrado());
}

}  // namespace qor::ventas
