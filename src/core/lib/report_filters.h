#pragma once
// What the filters of the report screens share, without widgets: the period list, the
// default dates of the working period, code ranges left at their defaults, their captions
// and the dates typed into the masked date edits.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace qor {

// "INICIAL", "ENERO" ... "DICIEMBRE", "CIERRE": the position is the period number.
const QStringList& periodosDeReporte();
// The first and last day of the month of the working period in the fiscal year; "00"
// counts as January and "13" as December.
std::pair<QDate, QDate> fechasDelPeriodo(const QString& periodo, int anoFiscal);
// A range whose first code is empty and whose last is "ZZ" lets every code through.
bool rangoPorDefecto(const QString& inicial, const QString& final);
// "TODAS" (or the word given) for a default range, else the first code, " - ", the last.
QString textoRango(const QString& inicial, const QString& final, const QString& todos = QStringLiteral("TODAS"));
// True when a masked date edit holds nothing but its separators and blanks.
bool fechaVacia(const QString& texto);
// The day/month/year date of a masked date edit; nothing when it is not a valid date.
std::optional<QDate> fechaDeFiltro(const QString& texto);
// The message of a date that is not valid, as the conversion error reads.
QString fechaNoValida(const QString& texto);

}  // namespace qor
