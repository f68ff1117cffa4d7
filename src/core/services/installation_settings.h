#pragma once
// Values of the installation that the program once carried built in (keys of the
// electronic-invoicing token, the scrambler's key and access prefix): they are read from
// the administration database's settings and fall back to their former values when the
// setting is absent or empty, or when no administration database is open.

#include <QString>

namespace qor {

QString installationSetting(const QString& key, const QString& defaultValue);

}  // namespace qor
