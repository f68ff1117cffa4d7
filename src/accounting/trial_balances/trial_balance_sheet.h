#pragma once
// The trial balance as a spreadsheet (creaExcel): the title block of rows 1 to 7, one row
// per statement row from row 8 and the totals row after them, in a new workbook of the
// spreadsheet program, handed to the user unsaved.

#include "accounting/trial_balances/trial_balance_query.h"

namespace qor::data {
class RecordSource;
}
namespace qor::sheet {
class Worksheet;
}

namespace qor {

class VariablesBalance;

class TrialBalanceSheet {
public:
    // Fills the sheet; the totals add the rows of the level of vdigit, as the layout does.
    static void llenar(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesBalance& vars,
                       FormaBalance forma, bool mostrarNit);
    // The NIIF sheet: the concept code and name of each account beside its name (columns A to
    // J, marks in F and J), the totals of the level of vdigit.
    static void llenarNiif(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesBalance& vars,
                           FormaBalance forma);
    static void creaExcelNiif(data::RecordSource& filas, const VariablesBalance& vars, FormaBalance forma);
    // A new workbook filled and handed to the user.
    static void creaExcel(data::RecordSource& filas, const VariablesBalance& vars, FormaBalance forma, bool mostrarNit);
};

}  // namespace qor
