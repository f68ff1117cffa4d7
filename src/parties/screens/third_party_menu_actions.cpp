#include "parties/screens/third_party_menu_actions.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/sites_screen.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/third_party_menu_actions.h"
#include "parties/third_party_reports.h"
#include "parties/utility_bill_report.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

// The current third party of the screen; terid 0 for an empty row.
struct Actual {
    int terid = 0;
    QString nit;
    QString nombre;
    bool cliente = false;
};

Actual actual()
{
    data::Dataset& ds = DatosF().TTerceros;
    Actual a;
    if (!ds.active() || ds.isEmpty()) return a;
    a.terid = ds.field(QStringLiteral("TERID")).asInteger();
    a.nit = ds.field(QStringLiteral("NIT")).asString().trimmed();
    a.nombre = ds.field(QStringLiteral("NOMBRE")).asString().trimmed();
    a.cliente = ds.field(QStringLiteral("CLIENTE")).asString() == QLatin1String("S");
    return a;
}

// A window of another area, or the notice that it is not in this version.
template <typename F, typename... A>
void abrir(const F& ventana, A&&... args)
{
    if (ventana)
        ventana(std::forward<A>(args)...);
    else
        ui::dialogs().information(kVentanaNoDisponible);
}

// A detailed sales or purchases report told to take the third party's code as its own
// (the flag stays raised for the report to read).
void abrirConCodigo(const std::function<void(const QString& nit)>& ventana, const QString& nit)
{
    GlobalF().gTomCodcli = 1;
    abrir(ventana, nit);
}

QAction* item(TTerceros& t, const char* texto)
{
    const QString buscado = QString::fromUtf8(texto);
    for (QAction* a : t.popMenu->actions())
        if (a->text() == buscado) return a;
    return nullptr;
}

// What an item does after its permission, and where the focus goes afterwards (granted or not).
enum class Foco { Ninguno, Pantalla, Grilla };

void conectar(TTerceros& t, const char* texto, const char* permiso, Foco foco,
              std::function<void(const Actual&)> accion)
{
    QAction* a = item(t, texto);
    if (!a) return;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &t, [&t, permiso, foco, accion = std::move(accion)] {
        TTerceros::seguro([&] {
            if (!permiso || Permissions::Permiso(QString::fromLatin1(permiso))) accion(actual());
        });
        if (foco == Foco::Grilla)
            TTerceros::enfocar(t.DBGdDatos);
        else if (foco == Foco::Pantalla)
            t.activateWindow();
    });
}

// An action that needs a third party: skipped silently for an empty row.
std::function<void(const Actual&)> conTercero(std::function<void(const Actual&)> accion)
{
    return [accion = std::move(accion)](const Actual& a) {
        if (a.terid != 0) accion(a);
    };
}

void informe(TTerceros& t, QPushButton* b, const std::function<void(const QString& nit)>& accion)
{
    b->setEnabled(true);
    QObject::connect(b, &QPushButton::clicked, &t, [accion] {
        TTerceros::seguro([&] {
            if (ThirdPartyReports::informesPermitidos()) accion(actual().nit);
        });
    });
}

}  // namespace

void instalarAccionesTerceros(TTerceros& t)
{
    const ThirdPartyReports::Pantalla pantalla{[&t] { t.hide(); },
                                               [&t] {
                                                   t.show();
                                                   t.activateWindow();
                                                   TTerceros::enfocar(t.DBGdDatos);
                                               }};
    informe(t, t.btnMovCartera, [pantalla](const QString& nit) { ThirdPartyReports::BtnRepMov(nit, pantalla); });
    informe(t, t.btnMovTesoreria, [pantalla](const QString& nit) { ThirdPartyReports::BtnRepMovPro(nit, pantalla); });
    informe(t, t.btnInformeVentas, [](const QString& nit) { ThirdPartyReports::BtnPrint1(nit); });

    const VentanasTercero& v = ventanasTercero();
    conectar(t, "Facturación Automática", "D73", Foco::Grilla,
             [&v](const Actual& a) { abrir(v.facturacionAutomatica, a.terid, a.nombre); });
    conectar(t, "Sucursales", "D74", Foco::Grilla,
             conTercero([](const Actual& a) { TDeSucTer::abrirPara(a.terid, a.nit, a.nombre); }));
    conectar(t, "Estadisticas", "D75", Foco::Pantalla, [&v](const Actual&) { abrir(v.estadisticas); });
    conectar(t, "Cuentas del Tercero", "D76", Foco::Pantalla,
             [](const Actual& a) { ThirdPartyMenuActions::cuentasTercero(a.terid, a.nombre, false); });
    conectar(t, "Cuentas del tercero Todas las Sucursales", "D77", Foco::Ninguno,
             [](const Actual& a) { ThirdPartyMenuActions::cuentasTercero(a.terid, a.nombre, true); });
    conectar(t, "Historial de Entradas", "D80", Foco::Ninguno,
             [](const Actual& a) { ThirdPartyMenuActions::historialEntradas(a.terid, a.nombre); });
    conectar(t, "Familiares", "D82", Foco::Pantalla, conTercero([](const Actual& a) { abrirFamiliares(a.terid); }));
    conectar(t, "Fiador", "D83", Foco::Pantalla, [&v](const Actual& a) { abrir(v.fiador, a.terid); });
    conectar(t, "Clave de Vendedor - Touch", "D84", Foco::Ninguno,
             conTercero([&v](const Actual& a) { abrir(v.claveTouch, a.terid); }));
    conectar(
        t, "Recalcular cartera", "D92", Foco::Pantalla, conTercero([&v](const Actual& a) {
            if (v.recalcularCartera)
                v.recalcularCartera(a.terid);
            else
                ui::dialogs().information(QStringLiteral("El recálculo de cartera no está disponible en esta versión"));
        }));
    conectar(t, "Reportes Personalizados", "D93", Foco::Ninguno, conTercero([](const Actual& a) {
                 GlobalC().gFsPar1 = QString::number(a.terid);
                 ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_TERADIC2"));
             }));
    conectar(t, "Ventas Detalladas por Cliente Vendedor/Articulo", "D94", Foco::Ninguno,
             [&v](const Actual& a) { abrirConCodigo(v.ventasDetalladas, a.nit); });
    conectar(t, "Compras Detalladas por Proveedor - Articulo", "D95", Foco::Ninguno,
             [&v](const Actual& a) { abrirConCodigo(v.comprasDetalladas, a.nit); });
    conectar(t, "Presupuesto de Ventas", "D96", Foco::Ninguno,
             conTercero([&v](const Actual& a) { abrir(v.presupuestoVentas, a.terid, a.nombre); }));
    conectar(t, "Factura de la Cartera Actual", "N03", Foco::Ninguno,
             conTercero([](const Actual& a) { UtilityBillReport::FacturaCarteraAct(a.terid); }));
    conectar(t, "Vendedor en Tercero-Cliente", nullptr, Foco::Pantalla,
             [&v](const Actual& a) { abrir(v.vendedorCliente, a.terid); });
    if (QAction* vendedor = item(t, "Vendedor en Tercero-Cliente"))
        QObject::connect(t.popMenu, &QMenu::aboutToShow, vendedor,
                         [vendedor] { vendedor->setVisible(actual().cliente); });
}

}  // namespace qor
