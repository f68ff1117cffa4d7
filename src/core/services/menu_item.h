#pragma once
// The menus of the program as data: each item has a caption, the permission code it
// carries (its help keyword) and its sub-items. The permission filter works on this
// model; the main window builds its Qt menus from it.

#include <QString>
#include <vector>

namespace qor {

struct MenuItem {
    QString name;         // object name of the item
    QString caption;      // "-" for a separator
    QString helpKeyword;  // the permission code; four or more characters name a custom script event
    bool visible = true;
    std::vector<MenuItem> children;

    bool isSeparator() const { return caption == QLatin1String("-"); }
};

// Names of the items a company adds from its "MENU.txt" begin with this; the permission
// filter never hides them.
inline constexpr char kPrefijoItemPersonalizado[] = "MenuPersonalizado";
inline bool esItemPersonalizado(const QString& nombre)
{
    return nombre.startsWith(QLatin1String(kPrefijoItemPersonalizado));
}

}  // namespace qor
