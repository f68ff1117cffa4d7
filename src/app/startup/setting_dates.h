#pragma once
// Dates kept in settings as day/month/year text ("05/03/2024"), the form every workstation
// reads, and the whole days elapsed since such a date.

#include <QDate>
#include <QString>
#include <optional>

namespace qor {

// The date of a dd/mm/yyyy text (one-digit day and month accepted); invalid when it is none.
QDate fechaDeAjuste(const QString& texto);
QString textoDeAjuste(const QDate& fecha);
// Days from the date of the text to today (negative for a future date); nullopt when the
// text is no date.
std::optional<int> diasDesde(const QString& texto, const QDate& hoy = QDate::currentDate());

}  // namespace qor
