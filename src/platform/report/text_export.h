#pragma once
// A prepared report as plain text, for character printers: every text is put on a grid of
// character cells (10 characters per inch and 6 lines per inch unless told otherwise) at
// the cell of its position and alignment; empty lines are kept and each page ends with a
// form feed.

#include <QString>

#include "platform/report/prepared_report.h"

namespace qor::report {

struct TextExportOptions {
    double charWidth = 2.54;    // mm per character
    double lineHeight = 25.4 / 6;  // mm per line
    bool pageBreaks = true;     // a form feed after each page
};

QString exportText(const PreparedReport& report, const TextExportOptions& options = {});

}  // namespace qor::report
