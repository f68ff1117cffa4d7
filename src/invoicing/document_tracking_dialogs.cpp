#include "invoicing/api/document_tracking_dialogs.h"

namespace qor {

namespace {
std::shared_ptr<DialogosRastreo>& instalados()
{
    static std::shared_ptr<DialogosRastreo> d;
    return d;
}
}  // namespace

void instalarDialogosRastreo(std::shared_ptr<DialogosRastreo> d)
{
    instalados() = std::move(d);
}

DialogosRastreo* dialogosRastreo()
{
    return instalados().get();
}

}  // namespace qor
