#pragma once
// The files of a company of the administration database's list: the database file a user
// types, made complete (name in capitals, ".FDB" when it has no extension, the default
// folder when it has none), and the creation of a new company's database and log database
// from the program's schema scripts.
//
//   normalizarArchivoEmpresa("empresa1", "C:\\DATOS QOR\\")  ->  "C:\\DATOS QOR\\EMPRESA1.FDB"
//   normalizarArchivoEmpresa("/srv/qor/emp", "")            ->  "/srv/qor/EMP.FDB"
//
// A path written with "/" keeps its folder as typed (the folders of such systems tell
// capitals apart); other paths are upper-cased whole.

#include <QString>

namespace qor {

// The installation setting (administration database) of the folder where a company file
// given without one is created; when it is empty, the folder of the administration database.
inline const QString kClaveCarpetaEmpresas = QStringLiteral("GCARPETAEMPRESAS");
QString carpetaEmpresasPorDefecto();

QString normalizarArchivoEmpresa(const QString& archivo, const QString& carpetaDefecto);

enum class CreacionEmpresa { Creada, YaExistia, RutaInvalida };

// Creates the company database at the path (and its log database beside it, a failure of
// which is ignored) unless the file exists already. RutaInvalida when the database could
// not be created there; nothing is left of it then.
CreacionEmpresa crearBasesEmpresa(const QString& archivo);

}  // namespace qor
