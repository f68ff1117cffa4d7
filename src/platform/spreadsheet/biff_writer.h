#pragma once
// The small worksheet file that the exports write where the spreadsheet program is not
// installed: one BOF record, any number of LABEL and NUMBER cells, one EOF record, every
// integer 16-bit little-endian, texts in code page 1252. Rows and columns count from 0.
// Write errors throw SpreadsheetError.

#include <QIODevice>
#include <QString>

namespace qor::sheet {

// The largest row or column number a record can hold.
constexpr int kMaxBiffIndex = 0xFFFF;
// The most text bytes a LABEL holds (its record length is 16-bit too).
constexpr int kMaxLabelBytes = 0xFFFF - 8;

// The build number is not written; the parameter stays for the callers that pass one.
void XlsBeginStream(QIODevice& stream, int buildNumber = 0);
// Texts longer than a record can hold are cut; characters outside code page 1252 become "?".
void XlsWriteCellLabel(QIODevice& stream, int ACol, int ARow, const QString& AValue);
void XlsWriteCellNumber(QIODevice& stream, int ACol, int ARow, double AValue);
void XlsEndStream(QIODevice& stream);

}  // namespace qor::sheet
