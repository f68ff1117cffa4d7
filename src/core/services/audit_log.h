#pragma once
// The audit trail: one line in LOGAUDI of the company's log database for every significant
// action, the start and end times of long runs in SEGUIMIENTO, and the administrative
// actions in LOGAUDI of the administration database. Every line is committed at once,
// outside any posting transaction, so it stays when the posting is rolled back.

#include <QString>

namespace qor {

class AuditLog {
public:
    // Code: the caller's number for the action; accepted and not stored.
    // The text gets " Suc.: " and the branch code, is cut to 500 characters and loses its
    // single quotes. Nothing is written while no log database is connected.
    static void AddLog(const QString& code, const QString& text);
    // Opens a tracked run (empty id) and returns its id, or closes the run with that id.
    // Never raises: any failure gives an empty id.
    static QString AddLogSeg(const QString& id, const QString& text);
    // The administration database's audit; the text is stored whole.
    static void AddLogAdmin(const QString& code, const QString& text);
};

}  // namespace qor
