#pragma once
// Errors of the database layer. text() is what the user reads: for the causes a user can act on
// (engine_error_text.h) their plain Spanish text, otherwise Firebird's formatted status vector.
// engineText() is always Firebird's text, because callers test its words ("deadlock", "update
// conflict", "UNIQUE INDEX", constraint and exception names); the SQLCODE and the GDS codes
// travel with it.

#include <QString>
#include <stdexcept>
#include <vector>

namespace qor::db {

class DbError : public std::runtime_error {
public:
    // engineText empty: the text is the engine's own.
    DbError(const QString& text, int sqlcode = 0, std::vector<long> gdsCodes = {},
            QString sqlState = {}, QString engineText = {});

    const QString& text() const { return text_; }
    const QString& engineText() const { return engineText_; }
    // The text names the cause in plain Spanish instead of repeating the engine's.
    bool isExplained() const { return text_ != engineText_; }
    int sqlcode() const { return sqlcode_; }
    // First GDS code of the status vector (0 when the error did not come from Firebird).
    long gdscode() const { return gds_.empty() ? 0 : gds_.front(); }
    const std::vector<long>& gdsCodes() const { return gds_; }
    bool hasGdsCode(long code) const;
    const QString& sqlState() const { return sqlState_; }

    // Case-insensitive test of the engine's text, as callers test Firebird's messages.
    bool contains(const QString& word) const;
    // A lock conflict between transactions: the text holds "deadlock", "concurrent" or
    // "update conflict".
    bool isLockConflict() const;
    // A unique index or key refused a duplicate: by its Firebird codes, or by the words
    // "UNIQUE INDEX" / "UNIQUE KEY" for an error that carries none.
    bool isUniqueViolation() const;

private:
    QString text_;
    int sqlcode_;
    std::vector<long> gds_;
    QString sqlState_;
    QString engineText_;
};

// The lock-conflict test on any error text (lower-cased substring test).
bool isLockConflictText(const QString& text);

}  // namespace qor::db
