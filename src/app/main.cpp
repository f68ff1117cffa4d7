// Kalmet QOR: the desktop program.
//
//   qor [--demo] [--salir]
//   qor --crear-bases <carpeta>
//     --demo         creates, when missing, a demo installation in the current folder
//     --salir        ends right after the first window is shown (start-up check)
//     --crear-bases  creates the databases of a new installation in the folder
//                    (ADMIN.FDB, EMPRESA01.FDB and its log EMPRESA01.LOG) and ends

#include <QApplication>
#include <cstdio>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "app/schema/database_creator.h"
#include "app/startup/datos_c_aux.h"
#include "app/startup/demo_installation.h"
#include "app/startup/global_objects.h"
#include "core/forms/selection_forms_service.h"
#include "core/services/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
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

    qor::GlobalObjects globals;
    qor::ui::setDialogService(std::make_shared<qor::ui::QtDialogService>());
    qor::ui::setDesktopService(std::make_shared<qor::ui::QtDesktopService>());
    qor::installSelectionForms();
    qor::ui::TProgreso progreso;
    qor::ui::setProgressReporter(std::make_shared<qor::ui::ProgressWindowReporter>(&progreso));
    qor::report::setReportRenderer(std::make_shared<qor::report::QtReportRenderer>());

    QString status;
    try {
        if (args.contains(QStringLiteral("--demo"))) {
            const qor::Installation ins = qor::ensureDemoInstallation(QDir::currentPath());
            qor::TDatosCAux& aux = qor::DatosCAux();
            aux.IBCBDAdmin.setParams(qor::db::ConnectParams{ins.adminPath});
            aux.IBCBDAdmin.open();
            aux.IBCBDLog.setParams(qor::db::ConnectParams{ins.logPath});
            aux.IBCBDLog.open();
        }
        qor::TDatosCAux& aux = qor::DatosCAux();
        if (aux.IBCBDAdmin.isOpen()) {
            qor::db::Query q(aux.IBCBDAdmin, QStringLiteral("SELECT CODIGO, NOMBRE FROM EMPRESAS ORDER BY CODIGO"));
            for (q.open(); !q.eof(); q.next())
                status += QStringLiteral("%1 - %2\n").arg(q.field(0).asString(), q.field(1).asString());
            qor::GlobalC().AddLog(QStringLiteral("000"), QStringLiteral("E/S Inicio del programa"));
        }
    } catch (const qor::db::DbError& e) {
        qor::ui::dialogs().error(e.text());
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kalmet QOR"));
    auto* label = new QLabel(status.isEmpty() ? QStringLiteral("No hay una instalación abierta.")
                                              : QStringLiteral("Empresas de la instalación:\n") + status);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    if (args.contains(QStringLiteral("--salir"))) QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
