#include "app/schema/statement_set_runner.h"

#include "app/schema/batched_script.h"
#include "app/schema/main_structure_upgrade.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

bool isToleratedUpgradeError(const QString& errorText)
{
    const QString t = errorText.toUpper();
    return t.contains(QLatin1String("VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT")) ||
           t.contains(QLatin1String("ALREADY EXISTS")) || t.contains(QLatin1String("STORE DUPLICATE")) ||
           t.contains(QLatin1String("MUST BE AT LEAST"));
}

StatementSetRunner::StatementSetRunner(db::Connection& company, Mode mode) : company_(company), mode_(mode) {}

StatementSetRunner::~StatementSetRunner() = default;

void StatementSetRunner::begin(int maximum)
{
    progress_ = std::make_unique<ui::ProgressScope>(QStringLiteral("Actualizando Estructura BD"), maximum);
    ui::progress().setItem(QStringLiteral(" Espera un momento"));
    counter_ = 1;
}

void StatementSetRunner::end()
{
    progress_.reset();
}

void StatementSetRunner::advance(const QString& item)
{
    if (progress_) progress_->step(item);
}

void StatementSetRunner::fail(const QString& text)
{
    ++failures_;
    failureTexts_ << text;
}

void StatementSetRunner::runList(const QString& scriptPath)
{
    const QString script = readSchemaResource(scriptPath);
    if (mode_ == Mode::Fresh) {
        runBatchedScript(company_, script, [](const db::ScriptStatement&, const db::DbError& e) {
            return isToleratedUpgradeError(e.text());
        });
        advance(QStringLiteral(" Espera un momento..."));
        return;
    }
    for (const db::ScriptStatement& s : db::splitSqlScript(script)) {
        advance(QStringLiteral(" Espera un momento actualizando: %1").arg(counter_));
        runStatement(company_, s.sql);
        ++counter_;
    }
}

bool StatementSetRunner::runStatement(db::Connection& connection, const QString& sql)
{
    db::Transaction tr(connection, QStringLiteral("ACTESTRUCTURA"));
    try {
        tr.start();
        db::Query q(connection, &tr);
        q.setParamCheck(false);
        q.setSql(sql);
        q.exec();
        tr.commit();
        return true;
    } catch (const db::DbError& e) {
        if (tr.isActive()) {
            try {
                tr.rollback();
            } catch (const db::DbError&) {
            }
        }
        if (isToleratedUpgradeError(e.text())) return true;
        fail(e.text());
        if (!quiet_) ui::dialogs().warning(e.text());
        return false;
    }
}

void StatementSetRunner::guarded(const std::function<void(db::Transaction&)>& step)
{
    advance(QStringLiteral(" Espera un momento..."));
    db::Transaction tr(company_, QStringLiteral("ACTESTRUCTURAG"));
    try {
        tr.start();
        step(tr);
        if (tr.isActive()) tr.commit();
    } catch (const db::DbError& e) {
        if (tr.isActive()) {
            try {
                tr.rollback();
            } catch (const db::DbError&) {
            }
        }
        if (isToleratedUpgradeError(e.text())) return;
        if (mode_ == Mode::Fresh) throw;
        fail(e.text());
    }
}

void TActEstructuraBD::EjecutarSQL(db::Query& query, const QString& sql)
{
    query.clear();
    query.setParamCheck(false);
    query.setSql(sql);
    if (sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        query.open();
    else
        query.exec();
    query.setParamCheck(true);
}

void TActEstructuraBD::EjecutarSQL(db::Connection& connection, const QString& sql)
{
    db::Query q(connection);
    q.setParamCheck(false);
    q.setSql(sql);
    q.exec();
}

bool TActEstructuraBD::TryExceptSQL(db::Connection& connection, const QString& sql)
{
    StatementSetRunner runner(connection, StatementSetRunner::Mode::Upgrade);
    return runner.runStatement(connection, sql);
}

bool TActEstructuraBD::ActualizarEstructuraBD()
{
    TDatosCAux& aux = DatosCAux();
    StatementSetRunner runner(aux.IBCBDActual, StatementSetRunner::Mode::Upgrade);
    runMainStructureUpgrade(runner, aux.IBCBDLog.isOpen() ? &aux.IBCBDLog : nullptr);
    return runner.failures() == 0;
}

}  // namespace qor
