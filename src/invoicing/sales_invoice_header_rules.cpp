#include "invoicing/sales_invoice_header_rules.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "core/lib/lib.h"
#include "core/services/allowed_lists.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_families.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/previous_year_translation.h"
#include "invoicing/sales_document_copy.h"
#include "invoicing/referenced_invoice.h"
#include "invoicing/sales_invoice_datasets.h"
#include "invoicing/sales_header_checks.h"
#include "invoicing/sales_unit.h"
#include "invoicing/api/sales_seams.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_condition.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;
using documentos::buscar;
using documentos::dosDigitos;
using documentos::empresa;
using documentos::fila;
using documentos::Rechazo;
using documentos::texto;

namespace {

constexpr int kIntentos = 10;

QDate fechaDe(Dataset& ds, const char* campo)
{
    const data::Field f = ds.field(QString::fromLatin1(campo));
    return f.isNull() ? QDate() : f.asDateTime().date();
}

bool si(const QString& valor)
{
    return valor.trimmed() == QLatin1String("S");
}

QString comoTexto(const db::Value& v)
{
    return v.isNull() ? QString() : v.asString().trimmed();
}

// The supervisor's authorisation of a credit sale: true when granted (and logged).
bool autorizaCredito(const QString& caption, const QString& mensaje, const QString& aceptado, const QString& rechazado)
{
    if (GlobalF().validaUsu(caption, QStringLiteral("Contraseña"), mensaje, QStringLiteral("T"))) {
        AuditLog::AddLog(QStringLiteral("000"), aceptado);
        return true;
    }
    if (!rechazado.isEmpty()) AuditLog::AddLog(QStringLiteral("000"), rechazado);
    return false;
}

// The invoice a debit note corrects: this year's first, else the previous year's. Where it was
// found is this save's own answer.
std::optional<Rechazo> notaDebito(Dataset& ds, const EntradasVentas& in, TrabajoVenta& t)
{
    FacturaReferida f;
    const auto r = buscarFacturaReferida(ds, in.nroFactura, f);
    t.factura = f.kardexid;
    t.facturaAnoAnterior = f.anoAnterior;
    return r;
}

// The sales order an invoice names: a posted order ("PV") of the branch among the payment
// forms the sale's form may come from.
std::optional<Rechazo> pedidoDeVenta(const QString& formaPago, const QString& pedido, TrabajoVenta& t)
{
    t.pedido.reset();
    if (pedido.trimmed().isEmpty()) return std::nullopt;
    const bool credito = formaPago == QLatin1String("CR");
    const QString formas = credito ? QStringLiteral("('CR', 'MU')") : QStringLiteral("('CO', 'MU')");
    const auto r = fila(empresa(),
                        QStringLiteral("SELECT KARDEXID FROM KARDEX WHERE CODCOMP = 'PV' AND FECASENTAD IS NOT NULL "
                                       "AND SUCID = :P0 AND TRIM(CODPREFIJO) || TRIM(NUMERO) = :P1 AND FORMAPAGO IN ") +
                            formas,
                        {db::Value(GlobalC().gsucursal), db::Value(pedido.trimmed())});
    if (r) {
        t.pedido = (*r)[0].asLargeInt();
        return std::nullopt;
    }
    if (credito) return std::nullopt;  // a credit sale keeps no link to an order not found
    return Rechazo{formaPago == QLatin1String("MU") ? QStringLiteral("Pedido de venta no Encontrado")
                                                      : QStringLiteral("Pedido de venta de Contado no encontrado"),
                   QStringLiteral("Edpedido")};
}

// The exit passes of the list, each a posted outgoing remission of the customer and branch
// that carries an exit pass.
std::optional<Rechazo> pasesDeSalida(const QString& lista, const QString& nit)
{
    QString resto = lista.trimmed().remove(QLatin1Char('\r'));
    while (!resto.isEmpty()) {
        QString item;
        const int coma = resto.indexOf(QLatin1Char(','));
        if (coma < 0) {
            item = resto;
            resto.clear();
        } else {
            item = resto.left(coma);
            resto = resto.mid(coma + 1).trimmed().left(120);
        }
        const auto r = fila(empresa(),
                            QStringLiteral("SELECT K.KARDEXID FROM KARDEX K, KARDEXALM KA, TERCEROS T "
                                           "WHERE K.CLIENTE = T.TERID AND K.KARDEXID = KA.KARDEXID "
                                           "AND K.FECASENTAD IS NOT NULL AND K.NUMERO = :P0 AND K.CODCOMP = 'RS' "
                                           "AND K.SUCID = :P1 AND T.NIT = :P2"),
                            {db::Value(item.trimmed()), db::Value(GlobalC().gsucursal), db::Value(nit.trimmed())});
        if (!r)
            return Rechazo{QStringLiteral("Número del Pase de Salida:") + item + QStringLiteral(" NO Existe  !!!! "),
                           QStringLiteral("edpase")};
    }
    return std::nullopt;
}

// A withholding type by its code: null when the box is empty.
std::optional<Rechazo> tipoRetencion(Dataset& ds, const QString& codigo, const char* tabla, const char* columnaCodigo,
                                     const char* columnaId, const char* campo, const QString& mensaje,
                                     const QString& control)
{
    if (codigo.trimmed().isEmpty()) {
        ds.field(QString::fromLatin1(campo)).setValue(db::Value());
        return std::nullopt;
    }
    const QString id = buscar(codigo, tabla, columnaCodigo, columnaId);
    if (id.isEmpty()) return Rechazo{mensaje, control};
    ds.field(QString::fromLatin1(campo)).setValue(id.toLongLong());
    return std::nullopt;
}

// The warning of an invoicing resolution about to expire or expired.
void alertaResolucion(const QString& prefijo)
{
    const auto r = fila(empresa(),
                        QStringLiteral("SELECT CHKALERTA, DIASVENDIAN, FECHARESO_VEN FROM PREFIJO "
                                       "WHERE CODPREFIJO = :P0 AND CHKALERTA = 'S'"),
                        {db::Value(prefijo.trimmed())});
    if (!r || !si(comoTexto((*r)[0])) || (*r)[1].isNull() || (*r)[2].isNull()) return;
    const qint64 dias = QDate::currentDate().daysTo((*r)[2].asDateTime().date());
    auto unidad = [](qint64 n) { return QString::number(n) + (n == 1 ? QStringLiteral(" día.") : QStringLiteral(" días.")); };
    if (dias >= 0 && dias <= (*r)[1].asInteger())
        ui::dialogs().warning(QStringLiteral("La fecha de la resolución de la DIAN está próximo a vencer en ") + unidad(dias));
    else if (dias < 0)
        ui::dialogs().warning(QStringLiteral("La fecha de la resolución de la DIAN está vencida en ") + unidad(-dias));
}

bool soloDigitos(const QString& s)
{
    if (s.isEmpty()) return false;
    for (const QChar ch : s)
        if (!ch.isDigit()) return false;
    return true;
}

// The warning of a number close to the end of the prefix's alert range. Only numbers made
// of digits are compared: a number with letters has no place in a numeric range.
void alertaRango(const QString& prefijo, const QString& numero)
{
    if (!soloDigitos(numero)) return;
    const auto r = fila(empresa(),
                        QStringLiteral("SELECT CHKALERTA, ALERTINICIAL, ALERTFINAL, ALERTFALTA FROM PREFIJO "
                                       "WHERE CODPREFIJO = :P0 AND CHKALERTA = 'S'"),
                        {db::Value(prefijo.trimmed())});
    if (!r || !si(comoTexto((*r)[0]))) return;
    const QString inicial = comoTexto((*r)[1]);
    const QString final_ = comoTexto((*r)[2]);
    if (!soloDigitos(inicial) || !soloDigitos(final_)) return;
    if (DocumentNumbering::compararNumeros(numero, inicial) < 0 || DocumentNumbering::compararNumeros(numero, final_) > 0)
        return;
    const auto proyectado = numeroProyectado(numero, comoTexto((*r)[3]).toInt());
    if (proyectado && proyectado->toLongLong() >= final_.toLongLong())
        ui::dialogs().warning(QStringLiteral("El número de Facturas permitidas para este Prefijo ha sido o esta por Superarse!"));
}

// The header's totals recomputed inside the unit with its own withholdings.
void totales(db::Transaction& tr, Dataset& ds, qint64 id)
{
    auto ret = [&ds](const char* c) { return ds.field(QString::fromLatin1(c)).asFloat(); };
    KardexTotals::CalcularTotKdx(tr, QString::number(id), texto(ds, "CODCOMP"), ret("RETFTE"), ret("RETIVA"), ret("RETICA"),
                                 ret("RETCREE"));
}

// The previous year's database of a debit note whose invoice is there.
std::variant<Rechazo, std::unique_ptr<db::Connection>> anoAnterior(const TrabajoVenta& t)
{
    if (!t.factura || !t.facturaAnoAnterior) return std::unique_ptr<db::Connection>();
    QString error;
    auto c = documentos::abrirAnoAnterior(error);
    if (!c) return Rechazo{error.isEmpty() ? QStringLiteral("Factura no Existe") : error, QStringLiteral("EdNrofactura")};
    return c;
}

}  // namespace

std::optional<QString> numeroProyectado(const QString& numero, int margen)
{
    int i = numero.size();
    while (i > 0 && numero.at(i - 1).isDigit()) --i;
    const QString cola = numero.mid(i);
    bool ok = false;
    const qint64 n = cola.toLongLong(&ok);
    const int ancho = ok ? int(cola.size()) : 3;
    const QString siguiente = QString::number((ok ? n : 0) + margen);
    return numero.left(i) + siguiente.rightJustified(std::max<int>(ancho, int(siguiente.size())), QLatin1Char('0'));
}

EntradasVentas entradasVentas(const PantallaDuena* p)
{
    EntradasVentas in;
    if (!p) return in;
    leerCajasEncabezado(*p, in);
    auto t = [p](const char* c) { return p->texto(QString::fromLatin1(c)); };
    auto m = [p](const char* c) { return p->marcado(QString::fromLatin1(c)); };
    in.contratoVisible = m("PnContrato");
    in.botonContrato = m("BtnContrato");
    in.pedidoVisible = m("pnPedido");
    in.pedido = t("Edpedido");
    in.pases = t("edpase");
    in.prontoPago = m("Chkpronto");
    in.incoterms = t("EdIncoterms");
    in.rejillaVisible = m("DBGdDatos");
    return in;
}

std::optional<Rechazo> validarEncabezadoVenta(Dataset& ds, const EntradasVentas& in, bool nuevo, TrabajoVenta& t)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    t = {};
    const QString prefijo = texto(ds, "CODPREFIJO");
    const QString formaPago = texto(ds, "FORMAPAGO");
    const bool credito = formaPago == QLatin1String("CR");
    const QString cPrefijo = QStringLiteral("EdCodPrefijo");
    const QString cCliente = QStringLiteral("EdNitTer");
    const QString cVendedor = QStringLiteral("EdNitTer2");
    const QString cFecha = QStringLiteral("EdFecha");

    if (!nuevo && documentos::asentado(texto(ds, "KARDEXID")))
        return Rechazo{kVentaAsentada, in.rejillaVisible ? QStringLiteral("DBGdDatos") : QStringLiteral("EdBuscar")};
    if (prefijo.isEmpty()) return Rechazo{QStringLiteral("Debe asignar un prefijo a la Factura de Venta"), cPrefijo};
    if (buscar(in.prefijo, "PREFIJO", "CODPREFIJO", "CODPREFIJO").isEmpty())
        return Rechazo{QStringLiteral("Prefijo de Venta NO ES VALIDO!!!"), cPrefijo};
    const Rechazo noPermitido{QStringLiteral("El Préfijo ") + in.prefijo.trimmed() +
                                  QStringLiteral(" No es permitido para el Usuario"),
                              cPrefijo};
    if (!f.gFiltroPrefijos.isEmpty() && !Permissions::prefijoPermitido(in.prefijo.trimmed())) return noPermitido;
    if (!f.gfilexcprefact.isEmpty() && Permissions::ExcPrefijosFact(in.prefijo.trimmed())) return noPermitido;
    if (texto(ds, "NUMERO").isEmpty()) return Rechazo{QStringLiteral("Debe asignar un Número a la Venta"), QStringLiteral("EdCampo1")};
    if (ds.field(QStringLiteral("FECHA")).isNull()) return Rechazo{QStringLiteral("Debe asignar una Fecha a la Venta"), cFecha};

    const Tercero cliente = tercero(in.cliente);
    const Tercero vendedor = tercero(in.vendedor);
    const Tercero despachar = tercero(in.despachar);
    if (f.gControlTerceros) {
        if (!cliente.cliente) return Rechazo{QStringLiteral("El Tercero Asignado no es un Cliente"), cCliente};
        if (!vendedor.vendedor) return Rechazo{QStringLiteral("El Tercero Asignado no es un Vendedor"), cVendedor};
        if (!despachar.cliente)
            return Rechazo{QStringLiteral("El Tercero Asignado en Despachar a,\r\nno es un Cliente"), QStringLiteral("EdDespachar")};
    }
    const QString inactivo = QStringLiteral("Tercero Inactivo ");
    if (cliente.inactivo) return Rechazo{inactivo, cCliente};
    // an unknown customer is refused by name further on; overdue days are only asked of one
    if (cliente.id)
        if (auto r = moraDelCliente(cliente.id, prefijo, cCliente)) return r;
    if (vendedor.inactivo) return Rechazo{QStringLiteral("Vendedor Inactivo "), cVendedor};
    if (si(SettingsStore::LeeVar(QStringLiteral("VALTERCVEND"))) && !vendedor.vendedor)
        return Rechazo{QStringLiteral("Tercero ") + in.vendedor.trimmed() + QStringLiteral(" no es Tipo Vendedor. No se puede Facturar!!!"),
                       cVendedor};
    if (!ds.field(QStringLiteral("KARDEXID")).isNull() && formaPago != QLatin1String("MU")) {
        const auto pagos = fila(empresa(), QStringLiteral("SELECT FIRST 1 1 FROM DEKARDEXFP WHERE KARDEXID = :P0"),
                                {ds.field(QStringLiteral("KARDEXID")).value()});
        if (pagos)
            return Rechazo{QStringLiteral("No puede Cambiar la forma de Pago porque ya existen detalles de pago"),
                           QStringLiteral("cmbFormapago")};
    }
    if (si(SettingsStore::LeeVar(QStringLiteral("GNOFACCRED") + g.gnomusuario)) && credito &&
        g.gnomusuario.trimmed().toUpper() != QLatin1String("ADMIN") && !g.gadmin) {
        ui::dialogs().warning(QStringLiteral("Forma de Pago No es permitida para el Usuario!!!"));
        if (!autorizaCredito(QStringLiteral("Autorizar Facturar con Forma de Pago a Credito"),
                             QStringLiteral("Autorizar Facturar con Forma de Pago a Credito."),
                             QStringLiteral("Autorización para Facturar con Forma de Pago a Credito. "), {}))
            return Rechazo{{}, QStringLiteral("cmbFormapago")};
    }
    QDate fechaCaja = QDate::fromString(in.fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fechaCaja.isValid()) fechaCaja = fechaDe(ds, "FECHA");
    if (nuevo) {
        QString periodo = g.gperiodo.trimmed();
        if (periodo == QLatin1String("00")) periodo = QStringLiteral("01");
        if (periodo == QLatin1String("13")) periodo = QStringLiteral("12");
        if (dosDigitos(fechaCaja.month()) != periodo)
            return Rechazo{QStringLiteral("Fecha no Corresponde al Periodo Actual"), cFecha};
    }
    const QDate fecha = fechaDe(ds, "FECHA");
    ds.field(QStringLiteral("PERIODO")).setValue(dosDigitos(fecha.month()));
    if (QString::number(fechaCaja.year()) != g.ganofis.trimmed())
        return Rechazo{QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), cFecha};
    if (si(SettingsStore::LeeVar(QStringLiteral("GMOSREMPEN")))) {
        const auto r = fila(empresa(),
                            QStringLiteral("SELECT COUNT(D.MATID) FROM KARDEX K INNER JOIN DEKARDEX D ON K.KARDEXID = D.KARDEXID "
                                           "LEFT JOIN DEKARDEXSELF DKS ON D.DEKARDEXID = DKS.DEKARDEXID "
                                           "INNER JOIN TERCEROS T ON K.CLIENTE = T.TERID WHERE K.CODCOMP = 'RS' "
                                           "AND (D.CANMAT - D.REMTOTFAC) > 0 AND K.FECASENTAD IS NOT NULL "
                                           "AND K.FECHA <= :P0 AND DKS.REMISIONID IS NULL AND T.NIT = :P1"),
                            {db::Value(QDateTime(fechaCaja, QTime(23, 59, 59))), db::Value(in.cliente.trimmed())});
        if (r && (*r)[0].asInteger() > 0)
            ui::dialogs().warning(QStringLiteral("El Cliente posee Remisiones de Salida pendientes por Facturar"));
    }
    if (g.gmancen) {
        const QString c = QStringLiteral("EdCentro");
        if (in.centro.trimmed().isEmpty()) return Rechazo{QStringLiteral("Debe asignar el Centro de Costo a la Venta"), c};
        const QString cenid = buscar(in.centro, "CENTROS", "NRO", "CENID");
        if (cenid.isEmpty()) return Rechazo{QStringLiteral("Centro  No. ") + in.centro.trimmed() + QStringLiteral(" no existe"), c};
        ds.field(QStringLiteral("CENID")).setValue(cenid.toLongLong());
    }
    if (g.gmanarea) {
        const QString c = QStringLiteral("EdArea");
        const QString area = in.area.trimmed();
        if (area.isEmpty()) return Rechazo{QStringLiteral("Debe asignar el Area Administrativa a la Venta"), c};
        const QString areadid = buscar(area, "AREAD", "CODAREAD", "AREADID");
        const QString no = QStringLiteral("Area Administrativa  No. ") + area;
        if (areadid.isEmpty()) return Rechazo{no + QStringLiteral(" no existe"), c};
        if (!f.gFVArea.trimmed().isEmpty() && f.gFVArea.trimmed() != area)
            return Rechazo{no + QStringLiteral(" no esta permitida para el usuario"), c};
        ds.field(QStringLiteral("AREADID")).setValue(areadid.toLongLong());
    }
    if (!cliente.id) return Rechazo{QStringLiteral("Cliente NO EXISTE!!!"), cCliente};
    ds.field(QStringLiteral("CLIENTE")).setValue(cliente.id);
    ds.field(QStringLiteral("DESPACHAR_A")).setValue(cliente.id);
    if (!vendedor.id) return Rechazo{QStringLiteral("Vendedor NO EXISTE!!!"), cVendedor};
    ds.field(QStringLiteral("VENDEDOR")).setValue(vendedor.id);
    if (!despachar.id) return Rechazo{QStringLiteral("Cliente a Despachar NO EXISTE!!!"), QStringLiteral("EdDespachar")};
    ds.field(QStringLiteral("DESPACHAR_A")).setValue(despachar.id);
    if (prefijo == QLatin1String("ND"))
        if (auto r = notaDebito(ds, in, t)) return r;
    if (formaPago == QLatin1String("CO")) {
        const QString banco = buscar(in.banco, "BANCO", "CODIGO", "BCOID");
        if (banco.isEmpty()) return Rechazo{QStringLiteral("Banco NO EXISTE!!!"), QStringLiteral("EdBanco")};
        ds.field(QStringLiteral("BCOID")).setValue(banco.toLongLong());
    } else if (credito && ds.field(QStringLiteral("FECVENCE")).isNull()) {
        return Rechazo{QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen")};
    }
    if (f.gTasaConvVtas && texto(ds, "FACTORCONV").isEmpty())
        return Rechazo{QStringLiteral("Debe Asignar Factor de Conversión"), QStringLiteral("DBfactorConv1")};
    if (ds.field(QStringLiteral("FACTORCONV")).isNull() || ds.field(QStringLiteral("FACTORCONV")).asFloat() == 0)
        ds.field(QStringLiteral("FACTORCONV")).setValue(1.0);
    for (const char* c : {"RETIVA", "RETFTE", "RETICA", "RETCREE"})
        if (ds.field(QString::fromLatin1(c)).isNull()) ds.field(QString::fromLatin1(c)).setValue(0.0);
    if (credito && fecha > fechaDe(ds, "FECVENCE"))
        return Rechazo{QStringLiteral("La fecha de vencimiento debe ser mayor o igual a la fecha de expedición!!!"),
                       QStringLiteral("DBPlazo")};
    if (f.gcontrolmaxcredito && credito) {
        const auto r = fila(empresa(),
                            QStringLiteral("SELECT TF.MAXPLAZO FROM TERCEROS T, TERCEROSSELF TF WHERE TF.TERID = T.TERID "
                                           "AND T.NIT = :P0"),
                            {db::Value(in.cliente.trimmed())});
        const int maximo = r && !(*r)[0].isNull() ? (*r)[0].asInteger() : 0;
        if (maximo < ds.field(QStringLiteral("PLAZODIAS")).asInteger())
            return Rechazo{QStringLiteral("Máximo días de plazo debe ser menor o igual a los asignados al tercero!!!"),
                           QStringLiteral("DBPlazo")};
    }
    if (in.contratoVisible && in.botonContrato && !in.contrato.trimmed().isEmpty()) {
        const auto r = fila(empresa(),
                            QStringLiteral("SELECT C.CONTAID FROM CONTRATO C, ENTIDAD E WHERE C.NUMERO = :P0 "
                                           "AND C.ENTID = E.ENTID AND C.SUCID = :P1 AND E.NIT = :P2"),
                            {db::Value(in.contrato.trimmed()), db::Value(g.gsucursal), db::Value(in.cliente.trimmed())});
        if (!r) return Rechazo{QStringLiteral("Número del Contrato NO Existe con el Tercero !!!! "), QStringLiteral("EdContrato")};
    }
    t.contrato = in.contrato.trimmed();
    t.pedidoNumero = in.pedido.trimmed();
    if (f.galmacenadora && !in.pases.trimmed().isEmpty()) {
        if (auto r = pasesDeSalida(in.pases, in.cliente)) return r;
        t.pases = in.pases;
    }
    if (auto r = tipoRetencion(ds, in.codIca, "TIPOICA2", "CODICA", "TIPOICA2ID", "TIPOICA2ID",
                               QStringLiteral("Tipo de Ica NO EXISTE!!!"), QStringLiteral("DBCODICA")))
        return r;
    if (auto r = tipoRetencion(ds, in.tipoFuente, "TIPOFUENTE", "CODIGO", "TIPOFUENTEID", "TIPOFUENTEID",
                               QStringLiteral("Tipo de Retencion Fuente NO EXISTE!!!"), QStringLiteral("EdTipoFuente")))
        return r;
    if (auto r = tipoRetencion(ds, in.tipoCree, "TIPOCREE", "CODCREE", "TIPOCREEID", "TIPOCREEID",
                               QStringLiteral("Tipo de Cree NO EXISTE!!!"), QStringLiteral("EdRCree")))
        return r;
    ds.field(QStringLiteral("PRONTOPAGO")).setValue(in.prontoPago ? QStringLiteral("S") : QStringLiteral("N"));
    if (in.incoterms.trimmed().isEmpty()) {
        if (si(SettingsStore::LeeVar(QStringLiteral("GMANFACTELEC"))) && texto(ds, "EXPORTACION") == QLatin1String("S"))
            return Rechazo{QStringLiteral("Debe asignar el Codigo Incoterms a la Venta"), QStringLiteral("EdIncoterms")};
    } else {
        const QString id = buscar(in.incoterms, "INCOTERMS", "CODIGO", "INCOTERMSID");
        if (id.isEmpty())
            return Rechazo{QStringLiteral("Codigo Incoterms  No. ") + in.incoterms.trimmed() + QStringLiteral(" no existe"),
                           QStringLiteral("EdIncoterms")};
        ds.field(QStringLiteral("INCOTERMSID")).setValue(id.toLongLong());
    }
    if (auto r = pedidoDeVenta(formaPago, in.pedido, t)) return r;
    t.facturaTexto = in.nroFactura.trimmed();
    if (credito && si(SettingsStore::LeeVar(QStringLiteral("GAUTOVTACRED"))) &&
        !autorizaCredito(QStringLiteral("Realizar Venta a Credito"), QStringLiteral("Realizar Venta a Credito"),
                         QStringLiteral("Autorización para Realizar Venta a Credito. "),
                         QStringLiteral("Realizar Venta a Credito. ")))
        return Rechazo{{}, QStringLiteral("cmbFormapago")};
    alertaResolucion(in.prefijo);
    if (ds.field(QStringLiteral("TIPOFACTURA")).isNull()) ds.field(QStringLiteral("TIPOFACTURA")).setValue(0);
    if (ds.field(QStringLiteral("TIPOFACTURA")).asInteger() == 1 &&
        qRound(ds.field(QStringLiteral("PORCUTIAIU")).isNull() ? 0.0 : ds.field(QStringLiteral("PORCUTIAIU")).asFloat()) == 0)
        return Rechazo{QStringLiteral("Factura Tipo AIU, El Porcentaje debe ser Mayor a cero"), QStringLiteral("DBEAIU")};
    alertaRango(in.prefijo, texto(ds, "NUMERO"));
    return std::nullopt;
}

std::variant<Rechazo, qint64> insertarVenta(Dataset& ds, const TrabajoVenta& t, bool contratoVisible, bool pedidoVisible,
                                            ResultadoCopia* copiado)
{
    TGlobalF& f = GlobalF();
    const QString prefijo = texto(ds, "CODPREFIJO");
    const QString numero = texto(ds, "NUMERO");
    // what the new invoice takes of the document it refers to, asked before anything starts
    const std::optional<qint64> origen = t.factura ? t.factura : t.pedido;
    const bool anterior = t.factura && t.facturaAnoAnterior;
    bool conLineas = false;
    if (origen)
        conLineas = ui::dialogs().confirm(
            anterior    ? QStringLiteral("Importar Articulos de la Factura a Devolver?")
            : t.factura ? QStringLiteral("Importar Articulos de la Factura?")
                        : QStringLiteral("Importar Articulos del Pedido No. ") + t.pedidoNumero + QLatin1Char('?'));
    auto bd = anoAnterior(t);
    if (const auto* r = std::get_if<Rechazo>(&bd)) return *r;
    const std::unique_ptr<db::Connection> bdAnterior = std::move(std::get<std::unique_ptr<db::Connection>>(bd));
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("INSERTAR_VENTA"));
        db::Transaction& tr = unidad.transaction();
        const auto r = documentos::insertarEncabezado(documentos::valoresFila(ds, QStringLiteral("KARDEX")), std::nullopt);
        if (const auto* rechazo = std::get_if<Rechazo>(&r)) {
            if (rechazo->mensaje.startsWith(QLatin1String("Advertencia al Insertar.  Registro ya Existente")))
                return Rechazo{QStringLiteral("Número de Venta YA EXISTE !!!"), {}};
            return *rechazo;
        }
        const qint64 id = std::get<qint64>(r);
        AuditLog::AddLogEnTransaccion(QStringLiteral("000"), QStringLiteral("Insertar Venta No. ") + prefijo + numero, tr);
        if (!f.gActConsecImp &&
            !DocumentNumbering::alcanzarNumero(empresa(), tr, ds.field(QStringLiteral("SUCID")).asInteger(),
                                               texto(ds, "CODCOMP"), f.gConsecUnicoFac ? QStringLiteral("00") : prefijo,
                                               numero))
            throw db::DbError(QStringLiteral("La numeración de la venta está bloqueada por otro usuario (deadlock)"));
        // one companion row: the contract, the linked invoice (a debit note's) or else the
        // order, and the order number
        const std::optional<qint64> enlace = t.factura ? t.factura : t.pedido;
        const QString enlaceTexto = t.factura ? t.facturaTexto : t.pedidoNumero;
        const bool contrato = contratoVisible && !t.contrato.isEmpty();
        const bool pedido = pedidoVisible && !t.pedidoNumero.isEmpty();
        if (contrato || enlace || pedido) {
            db::Query q(empresa(),
                        QStringLiteral("UPDATE OR INSERT INTO KARDEXSELF (KARDEXID, CONTRATOHOS, FACTID, NROFACTDEV, PEDIDO) "
                                       "VALUES (:K, :C, :F, :N, :P) MATCHING (KARDEXID)"),
                        &tr);
            q.bind(QStringLiteral("K"), id)
                .bind(QStringLiteral("C"), contrato ? db::Value(t.contrato) : db::Value())
                .bind(QStringLiteral("F"), enlace ? db::Value(*enlace) : db::Value())
                .bind(QStringLiteral("N"), enlace && !enlaceTexto.isEmpty() ? db::Value(enlaceTexto) : db::Value())
                .bind(QStringLiteral("P"), pedido ? db::Value(t.pedidoNumero) : db::Value());
            Lib().ExecSQLConReintentosOError(q, kIntentos);
        }
        if (f.galmacenadora && !t.pases.trimmed().isEmpty()) {
            db::Query q(empresa(), QStringLiteral("INSERT INTO KARDEXALM (KARDEXID, PASESALID) VALUES (:K, :P)"), &tr);
            q.bind(QStringLiteral("K"), id).bind(QStringLiteral("P"), t.pases);
            Lib().ExecSQLConReintentosOError(q, kIntentos);
        }
        if (origen) {
            // a master without its counterpart stops the copy: the unit goes back whole
            const QString lineaLog =
                anterior ? QStringLiteral("Insertar  Artículos Automaticamente de la FV en Devolución en Venta No. ")
                         : QStringLiteral("Insertar  Artículos automaticamente de la ") +
                               (t.factura ? QStringLiteral("FV") : QStringLiteral("PV")) + QStringLiteral(" en Venta No. ");
            const CopiaDocumento copia{.origen = *origen,
                                       .destino = id,
                                       .anterior = bdAnterior.get(),
                                       .lineas = conLineas,
                                       .precioTasa = t.factura && !anterior,
                                       .pagosYDescuentos = true,
                                       .ventaMixta = texto(ds, "FORMAPAGO") == QLatin1String("MU"),
                                       .lineaLog = lineaLog + prefijo + numero};
            if (const auto m = copiarDocumento(tr, copia, copiado))
                return Rechazo{*m, t.factura ? QStringLiteral("EdNrofactura") : QStringLiteral("Edpedido")};
            totales(tr, ds, id);
        }
        unidad.commit();
        return id;
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
            return Rechazo{QStringLiteral("Número de Venta YA EXISTE !!!"), {}};
        return Rechazo{e.text(), {}};
    }
}

namespace {

// A refusal (documentos::rechazar); the one of a posted invoice also cancels the edit and
// reads the invoices again, between its warning and the focus.
[[noreturn]] void rechazarVenta(Dataset& ds, const Rechazo& r)
{
    if (r.mensaje != kVentaAsentada) documentos::rechazar(ds, r);
    ui::dialogs().warning(r.mensaje);
    PantallaDuena* p = pantallaDuena(ds);
    data::NavigatorButtons* nav = p ? p->navegador() : nullptr;
    data::pressOrRun(nav, ds, data::NavButton::Cancel);
    data::pressOrRun(nav, ds, data::NavButton::Refresh);
    documentos::enfocar(ds, r.control);
    data::silentAbort();
}

// A screen on today's invoices turns to the current period when the new one is not of
// today, so the new invoice stays in sight.
void periodoVisible(PantallaDuena& p, const QDate& fecha)
{
    if (p.indice(QStringLiteral("cboxPeriodo")) != 2 || fecha == QDate::currentDate()) return;
    p.fijarIndice(QStringLiteral("cboxPeriodo"), 1);
    p.fijarTexto(QStringLiteral("gfilperp"),
                 QStringLiteral(" AND periodo = '") + GlobalC().gperiodo.trimmed() + QStringLiteral("' "));
}

void agregar(db::SqlCondition& a, const db::SqlCondition& b)
{
    a.text += b.text;
    a.params.insert(a.params.end(), b.params.begin(), b.params.end());
}

// The invoice's prefix among the codes of a list (or outside them); nothing for an empty list.
void listaDePrefijos(db::SqlCondition& c, const QString& lista, bool fuera)
{
    QStringList marcas;
    for (const QString& prefijo : lista.split(QLatin1Char(',')))
        if (!prefijo.trimmed().isEmpty()) marcas << c.add(QStringLiteral("PREFIJOLISTA"), prefijo.trimmed());
    if (marcas.isEmpty()) return;
    c.text += QStringLiteral(" AND k.CODPREFIJO %1IN (%2)")
                  .arg(fuera ? QStringLiteral("NOT ") : QString(), marcas.join(QStringLiteral(", ")));
}

// The statement the header dataset is reopened on after an insertion: the sales invoices of
// the working branch the user sees (the preferred prefixes, else the allowed ones; not the
// excluded ones; the user's own with GFILVENTUSU), of the period the screen's filter shows
// (all, the working period, today), narrowed to the new invoice by branch, code, prefix and
// number. Every value is bound.
db::SqlCondition consultaEncabezado(Dataset& ds, const PantallaDuena* p)
{
    const TGlobalC& g = GlobalC();
    const TGlobalF& f = GlobalF();
    db::SqlCondition c;
    c.text = QStringLiteral("SELECT k.*, t.nit, t.nombre FROM kardex k, terceros t WHERE t.terid = k.cliente AND k.SUCID = ") +
             c.add(QStringLiteral("SUCURSAL"), g.gsucursal) + QStringLiteral(" AND k.CODCOMP = 'FV'");
    if (!g.gPrefPerSist.trimmed().isEmpty())
        agregar(c, Permissions::getFiltroPrefPredeter(QStringLiteral("k")));
    else if (!f.gFiltroPrefijos.trimmed().isEmpty())
        listaDePrefijos(c, ListasPermitidasF::get().gcadPrefijos, false);
    if (!f.gfilexcprefact.trimmed().isEmpty()) listaDePrefijos(c, ListasPermitidasF::get().gcadexcprefact, true);
    agregar(c, f.gFilventusu);
    switch (p ? p->indice(QStringLiteral("cboxPeriodo")) : 0) {
    case 1: c.text += QStringLiteral(" AND k.PERIODO = ") + c.add(QStringLiteral("PERIODO"), g.gperiodo.trimmed()); break;
    case 2: c.text += QStringLiteral(" AND CAST(k.FECHA AS DATE) = CURRENT_DATE"); break;
    default: break;
    }
    c.text += QStringLiteral(" AND k.SUCID = ") + c.add(QStringLiteral("SUCID"), ds.field(QStringLiteral("SUCID")).value()) +
              QStringLiteral(" AND k.CODCOMP = ") + c.add(QStringLiteral("CODCOMP"), texto(ds, "CODCOMP")) +
              QStringLiteral(" AND k.CODPREFIJO = ") + c.add(QStringLiteral("CODPREFIJO"), texto(ds, "CODPREFIJO")) +
              QStringLiteral(" AND k.NUMERO = ") + c.add(QStringLiteral("NUMERO"), texto(ds, "NUMERO"));
    return c;
}

// The header dataset reopened on the new invoice alone.
void reabrirEncabezado(Dataset& ds, const db::SqlCondition& consulta, const db::Value& clave)
{
    ds.close();
    ds.setSql(consulta.text);
    ds.clearParams();
    for (const auto& [nombre, valor] : consulta.params) ds.bind(nombre, valor);
    ds.open();
    ds.locate(QStringLiteral("KARDEXID"), clave);
}

[[noreturn]] void insertar(Dataset& ds, const EntradasVentas& in, const TrabajoVenta& t)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    ResultadoCopia copiado;
    const auto r = insertarVenta(ds, t, in.contratoVisible, in.pedidoVisible, &copiado);
    if (const auto* rechazo = std::get_if<Rechazo>(&r)) {
        // a duplicate number and a copy stopped by a missing master are warnings on a box;
        // any other failure is the database's error
        if (!rechazo->control.isEmpty() || rechazo->mensaje == QLatin1String("Número de Venta YA EXISTE !!!"))
            rechazarVenta(ds, *rechazo);
        ui::dialogs().error(rechazo->mensaje);
        data::silentAbort();
    }
    const qint64 id = std::get<qint64>(r);
    const QString kardexId = QString::number(id);
    const db::Value clave(id);
    const QString numero = texto(ds, "NUMERO");
    const bool credito = texto(ds, "FORMAPAGO") == QLatin1String("CR");
    const QDate fecha = fechaDe(ds, "FECHA");
    PantallaDuena* p = pantallaDuena(ds);
    if (p) periodoVisible(*p, fecha);
    // the statement is built on the row as typed, before the dataset leaves it
    const db::SqlCondition consulta = consultaEncabezado(ds, p);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    reabrirEncabezado(ds, consulta, clave);
    if (copiado.pagos) {
        if (p) p->refrescar(QStringLiteral("MostrarTotalFP"));
        if (DatosF().TDVentasFP.active()) DatosF().TDVentasFP.refresh();
    }
    if (copiado.descuentos && DatosF().TDVentasDto.active()) DatosF().TDVentasDto.refresh();
    if (p) p->refrescar(QStringLiteral("Act_MVentaLookup"));
    if (!credito && !f.gClienteCon.trimmed().isEmpty() && in.cliente.trimmed() == f.gClienteCon.trimmed() &&
        ganchosVentas().datosClienteCon) {
        ganchosVentas().datosClienteCon(kardexId);
        if (p) p->refrescar(QStringLiteral("Act_MVentaLookup"));
        if (ds.active()) ds.refresh();
        ds.locate(QStringLiteral("KARDEXID"), clave);
        if (p) p->enfocar(QStringLiteral("DBGdDatosDe"));
    }
    f.gNumConsec = DocumentNumbering::Consecutivo(numero);
    if (f.gTipFacEsp.trimmed() == QLatin1String("18") && f.gTipoFactVen == 3 && ganchosVentas().datosTransporte)
        ganchosVentas().datosTransporte(kardexId);
    g.gFsPar1 = kardexId;
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_FACVTA")) && ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("KARDEXID"), clave);
    }
    g.geninsert = true;
    Dataset& lineas = DatosF().TDVentas;
    if (lineas.active()) lineas.refresh();
    if (f.gInsAutoArt && p)
        p->alTerminar([&lineas] {
            if (lineas.active()) lineas.append();
        });
    data::silentAbort();
}

// An edited header's companion rows (contract, order number, the debit note's invoice, exit
// passes) and the header itself, in one unit. The order link an invoice got at its insertion
// stays in FACTID unless the edit names a debit note's invoice.
void completarEdicion(Dataset& ds, const EntradasVentas& in, const TrabajoVenta& t,
                      const std::function<void(Dataset&)>& grabar)
{
    const qint64 id = ds.field(QStringLiteral("KARDEXID")).asLargeInt();
    // a debit note without lines may take its invoice's (this year's or the previous year's),
    // asked before anything starts
    const bool copiar =
        t.factura &&
        !fila(empresa(), QStringLiteral("SELECT FIRST 1 DEKARDEXID FROM DEKARDEX WHERE KARDEXID = :P0"), {db::Value(id)}) &&
        ui::dialogs().confirm(QStringLiteral("Importar Articulos de la Factura a Devolver?"));
    std::unique_ptr<db::Connection> bdAnterior;
    if (copiar) {
        auto bd = anoAnterior(t);
        if (const auto* r = std::get_if<Rechazo>(&bd)) rechazarVenta(ds, *r);
        bdAnterior = std::move(std::get<std::unique_ptr<db::Connection>>(bd));
    }
    {
        UnidadVentas unidad(empresa(), QStringLiteral("EDITAR_VENTA"));
        db::Transaction& tr = unidad.transaction();
        try {
            auto ejecutar = [&](const QString& sql, const QList<std::pair<QString, db::Value>>& valores) {
                db::Query q(empresa(), sql, &tr);
                for (const auto& [n, v] : valores) q.bind(n, v);
                Lib().ExecSQLConReintentosOError(q, kIntentos);
            };
            const db::Value k(id);
            auto companero = [&](const char* columnas, const QString& valores,
                                 const QList<std::pair<QString, db::Value>>& v) {
                ejecutar(QStringLiteral("UPDATE OR INSERT INTO KARDEXSELF (KARDEXID, %1) VALUES (:K, %2) MATCHING (KARDEXID)")
                             .arg(QString::fromLatin1(columnas), valores),
                         QList<std::pair<QString, db::Value>>{{QStringLiteral("K"), k}} + v);
            };
            if (in.contratoVisible) companero("CONTRATOHOS", QStringLiteral(":C"), {{QStringLiteral("C"), db::Value(t.contrato)}});
            if (in.pedidoVisible && !t.pedidoNumero.isEmpty())
                companero("PEDIDO", QStringLiteral(":P"), {{QStringLiteral("P"), db::Value(t.pedidoNumero)}});
            if (t.factura)
                companero("FACTID, NROFACTDEV", QStringLiteral(":F, :N"),
                          {{QStringLiteral("F"), db::Value(*t.factura)}, {QStringLiteral("N"), db::Value(t.facturaTexto)}});
            if (GlobalF().galmacenadora && !t.pases.trimmed().isEmpty())
                ejecutar(QStringLiteral("UPDATE OR INSERT INTO KARDEXALM (KARDEXID, PASESALID) VALUES (:K, :P) MATCHING (KARDEXID)"),
                         {{QStringLiteral("K"), k}, {QStringLiteral("P"), db::Value(t.pases)}});
        } catch (const db::DbError& e) {
            rechazarVenta(ds, {e.text(), {}});
        }
        GlobalC().ginslog = true;
        // the row is cleaned, then written; a refusal raises the silent abort and the unit rolls back
        if (!RecordWriter::ValidaUpdate(ds)) data::silentAbort();
        if (grabar) grabar(ds);
        if (copiar) {
            // each line keeps its own warehouse; a master without its counterpart stops the
            // copy, and the unit (companions and header too) goes back whole
            const CopiaDocumento copia{.origen = *t.factura,
                                       .destino = id,
                                       .anterior = bdAnterior.get(),
                                       .lineas = true,
                                       .bodegaDeOrigen = true,
                                       .precioTasa = true,
                                       .lineaLog = QStringLiteral("Insertar  Artículos automaticamente de la FV en Venta No. ") +
                                                   texto(ds, "CODPREFIJO") + texto(ds, "NUMERO")};
            std::optional<QString> detenida;
            try {
                detenida = copiarDocumento(tr, copia);
                if (!detenida) totales(tr, ds, id);
            } catch (const db::DbError& e) {
                rechazarVenta(ds, {e.text(), {}});
            }
            if (detenida) rechazarVenta(ds, {*detenida, QStringLiteral("EdNrofactura")});
        }
        unidad.commit();
    }
    if (in.contratoVisible)
        if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("Act_MVentaLookup"));
}

// One audit line for every header column changed since its edit began.
void lineasDeCambio(Dataset& ds)
{
    const auto& antes = estadoVentas().encabezado;
    const QString num = comoTexto(antes.value(QStringLiteral("NUMERO")));
    const QString de = QStringLiteral(" de ");
    const QString a = QStringLiteral(" a ");
    auto log = [](const QString& t) { AuditLog::AddLog(QStringLiteral("000"), t); };
    auto valor = [&ds](const QString& c) {
        const auto f = ds.findField(c);
        return f ? comoTexto(f->value()) : QString();
    };
    // a column shown by the code of the row its id names ("de nit 900 a nit 700")
    struct Codigo {
        const char *tabla, *clave, *columna, *antes, *despues;
    };
    auto cambio = [&](const char* columna, const char* mensaje, std::optional<Codigo> codigo = std::nullopt) {
        const QString c = QString::fromLatin1(columna);
        if (!ds.findField(c)) return;
        const QString viejo = comoTexto(antes.value(c));
        const QString nuevo = valor(c);
        if (viejo == nuevo) return;
        if (!codigo) {
            log(QString::fromUtf8(mensaje) + num + de + viejo + a + nuevo);
            return;
        }
        auto cod = [&](const QString& id) { return id.isEmpty() ? QString() : buscar(id, codigo->tabla, codigo->clave, codigo->columna); };
        const QString codViejo = cod(viejo);
        const QString codNuevo = cod(nuevo);
        log(QString::fromUtf8(mensaje) + num + QString::fromUtf8(codigo->antes) + codViejo +
            QString::fromUtf8(codigo->despues) + codNuevo);
    };
    const Codigo nit{"TERCEROS", "TERID", "NIT", " de nit ", " a nit "};
    cambio("CODPREFIJO", "Cambia prefijo de la Factura No. ");
    if (num != valor(QStringLiteral("NUMERO")))
        log(QStringLiteral("Cambia Número de la Factura de ") + num + a + valor(QStringLiteral("NUMERO")));
    cambio("FECHA", "Cambia Fecha de la Factura No. ");
    cambio("EXPORTACION", "Cambia Exportación de la Factura No. ");
    cambio("PRONTOPAGO", "Cambia Pronto Pago de la Factura No. ");
    cambio("ZONAFRANCA", "Cambia Zona Franca de la Factura No. ");
    cambio("NROCONTROL", "Cambia Número Control de la Factura No. ");
    cambio("BCOID", "Cambia Banco de la Factura No. ", Codigo{"BANCO", "BCOID", "CODIGO", " de banco ", " a banco "});
    cambio("TIPODOC", "Cambia Tipo Doc de la Factura No. ");
    cambio("DOCUMENTO", "Cambia Documento de la Factura No. ");
    cambio("PLAZODIAS", "Cambia Plazo días de la Factura No. ");
    cambio("FECVENCE", "Cambia Fecha vcto de la Factura No. ");
    cambio("OBSERV", "Cambia Observaciones de la Factura No. ");
    cambio("PORCUTIAIU", "Cambia Porcentaje AIU de la Factura No. ");
    cambio("FACTORCONV", "Cambia Tasa Moneda de la Factura No. ");
    cambio("FACTREMPOST", "Cambia Factura con RS de la Factura No. ");
    cambio("RETFTE", "Cambia Ret. Fuente de la Factura No. ");
    cambio("TIPOICA2ID", "Cambia R. Ica de la Factura No. ",
           Codigo{"TIPOICA2", "TIPOICA2ID", "CODICA", " de código ica ", " a código ica "});
    cambio("TIPOCREEID", "Cambia R. Cree de la Factura No. ",
           Codigo{"TIPOCREE", "TIPOCREEID", "CODCREE", " de código ica ", " a código ica "});
    cambio("CONTRATO", "Cambia Contrato de la Factura No. ");
    cambio("CENID", "Cambia Centro de Costo de la Factura No. ", Codigo{"CENTROS", "CENID", "NRO", " de ", " a "});
    cambio("AREADID", "Cambia Area de la Factura No. ", Codigo{"AREAD", "AREADID", "CODAREAD", " de ", " a "});
    cambio("CLIENTE", "Cambia Cliente de la Factura No. ", nit);
    cambio("VENDEDOR", "Cambia Vendedor de la Factura No. ", nit);
    cambio("FORMAPAGO", "Cambia Forma de Pago de Factura No. ");
    cambio("DESPACHAR_A", "Cambia Despachar a de la Factura No. ",
           nit);
}

}  // namespace

EntradasVentas entradasDeFila(Dataset& ds)
{
    EntradasVentas in;
    leerCodigosDeFila(ds, in);
    if (ds.field(QStringLiteral("DESPACHAR_A")).isNull()) in.despachar = in.cliente;
    in.prontoPago = texto(ds, "PRONTOPAGO") == QLatin1String("S");
    return in;
}

void antesDeGrabarVenta(Dataset& ds, const std::function<void(Dataset&)>& grabar)
{
    const PantallaDuena* p = pantallaDuena(ds);
    const EntradasVentas in = p ? entradasVentas(p) : entradasDeFila(ds);
    const bool nuevo = ds.state() == data::DatasetState::Insert;
    TrabajoVenta t;
    if (const auto r = validarEncabezadoVenta(ds, in, nuevo, t)) rechazarVenta(ds, *r);
    if (nuevo) insertar(ds, in, t);
    completarEdicion(ds, in, t, grabar);
    lineasDeCambio(ds);
}

}  // namespace qor::ventas
