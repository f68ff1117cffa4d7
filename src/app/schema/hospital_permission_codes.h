#pragma once
// The permission codes of the hospital documents (service provision, debit notes, returns
// and quotations), of the 2669 report and of the password-change lock, written into
// OPERACION by the administration and hospital sets.

#include <QString>
#include <vector>

namespace qor {

class StatementSetRunner;

struct PermissionCode {
    QString codigo, descripcion, modulo, tabla, tipo;
};

// The 38 rows, in the order they are written.
const std::vector<PermissionCode>& hospitalPermissionCodes();
// Each row inserted or updated by its code, with bound values, in one guarded step.
void writeHospitalPermissionCodes(StatementSetRunner& runner);

}  // namespace qor
