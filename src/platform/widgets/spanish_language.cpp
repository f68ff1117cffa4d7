#include "platform/widgets/spanish_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qor::ui {

bool usarIdiomaEspanol(QCoreApplication& app)
{
    const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    QLocale::setDefault(colombia);
    // the translator lives as long as the application that uses it
    auto* qt = new QTranslator(&app);
    if (!qt->load(colombia, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    app.installTranslator(qt);
    return true;
}

}  // namespace qor::ui
