#pragma once
// TfrmRepmaybal ("Mayor y Balances"): the general ledger and balances book of one period on
// the report-screen base. The statements come from LedgerBookQuery; the rows go to the
// layouts "RepC_maybal.fr3" / "RepC_maybalDe.fr3" (dataset "Datos", the totals asked when
// the summary "ReportSummary1" prints) or to the spreadsheet.

#include "accounting/trial_balances/ledger_book_query.h"
#include "core/forms/report_screen.h"
#include "platform/db/query.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace qor {

class VariablesMayor;

class TfrmRepmaybal : public TfrmReporte {
    Q_OBJECT
public:
    explicit TfrmRepmaybal(QWidget* parent = nullptr);

    QString vperiodo;  // the chosen period, two digits, set at every run

    QGroupBox* GbRango;  // "Rango a imprimir"
    Rango cuentas;       // Edctainicial, Edctafinal
    QComboBox* Cmbperiodoini;
    QComboBox* cmbdigitos;
    QCheckBox* Chkliboficial;
    QCheckBox* chkSinCueMay;
    QCheckBox* chkDetallesS;
    QGroupBox* GbFiltrar;  // "Filtrar por"
    Rango sucursales;      // Chksucur
    Rango areas;           // Chkareas

    OpcionesMayor opciones() const;
    db::Query& filas() { return q_; }

protected:
    void FormShow() override;
    void imprimir(bool excel) override;

private:
    void salidaLayout(VariablesMayor& vars, const OpcionesMayor& o);
    // "Modo Texto": the standard book, or the ledger with GFCCONTROL "S".
    void salidaTexto(const VariablesMayor& vars, const OpcionesMayor& o);

    db::Query q_;
};

}  // namespace qor
