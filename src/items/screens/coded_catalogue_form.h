#pragma once
// The base of the item catalogue screens whose rows hold accounts and concepts (accounting
// groups, tax types, withholding types): each account or concept is a plain edit with the
// code, a small picker button beside it and, where the screen has one, a label with the
// account's name or the concept's description. The save rules read the edits back
// (coded_columns.h); the screen fills them from the current row after a search, on the
// navigator's buttons in the record view and when the record view is shown.
//
// Space in an edit, or its button, opens the picker while the row is edited or inserted:
// the chart of accounts narrowed to the code typed, or the concepts of the column's type.

#include <vector>

#include "items/coded_columns.h"
#include "items/screens/item_catalogue_form.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qor {

class CatalogoConCodigos : public CatalogoArticulos {
    Q_OBJECT
public:
    // The edit of a column's control, its button and its name label (nullptr when none).
    QLineEdit* edicion(const QString& control) const;
    QToolButton* boton(const QString& control) const;
    QLabel* nombre(const QString& control) const;

    // Every edit and label emptied, then filled from the current row (one statement).
    virtual void refrescarCodigos();
    // The picker of the control's column; only while the row is edited or inserted.
    void elegirCodigo(const QString& control);
    // The account's name beside the edit (empty when no account has the code).
    void mostrarNombre(const QString& control);

    void bbtnBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    CatalogoConCodigos(data::Dataset& ds, ReglaCodigo regla, QString tabla, QString llave,
                       const std::vector<ColumnaCodificada>& columnas, QWidget* parent);

    // The row of a column in the layout under its caption: the edit named as the column's
    // control, the button and, when named, the name label. Added to the Enter chain unless
    // told otherwise.
    QLineEdit* filaCodigo(QFormLayout* forma, const QString& caption, const QString& control, const char* nombreBoton,
                          const char* nombreEtiqueta = nullptr, bool enCadena = true);
    // The Enter chain of edits already made, in the order given.
    void encadenar(const std::vector<QString>& controles);
    // After the codes are refreshed (the screen's own fields).
    virtual void trasRefrescar() {}

private:
    struct Fila {
        const ColumnaCodificada* columna = nullptr;
        QLineEdit* edit = nullptr;
        QToolButton* boton = nullptr;
        QLabel* nombre = nullptr;
    };
    const Fila* fila(const QString& control) const;
    bool editando() const;

    data::Dataset& ds_;
    QString tabla_;
    QString llave_;
    const std::vector<ColumnaCodificada>& columnas_;
    std::vector<Fila> filas_;
};

}  // namespace qor
