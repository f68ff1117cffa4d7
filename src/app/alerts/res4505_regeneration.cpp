#include "app/alerts/res4505_regeneration.h"

#include <QDate>
#include <map>

#include "app/alerts/res4505_variables.h"
#include "core/services/process_warnings.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

using Values = std::map<QString, db::Value>;

const QString kSaveProblem = QStringLiteral("Problemas al guardar el registro Res4505 de ");

void reportProblem(const QString& text, bool vprog)
{
    if (vprog)
        ui::dialogs().warning(text);
    else
        processWarnings().warn(text);
}

QDate fixedDate(const char* isoText)
{
    return QDate::fromString(QLatin1String(isoText), Qt::ISODate);
}

// A variable's value from a text of a template or of the resolution's table.
db::Value variableValue(const Variable4505& v, const char* text)
{
    if (v.kind == VariableKind::Date) return fixedDate(text);
    if (v.kind == VariableKind::Code) return QString::fromLatin1(text).toInt();
    return QString::fromLatin1(text).toDouble();
}

// A date given by a script: month/day/year (quotes around it are dropped); invalid: null.
QDate scriptDate(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')) && text.size() >= 2)
        text = text.mid(1, text.size() - 2);
    QDate d = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
    if (!d.isValid()) d = QDate::fromString(text, Qt::ISODate);
    return d;
}

class Records {
public:
    Records(db::Connection& c, db::Transaction& tr) : c_(c), tr_(tr) {}

    // The current record of the patient under the payer and contract type (empty: none).
    Values current(const db::Value& patient, const db::Value& payer, const db::Value& contractType)
    {
        db::Query q(c_, QStringLiteral("SELECT FIRST 1 * FROM USUARES4505 WHERE USUAID = :USUAID "
                                       "AND ENTID IS NOT DISTINCT FROM :ENTID AND TIPOCON IS NOT DISTINCT FROM :TIPOCON "
                                       "ORDER BY USUARESID DESC"),
                    &tr_);
        q.bind(QStringLiteral("USUAID"), patient).bind(QStringLiteral("ENTID"), payer).bind(QStringLiteral("TIPOCON"), contractType);
        return row(q.open());
    }

    Values row(const db::Query& q) const
    {
        Values out;
        if (q.eof()) return out;
        for (int i = 0; i < int(q.columns().size()); ++i) out[q.columns()[i].name.toUpper()] = q.field(i);
        return out;
    }

    // Inserts the record; its key.
    db::Value insert(const Values& values)
    {
        QStringList cols, params;
        for (const auto& [col, value] : values) {
            if (col == QLatin1String("USUARESID")) continue;
            cols << col;
            params << QLatin1Char(':') + col;
        }
        // the columns are the table's own (read from it or from the program's variable table)
        db::Query q(c_, QStringLiteral("INSERT INTO USUARES4505 (%1) VALUES (%2) RETURNING USUARESID")
                            .arg(cols.join(QLatin1String(", ")), params.join(QLatin1String(", "))),
                    &tr_);
        for (const auto& [col, value] : values)
            if (col != QLatin1String("USUARESID")) q.bind(col, value);
        q.exec();
        return q.field(0);
    }

    void update(const db::Value& key, const Values& values)
    {
        if (values.empty()) return;
        QStringList sets;
        for (const auto& [col, value] : values) sets << col + QStringLiteral(" = :") + col;
        db::Query q(c_, QStringLiteral("UPDATE USUARES4505 SET %1 WHERE USUARESID = :CLAVE4505").arg(sets.join(QLatin1String(", "))),
                    &tr_);
        for (const auto& [col, value] : values) q.bind(col, value);
        q.bind(QStringLiteral("CLAVE4505"), key).exec();
    }

    // Dating by a service without variables: the current record takes the event, in place
    // when it is of the same month, else in a copy of it.
    void date(Values current, const QDate& event, const db::Value& invoice, const QString& user)
    {
        const QDate recorded = current[QStringLiteral("FECHA")].asDate();
        Values stamp{{QStringLiteral("FECHA"), event},
                     {QStringLiteral("FACTSERID"), invoice},
                     {QStringLiteral("USUARIO"), user}};
        if (recorded.year() == event.year() && recorded.month() == event.month()) {
            update(current[QStringLiteral("USUARESID")], stamp);
            return;
        }
        for (auto& [col, value] : stamp) current[col] = value;
        insert(current);
    }

private:
    db::Connection& c_;
    db::Transaction& tr_;
};

}  // namespace

bool Regeneracion4505::Regen4505(const QString& VFid, bool VModo, bool vprog, const QString& vusuario,
                                 const QString& vcontrato, const QString& vfecha, const Resultados4505& resultados)
{
    TGlobalC& g = GlobalC();
    db::Connection& c = DatosCAux().IBCBDActual;
    db::UnitOfWork uow(c, QStringLiteral("RES4505"));
    db::Transaction& tr = uow.transaction();
    Records records(c, tr);

    auto invoiceNumber = [&]() {
        db::Query q(c, QStringLiteral("SELECT CODCOMPCODPREFIJONUMERO FROM FACTSER WHERE FACTSERID = :FACTSERID"), &tr);
        q.bind(QStringLiteral("FACTSERID"), VFid).open();
        return q.field(0).asString();
    };
    auto contract = [&](const db::Value& contaid) {
        db::Query q(c, QStringLiteral("SELECT ENTID, TIPOCON FROM CONTRATO WHERE CONTAID = :CONTAID"), &tr);
        q.bind(QStringLiteral("CONTAID"), contaid).open();
        return std::pair<db::Value, db::Value>(q.field(0), q.field(1));
    };
    const bool datingOn = SettingsStore::LeeVar(QStringLiteral("GALIRES4505SINNOV")) == QLatin1String("S");

    if (!VModo) {
        try {
            db::Query del(c, QStringLiteral("DELETE FROM USUARES4505 WHERE FACTSERID = :FACTSERID"), &tr);
            del.bind(QStringLiteral("FACTSERID"), VFid).exec();
            uow.commit();
            return true;
        } catch (const db::DbError&) {
            reportProblem(QStringLiteral("Problemas al Eliminar el registro Res4505 de ") + invoiceNumber(), vprog);
            return false;
        }
    }

    if (!vusuario.isEmpty()) {
        // laboratory results on the patient's current record
        const auto [payer, contractType] = contract(vcontrato);
        Values current = records.current(vusuario, payer, contractType);
        if (current.empty()) {
            ui::dialogs().warning(QStringLiteral("Problemas al Buscar el Registro Res4505 para Actualizarlo"));
            return false;
        }
        const std::pair<const char*, const QString*> given[] = {
            {"FECANTIGENO", &resultados.FECANTIGENO}, {"RESANTIGENO", &resultados.RESANTIGENO},
            {"FECSEROL", &resultados.FECSEROL},       {"RESULSEROL", &resultados.RESULSEROL},
            {"FECTOMAVIH", &resultados.FECTOMAVIH},   {"RESULVIH", &resultados.RESULVIH},
            {"FECTSH", &resultados.FECTSH},           {"FECHEMO", &resultados.FECHEMO},
            {"HEMO", &resultados.HEMO},               {"FECGLICE", &resultados.FECGLICE},
            {"FECCREA", &resultados.FECCREA},         {"CREATINA", &resultados.CREATININA},
            {"FECHEMOGLI", &resultados.FECHEMOGLI},   {"HEMOGLICO", &resultados.HEMOGLICO},
            {"FECMICROAL", &resultados.FECMICROAL},   {"FECTOMAHDL", &resultados.FECTOMAHDL},
            {"FECTOMABAC", &resultados.FECTOMABAC},   {"BACILOSCOPIA", &resultados.BACILOSCOPIA}};
        Values changes;
        for (const auto& [column, text] : given) {
            if (text->trimmed().isEmpty()) continue;
            const QString col = QLatin1String(column);
            if (col.startsWith(QLatin1String("FEC"))) {
                const QDate d = scriptDate(*text);
                if (!d.isValid()) {
                    ui::dialogs().warning(QStringLiteral("Fecha no válida en %1: %2").arg(col, *text));
                    return false;
                }
                changes[col] = d;
            } else {
                changes[col] = text->trimmed();
            }
        }
        records.update(current[QStringLiteral("USUARESID")], changes);
        if (datingOn) {
            const QDate event = scriptDate(vfecha);
            if (!event.isValid()) {
                ui::dialogs().warning(QStringLiteral("Fecha no válida: %1").arg(vfecha));
                return false;
            }
            records.date(records.current(vusuario, payer, contractType), event, db::Value(), g.gnomusuario);
        }
        uow.commit();
        return true;
    }

    // regeneration from the invoice's lines
    db::Query lines(c, QStringLiteral(
        "SELECT F.CODCOMPCODPREFIJONUMERO, F.FECHA, F.PROGRAMAID, D.SERVICIOID, U.CONTAID, U.USUAHOSID "
        "FROM DEFACTSER D JOIN FACTSER F ON F.FACTSERID = D.FACTSERID "
        "LEFT JOIN USUAXCON U ON U.USUAXCONID = F.USUAXCONID "
        "WHERE D.FACTSERID = :FACTSERID ORDER BY D.DEFACTSERID"),
        &tr);
    lines.bind(QStringLiteral("FACTSERID"), VFid).open();
    if (lines.isEmpty()) return true;
    const QString number = lines.field(0).asString();
    const QDate event = lines.field(1).asDate();
    const db::Value program = lines.field(2);
    const db::Value contaid = lines.field(4);
    const db::Value patient = lines.field(5);
    db::Query sex(c, QStringLiteral("SELECT SEXO FROM USUAHOSP WHERE USUAHOSID = :USUAHOSID"), &tr);
    const bool male = sex.bind(QStringLiteral("USUAHOSID"), patient).open().field(0).asString().trimmed() == QLatin1String("M");
    const db::Value invoice = VFid.toInt();

    for (; !lines.eof(); lines.next()) {
        db::Query tpl(c, QStringLiteral(
            "SELECT FIRST 1 T.* FROM CONTPROGSER4505 T "
            "JOIN CONTPROGSER S ON S.CONTPROGSERID = T.CONTPROGSERID "
            "JOIN PROGXCONT P ON P.PROGXCONTID = S.PROGXCONTID "
            "WHERE S.SERVICIOID = :SERVICIOID AND P.PROGRAMAID = :PROGRAMAID AND P.CONTAID = :CONTAID"),
            &tr);
        tpl.bind(QStringLiteral("SERVICIOID"), lines.field(3))
            .bind(QStringLiteral("PROGRAMAID"), program)
            .bind(QStringLiteral("CONTAID"), contaid)
            .open();
        const Values templ = records.row(tpl);
        const auto [payer, contractType] = contract(contaid);
        const Values current = records.current(patient, payer, contractType);

        if (templ.empty() && !current.empty()) {
            if (datingOn) records.date(current, event, invoice, g.gnomusuario);
            continue;
        }
        Values record;
        for (const Variable4505& v : variables4505()) {
            const QString col = QLatin1String(v.column);
            db::Value value = variableValue(v, v.newRecord);
            if (!current.empty() && !templ.empty()) value = current.at(col);  // merge starts from the current record
            if (!templ.empty()) {
                const QString t = templ.at(col).asString().trimmed();
                if (v.kind == VariableKind::Code && t != QLatin1String("-1") && !t.isEmpty()) value = t.toInt();
                if (v.kind == VariableKind::Date && t == QLatin1String("S")) value = event;
            }
            record[col] = value;
        }
        record[QStringLiteral("USUAID")] = patient;
        record[QStringLiteral("FECHA")] = event;
        record[QStringLiteral("ENTID")] = payer;
        record[QStringLiteral("TIPOCON")] = contractType;
        record[QStringLiteral("CONTAID")] = contaid;
        record[QStringLiteral("FACTSERID")] = invoice;
        record[QStringLiteral("USUARIO")] = g.gnomusuario;
        try {
            const db::Value key = records.insert(record);
            if (male) {
                Values reset;
                for (const Variable4505& v : variables4505())
                    if (v.malePatient) reset[QLatin1String(v.column)] = variableValue(v, v.malePatient);
                records.update(key, reset);
            }
        } catch (const db::DbError&) {
            reportProblem(kSaveProblem + number, vprog);
            return false;
        }
    }
    uow.commit();
    return true;
}

}  // namespace qor
