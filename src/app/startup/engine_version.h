#pragma once
// The check of the database engine behind the open company: a warning when its version is
// below 2.5. The program ships with Firebird 3, so the warning only reaches companies kept
// on an old server.

#include <QString>
#include <optional>

namespace qor::startup {

// The version number of an engine version text: its first three characters read as a
// decimal number ("3.0.11" gives 3.0); nullopt when they are no number.
std::optional<double> versionMotor(const QString& texto);
// Asks the company database for its engine version and warns when it is below 2.5. Any
// failure (no company open, no answer, no number) is ignored.
void verificarMotor();

inline constexpr char16_t kMotorAntiguo[] =
    u"Debe actualizar el Firebird a una versión 2.5.\n\n1. Ir al Panel de Control / Programas y caracteristicas,  "
    u"desinstalar la versión de Firebird.\n2. Ir a C:/Archivos de Programa(x86) y eliminar la carperta firebird.\n3. "
    u"Instalar la versión Firebird 2.5.";

}  // namespace qor::startup
