#pragma once
// The base of the small catalogue screens third parties point to (countries, cities, zones,
// routes, visit days, occupations, communication companies, classifications): the screen
// owns its dataset's save rules while it lives, keeps the filter of its last search (the
// search column, "=" and the text) and shows it in the title, refreshes its unbound
// controls when the record view shows, after a search and after a navigator action, and
// keeps its system row: deleting it is refused before anything else, and on an edit its
// code stays read-only with the focus on the field after it.

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qor::ui {
class DBEdit;
}

namespace qor {

class CatalogoTerceros : public TfrmMaestra {
    Q_OBJECT
public:
    // The filter of the last search that found rows ("" before the first one).
    const QString& filtro() const { return filtro_; }

    bool Buscar(const QString& texto) override;
    void btnListaClick() override;
    void bbtnBuscarClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    CatalogoTerceros(data::Dataset& ds, QWidget* parent);

    // The unbound controls of the current row.
    virtual void actualizarDetalle() {}

    // A data-aware edit of the record view, added after the ones there.
    ui::DBEdit* campoTexto(const char* nombre, const QString& campo, const QString& etiqueta, int largo,
                           bool mayusculas = true);
    // A plain code edit (upper case) with its picker button (also Space) and the label of
    // the name, in one row of the record view; alSalir runs when the edit is left.
    QLineEdit* campoCodigo(const char* nombre, const char* boton, const char* nombreEtiqueta, const QString& titulo,
                           int largo, QToolButton*& btn, QLabel*& lbl, const std::function<void()>& alBuscar,
                           const std::function<void()>& alSalir);
    // A list that cannot be typed into, added after the fields there.
    QComboBox* lista(const char* nombre, const QString& etiqueta, const QStringList& items);
    // Whether the dataset is being edited or inserted.
    bool editando() const;
    // The trimmed code of the current row.
    QString codigoActual() const;

    // The system row: the code whose deletion is refused with alBorrar (information), and
    // the code kept read-only on an edit.
    struct FilaSistema {
        QString codigoBorrado = QStringLiteral("00");
        QString alBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar");
        QString codigoFijo = QStringLiteral("00");
    };
    FilaSistema sistema;
    QWidget* trasCodigo = nullptr;  // the field after the code
    QString separadorFiltro = QStringLiteral("=");

    ControlesDePantalla duena{*this};

private:
    data::Dataset& ds_;
    QString filtro_;
};

}  // namespace qor
