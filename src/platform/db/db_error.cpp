#include "platform/db/db_error.h"

#include <algorithm>

namespace qor::db {

DbError::DbError(const QString& text, int sqlcode, std::vector<long> gdsCodes, QString sqlState, QString engineText)
    : std::runtime_error(text.toStdString()),
      text_(text),
      sqlcode_(sqlcode),
      gds_(std::move(gdsCodes)),
      sqlState_(std::move(sqlState)),
      engineText_(engineText.isEmpty() ? text : std::move(engineText))
{
}

bool DbError::hasGdsCode(long code) const
{
    return std::find(gds_.begin(), gds_.end(), code) != gds_.end();
}

bool DbError::contains(const QString& word) const
{
    return engineText_.contains(word, Qt::CaseInsensitive);
}

bool DbError::isLockConflict() const
{
    return isLockConflictText(engineText_);
}

bool DbError::isUniqueViolation() const
{
    constexpr long kIndiceUnico = 335544349;  // duplicate value in a unique index
    constexpr long kLlaveUnica = 335544665;   // PRIMARY or UNIQUE KEY constraint
    if (!gds_.empty()) return hasGdsCode(kIndiceUnico) || hasGdsCode(kLlaveUnica);
    return contains(QStringLiteral("UNIQUE INDEX")) || contains(QStringLiteral("UNIQUE KEY"));
}

bool isLockConflictText(const QString& text)
{
    const QString t = text.toLower();
    return t.contains(QLatin1String("deadlock")) || t.contains(QLatin1String("concurrent")) ||
           t.contains(QLatin1String("update conflict"));
}

}  // namespace qor::db
