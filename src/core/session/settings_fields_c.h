#pragma once
// The settings of the accounting side that TGlobalC keeps as plain fields, filled by the
// settings cache (a few more stand with the state they belong to in global_c.h: gconsxtipo,
// gServPub, glocalniif, the text printer's gptotexto, gTipoImpresora and gptotxtCopia).

#include <QString>

namespace qor {

struct SettingsFieldsC {
    // Flags
    bool gcalcintdiario = false, gmanarea = false, gmancen = false, gmodicons = false;
    bool gAreaAdmMulNivel = false, gManAreComp = false, gmuestraLF = false, gmuestraLC = false;
    bool gmuestraMF = false, gmuestraiva = false, gconsart = false, gcausarmanifi = false;
    bool gInmobiliaria = false, gInvIntegrar = false, gfacintegrar = false, gFacContratos = false;
    bool gFacIntTer = false, gIntFacCar = false, gmostrarmesexnombre = false, gchksegTouch = false;
    bool gchkManClieMos = false, gManCodprefimpresion = false, gActconsecegreso = false;
    bool gActconsecingreso = false, gConhomorefinan = false, gResDiaOperCont = false, gchilkat = false;
    bool gproveedorExterno = false, gmaypuc1a1 = false, gctrlpres = false;
    // Negative flags
    bool gGenConductor = false, gfechor = false;
    // Integers, default "0"
    int gtipopresu = 0, gDiasmora = 0, gDiasCobrar = 0, gDiasPagar = 0, gwbtnmesa = 0, ghbtnmesa = 0;
    // Integers, default "66"
    int gLongCC = 0, gLongNC = 0;
    // Texts
    QString gEFFirma1, gEFFirma2, gEFFirma3, gEFFirma4, gEFCargo1, gEFCargo2, gEFCargo3, gEFCargo4;
    QString gtiprcesp, gCtaVtaReteIva, gmostrardetrec, gCtaInvGastos, gCtaInvIngresos, gCtaComReteIva;
    QString gCtaDeterioro, gCtaIvaRS, gCtaReteivaRS, gCtaImpSaludable, gvalRetFuente, gvalRetFuenteInv;
    QString gUniGlb, gDesVendeVTATouch, gprefijoCast, gCodDescCond, gCodDescNoCond, gCodDescNoCondND;
    QString gfecExcentoIVA;
    // Flags, user key
    bool gPORCIVAFIJO = false;
    // Special rows and module part
    bool gnomanNIIF = false;
    QString gidter00;          // TERID of the third party with tax id "00"
    QString gidfuen00;         // FUENTERECID of funding source "00"
    QString grutausu;          // the user's work folder
    bool gcomcont = false;
    bool gimpFechaEnvio = false;
    QString gGenDocCarga;      // kind of freight document: "T", "P" or "C"
    bool gInvIntTeso = false;
    bool gImpTextUsua = false;
    bool gvrparcsinivasindes = false;
    QString gbancosper;        // the user's banks, each code quoted: '01','02'
    QString gproveedorID;      // electronic-invoicing provider
    double gvalorUVT = 0;
    bool gasentarremoto = false, gLogMEMO = false, gLogMEMOAsenPend = false;
    QString gNomRemEnt, gNomCastCar;
};

}  // namespace qor
