#include "parties/third_party_display.h"

#include <algorithm>
#include <vector>

#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "parties/third_party_companion_rows.h"
#include "platform/data/dataset.h"
#include "platform/db/catalog.h"
#include "platform/db/query.h"

namespace qor {

namespace {

using Fila = std::map<QString, db::Value>;

// The values of one row, read by column name (upper case).
class Lectura {
public:
    explicit Lectura(Fila fila) : fila_(std::move(fila)) {}
    bool existe() const { return !fila_.empty(); }
    db::Value valor(const QString& columna) const
    {
        const auto it = fila_.find(columna);
        return it == fila_.end() ? db::Value() : it->second;
    }
    QString texto(const char* columna) const { return valor(QString::fromLatin1(columna)).asString(); }
    bool vacio(const char* columna) const { return texto(columna).trimmed().isEmpty(); }
    QString fecha(const char* columna) const
    {
        const db::Value v = valor(QString::fromLatin1(columna));
        return v.isNull() ? QString() : v.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    }

private:
    Fila fila_;
};

Fila filaDelRegistro(data::Dataset& ds)
{
    Fila f;
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.field(i).kind() == data::FieldKind::Data) f[ds.field(i).name().toUpper()] = ds.field(i).value();
    return f;
}

// A whole number in a text, or -1.
int numero(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

class Vista {
public:
    Vista(VistaTercero& v, ModoCiudades modo) : v_(v), portal_(modo == ModoCiudades::Portal) {}

    void texto(const char* control, const QString& t) { v_.textos[QString::fromLatin1(control)] = t; }
    void marca(const char* control, const QString& valor) { v_.marcas[QString::fromLatin1(control)] = valor == QLatin1String("S"); }
    void posicion(const char* control, int p) { v_.posiciones[QString::fromLatin1(control)] = p; }
    // A list whose column holds the item's position: set only when the value is a number.
    void posicionDe(const char* control, const QString& valor)
    {
        const int p = numero(valor);
        if (p >= 0) posicion(control, p);
    }
    void visible(const char* control, bool on) { v_.visibles[QString::fromLatin1(control)] = on; }
    void habilitado(const char* control, bool on) { v_.habilitados[QString::fromLatin1(control)] = on; }
    bool portal() const { return portal_; }
    VistaTercero& vista() { return v_; }

private:
    VistaTercero& v_;
    bool portal_;
};

// --- SARLAFT ---------------------------------------------------------------------------

// The tab's values from the TERCEROSSELF row (when there is none: "NO", the current
// month, the blank currency and empty edits).
void sarlaft(Vista& v, const Lectura& p, const QDate& hoy)
{
    const char* const kSiNo[][2] = {{"cmbViviendaPropio", "VIVIENDAPROPIA"},
                                    {"cmbrenta", "DECLARARENTA"},
                                    {"cmbRealizaMonedaExt", "OPERAMONEDAEXT"},
                                    {"cmbCtasMonedaExt", "POSEEMONEDAEXT"}};
    for (const auto& s : kSiNo) v.posicion(s[0], p.texto(s[1]) == QLatin1String("S") ? 0 : 1);
    const int mes = numero(p.texto("MESIF"));
    v.posicion("cmbMessarlaft", mes >= 1 && mes <= 12 ? mes - 1 : hoy.month() - 1);
    static const char* const kMonedas[] = {"Dolares", "Euros", "Bolivares", "Pesos"};
    int moneda = 0;
    for (int i = 0; i < 4; ++i)
        if (p.texto("MONEDA") == QLatin1String(kMonedas[i])) moneda = i + 1;
    v.posicion("cmbMoneda", moneda);
    const char* const kTextos[][2] = {
        {"EdNumPersonas", "NUMPERCARGO"},  {"EdProfesionSarlaft", "PROFESION"}, {"EdCargosarlaft", "CARGO"},
        {"EdIngMensual", "INGMENSUALES"},  {"EdOtroIngValor", "OTROINGVALOR"},  {"EdOtroIngSarlaft", "OTROING"},
        {"EdEgMensual", "EGRMENSUALES"},   {"EdAnoSarlaft", "ANOIF"},           {"Edcualesarlaft", "CUALESMONEDA"},
        {"EdbancoSarlaf", "BANCO_SARLAFT"}, {"Ednumcta", "NUMCUENTA"},          {"EdValorAporte", "VAPORTE"},
        {"EdNomPersonal", "NOMPERSONAL"},  {"EdTelPersonal", "TELPERSONAL"},    {"EdNomFamiliar", "NOMFAMILIAR"},
        {"EdTelFamiliar", "TELFAMILIAR"},  {"EdNomComercial", "NOMCOMERCIAL"},  {"EdTelComercial", "TELCOMERCIAL"}};
    for (const auto& t : kTextos) v.texto(t[0], p.texto(t[1]));
    // the four cities: the code, and the SARLAFT city's name
    const char* const kCiudades[][4] = {{"EdCiudadSarlaf", "CIUDANEID2", "CODCIUSARLAFAPI", "LbNomCiudadSarlaf"},
                                        {"EdCiuPersonal", "CIUDANEIDPER", "CODCIUPERSONALAPI", nullptr},
                                        {"EdCiuFamiliar", "CIUDANEIDFAMI", "CODCIUFAMIAPI", nullptr},
                                        {"EdCiuComercial", "CIUDANEIDCOMER", "CODCIUCOMERAPI", nullptr}};
    for (const auto& c : kCiudades) {
        QString codigo;
        QString nombre;
        if (v.portal()) {
            codigo = p.texto(c[2]);
            if (const auto s = ServiceCities::ciudadServicio(codigo)) nombre = s->nombre;
        } else if (!p.vacio(c[1])) {
            codigo = RecordWriter::Lockup(p.texto(c[1]), QStringLiteral("CIUDANE"), QStringLiteral("CIUDANEID"),
                                          QStringLiteral("CODIGO"));
            nombre = RecordWriter::Lockup(p.texto(c[1]), QStringLiteral("CIUDANE"), QStringLiteral("CIUDANEID"),
                                          QStringLiteral("NOMBRE"));
        }
        v.texto(c[0], codigo);
        if (c[3]) v.texto(c[3], nombre);
    }
    // the country and the market segment (a table the company may not have yet)
    const struct {
        const char* edit;
        const char* label;
        const char* columna;
        const char* tabla;
        const char* llave;
    } kCodigos[] = {{"EdPais", "LbNomPais", "PAISID", "PAIS", "PAISID"},
                    {"EdSegmento", "LbSegmento", "SMERID", "SMERCADO", "SMERID"}};
    for (const auto& k : kCodigos) {
        if (p.vacio(k.columna) || !db::Catalog(DatosCAux().IBCBDActual).hasTable(QString::fromLatin1(k.tabla))) continue;
        const QString tabla = QString::fromLatin1(k.tabla);
        const QString llave = QString::fromLatin1(k.llave);
        v.texto(k.edit, RecordWriter::Lockup(p.texto(k.columna), tabla, llave, QStringLiteral("CODIGO")));
        v.texto(k.label, RecordWriter::Lockup(p.texto(k.columna), tabla, llave, QStringLiteral("NOMBRE")));
    }
}

// --- The references named by one statement ----------------------------------------------

struct Referencia {
    const char* edit;
    const char* label;  // nullptr: none
    const char* tabla;
    const char* llave;
    const char* codigo;
    const char* nombre;
};

// The references of the companion row (the persons by their TERID) and of the record.
const std::pair<const char*, Referencia> kReferenciasPropias[] = {
    {"VENDEDOR1", {"EdVendedor1", "LbNomVendedor1", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"VENDEDOR2", {"EdVendedor2", "LbNomVendedor2", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"COBRADOR1", {"EdCobrador", "LbNomCobrador", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"FIADOR1", {"Edfiador1", "LbNomfiador1", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"FIADOR2", {"Edfiador2", "LbNomfiador2", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"EMPRESA", {"EdEmpresa", "LbEmpresa", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"REFPERSONAL1", {"EdNitC1Personal", "LbC1Personal", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"REFPERSONAL2", {"EdNitC2Personal", "LbC2Personal", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"REFEMPRESARIAL1", {"EdNitC1Empresa", "LbC1Empresa", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"REFEMPRESARIAL2", {"EdNitC2Empresa", "LbC2Empresa", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"CONDUCTOR", {"Edconductor", "LblNomCondcutor", "TERCEROS", "TERID", "NIT", "NOMBRE"}},
    {"CLASIFICAID", {"EdClasificacion2", "LbNomClasifica2", "CLASIFICA", "CLASIFICAID", "CODIGO", "NOMBRE"}},
    {"BCOID", {"EdBanco", nullptr, "BANCO", "BCOID", "CODIGO", nullptr}},
};
const std::pair<const char*, Referencia> kReferenciasRegistro[] = {
    {"ZONA1", {"EdZona1", "LbNomZona1", "ZONAS", "ZONAID", "CODIGO", "NOMBRE"}},
    {"ZONA2", {"EdZona2", "LbNomZona2", "ZONAS", "ZONAID", "CODIGO", "NOMBRE"}},
    {"EMPBEEPER", {"EdEmpBeeper", "LbNomEmpBeeper", "EMPCOMUNICA", "EMPCOMUNICAID", "CODIGO", "NOMBRE"}},
    {"EMPCELULAR", {"EdEmpCelular", "LbNomEmpCelular", "EMPCOMUNICA", "EMPCOMUNICAID", "CODIGO", "NOMBRE"}},
    {"CLASIFICAID", {"EdClasificacion", "LbNomClasificacion", "CLASIFICA", "CLASIFICAID", "CODIGO", "NOMBRE"}},
    {"BARRIOINID", {"EdBarrio", "LbNomBarrio", "BARRIOIN", "BARRIOINID", "CODIGO", "NOMBRE"}},
};

// Names the references that are set, in one statement: one outer join per reference on
// its key (bound), so a dangling one leaves only its own code and name empty.
void nombrarReferencias(Vista& v, const std::vector<std::pair<Referencia, db::Value>>& refs)
{
    if (refs.empty()) return;
    QStringList columnas;
    QString joins;
    for (int i = 0; i < int(refs.size()); ++i) {
        const Referencia& r = refs[std::size_t(i)].first;
        const QString alias = QStringLiteral("R%1").arg(i);
        columnas << alias + QLatin1Char('.') + QLatin1String(r.codigo);
        columnas << (r.nombre ? alias + QLatin1Char('.') + QLatin1String(r.nombre) : QStringLiteral("NULL"));
        joins += QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = :K%4").arg(QLatin1String(r.tabla), alias, QLatin1String(r.llave)).arg(i);
    }
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT %1 FROM RDB$DATABASE%2").arg(columnas.join(QStringLiteral(", ")), joins));
    for (int i = 0; i < int(refs.size()); ++i) q.bind(QStringLiteral("K%1").arg(i), refs[std::size_t(i)].second);
    q.open();
    for (int i = 0; i < int(refs.size()); ++i) {
        const Referencia& r = refs[std::size_t(i)].first;
        v.texto(r.edit, q.field(2 * i).asString());
        if (r.label) v.texto(r.label, q.field(2 * i + 1).asString());
    }
}

// A key held in a column (the persons of TERCEROSSELF are kept as text): NULL when it is
// not a whole number.
db::Value comoLlave(const db::Value& v)
{
    bool ok = false;
    const qlonglong n = v.asString().trimmed().toLongLong(&ok);
    return ok ? db::Value(n) : db::Value();
}

template <std::size_t N>
void planear(std::vector<std::pair<Referencia, db::Value>>& refs, const std::pair<const char*, Referencia> (&lista)[N],
             const Lectura& fila)
{
    for (const auto& [columna, r] : lista) {
        const db::Value llave = comoLlave(fila.valor(QString::fromLatin1(columna)));
        if (!llave.isNull()) refs.emplace_back(r, llave);
    }
}

// --- The rest of the record ----------------------------------------------------------------

void registroBasico(Vista& v, const Lectura& t)
{
    const bool juridica = t.texto("NATJURIDICA") == QLatin1String("J");
    v.posicion("CBoxNaturaleza", juridica ? 1 : 0);
    for (const char* chk : {"chkprivada", "chkmixta", "chkPublica"}) v.visible(chk, juridica);
    if (juridica) {
        v.marca("chkprivada", t.texto("TIPNATJUR") == QLatin1String("P") ? QStringLiteral("S") : QString());
        v.marca("chkmixta", t.texto("TIPNATJUR") == QLatin1String("M") ? QStringLiteral("S") : QString());
        v.marca("chkPublica", t.texto("TIPNATJUR") == QLatin1String("U") ? QStringLiteral("S") : QString());
    }
    const char* const kPosiciones[][2] = {
        {"CmbTipEmp", "TIPEMPRE"},           {"cmbAsociado", "TASOCIADO"},          {"cmbEstrato", "ESTRATO"},
        {"cmbNivelEscolaridad", "NIVELESCOLAR"}, {"cmbNivelIngreso", "NIVELINGRESO"}, {"cmbTipoContrato", "TIPOCONTRATO"},
        {"cmbJornadaLaboral", "JORNADALABORAL"}, {"cmbSectorEco", "SECTORECO"},      {"CmbDeudores", "CONCDEUDO"},
        {"CmbAcreedores", "CONCACREE"}};
    for (const auto& p : kPosiciones) v.posicionDe(p[0], t.texto(p[1]));
    static const char* const kTerritorial[] = {"MU", "DE", "DI", "NI"};
    for (int i = 0; i < 4; ++i)
        if (t.texto("ETERRITORIAL").trimmed() == QLatin1String(kTerritorial[i])) v.posicion("CmbTipEnti", i);
    v.marca("chkFacturaElec", t.texto("FACTELECT"));
    v.marca("ChkNoRepor030", t.texto("NOREPORCIR"));
}

void propios(Vista& v, const Lectura& p)
{
    const TGlobalF& f = GlobalF();
    if (f.gInternet) {
        const char* const kInternet[][2] = {{"EdUrl", "URL"},     {"edDescripeq", "DESCRIPEQ"}, {"EdUsuario", "USUARIO"},
                                            {"EdClave", "CLAVE"}, {"EdDirIP", "DIRIP"},         {"EdDirMAC", "DIRMAC"},
                                            {"edtorre", "TORRE"}, {"edantena", "ANTENA"}};
        for (const auto& t : kInternet) v.texto(t[0], p.texto(t[1]));
        v.texto("Edfechains", p.fecha("FECHAINS"));
    }
    if (f.gpedirveh) {
        v.texto("edlicencia", p.texto("LICENCIA"));
        v.texto("edcategoria", p.texto("CATEGORIA"));
        v.texto("EdVencimiento", p.fecha("VENCIMIENT").isEmpty() ? p.texto("VENCIMIENT") : p.fecha("VENCIMIENT"));
        v.texto("edcarnet", p.texto("NROCARNET"));
        v.marca("chksuspendido", p.texto("SUSPENDIDO"));
    }
    v.texto("Edrutafoto", p.texto("RUTAFOTO"));
    v.texto("Edrutafirma", p.texto("RUTAFIRMA"));
    v.marca("ChkFuentesAlternas", p.texto("FUENTESALTERNAS"));
    v.texto("DBFECSUSPEND", p.fecha("FECSUSPEND"));
    v.texto("DBFECDESCONEC", p.fecha("FECDESCONEC"));
    v.texto("DBFECCOMPASEO", p.fecha("FECCOMPASEO"));
    const char* const kTextos[][2] = {{"EdListaValArt", "LISTAVALART"}, {"EdCuotaMod", "CUOTAMOD"},  {"EdObservcar", "OBSERVCAR"},
                                      {"Edporcomivent", "PORCOMIVEN"},  {"Edplazo", "MAXPLAZO"},    {"EdPlazoPP1", "PLAZOPP1"},
                                      {"EdPorcPP1", "PORCPP1"},         {"EdPlazoPP2", "PLAZOPP2"}, {"EdPorcPP2", "PORCPP2"},
                                      {"EdPlazoPP3", "PLAZOPP3"},       {"EdPorcPP3", "PORCPP3"},   {"EdPorcAnticipo", "PORCANTI"}};
    for (const auto& t : kTextos) v.texto(t[0], p.texto(t[1]));
    const char* const kMarcas[][2] = {{"ChkRegSimplif", "REGSIMPLIF"},    {"chkDepEcono", "DEPECONOMICO"},
                                      {"chkautorretenedor", "AUTORRETEN"}, {"ChkGranContri", "GRANCONTRI"},
                                      {"ChkSinDerCredFis", "CREDFISCAL"},  {"chkclientetipo", "CLIENTETIPO"}};
    for (const auto& m : kMarcas) v.marca(m[0], p.texto(m[1]));
    const bool exento = p.texto("TEREXENTO") == QLatin1String("S") && !p.vacio("DESCRIPRENTA");
    v.marca("ChkTerExento", exento ? QStringLiteral("S") : QString());
    v.visible("CboxExento", exento);
    if (exento) v.posicionDe("CboxExento", p.texto("DESCRIPRENTA"));
    if (!p.vacio("REGIMEN")) v.posicionDe("CmbRegimen", p.texto("REGIMEN"));
}

// A catalogue code (and name) by a key of the record, each only when the key is set.
void porLlave(Vista& v, const Lectura& t, const char* columna, const char* tabla, const char* llave, const char* edit,
              const char* codigo, const char* label = nullptr, const char* nombre = nullptr)
{
    if (t.vacio(columna)) return;
    const QString valor = t.texto(columna);
    v.texto(edit, RecordWriter::Lockup(valor, QString::fromLatin1(tabla), QString::fromLatin1(llave),
                                       QString::fromLatin1(codigo)));
    if (label)
        v.texto(label, RecordWriter::Lockup(valor, QString::fromLatin1(tabla), QString::fromLatin1(llave),
                                            QString::fromLatin1(nombre)));
}

void cuentasYCiudades(Vista& v, const Lectura& t)
{
    v.texto("EdCamaraComercio", t.texto("CAMARA_COMER"));
    const char* const kCuentas[][3] = {{"CTACLI", "Edctacli", "LbNomctacli"},
                                       {"CTARETCLI", "Edctaretcli", "LbNomCtaretcli"},
                                       {"CTARETSCLI", "Edctaretscli", "LbNomctaretscli"},
                                       {"CTAPRO", "Edctapro", "LbNomctapro"},
                                       {"CTARETPRO", "Edctaretpro", "LbNomctaretpro"},
                                       {"CTACLASDEUDOR", "EdClasDeudor", "lblClasDeudor"},
                                       {"CTACLASDEUDORSUB", "EdClasDeudorSub", "lblClasDeudorSub"},
                                       {"CTACLASACREEDOR", "EdClasAcreedor", "lblClasAcreedor"}};
    for (const auto& c : kCuentas) porLlave(v, t, c[0], "PLANCUENTAS", "PUCID", c[1], "CODIGO", c[2], "NOMBRE");
    v.marca("ChkTerTipConSub", t.vacio("CTACLASDEUDORSUB") ? QString() : QStringLiteral("S"));
    porLlave(v, t, "ACTCOMERID", "ACTCOMER", "ACTCOMERID", "edtActComer", "CODIGO", "LbNomActComer", "DESCRIP");
    // the cities of the record: in portal mode each label names its own code
    const char* const kCiudades[][4] = {{"CIUDANEID", "CODCIUDADAPI", "edciudad", "lbnomciudad"},
                                        {"CIUDANEID1", "CODCIULABAPI", "EdCiudadLabora", "LbNombreC"},
                                        {"CIUDADEXP", "CODCIUEXPAPI", "edciudadexp", "lblciudadexp"}};
    for (const auto& c : kCiudades) {
        if (!v.portal()) {
            porLlave(v, t, c[0], "CIUDANE", "CIUDANEID", c[2], "CODIGO", c[3], "NOMBRE");
        } else if (!t.vacio(c[1])) {
            v.texto(c[2], t.texto(c[1]));
            const auto s = ServiceCities::ciudadServicio(t.texto(c[1]));
            v.texto(c[3], s ? s->nombre : QString());
        }
    }
}

// Days since the earliest due date of the posted documents with a balance.
void avisoMora(Vista& v, int terid, const QDate& hoy)
{
    const int dias = GlobalC().gDiasmora;
    if (dias == 0) return;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT MIN(FECVENCE) FROM DOCUMENTO WHERE TERID = :TERID "
                                                        "AND FECASENT IS NOT NULL AND SALDO > 0"));
    q.bind(QStringLiteral("TERID"), terid).open();
    if (q.field(0).isNull()) return;
    const qint64 mora = q.field(0).asDate().daysTo(hoy);
    if (mora <= 0) return;
    v.vista().restringido = mora >= dias;
    v.vista().aviso = QString::number(mora) + (mora < dias ? QStringLiteral(" dias en mora")
                                                           : QStringLiteral(" dias en mora. RESTRINGIDO"));
}

void mercadeo(Vista& v, const Lectura& m)
{
    if (!m.existe()) return;
    const char* const kTextos[][2] = {{"Edconyu", "NOMCONYU"}, {"Ednomh1", "NOMHIJO1"}, {"Ednomh2", "NOMHIJO2"},
                                      {"Ednomh3", "NOMHIJO3"}};
    for (const auto& t : kTextos) v.texto(t[0], m.texto(t[1]));
    const char* const kFechas[][2] = {{"DBNacicon", "FECNACCON"}, {"DBNacih1", "FECNACH1"}, {"DBNacih2", "FECNACH2"},
                                      {"DBNacih3", "FECNACH3"}};
    for (const auto& f : kFechas) v.texto(f[0], m.fecha(f[1]));
    // null counts as the first status; a stored -1 (none chosen) shows no item
    v.posicion("cmbestciv", m.vacio("ESTCIVIL") ? 0 : numero(m.texto("ESTCIVIL")));
    const char* const kSexos[][2] = {{"cmbsexoter", "SEXOTER"},   {"cmbsexoconyu", "SEXOCONYU"}, {"cmbsexoh1", "SEXOHIJO1"},
                                     {"cmbsexoh2", "SEXOHIJO2"}, {"cmbsexoh3", "SEXOHIJO3"}};
    for (const auto& s : kSexos) {
        v.posicion(s[0], 0);
        if (!m.vacio(s[1])) v.posicionDe(s[0], m.texto(s[1]));
    }
}

void inactividadYCatalogos(Vista& v, const Lectura& t)
{
    const bool inactivo = t.texto("INACTIVO") == QLatin1String("S");
    v.marca("chkinactivo", t.texto("INACTIVO"));
    if (inactivo) {
        if (!t.vacio("MOTIVODEVID")) {
            const QString motivo = t.texto("MOTIVODEVID");
            const QString codigo = RecordWriter::Lockup(motivo, QStringLiteral("MOTIVODEV"), QStringLiteral("MOTIVODEVID"),
                                                        QStringLiteral("CODIGO"));
            if (!codigo.isEmpty())
                v.texto("lblMotivInacTer", codigo + QLatin1Char(' ') +
                                               RecordWriter::Lockup(motivo, QStringLiteral("MOTIVODEV"),
                                                                    QStringLiteral("MOTIVODEVID"),
                                                                    QStringLiteral("DESCRIPCION")));
        }
        v.texto("lblFechInacTer", t.fecha("FECHINACTIVO"));
    }
    porLlave(v, t, "PORCRICAC", "TIPOICA2", "TIPOICA2ID", "EdCodicac", "CODICA");
    porLlave(v, t, "PORCRICAV", "TIPOICA2", "TIPOICA2ID", "EdCodica", "CODICA");
    porLlave(v, t, "TIPOCREEC", "TIPOCREE", "TIPOCREEID", "EdRetCreeC", "CODCREE");
    porLlave(v, t, "TIPOCREEV", "TIPOCREE", "TIPOCREEID", "EdRetCreeV", "CODCREE");
    porLlave(v, t, "LISTAPRECIOID", "LISTAPRECIO", "LISTAPRECIOID", "EdListaPre", "CODIGO");
    porLlave(v, t, "LISTAPRECIOINV", "LISTAPRECIO", "LISTAPRECIOID", "edListPreComp", "CODIGO");
    v.texto("EdExtLocal", t.texto("EXTLOCAL"));
    v.texto("EdNomEmpresa", t.texto("NOMEMPRESA"));
    porLlave(v, t, "OCUPID", "OCUPACION", "OCUPID", "Edocupa", "CODIGO", "lblocupa", "DESCRIPCION");
    porLlave(v, t, "RUTASID", "RUTAS", "RUTASID", "EdRuta", "CODIGO", "lblRuta", "NOMBRE");
    v.texto("DBFecIniCert", t.fecha("FECINICERTIFICACION"));
    v.texto("DBFecFinCert", t.fecha("FECFINCERTIFICACION"));
}

void serviciosPublicos(Vista& v, const Lectura& t)
{
    v.habilitado("DBMEDIDOR", t.texto("SN_MEDIDOR") == QLatin1String("S"));
    v.habilitado("DBFECSUSPEND", false);
    v.habilitado("DBFECDESCONEC", false);
    v.habilitado("DBFECCOMPASEO", t.texto("SN_MANTCOMPASEO") == QLatin1String("S"));
    const char* const kListas[][2] = {
        {"cmbEstadoMedidor", "ESTADOMEDIDOR"},   {"cmbCaracterizacion", "CARACTERIZACION"},
        {"cmbUbicacion", "UBICACION"},           {"cmbTipoAforo", "TIPOAFORO"},
        {"cmbDsctoRecoleccion", "DSCTORECOLECCION"}, {"Cmbpredutil", "INF_PREDIAL"},
        {"Cmbdiassinpres", "PRESTACION_SERV"},   {"Cmbvivienda", "CONDICIONES_ESP"},
        {"Cmbdetconsumo", "DETERMINACION_CONS"}, {"Cmbmedvertimiento", "TIPO_MED_VERT"},
        {"CmbRecPuerta", "RECOLECPUERTA"},       {"CmbIniquilinato", "INIQUILINATO"},
        {"CmbInteresSocial", "INTERESSOCIAL"}};
    for (const auto& l : kListas) v.vista().codigosLista[QString::fromLatin1(l[0])] = t.texto(l[1]).trimmed();
}

}  // namespace

VistaTercero ThirdPartyDisplay::Act_TerLookup(data::Dataset& ds, ModoCiudades modo, const QDate& hoy)
{
    VistaTercero vista;
    Vista v(vista, modo);
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("TERID")).isNull()) return vista;
    vista.registro = true;
    const Lectura t(filaDelRegistro(ds));
    const db::Value terid = t.valor(QStringLiteral("TERID"));
    registroBasico(v, t);
    const Lectura p(ThirdPartyCompanionRows::fila(QStringLiteral("TERCEROSSELF"), terid));
    sarlaft(v, p, hoy);
    std::vector<std::pair<Referencia, db::Value>> refs;
    if (p.existe()) {
        planear(refs, kReferenciasPropias, p);
        propios(v, p);
    }
    v.texto("EdSalario", p.texto("SUELDO"));
    v.texto("Edaporte", p.texto("APORTE"));
    planear(refs, kReferenciasRegistro, t);
    if (!t.vacio("TIPCUE")) v.posicion("CmbTipCue", t.texto("TIPCUE") == QLatin1String("A") ? 0 : 1);
    nombrarReferencias(v, refs);
    cuentasYCiudades(v, t);
    avisoMora(v, terid.asInteger(), hoy);
    mercadeo(v, Lectura(ThirdPartyCompanionRows::fila(QStringLiteral("TERMERCADEO"), terid)));
    inactividadYCatalogos(v, t);
    serviciosPublicos(v, t);
    return vista;
}

int ThirdPartyDisplay::posicionPorCodigo(const QStringList& items, const QString& codigo)
{
    if (codigo.isEmpty()) return 0;
    for (int i = 0; i < items.size(); ++i)
        if (!items[i].isEmpty() && items[i].startsWith(codigo)) return i;
    return -1;
}

}  // namespace qor
