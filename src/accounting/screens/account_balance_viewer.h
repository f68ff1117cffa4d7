#pragma once
// TSaldoCta ("Saldo de la Cuenta"): the debits, credits and balance of each period of the
// year for one account, on one page for the current branch (over QSalCtaSuc) and on the
// other for every branch (over QSalCtaTot), fourteen rows from "00 - Inicial" to
// "13 - Cierres"; and the export of the period totals to a spreadsheet. It computes nothing
// when shown: the caller opens the two datasets of TDatosC with the month totals, sets
// pucid and codigo and shows it modally. Closing it closes both datasets.
//
// The header shows the current account of the chart (DBCodigo, DBNombre); a caller that
// shows another account sets lblCodCta and lbNomCta, shows them and hides the bound pair
// while the dialog is shown.

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>

#include "platform/data/dataset.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qor::ui {
class DBText;
}

namespace qor {

// The fourteen periods of a month-totals dataset as rows: period, debits, credits, balance.
class TotalesMesModel : public QAbstractTableModel, private data::DatasetObserver {
    Q_OBJECT
public:
    explicit TotalesMesModel(data::Dataset& ds, QObject* parent = nullptr);
    ~TotalesMesModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void datasetChanged(data::Dataset& ds, data::DatasetChange change, int arg) override;
    data::Dataset* ds_;
};

class TSaldoCta : public QDialog {
    Q_OBJECT
public:
    explicit TSaldoCta(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* lblCodCta;
    QLabel* lbNomCta;
    ui::DBText* DBCodigo;
    ui::DBText* DBNombre;
    QTabWidget* Paginas;
    QWidget* Pagina1;
    QWidget* Pagina2;
    QTableView* DBGrSucursal;
    QTableView* DBGrTotal;
    QPushButton* btnGridExcel;
    QPushButton* btnCancelar;

    // The account shown: its key and its code (every caller sets both).
    QString pucid;
    QString codigo;

    // Shows or hides the page of every branch.
    void mostrarTodasLasSucursales(bool on);
    // The period totals of the page shown, with the account as title, to a spreadsheet.
    void btnGridExcelClick();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    data::MemTable exportacion_{QStringLiteral("QExportaSaldo")};
};

}  // namespace qor
