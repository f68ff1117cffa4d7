#pragma once
// TSaldoCta ("Saldo de la Cuenta"): the month-by-month balance of an account, for the
// current branch (first page) and for every branch (Pagina2), over the balance datasets
// QSalCtaSuc and QSalCtaTot. This is the part the list of a third party's accounts uses:
// the caller sets the account's labels (lblCodCta, lbNomCta) or shows the data-bound
// DBCodigo and DBNombre, may hide the page of every branch, and sets pucid.

#include <QDialog>
#include <QString>

class QLabel;
class QTabWidget;

namespace qor::ui {
class DBGrid;
class DBText;
}  // namespace qor::ui

namespace qor {

class TSaldoCta : public QDialog {
    Q_OBJECT
public:
    explicit TSaldoCta(QWidget* parent = nullptr);

    QLabel* lblCodCta;
    QLabel* lbNomCta;
    ui::DBText* DBCodigo;
    ui::DBText* DBNombre;
    QTabWidget* Paginas;
    QWidget* Pagina1;
    QWidget* Pagina2;
    ui::DBGrid* DBGrSucursal;
    ui::DBGrid* DBGrTotal;
    QString pucid;

    // Shows or hides the page of every branch.
    void mostrarTodasLasSucursales(bool on);
};

}  // namespace qor
