#pragma once
// The electronic-invoicing state that the settings cache resets on every module entry.

#include <QString>

namespace qor {

struct SettingsFieldsFEL {
    QString gmasivo;  // batch sending in progress (empty: none)
};

}  // namespace qor
