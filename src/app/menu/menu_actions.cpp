#include "app/menu/menu_actions.h"

#include <stdexcept>

#include "core/session/global_c.h"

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

const ScreenOpener* MenuActions::screen(const QString& screen) const
{
    const auto it = screens_.constFind(screen);
    return it != screens_.cend() ? &*it : pantallaRegistrada(screen);
}

bool MenuActions::hasScreen(const QString& screen) const
{
    return this->screen(screen) != nullptr;
}

bool MenuActions::hasHandler(const QString& id) const
{
    return handlers_.contains(id);
}

bool MenuActions::screenExists(const QString& screen) const
{
    const ScreenOpener* s = this->screen(screen);
    return s && s->exists && s->exists();
}

void MenuActions::createScreen(const QString& screen) const
{
    const ScreenOpener* s = this->screen(screen);
    if (s && s->create) s->create();
}

void MenuActions::openScreen(const QString& screen, Opening how, const QString& argument) const
{
    const ScreenOpener* s = this->screen(screen);
    if (!s) throw std::logic_error(QString::fromUtf16(kPantallaNoDisponible).toStdString());
    s->open(how, argument);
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
