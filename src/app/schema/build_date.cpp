#include "app/schema/build_date.h"

#include <QLocale>
#include <QString>

namespace qor {

QDate programBuildDate()
{
    // __DATE__ is "Mmm dd yyyy", with a blank before a one-digit day.
    const QString text = QString::fromLatin1(__DATE__).simplified();
    const QDate d = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    return d.isValid() ? d : QDate(2019, 1, 1);
}

}  // namespace qor
