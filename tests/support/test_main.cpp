// Test entry point: a Qt application object (widgets for the screen tests), then GoogleTest.

#include <gtest/gtest.h>

#include "platform/db/connection.h"

#ifdef QOR_TEST_CORE_APP
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>
#include "platform/widgets/spanish_language.h"
using TestApplication = QApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // screens are tested offscreen unless a display is asked for
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
#ifndef QOR_TEST_CORE_APP
    qor::ui::usarIdiomaEspanol(app);  // the screens as users see them
#endif
    const int result = RUN_ALL_TESTS();
    qor::db::shutdownEngine();
    return result;
}
