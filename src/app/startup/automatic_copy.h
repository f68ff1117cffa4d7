#pragma once
// The automatic copy of the open company: a Firebird backup of the live database, made by
// the engine that serves it, so nobody has to stop working and no half-written file is
// copied. The file is named "Copia Aut. " + the database's name + "-yyyymmdd-HHmm.FBK".

#include <QDateTime>
#include <QString>

#include "platform/db/connect_params.h"

namespace qor {

// The backup file of a company database in a folder at a moment.
QString nombreCopiaAutomatica(const QString& carpeta, const QString& rutaEmpresa,
                              const QDateTime& momento = QDateTime::currentDateTime());

// Backs the database up into the file, showing its progress; false after a warning naming
// the database, the file and the engine's error.
bool copiarBaseDeDatos(const db::ConnectParams& empresa, const QString& rutaEmpresa, const QString& archivo);

}  // namespace qor
