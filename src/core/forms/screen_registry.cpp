#include "core/forms/screen_registry.h"

#include <QCoreApplication>

#include "core/services/selection_lists.h"

namespace qor {

namespace {

QPointer<QWidget>& principal()
{
    static QPointer<QWidget> w;
    return w;
}

void destruirPantallas()
{
    Screens::clear();
}

}  // namespace

std::map<std::type_index, QPointer<QWidget>>& Screens::instancias()
{
    static std::map<std::type_index, QPointer<QWidget>> s;
    static const bool registrado = [] {
        qAddPostRoutine(destruirPantallas);  // before the application object goes
        return true;
    }();
    (void)registrado;
    return s;
}

void Screens::adopt(QWidget* w)
{
    if (principal()) w->setParent(principal(), w->windowFlags());
}

void Screens::setMainWindow(QWidget* w)
{
    principal() = w;
}

QWidget* Screens::mainWindow()
{
    return principal();
}

void Screens::clear()
{
    std::map<std::type_index, QPointer<QWidget>> pantallas;
    pantallas.swap(instancias());
    for (auto& [tipo, w] : pantallas) delete w.data();
}

std::optional<QString> pick(QDialog& form)
{
    return respuestaSelector([&form] { form.exec(); });
}

}  // namespace qor
