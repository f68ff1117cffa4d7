#pragma once
// Printers are named in settings by a part of their name ("caja" for "IMPRESORA CAJA 2").

#include <QString>
#include <QStringList>

namespace qor::print {

// The first installed printer whose name contains the wanted text (both upper-cased), else
// the wanted text itself; empty when nothing is wanted (the default printer).
QString choosePrinter(const QStringList& installed, const QString& wanted);

}  // namespace qor::print
