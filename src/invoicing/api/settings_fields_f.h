#pragma once
// The settings of invoicing and inventory that TGlobalF keeps as plain fields, filled by
// the settings cache at each full load (and a few by its module part). Screens and
// posting services read these instead of the settings. Grouped by the kind of setting
// (company key unless said otherwise); the special rows follow the lists.

#include <QDate>
#include <QString>

#include "core/services/allowed_lists.h"
#include "platform/db/sql_condition.h"

namespace qor {

struct SettingsFieldsF : ListasPermitidasF {
    // Flags
    bool gBloqDocxUsuario = false, gDctoCascada = false, gCausaCXPxConcepto = false, gEmpAutoCree = false;
    bool gCausaxConcepto = false, gPreIncIva = false, gRetenInv = false, gTasaConvMon = false;
    bool gAjusIvaCom = false, gcodxprov = false, gpedRecarI = false, gDctoXArt = false, gAExcento = false;
    bool gAjustarNeto = false, gAjustarIva = false, gManBodPredDev = false, gRefLisArt = false;
    bool gMosCodBarra = false, gLisAutoArt = false, gInsAutoArt = false, gPreciosLote = false;
    bool gActPrecVta = false, gImpConCos = false, gobstrasla = false, gValtraslado = false;
    bool gPreImpCosto = false, gEcoArtInvFi = false, gFechaKardex = false, gResDiaOperInv = false;
    bool gManejoPack = false, gPreciosxLotes = false, gGenCEDevCom = false, gLoteTallaColor = false;
    bool gDctoCascadaFijo = false, gGenCodBarraEan13 = false, gFecvencexlotes = false;
    bool gConfirmarBaseFC = false, gConfirmarBaseFV = false, gpedirveh = false, gManImportacion = false;
    bool gsuglotesant = false, gfijoloteantiguo = false, gCantDecArtInv = false, gimpconalfa = false;
    bool gimprimirblock = false, greferencia = false, gCantDecArt = false, gimpreGraf = false;
    bool gmosprecm = false, gRetenFac = false, gMostProdTerm = false, gInternet = false;
    bool gImpCodeudor = false, gActConsecImp = false, gActPreCaj = false, gActFecAsent = false;
    bool gArtActivos = false, gApartado = false, gManAntxUsu = false, gPreFacFijo = false;
    bool gPrePVFijo = false, gNumPVFijo = false, gPreRemFijo = false, gNumRemFijo = false;
    bool gPreCotFijo = false, gTipoUndFijo = false, gNumCotFijo = false, gNumCajaFijo = false;
    bool gTpUndFijoDv = false, gFET_prefijofac = false, gAjustarPagosFac = false, gReimprimirVR = false;
    bool gcontrolarmaxdcto = false, gNoFacturar = false, gNoFacUlCos = false, gVentaMosPos = false;
    bool gcambioant = false, gimpdirecta = false, gTipCotVM = false, gManejacomlinea = false;
    bool gConsecterminal = false, gTasaConvVtas = false, gFVTasaConv = false, gResDiaOper = false;
    bool gNoFactPen = false, gVenFijo = false, gImpComSimul = false, gConsecutivoMESA = false;
    bool gUbicaLisArt = false, gEditBodega = false, gTouchPventa = false, gControlTerceros = false;
    bool gFactouscr = false;  // touch selling is offered in invoicing (set by the main window)
    bool gCancelarComan = false, gImpComAlfact = false, gimpComGraf = false, gBloqVtaImp = false;
    bool gmanejapuntos = false, gGenCoAsentar = false, gtouchScreen = false, gencabfac = false;
    bool gConsecUnicoFac = false, gSoloGanaPun = false, gNumFacFijo = false, gFVP_ImpDescuento = false;
    bool gDiaOperFac = false, gFVP_ImpSubTotDesc = false, gManExportacion = false, gFPImpprefact = false;
    bool gConfDatosPV = false, gConfDatosCT = false, gSugDctoLista = false, gCerrarPVFact = false;
    bool gFVP_ImpObsArt = false, gmostrarven = false, gControlarDctoLista = false, gImpArtCod = false;
    bool gImpArtNom = false, gmodobsfact = false, gpagofijo = false, ggenpedcomp = false;
    bool gconsolidaprecneto = false, gimpCambiomesa = false, gManMosComoMesa = false, gimpAutPedAdic = false;
    bool gCalPropinaBase = false, gimpVenRef = false, gMostrarDajus = false, ggenpedcompobs = false;
    bool gNoImpTalla = false, gNoImpColor = false, gFVP_NoImpCantArt = false, gPregMotEliArt = false;
    bool gFVP_Mosnumcuotas = false, gFVP_Ordcandes = false, gCopiObsComp = false, gGenFacAutoProg = false;
    bool gGImpObsEnc = false, gcontrolmaxpedido = false, gFVP_Impbongan = false, gCruantotrter = false;
    bool greimpfacturamos = false, gactconeditfv = false, gFVP_ImpImpconsumo = false, gmosdespachara = false;
    bool gManFactElec = false, giva4decimalesFac = false, gArtigrupo = false, gnoresponsableiva = false;
    bool gmuestrapendfact = false, gManAIU = false, gPedRemXArtI = false, gPedRemXArtF = false;
    bool gimp64bits = false, gPreConDcto = false, gIvaFijo = false, gImpConsFijo = false;
    bool gFVP_ImpTallaColor = false;
    // Flags, missing counts as "N", stored
    bool gredondearretInv = false, gcontrolmaxcredito = false, gredondearretFac = false;
    // Flags, missing counts as "S"
    bool gAsentarImpInv = false, gImpValConsumos = false, gAsentarImp = false, gAsentarRemImp = false;
    bool gvaresrevepos = false;
    // Negative flags
    bool gMostCostosTraslado = false, gCalIvaRec = false, gGenTesNProv = false, gTipImpVM = false;
    bool gImpMoexPrefac = false, gTouchRest = false, gManZonafra = false;
    // S/N texts
    QString gFVP_NuFaCero, gFVP_condensa, gMostrarAjusBaseCompras;
    // S/N texts, missing counts as "S"
    QString gFVP_fpago, gFVP_ImDeIVA, gFVP_ImpFecha, gFVP_ImpHora;
    // Integers, default "0"
    int gTipoConsumo = 0, gTipoPedVta = 0;
    // Integers, default "0", stored
    int gTipoTraslado = 0, gTipoNotaI = 0, gFPpredInv = 0, gTipoDevVen = 0, gTipoRemision = 0;
    int gTipoMinuta = 0, gRengFact = 0, gFPpred = 0, gTipoCotizacion = 0, gTipocajamenor = 0;
    // Integers, default "1", stored
    int gFVP_margensup = 0, gFET_ImpCodRef = 0, gPDP_copias = 0;
    // Integers, default "13", stored
    int gFVP_CDancho = 0;
    // Integers, default "2", stored
    int gFET_ImpCodVen = 0;
    // Integers, default "40", stored
    int gFVP_ancho = 0;
    // Reals
    double gPorcTarRetIVA = 0, gfactglopun = 0;
    // Texts
    QString gFVP_corte, gCtaPro, gCtaRetPro, gCtaRetsPro, gCtaCli, gCtaRetCli, gCtaRetsCli, gCtaRetTarjCred;
    QString gCtaComiTarje, gPorcRetTarj, gPorcBaseTarj, gFVP_codigo, gCtaAjusteNeto, gGasAd1, gGasAd2;
    QString gGasAd3, gGasAd4, gGasAd5, gGasAd6, gGasAd7, gGasAd8, gGasAd9, gGasAd10, gGasAd11, gGasAd12;
    QString gGasAd13, gGasAd14, gGasAd15, gPrefAd, gctacostoad1, gctacostoad2, gctacostoad3, gctacostoad4;
    QString gctacostoad5, gctacostoad6, gctacostoad7, gctacostoad8, gctacostoad9, gctacostoad10;
    QString gctacostoad11, gctacostoad12, gctacostoad13, gctacostoad14, gctacostoad15, gFVP_ImpTipoIVA;
    QString gBancoVtaRap, gFPCredito, gTipFacEsp, gTipDevEsp, gTextoDisplay, gTextoDisplay2;
    QString gBodegaTraslados, gprefijoaparta, gClienteCon, gBancoCon, gFVS_grupoterc, gFVS_grupoingr;
    QString gTipoComanSimul, gCtaAutoRete, gartpropina, gporcpropina, gPDP_corte, gFVP_ptexto1, gFVP_ptexto2;
    QString gFVP_ptexto3, gFVP_ptexto4, gFVP_ptexto5, gFVP_ptexto6, gFVP_ptexto7, gFVP_ptexto8, gFVP_ptexto9;
    QString gFVP_ptexto10, gFVP_ptexto11, gFVP_ptexto12, gCtaRetCree, gCtaRetCreePro, garticuloAIU;
    QString gCtaGravaMovFin, gFVP_preciouni, gRetCree, GFVESPRESOL, gCtaAutoReteCree;
    // Texts, default "0", stored
    QString gCantDecArtItemInv, gCantDecArtItem, gNumAjusPrecio;
    // Texts, default "1", stored
    QString gFVS_margensup;
    // Texts, default "B"
    QString gFVP_detiva;
    // Texts, default "C"
    QString gFET_modenc1, gFET_modenc2, gFET_modenc3, gFET_modenc4, gFET_modenc5, gFET_modpie1, gFET_modpie2;
    QString gFET_modpie3;
    // Texts, default "N"
    QString gCalPrecvta;
    // Texts, default "RepF_FactVenEst.frf", stored
    QString gArchFacEst;
    // Flags, user key
    bool gApartadoUsu = false;
    // Integers, user key, default 0
    int gTipoBalanza = 0;
    // Texts, user key
    // (the allowed lists gcadPrefijos, gcadexcprefact, gbodper, gbodperInv, gccostosperi and
    // gccostosperf are ListasPermitidasF's, for the permission checks)
    QString gFiltroPrefijos, gfilexcprefact, gCentroCosPred, gBancopredusu, gFVArea;
    QString gbodegasper, gbodegasperinv, gcentroscostosperi, gcentroscostosperf;
    QString gBodegaTrasladosusu, gprefijoapartausu;
    // Flags, user key with company fallback
    bool galmacenadora = false, gFactPorHoras = false, gFactSalonBelleza = false, gMostrarDespa = false;
    // Texts, user key with company fallback
    QString gFVP_encab1, gFVP_encab2, gFVP_encab3, gFVP_encab4, gFVP_encab5, gFVP_pie1, gFVP_pie2, gFVP_pie3;
    QString gFVP_pie4, gFVP_pie5, gFVP_pie6, gFVP_pie7, gFVP_pie8, gFVP_pie9, gFVP_pie10, gFVP_pie11;
    QString gFVP_pie12, gFVP_nomfac, gFVP_NomVen, gPDP_encab1, gPDP_encab2, gPDP_encab3, gPDP_encab4;
    QString gPDP_encab5;

    // Special rows
    QString gBodegaPred;             // user's default warehouse ("00")
    int gUnidadPred = 0;             // default unit
    QString gPrefijoPred;            // user's default invoice prefix ("00")
    bool gManejaPropina = false;     // tips
    bool gComoArticulo = false;      // tips charged as an item
    int gTipoFactVen = 0;            // invoice print format (7 when unset)
    int gFVP_copias = 0;             // copies of the printed invoice
    int gPreLisArt = 0;              // default price list
    int gPtoDisplay = 0;             // serial port of the pole display, 0 for none
    bool gPrecFijos = false;
    QString gPrefijoPredRs, gPrefijoPredPv, gVendPred;
    QString gFET_nomdoc, gFET_textorec;  // text invoice of format 4
    int gFET_linini = 0, gFET_longfac = 0;
    bool gFET_valorletras = false, gFET_fechaimpre = false;
    QString gFVS_arti1, gFVS_arti2, gFVS_arti3, gFVS_arti4, gFVS_arti5, gFVS_arti6, gFVS_arti7;  // format 12
    QString gFVS_arti8, gFVS_arti9, gFVS_arti10, gFVS_arti11, gFVS_arti12, gFVS_arti13;
    QString gFVP_vend;               // "C" or "N"
    QString gNumConsec;
    QString gNombreServicio;         // the unit sold by the hour ("Habitación")
    QString gArtdev_prcdro;
    bool gManArtPerecedero = false;
    bool gesAutoRete = false;        // the company withholds its own income tax
    QDate gFecOper;                  // the working date of invoicing
    QString gPDP_nomped;
    QString gFVP_texto1, gFVP_texto2, gFVP_texto3, gFVP_texto4, gFVP_texto5, gFVP_texto6;
    QString gFVP_texto7, gFVP_texto8, gFVP_texto9, gFVP_texto10, gFVP_texto11, gFVP_texto12;
    // The user's own sales only: a condition to append after a WHERE clause of the sales
    // queries (" AND USUARIO = :FILVENTUSU_0" with the login name bound), or a blank.
    db::SqlCondition gFilventusu;
    int gTamPredGridSel = 0;         // default size of the selection grids
    QString gdecValoresDetFac, gnumDecValoresFFac;  // decimals of line values and their mask
    bool ginhabotonfactura = false;  // the pre-invoice button is enabled
    QString gfiltrociudades;
    QString gPrefijoFC, gPrefijoRE, gPrefijoDC, gPrefijoPC, gPrefijoTC, gPrefijoDV, gPrefijoCT;
    // Rows shared with the accounting side's steps
    QString gFVP_apercaja, gFVcentro, gUltCompCosto;
    bool gAjustarPrecItem = false, gImpConsumo = false;
    int gPtoMonedero = 0;
    // Module part
    bool gBodFija = false, gBaseIvaFac = false, givasobrebasecompra = false, gajustarivasobrebase = false;
    bool gExisBodPred = false, gArtConExist = false, gVerificarLogin = false;
};

}  // namespace qor
