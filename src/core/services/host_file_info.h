#pragma once
// What the machine tells of itself and of a file: a file's creation time and this
// machine's IPv4 address.

#include <QDateTime>
#include <QString>

namespace qor {

class HostFileInfo {
public:
    // False (and an invalid date) when the file cannot be opened; else true, with its
    // creation time in local time (its last change where the file system keeps no creation
    // time).
    static bool GetFechaCreacionArchivo(const QString& archivo, QDateTime& fecha);
    // The last IPv4 address (of the first eleven) that this machine's name resolves to, in
    // dotted form; empty when the name does not resolve.
    static QString GetIPLocal();
};

}  // namespace qor
