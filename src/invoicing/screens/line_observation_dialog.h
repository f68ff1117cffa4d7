#pragma once
// TObsDetFac: the modal dialog of a document line's observation and accounting data
// (sales_invoice_line_observation.h). The screen that opens it sets the line, the posting
// date and the document word, the seller panel's visibility, the accounting panel's enabled
// state and, where it applies, vmodobs; the caption is the item's description.
//  - Showing: the seller, principal and mandate panels follow the accounting panel; the
//    overlay memo EdObserva2 shows when only the observation of a posted document may
//    change; 440 high with the seller panel (the observation wrapping at GNUMCAROBS), 398
//    without it (wrapping at 50); GMANTERSUCRSFV keeps the centre and the area as they are.
//  - Code boxes: the space bar opens the box's picker (third parties, cost centres, areas, the
//    list of mandates), Return or Enter moves on, and leaving a box or picking shows its name.
//  - A period typed after a shortcut code of the observation expands it.

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "invoicing/sales_invoice_line_observation.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace qor {

class TObsDetFac : public QDialog {
public:
    explicit TObsDetFac(QWidget* parent = nullptr);

    QString gdekardexid;
    QString gasentada;
    QString gdocumento;
    bool vmodobs = false;  // back to false whenever the dialog closes

    QTextEdit* EdObserva;
    QTextEdit* EdObserva2;
    QGroupBox* Pntercero;
    QGroupBox* pnvendedor;
    QGroupBox* Pnmandante;
    QGroupBox* pnmandato;
    QLineEdit* EdNitTer;
    QLineEdit* EdCentro;
    QLineEdit* EdArea;
    QLineEdit* Edvendedor;
    QLineEdit* EdMandante;
    QLineEdit* EdMandato;
    QLabel* lblNomTer;
    QLabel* LbNomCentro;
    QLabel* LblArea;
    QLabel* lbvendedor;
    QLabel* lblMandante;
    QLabel* LbMandato;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void FormShow();
    void BtnAceptarClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A code box with its name label, its catalogue and the picker its space bar opens.
    struct Caja {
        QLineEdit* edit;
        QLabel* etiqueta;
        ventas::CatalogoObservacion catalogo;
        QString selector;  // the catalogue screen's class; empty: the list of mandates
    };
    const Caja* caja(const QObject* o) const;
    void mostrarNombre(const Caja& c);
    void elegir(const Caja& c);
    QWidget* siguiente(const QLineEdit* desde) const;
    bool vendedorVisible() const;

    std::vector<Caja> cajas_;
};

}  // namespace qor
