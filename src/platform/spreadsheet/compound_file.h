#pragma once
// The compound-file container of the program's binary workbooks (.xls): a small file
// system of sectors in one file. Only reading one stream by name is needed.

#include <QByteArray>
#include <QString>

namespace qor::sheet {

// The bytes of the stream of that name (case-insensitive) in the container at path;
// empty when the file is not a readable container or has no such stream.
QByteArray compoundStream(const QString& path, const QString& name);

}  // namespace qor::sheet
