#pragma once
// What the tabs of the screen of third parties share: the group boxes they lay their
// controls in, and how a tab object is tied to the screen's life.
//
//   agregarPestana<PestanaCartera>(pantalla);

#include <QFormLayout>
#include <QGroupBox>
#include <QObject>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "parties/screens/third_parties_screen.h"

namespace qor {

// A titled group box at the end of raiz, with its form layout.
inline QFormLayout* grupoDePestana(QVBoxLayout* raiz, const char* nombre, const char* titulo)
{
    auto* g = nuevo<QGroupBox>(raiz->parentWidget(), nombre);
    g->setTitle(QString::fromUtf8(titulo));
    raiz->addWidget(g);
    return new QFormLayout(g);
}

// Builds a tab object on the screen (its construir() registers the hooks); it lives as
// long as the screen.
template <class Pestana>
void agregarPestana(TTerceros& pantalla)
{
    auto* pestana = new Pestana(pantalla);
    QObject::connect(&pantalla, &QObject::destroyed, [pestana] { delete pestana; });
    pestana->construir();
}

}  // namespace qor
