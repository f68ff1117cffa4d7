#pragma once
// One row of EMPRESAS in the administration database: a company's database for one fiscal
// year. The start-up, the company list and the company opening work on the current one.

#include <QString>
#include <optional>

namespace qor::db {
class Connection;
}

namespace qor {

struct EmpresaRow {
    int empresaid = 0;
    QString codigo;      // trimmed
    QString nombre;
    QString nit;
    QString repres;
    QString ultperiodo;  // "00" to "13", the period last worked in
    QString anofis;      // fiscal year
    QString archivo;     // the company database's path on its server
    QString rutalogo;    // the company's server when the installation's default is not used
    QString ultsuc;      // id of the branch last worked in
    QString realizabackup;

    // The company of the code, ignoring case and surrounding blanks.
    static std::optional<EmpresaRow> porCodigo(db::Connection& admin, const QString& codigo);
    // The first company in code order.
    static std::optional<EmpresaRow> primera(db::Connection& admin);
};

}  // namespace qor
