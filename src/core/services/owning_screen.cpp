#include "core/services/owning_screen.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

namespace qor {

namespace {

std::map<const data::Dataset*, std::vector<PantallaDuena*>>& registro()
{
    static std::map<const data::Dataset*, std::vector<PantallaDuena*>> r;
    return r;
}

}  // namespace

void PantallaDuena::habilitar(const QString&, bool) {}

void PantallaDuena::alTerminar(std::function<void()> accion)
{
    QTimer::singleShot(0, std::move(accion));
}

PantallaDuena* pantallaDuena(const data::Dataset& ds)
{
    const auto it = registro().find(&ds);
    return it == registro().end() || it->second.empty() ? nullptr : it->second.back();
}

RegistroPantalla::RegistroPantalla(const data::Dataset& ds, PantallaDuena& pantalla) : ds_(&ds), pantalla_(&pantalla)
{
    registro()[ds_].push_back(pantalla_);
}

RegistroPantalla::~RegistroPantalla()
{
    auto it = registro().find(ds_);
    if (it == registro().end()) return;
    auto& pila = it->second;
    if (auto p = std::find(pila.rbegin(), pila.rend(), pantalla_); p != pila.rend()) pila.erase(std::next(p).base());
    if (pila.empty()) registro().erase(it);
}

}  // namespace qor
