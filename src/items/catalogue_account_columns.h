#pragma once
// The account and concept columns of each item catalogue that holds them, in the order
// their save checks them: the accounting groups (42 edits; AJUSTEDB and AJUSTECR have none
// and keep what the table holds), the VAT and consumption-tax types (ten accounts and the
// receivables concept), and the ICA and CREE withholding types.

#include <vector>

#include "items/coded_columns.h"

namespace qor {

const std::vector<ColumnaCodificada>& columnasGrupoContable();  // GCMAT
const std::vector<ColumnaCodificada>& columnasTipoIva();        // TIPOIVA
const std::vector<ColumnaCodificada>& columnasTipoIca();        // TIPOICA2
const std::vector<ColumnaCodificada>& columnasTipoCree();       // TIPOCREE

}  // namespace qor
