#pragma once
// TObsDetFac: the modal dialog of a document line's observation and accounting data
// (sales_invoice_line_observation.h). The screen that opens it sets the line, the posting
// date and the document word, the seller panel's visibility and, where it applies, vmodobs;
// the caption is the item's description. A period typed after a shortcut code expands it.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qor {

class TObsDetFac : public QDialog {
public:
    explicit TObsDetFac(QWidget* parent = nullptr);

    QString gdekardexid;
    QString gasentada;
    QString gdocumento;
    bool vmodobs = false;  // back to false whenever the dialog closes

    QPlainTextEdit* EdObserva;
    QPlainTextEdit* EdObserva2;
    QWidget* Pntercero;
    QWidget* pnvendedor;
    QLineEdit* EdNitTer;
    QLineEdit* EdCentro;
    QLineEdit* EdArea;
    QLineEdit* Edvendedor;
    QLineEdit* EdMandante;
    QLineEdit* EdMandato;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace qor
