#pragma once
// The answers of the period dialogs of the batch posting of pending items: 0 the current
// period, 1 every open period, 9 cancelled (set by the menu handler before the dialog
// shows). TAsentarPen answers in gasentarpen (vouchers, receivable documents, receipts),
// TAsentarPenTes in gasentarpentes (payment vouchers).

#include "core/services/global_state.h"

namespace qor {

class PendingPostingChoice : public virtual GlobalCState {
public:
    int gasentarpen = 9;
    int gasentarpentes = 9;
};

}  // namespace qor
