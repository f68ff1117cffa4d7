#include "invoicing/api/purchase_rules_hooks.h"

#include <utility>

namespace qor {

namespace {
DialogoTallaColor& dialogoTallaColor()
{
    static DialogoTallaColor d;
    return d;
}
DialogoActaRecepcion& dialogoActa()
{
    static DialogoActaRecepcion d;
    return d;
}
}  // namespace

TDatosFAuxInv& DatosFAuxInv()
{
    static TDatosFAuxInv reglas;
    return reglas;
}

void setDialogoTallaColor(DialogoTallaColor d)
{
    dialogoTallaColor() = std::move(d);
}

QString pedirTallaColor(const QString& codArticulo, const QString& dekardexId, const QString& tabla,
                        const QString& titulo, QString& codbarra)
{
    if (!dialogoTallaColor()) return QStringLiteral("N");
    return dialogoTallaColor()(codArticulo, dekardexId, tabla, titulo, codbarra);
}

void setDialogoActaRecepcion(DialogoActaRecepcion d)
{
    dialogoActa() = std::move(d);
}

void abrirActaRecepcion(const QString& kardexid)
{
    if (dialogoActa()) dialogoActa()(kardexid);
}

}  // namespace qor
