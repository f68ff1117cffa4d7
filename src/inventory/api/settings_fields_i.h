#pragma once
// The inventory and purchasing settings that TGlobalI keeps as plain fields, filled by the
// settings cache.

#include <QString>

namespace qor {

struct SettingsFieldsI {
    // Flags
    bool gBloqDocxUsuario = false, gDctoCascada = false, gpreconsFijo = false, gBodiniFijo = false;
    bool gNumFijTras = false, gNroFijoNI = false, gNumInvFijo = false, gNumConFijo = false;
    bool gInvFisicoPOS = false, gNumReFijo = false, gPreRemEntFijo = false, gPedidoFijo = false;
    bool gNumCotFijo = false, gNumEntAlmacenFijo = false, giva4decimalesInv = false;
    // Special rows and module part
    bool gImpConsumo = false;
    QString gdecValoresDetInv, gnumDecValoresFInv;  // decimals of line values and their mask
    bool gDiasAlertaDev = false, gDiasAlertArt = false;
    QString gDiasDeAlertaDev, gDiasDeAlertArt;
};

}  // namespace qor
