#include "core/services/record_writer.h"

#include <QRegularExpression>
#include <optional>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::FieldType;
using data::NavButton;

// The row to write: the table and, for each data field after field 0, its column and value.
struct RecordWriter::Fila {
    QString table;        // upper case, checked
    std::vector<int> fields;
    QStringList columns;  // quoted
    std::vector<db::Value> values;
};

namespace {

constexpr int kIntentos = 10;

// The refusals of the company database's own validations, tested in this order.
const std::pair<const char*, const char*> kErroresInsertar[] = {
    {"UNIQUE INDEX", "Advertencia al Insertar.  Registro ya Existente."},
    {"CANTIDAD CON DECIMALES", "Advertencia al Insertar.  Decimales en Cantidad."},
    {"QOR_VALOR_NIIF", "Advertencia al Insertar.  Valor 2649 Debe ser Igual a Cero"},
    {"QOR_AREAD", "Advertencia al Insertar.  Area del detalle no pertenece al master"},
    {"QOR_BFINDEREC_BD", "Advertencia al Insertar. Recibo Asentado"},
};
const QString kGeneralInsertar = QStringLiteral(
    "Advertencia al Insertar. No se pudo Insertar Registro por Validación Interna de Base de Datos.");
const QString kBloqueoInsertar = QStringLiteral(
    "Advertencia al Insertar. Otro usuario tiene bloqueado el registro; no se pudo insertar. Intente de nuevo.");
const QString kUnicoGrabar = QStringLiteral("Advertencia al Grabar.  Registro ya Existente.");
const QString kBloqueoGrabar = QStringLiteral(
    "Advertencia al Grabar. Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo.");
const QString kNoExisteGrabar = QStringLiteral(
    "Advertencia al Grabar. El registro ya no existe; otro usuario pudo haberlo eliminado.");

db::Connection& conexionDe(Dataset& ds)
{
    return ds.connection() ? *ds.connection() : DatosCAux().IBCBDActual;
}

QString markers(const QString& prefix, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i) out << QStringLiteral(":%1%2").arg(prefix).arg(i);
    return out.join(QStringLiteral(", "));
}

}  // namespace

QString RecordWriter::tablaDeConsulta(const QString& sql)
{
    const int from = int(sql.indexOf(QLatin1String("FROM")));
    if (from < 0) return sql.trimmed();
    const QString after = sql.mid(from + 4, 20).trimmed();
    if (after.startsWith(QLatin1Char('('))) return QStringLiteral("usuahosp");
    // a quoted name (the statement this service reopens a dataset on): the name inside
    if (after.startsWith(QLatin1Char('"'))) {
        const qsizetype fin = after.indexOf(QLatin1Char('"'), 1);
        if (fin > 1) return after.mid(1, fin - 1);
    }
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_$]+"));
    const auto m = word.match(after);
    return m.hasMatch() ? m.captured(0) : after.section(QLatin1Char(' '), 0, 0);
}

// The row of the dataset: names checked against the catalogue, values as typed
// (timestamps of client datasets as dates; date-times too when datesOnly).
RecordWriter::Fila RecordWriter::construirFila(Dataset& ds, db::Connection& c, const QString& table, bool datesOnly)
{
    Fila fila;
    db::Catalog cat(c);
    cat.checkedTable(table);
    fila.table = table.trimmed().toUpper();
    for (int i = 1; i < ds.fieldCount(); ++i) {
        const data::FieldDef& f = ds.fieldDef(i);
        if (!f.isData()) continue;
        if (!f.originTable.isEmpty() && f.originTable.compare(fila.table, Qt::CaseInsensitive) != 0)
            continue;  // a column joined from another table
        if (f.originTable.isEmpty() && f.kind == data::FieldKind::Data && ds.isOpen() && !cat.hasColumn(fila.table, f.name))
            continue;  // a value the statement computes (a zone code and route number shown beside the row)
        fila.columns << cat.checkedColumn(fila.table, f.name);
        fila.fields.push_back(i);
        db::Value v = ds.value(i);
        const bool dateOnly = f.type == FieldType::TimeStamp || (datesOnly && f.type == FieldType::DateTime);
        if (!v.isNull() && dateOnly) v = db::Value(QDateTime(v.asDateTime().date(), QTime(0, 0)));
        fila.values.push_back(v);
    }
    if (fila.columns.isEmpty())
        throw db::DbError(QStringLiteral("%1 no tiene campos que escribir en la tabla %2").arg(ds.name(), fila.table));
    return fila;
}

std::optional<RecordWriter::Fila> RecordWriter::filaOAviso(Dataset& ds, const QString& table, bool datesOnly,
                                                           const QString& alias)
{
    try {
        if (!alias.isEmpty() && !db::Catalog::isPlainIdentifier(alias))
            throw db::DbError(QStringLiteral("Alias de tabla no válido: %1").arg(alias));
        return construirFila(ds, conexionDe(ds), table, datesOnly);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        return std::nullopt;
    }
}

namespace {

// "alias.COLUMNA = :Kn" for the first k columns written.
QStringList condicionesLlave(const QStringList& columns, int k, const QString& alias)
{
    QStringList out;
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    for (int i = 0; i < k; ++i) out << QStringLiteral("%1%2 = :K%3").arg(prefix, columns[i]).arg(i + 1);
    return out;
}

}  // namespace

bool RecordWriter::Insertar(Dataset& ds, data::NavigatorButtons* nav, int numKeys)
{
    return Insertar(ds, nav, numKeys, EscrituraConjunta());
}

bool RecordWriter::Insertar(Dataset& ds, data::NavigatorButtons* nav, int numKeys, const EscrituraConjunta& tambien)
{
    const auto fila = filaOAviso(ds, tablaDeConsulta(ds.sql()), false, {});
    if (!fila) return false;
    const int k = std::clamp(numKeys, 1, std::min<int>(5, int(fila->fields.size())));
    QString reopen;
    if (ds.sql().contains(QLatin1String("FROM")))
        reopen = QStringLiteral("SELECT * FROM %1 WHERE %2")
                     .arg(db::Catalog::quoted(fila->table),
                          condicionesLlave(fila->columns, k, {}).join(QStringLiteral(" AND ")));
    return insertar(ds, nav, *fila, k, reopen, false, false, tambien);
}

bool RecordWriter::Insertar(Dataset& ds, data::NavigatorButtons* nav, const QString& alias,
                            const QString& baseQuery, int numKeys)
{
    const auto fila = filaOAviso(ds, tablaDeConsulta(ds.sql()), true, alias);
    if (!fila) return false;
    const int k = std::clamp(numKeys, 1, std::min<int>(5, int(fila->fields.size())));
    QString reopen;
    if (ds.sql().contains(QLatin1String("FROM")))
        reopen = baseQuery + QStringLiteral(" and ") + condicionesLlave(fila->columns, k, alias).join(QStringLiteral(" and "));
    return insertar(ds, nav, *fila, k, reopen, false, true);
}

bool RecordWriter::Insertar(Dataset& ds, data::NavigatorButtons* nav, const QString& alias,
                            const QString& baseQuery, const QString& table, int numKeys)
{
    const auto fila = filaOAviso(ds, table, false, alias);
    if (!fila) return false;
    const int k = std::clamp(numKeys, 1, int(fila->fields.size()));
    QString reopen;
    if (!table.trimmed().isEmpty() && !baseQuery.trimmed().isEmpty())
        reopen = baseQuery + QStringLiteral(" and ") + condicionesLlave(fila->columns, k, alias).join(QStringLiteral(" and "));
    return insertar(ds, nav, *fila, k, reopen, true, false);
}

QString RecordWriter::sentenciaInsert(const Fila& fila)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::Catalog::quoted(fila.table), fila.columns.join(QStringLiteral(", ")),
             markers(QStringLiteral("P"), int(fila.values.size())));
}

QString RecordWriter::sentenciaUpdate(const Fila& fila, const QString& keyColumn)
{
    QStringList sets;
    for (int i = 0; i < fila.columns.size(); ++i) sets << QStringLiteral("%1 = :P%2").arg(fila.columns[i]).arg(i + 1);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :K1")
        .arg(db::Catalog::quoted(fila.table), sets.join(QStringLiteral(", ")), keyColumn);
}

void RecordWriter::bindValores(db::Query& q, const Fila& fila)
{
    for (std::size_t i = 0; i < fila.values.size(); ++i) q.bind(QStringLiteral("P%1").arg(i + 1), fila.values[i]);
}

bool RecordWriter::insertar(Dataset& ds, data::NavigatorButtons* nav, const Fila& fila, int numKeys,
                            const QString& reopenSql, bool generalConSalto, bool mensajesCortos,
                            const EscrituraConjunta& tambien)
{
    db::Connection& c = conexionDe(ds);
    QString sql = sentenciaInsert(fila);
    std::optional<db::UnitOfWork> unidad;
    if (tambien) {
        try {
            sql += QStringLiteral(" RETURNING ") + db::Catalog(c).checkedColumn(fila.table, ds.fieldDef(0).name);
        } catch (const db::DbError& e) {
            ui::dialogs().error(e.text());
            return false;
        }
        unidad.emplace(c, QStringLiteral("INSERTAR"));
    }
    db::Query q(c, sql, unidad ? &unidad->transaction() : nullptr);
    bindValores(q, fila);
    try {
        if (!Lib().ExecSQLConReintentos(q, kIntentos)) {
            ui::dialogs().warning(kBloqueoInsertar);
            return false;
        }
    } catch (const db::DbError& e) {
        const QString upper = e.text().toUpper();
        if (mensajesCortos) {
            if (upper.contains(QLatin1String("UNIQUE INDEX")))
                ui::dialogs().warning(QString::fromUtf8(kErroresInsertar[0].second));
            else
                ui::dialogs().error(e.text());
            return false;
        }
        avisarErrorAlInsertar(e, generalConSalto);
        return false;
    }
    if (tambien) {
        try {
            tambien(unidad->transaction(), q.field(0));
            unidad->commit();
        } catch (const db::DbError& e) {
            ui::dialogs().error(e.text());
            return false;  // the unit of work rolls the row back
        }
    }

    // the row is written: drop the dataset's own insert and show the row as stored
    data::pressOrRun(nav, ds, NavButton::Cancel);
    try {
        if (!reopenSql.isEmpty()) {
            ds.setSql(reopenSql);
            ds.clearParams();
            for (int i = 0; i < numKeys; ++i) ds.bind(QStringLiteral("K%1").arg(i + 1), fila.values[std::size_t(i)]);
            ds.open();
        } else if (ds.active()) {
            ds.refresh();
        }
        if (ds.active()) ds.last();
    } catch (const std::exception& e) {
        ui::dialogs().message(QString::fromUtf8(e.what()));
    }
    return true;
}

bool RecordWriter::Grabar(Dataset& ds)
{
    db::Connection& c = conexionDe(ds);
    std::optional<Fila> fila;
    QString keyColumn;
    try {
        fila = construirFila(ds, c, tablaDeConsulta(ds.sql()), true);
        keyColumn = db::Catalog(c).checkedColumn(fila->table, ds.fieldDef(0).name);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        return false;
    }
    db::Query q(c, sentenciaUpdate(*fila, keyColumn));
    bindValores(q, *fila);
    q.bind(QStringLiteral("K1"), ds.value(0));
    return grabar(ds, q);
}

bool RecordWriter::Grabar(Dataset& ds, const QString& table)
{
    db::Connection& c = conexionDe(ds);
    std::optional<Fila> fila;
    QString keyColumn;
    db::Value keyValue;
    try {
        fila = construirFila(ds, c, table, false);
        const QStringList pk = db::Catalog(c).primaryKey(fila->table);
        if (pk.isEmpty()) throw db::DbError(QStringLiteral("La tabla %1 no tiene llave primaria").arg(fila->table));
        keyColumn = db::Catalog::quoted(pk.first());
        keyValue = ds.field(pk.first()).value();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return false;
    }
    db::Query q(c, sentenciaUpdate(*fila, keyColumn));
    bindValores(q, *fila);
    q.bind(QStringLiteral("K1"), keyValue);
    return grabar(ds, q);
}

bool RecordWriter::grabar(Dataset& ds, db::Query& q)
{
    bool written = false;
    try {
        if (!Lib().ExecSQLConReintentos(q, kIntentos)) ui::dialogs().warning(kBloqueoGrabar);
        else if (q.rowsAffected() == 0) ui::dialogs().warning(kNoExisteGrabar);
        else written = true;
    } catch (const db::DbError& e) {
        if (e.text().toUpper().contains(QLatin1String("UNIQUE INDEX"))) ui::dialogs().warning(kUnicoGrabar);
        else ui::dialogs().error(e.text());
    }
    // in every case the dataset shows what the database holds
    if (ds.active()) {
        ds.cancelUpdates();
        ds.refresh();
    }
    return written;
}

void RecordWriter::InsertarAdmin(Dataset& ds, data::NavigatorButtons* nav)
{
    db::Connection& c = DatosCAux().IBCBDAdmin;
    const Fila fila = construirFila(ds, c, ds.sql().trimmed(), false);
    db::Query q(c, sentenciaInsert(fila));
    bindValores(q, fila);
    if (!Lib().ExecSQLConReintentos(q, kIntentos))
        throw db::DbError(QStringLiteral("update conflict: no se pudo insertar en %1").arg(fila.table));
    data::pressOrRun(nav, ds, NavButton::Cancel);
    data::pressOrRun(nav, ds, NavButton::Refresh);
    ds.locate(ds.fieldDef(fila.fields.front()).name, fila.values.front(), {.caseInsensitive = true});
}

SentenciaInsert RecordWriter::CampoInsert(Dataset& ds)
{
    const Fila fila = construirFila(ds, conexionDe(ds), tablaDeConsulta(ds.sql()).trimmed(), false);
    SentenciaInsert out;
    out.sql = sentenciaInsert(fila);
    for (std::size_t i = 0; i < fila.values.size(); ++i)
        out.params.emplace_back(QStringLiteral("P%1").arg(i + 1), fila.values[i]);
    return out;
}

bool RecordWriter::ValidaUpdate(Dataset&)
{
    return true;
}

namespace {

// Opens a lookup; a value longer than its column can equal no row of it (false).
bool openUnlessTooLong(db::Query& q)
{
    try {
        q.open();
        return true;
    } catch (const db::DbError& e) {
        if (e.contains(QStringLiteral("string right truncation"))) return false;
        throw;
    }
}

QString lockupEn(db::Connection& c, const QString& value, const QString& table, const QString& keyColumn,
                 const QString& returnedColumn)
{
    if (value.trimmed().isEmpty()) return {};
    db::Catalog cat(c);
    const QString t = cat.checkedTable(table);
    const QString key = cat.checkedColumn(table, keyColumn);
    const QString ret = cat.checkedColumn(table, returnedColumn);
    db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = :VALOR").arg(ret, t, key));
    if (!openUnlessTooLong(q.bind(QStringLiteral("VALOR"), value))) return {};
    return q.isEmpty() ? QString() : q.field(0).asString();
}

}  // namespace

QString RecordWriter::Lockup(const QString& value, const QString& table, const QString& keyColumn,
                             const QString& returnedColumn)
{
    return lockupEn(DatosCAux().IBCBDActual, value, table, keyColumn, returnedColumn);
}

QString RecordWriter::LockupOfi(const QString& value, const QString& table, const QString& keyColumn,
                                const QString& returnedColumn)
{
    return lockupEn(DatosCAux().IBCBDActual, value, table, keyColumn, returnedColumn);
}

QString RecordWriter::LockupAnt(const QString& value, const QString& table, const QString& keyColumn,
                                const QString& returnedColumn)
{
    return lockupEn(DatosCAux().IBCBDAnterior, value, table, keyColumn, returnedColumn);
}

bool RecordWriter::Buscar(const QString& value, const QString& table, const QString& column)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Catalog cat(c);
    const QString t = cat.checkedTable(table);
    const QString col = cat.checkedColumn(table, column);
    db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :VALOR").arg(t, col));
    if (!openUnlessTooLong(q.bind(QStringLiteral("VALOR"), value))) return false;
    return q.field(0).asLargeInt() > 0;
}

bool RecordWriter::CompAsentado(const QString& movid)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT FECASENT FROM MOVI WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    return !q.isEmpty() && !q.field(0).asString().trimmed().isEmpty();
}

void avisarErrorAlInsertar(const db::DbError& e, bool generalConSalto)
{
    if (e.isLockConflict()) {
        ui::dialogs().warning(kBloqueoInsertar);
        return;
    }
    const QString upper = e.text().toUpper();
    for (const auto& [needle, message] : kErroresInsertar) {
        if (upper.contains(QLatin1String(needle))) {
            ui::dialogs().warning(QString::fromUtf8(message));
            return;
        }
    }
    ui::dialogs().warning(kGeneralInsertar + (generalConSalto ? QStringLiteral("\n") : QString()) + e.text());
}

void RecordWriter::MenErrorBorra(const QString& error)
{
    GlobalC().gMenErrorBorra.clear();
    const QString mayus = error.toUpper();
    if (!mayus.contains(QLatin1String("FOREIGN KEY"))) return;
    QString resto = mayus.mid(std::max(0, int(mayus.indexOf(QLatin1String("ON TABLE")))));
    resto.remove(QStringLiteral("ON TABLE "));
    resto.remove(QLatin1Char('\''));
    resto.remove(QLatin1Char('"'));  // the engine quotes the table's name
    int fin = resto.indexOf(QLatin1Char('\n'));
    if (fin < 0) fin = resto.indexOf(QLatin1String("FOREIGN KEY"));
    GlobalC().gMenErrorBorra = QStringLiteral(" en la tabla ") + (fin < 0 ? QString() : resto.left(fin));
}

}  // namespace qor
