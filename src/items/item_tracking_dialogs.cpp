#include "items/api/item_tracking_dialogs.h"

namespace qor {

namespace {
DialogoSeriales& seriales()
{
    static DialogoSeriales d;
    return d;
}
DialogoLotes& lotes()
{
    static DialogoLotes d;
    return d;
}
}  // namespace

void setDialogoSeriales(DialogoSeriales d)
{
    seriales() = std::move(d);
}

void setDialogoLotes(DialogoLotes d)
{
    lotes() = std::move(d);
}

QString pedirSeriales(const QString& tabla, const QString& id, const QString& titulo)
{
    return seriales() ? seriales()(tabla, id, titulo) : QString();
}

bool reiniciarLotes()
{
    return lotes() && lotes()();
}

}  // namespace qor
