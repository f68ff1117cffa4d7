// Kalmet QOR: the desktop program.
//
//   qor [--demo] [--salir]
//   qor --crear-bases <carpeta>
//     The program starts in the folder of "ADMINBD.inf": it connects the administration
//     database, opens the company, logs the user in and enters the module.
//     --demo         creates, when missing, a demo installation in the current folder
//     --salir        start-up check: runs without showing messages and ends at the login
//     --crear-bases  creates the databases of a new installation in the folder
//                    (ADMIN.FDB, EMPRESA01.FDB and its log EMPRESA01.LOG) and ends

#include <QApplication>
#include <cstdio>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "accounting/screens/accounting_master_screens.h"
#include "app/schema/database_creator.h"
#include "app/startup/branch_period_choice.h"
#include "app/startup/demo_installation.h"
#include "app/startup/global_objects.h"
#include "core/forms/selection_forms_service.h"
#include "app/startup/screens/password_form.h"
#include "app/startup/startup_sequence.h"
#include "core/lib/lib_dates.h"
#include "core/mail/screens/user_pass_email.h"
#include "core/services/global_c.h"
#include "platform/db/db_error.h"
#include "platform/ui/desktop_service.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/progress_window.h"
#include "platform/widgets/qt_desktop_service.h"
#include "platform/widgets/qt_dialog_service.h"
#include "platform/widgets/report/qt_report_renderer.h"

int main(int argc, char** argv)
{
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
    QApplication::setApplicationName(QStringLiteral("Kalmet QOR"));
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
    qor::registrarPantallasMaestrosContables();
    qor::setMailAccountPrompt(std::make_shared<qor::QtMailAccountPrompt>());
    qor::ui::TProgreso progreso;
    qor::ui::setProgressReporter(std::make_shared<qor::ui::ProgressWindowReporter>(&progreso));
    qor::report::setReportRenderer(std::make_shared<qor::report::QtReportRenderer>());

    qor::TGlobalC& g = qor::GlobalC();
    try {
        if (args.contains(QStringLiteral("--demo"))) qor::ensureDemoInstallation(QDir::currentPath());
        g.gRutaPrograma = QDir::currentPath();
        if (!g.RutaBD()) return 1;
        g.gNomErrores = QStringLiteral("advertencias.log");
        if (!qor::startup::abrirEmpresaInicial()) return 1;

        qor::TPassword login;
        if (salir) QTimer::singleShot(0, &login, &QDialog::reject);
        login.exec();
        if (g.gusuario.isEmpty()) return 0;
        if (!qor::startup::derechoDeEntrada()) return 1;
        // the branch and period the company was last worked in, until their form is on screen
        qor::BranchPeriodChoice sucursalPeriodo;
        if (!sucursalPeriodo.aceptar(g.gsucursal, g.gperiodo)) return 1;
        qor::startup::registrarEntrada();
    } catch (const std::exception& e) {
        qor::ui::dialogs().error(QString::fromUtf8(e.what()));
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kalmet QOR - ") + g.gnomemp);
    auto* label = new QLabel(QStringLiteral("%1\nSUCURSAL: %2    PERIODO: %3 - %4\nUSUARIO: %5    MÓDULO: %6")
                                 .arg(g.gnomemp, g.gcodsuc, qor::LibDates::MesLetras(g.gperiodo.toInt()).toUpper(),
                                      g.ganofis, g.gnomusuario, g.gmoduloactivo));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
