#pragma once
// The lines of the tax returns an account may feed, as the chart-of-accounts screen offers
// them: each item's text begins with the code that is stored in the account (CODIVA,
// CODRETFTE, CODRETFTEICA, REGCON), and the tax-information worksheets select accounts by
// that code.

#include <QString>
#include <vector>

namespace qor {

struct LineaDeclaracion {
    QString codigo;
    QString texto;
};

// "Formato de IVA": the lines of the VAT return (CODIVA).
const std::vector<LineaDeclaracion>& lineasIva();
// "Formato ReteFuente": the lines of the withholding return (CODRETFTE).
const std::vector<LineaDeclaracion>& lineasReteFuente();
// "Formato RetFte ICA": the lines of the ICA withholding return (CODRETFTEICA).
const std::vector<LineaDeclaracion>& lineasReteIca();
// "Formato 2276": the field types of the information format 2276 (REGCON).
const std::vector<LineaDeclaracion>& lineasFormato2276();

// The item of a list that shows a stored code (-1 when none); a stored "80" of the
// withholding return shows as its line 81.
int itemDeCodigo(const std::vector<LineaDeclaracion>& lineas, const QString& codigo);

}  // namespace qor
