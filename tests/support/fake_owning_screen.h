#pragma once
// A stand-in for the owning screen of a dataset's save rules: the values its controls
// would hold, and what the rules asked of it (focus, refreshes). Registered for the
// datasets given while it lives.
//
//   PantallaFalsa pantalla{DatosC().TCentros};
//   pantalla.textos["Edctautilcc"] = "3605";
//   EXPECT_EQ(pantalla.enfocado, "Edctautilcc");

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/services/owning_screen.h"

namespace qor::test {

class PantallaFalsa : public PantallaDuena {
public:
    PantallaFalsa(std::initializer_list<data::Dataset*> datasets)
    {
        for (data::Dataset* ds : datasets) registros_.push_back(std::make_unique<RegistroPantalla>(*ds, *this));
    }
    explicit PantallaFalsa(data::Dataset& ds) : PantallaFalsa({&ds}) {}

    QString texto(const QString& control) const override { return textos.value(control); }
    bool marcado(const QString& control) const override { return marcas.value(control); }
    int indice(const QString& control) const override { return indices.value(control, -1); }
    void fijarIndice(const QString& control, int i) override { indices[control] = i; }
    void fijarTexto(const QString& control, const QString& texto) override { textos[control] = texto; }
    void habilitar(const QString& control, bool activo) override { activos[control] = activo; }
    void mostrarPagina(const QString& p) override { pagina = p; }
    QByteArray bytes(const QString& nombre) const override { return datos.value(nombre); }
    void enfocar(const QString& control) override { enfocado = control; }
    data::NavigatorButtons* navegador() override { return nullptr; }
    void refrescar(const QString& rutina) override { refrescos << rutina; }
    bool visible() const override { return mostrada; }
    void alTerminar(std::function<void()> accion) override { pendientes.push_back(std::move(accion)); }
    // Runs what the rules left for the end of the event, as the screen's event loop would.
    void terminar()
    {
        for (auto acciones = std::exchange(pendientes, {}); auto& accion : acciones) accion();
    }

    QHash<QString, QString> textos;
    QHash<QString, bool> activos;
    QHash<QString, bool> marcas;
    QHash<QString, int> indices;
    QHash<QString, QByteArray> datos;
    QString enfocado;
    QString pagina;  // the page last shown
    QStringList refrescos;
    bool mostrada = true;
    std::vector<std::function<void()>> pendientes;

private:
    std::vector<std::unique_ptr<RegistroPantalla>> registros_;
};

}  // namespace qor::test
