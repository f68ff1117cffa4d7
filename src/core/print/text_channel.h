#pragma once
// The text-file channel gFlog of TGlobalC: the print source of character printers and the
// warnings file of batch processes are written through it, one of them at a time. Each
// service that writes files through it inherits this class (virtually), so they share one
// channel.

#include "core/print/text_file.h"
#include "core/services/global_state.h"

namespace qor {

class TextChannel : public virtual GlobalCState {
public:
    TextFile gFlog;
};

}  // namespace qor
