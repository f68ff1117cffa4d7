#include "parties/api/third_party_dialogs.h"

namespace qor {

DialogosTerceros& dialogosTerceros()
{
    static DialogosTerceros dialogos;
    return dialogos;
}

}  // namespace qor
