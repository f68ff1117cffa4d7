// Kalmet QOR: the desktop program.
//
//   qor [--demo] [--salir]
//     --demo   creates, when missing, a demo installation in the current folder
//     --salir  ends right after the first window is shown (start-up check)

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "app/startup/datos_c_aux.h"
#include "app/startup/demo_installation.h"
#include "app/startup/global_objects.h"
#include "core/mail/screens/user_pass_email.h"
#include "core/services/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/progress_window.h"
#include "platform/widgets/qt_dialog_service.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmet QOR"));
    const QStringList args = QApplication::arguments();

    qor::GlobalObjects globals;
    qor::ui::setDialogService(std::make_shared<qor::ui::QtDialogService>());
    qor::setMailAccountPrompt(std::make_shared<qor::QtMailAccountPrompt>());
    qor::ui::TProgreso progreso;
    qor::ui::setProgressReporter(std::make_shared<qor::ui::ProgressWindowReporter>(&progreso));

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
