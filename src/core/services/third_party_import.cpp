#include "core/services/third_party_import.h"

#include <QHash>
#include <map>

#include "core/services/process_warnings.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/catalog.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

using Row = QHash<QString, db::Value>;

std::optional<QSet<QString>>& cityCodes()
{
    static std::optional<QSet<QString>> codes;
    return codes;
}

bool isEmpty(const db::Value& v)
{
    return v.isNull() || (v.isText() && v.asString().trimmed().isEmpty());
}

db::Value orNull(const db::Value& v)
{
    return isEmpty(v) ? db::Value() : v;
}

// A translated column: where its code is looked up and what is written when the code is
// blank or unknown.
struct Translated {
    const char* column;
    const char* table;
    const char* key;
    db::Value fallback;
};

const Translated kCodes[] = {
    {"CTACLI", "PLANCUENTAS", "PUCID", {}},          {"CTAPRO", "PLANCUENTAS", "PUCID", {}},
    {"CTARETCLI", "PLANCUENTAS", "PUCID", {}},       {"CTARETPRO", "PLANCUENTAS", "PUCID", {}},
    {"CTARETSCLI", "PLANCUENTAS", "PUCID", {}},      {"CTARETSPRO", "PLANCUENTAS", "PUCID", {}},
    {"ZONA1", "ZONAS", "ZONAID", 1},                 {"ZONA2", "ZONAS", "ZONAID", {}},
    {"BARRIOINID", "BARRIOIN", "BARRIOINID", 1},     {"CLASIFICAID", "CLASIFICA", "CLASIFICAID", 1},
    {"ACTCOMERID", "ACTCOMER", "ACTCOMERID", {}},    {"LISTAPRECIOID", "LISTAPRECIO", "LISTAPRECIOID", {}},
};
const char* const kOrdinaryCities[] = {"CIUDANEID", "CIUDANEID1"};
const char* const kServiceCities[] = {"CODCIUDADAPI", "CODCIULABAPI"};
const char* const kKeptOnUpdate[] = {"TERID", "NIT", "FECHACT", "FECHULTCOM", "FECHULTVEN"};
const char* const kFilledWhenEmpty[] = {"ZONA1", "ZONA2", "BARRIOINID", "CLASIFICAID", "CTACLI", "CTAPRO",
                                        "CTARETCLI", "CTARETPRO", "CTARETSCLI", "CTARETSPRO"};
const char* const kDatesFilledWhenEmpty[] = {"FECHINACTIVO", "FECHCREAC", "FECHAEXP", "FECLEGAL",
                                             "FECINICERTIFICACION", "FECFINCERTIFICACION"};

template <size_t N>
bool in(const QString& col, const char* const (&list)[N])
{
    for (const char* c : list)
        if (col == QLatin1String(c)) return true;
    return false;
}

Row rowOf(const db::Query& q)
{
    Row r;
    for (int i = 0; i < int(q.columns().size()); ++i) r.insert(q.columns()[i].name.toUpper(), q.field(i));
    return r;
}

class Import {
public:
    Import(db::Connection& origen, db::Connection& empresa, bool add)
        : origen_(origen), empresa_(empresa), add_(add), src_(origen, QStringLiteral("IMPTERORIGEN")),
          dst_(empresa, QStringLiteral("IMPTERCEROS"))
    {
        db::TransactionOptions read;
        read.isolation = db::TransactionOptions::Isolation::Snapshot;
        read.readOnly = true;
        src_.setOptions(read);
    }

    ResultadoImportacionTerceros run()
    {
        src_.start();
        dst_.start();
        const std::optional<QSet<QString>>& cities = serviceCityCodes();
        service_ = cities.has_value();
        if (service_ && !db::Catalog(origen_).columns(QStringLiteral("TERCEROS")).contains(QStringLiteral("CODCIULABAPI"))) {
            ui::dialogs().warning(QStringLiteral("Base da datos de la que se importa se encuentra desactualizada"));
            result_.detenido = true;
            return result_;
        }
        columns_ = db::Catalog(empresa_).columns(QStringLiteral("TERCEROS"));
        const QStringList sourceColumns = db::Catalog(origen_).columns(QStringLiteral("TERCEROS"));
        for (const QString& col : columns_)
            if (col != QLatin1String("TERID") && !sourceColumns.contains(col) && !isOtherLayoutCity(col))
                throw db::DbError(QStringLiteral("La base de datos de la que se importa no tiene la columna %1 de "
                                                 "TERCEROS: actualícela antes de importar.")
                                      .arg(col));
        thirdParties();
        extensions();
        marketing();
        dst_.commit();
        src_.commit();
        return result_;
    }

private:
    bool isOtherLayoutCity(const QString& col) const
    {
        return service_ ? in(col, kOrdinaryCities) : in(col, kServiceCities);
    }
    bool isLayoutCity(const QString& col) const { return service_ ? in(col, kServiceCities) : in(col, kOrdinaryCities); }

    // The company's key of a code in a catalogue (read once per catalogue).
    db::Value keyOf(const QString& table, const QString& key, const db::Value& code, const db::Value& fallback)
    {
        const QString c = code.asString().trimmed();
        if (c.isEmpty()) return fallback;
        auto it = catalogues_.find(table);
        if (it == catalogues_.end()) {
            QHash<QString, db::Value> keys;
            // table and key are names of the program's own list
            db::Query q(empresa_, QStringLiteral("SELECT TRIM(CODIGO), %1 FROM %2 ORDER BY %1").arg(key, table), &dst_);
            q.open();
            for (; !q.eof(); q.next())
                if (!keys.contains(q.field(0).asString())) keys.insert(q.field(0).asString(), q.field(1));
            it = catalogues_.insert(table, keys);
        }
        const auto found = it->find(c);
        return found == it->end() ? fallback : *found;
    }

    // The source row's translated columns, as the company's keys.
    Row translate(const Row& source)
    {
        Row out;
        for (const Translated& t : kCodes)
            out.insert(QLatin1String(t.column), keyOf(QLatin1String(t.table), QLatin1String(t.key),
                                                      source.value(QStringLiteral("QOR_") + QLatin1String(t.column)),
                                                      t.fallback));
        if (service_) {
            for (const char* col : kServiceCities) {
                const QString code = source.value(QLatin1String(col)).asString().trimmed();
                out.insert(QLatin1String(col), serviceCityCodes()->contains(code) && !code.isEmpty()
                                                   ? db::Value(code)
                                                   : db::Value(QStringLiteral("1")));
            }
        } else {
            for (const char* col : kOrdinaryCities)
                out.insert(QLatin1String(col), keyOf(QStringLiteral("CIUDANE"), QStringLiteral("CIUDANEID"),
                                                     source.value(QStringLiteral("QOR_") + QLatin1String(col)), 1));
        }
        return out;
    }

    // A statement the company refused: its text and the answer go to the warnings file.
    void refused(const QString& sql, const db::DbError& e)
    {
        processWarnings().warn(QStringLiteral("SQL  : ") + sql.section(QLatin1Char('\n'), 0, 0));
        processWarnings().warn(QStringLiteral("Advertencia: ") + e.text());
        ++result_.fallidos;
    }

    void execute(const QString& sql, const Row& values, const std::function<void()>& done)
    {
        db::Query q(empresa_, sql, &dst_);
        for (auto it = values.begin(); it != values.end(); ++it) q.bind(it.key(), it.value());
        try {
            q.exec();
            done();
        } catch (const db::DbError& e) {
            const QString t = e.text().toUpper();
            if (add_ && (t.contains(QLatin1String("UNIQUE INDEX")) || t.contains(QLatin1String("UNIQUE KEY")))) {
                result_.omitidos << QStringLiteral("Tercero %1: ya existe en la empresa").arg(values.value(QStringLiteral("NIT")).asString());
                return;
            }
            refused(sql, e);
        }
    }

    void thirdParties()
    {
        // the source rows with the codes of the rows they refer to
        QString sql = QStringLiteral("SELECT T.*");
        QString joins;
        int n = 0;
        auto join = [&](const QString& col, const QString& table, const QString& key) {
            const QString alias = QStringLiteral("R%1").arg(++n);
            sql += QStringLiteral(", %1.CODIGO AS QOR_%2").arg(alias, col);
            joins += QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = T.%4").arg(table, alias, key, col);
        };
        for (const Translated& t : kCodes) join(QLatin1String(t.column), QLatin1String(t.table), QLatin1String(t.key));
        if (!service_)
            for (const char* col : kOrdinaryCities) join(QLatin1String(col), QStringLiteral("CIUDANE"), QStringLiteral("CIUDANEID"));
        db::Query source(origen_, sql + QStringLiteral(" FROM TERCEROS T") + joins, &src_);
        source.open();

        db::Query mine(empresa_, QStringLiteral("SELECT * FROM TERCEROS"), &dst_);
        mine.open();
        QHash<QString, Row> company;
        for (; !mine.eof(); mine.next()) company.insert(mine.field(QStringLiteral("NIT")).asString(), rowOf(mine));

        ui::progress().setItem(QStringLiteral("Terceros"));
        ui::progress().setMaximum(source.recordCount());
        int position = 0;
        for (; !source.eof(); source.next()) {
            ui::progress().setPosition(++position);
            const Row row = rowOf(source);
            const Row codes = translate(row);
            const QString nit = row.value(QStringLiteral("NIT")).asString();
            if (add_) {
                if (company.contains(nit)) {
                    result_.omitidos << QStringLiteral("Tercero %1: ya existe en la empresa").arg(nit);
                    continue;
                }
                insert(row, codes);
            } else {
                const auto found = company.constFind(nit);
                if (found == company.constEnd()) {
                    result_.omitidos << QStringLiteral("Tercero %1: no existe en la empresa").arg(nit);
                    continue;
                }
                update(row, codes, *found);
            }
        }
    }

    void insert(const Row& source, const Row& codes)
    {
        Row values;
        for (const char* col : {"NIT", "NITTRI", "NOMBRE"}) values.insert(QLatin1String(col), source.value(QLatin1String(col)));
        for (auto it = codes.begin(); it != codes.end(); ++it) values.insert(it.key(), it.value());
        for (const QString& col : columns_) {
            if (col == QLatin1String("TERID") || values.contains(col) || in(col, kOrdinaryCities) || in(col, kServiceCities))
                continue;
            const db::Value v = source.value(col);
            if (!isEmpty(v)) values.insert(col, v);  // an empty one takes the database's default
        }
        QStringList cols, params;
        for (const QString& col : columns_)
            if (values.contains(col)) {
                cols << col;
                params << QLatin1Char(':') + col;
            }
        Row bound;
        for (const QString& col : cols) bound.insert(col, values.value(col));
        execute(QStringLiteral("INSERT INTO TERCEROS (%1) VALUES (%2)").arg(cols.join(QLatin1String(", ")), params.join(QLatin1String(", "))),
                bound, [&] { ++result_.insertados; });
    }

    void update(const Row& source, const Row& codes, const Row& mine)
    {
        Row values;
        for (const QString& col : columns_) {
            if (in(col, kKeptOnUpdate) || isOtherLayoutCity(col)) continue;
            const bool mineEmpty = isEmpty(mine.value(col));
            if (isLayoutCity(col) || col == QLatin1String("ACTCOMERID") || col == QLatin1String("LISTAPRECIOID")) {
                values.insert(col, codes.value(col));
            } else if (in(col, kFilledWhenEmpty)) {
                if (mineEmpty) values.insert(col, codes.value(col));
            } else if (col == QLatin1String("FECNACI") || col == QLatin1String("OBSERV")) {
                if (mineEmpty) values.insert(col, orNull(source.value(col)));
            } else if (in(col, kDatesFilledWhenEmpty)) {
                if (mineEmpty && !isEmpty(source.value(col))) values.insert(col, source.value(col));
            } else {
                values.insert(col, orNull(source.value(col)));
            }
        }
        QStringList sets;
        for (const QString& col : columns_)
            if (values.contains(col)) sets << col + QStringLiteral(" = :") + col;
        values.insert(QStringLiteral("QOR_TERID"), mine.value(QStringLiteral("TERID")));
        execute(QStringLiteral("UPDATE TERCEROS SET %1 WHERE TERID = :QOR_TERID").arg(sets.join(QLatin1String(", "))), values,
                [&] { ++result_.actualizados; });
    }

    // The company's TERID of each NIT, as it stands after the third parties were written.
    QHash<QString, db::Value> companyKeys()
    {
        QHash<QString, db::Value> keys;
        db::Query q(empresa_, QStringLiteral("SELECT NIT, TERID FROM TERCEROS"), &dst_);
        q.open();
        for (; !q.eof(); q.next()) keys.insert(q.field(0).asString(), q.field(1));
        return keys;
    }

    bool exists(const QString& table, const db::Value& terid)
    {
        db::Query q(empresa_, QStringLiteral("SELECT 1 FROM %1 WHERE TERID = :TERID").arg(table), &dst_);
        return !q.bind(QStringLiteral("TERID"), terid).open().isEmpty();
    }

    void bare(const QString& table, const db::Value& terid)
    {
        db::Query q(empresa_, QStringLiteral("INSERT INTO %1 (TERID) VALUES (:TERID)").arg(table), &dst_);
        q.bind(QStringLiteral("TERID"), terid).exec();  // a failure here stops the import
    }

    void extensions()
    {
        db::Query source(origen_, QStringLiteral(
            "SELECT T.NIT, S.MAXPLAZO, S.LISTAVALART, S.OBSERVCAR, V1.NIT AS VENDEDOR1, V2.NIT AS VENDEDOR2, "
            "C1.NIT AS COBRADOR1, E.NIT AS EMPRESA, F1.NIT AS FIADOR1, F2.NIT AS FIADOR2 "
            "FROM TERCEROSSELF S JOIN TERCEROS T ON T.TERID = S.TERID "
            "LEFT JOIN TERCEROS V1 ON V1.TERID = S.VENDEDOR1 LEFT JOIN TERCEROS V2 ON V2.TERID = S.VENDEDOR2 "
            "LEFT JOIN TERCEROS C1 ON C1.TERID = S.COBRADOR1 "
            "LEFT JOIN TERCEROS E ON CAST(E.TERID AS VARCHAR(20)) = TRIM(CAST(S.EMPRESA AS VARCHAR(100))) "
            "LEFT JOIN TERCEROS F1 ON F1.TERID = S.FIADOR1 LEFT JOIN TERCEROS F2 ON F2.TERID = S.FIADOR2"),
            &src_);
        source.open();
        const QHash<QString, db::Value> keys = companyKeys();
        ui::progress().setItem(QStringLiteral("Datos Adicionales de Terceros"));
        ui::progress().setMaximum(source.recordCount());
        int position = 0;
        for (; !source.eof(); source.next()) {
            ui::progress().setPosition(++position);
            const QString nit = source.field(QStringLiteral("NIT")).asString();
            const auto found = keys.constFind(nit);
            if (found == keys.constEnd()) {
                result_.omitidos << QStringLiteral("Datos adicionales del tercero %1: no existe en la empresa").arg(nit);
                continue;
            }
            if (!exists(QStringLiteral("TERCEROSSELF"), *found)) bare(QStringLiteral("TERCEROSSELF"), *found);
            Row values;
            for (const char* col : {"VENDEDOR1", "VENDEDOR2", "COBRADOR1", "EMPRESA", "FIADOR1", "FIADOR2"}) {
                const QString other = source.field(QLatin1String(col)).asString();
                values.insert(QLatin1String(col), other.isEmpty() ? db::Value() : keys.value(other));
            }
            values.insert(QStringLiteral("MAXPLAZO"), orNull(source.field(QStringLiteral("MAXPLAZO"))));
            values.insert(QStringLiteral("LISTAVALART"), source.field(QStringLiteral("LISTAVALART")).asString().trimmed());
            values.insert(QStringLiteral("OBSERVCAR"), source.field(QStringLiteral("OBSERVCAR")).asString().trimmed());
            values.insert(QStringLiteral("TERID"), *found);
            execute(QStringLiteral("UPDATE TERCEROSSELF SET VENDEDOR1 = :VENDEDOR1, VENDEDOR2 = :VENDEDOR2, "
                                   "COBRADOR1 = :COBRADOR1, EMPRESA = :EMPRESA, FIADOR1 = :FIADOR1, FIADOR2 = :FIADOR2, "
                                   "MAXPLAZO = :MAXPLAZO, LISTAVALART = :LISTAVALART, OBSERVCAR = :OBSERVCAR "
                                   "WHERE TERID = :TERID"),
                    values, [] {});
        }
    }

    void marketing()
    {
        db::Query source(origen_, QStringLiteral(
            "SELECT T.NIT, M.ESTCIVIL, M.NOMCONYU, M.FECNACCON, M.NOMHIJO1, M.FECNACH1, M.NOMHIJO2, M.FECNACH2, "
            "M.NOMHIJO3, M.FECNACH3 FROM TERMERCADEO M JOIN TERCEROS T ON T.TERID = M.TERID"),
            &src_);
        source.open();
        const QHash<QString, db::Value> keys = companyKeys();
        ui::progress().setItem(QStringLiteral("Datos de Mercadeo "));
        ui::progress().setMaximum(source.recordCount());
        int position = 0;
        const QStringList cols{QStringLiteral("ESTCIVIL"), QStringLiteral("NOMCONYU"), QStringLiteral("NOMHIJO1"),
                               QStringLiteral("NOMHIJO2"), QStringLiteral("NOMHIJO3"), QStringLiteral("FECNACCON"),
                               QStringLiteral("FECNACH1"), QStringLiteral("FECNACH2"), QStringLiteral("FECNACH3")};
        for (; !source.eof(); source.next()) {
            ui::progress().setPosition(++position);
            const QString nit = source.field(QStringLiteral("NIT")).asString();
            const auto found = keys.constFind(nit);
            if (found == keys.constEnd()) {
                result_.omitidos << QStringLiteral("Datos de mercadeo del tercero %1: no existe en la empresa").arg(nit);
                continue;
            }
            Row values;
            for (const QString& col : cols) values.insert(col, orNull(source.field(col)));
            values.insert(QStringLiteral("TERID"), *found);
            const bool present = exists(QStringLiteral("TERMERCADEO"), *found);
            if (add_) {
                if (present) continue;  // kept as it is
                execute(QStringLiteral("INSERT INTO TERMERCADEO (TERID, %1) VALUES (:TERID, :%2)")
                            .arg(cols.join(QLatin1String(", ")), cols.join(QLatin1String(", :"))),
                        values, [] {});
                continue;
            }
            if (!present) bare(QStringLiteral("TERMERCADEO"), *found);
            QStringList sets;
            for (const QString& col : cols) sets << col + QStringLiteral(" = :") + col;
            execute(QStringLiteral("UPDATE TERMERCADEO SET %1 WHERE TERID = :TERID").arg(sets.join(QLatin1String(", "))),
                    values, [] {});
        }
    }

    db::Connection& origen_;
    db::Connection& empresa_;
    bool add_;
    bool service_ = false;
    db::Transaction src_;
    db::Transaction dst_;
    QStringList columns_;
    QHash<QString, QHash<QString, db::Value>> catalogues_;
    ResultadoImportacionTerceros result_;
};

}  // namespace

void setServiceCityCodes(std::optional<QSet<QString>> codes)
{
    cityCodes() = std::move(codes);
}

const std::optional<QSet<QString>>& serviceCityCodes()
{
    return cityCodes();
}

ResultadoImportacionTerceros ImportacionTerceros::importarTerceros(db::Connection& origen, db::Connection& empresa,
                                                                    bool vadicionar)
{
    Import import(origen, empresa, vadicionar);
    return import.run();  // an error leaves both transactions to roll back as the import ends
}

ResultadoImportacionTerceros ImportacionTerceros::ImportaTerceros(bool vadicionar)
{
    TDatosCAux& aux = DatosCAux();
    return importarTerceros(aux.IBCBDAnterior, aux.IBCBDActual, vadicionar);
}

}  // namespace qor
