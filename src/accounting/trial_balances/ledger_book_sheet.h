#pragma once
// The general ledger and balances book as a spreadsheet (creaExcel): the title rows, the
// column titles (one row, or two in the detail form), one row per printed account and the
// totals of the highest level present (the classes when the ranges hold them).

namespace qor::data {
class RecordSource;
}
namespace qor::sheet {
class Worksheet;
}

namespace qor {

class VariablesMayor;

class LedgerBookSheet {
public:
    static void llenar(sheet::Worksheet& hoja, data::RecordSource& filas, const VariablesMayor& vars);
    // A new workbook filled and handed to the user.
    static void creaExcel(data::RecordSource& filas, const VariablesMayor& vars);
};

}  // namespace qor
