#pragma once
// The answer of a posting or printing service whose area is not built yet: it tells, in
// the caller's channel (a dialog for a user at the screen, a warning line in a batch run),
// that the operation is not available in this version, and answers false. Every use is a
// placeholder its area's owner replaces with the real service.

#include <QString>

namespace qor::asiento {

// "<operacion> no está disponible en esta versión." through posting_messages.h; false.
bool noDisponible(const QString& operacion, bool vprog);

}  // namespace qor::asiento
