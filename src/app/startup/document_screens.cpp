#include "app/startup/document_screens.h"

#include <exception>

#include "app/menu/global_m.h"
#include "app/startup/login_rules.h"
#include "core/services/document_listings.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"

namespace qor {

namespace {

// In the change of module, receipts go with "A20" and receivable documents with "A21",
// payment vouchers with "T20" and payable documents with "T21".
constexpr PantallaDocumento kPantallas[] = {
    {"FACTURACION", "TVentas", "F31", "VENTAS", "Ventas1"},
    {"FACTURACION", "TVtaRapida", "F32", "VTARAPIDA", "VentaRpida1"},
    {"FACTURACION", "TRemSalida", "F33", "REMSALIDA", "RemisionesdeSalida1"},
    {"FACTURACION", "TDevVentas", "F34", "DEVVENTAS", "DevolucionesenVenta1"},
    {"FACTURACION", "TPedidosVentas", "F35", "PEDIDOSVENTAS", "PedidosenVenta1"},
    {"FACTURACION", "TCotizaciones", "F36", "COTIZACIONES", "Cotizaciones1"},
    {"FACTURACION", "TGiros", "E13", "GIROS", "Giros1"},
    {"FACTURACION", "TNotaEntrega", "", "NOTAENTREGA", ""},
    {"INVENTARIO", "TCompras", "I27", "COMPRAS", "MCompras"},
    {"INVENTARIO", "TRemEntrada", "I28", "REMENTRADA", "MRemEntrada"},
    {"INVENTARIO", "TDevolucionesCompras", "I29", "DEVOLUCIONESCOMPRAS", "MDevCompras"},
    {"INVENTARIO", "TPedidosCompras", "I30", "PEDIDOSCOMPRAS", "MPedidos"},
    {"INVENTARIO", "TEntAlmacen", "I31", "ENTALMACEN", "EntradasdeAlmacen1"},
    {"INVENTARIO", "TNotasInv", "I32", "NOTASINV", "MNotasInv"},
    {"INVENTARIO", "TConsumos", "I33", "CONSUMOS", "Consumos1"},
    {"INVENTARIO", "TTraslados", "I34", "TRASLADOS", "rasladoentreBodegas1"},
    {"INVENTARIO", "TfrmInvFisico", "I35", "FRMINVFISICO", "InventarioFsico1"},
    {"INVENTARIO", "TCotizaCompra", "J12", "COTIZACIONES", "CotizacionesdeCompra1"},
    {"CARTERA", "TRecibos", "A20", "RECIBOS", "Recibos1"},
    {"CARTERA", "TDocumentos", "A21", "DOCUMENTOS", "Documentos1"},
    {"TESORERIA", "TRecibopago", "T20", "RECIBOPAGO", "MenuItem244"},
    {"TESORERIA", "TDocumentocxp", "T21", "DOCUMENTOCXP", "MenuItem242"},
    {"CONTABILIDAD", "TfrmComprobante", "C21", "FRMCOMPROBANTE", "Comprobantes1"},
    {"CONTABILIDAD", "TFrmFondos", "D59", "FRMFONDOS", "ProyeccindeGastos1"},
};

// The order in which the remembered screen is brought to the front, where it is not the
// table's.
constexpr const char* kOrdenFacturacion[] = {"TDevVentas",     "TRemSalida",    "TVentas", "TVtaRapida",
                                             "TPedidosVentas", "TCotizaciones", "TGiros",  "TNotaEntrega"};
constexpr const char* kOrdenInventario[] = {"TCompras",  "TDevolucionesCompras", "TPedidosCompras", "TEntAlmacen",
                                            "TNotasInv", "TConsumos",            "TTraslados",      "TfrmInvFisico",
                                            "TCotizaCompra", "TRemEntrada"};
constexpr const char* kModulos[] = {"CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"};

QString moduloNormal(const QString& modulo)
{
    for (const char* m : kModulos)
        if (modulo == QLatin1String(m)) return modulo;
    return QStringLiteral("CONTABILIDAD");
}

bool delModulo(const PantallaDocumento& p, const QString& modulo)
{
    return modulo == QLatin1String(p.modulo);
}

const PantallaDocumento* porClase(const char* clase)
{
    for (const PantallaDocumento& p : kPantallas)
        if (qstrcmp(p.clase, clase) == 0) return &p;
    return nullptr;
}

std::vector<const PantallaDocumento*> ordenAlFrente(const QString& modulo)
{
    std::vector<const PantallaDocumento*> orden;
    if (modulo == QLatin1String("FACTURACION")) {
        for (const char* c : kOrdenFacturacion) orden.push_back(porClase(c));
    } else if (modulo == QLatin1String("INVENTARIO")) {
        for (const char* c : kOrdenInventario) orden.push_back(porClase(c));
    } else {
        for (const PantallaDocumento& p : kPantallas)
            if (delModulo(p, modulo)) orden.push_back(&p);
    }
    return orden;
}

// Sets a flag for the life of a scope.
class Bandera {
public:
    explicit Bandera(bool& b) : b_(b) { b_ = true; }
    ~Bandera() { b_ = false; }

private:
    bool& b_;
};

}  // namespace

std::span<const PantallaDocumento> pantallasDocumento()
{
    return kPantallas;
}

void CambioModulo::moduloInicial()
{
    TGlobalC& g = GlobalC();
    if (!g.gmoduloactivo.isEmpty()) return;
    g.gcambiomodulo = false;
    g.gmoduloactivo = SettingsStore::LeeVar(QStringLiteral("GMODULOACTIVO") + g.gnomusuario);
    if (g.gmoduloactivo.isEmpty()) g.gmoduloactivo = QStringLiteral("CONTABILIDAD");
}

QString CambioModulo::primeraPantalla(const QString& modulo)
{
    const QString m = moduloNormal(modulo);
    for (const PantallaDocumento& p : kPantallas)
        if (delModulo(p, m) && *p.codigo && Permissions::Permiso(QLatin1String(p.codigo), false))
            return QLatin1String(p.item);
    return {};
}

void CambioModulo::activarModulo()
{
    TGlobalC& g = GlobalC();
    moduloInicial();
    Bandera cambiando(g.gActivaModuloSQL);
    const QString modulo = moduloNormal(g.gmoduloactivo);
    const QString recordada = g.formaActiva(modulo);

    if (g.gcambiomodulo && recordada.isEmpty()) {
        const QString item = primeraPantalla(modulo);
        // a screen not built yet is simply not opened
        if (!item.isEmpty() && GlobalM().razon(item).isEmpty()) {
            try {
                GlobalM().ejecutar(item);
            } catch (const ui::SilentAbort&) {
            } catch (const db::DbError& e) {
                ui::dialogs().error(e.text());
            } catch (const std::exception& e) {
                ui::dialogs().error(QString::fromUtf8(e.what()));
            }
        }
    }
    for (const PantallaDocumento& p : kPantallas)
        if (delModulo(p, modulo) && *p.codigo && ventanas_.activarForma)
            ventanas_.activarForma(QLatin1String(p.clase), Permissions::Permiso(QLatin1String(p.codigo), false));
    const QString actual = g.formaActiva(modulo);
    if (!actual.isEmpty() && ventanas_.maximizar) {
        for (const PantallaDocumento* p : ordenAlFrente(modulo))
            if (actual == QLatin1String(p->nombre) && ventanas_.maximizar(QLatin1String(p->clase))) break;
    }
    if (modulo == QLatin1String("FACTURACION")) {
        const TGlobalF& f = GlobalF();
        if ((f.gAjustarIva || f.gAjustarNeto || f.gAjustarPrecItem || f.gredondearretFac) && f.gajustarivasobrebase)
            ui::dialogs().warning(QStringLiteral(
                "Por favor verificar la Configuración de Ajuste a Valores seleccionados. \nLos 4 primeros Cheks del "
                "grupo Ajuste a Valores deben ser excluyentes con el 5 Check.\n\nPueden causar inconsistencias!!!"));
    }
    for (const PantallaDocumento& p : kPantallas)
        if (!delModulo(p, modulo) && *p.codigo && ventanas_.activarForma) ventanas_.activarForma(QLatin1String(p.clase), false);
}

void CambioModulo::mostrarFormaActiva()
{
    TGlobalC& g = GlobalC();
    const QString modulo = moduloNormal(g.gmoduloactivo);
    const QString actual = g.formaActiva(modulo);
    if (actual.isEmpty() || !ventanas_.maximizar) return;
    if (modulo == QLatin1String("CONTABILIDAD") && actual != QLatin1String("FRMCOMPROBANTE")) return;
    for (const PantallaDocumento& p : kPantallas)
        if (delModulo(p, modulo) && actual == QLatin1String(p.nombre) && ventanas_.maximizar(QLatin1String(p.clase))) return;
}

void ReaperturaDocumentos::reactivarModulo(const char* modulo)
{
    for (const PantallaDocumento& p : kPantallas) {
        if (qstrcmp(p.modulo, modulo) != 0) continue;
        const ListadoDocumentos* listado = ListadosDocumentos::de(QLatin1String(p.clase));
        if (!listado || !listado->filtro || !listado->recargar) continue;
        try {
            const FiltroDocumentos filtro = listado->filtro();
            listado->recargar(filtro, ListadosDocumentos::sentencia(*listado, filtro));
        } catch (...) {
            // the screen stays as it was; the next one is handled
        }
    }
}

void ReaperturaDocumentos::ReactivarMovimientos(CambioModulo& cambio)
{
    for (const char* m : kModulos) reactivarModulo(m);
    cambio.mostrarFormaActiva();
}

void ReaperturaDocumentos::ReactivarDocumentosTesoreria()
{
    reactivarModulo("TESORERIA");
}

std::optional<int> ReaperturaDocumentos::ciudadDocumentosTesoreria()
{
    TGlobalC& g = GlobalC();
    const bool administrador = g.gadmin || Permissions::Permiso(QStringLiteral("ADM"), false) ||
                               LoginRules::rolUsuario() == QLatin1String("ADMIN");
    if (administrador || SettingsStore::LeeVar(QStringLiteral("DOCXCIUDAD")) != QLatin1String("S")) return std::nullopt;
    const QString oficina = SettingsStore::LeeVar(QStringLiteral("GOFIORIGEN") + g.gnomusuario).trimmed();
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CIUDANEID FROM OFICINA WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), oficina).open();
    const int ciudad = q.eof() ? 0 : q.field(0).asInteger();
    if (ciudad == 0) ui::dialogs().warning(QStringLiteral("Debe Configurar la Oficina en Parametros de Usuario!!!"));
    return ciudad;
}

}  // namespace qor
