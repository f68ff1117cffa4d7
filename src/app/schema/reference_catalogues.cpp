#include "app/schema/reference_catalogues.h"

#include "app/schema/reference_catalogue_rows.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

// Runs the catalogue's rows in one transaction: each row's statements run with their
// values bound; a refused row is undone alone (the engine keeps the rest of the
// transaction) and noted.
template <typename Rows, typename Write>
SeedResult seed(db::Connection& c, const Rows& rows, Write write)
{
    SeedResult result;
    db::Transaction tr(c, QStringLiteral("SEMILLA"));
    tr.start();
    try {
        for (const auto& row : rows) {
            try {
                write(tr, row, result);
            } catch (const db::DbError& e) {
                result.failures << QString::fromUtf8(row.code) + QStringLiteral(": ") + e.text();
            }
        }
        tr.commit();
    } catch (...) {
        if (tr.isActive()) tr.rollback();
        throw;
    }
    return result;
}

// A definition statement in its own transaction; false when it failed (already done,
// for the callers here).
bool define(db::Connection& c, const QString& sql)
{
    db::Transaction tr(c, QStringLiteral("SEMILLADDL"));
    try {
        tr.start();
        db::Query q(c, &tr);
        q.setParamCheck(false);
        q.setSql(sql);
        q.exec();
        tr.commit();
        return true;
    } catch (const db::DbError&) {
        if (tr.isActive()) tr.rollback();
        return false;
    }
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

CupsSeeding& cupsSeeding()
{
    static CupsSeeding s;
    return s;
}

}  // namespace

SeedResult TGlobalIAux::actualizarempaque(db::Connection& c)
{
    return seed(c, packagingRows(), [&](db::Transaction& tr, const PackagingRow& r, SeedResult& res) {
        db::Query upd(c, QStringLiteral("UPDATE EMPAQ SET DESEMPAQ = :DESEMPAQ, PESOVAC = :PESOVAC, TIPO = :TIPO "
                                        "WHERE CODEMPAQ = :CODEMPAQ"),
                      &tr);
        upd.bind(QStringLiteral("DESEMPAQ"), text(r.description))
            .bind(QStringLiteral("PESOVAC"), r.emptyWeight)
            .bind(QStringLiteral("TIPO"), r.typeWhenUpdated)
            .bind(QStringLiteral("CODEMPAQ"), text(r.code));
        if (upd.exec() > 0) {
            ++res.updated;
            return;
        }
        db::Query ins(c, QStringLiteral("INSERT INTO EMPAQ (CODEMPAQ, DESEMPAQ, PESOVAC, TIPO) "
                                        "VALUES (:CODEMPAQ, :DESEMPAQ, :PESOVAC, :TIPO)"),
                      &tr);
        ins.bind(QStringLiteral("CODEMPAQ"), text(r.code))
            .bind(QStringLiteral("DESEMPAQ"), text(r.description))
            .bind(QStringLiteral("PESOVAC"), r.emptyWeight)
            .bind(QStringLiteral("TIPO"), r.typeWhenInserted)
            .exec();
        ++res.inserted;
    });
}

SeedResult TGlobalIAux::actualizarPaises(db::Connection& c)
{
    define(c, QStringLiteral("ALTER TABLE PAIS ALTER NOMBRE TYPE VARCHAR(100)"));
    return seed(c, countryRows(), [&](db::Transaction& tr, const CountryRow& r, SeedResult& res) {
        db::Query upd(c, QStringLiteral("UPDATE PAIS SET CODSISPRO = :CODSISPRO WHERE CODIGO = :CODIGO"), &tr);
        upd.bind(QStringLiteral("CODSISPRO"), text(r.numeric)).bind(QStringLiteral("CODIGO"), text(r.code));
        if (upd.exec() > 0) {
            ++res.updated;
            return;
        }
        db::Query ins(c, QStringLiteral("INSERT INTO PAIS (CODIGO, NOMBRE, CODSISPRO) "
                                        "VALUES (:CODIGO, :NOMBRE, :CODSISPRO)"),
                      &tr);
        ins.bind(QStringLiteral("CODIGO"), text(r.code))
            .bind(QStringLiteral("NOMBRE"), text(r.name))
            .bind(QStringLiteral("CODSISPRO"), text(r.numeric))
            .exec();
        ++res.inserted;
    });
}

SeedResult TGlobalIAux::actualizarBDHospitalAux2(db::Connection& c)
{
    bool present = true;
    try {
        db::Query(c, QStringLiteral("SELECT FIRST 1 1 FROM TIPOMEDICAMENTOSIST")).open();
    } catch (const db::DbError&) {
        present = false;
    }
    if (!present && define(c, QStringLiteral("CREATE TABLE TIPOMEDICAMENTOSIST (CODIGO VARCHAR(30), "
                                             "DESCRIPCION VARCHAR(300))")) &&
        define(c, QStringLiteral("CREATE UNIQUE INDEX IDXCODUNIQUE ON TIPOMEDICAMENTOSIST (CODIGO)")))
        define(c, QStringLiteral("CREATE INDEX IDXDESCRIPCION ON TIPOMEDICAMENTOSIST (DESCRIPCION)"));
    return seed(c, medicineTypeRows(), [&](db::Transaction& tr, const CodeDescription& r, SeedResult& res) {
        db::Query q(c, QStringLiteral("UPDATE OR INSERT INTO TIPOMEDICAMENTOSIST (CODIGO, DESCRIPCION) "
                                      "VALUES (:CODIGO, :DESCRIPCION) MATCHING (CODIGO)"),
                    &tr);
        q.bind(QStringLiteral("CODIGO"), text(r.code)).bind(QStringLiteral("DESCRIPCION"), text(r.description)).exec();
        ++res.updated;
    });
}

SeedResult TGlobalIAux::seedHealthReferenceTable(db::Connection& c, const HealthReferenceTable& table)
{
    // the table's name is one of the program's own constants
    const QString sql = QStringLiteral("INSERT INTO %1 (CODIGO, DESCRIPCION) SELECT CAST(:CODIGO AS VARCHAR(20)), "
                                       "CAST(:DESCRIPCION AS VARCHAR(300)) FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE CODIGO = :CODIGO)")
                            .arg(QLatin1String(table.table));
    return seed(c, table.rows, [&](db::Transaction& tr, const CodeDescription& r, SeedResult& res) {
        db::Query q(c, sql, &tr);
        q.bind(QStringLiteral("CODIGO"), text(r.code)).bind(QStringLiteral("DESCRIPCION"), text(r.description));
        res.inserted += int(q.exec());
    });
}

SeedResult TGlobalIAux4::actualizarSubpartida(db::Connection& c)
{
    return seed(c, subheadingRows(), [&](db::Transaction& tr, const SubheadingRow& r, SeedResult& res) {
        db::Query q(c, QStringLiteral("INSERT INTO SUBPARTIDA (CODIGO, DESCRIPCION, CAPITULO, PARTIDA) "
                                      "SELECT CAST(:CODIGO AS VARCHAR(2)), CAST(:DESCRIPCION AS VARCHAR(200)), "
                                      "CAST(:CAPITULO AS VARCHAR(2)), CAST(:PARTIDA AS VARCHAR(2)) FROM RDB$DATABASE "
                                      "WHERE NOT EXISTS (SELECT 1 FROM SUBPARTIDA "
                                      "                  WHERE CODIGO = :CODIGO AND CAPITULO = :CAPITULO)"),
                    &tr);
        q.bind(QStringLiteral("CODIGO"), text(r.code))
            .bind(QStringLiteral("DESCRIPCION"), text(r.description))
            .bind(QStringLiteral("CAPITULO"), text(r.chapter))
            .bind(QStringLiteral("PARTIDA"), text(r.heading));
        res.inserted += int(q.exec());
    });
}

SeedResult TGlobalIAux4::actualizarArancel(db::Connection& c)
{
    return seed(c, headingRows(), [&](db::Transaction& tr, const HeadingRow& r, SeedResult& res) {
        db::Query q(c, QStringLiteral("INSERT INTO ARANCEL (CODIGO, DESCRIPCION, SUBPARTIDAID) "
                                      "SELECT FIRST 1 CAST(:CODIGO AS VARCHAR(2)), CAST(:DESCRIPCION AS VARCHAR(200)), S.SUBPARTIDAID "
                                      "FROM SUBPARTIDA S "
                                      "WHERE S.CODIGO = :SUBPARTIDA AND S.PARTIDA = '10' "
                                      "AND NOT EXISTS (SELECT 1 FROM ARANCEL A "
                                      "                WHERE A.CODIGO = :CODIGO AND A.SUBPARTIDAID = S.SUBPARTIDAID)"),
                    &tr);
        q.bind(QStringLiteral("CODIGO"), text(r.code))
            .bind(QStringLiteral("DESCRIPCION"), text(r.description))
            .bind(QStringLiteral("SUBPARTIDA"), text(r.subheading));
        res.inserted += int(q.exec());
    });
}

void setCupsSeeding(CupsSeeding seeding)
{
    cupsSeeding() = std::move(seeding);
}

void actualizarBDCUPS(db::Connection& c)
{
    if (cupsSeeding()) cupsSeeding()(c);
}

}  // namespace qor
