#include "app/menu/menu_actions.h"

#include <stdexcept>

#include "core/services/global_c.h"

namespace qor::menu {

void MenuActions::registerScreen(const QString& screen, ScreenOpener opener)
{
    screens_.insert(screen, std::move(opener));
}

void MenuActions::registerHandler(const QString& id, Handler run, HandlerReason reason)
{
    handlers_.insert(id, HandlerSlot{std::move(run), std::move(reason)});
}

void MenuActions::setPendingReason(const QString& id, const QString& reason)
{
    pending_.insert(id, reason);
}

bool MenuActions::hasScreen(const QString& screen) const
{
    return screens_.contains(screen);
}

bool MenuActions::hasHandler(const QString& id) const
{
    return handlers_.contains(id);
}

bool MenuActions::screenExists(const QString& screen) const
{
    const auto it = screens_.constFind(screen);
    return it != screens_.cend() && it->exists && it->exists();
}

void MenuActions::createScreen(const QString& screen) const
{
    const auto it = screens_.constFind(screen);
    if (it != screens_.cend() && it->create) it->create();
}

void MenuActions::openScreen(const QString& screen, Opening how, const QString& argument) const
{
    const auto it = screens_.constFind(screen);
    if (it == screens_.cend()) throw std::logic_error(QString::fromUtf16(kPantallaNoDisponible).toStdString());
    it->open(how, argument);
}

QString MenuActions::reason(const MenuAction& action) const
{
    const QString id = QString::fromUtf8(action.id);
    switch (action.opening) {
    case Opening::Submenu:
        return {};
    case Opening::Handler: {
        const auto it = handlers_.constFind(id);
        if (it == handlers_.cend()) return pending_.value(id, QString::fromUtf16(kOpcionNoDisponible));
        return it->reason ? it->reason(QString::fromUtf8(action.argument)) : QString();
    }
    default:
        return hasScreen(id) ? QString() : QString::fromUtf16(kPantallaNoDisponible);
    }
}

void MenuActions::run(const MenuAction& action, const QString& module) const
{
    if (action.opening == Opening::Submenu) return;
    const QString why = reason(action);
    if (!why.isEmpty()) throw std::logic_error(why.toStdString());
    const QString id = QString::fromUtf8(action.id);
    const QString argument = QString::fromUtf8(action.argument);
    if (action.opening == Opening::Handler) {
        handlers_.value(id).run(argument);
        return;
    }
    if (action.opening == Opening::Document) {
        openScreen(id, Opening::Document, argument);
        GlobalC().formaActiva(module) = QString::fromUtf8(action.document);
        return;
    }
    openScreen(id, action.opening, argument);
    if (*action.document) GlobalC().formaActiva(module) = QString::fromUtf8(action.document);
}

}  // namespace qor::menu
