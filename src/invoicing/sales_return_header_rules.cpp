#include "invoicing/sales_return_header_rules.h"

#include <QDate>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_document_rules.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/referenced_invoice.h"
#include "invoicing/sales_header_checks.h"
#include "invoicing/sales_return_creation.h"
#include "invoicing/sales_unit.h"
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
using documentos::buscar;
using documentos::dosDigitos;
using documentos::empresa;
using documentos::Rechazo;
using documentos::rechazar;
using documentos::texto;

namespace {

constexpr int kIntentos = 10;

void fijarId(Dataset& ds, const char* campo, const QString& id)
{
    ds.field(QString::fromLatin1(campo)).setValue(id.isEmpty() ? db::Value() : db::Value(id.toLongLong()));
}

// A code of a box that is required: empty or unknown both give the message.
std::optional<Rechazo> requerido(Dataset& ds, const QString& codigo, const char* tabla, const char* columnaCodigo,
                                 const char* columnaId, const char* campo, const QString& mensaje,
                                 const char* control)
{
    const QString id = codigo.trimmed().isEmpty() ? QString() : buscar(codigo, tabla, columnaCodigo, columnaId);
    if (id.isEmpty()) return Rechazo{mensaje, QString::fromLatin1(control)};
    fijarId(ds, campo, id);
    return std::nullopt;
}

// A code of a box that may be empty (the id cleared); an unknown one gives the message.
std::optional<Rechazo> opcional(Dataset& ds, const QString& codigo, const char* tabla, const char* columnaCodigo,
                                const char* columnaId, const char* campo, const QString& mensaje, const char* control)
{
    if (codigo.trimmed().isEmpty()) {
        fijarId(ds, campo, {});
        return std::nullopt;
    }
    return requerido(ds, codigo, tabla, columnaCodigo, columnaId, campo, mensaje, control);
}

// The cost centre or area of a company that keeps them: required and existing.
std::optional<Rechazo> dimension(Dataset& ds, const QString& codigo, const char* tabla, const char* columnaCodigo,
                                 const char* columnaId, const QString& vacio, const QString& nombre,
                                 const char* control)
{
    if (codigo.trimmed().isEmpty()) return Rechazo{vacio, QString::fromLatin1(control)};
    return requerido(ds, codigo, tabla, columnaCodigo, columnaId, columnaId,
                     nombre + codigo.trimmed() + QStringLiteral(" no existe"), control);
}

// A new return: created with its copy of the invoice, the screen shown on it, "EDIT_DEVVTA";
// the dataset's own insert never runs.
[[noreturn]] void crear(Dataset& ds, const TrabajoDevolucion& t)
{
    TGlobalC& g = GlobalC();
    const CopiaDevolucion copia = decidirCopia(t);
    const auto r = crearDevolucion(ds, t, copia);
    g.geninsert = true;
    if (const auto* f = std::get_if<FalloDevolucion>(&r)) {
        if (f->error) ui::dialogs().error(f->mensaje);
        else ui::dialogs().warning(f->mensaje);
        data::silentAbort();
    }
    const db::Value clave(std::get<qint64>(r));
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    if (ds.active()) ds.refresh();
    else if (!ds.sql().trimmed().isEmpty()) ds.open();
    ds.locate(QStringLiteral("KARDEXID"), clave);
    Dataset& lineas = DatosF().TDDevVentas;
    g.gFsPar1 = clave.asString();
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_DEVVTA"))) {
        if (lineas.active()) lineas.refresh();
        ds.locate(QStringLiteral("KARDEXID"), clave, {.caseInsensitive = true});
    }
    if (p) p->refrescar(QStringLiteral("Act_MDevVentaLookup"));
    // what the copy brought: lines, payment lines and their total, withholdings
    for (Dataset* detalle : {&lineas, static_cast<Dataset*>(&DatosF().TDDevVentasFP),
                             static_cast<Dataset*>(&DatosF().TDDevVentasDto)})
        if (detalle->active()) detalle->refresh();
    if (p) {
        p->refrescar(QStringLiteral("MostrarTotalFP"));
        p->refrescar(QStringLiteral("MostrarDif"));
    }
    if (GlobalF().gInsAutoArt && p)
        p->alTerminar([&lineas] {
            if (lineas.active()) lineas.append();
        });
    data::silentAbort();
}

bool sinLineas(qint64 kardexId)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 1 FROM DEKARDEX WHERE KARDEXID = :K"));
    q.bind(QStringLiteral("K"), kardexId).open();
    return q.isEmpty();
}

void ejecutar(db::Transaction& tr, const QString& sql, const QList<std::pair<QString, db::Value>>& valores)
{
    db::Query q(empresa(), sql, &tr);
    for (const auto& [n, v] : valores) q.bind(n, v);
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// An edited return: its header saved, its link to the invoice, and the invoice's lines when it
// has none and the user asks, in one unit; any failure is reported and nothing of it stays.
void completarEdicion(Dataset& ds, const TrabajoDevolucion& t, const std::function<void(Dataset&)>& grabar)
{
    const qint64 id = ds.field(QStringLiteral("KARDEXID")).asLargeInt();
    const std::optional<qint64> factura = t.facturaActual();
    const bool copiar = factura && sinLineas(id) &&
                        ui::dialogs().confirm(QStringLiteral("Importar Articulos de la Factura a Devolver?"));
    UnidadVentas unidad(empresa(), QStringLiteral("EDITAR_DEVVTA"));
    db::Transaction& tr = unidad.transaction();
    // the header first: the totals the import recomputes are not written over by it
    if (grabar) grabar(ds);  // a refusal raises the silent abort and the unit rolls back
    try {
        const db::Value k(id);
        const db::Value referencia = t.facturaTexto.isEmpty() ? db::Value() : db::Value(t.facturaTexto);
        if (factura)
            ejecutar(tr,
                     QStringLiteral("UPDATE OR INSERT INTO KARDEXSELF (KARDEXID, FACTID, NROFACTDEV) "
                                    "VALUES (:K, :F, :N) MATCHING (KARDEXID)"),
                     {{QStringLiteral("K"), k},
                      {QStringLiteral("F"), db::Value(*factura)},
                      {QStringLiteral("N"), referencia}});
        else
            ejecutar(tr, QStringLiteral("UPDATE KARDEXSELF SET FACTID = NULL, NROFACTDEV = :N WHERE KARDEXID = :K"),
                     {{QStringLiteral("K"), k}, {QStringLiteral("N"), referencia}});
        if (copiar) {
            copiarLineasFactura(tr, *factura, id);
            auto ret = [&ds](const char* c) { return ds.field(QString::fromLatin1(c)).asFloat(); };
            KardexTotals::CalcularTotKdx(tr, QString::number(id), texto(ds, "CODCOMP"), ret("RETFTE"), ret("RETIVA"),
                                         ret("RETICA"), ret("RETCREE"));
            AuditLog::AddLogEnTransaccion(
                QStringLiteral("000"),
                QStringLiteral("Insertar  Artículos automaticamente de la FV en Devolución en Venta No. ") +
                    texto(ds, "CODPREFIJO") + texto(ds, "NUMERO"),
                tr);
        }
        unidad.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        data::silentAbort();
    }
}

// One audit line for each of the prefix, number, customer, seller and payment form changed
// since the edit began.
void lineasDeCambio(Dataset& ds)
{
    GlobalC().ginslog = true;
    auto antes = [&ds](const char* c) {
        const db::Value v = ds.oldValue(ds.field(QString::fromLatin1(c)).index());
        return v.isNull() ? QString() : v.asString().trimmed();
    };
    auto nit = [](const QString& id) { return id.isEmpty() ? QString() : buscar(id, "TERCEROS", "TERID", "NIT"); };
    auto log = [](const QString& t) { AuditLog::AddLog(QStringLiteral("000"), t); };
    const QString numero = antes("NUMERO");
    const QString doc = QStringLiteral(" de la Devolución en Venta No. ") + numero;
    if (antes("CODPREFIJO") != texto(ds, "CODPREFIJO"))
        log(QStringLiteral("Cambia prefijo") + doc + QStringLiteral(" de ") + antes("CODPREFIJO") + QStringLiteral(" a ") +
            texto(ds, "CODPREFIJO"));
    if (numero != texto(ds, "NUMERO"))
        log(QStringLiteral("Cambia Número de la Devolución en Venta de ") + numero + QStringLiteral(" a ") +
            texto(ds, "NUMERO"));
    for (const auto& [campo, nombre] : {std::pair{"CLIENTE", "Cliente"}, std::pair{"VENDEDOR", "Vendedor"}})
        if (antes(campo) != texto(ds, campo))
            log(QStringLiteral("Cambia ") + QString::fromLatin1(nombre) + doc + QStringLiteral(" de nit ") +
                nit(antes(campo)) + QStringLiteral(" a nit ") + nit(texto(ds, campo)));
    if (antes("FORMAPAGO") != texto(ds, "FORMAPAGO"))
        log(QStringLiteral("Cambia Forma de Pago") + doc + QStringLiteral(" de ") + antes("FORMAPAGO") +
            QStringLiteral(" a ") + texto(ds, "FORMAPAGO"));
}

}  // namespace

QString TrabajoDevolucion::vigencia() const
{
    if (!factura) return {};
    return facturaAnoAnterior ? QStringLiteral("AN") : QStringLiteral("AC");
}

std::optional<qint64> TrabajoDevolucion::facturaActual() const
{
    return facturaAnoAnterior ? std::nullopt : factura;
}

EntradasDevolucion entradasDevolucion(const PantallaDuena* p)
{
    EntradasDevolucion in;
    if (!p) return in;
    leerCajasEncabezado(*p, in);
    in.motivo = p->texto(QStringLiteral("EdMotivodev"));
    return in;
}

EntradasDevolucion entradasDevolucionDeFila(Dataset& ds)
{
    EntradasDevolucion in;
    leerCodigosDeFila(ds, in);
    in.motivo = buscar(texto(ds, "MOTIVODEVID"), "MOTIVODEV", "MOTIVODEVID", "CODIGO");
    if (!ds.field(QStringLiteral("KARDEXID")).isNull()) {
        db::Query q(empresa(), QStringLiteral("SELECT NROFACTDEV, CONTRATOHOS FROM KARDEXSELF WHERE KARDEXID = :K"));
        q.bind(QStringLiteral("K"), ds.field(QStringLiteral("KARDEXID")).value()).open();
        if (!q.isEmpty()) {
            in.nroFactura = q.field(0).asString().trimmed();
            in.contrato = q.field(1).asString().trimmed();
        }
    }
    return in;
}

std::optional<Rechazo> validarEncabezadoDevolucion(Dataset& ds, const EntradasDevolucion& in, bool nuevo,
                                                   TrabajoDevolucion& t)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    t = {};
    const QString prefijo = texto(ds, "CODPREFIJO");
    const QString formaPago = texto(ds, "FORMAPAGO");
    const QString cPrefijo = QStringLiteral("EdCodPrefijo");
    const QString cFecha = QStringLiteral("EdFecha");

    if (prefijo.isEmpty()) return Rechazo{QStringLiteral("Debe asignar un prefijo a la Devolución de Venta"), cPrefijo};
    if (!g.gPrefPerSist.trimmed().isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        return Rechazo{QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), cPrefijo};
    if (texto(ds, "NUMERO").isEmpty())
        return Rechazo{QStringLiteral("Debe asignar un Número a la Devolución de Venta"), QStringLiteral("EdCampo1")};
    if (ds.field(QStringLiteral("FECHA")).isNull())
        return Rechazo{QStringLiteral("Debe asignar una Fecha a la Devolución de Venta"), cFecha};
    // the period and year of the date as typed; PERIODO is the month of the row's date
    QDate fechaCaja = QDate::fromString(in.fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fechaCaja.isValid()) fechaCaja = ds.field(QStringLiteral("FECHA")).asDateTime().date();
    const auto periodo = inventario::periodoDeDocumento(fechaCaja, nuevo, false, cFecha);
    const int mes = ds.field(QStringLiteral("FECHA")).asDateTime().date().month();
    ds.field(QStringLiteral("PERIODO")).setValue(dosDigitos(mes));
    if (const auto* r = std::get_if<Rechazo>(&periodo)) return *r;
    if (buscar(in.prefijo, "PREFIJO", "CODPREFIJO", "CODPREFIJO").isEmpty())
        return Rechazo{QStringLiteral("Prefijo no Existe"), cPrefijo};
    if (!ds.field(QStringLiteral("KARDEXID")).isNull() && formaPago != QLatin1String("MU")) {
        db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 1 FROM DEKARDEXFP WHERE KARDEXID = :K"));
        q.bind(QStringLiteral("K"), ds.field(QStringLiteral("KARDEXID")).value()).open();
        if (!q.isEmpty())
            return Rechazo{QStringLiteral("No puede Cambiar la forma de Pago porque ya existen detalles de pago"),
                           QStringLiteral("cmbFormapago")};
    }
    if (g.gmancen)
        if (auto r = dimension(ds, in.centro, "CENTROS", "NRO", "CENID",
                               QStringLiteral("Debe asignar el Centro de Costo a la Venta"), QStringLiteral("Centro  No. "),
                               "EdCentro"))
            return r;
    if (g.gmanarea)
        if (auto r = dimension(ds, in.area, "AREAD", "CODAREAD", "AREADID",
                               QStringLiteral("Debe asignar el Area Administrativa a la Venta"),
                               QStringLiteral("Area Administrativa  No. "), "EdArea"))
            return r;
    const Tercero cliente = tercero(in.cliente);
    if (!cliente.id) return Rechazo{QStringLiteral("Cliente NO EXISTE!!!"), QStringLiteral("EdNitTer")};
    ds.field(QStringLiteral("CLIENTE")).setValue(cliente.id);
    const Tercero despachar = tercero(in.despachar);
    ds.field(QStringLiteral("DESPACHAR_A")).setValue(despachar.id ? db::Value(despachar.id) : db::Value());
    // the invoice returned: this year's or the previous year's, found by this save's lookup
    FacturaReferida factura;
    if (auto r = buscarFacturaReferida(ds, in.nroFactura, factura)) return r;
    t.factura = factura.kardexid;
    t.facturaAnoAnterior = factura.anoAnterior;
    if (in.nroFactura.trimmed().isEmpty())
        for (const char* c : {"CUFEFACTANT", "FECHAFACTANT", "NUMEROFACTANT", "PREFIJOFACTANT"})
            ds.field(QString::fromLatin1(c)).setValue(db::Value());
    const QString cVendedor = QStringLiteral("EdNitTer2");
    const Tercero vendedor = tercero(in.vendedor);
    if (!vendedor.id) return Rechazo{QStringLiteral("Vendedor NO EXISTE!!!"), cVendedor};
    ds.field(QStringLiteral("VENDEDOR")).setValue(vendedor.id);
    if (SettingsStore::LeeVar(QStringLiteral("VALTERCVEND")).trimmed() == QLatin1String("S") && !vendedor.vendedor)
        return Rechazo{QStringLiteral("Tercero ") + in.vendedor.trimmed() +
                           QStringLiteral(" no es Tipo Vendedor. No se puede Facturar!!!"),
                       cVendedor};
    if (formaPago == QLatin1String("CO")) {
        if (auto r = requerido(ds, in.banco, "BANCO", "CODIGO", "BCOID", "BCOID", QStringLiteral("Banco NO EXISTE!!!"),
                               "EdBanco"))
            return r;
    } else if (formaPago == QLatin1String("CR") && ds.field(QStringLiteral("FECVENCE")).isNull()) {
        return Rechazo{QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen")};
    }
    if (f.gTasaConvVtas && texto(ds, "FACTORCONV").isEmpty())
        return Rechazo{QStringLiteral("Debe Asignar Factor de Conversión"), QStringLiteral("DBfactorConv1")};
    if (ds.field(QStringLiteral("FACTORCONV")).isNull() || ds.field(QStringLiteral("FACTORCONV")).asFloat() == 0)
        ds.field(QStringLiteral("FACTORCONV")).setValue(1.0);
    for (const char* c : {"RETIVA", "RETFTE", "RETICA"})
        if (ds.field(QString::fromLatin1(c)).isNull()) ds.field(QString::fromLatin1(c)).setValue(0.0);
    if (auto r = opcional(ds, in.codIca, "TIPOICA2", "CODICA", "TIPOICA2ID", "TIPOICA2ID",
                          QStringLiteral("Tipo de Ica NO EXISTE!!!"), "DBCODICA"))
        return r;
    if (auto r = opcional(ds, in.tipoFuente, "TIPOFUENTE", "CODIGO", "TIPOFUENTEID", "TIPOFUENTEID",
                          QStringLiteral("Tipo de Retención Fuente NO EXISTE!!!"), "EdTipoFuente"))
        return r;
    if (auto r = opcional(ds, in.tipoCree, "TIPOCREE", "CODCREE", "TIPOCREEID", "TIPOCREEID",
                          QStringLiteral("Tipo de Cree NO EXISTE!!!"), "EdRCree"))
        return r;
    if (auto r = requerido(ds, in.motivo, "MOTIVODEV", "CODIGO", "MOTIVODEVID", "MOTIVODEVID",
                           QStringLiteral("Motivo de Devolución NO EXISTE!!!"), "EdMotivodev"))
        return r;
    t.facturaTexto = in.nroFactura.trimmed();
    t.contrato = in.contrato.trimmed();
    return std::nullopt;
}

void antesDeGrabarDevolucion(Dataset& ds, const std::function<void(Dataset&)>& grabar)
{
    const PantallaDuena* p = pantallaDuena(ds);
    const EntradasDevolucion in = p ? entradasDevolucion(p) : entradasDevolucionDeFila(ds);
    const bool nuevo = ds.state() == data::DatasetState::Insert;
    TrabajoDevolucion t;
    if (const auto r = validarEncabezadoDevolucion(ds, in, nuevo, t)) rechazar(ds, *r);
    if (nuevo) crear(ds, t);
    completarEdicion(ds, t, grabar);
    lineasDeCambio(ds);
}

}  // namespace qor::ventas
