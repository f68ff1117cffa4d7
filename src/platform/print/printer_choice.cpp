#include "platform/print/printer_choice.h"

namespace qor::print {

QString choosePrinter(const QStringList& installed, const QString& wanted)
{
    if (wanted.isEmpty()) return {};
    const QString w = wanted.toUpper();
    for (const QString& name : installed)
        if (name.toUpper().contains(w)) return name;
    return wanted;
}

}  // namespace qor::print
