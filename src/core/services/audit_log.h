#pragma once
// The audit trail: one line in LOGAUDI of the company's log database for every significant
// action, the start and end times of long runs in SEGUIMIENTO, and the administrative
// actions in LOGAUDI of the administration database. Every line is committed at once,
// outside any posting transaction, so it stays when the posting is rolled back; only the
// lines that tell of the posting itself go with its unit of work (AddLogEnTransaccion):
// they wait in LOGPENDIENTE of the company database, written and committed by the unit
// alone, and are carried to LOGAUDI in batches (TrasladarPendientes).

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class AuditLog {
public:
    // Code: the caller's number for the action; accepted and not stored.
    // The text gets " Suc.: " and the branch code, is cut to 500 characters and loses its
    // single quotes. Nothing is written while no log database is connected.
    static void AddLog(const QString& code, const QString& text);
    // The same line, written inside a unit of work on the company database (the posting
    // of a voucher) instead of at once: it goes into LOGPENDIENTE of the company database in
    // the unit, so it is kept exactly when the unit commits and goes when it rolls back or
    // never ends. A line that stays locked after its attempts raises, and the unit is rolled
    // back. Without an active unit on the company database the line is written at once, as
    // AddLog does.
    static void AddLogEnTransaccion(const QString& code, const QString& text, db::Transaction& unidad);
    // True when the unit carries a line of its own (AddLogEnTransaccion).
    static bool LogEnLaUnidad(const db::Transaction& unidad);
    // A line of such a unit that only holds if its next commit attempt succeeds (the
    // commit's own success line): written inside the unit behind a savepoint, and taken
    // back by RetirarLogProvisional when the attempt fails.
    static void AddLogProvisional(const QString& code, const QString& text, db::Transaction& unidad);
    static void RetirarLogProvisional(db::Transaction& unidad);
    // A unit committed with that many lines of its own: they are carried once this program
    // has left a batch of them waiting.
    static void LineasConfirmadas(int lineas);
    // Carries the waiting lines to LOGAUDI, oldest first, many in each unit of work spanning
    // both databases (inserted there, deleted here, in a two-phase commit): each line lands
    // exactly once. Called after a batch of commits, at the company's opening and before it
    // is closed, and before LOGAUDI is read. Never raises: lines it cannot carry (another
    // workstation carries them, a company without the table) keep waiting. Answers how many
    // it carried.
    static int TrasladarPendientes();
    // True when lines wait to be carried (committed by this program, or found in the table).
    static bool HayPendientes();
    // A unit that spans both databases (a carry) and was cut short between the two phases
    // of its commit (the program died) leaves its parts in limbo in the company and log
    // databases; they are ended as the commit would have ended them, so each line is in
    // LOGPENDIENTE or in LOGAUDI, never in both nor in neither. Called once both databases
    // are connected.
    static void ResolverUnidadesInterrumpidas();
    // Opens a tracked run (empty id) and returns its id, or closes the run with that id.
    // Never raises: any failure gives an empty id.
    static QString AddLogSeg(const QString& id, const QString& text);
    // The administration database's audit; the text is stored whole.
    static void AddLogAdmin(const QString& code, const QString& text);
};

}  // namespace qor
