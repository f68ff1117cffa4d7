// The save checks of a third party that turn the codes of related records (third parties,
// zones, accounts, tax types, catalogues) into keys, the tax and account marks, and the
// fiscal responsibilities.

#include "core/services/record_writer.h"
#include "parties/third_party_save_steps.h"

namespace qor::guardado_tercero {

namespace {

const char* const kNoExiste = " no existe";
const char* const kNoExisteFin = " no Existe!!";

// A key looked up and written into a row column (NULL when the field is empty).
struct LlaveEnFila {
    const char* columna;
    Contexto::Busqueda busqueda;
};

void escribirLlaves(Contexto& c, std::initializer_list<LlaveEnFila> llaves, const QString& pestana)
{
    for (const LlaveEnFila& l : llaves) c.escribir(QString::fromLatin1(l.columna), c.llave(l.busqueda, pestana));
}

// A related third party: the key of the code typed, prepared for the companion row.
Contexto::Busqueda tercero(const char* control, const char* prefijo)
{
    return {control, "TERCEROS", "NIT", "TERID", prefijo, kNoExiste};
}

void prepararTercero(Contexto& c, const char* columna, const char* control, const char* prefijo, const QString& pestana)
{
    c.preparar(QString::fromLatin1(columna), c.llave(tercero(control, prefijo), pestana));
}

}  // namespace

// Seller 1 must be a third party of type seller when VALTERCVEND is on; seller 2 need not.
void pasoRelacionados(Contexto& c)
{
    prepararTercero(c, "VENDEDOR1", "EdVendedor1", "Vendedor 1  No. ", kFacturacion);
    const QString vendedor = QStringLiteral("EdVendedor1");
    if (Contexto::activo(QStringLiteral("VALTERCVEND")) && !c.vacio(vendedor) &&
        RecordWriter::Lockup(c.texto(vendedor), QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                             QStringLiteral("VENDED")) != QLatin1String("S"))
        c.rechazar(QStringLiteral("Tercero ") + c.texto(vendedor) + QStringLiteral(" no es Tipo Vendedor!!!"), kFacturacion,
                   vendedor);
    prepararTercero(c, "VENDEDOR2", "EdVendedor2", "Vendedor 2  No. ", kFacturacion);
    prepararTercero(c, "FIADOR1", "Edfiador1", "Fiador 1  No. ", kCartera);
    prepararTercero(c, "FIADOR2", "Edfiador2", "Fiador 2  No. ", kCartera);
    prepararTercero(c, "EMPRESA", "EdEmpresa", "Empresa ", kFacturacion);
    prepararTercero(c, "CONDUCTOR", "Edconductor", "Conductor ", kFacturacion);
    prepararTercero(c, "COBRADOR1", "EdCobrador", "Cobrador  No. ", kCartera);
}

void pasoZona2YTelefonia(Contexto& c)
{
    escribirLlaves(c,
                   {{"ZONA2", {"EdZona2", "ZONAS", "CODIGO", "ZONAID", "Zona 2  No. ", kNoExiste}},
                    {"EMPBEEPER",
                     {"EdEmpBeeper", "EMPCOMUNICA", "CODIGO", "EMPCOMUNICAID", "Empresa de Beeper No. ", kNoExiste}},
                    {"EMPCELULAR",
                     {"EdEmpCelular", "EMPCOMUNICA", "CODIGO", "EMPCOMUNICAID", "Empresa de Celular No. ", kNoExiste}}},
                   kAdicionales);
}

void pasoImpuestosPrimerGrupo(Contexto& c)
{
    c.preparar(QStringLiteral("REGSIMPLIF"), c.sn(QStringLiteral("ChkRegSimplif")));
    c.preparar(QStringLiteral("DEPECONOMICO"), c.sn(QStringLiteral("chkDepEcono")));
    const bool exento = c.marcado(QStringLiteral("ChkTerExento"));
    c.preparar(QStringLiteral("TEREXENTO"), c.sn(QStringLiteral("ChkTerExento")));
    // the ten reasons follow a blank first item
    const int razon = c.posicion(QStringLiteral("CboxExento"));
    c.preparar(QStringLiteral("DESCRIPRENTA"), exento && razon >= 1 && razon <= 10 ? QString::number(razon) : QString());
    const int regimen = c.posicion(QStringLiteral("CmbRegimen"));
    c.preparar(QStringLiteral("REGIMEN"), regimen >= 0 && regimen <= 2 ? QString::number(regimen) : QString());
}

void pasoImpuestosSegundoGrupo(Contexto& c)
{
    c.preparar(QStringLiteral("AUTORRETEN"), c.sn(QStringLiteral("chkautorretenedor")));
    c.preparar(QStringLiteral("GRANCONTRI"), c.sn(QStringLiteral("ChkGranContri")));
    c.preparar(QStringLiteral("CREDFISCAL"), c.sn(QStringLiteral("ChkSinDerCredFis")));
}

// The accounts of the third party; a debtor of both the contributory and the subsidised
// regime names both class accounts before any of them is looked up.
void pasoCuentas(Contexto& c)
{
    const auto cuenta = [](const char* columna, const char* control) {
        return LlaveEnFila{columna, {control, "PLANCUENTAS", "CODIGO", "PUCID", "La Cuenta ", kNoExisteFin}};
    };
    escribirLlaves(c,
                   {cuenta("CTACLI", "Edctacli"), cuenta("CTARETCLI", "Edctaretcli"), cuenta("CTARETSCLI", "Edctaretscli"),
                    cuenta("CTAPRO", "Edctapro"), cuenta("CTARETPRO", "Edctaretpro")},
                   kContabilidad);
    if (c.marcado(QStringLiteral("ChkTerTipConSub")) &&
        (c.vacio(QStringLiteral("EdClasDeudor")) || c.vacio(QStringLiteral("EdClasDeudorSub"))))
        c.rechazar(QStringLiteral("Si es un Tercero Tipo Clase Deudor Contributivo y Subsidiado Debe parametrizar las "
                                  "Cuentas Contributivo y Subsidiado!!"),
                   kContabilidad, QStringLiteral("EdClasDeudor"));
    escribirLlaves(c,
                   {cuenta("CTACLASDEUDOR", "EdClasDeudor"), cuenta("CTACLASDEUDORSUB", "EdClasDeudorSub"),
                    cuenta("CTACLASACREEDOR", "EdClasAcreedor")},
                   kContabilidad);
}

// Private, mixed, public: the last box ticked wins; none ticked leaves the kind as it was.
void pasoNaturaleza(Contexto& c)
{
    const struct {
        const char* control;
        const char* codigo;
    } kTipos[] = {{"chkprivada", "P"}, {"chkmixta", "M"}, {"chkPublica", "U"}};
    for (const auto& t : kTipos)
        if (c.marcado(QString::fromLatin1(t.control))) c.escribir(QStringLiteral("TIPNATJUR"), QString::fromLatin1(t.codigo));
    const int empresa = c.posicion(QStringLiteral("CmbTipEmp"));
    if (empresa >= 0) c.escribir(QStringLiteral("TIPEMPRE"), QString::number(empresa));
}

void pasoTiposImpuesto(Contexto& c)
{
    escribirLlaves(
        c,
        {{"PORCRICAC", {"EdCodicac", "TIPOICA2", "CODICA", "TIPOICA2ID", "El Tipo ICA ", " en Compras no Existe!!"}},
         {"PORCRICAV", {"EdCodica", "TIPOICA2", "CODICA", "TIPOICA2ID", "El Tipo ICA ", " en Ventas no Existe!!"}},
         {"TIPOCREEV", {"EdRetCreeV", "TIPOCREE", "CODCREE", "TIPOCREEID", "El Tipo CREE ", " en Ventas no Existe!!"}},
         {"TIPOCREEC", {"EdRetCreeC", "TIPOCREE", "CODCREE", "TIPOCREEID", "El Tipo CREE ", " en Compras no Existe!!"}},
         {"ACTCOMERID", {"edtActComer", "ACTCOMER", "CODIGO", "ACTCOMERID", "La actividad comercial ", kNoExisteFin}}},
        kContabilidad);
}

// An empty occupation or route leaves its column as it is.
void pasoEmpresaOcupacionRuta(Contexto& c)
{
    c.escribir(QStringLiteral("NOMEMPRESA"), c.texto(QStringLiteral("EdNomEmpresa")));
    if (!c.vacio(QStringLiteral("Edocupa")))
        escribirLlaves(c, {{"OCUPID", {"Edocupa", "OCUPACION", "CODIGO", "OCUPID", "La ocupación ", kNoExisteFin}}},
                       kAdicionales);
    if (!c.vacio(QStringLiteral("EdRuta")))
        escribirLlaves(c, {{"RUTASID", {"EdRuta", "RUTAS", "CODIGO", "RUTASID", "La ruta ", kNoExisteFin}}}, kAdicionales);
}

void pasoClasificacion2(Contexto& c)
{
    c.preparar(QStringLiteral("CLASIFICAID"), c.llave({"EdClasificacion2", "CLASIFICA", "CODIGO", "CLASIFICAID",
                                                       "La Clasificación No. ", kNoExiste},
                                                      kMercadeo));
}

void pasoMarcasYReferencias(Contexto& c)
{
    c.preparar(QStringLiteral("CLIENTETIPO"), c.sn(QStringLiteral("chkclientetipo")));
    escribirLlaves(c, {{"BARRIOINID", {"EdBarrio", "BARRIOIN", "CODIGO", "BARRIOINID", "Barrio No. ", kNoExiste}}},
                   kAdicionales);
    c.preparar(QStringLiteral("BCOID"),
               c.llave({"EdBanco", "BANCO", "CODIGO", "BCOID", "Banco con codigo ", kNoExiste}, kAdicionales));
    c.escribir(QStringLiteral("FACTELECT"), c.sn(QStringLiteral("chkFacturaElec")));
    c.escribir(QStringLiteral("NOREPORCIR"), c.sn(QStringLiteral("ChkNoRepor030")));
    const int cuenta = c.posicion(QStringLiteral("CmbTipCue"));
    c.escribir(QStringLiteral("TIPCUE"), cuenta == 0   ? db::Value("A")
                                         : cuenta == 1 ? db::Value("C")
                                                       : db::Value());
    pasoAnticipo(c);
    prepararTercero(c, "REFPERSONAL1", "EdNitC1Personal", "Contacto 1 Referencia Personal con  Nit. ", kTransporte);
    prepararTercero(c, "REFPERSONAL2", "EdNitC2Personal", "Contacto 2 Referencia Personal con  Nit. ", kTransporte);
    prepararTercero(c, "REFEMPRESARIAL1", "EdNitC1Empresa", "Contacto 1 Referencia Empresarial con  Nit. ", kTransporte);
    prepararTercero(c, "REFEMPRESARIAL2", "EdNitC2Empresa", "Contacto 2 Referencia Empresarial con  Nit. ", kTransporte);
}

// The codes joined by ";", each one a fiscal responsibility as typed; an empty field is
// refused with "R-99-PN" put in when that code exists.
void pasoResponsabilidades(Contexto& c)
{
    const QString campo = QStringLiteral("RESPONSABILIDADES");
    const QString control = QStringLiteral("DBResponsabilidadFiscal");
    const QString texto = c.columna(campo);
    const auto existe = [](const QString& codigo) {
        return !RecordWriter::Lockup(codigo, QStringLiteral("RESPONSABILIDADFISCAL"), QStringLiteral("CODIGO"),
                                     QStringLiteral("RESPONSABILIDADID"))
                    .trimmed()
                    .isEmpty();
    };
    if (texto.trimmed().isEmpty()) {
        const QString propuesta = QStringLiteral("R-99-PN");
        if (existe(propuesta)) c.escribir(campo, propuesta);
        c.rechazar(QStringLiteral("Debe Registrar Responsabilidad Fiscal "), kGenerales, control);
    }
    for (const QString& codigo : texto.split(QLatin1Char(';')))
        if (!existe(codigo))
            c.rechazar(QStringLiteral("Debe Registrar una Responsabilidad Fiscal Valida!!!, La Reponsabilidad Fiscal '") +
                           codigo + QStringLiteral("' No Existe."),
                       kGenerales, control);
}

}  // namespace qor::guardado_tercero
