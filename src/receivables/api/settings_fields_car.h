#pragma once
// The receivables settings that TGlobalCar keeps as plain fields, filled by the settings
// cache.

#include <QString>

namespace qor {

struct SettingsFieldsCar {
    // Flags
    bool gBloqDocxUsuario = false, gestadoDoc = false, gfpposrecibos = false, gConseReciFijo = false;
    bool gComision = false, gManPronPago = false, gAsentarImpRc = false, gGenRecResCon = false;
    bool gAbonDocMismoPref = false, gNoaboncuota = false, gfechacobro = false, gareagrid = false;
    // Negative flags
    bool gFecCPRC = false;
    // Integers, stored defaults
    int gTipoDocumento = 0, gRCC_linini = 0, gRCC_longRec = 0;
    // Texts
    QString gFVP_encab1, gFVP_encab2, gFVP_encab3, gFVP_encab4, gFVP_encab5, gFVP_pie1, gFVP_pie2, gFVP_pie3;
    QString gFVP_pie4, gRCC_encab1, gRCC_encab2, gRCC_encab3, gRCC_encab4, gRCC_encab5, gRCC_pie3;
    QString gRCE_encab1, gRCE_encab2, gRCE_encab3, gRCE_pie1, gRCE_pie2, gRCE_pie3, gConAjusCamTa;
    QString gBancoAjusCamTa, gClasDoc, gCtaRecAdi, gCtaOrden, gPlazoPP1, gPlazoPP2, gPlazoPP3, gPorcPP1;
    QString gPorcPP2, gPorcPP3, gPorcIntMora, gConAjusCamTaE, gbancorefinan;
    // Texts, stored defaults
    QString gRCC_pie1, gRCC_pie2;
    // Special rows
    QString gRC_apercaja;
    QString gccosto;          // the user's cost centre ("00")
    int gTipoRecCaj = 0;      // receipt print format of the branch
    QString gTipDocEsp;
    // Left alone while the receivables settings screen asked for the reload
    bool ggenconcar = false, gResDiaOperCar = false;
};

}  // namespace qor
