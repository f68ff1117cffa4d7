#include "core/services/screen_openers.h"

#include <QHash>

namespace qor::menu {

namespace {

QHash<QString, ScreenOpener>& registradas()
{
    static QHash<QString, ScreenOpener> pantallas;
    return pantallas;
}

}  // namespace

void registrarPantalla(const QString& clase, ScreenOpener opener)
{
    registradas().insert(clase, std::move(opener));
}

const ScreenOpener* pantallaRegistrada(const QString& clase)
{
    const auto it = registradas().constFind(clase);
    return it == registradas().cend() ? nullptr : &*it;
}

QStringList pantallasRegistradas()
{
    QStringList clases = registradas().keys();
    clases.sort();
    return clases;
}

}  // namespace qor::menu
