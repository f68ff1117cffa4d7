#include "app/settings/settings_key_table.h"

#include <type_traits>

#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "receivables/api/global_car.h"
#include "treasury/api/global_t.h"

namespace qor::settings {

namespace {

using C = SettingsFieldsC;
using F = SettingsFieldsF;
using I = SettingsFieldsI;
using T = SettingsFieldsT;
using Car = SettingsFieldsCar;

template <class M>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
    using Object = Class;
    using Value = Type;
};

// The single object that holds fields of the class: TGlobalC for its own parts.
template <class Object>
Object& holder()
{
    if constexpr (std::is_base_of_v<Object, TGlobalC>)
        return GlobalC();
    else if constexpr (std::is_base_of_v<Object, TGlobalF>)
        return GlobalF();
    else if constexpr (std::is_same_v<Object, I>)
        return GlobalI();
    else if constexpr (std::is_same_v<Object, T>)
        return GlobalT();
    else if constexpr (std::is_same_v<Object, Car>)
        return GlobalCar();
    else
        static_assert(std::is_same_v<Object, void>, "no global object holds this field");
}

template <class V>
constexpr FieldType typeOf()
{
    if constexpr (std::is_same_v<V, bool>)
        return FieldType::Bool;
    else if constexpr (std::is_same_v<V, QString>)
        return FieldType::Text;
    else if constexpr (std::is_same_v<V, int>)
        return FieldType::Int;
    else if constexpr (std::is_same_v<V, double>)
        return FieldType::Real;
    else
        static_assert(std::is_same_v<V, void>, "a setting field is bool, QString, int or double");
}

template <auto Member>
void* addressOf()
{
    return &(holder<typename MemberOf<decltype(Member)>::Object>().*Member);
}

template <auto Member>
constexpr FieldSlot at{typeOf<typename MemberOf<decltype(Member)>::Value>(), &addressOf<Member>};

constexpr FieldSlot none{};

constexpr SettingRow row(const char* key, Kind kind, FieldSlot field, const char* def, std::uint8_t options)
{
    SettingRow r;
    r.key = key;
    r.kind = kind;
    r.field = field;
    r.def = def;
    r.options = options;
    return r;
}

constexpr SettingRow flag(const char* key, FieldSlot f, const char* def = "", std::uint8_t o = 0)
{
    return row(key, Kind::Flag, f, def, o);
}
constexpr SettingRow negFlag(const char* key, FieldSlot f, const char* def = "", std::uint8_t o = 0)
{
    return row(key, Kind::NegativeFlag, f, def, o);
}
constexpr SettingRow snText(const char* key, FieldSlot f, const char* def = "", std::uint8_t o = 0)
{
    return row(key, Kind::YesNoText, f, def, o);
}
constexpr SettingRow text(const char* key, FieldSlot f, const char* def = "", std::uint8_t o = 0)
{
    return row(key, Kind::Text, f, def, o);
}
constexpr SettingRow integer(const char* key, FieldSlot f, const char* def = "0", std::uint8_t o = 0)
{
    return row(key, Kind::Integer, f, def, o);
}
constexpr SettingRow real(const char* key, FieldSlot f, const char* def = "", std::uint8_t o = 0)
{
    return row(key, Kind::Real, f, def, o);
}

constexpr SettingRow withVariant(SettingRow r, Variant v)
{
    r.variant = v;
    return r;
}
constexpr SettingRow user(SettingRow r)
{
    return withVariant(r, Variant::User);
}
constexpr SettingRow userOrCompany(SettingRow r)
{
    return withVariant(r, Variant::UserOrCompany);
}
constexpr SettingRow branchOrCompany(SettingRow r)
{
    return withVariant(r, Variant::BranchOrCompany);
}
constexpr SettingRow fromDb(SettingRow r)
{
    r.options |= FromDatabase;
    return r;
}
constexpr SettingRow only(Guard g, SettingRow r)
{
    r.guard = g;
    return r;
}
constexpr SettingRow step(Step s)
{
    SettingRow r;
    r.step = s;
    return r;
}

// clang-format off
constexpr SettingRow kRows[] = {
    // The accounting module's own ledger switch
    only(Guard::AccountingModule, flag("GNOMANNIIF", at<&C::gnomanNIIF>)),
    // The user's mail account (GUSUARIOMAIL, GPASSWORDMAIL, GMAIL of the user; the password
    // is kept encrypted)
    step(Step::MailAccount),
    // Cash opening, cost centre, item prices, third party "00"
    step(Step::CashOpening),
    step(Step::CostCentre),
    step(Step::AdjustItemPrice),
    step(Step::ThirdParty00),
    // Printer and work folder of the user
    userOrCompany(text("GPTOTEXTO", at<&TGlobalC::gptotexto>)),
    step(Step::WorkFolder),
    text("GIMPDETRC", none, "N", Stored),
    text("GIMPDETCE", none, "N", Stored),
    // TGlobalC: flags
    flag("GCALCINTDIARIO", at<&C::gcalcintdiario>),
    flag("GMANAREA", at<&C::gmanarea>),
    flag("GMANCEN", at<&C::gmancen>),
    flag("GMODICONS", at<&C::gmodicons>),
    flag("GCONSXTIPO", at<&TGlobalC::gconsxtipo>),
    flag("GAREAADMMULNIVEL", at<&C::gAreaAdmMulNivel>),
    flag("GMANARECOMP", at<&C::gManAreComp>),
    step(Step::SpecificLayouts),
    flag("GMUESTRALF", at<&C::gmuestraLF>),
    flag("GMUESTRALC", at<&C::gmuestraLC>),
    flag("GMUESTRAMF", at<&C::gmuestraMF>),
    flag("GMUESTRAIVA", at<&C::gmuestraiva>),
    flag("GCONSART", at<&C::gconsart>),
    flag("GCAUSARMANIFI", at<&C::gcausarmanifi>, "", Trim),
    flag("GFACT_INM", at<&C::gInmobiliaria>),
    flag("GINVINTEGRAR", at<&C::gInvIntegrar>),
    flag("GFACINTEGRAR", at<&C::gfacintegrar>),
    flag("GFACCONTRATOS", at<&C::gFacContratos>),
    flag("GFACINTTER", at<&C::gFacIntTer>),
    flag("GINTFACCAR", at<&C::gIntFacCar>),
    flag("GMOSNOMMES", at<&C::gmostrarmesexnombre>),
    flag("GSEGTOUCH", at<&C::gchksegTouch>),
    flag("GMANCLIEMOS", at<&C::gchkManClieMos>),
    flag("GMANCODPREFIMPRESION", at<&C::gManCodprefimpresion>),
    flag("GACTCONSECEGRESO", at<&C::gActconsecegreso>),
    flag("GACTCONSECINGRESO", at<&C::gActconsecingreso>),
    flag("GCONHOMOREFINAN", at<&C::gConhomorefinan>),
    flag("GRESDIAOPERCONT", at<&C::gResDiaOperCont>),
    flag("GMAYPUC1A1", at<&C::gmaypuc1a1>),
    flag("GCTRLPRESUPUESTO", at<&C::gctrlpres>),
    step(Step::BudgetInfo),
    only(Guard::TreasuryNotConfiguring, flag("GGENCONTES", at<&T::ggencontes>)),
    only(Guard::ReceivablesNotConfiguring, flag("GGENCONCAR", at<&Car::ggenconcar>)),
    flag("GFACT_SERVPUB", at<&TGlobalC::gServPub>),
    step(Step::FreightDocument),
    // TGlobalC: negative flags
    negFlag("GGENCONDUCTOR", at<&C::gGenConductor>, "", Trim),
    negFlag("GFECHOR", at<&C::gfechor>),
    // TGlobalC: integers, default "0"
    integer("GTIPOPRESU", at<&C::gtipopresu>, "0"),
    integer("GDIASMORA", at<&C::gDiasmora>, "0"),
    integer("GDIASCOBRAR", at<&C::gDiasCobrar>, "0"),
    integer("GDIASPAGAR", at<&C::gDiasPagar>, "0"),
    integer("GWBTNMESA", at<&C::gwbtnmesa>, "0"),
    integer("GHBTNMESA", at<&C::ghbtnmesa>, "0"),
    // TGlobalC: integers, default "66"
    integer("GLONGCCTXT", at<&C::gLongCC>, "66"),
    integer("GLONGNCTXT", at<&C::gLongNC>, "66"),
    // TGlobalC: texts
    text("GEFFIRMA1", at<&C::gEFFirma1>),
    text("GEFFIRMA2", at<&C::gEFFirma2>),
    text("GEFFIRMA3", at<&C::gEFFirma3>),
    text("GEFFIRMA4", at<&C::gEFFirma4>),
    text("GEFCARGO1", at<&C::gEFCargo1>),
    text("GEFCARGO2", at<&C::gEFCargo2>),
    text("GEFCARGO3", at<&C::gEFCargo3>),
    text("GEFCARGO4", at<&C::gEFCargo4>),
    text("GTIPRCESP", at<&C::gtiprcesp>, "", Trim),
    text("GCTAVTARETEIVA", at<&C::gCtaVtaReteIva>),
    text("GMOSTRARDETREC", at<&C::gmostrardetrec>),
    text("GCTAINVGASTOS", at<&C::gCtaInvGastos>),
    text("GCTAINVINGRESOS", at<&C::gCtaInvIngresos>),
    text("GCTACOMRETEIVA", at<&C::gCtaComReteIva>),
    text("GCTADETERIORO", at<&C::gCtaDeterioro>),
    text("GCTAIVARS", at<&C::gCtaIvaRS>),
    text("GCTARETEIVARS", at<&C::gCtaReteivaRS>),
    fromDb(text("GCTAIMPSALUDABLE", at<&C::gCtaImpSaludable>)),
    text("GVALRETFUENTE", at<&C::gvalRetFuente>),
    text("GVALRETFUENTEINV", at<&C::gvalRetFuenteInv>),
    text("GUNIGLB", at<&C::gUniGlb>),
    text("GDESVENDEVTATOUCH", at<&C::gDesVendeVTATouch>),
    text("GPREFIJOCAST", at<&C::gprefijoCast>),
    text("GCODDESCOND", at<&C::gCodDescCond>),
    text("GCODDESNOCOND", at<&C::gCodDescNoCond>),
    text("GCODDESNOCONDND", at<&C::gCodDescNoCondND>),
    // TGlobalC: flags, user key
    user(flag("GPORCIVAFIJO", at<&C::gPORCIVAFIJO>)),
    // TGlobalC: integers, user key, default 1
    user(integer("GTIPOIMPRESORA", at<&TGlobalC::gTipoImpresora>, "1")),
    // TGlobalC: texts, user key
    user(text("GPTOTXTCOPIA", at<&TGlobalC::gptotxtCopia>)),
    // TGlobalT: flags
    flag("GMOSTRARSALDO", at<&T::gMostrarSaldo>),
    flag("GRESDIAOPERTES", at<&T::gResDiaOperTes>),
    flag("GFPPOSCE", at<&T::gfpposce>),
    flag("GGENCOMRESCON", at<&T::gGenComResCon>),
    flag("GTES_ABDOCPRE", at<&T::gAbonDocMismoPref>),
    flag("GNUMDOCFIJO", at<&T::gNumDocFijo>),
    flag("GBLOQDOCXUSUARIOT", at<&T::gBloqDocxUsuario>),
    // TGlobalT: texts
    text("GCONAJUSCAMTA", at<&T::gConAjusCamTa>),
    text("GBANCOAJUSCAMTA", at<&T::gBancoAjusCamTa>),
    text("GCONAJUSCAMTAI", at<&T::gConAjusCamTaI>),
    // TGlobalT: texts, user key
    user(text("GTFILPREFIJOS", at<&T::gFiltroPrefijos>)),
    user(text("GEXCLUIRPREFIJOS", at<&T::gexcluirPrefijos>)),
    // TGlobalCar: flags
    flag("GBLOQDOCXUSUARIOCAR", at<&Car::gBloqDocxUsuario>),
    flag("GESTADODOC", at<&Car::gestadoDoc>),
    flag("GFPPOSRECIBOS", at<&Car::gfpposrecibos>),
    flag("GCONSERECIFIJO", at<&Car::gConseReciFijo>),
    flag("GCOMISIONREC", at<&Car::gComision>),
    flag("GMANPRONPAGO", at<&Car::gManPronPago>),
    flag("GASENTARIMPRC", at<&Car::gAsentarImpRc>),
    flag("GGENRECRESCON", at<&Car::gGenRecResCon>),
    flag("GCAR_ABDOCPRE", at<&Car::gAbonDocMismoPref>),
    flag("GCAR_NOABONCUOTA", at<&Car::gNoaboncuota>),
    flag("GFECHACOBRO", at<&Car::gfechacobro>),
    flag("GAREAGRID", at<&Car::gareagrid>),
    // TGlobalCar: negative flags
    negFlag("GFECCPRC", at<&Car::gFecCPRC>),
    // TGlobalCar: integers, stored defaults
    integer("GTIPODOCU", at<&Car::gTipoDocumento>, "0", Stored),
    integer("GRCC_LININI", at<&Car::gRCC_linini>, "5", Stored),
    integer("GRCC_LONGREC", at<&Car::gRCC_longRec>, "33", Stored),
    // TGlobalCar: texts
    text("GCAR_ENCAB1", at<&Car::gFVP_encab1>),
    text("GCAR_ENCAB2", at<&Car::gFVP_encab2>),
    text("GCAR_ENCAB3", at<&Car::gFVP_encab3>),
    text("GCAR_ENCAB4", at<&Car::gFVP_encab4>),
    text("GCAR_ENCAB5", at<&Car::gFVP_encab5>),
    text("GCAR_PIE1", at<&Car::gFVP_pie1>),
    text("GCAR_PIE2", at<&Car::gFVP_pie2>),
    text("GCAR_PIE3", at<&Car::gFVP_pie3>),
    text("GCAR_PIE4", at<&Car::gFVP_pie4>),
    text("GRCC_ENCAB1", at<&Car::gRCC_encab1>),
    text("GRCC_ENCAB2", at<&Car::gRCC_encab2>),
    text("GRCC_ENCAB3", at<&Car::gRCC_encab3>),
    text("GRCC_ENCAB4", at<&Car::gRCC_encab4>),
    text("GRCC_ENCAB5", at<&Car::gRCC_encab5>),
    text("GRCC_PIE3", at<&Car::gRCC_pie3>),
    text("GRCE_ENCAB1", at<&Car::gRCE_encab1>),
    text("GRCE_ENCAB2", at<&Car::gRCE_encab2>),
    text("GRCE_ENCAB3", at<&Car::gRCE_encab3>),
    text("GRCE_PIE1", at<&Car::gRCE_pie1>),
    text("GRCE_PIE2", at<&Car::gRCE_pie2>),
    text("GRCE_PIE3", at<&Car::gRCE_pie3>),
    text("GCONAJUSCAMTARCDOC", at<&Car::gConAjusCamTa>),
    text("GBANCOAJUSCAMTARCDOC", at<&Car::gBancoAjusCamTa>),
    text("GCLASDOC", at<&Car::gClasDoc>),
    text("GCTARECADI", at<&Car::gCtaRecAdi>),
    text("GCTAORDEN", at<&Car::gCtaOrden>),
    text("GPLAZOPP1", at<&Car::gPlazoPP1>),
    text("GPLAZOPP2", at<&Car::gPlazoPP2>),
    text("GPLAZOPP3", at<&Car::gPlazoPP3>),
    text("GPORCPP1", at<&Car::gPorcPP1>),
    text("GPORCPP2", at<&Car::gPorcPP2>),
    text("GPORCPP3", at<&Car::gPorcPP3>),
    text("GPORCINTMORA", at<&Car::gPorcIntMora>),
    text("GCONAJUSCAMTARCDOCE", at<&Car::gConAjusCamTaE>),
    text("GBANCORF", at<&Car::gbancorefinan>),
    only(Guard::ReceivablesNotConfiguring, flag("GRESDIAOPERCAR", at<&Car::gResDiaOperCar>)),
    // TGlobalCar: texts, stored defaults
    text("GRCC_PIE1", at<&Car::gRCC_pie1>, "____________________", Stored),
    text("GRCC_PIE2", at<&Car::gRCC_pie2>, "FIRMA Y SELLO", Stored),
    // TGlobalI: flags
    flag("GBLOQDOCXUSUARIOI", at<&I::gBloqDocxUsuario>),
    flag("GDCTOCASCADAINV", at<&I::gDctoCascada>),
    flag("GPRECIOCONS", at<&I::gpreconsFijo>),
    flag("GBODINIFIJO", at<&I::gBodiniFijo>),
    flag("GNUMFIJTRAS", at<&I::gNumFijTras>),
    flag("GNROFIJONI", at<&I::gNroFijoNI>),
    flag("GNUMINVFIJO", at<&I::gNumInvFijo>),
    flag("GNUMCONFIJO", at<&I::gNumConFijo>),
    flag("GINVFISPOS", at<&I::gInvFisicoPOS>),
    flag("GNUMREFIJO", at<&I::gNumReFijo>),
    flag("GPREREMENTFIJO", at<&I::gPreRemEntFijo>),
    flag("GPEDIDOFIJO", at<&I::gPedidoFijo>),
    flag("GNUMCOTFIJO", at<&I::gNumCotFijo>),
    flag("GNUMENTALMACENFIJO", at<&I::gNumEntAlmacenFijo>),
    flag("GIVA4DECIMALESINV", at<&I::giva4decimalesInv>),
    // Receipts of the branch, purse, cost centre of the module, cost voucher, integration, consumption tax
    step(Step::ReceiptFormat),
    text("GTIPDOCESP", at<&Car::gTipDocEsp>, "0"),
    step(Step::PurseSerialPort),
    step(Step::CostCentreOfModule),
    step(Step::LastCostVoucher),
    step(Step::TreasuryIntegration),
    step(Step::ConsumptionTax),
    // TGlobalF: default warehouse, unit and prefix, tips, print format, copies, price list
    step(Step::DefaultWarehouse),
    integer("GUNIDADPRED", at<&F::gUnidadPred>, "0", Trim | Stored),
    step(Step::DefaultPrefix),
    step(Step::Tips),
    step(Step::InvoiceFormat),
    step(Step::InvoiceCopies),
    userOrCompany(integer("GPRELISART", at<&F::gPreLisArt>, "0", Trim | Stored)),
    // TGlobalF: flags
    flag("GBLOQDOCXUSUARIO", at<&F::gBloqDocxUsuario>),
    flag("GDCTOCASCADA", at<&F::gDctoCascada>),
    flag("GCAUSACXPXCONCEPTO", at<&F::gCausaCXPxConcepto>),
    flag("GEMPAUTOCREE", at<&F::gEmpAutoCree>),
    flag("GCAUSAXCONCEPTO", at<&F::gCausaxConcepto>),
    flag("GPREINCIVA", at<&F::gPreIncIva>),
    flag("GRETENINV", at<&F::gRetenInv>),
    flag("GTASACONVMON", at<&F::gTasaConvMon>),
    flag("GAJUSIVACOM", at<&F::gAjusIvaCom>),
    flag("GCODXPROV", at<&F::gcodxprov>),
    flag("GPEDRECARI", at<&F::gpedRecarI>),
    flag("GDCTOXART", at<&F::gDctoXArt>),
    flag("GAEXCENTO", at<&F::gAExcento>),
    flag("GAJUSTARNETO", at<&F::gAjustarNeto>),
    flag("GAJUSTARIVA", at<&F::gAjustarIva>),
    flag("GMANBODPREDDV", at<&F::gManBodPredDev>),
    flag("GREFLISART", at<&F::gRefLisArt>),
    flag("GCODBARART", at<&F::gMosCodBarra>),
    flag("GLISAUTOART", at<&F::gLisAutoArt>),
    flag("GINSAUTOART", at<&F::gInsAutoArt>),
    flag("GPRECIOSLOTE", at<&F::gPreciosLote>),
    flag("GACTPRECVTA", at<&F::gActPrecVta>),
    flag("GIMPCONCOS", at<&F::gImpConCos>),
    flag("GOBSTRASLA", at<&F::gobstrasla>),
    flag("GVALTRASLADO", at<&F::gValtraslado>),
    flag("GPREIMPCOSTO", at<&F::gPreImpCosto>),
    flag("GECOARTINVFI", at<&F::gEcoArtInvFi>),
    flag("GFECHAKARDEX", at<&F::gFechaKardex>),
    flag("GRESDIAOPERINV", at<&F::gResDiaOperInv>),
    flag("GMANEJOPACK", at<&F::gManejoPack>),
    flag("GPRECIOSXLOTES", at<&F::gPreciosxLotes>),
    flag("GGENCEDEVCOM", at<&F::gGenCEDevCom>),
    flag("GLOTETALLACOLOR", at<&F::gLoteTallaColor>),
    flag("GDCTOCASCADAFIJO", at<&F::gDctoCascadaFijo>),
    flag("GGENCODEAN13", at<&F::gGenCodBarraEan13>),
    flag("GFECVENCEXLOTES", at<&F::gFecvencexlotes>),
    flag("GCONFIRMARBASEFC", at<&F::gConfirmarBaseFC>),
    flag("GCONFIRMARBASEFV", at<&F::gConfirmarBaseFV>),
    flag("GMODTRANS", at<&F::gpedirveh>),
    flag("GMANIMPORT", at<&F::gManImportacion>),
    flag("GSUGLOTESANT", at<&F::gsuglotesant>),
    flag("GFIJOLOTEANTIGUO", at<&F::gfijoloteantiguo>),
    flag("GCANTDECARTC", at<&F::gCantDecArtInv>),
    flag("GIMPCONALFA", at<&F::gimpconalfa>),
    flag("GIMPRIMIRBLOCK", at<&F::gimprimirblock>),
    flag("GREFERENCIA", at<&F::greferencia>),
    flag("GCANTDECART", at<&F::gCantDecArt>),
    flag("GIMPREGRAF", at<&F::gimpreGraf>),
    flag("GMOSPRECM", at<&F::gmosprecm>),
    flag("GRETENFAC", at<&F::gRetenFac>),
    flag("GMOSTPRODTERM", at<&F::gMostProdTerm>),
    flag("GINTERNET", at<&F::gInternet>),
    flag("GIMPCODEUDOR", at<&F::gImpCodeudor>),
    flag("GACTCONSECIMP", at<&F::gActConsecImp>),
    flag("GACTPRECAJ", at<&F::gActPreCaj>),
    flag("GACTFECASENT", at<&F::gActFecAsent>),
    flag("GARTACTIVOS", at<&F::gArtActivos>),
    flag("GAPARTADO", at<&F::gApartado>),
    flag("GMANANTXUSU", at<&F::gManAntxUsu>),
    flag("GPREFACFIJO", at<&F::gPreFacFijo>),
    flag("GPREPVFIJO", at<&F::gPrePVFijo>),
    flag("GNUMPVFIJO", at<&F::gNumPVFijo>),
    flag("GPREREMFIJO", at<&F::gPreRemFijo>),
    flag("GNUMREMFIJO", at<&F::gNumRemFijo>),
    flag("GPRECOTFIJO", at<&F::gPreCotFijo>),
    flag("GTIPOUNDFIJO", at<&F::gTipoUndFijo>),
    flag("GNUMCOTFIJO", at<&F::gNumCotFijo>),
    flag("GNUMCAJAFIJO", at<&F::gNumCajaFijo>),
    flag("GTPUNDFIJODV", at<&F::gTpUndFijoDv>),
    flag("GFET_PREFIJOFAC", at<&F::gFET_prefijofac>),
    flag("GAJUSTARPAGOSFAC", at<&F::gAjustarPagosFac>),
    flag("GREIMPRIMIRVR", at<&F::gReimprimirVR>),
    flag("GCONTROLARMAXDCTO", at<&F::gcontrolarmaxdcto>),
    flag("GNOFACTURAR", at<&F::gNoFacturar>),
    flag("GNOFACULCOS", at<&F::gNoFacUlCos>),
    flag("GVENTAMOSPOS", at<&F::gVentaMosPos>),
    flag("GFVCAMBIOANT", at<&F::gcambioant>),
    flag("GFVIMPDIRECTA", at<&F::gimpdirecta>),
    flag("GTIPCOTVM", at<&F::gTipCotVM>),
    flag("GMANEJACOMLINEA", at<&F::gManejacomlinea>),
    flag("GCONSECTERMINAL", at<&F::gConsecterminal>),
    flag("GTASACONVVTAS", at<&F::gTasaConvVtas>),
    flag("GFVTASACONV", at<&F::gFVTasaConv>, "", Trim),
    flag("GRESDIAOPER", at<&F::gResDiaOper>),
    flag("GNOFACTPEN", at<&F::gNoFactPen>),
    flag("GVENFIJO", at<&F::gVenFijo>),
    flag("GIMPCOMSIMUL", at<&F::gImpComSimul>),
    flag("GCONSECUTIVOMESA", at<&F::gConsecutivoMESA>),
    flag("GUBICALISART", at<&F::gUbicaLisArt>),
    flag("GEDITBODEGA", at<&F::gEditBodega>),
    flag("GTOUCHPVENTA", at<&F::gTouchPventa>),
    flag("GCONTROLTERCEROS", at<&F::gControlTerceros>),
    flag("GCANCELARCOMAN", at<&F::gCancelarComan>),
    flag("GIMPCOMALFACT", at<&F::gImpComAlfact>),
    flag("GIMPCOMGRAF", at<&F::gimpComGraf>),
    flag("GBLOQVTAIMP", at<&F::gBloqVtaImp>),
    flag("GMANEJAPUNTOS", at<&F::gmanejapuntos>),
    flag("GGENCOASENTAR", at<&F::gGenCoAsentar>),
    flag("GTOUCHSCREEN", at<&F::gtouchScreen>),
    flag("GENCABFAC", at<&F::gencabfac>),
    flag("GCONSECUNICOFAC", at<&F::gConsecUnicoFac>),
    flag("GSOLOGANAPUN", at<&F::gSoloGanaPun>),
    flag("GNUMFACFIJO", at<&F::gNumFacFijo>),
    flag("GFVP_IMPDESCUENTO", at<&F::gFVP_ImpDescuento>),
    flag("GDIAOPERFAC", at<&F::gDiaOperFac>),
    flag("GFVP_IMPSUBTOTDESC", at<&F::gFVP_ImpSubTotDesc>),
    flag("GMANEXPORTACION", at<&F::gManExportacion>),
    flag("GFPIMPPREFACT", at<&F::gFPImpprefact>),
    flag("GCONFDATOSPV", at<&F::gConfDatosPV>),
    flag("GCONFDATOSCT", at<&F::gConfDatosCT>),
    flag("GSUGDCTOLISTA", at<&F::gSugDctoLista>),
    flag("GCERRARPVFACT", at<&F::gCerrarPVFact>),
    flag("GFVP_IMPOBSART", at<&F::gFVP_ImpObsArt>),
    flag("GMOSTRARVEN", at<&F::gmostrarven>),
    flag("GCONTROLARDCTOLISTA", at<&F::gControlarDctoLista>),
    flag("GIMPARTCOD", at<&F::gImpArtCod>),
    flag("GIMPARTNOM", at<&F::gImpArtNom>),
    flag("GMODOBSFACT", at<&F::gmodobsfact>),
    flag("GPAGOFIJOFACT", at<&F::gpagofijo>),
    flag("GGENPEDCOMP", at<&F::ggenpedcomp>),
    flag("GCONSOLIDAPRECNETO", at<&F::gconsolidaprecneto>),
    flag("GCAMBIOMESA", at<&F::gimpCambiomesa>),
    flag("GMANMOSCOMOMESA", at<&F::gManMosComoMesa>),
    flag("GIMPAUTPEDADIC", at<&F::gimpAutPedAdic>),
    flag("GCALPROPINABASE", at<&F::gCalPropinaBase>),
    flag("GIMPCODVENREF", at<&F::gimpVenRef>),
    flag("GMANEJADAJUS", at<&F::gMostrarDajus>),
    flag("GGENPEDCOMPOBS", at<&F::ggenpedcompobs>),
    flag("GNOIMPTALLA", at<&F::gNoImpTalla>),
    flag("GNOIMPCOLOR", at<&F::gNoImpColor>),
    flag("GFVP_NOIMPCANTART", at<&F::gFVP_NoImpCantArt>),
    flag("GPREGMOTELI", at<&F::gPregMotEliArt>),
    flag("GFVP_MOSNUMCUOTAS", at<&F::gFVP_Mosnumcuotas>),
    flag("GFVP_ORDCANDES", at<&F::gFVP_Ordcandes>),
    flag("GCOPIOBSCOMP", at<&F::gCopiObsComp>),
    flag("GGENFACAUTOPROG", at<&F::gGenFacAutoProg>),
    flag("GIMPOBSENC", at<&F::gGImpObsEnc>),
    flag("GCONTROLMAXPEDIDO", at<&F::gcontrolmaxpedido>),
    flag("GFVP_IMPBONGAN", at<&F::gFVP_Impbongan>),
    flag("GCRUANTOTRTER", at<&F::gCruantotrter>),
    flag("GREIMPFACTURAMOS", at<&F::greimpfacturamos>),
    flag("GACTCONSEDITFV", at<&F::gactconeditfv>),
    flag("GFVP_IMPIMPCONSUMO", at<&F::gFVP_ImpImpconsumo>),
    flag("GMOSDESPACHARA", at<&F::gmosdespachara>),
    flag("GMANFACTELEC", at<&F::gManFactElec>),
    flag("GIVA4DECIMALESFAC", at<&F::giva4decimalesFac>),
    flag("GARTIGRUPO", at<&F::gArtigrupo>),
    flag("GNORESPONSABLEIVA", at<&F::gnoresponsableiva>),
    flag("GMUESTRAPENDFACT", at<&F::gmuestrapendfact>),
    flag("GMANAIU", at<&F::gManAIU>),
    flag("GPEDREMXARTI", at<&F::gPedRemXArtI>),
    flag("GPEDREMXARTF", at<&F::gPedRemXArtF>),
    flag("GIMP64BITS", at<&F::gimp64bits>),
    flag("GPRECONDCTO", at<&F::gPreConDcto>),
    flag("GIVAFIJO", at<&F::gIvaFijo>),
    flag("GIMPCONSFIJO", at<&F::gImpConsFijo>),
    flag("GFVP_IMPTALLACOLOR", at<&F::gFVP_ImpTallaColor>),
    // TGlobalF: flags, missing counts as "N", stored
    flag("GREDONDEARRETINV", at<&F::gredondearretInv>, "N", Stored),
    flag("GCONTROLMAXCREDITO", at<&F::gcontrolmaxcredito>, "N", Stored),
    flag("GREDONDEARRETFAC", at<&F::gredondearretFac>, "N", Stored),
    step(Step::BatchForms),
    step(Step::SizeColourForm),
    step(Step::ConfirmBaseForm),
    // TGlobalF: flags, missing counts as "S"
    flag("GASENTARIMPINV", at<&F::gAsentarImpInv>, "S"),
    flag("GIMPVALCONSUMOS", at<&F::gImpValConsumos>, "S"),
    flag("GASENTARIMP", at<&F::gAsentarImp>, "S"),
    flag("GASENTARREMIMP", at<&F::gAsentarRemImp>, "S"),
    flag("GVALRESVEP", at<&F::gvaresrevepos>, "S"),
    // TGlobalF: negative flags
    negFlag("GTDEG_MOSTCOSTOS", at<&F::gMostCostosTraslado>),
    negFlag("GCALIVAREC", at<&F::gCalIvaRec>),
    negFlag("GGENTESNPROV", at<&F::gGenTesNProv>),
    negFlag("GTIPIMPVM", at<&F::gTipImpVM>),
    negFlag("GIMPMOEXPREFAC", at<&F::gImpMoexPrefac>),
    negFlag("GTOUCHREST", at<&F::gTouchRest>),
    negFlag("GMANZONAFRANCA", at<&F::gManZonafra>),
    // TGlobalF: s/N texts
    snText("GFVP_NUFACERO", at<&F::gFVP_NuFaCero>),
    snText("GFVP_CONDENSA", at<&F::gFVP_condensa>),
    snText("GMENAJUBASECOMPRAS", at<&F::gMostrarAjusBaseCompras>),
    // TGlobalF: s/N texts, missing counts as "S"
    snText("GFVP_FPAGO", at<&F::gFVP_fpago>, "S"),
    snText("GFVP_IMDEIVA", at<&F::gFVP_ImDeIVA>, "S"),
    snText("GFVP_IMPFECHA", at<&F::gFVP_ImpFecha>, "S"),
    snText("GFVP_IMPHORA", at<&F::gFVP_ImpHora>, "S"),
    // TGlobalF: integers, default "0"
    integer("GTIPOCONSUMO", at<&F::gTipoConsumo>, "0"),
    integer("GTIPOPEDVTA", at<&F::gTipoPedVta>, "0"),
    // TGlobalF: integers, default "0", stored
    integer("GTIPOTRASLADO", at<&F::gTipoTraslado>, "0", Trim | Stored),
    integer("GTIPONOTAI", at<&F::gTipoNotaI>, "0", Stored),
    integer("GFPPREDINV", at<&F::gFPpredInv>, "0", Trim | Stored),
    integer("GTIPODEVVEN", at<&F::gTipoDevVen>, "0", Trim | Stored),
    integer("GTIPOREMISION", at<&F::gTipoRemision>, "0", Trim | Stored),
    integer("GTIPOMINUTA", at<&F::gTipoMinuta>, "0", Trim | Stored),
    integer("GFV_RENFACT", at<&F::gRengFact>, "0", Trim | Stored),
    integer("GFPPRED", at<&F::gFPpred>, "0", Trim | Stored),
    integer("GTIPOCOTIZACION", at<&F::gTipoCotizacion>, "0", Trim | Stored),
    integer("GTIPOCAJAMENOR", at<&F::gTipocajamenor>, "0", Trim | Stored),
    // TGlobalF: integers, default "1", stored
    integer("GFVP_MARGENSUP", at<&F::gFVP_margensup>, "1", Trim | Stored),
    integer("GFET_IMPCODREF", at<&F::gFET_ImpCodRef>, "1", Trim | Stored),
    integer("GPDP_COPIAS", at<&F::gPDP_copias>, "1", Trim | Stored),
    // TGlobalF: integers, default "13", stored
    integer("GFVP_CDANCHO", at<&F::gFVP_CDancho>, "13", Trim | Stored),
    // TGlobalF: integers, default "2", stored
    integer("GFET_IMPCODVEN", at<&F::gFET_ImpCodVen>, "2", Trim | Stored),
    // TGlobalF: integers, default "40", stored
    integer("GFVP_ANCHO", at<&F::gFVP_ancho>, "40", Trim | Stored),
    // TGlobalF: reals
    real("GPORCTARRETIVA", at<&F::gPorcTarRetIVA>),
    real("GFACTGLOPUN", at<&F::gfactglopun>, "", LenientNumber),
    // TGlobalF: texts
    text("GFVP_CORTE", at<&F::gFVP_corte>),
    text("GCTAPRO", at<&F::gCtaPro>),
    text("GCTARETPRO", at<&F::gCtaRetPro>),
    text("GCTARETSPRO", at<&F::gCtaRetsPro>),
    text("GCTACLI", at<&F::gCtaCli>),
    text("GCTARETCLI", at<&F::gCtaRetCli>),
    text("GCTARETSCLI", at<&F::gCtaRetsCli>),
    text("GCARETTARJCRED", at<&F::gCtaRetTarjCred>),
    text("GCTACOMITARJE", at<&F::gCtaComiTarje>),
    text("GPORCRETTARJ", at<&F::gPorcRetTarj>),
    text("GPORCBASETARJ", at<&F::gPorcBaseTarj>),
    text("GFVP_CODIGO", at<&F::gFVP_codigo>),
    text("GCTAAJUSTENETO", at<&F::gCtaAjusteNeto>),
    text("GGASAD1", at<&F::gGasAd1>),
    text("GGASAD2", at<&F::gGasAd2>),
    text("GGASAD3", at<&F::gGasAd3>),
    text("GGASAD4", at<&F::gGasAd4>),
    text("GGASAD5", at<&F::gGasAd5>),
    text("GGASAD6", at<&F::gGasAd6>),
    text("GGASAD7", at<&F::gGasAd7>),
    text("GGASAD8", at<&F::gGasAd8>),
    text("GGASAD9", at<&F::gGasAd9>),
    text("GGASAD10", at<&F::gGasAd10>),
    text("GGASAD11", at<&F::gGasAd11>),
    text("GGASAD12", at<&F::gGasAd12>),
    text("GGASAD13", at<&F::gGasAd13>),
    text("GGASAD14", at<&F::gGasAd14>),
    text("GGASAD15", at<&F::gGasAd15>),
    text("GPREFIJOAD", at<&F::gPrefAd>),
    text("GCTACOSTOAD1", at<&F::gctacostoad1>),
    text("GCTACOSTOAD2", at<&F::gctacostoad2>),
    text("GCTACOSTOAD3", at<&F::gctacostoad3>),
    text("GCTACOSTOAD4", at<&F::gctacostoad4>),
    text("GCTACOSTOAD5", at<&F::gctacostoad5>),
    text("GCTACOSTOAD6", at<&F::gctacostoad6>),
    text("GCTACOSTOAD7", at<&F::gctacostoad7>),
    text("GCTACOSTOAD8", at<&F::gctacostoad8>),
    text("GCTACOSTOAD9", at<&F::gctacostoad9>),
    text("GCTACOSTOAD10", at<&F::gctacostoad10>),
    text("GCTACOSTOAD11", at<&F::gctacostoad11>),
    text("GCTACOSTOAD12", at<&F::gctacostoad12>),
    text("GCTACOSTOAD13", at<&F::gctacostoad13>),
    text("GCTACOSTOAD14", at<&F::gctacostoad14>),
    text("GCTACOSTOAD15", at<&F::gctacostoad15>),
    text("GFVP_IMPTIPOIVA", at<&F::gFVP_ImpTipoIVA>),
    text("GBANCOVTARAP", at<&F::gBancoVtaRap>),
    text("GFPCREDITO", at<&F::gFPCredito>),
    text("GTIPFACESP", at<&F::gTipFacEsp>, "", Trim),
    text("GTIPDEVESP", at<&F::gTipDevEsp>),
    text("GTEXTODISPLAY", at<&F::gTextoDisplay>),
    text("GTEXTODISPLAY2", at<&F::gTextoDisplay2>),
    text("GBODEGAT", at<&F::gBodegaTraslados>),
    text("GPREFIJOT", at<&F::gprefijoaparta>),
    text("GCLIENTECON", at<&F::gClienteCon>),
    text("GBANCOCON", at<&F::gBancoCon>),
    text("GFVS_GRUPOTERC", at<&F::gFVS_grupoterc>, "", Trim),
    text("GFVS_GRUPOINGR", at<&F::gFVS_grupoingr>, "", Trim),
    text("GTIPOCOMANSIMUL", at<&F::gTipoComanSimul>),
    text("GCTAAUTORETE", at<&F::gCtaAutoRete>),
    text("GARTPROPINA", at<&F::gartpropina>),
    text("GPORCPROPINA", at<&F::gporcpropina>),
    text("GPDP_CORTE", at<&F::gPDP_corte>),
    text("GFVP_PTEXTO1", at<&F::gFVP_ptexto1>),
    text("GFVP_PTEXTO2", at<&F::gFVP_ptexto2>),
    text("GFVP_PTEXTO3", at<&F::gFVP_ptexto3>),
    text("GFVP_PTEXTO4", at<&F::gFVP_ptexto4>),
    text("GFVP_PTEXTO5", at<&F::gFVP_ptexto5>),
    text("GFVP_PTEXTO6", at<&F::gFVP_ptexto6>),
    text("GFVP_PTEXTO7", at<&F::gFVP_ptexto7>),
    text("GFVP_PTEXTO8", at<&F::gFVP_ptexto8>),
    text("GFVP_PTEXTO9", at<&F::gFVP_ptexto9>),
    text("GFVP_PTEXTO10", at<&F::gFVP_ptexto10>),
    text("GFVP_PTEXTO11", at<&F::gFVP_ptexto11>),
    text("GFVP_PTEXTO12", at<&F::gFVP_ptexto12>),
    text("GCTARETCREE", at<&F::gCtaRetCree>),
    text("GCTARETCREEPRO", at<&F::gCtaRetCreePro>),
    text("GARTICULOAIU", at<&F::garticuloAIU>),
    text("GCTAGRAVAMOVFIN", at<&F::gCtaGravaMovFin>),
    text("GFVP_PRECIOUNI", at<&F::gFVP_preciouni>),
    text("GRETCREE", at<&F::gRetCree>),
    text("GFVESPRESOL", at<&F::GFVESPRESOL>),
    text("GCTAAUTORETECREE", at<&F::gCtaAutoReteCree>),
    // TGlobalF: texts, default "0", stored
    text("GCANTDECARTITEMC", at<&F::gCantDecArtItemInv>, "0", Trim | Stored),
    text("GCANTDECARTITEM", at<&F::gCantDecArtItem>, "0", Trim | Stored),
    text("GNUMAJUSPRECIO", at<&F::gNumAjusPrecio>, "0", Trim | Stored),
    // TGlobalF: texts, default "1", stored
    text("GFVS_MARGENSUP", at<&F::gFVS_margensup>, "1", Trim | Stored),
    // TGlobalF: texts, default "B"
    text("GFVP_DETIVA", at<&F::gFVP_detiva>, "B"),
    // TGlobalF: texts, default "C"
    text("GFET_MODENC1", at<&F::gFET_modenc1>, "C"),
    text("GFET_MODENC2", at<&F::gFET_modenc2>, "C"),
    text("GFET_MODENC3", at<&F::gFET_modenc3>, "C"),
    text("GFET_MODENC4", at<&F::gFET_modenc4>, "C"),
    text("GFET_MODENC5", at<&F::gFET_modenc5>, "C"),
    text("GFET_MODPIE1", at<&F::gFET_modpie1>, "C"),
    text("GFET_MODPIE2", at<&F::gFET_modpie2>, "C"),
    text("GFET_MODPIE3", at<&F::gFET_modpie3>, "C"),
    // TGlobalF: texts, default "N"
    text("GCALPRECVTA", at<&F::gCalPrecvta>, "N"),
    // TGlobalF: texts, default "RepF_FactVenEst.frf", stored
    text("GARCHFACEST", at<&F::gArchFacEst>, "RepF_FactVenEst.frf", Stored),
    // TGlobalF: pole display, fixed prices, default prefixes and seller
    step(Step::PoleDisplay),
    step(Step::FixedPrices),
    step(Step::PriceListChange),
    step(Step::DefaultPrefixesAndSeller),
    // Text invoice of format 4
    only(Guard::TextInvoiceFormat4, text("GFET_NOMDOC", at<&F::gFET_nomdoc>)),
    only(Guard::TextInvoiceFormat4, text("GFET_TEXTOREC", at<&F::gFET_textorec>)),
    only(Guard::TextInvoiceFormat4, integer("GFET_LININI", at<&F::gFET_linini>, "1", Trim | Stored)),
    only(Guard::TextInvoiceFormat4, integer("GFET_LONGFAC", at<&F::gFET_longfac>, "1", Trim | Stored)),
    only(Guard::TextInvoiceFormat4, flag("GFET_VALORLETRAS", at<&F::gFET_valorletras>)),
    only(Guard::TextInvoiceFormat4, flag("GFET_FECHAIMPRE", at<&F::gFET_fechaimpre>)),
    // Articles of special format 12
    only(Guard::SpecialFormat12, text("GFVS_ARTI1", at<&F::gFVS_arti1>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI2", at<&F::gFVS_arti2>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI3", at<&F::gFVS_arti3>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI4", at<&F::gFVS_arti4>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI5", at<&F::gFVS_arti5>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI6", at<&F::gFVS_arti6>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI7", at<&F::gFVS_arti7>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI8", at<&F::gFVS_arti8>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI9", at<&F::gFVS_arti9>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI10", at<&F::gFVS_arti10>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI11", at<&F::gFVS_arti11>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI12", at<&F::gFVS_arti12>)),
    only(Guard::SpecialFormat12, text("GFVS_ARTI13", at<&F::gFVS_arti13>)),
    // TGlobalF: seller, terminal numbering, unit sold by the hour, perishables, self-withholding
    step(Step::SellerOnInvoice),
    step(Step::TerminalNumber),
    text("GNOMBRESERVICIO", at<&F::gNombreServicio>, "Habitación"),
    step(Step::NoUserTextPrint),
    step(Step::PerishableArticles),
    step(Step::SelfWithholding),
    step(Step::WorkingDate),
    step(Step::StartupReports),
    step(Step::UserPaymentForm),
    userOrCompany(text("GPDP_NOMPED", at<&F::gPDP_nomped>)),
    // Free texts of the invoice
    text("GFVP_TEXTO1", at<&F::gFVP_texto1>, "", CreateMissing),
    text("GFVP_TEXTO2", at<&F::gFVP_texto2>, "", CreateMissing),
    text("GFVP_TEXTO3", at<&F::gFVP_texto3>, "", CreateMissing),
    text("GFVP_TEXTO4", at<&F::gFVP_texto4>, "", CreateMissing),
    text("GFVP_TEXTO5", at<&F::gFVP_texto5>, "", CreateMissing),
    text("GFVP_TEXTO6", at<&F::gFVP_texto6>, "", CreateMissing),
    text("GFVP_TEXTO7", at<&F::gFVP_texto7>, "", CreateMissing),
    text("GFVP_TEXTO8", at<&F::gFVP_texto8>, "", CreateMissing),
    text("GFVP_TEXTO9", at<&F::gFVP_texto9>, "", CreateMissing),
    text("GFVP_TEXTO10", at<&F::gFVP_texto10>, "", CreateMissing),
    text("GFVP_TEXTO11", at<&F::gFVP_texto11>, "", CreateMissing),
    text("GFVP_TEXTO12", at<&F::gFVP_texto12>, "", CreateMissing),
    step(Step::UserSales),
    step(Step::GridSize),
    // TGlobalF: flags, user key
    user(flag("GAPARTADOUSU", at<&F::gApartadoUsu>)),
    // TGlobalF: integers, user key, default 0
    user(integer("GTIPOBALANZA", at<&F::gTipoBalanza>, "0")),
    // TGlobalF: texts, user key
    user(text("GFILPREFIJOS", at<&F::gFiltroPrefijos>)),
    user(text("GCADPREFIJOS", at<&F::gcadPrefijos>)),
    user(text("GFILEXCPREFACT", at<&F::gfilexcprefact>)),
    user(text("GCENCOSTO", at<&F::gCentroCosPred>)),
    user(text("GBANCOPREUSU", at<&F::gBancopredusu>)),
    user(text("GFVAREAADMITIVA", at<&F::gFVArea>, "", Trim)),
    user(text("GBODPERFV", at<&F::gbodper>)),
    user(text("GBODEGASPERFV", at<&F::gbodegasper>)),
    user(text("GBODEGASPERINV", at<&F::gbodegasperinv>)),
    user(text("GBODPERINV", at<&F::gbodperInv>)),
    user(text("GCENTROSCOSTOSPERI", at<&F::gcentroscostosperi>)),
    user(text("GCCOSTOSPERI", at<&F::gccostosperi>)),
    user(text("GCENCOSTOSPERF", at<&F::gcentroscostosperf>)),
    user(text("GCCOSTOSPERF", at<&F::gccostosperf>)),
    user(text("GBODEGAT", at<&F::gBodegaTrasladosusu>)),
    user(text("GPREFIJOT", at<&F::gprefijoapartausu>)),
    user(text("GCADEXCPREFACT", at<&F::gcadexcprefact>)),
    // TGlobalF: flags, user key with company fallback
    userOrCompany(flag("GALMACENADORA", at<&F::galmacenadora>)),
    userOrCompany(flag("GFACPORHORAS", at<&F::gFactPorHoras>)),
    userOrCompany(flag("GFACSALONBELL", at<&F::gFactSalonBelleza>)),
    userOrCompany(flag("GMOSTRARDESPA", at<&F::gMostrarDespa>)),
    // TGlobalF: texts, user key with company fallback
    userOrCompany(text("GFVP_ENCAB1", at<&F::gFVP_encab1>)),
    userOrCompany(text("GFVP_ENCAB2", at<&F::gFVP_encab2>)),
    userOrCompany(text("GFVP_ENCAB3", at<&F::gFVP_encab3>)),
    userOrCompany(text("GFVP_ENCAB4", at<&F::gFVP_encab4>)),
    userOrCompany(text("GFVP_ENCAB5", at<&F::gFVP_encab5>)),
    userOrCompany(text("GFVP_PIE1", at<&F::gFVP_pie1>)),
    userOrCompany(text("GFVP_PIE2", at<&F::gFVP_pie2>)),
    userOrCompany(text("GFVP_PIE3", at<&F::gFVP_pie3>)),
    userOrCompany(text("GFVP_PIE4", at<&F::gFVP_pie4>)),
    userOrCompany(text("GFVP_PIE5", at<&F::gFVP_pie5>)),
    userOrCompany(text("GFVP_PIE6", at<&F::gFVP_pie6>)),
    userOrCompany(text("GFVP_PIE7", at<&F::gFVP_pie7>)),
    userOrCompany(text("GFVP_PIE8", at<&F::gFVP_pie8>)),
    userOrCompany(text("GFVP_PIE9", at<&F::gFVP_pie9>)),
    userOrCompany(text("GFVP_PIE10", at<&F::gFVP_pie10>)),
    userOrCompany(text("GFVP_PIE11", at<&F::gFVP_pie11>)),
    userOrCompany(text("GFVP_PIE12", at<&F::gFVP_pie12>)),
    userOrCompany(text("GFVP_NOMFAC", at<&F::gFVP_nomfac>)),
    userOrCompany(text("GFVP_NOMVEN", at<&F::gFVP_NomVen>)),
    userOrCompany(text("GPDP_ENCABEZADO1", at<&F::gPDP_encab1>)),
    userOrCompany(text("GPDP_ENCABEZADO2", at<&F::gPDP_encab2>)),
    userOrCompany(text("GPDP_ENCABEZADO3", at<&F::gPDP_encab3>)),
    userOrCompany(text("GPDP_ENCABEZADO4", at<&F::gPDP_encab4>)),
    userOrCompany(text("GPDP_ENCABEZADO5", at<&F::gPDP_encab5>)),
    userOrCompany(integer("GUNIDADPRED", at<&F::gUnidadPred>, "0", Trim | Stored)),
    step(Step::DecimalMasks),
    step(Step::InvoiceButton),
    user(text("GCIUDADPER", at<&F::gfiltrociudades>)),
    step(Step::DocumentPrefixes),
    // Closing steps
    branchOrCompany(text("GNITICA", none)),
    step(Step::PartialWithoutTax),
    step(Step::UserBanks),
    step(Step::Prefixes),
    step(Step::NotWeb),
    fromDb(flag("CHILKAT", at<&C::gchilkat>)),
    fromDb(flag("GPROVEEDOREXTERNO", at<&C::gproveedorExterno>)),
    fromDb(text("GFECEXCENTOIVA", at<&C::gfecExcentoIVA>)),
    fromDb(real("GVALORUVT", at<&C::gvalorUVT>, "", LenientNumber)),
    step(Step::ElectronicInvoicing),
    step(Step::OperatingDay),
};
// clang-format on

// Every row writes a field of the type of its kind.
constexpr bool fieldTypesMatchKinds()
{
    for (const SettingRow& r : kRows) {
        if (r.kind == Kind::Step || r.field.type == FieldType::None) continue;
        const FieldType wanted = r.kind == Kind::Flag || r.kind == Kind::NegativeFlag ? FieldType::Bool
                                 : r.kind == Kind::Integer                             ? FieldType::Int
                                 : r.kind == Kind::Real                                ? FieldType::Real
                                                                                       : FieldType::Text;
        if (r.field.type != wanted) return false;
    }
    return true;
}
static_assert(fieldTypesMatchKinds(), "a setting row writes a field of another type than its kind");

}  // namespace

std::span<const SettingRow> settingRows()
{
    return kRows;
}

}  // namespace qor::settings
