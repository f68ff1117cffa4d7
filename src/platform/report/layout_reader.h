#pragma once
// Reads a layout file: the XML format described in layouts/README.md. A file that is not
// one (a designer's file of another program, a damaged file) gives a ReportError that
// names the file and the line.

#include <QByteArray>
#include <QString>

#include "platform/report/layout.h"

namespace qor::report {

ReportLayout readLayoutFile(const QString& path);
// The same from the text of a layout; sourceName names it in the messages.
ReportLayout readLayout(const QByteArray& xml, const QString& sourceName);

}  // namespace qor::report
