#pragma once
// The databases store text in WIN1252 and character printers and exchange files speak it;
// the program holds text as Unicode. These convert at those edges.

#include <QByteArray>
#include <QString>

namespace qor::text {

// Characters outside WIN1252 become "?".
QByteArray toWin1252(const QString& s);
QString fromWin1252(const QByteArray& bytes);
// A text file written by hand: UTF-8 (with or without its mark) when it is valid UTF-8,
// else the Windows code page.
QString decodeTextFile(const QByteArray& bytes);
// True when every character of the text exists in WIN1252.
bool fitsWin1252(const QString& s);

}  // namespace qor::text
