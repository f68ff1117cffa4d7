#include "parties/screens/third_party_save_controls.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "parties/screens/third_parties_screen.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// An edit that belongs to a combo or a spin box is part of that control, not one of its own.
bool parteDeOtroControl(const QWidget* w)
{
    const QWidget* padre = w->parentWidget();
    return qobject_cast<const QComboBox*>(padre) || qobject_cast<const QAbstractSpinBox*>(padre);
}

}  // namespace

ControlesTercero leerControlesTercero(const TTerceros& pantalla)
{
    ControlesTercero c;
    for (const QWidget* w : pantalla.findChildren<QWidget*>()) {
        const QString nombre = w->objectName();
        if (nombre.isEmpty() || parteDeOtroControl(w)) continue;
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            c.textos[nombre] = e->text();
        else if (const auto* b = qobject_cast<const QCheckBox*>(w))
            c.marcas[nombre] = b->isChecked();
        else if (const auto* cb = qobject_cast<const QComboBox*>(w))
            c.posiciones[nombre] = cb->currentIndex();
    }
    return c;
}

void aplicarRechazoTercero(TTerceros& pantalla, const RechazoTercero& rechazo)
{
    if (rechazo.tipo == ui::MessageKind::Information)
        ui::dialogs().information(rechazo.mensaje);
    else
        ui::dialogs().warning(rechazo.mensaje);
    const int pestana = posicionPestanaTercero(rechazo.pestana);
    if (pestana >= 0) pantalla.PgTerceros->setCurrentWidget(pantalla.paginas[pestana]);
    if (rechazo.control.isEmpty()) return;
    if (QWidget* control = pantalla.findChild<QWidget*>(rechazo.control)) control->setFocus();
}

void mostrarPropuestasTercero(TTerceros& pantalla, const std::map<QString, QString>& textos)
{
    for (const auto& [nombre, texto] : textos) {
        if (auto* e = pantalla.findChild<QLineEdit*>(nombre))
            e->setText(texto);
        else if (auto* l = pantalla.findChild<QLabel*>(nombre))
            l->setText(texto);
    }
}

}  // namespace qor
