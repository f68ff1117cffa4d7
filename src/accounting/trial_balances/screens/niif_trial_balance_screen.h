#pragma once
// TRepbalcoFecNIIF: the NIIF trial balances of the four menu entries (adjustments balance,
// opening balance ESFA, NIIF trial balance between dates or by periods) on the screen of
// the local trial balance, with its three NIIF options. The menu writes vtipocomprobante
// and vtitulo; NiifTrialBalance gives the kind, its windows and values.

#include "accounting/trial_balances/niif_trial_balance.h"
#include "accounting/trial_balances/screens/trial_balance_screen.h"

namespace qor {

class TRepbalcoFecNIIF : public TfrmRepbalcoFec {
    Q_OBJECT
public:
    explicit TRepbalcoFecNIIF(QWidget* parent = nullptr);

    QString vtitulo = QString::fromUtf8("Balance de Comprobación NIIF");
    int vtipo = 0;
    QCheckBox* chkincluirsuc;      // "Incluir todas las sucursales"
    QCheckBox* ChkConcNiif;        // "Imprimir con Conceptos Niif"
    QCheckBox* ChkNoMostrarLocal;  // "No Mostrar Valor Local"

    ClaseNiif clase() const { return NiifTrialBalance::clase(vtipocomprobante, vtitulo); }

    // ">>" walks three widths: the filters ("Filtrar por"), then the options too ("<<"),
    // then the options hidden again, then back to the narrow screen (">>").
    void btnFiltrosClick() override;
    static constexpr int kAngosto = 260, kFiltros = 501, kOpciones = 742;

protected:
    void FormShow() override;
    void imprimir(bool excel) override;

private:
    int paso_ = 0;  // the clicks of ">>", 0 to 3
};

}  // namespace qor
