// Kalmet QOR: the desktop program.
//
//   qor [--demo] [--salir] [SWE <empresa> | APISPEED | <evento>]
//   qor --crear-bases <carpeta>
//     The program starts in the folder of "ADMINBD.inf": it connects the administration
//     database, opens the company, logs the user in, takes the branch and period and shows
//     the main window of the module.
//     SWE <empresa>  the embedded HTTP-server start (not available in this version)
//     APISPEED       the unattended fuel-station import (not available in this version)
//     <evento>       runs the user script of that name instead of the normal work
//     --demo         creates, when missing, a demo installation in the current folder
//     --salir        start-up check: runs without showing messages and ends at the login
//     --crear-bases  creates the databases of a new installation in the folder
//                    (ADMIN.FDB, EMPRESA01.FDB and its log EMPRESA01.LOG) and ends
//   SIGTERM or SIGINT roll back the work in hand, close the databases and end the program with
//   128 + the signal's number.

#include <QApplication>
#include <QScreen>
#include <QDir>
#include <cstdio>
#include <unistd.h>

#include "accounting/screens/accounting_menu_screens.h"
#include "app/main_window/screens/principal_form.h"
#include "app/main_window/screens/program_screens.h"
#include "app/main_window/screens/selection_forms_service.h"
#include "app/menu/screens/menu_tool_screens.h"
#include "app/menu/screens/pending_posting_dialogs.h"
#include "app/menu/touch_launcher.h"
#include "app/schema/database_creator.h"
#include "app/startup/demo_installation.h"
#include "app/startup/global_objects.h"
#include "app/startup/main_window_rules.h"
#include "app/startup/program_start.h"
#include "app/startup/signal_ending.h"
#include "core/forms/screen_registry.h"
#include "core/mail/screens/user_pass_email.h"
#include "core/session/global_c.h"
#include "parties/api/third_party_save_hooks.h"
#include "parties/screens/parties_menu_screens.h"
#include "items/screens/items_menu_screens.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/process/termination_signals.h"
#include "platform/ui/desktop_service.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/progress_window.h"
#include "platform/widgets/spanish_language.h"
#include "platform/widgets/qt_desktop_service.h"
#include "platform/widgets/qt_dialog_service.h"
#include "platform/widgets/report/qt_report_renderer.h"

int main(int argc, char** argv)
{
    // the database engine ends its work after every global object let go of its connections
    struct EngineShutdown {
        ~EngineShutdown() { qor::db::shutdownEngine(); }
    } engineShutdown;

    const int create = [&] {
        for (int i = 1; i < argc; ++i)
            if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--crear-bases")) return i;
        return 0;
    }();
    if (create) {
        // no window: the databases are created and the program ends
        QCoreApplication core(argc, argv);
        if (create + 1 >= argc) {
            std::fprintf(stderr, "Uso: qor --crear-bases <carpeta>\n");
            return 2;
        }
        qor::GlobalObjects globals;
        try {
            const qor::CreatedInstallation ins =
                qor::createInstallationDatabases(QString::fromLocal8Bit(argv[create + 1]));
            std::printf("Bases de datos creadas:\n%s\n%s\n%s\n", qPrintable(ins.adminPath),
                        qPrintable(ins.companyPath), qPrintable(ins.logPath));
            return 0;
        } catch (const qor::db::DbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.text()));
            return 1;
        }
    }

    QApplication app(argc, argv);
    // SIGTERM and SIGINT end the program cleanly from its event loop (signal_ending.h)
    qor::db::leaveSignalsToProgram();
    qor::sys::TerminationSignals senales([](int senal) {
        ::alarm(5);  // last resort: whatever still runs five seconds from now is cut short by SIGALRM
        qor::SignalEnding::terminar(senal);
    });
    QApplication::setApplicationName(QStringLiteral("Kalmet QOR"));
    qor::ui::usarIdiomaEspanol(app);
    QApplication::setStyle(QStringLiteral("Fusion"));  // one look for every screen
    const QStringList args = QApplication::arguments();
    const bool salir = args.contains(QStringLiteral("--salir"));

    qor::GlobalObjects globals;
    // an unattended start-up check has nobody to answer: messages are kept, not shown
    if (salir)
        qor::ui::setDialogService(std::make_shared<qor::ui::SilentDialogService>());
    else
        qor::ui::setDialogService(std::make_shared<qor::ui::QtDialogService>());
    qor::ui::setDesktopService(std::make_shared<qor::ui::QtDesktopService>());
    qor::installSelectionForms();
    qor::registrarPantallasContabilidad();
    qor::registrarPantallasTerceros();
    qor::instalarReglasTercero();  // a third party posted outside its screen passes its save rules
    qor::registrarPantallasArticulos();
    qor::instalarPantallasDeHerramientas();
    qor::registrarDialogosAsentarPendientes();
    // in invoicing with touch selling, the main window builds the touch pages
    qor::ganchosPrincipal().prepararTouch = [] { qor::TouchLauncher::get().TouchScreen(true, true, false); };
    qor::setMailAccountPrompt(std::make_shared<qor::QtMailAccountPrompt>());
    qor::ui::TProgreso progreso;
    qor::ui::setProgressReporter(std::make_shared<qor::ui::ProgressWindowReporter>(&progreso));
    qor::report::setReportRenderer(std::make_shared<qor::report::QtReportRenderer>());
    qor::registrarPantallasInicio();

    qor::TGlobalC& g = qor::GlobalC();
    int resultado = 0;
    {
        qor::TPrincipalC principal;
        qor::PantallasInicio pantallas = qor::pantallasInicio(principal);
        if (salir) pantallas.login = [] {};  // the check ends at the login
        qor::ProgramStart inicio(qor::ModoInicio::desdeArgumentos(args.mid(1)), pantallas);
        qor::ProgramStart::Fin fin = qor::ProgramStart::Fin::Error;
        try {
            if (args.contains(QStringLiteral("--demo"))) qor::ensureDemoInstallation(QDir::currentPath());
            g.gRutaPrograma = QDir::currentPath();
            fin = inicio.ejecutar();
        } catch (const qor::db::DbError& e) {
            qor::ui::dialogs().error(e.text());
        } catch (const std::exception& e) {
            qor::ui::dialogs().error(QString::fromUtf8(e.what()));
        }
        if (qor::SignalEnding::pedido()) {
            resultado = qor::SignalEnding::codigoSalida();
        } else if (fin == qor::ProgramStart::Fin::BucleEventos) {
            // the whole screen also where no window manager maximises it
            if (QScreen* pantalla = QGuiApplication::primaryScreen())
                principal.resize(pantalla->availableGeometry().size());
            principal.showMaximized();
            resultado = QApplication::exec();
        } else {
            resultado = fin == qor::ProgramStart::Fin::Error ? 1 : 0;
        }
        qor::Screens::clear();
    }
    return resultado;
}
