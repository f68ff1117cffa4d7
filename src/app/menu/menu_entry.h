#pragma once
// One item of a module menu as data: its object name, its parent (empty for the entries of
// the menu bar), the caption, the permission code, the shortcut, whether it starts hidden,
// and what choosing it does. The five module menus are tables of these (module_menus.h).
//
// What an item does is an action: a screen opened in one of the ways below, or a handler
// known by its id. Screens and handlers are registered by id in MenuActions; an item whose
// screen or handler is not registered is shown disabled, with the reason as its tooltip.

#include "core/services/screen_openers.h"

namespace qor::menu {

struct MenuAction {
    Opening opening = Opening::Submenu;
    const char* id = "";        // the screen class, or the handler's id
    const char* argument = "";  // handed to the screen or the handler
    const char* document = "";  // the name remembered as the module's current screen
};

constexpr MenuAction submenu()
{
    return {};
}
// A modal screen; argument: what the screen is set to before each showing; document: a
// name remembered as the module's current screen after it closes.
constexpr MenuAction modal(const char* screen, const char* argument = "", const char* document = "")
{
    return {Opening::Modal, screen, argument, document};
}
constexpr MenuAction document(const char* screen, const char* name, const char* argument = "")
{
    return {Opening::Document, screen, argument, name};
}
constexpr MenuAction window(const char* screen)
{
    return {Opening::Window, screen, "", ""};
}
constexpr MenuAction fresh(const char* screen)
{
    return {Opening::New, screen, "", ""};
}
constexpr MenuAction freshWindow(const char* screen)
{
    return {Opening::NewWindow, screen, "", ""};
}
constexpr MenuAction handler(const char* id, const char* argument = "")
{
    return {Opening::Handler, id, argument, ""};
}

struct MenuEntry {
    const char* name;      // object name, unique among the five menus
    const char* parent;    // the parent's name; empty for an entry of the menu bar
    const char* caption;   // "-" for a separator
    const char* code;      // permission code; empty: filtered only through its sub-items
    const char* shortcut;  // "Ctrl+T", "F1" or empty
    bool hidden;           // starts hidden, and stays so after the permission filter
    MenuAction action;
};

}  // namespace qor::menu
