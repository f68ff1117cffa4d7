#include "core/session/company_row.h"

#include "platform/db/query.h"

namespace qor {

namespace {

const QString kColumnas = QStringLiteral(
    "SELECT EMPRESAID, CODIGO, NOMBRE, NIT, REPRES, ULTPERIODO, ANOFIS, ARCHIVO, RUTALOGO, ULTSUC, "
    "REALIZABACKUP FROM EMPRESAS ");

std::optional<EmpresaRow> leer(db::Query& q)
{
    q.open();
    if (q.eof()) return std::nullopt;
    EmpresaRow e;
    e.empresaid = q.field(0).asInteger();
    e.codigo = q.field(1).asString().trimmed();
    e.nombre = q.field(2).asString();
    e.nit = q.field(3).asString();
    e.repres = q.field(4).asString();
    e.ultperiodo = q.field(5).asString().trimmed();
    e.anofis = q.field(6).asString().trimmed();
    e.archivo = q.field(7).asString().trimmed();
    e.rutalogo = q.field(8).asString().trimmed();
    e.ultsuc = q.field(9).isNull() ? QString() : q.field(9).asString();
    e.realizabackup = q.field(10).asString().trimmed();
    return e;
}

}  // namespace

std::optional<EmpresaRow> EmpresaRow::porCodigo(db::Connection& admin, const QString& codigo)
{
    db::Query q(admin, kColumnas + QStringLiteral("WHERE UPPER(TRIM(CODIGO)) = :CODIGO ORDER BY EMPRESAID"));
    q.bind(QStringLiteral("CODIGO"), codigo.trimmed().toUpper());
    return leer(q);
}

std::optional<EmpresaRow> EmpresaRow::primera(db::Connection& admin)
{
    db::Query q(admin, kColumnas + QStringLiteral("ORDER BY CODIGO, EMPRESAID"));
    return leer(q);
}

}  // namespace qor
