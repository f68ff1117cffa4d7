#pragma once
// Units of work on the direct connections: starting a transaction, committing it with
// retries while other workstations hold conflicting locks, rolling it back without
// raising, and running one statement with retries. Every commit leaves an audit line.

#include <QString>
#include <chrono>
#include <functional>

namespace qor::db {
class Connection;
class Transaction;
class Query;
}  // namespace qor::db

namespace qor {

// How lock conflicts are waited out. The pause is a setting so tests can shorten it.
struct RetryPolicy {
    std::chrono::milliseconds pause{800};
    std::function<void()> afterPause;  // told of each pause (progress, diagnostics)
};

class LibTransactions {
public:
    RetryPolicy& retryPolicy() { return retry_; }

    void StartTr(db::Connection& C, db::Transaction& Tr);
    bool HasTr(db::Connection& C, db::Transaction& Tr) const;
    bool HacerCommit(db::Transaction& Tr, bool IsRet, int MaxReintentos);
    bool CommitTr(db::Transaction& ATr, bool IsRet);
    void RollbackTr(db::Transaction& ATr, bool IsRet);
    bool HacerRollback(db::Transaction& Tr);
    bool ExecSQLConReintentos(db::Query& Query, int MaxReintentos);
    // The same for work that must not go on without the statement: a lock conflict that
    // outlasts the last attempt raises a DbError (a lock conflict) so the caller rolls back;
    // its text is the caller's message, or a general one.
    void ExecSQLConReintentosOError(db::Query& Query, int MaxReintentos, const QString& mensaje = {});
    void LimpiarCon(db::Query& consulta);
    bool ExisteCampoBD(const QString& vTabla, const QString& vCampo);

    // The pause after a lock conflict, then the pending events of the program.
    void pausaReintento();

protected:
    // Saving and restoring the positions of the screens' datasets around a hard commit or
    // a rollback of Tr; TLib binds them to its bookmark keeping.
    virtual void GetBookMarksForCommit(db::Transaction& Tr) {}
    virtual void SetBookMarksAfterCommit() {}

private:
    RetryPolicy retry_;
};

}  // namespace qor
