#include "core/services/global_state.h"

namespace qor {

GlobalCState::GlobalCState() : gVersion(QStringLiteral("2026")) {}

}  // namespace qor
