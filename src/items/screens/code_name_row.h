#pragma once
// A code typed into a plain edit, a small picker button beside it and a label with the
// code's name, as a row of a record view (the component, size and colour of a combo, the
// size and colour of a barcode, the supplier of a supplier code). The caller connects the
// button and the space bar to its picker.

#include <QString>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace qor {

struct FilaCodigoNombre {
    QLineEdit* edicion = nullptr;
    QToolButton* boton = nullptr;
    QLabel* nombre = nullptr;
};

// The row in the layout under its caption: the edit (in capitals, room for ancho
// characters), the button and the label, named as given, also left in the references.
FilaCodigoNombre filaCodigoNombre(QWidget* parent, QFormLayout* forma, const QString& titulo, int ancho,
                                  QLineEdit*& edicion, const char* nombreEdicion, QToolButton*& boton,
                                  const char* nombreBoton, QLabel*& nombre, const char* nombreLabel);

// The name column of the row of tabla whose llave is the trimmed code; empty for an empty
// code or one no row has.
QString nombreDeCodigo(const QString& codigo, const char* tabla, const char* llave, const char* nombre);

// The size (TALLA) and colour (COLOR) rows in a panel of their own, each label showing the
// name of the code typed once its edit is left.
struct PanelTallaColor {
    QWidget* panel = nullptr;
    FilaCodigoNombre talla;
    FilaCodigoNombre color;

    // A picker's answer (a non-empty one) into the size or colour edit, the focus there and
    // its name shown.
    void tomarTalla(const std::optional<QString>& codigo) const;
    void tomarColor(const std::optional<QString>& codigo) const;
    // The codes and names of the row's size and colour ids (empty for none).
    void mostrarIds(const QString& tallaid, const QString& colorid) const;
    void limpiar() const;
    // The panel, the edits and the labels into a screen's own members.
    void repartir(QWidget*& p, QLineEdit*& edTalla, QLabel*& lbTalla, QLineEdit*& edColor, QLabel*& lbColor) const;
};
PanelTallaColor panelTallaColor(QWidget* parent, const char* nombrePanel, const char* edTalla, const char* edColor);

}  // namespace qor
