#pragma once
// TSelecResponsabilidades ("Responsabilidades  Fiscales"): the check list of the fiscal
// responsibilities. The caller puts the current text into gexporta and gresponsabilidad,
// shows the dialog modally and takes gexporta: "&Aceptar" answers the ticked codes joined
// by ";", "&Cancelar", Esc and the window's close button the caller's text unchanged.
//
//   QString nuevas = TSelecResponsabilidades::elegir(DBResponsabilidadFiscal->text());

#include <QString>
#include <vector>

#include "core/forms/base_form.h"
#include "parties/fiscal_responsibilities.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace qor {

class TSelecResponsabilidades : public BaseForm {
    Q_OBJECT
public:
    explicit TSelecResponsabilidades(QWidget* parent = nullptr);

    // The caller's text (the answer of a cancel or a close).
    QString gresponsabilidad;

    QListWidget* lstResponsabilidades;
    QCheckBox* chkSelTodos;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();
    void BtnCancelarClick();
    void chkSelTodosClick();

    // The calling protocol: the dialog over the text, modal; the text it answers.
    static QString elegir(const QString& actual);

protected:
    void FormShow() override;
    void FormClose() override;
    bool FormKeyDown(QKeyEvent* e) override;

private:
    std::vector<LineaResponsabilidad> lineas_;
    bool aceptado_ = false;
};

}  // namespace qor
