#pragma once
// TfrmMaestraEdit: a grid over a script's dataset in which chosen columns can be edited.
// Column 1 is never editable; columns 2 to 7 are when vedita says so (the others are
// drawn in the button colour). A text typed into a column has its observation
// abbreviations expanded (an empty text leaves the field as it was). A column marked as
// long text opens TfrmMemoEdit with Return. "Aceptar" runs the script event vnomevento
// with "ACEPTAR" as its first parameter and closes; "Cancelar" and Escape ask first.
// vcampo, vnombre, vancho, vedita and vblob are numbered from 1, as the columns are.

#include <QString>
#include <array>

#include "core/forms/base_form.h"

class QLabel;
class QFrame;

namespace qor::data {
class Dataset;
}
namespace qor::ui {
class DBGrid;
}

namespace qor {

class TfrmMaestraEdit : public BaseForm {
    Q_OBJECT
public:
    explicit TfrmMaestraEdit(QWidget* parent = nullptr);

    QFrame* PnBarra;
    QLabel* lbltitulo;
    QWidget* ScBoxDatos;
    ui::DBGrid* DBGdDatos;
    QWidget* Panel1;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QLabel* Lblvalor;

    data::Dataset* vtabla = nullptr;
    std::array<QString, 8> vcampo;
    std::array<QString, 8> vnombre;
    std::array<int, 8> vancho{};
    std::array<bool, 8> vedita{};  // columns 2 to 7
    std::array<bool, 8> vblob{};   // columns 2 to 6
    QString vnomevento;

    void btnAceptarClick();
    void btnCancelarClick();
    bool DBGdDatosKeyDown(QKeyEvent* e);
    // The text-entry rule of the editable columns: the value to store, or nothing to keep
    // the field as it is (an empty text).
    static std::optional<QString> datasetOnSetText(const QString& texto);

protected:
    void FormShow() override;
    void FormClose() override;
    bool FormKeyDown(QKeyEvent* e) override;

private:
    // The column (1 to 7) of the grid's current cell.
    int columnaActual() const;
    void editarTextoLargo(int columna);
};

}  // namespace qor
