#pragma once
// A screen as the owning screen of its datasets' save rules: the rules find its controls
// by their object names (an edit's text, a combo's item, a check box), and its state
// variables and refreshes by the names the screen gives them.
//
//   class TCentros : public TfrmMaestra {
//       ControlesDePantalla duena{*this};
//       TCentros() {
//           duena.poseer(DatosC().TCentros);
//           duena.alRefrescar("Actualizalockup", [this] { Actualizalockup(); });
//       }
//   };

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "core/services/owning_screen.h"

class QWidget;

namespace qor {

class ControlesDePantalla : public PantallaDuena {
public:
    explicit ControlesDePantalla(QWidget& raiz);
    ~ControlesDePantalla() override;

    // The screen owns the dataset's rules while it lives.
    void poseer(const data::Dataset& ds);
    void alRefrescar(const QString& rutina, std::function<void()> refresco);
    // State variables the rules read (a text or a yes/no) and bytes the screen holds.
    void fijarVariable(const QString& nombre, const QVariant& valor);
    void fijarBytes(const QString& nombre, const QByteArray& valor);
    // The navigator handed to the insert service (default: the child "DBNavigator").
    void fijarNavegador(data::NavigatorButtons* navegador) { navegador_ = navegador; }

    QString texto(const QString& control) const override;
    bool marcado(const QString& control) const override;
    int indice(const QString& control) const override;
    void fijarIndice(const QString& control, int indice) override;
    void fijarTexto(const QString& control, const QString& texto) override;
    void habilitar(const QString& control, bool activo) override;
    void mostrarPagina(const QString& pagina) override;
    QByteArray bytes(const QString& nombre) const override;
    void enfocar(const QString& control) override;
    data::NavigatorButtons* navegador() override;
    void refrescar(const QString& rutina) override;
    bool visible() const override;
    void alTerminar(std::function<void()> accion) override;

private:
    QWidget* control(const QString& nombre) const;

    QWidget& raiz_;
    data::NavigatorButtons* navegador_ = nullptr;
    QHash<QString, QVariant> variables_;
    QHash<QString, QByteArray> bytes_;
    QHash<QString, std::function<void()>> refrescos_;
    std::vector<std::unique_ptr<RegistroPantalla>> registros_;
};

}  // namespace qor
