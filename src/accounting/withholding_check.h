#pragma once
// Whether a withholding line may be booked against a supplier, by the supplier's tax
// regime, the company's and the kind of withholding of the account (PLANCUENTAS.RETTIPO:
// "R" income tax, "I" VAT). The posting of purchase-invoice vouchers asks it for every
// credit line.
//
// Regime letters, from TERCEROSSELF, first match: REGSIMPLIF "S" simplified, AUTORRETEN "A"
// self-withholding, TEREXENTO "E" exempt, GRANCONTRI "G" large taxpayer, else "C" common.

#include <QString>

namespace qor {

// The regime letter of a third party ("C" when it has no extension row).
QString regimenTributario(int terid);

class WithholdingCheck {
public:
    // vprovee: the supplier's TERID; vpucret: the account's PUCID; vteremp: the company's
    // TERID (not consulted); vcod, vpref, vnum: the voucher, for batch messages; vtipemp: the
    // company's regime letter. A refusal is reported here (a dialog with vprog, closing the
    // progress window; else a batch warning line) and answers false.
    static bool ValidaReten(const QString& vprovee, const QString& vpucret, const QString& vteremp, const QString& vcod,
                            const QString& vpref, const QString& vnum, const QString& vtipemp, bool vprog);
};

}  // namespace qor
