// The handlers of the module menus that do more than open a screen: the changes of module,
// the exit, the screens guarded by a right or prepared before they open, the processes and
// listings the menus run themselves. Each is registered by the id its items carry; one that
// needs a screen is available once that screen is registered.

#include <QDir>

#include "accounting/balance_recalculation.h"
#include "app/alerts/startup_alerts.h"
#include "app/menu/global_m.h"
#include "app/menu/menu_listings.h"
#include "app/menu/menu_processes.h"
#include "app/menu/menu_tool_actions.h"
#include "app/menu/pending_posting.h"
#include "app/settings/settings_load.h"
#include "app/startup/login_rules.h"
#include "core/lib/desktop_launcher.h"
#include "core/print/report_loading.h"
#include "core/services/audit_log.h"
#include "core/services/document_totals.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/services/selection_lists.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/services/supervisor_authorisation.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/unused_items.h"
#include "platform/report/layout_lookup.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

using menu::Opening;

QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Available once the screen is registered.
menu::HandlerReason pantalla(const QString& clase, const char16_t* razon = menu::kPantallaNoDisponible)
{
    return [clase, razon](const QString&) { return GlobalM().acciones.hasScreen(clase) ? QString() : q(razon); };
}

// Available once the screen the argument names is registered.
menu::HandlerReason pantallaDelArgumento()
{
    return [](const QString& clase) {
        return GlobalM().acciones.hasScreen(clase) ? QString() : q(menu::kPantallaNoDisponible);
    };
}

menu::HandlerReason eventosPersonalizados()
{
    return [](const QString&) { return ScriptEvents::eventosDisponibles() ? QString() : q(menu::kEventosNoDisponibles); };
}

void abrir(const QString& clase, Opening como = Opening::Modal)
{
    GlobalM().acciones.openScreen(clase, como);
}

// The user parameters of a module: a user holding "XB4" opens them; anyone else needs a
// supervisor's authorisation.
void parametrosUsuario(const QString& pantalla, bool auditar)
{
    TGlobalC& g = GlobalC();
    if (Permissions::Permiso(QStringLiteral("XB4"), false)) {
        abrir(pantalla);
        return;
    }
    if (!SupervisorAuthorisation::autorizar(QStringLiteral("Autorizar Configuración"), QStringLiteral("Contraseña"),
                                            QStringLiteral("T"), QStringLiteral("Configurar Parámetros de Usuarios")))
        return;
    abrir(pantalla);
    if (auditar)
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Modificar Configuración del Usuario ") + g.gnomusuario);
}

// The invoicing period lock of invoicing ('F') or receivables ('C'): administrators, or a
// supervisor's authorisation; a fresh screen at every use.
void bloqueoPeriodoF(QChar area, const QString& titulo, const QString& auditoria)
{
    TGlobalM& m = GlobalM();
    if (!TGlobalM::esAdministrador() &&
        !SupervisorAuthorisation::autorizar(titulo, QStringLiteral("Contraseña"), QStringLiteral("A"), QString())) {
        AuditLog::AddLog(QStringLiteral("000"), auditoria);
        return;
    }
    m.gmoduloF = area;
    abrir(QStringLiteral("TBloqueoperF"), Opening::New);
}

void bloqueoPeriodos(const QString& pantalla)
{
    if (!TGlobalM::esAdministrador()) {
        ui::dialogs().warning(QStringLiteral("Opción válida solo para Usuario ADMIN"));
        return;
    }
    abrir(pantalla, Opening::New);
}

void consecutivos(const QString& documentos)
{
    GlobalC().gcompval = documentos;
    abrir(QStringLiteral("TConsecutivos"));
}

// "Presupuesto": the budget of an administrative area or of a cost centre, picked first.
void presupuesto()
{
    TGlobalC& g = GlobalC();
    if (g.gtipopresu == 1)
        SelectionLists::Seleccionar(QStringLiteral("aread"), QStringLiteral("Areas Administrativas"),
                                    QStringLiteral("nomaread"), QStringLiteral("codaread"), QString(),
                                    QStringLiteral("Descripción"), QStringLiteral("Código"), QString());
    else
        SelectionLists::Seleccionar(QStringLiteral("centros"), QStringLiteral("Centros"), QStringLiteral("DESCRIP"),
                                    QStringLiteral("NRO"), QString(), QStringLiteral("Descripción"),
                                    QStringLiteral("Código"), QString());
    if (g.gexporta.isEmpty()) return;
    g.gcentropres = g.gexporta;
    g.gexporta.clear();
    abrir(QStringLiteral("TPresupuesto"));
}

// "Venta POS / Computador": the counter sale, unless the user works in warehouse-type
// invoicing; its first opening tells the operating day in use.
void ventaRapida()
{
    TGlobalF& f = GlobalF();
    if (f.galmacenadora) {
        ui::dialogs().message(QStringLiteral("Opción No Habilitada para Facturación tipo Almacenadora."));
        return;
    }
    const menu::MenuActions& a = GlobalM().acciones;
    if (!a.screenExists(QStringLiteral("TVtaRapida"))) {
        if (f.gDiaOperFac) ui::dialogs().message(QStringLiteral("EL DIA OPERATIVO ACTUAL ES: ") + settingDateText(f.gFecOper));
        a.createScreen(QStringLiteral("TVtaRapida"));
        a.createScreen(QStringLiteral("TTerceros"));
        a.createScreen(QStringLiteral("TArticulos"));
    }
    abrir(QStringLiteral("TVtaRapida"), Opening::Document);
    GlobalC().gformactivaFacturacion = QStringLiteral("VTARAPIDA");
}

// The inventory recalculation, full: its one-run options last one run only.
void recalcularInventario()
{
    TGlobalF& f = GlobalF();
    f.gRecalTodo = true;
    abrir(QStringLiteral("TRecalcularGrupmat"));
    f.gRecalCosSal = false;
    f.gRecalCosNI = false;
    f.gActSoloCon = false;
    AuditLog::AddLog(QStringLiteral("979"), QStringLiteral("Recalcular Inventario"));
}

// The price lists from the inventory menu, when suppliers' price lists are in use.
bool listaPreciosInventario()
{
    return SettingsStore::LeeVar(QStringLiteral("GPROVLISTPRE")) == QLatin1String("S");
}

QString minuta()
{
    return GlobalF().gTipoMinuta != 0 ? QStringLiteral("TRepMinuta") : QStringLiteral("TRegMinuta");
}

// Until the report designers exist, the layouts are edited in their folder: the folder of
// specific layouts when there is one, else the program's.
void disenoInformes()
{
    QString carpeta = ReportLoading::carpetaEspecificos();
    if (!QDir(carpeta).exists()) carpeta = report::programLayoutsFolder();
    desktopLauncher().open(carpeta, {}, carpeta);
}

// "Borrar Artículos Sin Movimiento": the items nothing refers to, after the question.
void borrarArticulosSinMovimiento()
{
    if (!ui::dialogs().confirm(QStringLiteral("Esta seguro de eliminar articulos sin movimiento"))) return;
    ArticulosSinMovimiento::ElimArtSinMov();
}

}  // namespace

bool TGlobalM::esAdministrador()
{
    TGlobalC& g = GlobalC();
    return g.gadmin || LoginRules::rolUsuario() == QLatin1String("ADMIN");
}

void TGlobalM::registrarAcciones()
{
    menu::MenuActions& a = acciones;
    const auto sin = [](void (*f)()) { return [f](const QString&) { f(); }; };

    a.registerHandler(QStringLiteral("Contabilidad1Click"), [this](const QString&) { Contabilidad1Click(); });
    a.registerHandler(QStringLiteral("Facturacin2Click"), [this](const QString&) { Facturacin2Click(); });
    a.registerHandler(QStringLiteral("Inventario1Click"), [this](const QString&) { Inventario1Click(); });
    a.registerHandler(QStringLiteral("Cartera1Click"), [this](const QString&) { Cartera1Click(); });
    a.registerHandler(QStringLiteral("Tesorera1Click"), [this](const QString&) { Tesorera1Click(); });
    a.registerHandler(QStringLiteral("Recalcular1Click"),
                      [](const QString&) { BalanceRecalculation::RecalcularContDesdeMenu(); });

    a.registerHandler(
        QStringLiteral("Salir"),
        [this](const QString&) {
            TGlobalC& g = GlobalC();
            SettingsStore::GrabaVar(QStringLiteral("GMODULOACTIVO") + g.gnomusuario, g.gmoduloactivo);
            ganchos.cerrarPrincipal();
        },
        [this](const QString&) { return ganchos.cerrarPrincipal ? QString() : q(menu::kOpcionNoDisponible); });
    a.registerHandler(QStringLiteral("DisenoInformesFRF"), sin(&disenoInformes));
    a.registerHandler(QStringLiteral("DisenoInformesFR3"), sin(&disenoInformes));

    a.registerHandler(QStringLiteral("ParmetrosdeUsuario1Click"),
                      [](const QString& pantalla) { parametrosUsuario(pantalla, true); }, pantallaDelArgumento());
    a.registerHandler(QStringLiteral("ParametrosUsuario"),
                      [](const QString& pantalla) { parametrosUsuario(pantalla, false); }, pantallaDelArgumento());
    struct BloqueoF {
        const char* id;
        char area;
        const char* titulo;
        const char* auditoria;
    };
    for (const BloqueoF& b : {BloqueoF{"BloqueodePeriodos1Click", 'F', "Bloqueo Periodo Facturación", "Bloquea Periodo de Fact. "},
                              BloqueoF{"BloqueodePeriodoCartera1Click", 'C', "Bloqueo de Periodos Cartera",
                                       "Bloquea Periodo de Cartera. "}})
        a.registerHandler(
            QString::fromLatin1(b.id),
            [b](const QString&) {
                bloqueoPeriodoF(QLatin1Char(b.area), QString::fromUtf8(b.titulo), QString::fromUtf8(b.auditoria));
            },
            pantalla(QStringLiteral("TBloqueoperF")));
    a.registerHandler(QStringLiteral("BloqueoPeriodos"), &bloqueoPeriodos, pantallaDelArgumento());
    a.registerHandler(QStringLiteral("Consecutivos"), &consecutivos, pantalla(QStringLiteral("TConsecutivos")));
    a.registerHandler(
        QStringLiteral("ConsecutivosContabilidad"),
        [](const QString&) { consecutivos(GlobalC().gmodicons ? QString() : QStringLiteral("CC")); },
        pantalla(QStringLiteral("TConsecutivos")));
    a.registerHandler(QStringLiteral("Presupuesto1Click"), sin(&presupuesto), pantalla(QStringLiteral("TPresupuesto")));

    a.registerHandler(
        QStringLiteral("EjecutarEventodesdeArchivo1Click"),
        [](const QString&) {
            if (!GlobalC().gadmin) {
                ui::dialogs().warning(QStringLiteral("El Usuario no Tiene Permiso para Ingresar"));
                return;
            }
            abrir(QStringLiteral("TEjecutarScriptarchivo"));
        },
        pantalla(QStringLiteral("TEjecutarScriptarchivo"), menu::kEventosNoDisponibles));
    // With the web service's cities the list of the service is shown (to look, nothing is
    // picked); otherwise the cities catalogue.
    a.registerHandler(
        QStringLiteral("Ciudades1Click"),
        [](const QString&) {
            if (!ServiceCities::modoCiudadesServicio()) {
                abrir(QStringLiteral("TCiudane"));
                return;
            }
            ServiceCities::GetCiudades();
            GlobalC().gexporta.clear();
        },
        [](const QString&) {
            return ServiceCities::modoCiudadesServicio() || GlobalM().acciones.hasScreen(QStringLiteral("TCiudane"))
                       ? QString()
                       : q(menu::kPantallaNoDisponible);
        });
    a.registerHandler(
        QStringLiteral("Vehiculo1Click"),
        [](const QString&) {
            if (SettingsStore::LeeVar(QStringLiteral("GMODTRANS")) != QLatin1String("N")) {
                ui::dialogs().message(
                    QStringLiteral("Empresa maneja módulo de carga. Utilizar esta opción desde módulo de carga"));
                return;
            }
            abrir(QStringLiteral("TvehiculosF"));
        },
        pantalla(QStringLiteral("TvehiculosF")));
    a.registerHandler(
        QStringLiteral("MinutadeDespacho1Click"), [](const QString&) { abrir(minuta()); },
        [](const QString&) { return GlobalM().acciones.hasScreen(minuta()) ? QString() : q(menu::kPantallaNoDisponible); });
    a.registerHandler(
        QStringLiteral("ListaPreciosInventario"),
        [](const QString&) {
            if (listaPreciosInventario()) abrir(QStringLiteral("TListaPre"));
        },
        pantalla(QStringLiteral("TListaPre")));
    alAbrir.insert(QStringLiteral("TablasInventario1"), [this] {
        mostrarItem(QStringLiteral("ListadePreciosInventario1"),
                    listaPreciosInventario() && Permissions::Permiso(QStringLiteral("J31"), false));
    });
    a.registerHandler(QStringLiteral("VentaRpida1Click"), sin(&ventaRapida), pantalla(QStringLiteral("TVtaRapida")));
    a.registerHandler(QStringLiteral("MenuItem21Click"), sin(&recalcularInventario), pantalla(QStringLiteral("TRecalcularGrupmat")));
    a.registerHandler(QStringLiteral("MenuItem97Click"), sin(&recalcularInventario), pantalla(QStringLiteral("TRecalcularGrupmat")));

    a.registerHandler(QStringLiteral("RecalcularApartados1Click"), sin(&menu::RecalcularApartados1Click));
    a.registerHandler(QStringLiteral("ReiniciarConsecutivosdemesas1Click"), sin(&menu::ReiniciarConsecutivosdemesas1Click));
    a.registerHandler(QStringLiteral("ActValoresFV1Click"), sin(&menu::ActValoresFV1Click),
                      [](const QString&) { return documentTotalsAvailable() ? QString() : q(menu::kOpcionNoDisponible); });
    a.registerHandler(QStringLiteral("ActualizarEstadodeFacturacionElectronica1Click"), [](const QString&) {
        ui::dialogs().warning(QStringLiteral("Esta Opcion NO esta Disponible, Saldra en la siguente Version !!!"));
    });
    a.registerHandler(QStringLiteral("CPporVencer1Click"), [](const QString&) {
        TGlobalC& g = GlobalC();
        g.vimpcp = false;
        AlertasInicio::RepExportacionCP();
    });

    a.registerHandler(QStringLiteral("Bancos2Click"), sin(&menu::Bancos2Click));
    a.registerHandler(QStringLiteral("Conceptos2Click"), sin(&menu::Conceptos2Click));
    a.registerHandler(QStringLiteral("mniDocumentosVencidos1Click"), sin(&menu::mniDocumentosVencidos1Click));
    a.registerHandler(QStringLiteral("CuentasPorPagar1Click"), sin(&menu::CuentasPorPagar1Click));
    a.registerHandler(QStringLiteral("ValidarNits1Click"), sin(&menu::ValidarNits1Click));

    a.registerHandler(
        QStringLiteral("EventoSegunAjuste"),
        [](const QString& ajuste) { ScriptEvents::EjecutarEvento(SettingsStore::LeeVar(ajuste)); },
        eventosPersonalizados());
    a.registerHandler(
        QStringLiteral("Evento"), [](const QString& evento) { ScriptEvents::EjecutarEvento(evento); },
        eventosPersonalizados());
    a.setPendingReason(QStringLiteral("RunViewReport"), q(menu::kEventosNoDisponibles));
    a.registerHandler(QStringLiteral("BorrarArticulosSinMovimiento1Click"), sin(&borrarArticulosSinMovimiento));
    menu::registrarHerramientas(a);
    menu::registrarAsentarPendientes(a);
}

}  // namespace qor
