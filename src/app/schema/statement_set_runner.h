#pragma once
// Runs a set of structure-upgrade steps on a company database, with the progress window:
//  - a list step runs each statement of a script on its own; a statement that fails
//    because its object is already there ("already exists", a duplicate key, a column
//    already wider) is passed over silently, any other failure is shown as a warning and
//    the list goes on;
//  - a guarded step probes the database and acts in one transaction; a failure rolls it
//    back silently and the set goes on with the next step.
// Every failure other than the tolerated ones is counted: a set with failures must not be
// taken as done (its date is not stored, so it runs again next time).
//
// A brand-new database takes the fast way (Fresh): the statements of a list share one
// transaction and any failure other than the tolerated ones stops the creation.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qor::db {
class Connection;
class Query;
class Transaction;
}  // namespace qor::db

namespace qor::ui {
class ProgressScope;
}

namespace qor {

// The four phrases by which the server says that an earlier run already did the work.
bool isToleratedUpgradeError(const QString& errorText);

class StatementSetRunner {
public:
    enum class Mode { Upgrade, Fresh };

    StatementSetRunner(db::Connection& company, Mode mode);
    ~StatementSetRunner();
    StatementSetRunner(const StatementSetRunner&) = delete;
    StatementSetRunner& operator=(const StatementSetRunner&) = delete;

    db::Connection& company() const { return company_; }
    Mode mode() const { return mode_; }

    // Shows the progress window with the set's number of steps (0: counted from the lists).
    void begin(int maximum);
    void end();

    // Runs every statement of the script (a resource path) as a list step.
    void runList(const QString& scriptPath);
    // Runs one statement in its own transaction on the connection; false when it failed
    // for another reason than the tolerated ones (already shown to the user).
    bool runStatement(db::Connection& connection, const QString& sql);
    // Runs a guarded step in one transaction on the company database.
    void guarded(const std::function<void(db::Transaction&)>& step);

    // Quiet: failures are counted but not shown (the freight set runs without messages).
    void setQuiet(bool quiet) { quiet_ = quiet; }
    // A failure found by a step outside the runner (a seed row, a stopped step).
    void recordFailure(const QString& text) { fail(text); }
    // Moves the bar by one for work done outside the runner's steps.
    void advanceItem(const QString& item) { advance(item); }

    int failures() const { return failures_; }
    const QStringList& failureTexts() const { return failureTexts_; }

private:
    void advance(const QString& item);
    void fail(const QString& text);

    db::Connection& company_;
    Mode mode_;
    std::unique_ptr<ui::ProgressScope> progress_;
    int counter_ = 1;
    bool quiet_ = false;
    int failures_ = 0;
    QStringList failureTexts_;
};

// Statements run on their own connection, one at a time (TActEstructuraBD).
class TActEstructuraBD {
public:
    // Clears the query, sets the text and opens it (a SELECT) or executes it.
    static void EjecutarSQL(db::Query& query, const QString& sql);
    // Runs one statement on the connection; errors reach the caller.
    static void EjecutarSQL(db::Connection& connection, const QString& sql);
    // Runs one statement in its own transaction and never raises: a failure other than the
    // tolerated ones is shown as a warning. True when the statement did its work or found
    // it done.
    static bool TryExceptSQL(db::Connection& connection, const QString& sql);

    // The main set on the open company (and its log database): true when every statement
    // did its work or found it done.
    static bool ActualizarEstructuraBD();
};

}  // namespace qor
