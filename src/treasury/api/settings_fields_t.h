#pragma once
// The treasury settings that TGlobalT keeps as plain fields, filled by the settings cache.

#include <QString>

namespace qor {

struct SettingsFieldsT {
    // Flags
    bool gMostrarSaldo = false, gResDiaOperTes = false, gfpposce = false, gGenComResCon = false;
    bool gAbonDocMismoPref = false, gNumDocFijo = false, gBloqDocxUsuario = false;
    // Texts
    QString gConAjusCamTa, gBancoAjusCamTa, gConAjusCamTaI;
    // Texts, user key
    QString gFiltroPrefijos, gexcluirPrefijos;
    // Left alone while the treasury settings screen asked for the reload
    bool ggencontes = false;
};

}  // namespace qor
