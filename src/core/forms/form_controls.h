#pragma once
// Small builders of the controls the base forms share: each control gets the component
// name the screens and tests know it by as its object name.

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace qor::ui {
class DBGrid;
}
namespace qor::data {
class Dataset;
}

namespace qor {

template <typename T>
T* nuevo(QWidget* parent, const char* nombre)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

QToolButton* botonPlano(QWidget* parent, const char* nombre, const QString& glifo, const QString& ayuda);
QLabel* etiqueta(QWidget* parent, const char* nombre, const QString& texto);
// A search box: whatever is typed shows in capitals.
QLineEdit* cajaMayusculas(QWidget* parent, const char* nombre, const QString& ayuda);
// What the user types into the box shows in capitals (values set by the program stay as
// they are).
void enMayusculas(QLineEdit* e);
// A row in the parent with a code edit of that name at its start; the caller adds the
// controls that follow it (a picker button, a name label) to the row's layout.
QLineEdit* edicionEnFila(QWidget* parent, const char* nombre, QHBoxLayout*& fila);
// The page box: five digits ("99999;1;_").
QLineEdit* cajaPagina(QWidget* parent, const char* nombre);
// The accept and cancel buttons of a dialog ("&Aceptar" btnAceptar and "&Cancelar"
// btnCancelar unless named otherwise) in a row aligned to the right, which the caller puts
// below its controls.
QHBoxLayout* filaAceptarCancelar(QWidget* parent, QPushButton*& aceptar, QPushButton*& cancelar,
                                 const char* nombreAceptar = "btnAceptar", const char* nombreCancelar = "btnCancelar",
                                 const QString& textoAceptar = QStringLiteral("&Aceptar"),
                                 const QString& textoCancelar = QStringLiteral("&Cancelar"));
// A grid that only lists: whole rows selected, no typing into cells, bold titles.
ui::DBGrid* grillaDeLista(QWidget* parent, const char* nombre);

// The data panel of a form: a listing grid filling it (more may follow in its layout).
struct PanelDatos {
    QWidget* panel;
    QVBoxLayout* layout;
    ui::DBGrid* grilla;
};
PanelDatos panelDeDatos(QWidget* parent, const char* nombrePanel, const char* nombreGrilla);

// Orders the dataset by the field in memory; a field it lacks leaves the order as it was.
void ordenarPor(data::Dataset* ds, const QString& campo);
// The box keeps room for that many characters whatever its row gives it.
void anchoMinimo(QLineEdit* e, int caracteres);
// The holder shows and hides with the widget it holds (a frame around a panel the form
// shows and hides by itself).
void seguirVisibilidad(QWidget* contenedor, QWidget* contenido);

}  // namespace qor
