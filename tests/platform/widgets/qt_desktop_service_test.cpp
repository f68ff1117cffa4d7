// The save dialog of the desktop service, driven offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/widgets/qt_desktop_service.h"

using namespace qor::ui;

namespace {

void onDialog(std::function<void(QFileDialog*)> action)
{
    QTimer::singleShot(0, [action] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return onDialog(action);
        action(d);
    });
}

}  // namespace

TEST(QtDesktopService, SaveDialogAddsTheSuffixOrCancels)
{
    QTemporaryDir dir;
    QtDesktopService desktop;
    QString caption;
    onDialog([&](QFileDialog* d) {
        caption = d->windowTitle();
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen = desktop.saveFileName("Guardar como", "Archivos de Excel (*.xls)", "xls", dir.filePath("informe"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.filePath("informe.xls"));
    EXPECT_EQ(caption, "Guardar como");

    onDialog([](QFileDialog* d) { QMetaObject::invokeMethod(d, "reject"); });
    EXPECT_FALSE(desktop.saveFileName("Guardar como", "Archivos de Excel (*.xls)", "xls").has_value());
}
