#pragma once
// TfrmRepbalcoFec ("Balance de Comprobación", "Balance de Comprobación entre Fechas"): the
// trial balance of the local ledger by periods or between dates, on the report-screen base.
// The menu writes the mode into vtipocomprobante ("PERIODOS" or "FECHAS") before showing
// it. The statement comes from TrialBalanceQuery; the rows go to the layouts
// "RepC_balcografFec.fr3" / "RepC_balcografFecTer.fr3" or to the spreadsheet.

#include <functional>
#include <memory>

#include "accounting/trial_balances/trial_balance_query.h"
#include "core/forms/report_screen.h"
#include "platform/db/query.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace qor {

class VariablesBalance;

class TfrmRepbalcoFec : public TfrmReporte {
    Q_OBJECT
public:
    explicit TfrmRepbalcoFec(QWidget* parent = nullptr);
    ~TfrmRepbalcoFec() override;

    QString vtipocomprobante = QStringLiteral("PERIODOS");
    QString vsentenciatxt;  // the statement last run
    QString gtiturepbalco;  // setting GTITUREPBALCO, the title of the Venezuelan text format
    double vtotsalant = 0, vtotdb = 0, vtotcr = 0, vtotnuevsal = 0;

    Rango cuentas;  // Edctainicial, Edctafinal
    QGroupBox* GbPeriodos;
    QComboBox* Cmbperiodoini;
    QComboBox* Cmbperiodofinal;
    QWidget* PnFechas;
    QLineEdit* Edfechaini;
    QLineEdit* Edfechafin;
    QLineEdit* Eddigitos;
    Rango terceros;  // Chkterceros, Edterini, Edterfin
    QCheckBox* chkMostrarNit;
    QGroupBox* GbFiltrar;  // "Filtrar por"
    Rango sucursales;      // Chksucur
    Rango areas;           // Chkareas
    Rango centros;         // Chkcc
    QGroupBox* GbOpciones;
    QCheckBox* Chkorden;
    QCheckBox* Chksaldosdif;
    QCheckBox* ChkAuxsinm;
    QCheckBox* chktersaldo;
    QCheckBox* chkceros;
    QCheckBox* chkCentros;
    QCheckBox* ChkFiscal;
    QCheckBox* ChkNoIncCierre;
    QLineEdit* EdTitulo;

    bool porFechas() const { return vtipocomprobante == QLatin1String("FECHAS"); }
    // The options as the filters hold them (dates and "Digitos" already checked).
    OpcionesBalance opciones() const;
    // The rows of the last run (the layout's dataset "Data2").
    db::Query& filas() { return q_; }

protected:
    void FormShow() override;
    void imprimir(bool excel) override;
    // From an unchecked "Con Terceros" straight to "Sucursales" while the advanced filters
    // are shown ("<<"), else to "Imprimir".
    QWidget* siguienteFiltro(QWidget* desde) const override;

    // "Modo Texto" on the rows run: the third-party or the plain format; with GFCCONTROL "S"
    // the plain statement (simple) is run first and printed in the Venezuelan format.
    void salidaTexto(const VariablesBalance& vars, const std::function<SentenciaBalance()>& simple);
    // The statement run on the screen's rows and kept in vsentenciatxt.
    void correr(const SentenciaBalance& s);

private:
    bool leerFiltros(OpcionesBalance& o);
    void salidaLayout(const VariablesBalance& vars, FormaBalance forma);

    db::Query q_;
};

}  // namespace qor
