#pragma once
// The conversions of a print source (print_source.h) for character printers:
//  - the raw stream: the printed rows with the printer's control bytes written as escapes
//    ("\x0F" condensed, "\x12" cancel condensed, "\x0D\x0A" line end, "\164" ñ, "\165" Ñ);
//  - the bytes that stream sends to the printer;
//  - the plain text copy of a source (real bytes, kept as a file).

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/print/print_source.h"

namespace qor::print {

// The raw stream of a source. With lineFeedOnCondensed, the condensed command also feeds
// a line. Rows follow one another with line ends; a gap of rows gives empty rows; a row
// number lower than the last starts a new page; a lone blank after a gap (the page-end
// mark of text reports) does not feed the paper of a whole page, except at the very end.
QString rawStream(const std::vector<SourceLine>& source, bool lineFeedOnCondensed);

// The bytes of a raw stream: characters in WIN1252, each escape one byte. nullopt when an
// escape is not a number (nothing of the stream must reach the printer then).
std::optional<QByteArray> decodeEscapes(const QString& stream);

// The plain copy of a source: rows preceded by a line end, condensed as byte 15, the end
// of a document as four line ends and the cut command (ESC "i" DC2), the cash-drawer
// command expression as its five bytes.
QByteArray plainCopy(const std::vector<SourceLine>& source);

}  // namespace qor::print
