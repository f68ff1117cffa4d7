#pragma once
// The named controls the start-up forms build: a label and a push button that never takes
// Return for itself (the form's default button does).

#include <QLabel>
#include <QPushButton>

namespace qor::inicio {

inline QLabel* etiqueta(QWidget* parent, const char* nombre, const QString& texto = {})
{
    auto* l = new QLabel(texto, parent);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

inline QPushButton* boton(QWidget* parent, const QString& texto, const char* nombre)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
}

}  // namespace qor::inicio
