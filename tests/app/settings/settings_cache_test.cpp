#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

#include "app/report_fixture.h"
#include "app/settings/settings_cache.h"
#include "app/settings/settings_key_table.h"
#include "app/settings/settings_load.h"
#include "core/lib/lib.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "einvoice/api/global_fel.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "platform/db/query.h"
#include "receivables/api/global_car.h"
#include "support/test_env.h"
#include "treasury/api/global_t.h"

using namespace qor;
using namespace qor::db;
using settings::FieldType;
using settings::Guard;
using settings::Kind;
using settings::SettingRow;
using settings::Variant;

namespace {

// The value a row's field holds, as text, for comparisons over the whole table.
QString fieldText(const SettingRow& r)
{
    void* p = r.field.address();
    switch (r.field.type) {
    case FieldType::Bool:
        return *static_cast<bool*>(p) ? "true" : "false";
    case FieldType::Text:
        return *static_cast<QString*>(p);
    case FieldType::Int:
        return QString::number(*static_cast<int*>(p));
    case FieldType::Real:
        return QString::number(*static_cast<double*>(p));
    case FieldType::None:
        break;
    }
    return {};
}

// What a row gives for a stored text, by the rules of its kind (no conversion errors).
QString expectedFor(const SettingRow& r, QString value)
{
    if (value.isEmpty()) value = QString::fromUtf8(r.def);
    switch (r.kind) {
    case Kind::Flag:
        return value == "S" ? "true" : "false";
    case Kind::NegativeFlag:
        return value != "N" ? "true" : "false";
    case Kind::YesNoText:
        return value == "S" ? "S" : "N";
    case Kind::Integer:
        return QString::number(value.trimmed().toInt());
    case Kind::Real:
        return QString::number(value.toDouble());
    default:
        return value;
    }
}

class SettingsCacheTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Query(DatosCAux().IBCBDActual, "DELETE FROM VARIOS").exec();
        TGlobalC& g = GlobalC();
        g.gusuario = "11";
        g.gnomusuario = "ANA";
        g.gadmin = false;
        g.gsucursal = 1;
        g.ganofis = "2024";
        g.gmoduloactivo = "CONTABILIDAD";
        g.ganchosCache.advertencia = [this](const QString& line) { warnings << line; };
    }
    void TearDown() override { scriptEventRunner() = nullptr; }
    static void put(const QString& key, const QString& value)
    {
        Query(DatosCAux().IBCBDActual,
              "UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES (:K, :V) MATCHING (VARIAB)")
            .bind("K", key.toUpper())
            .bind("V", value)
            .exec();
    }
    static std::optional<QString> stored(const QString& key)
    {
        Query q(DatosCAux().IBCBDActual, "SELECT CONTENIDO FROM VARIOS WHERE VARIAB = :K");
        q.bind("K", key.toUpper()).open();
        if (q.eof()) return std::nullopt;
        return q.field(0).asString();
    }
    static void fullLoad()
    {
        GlobalC().gasvcontador = 0;
        SettingsCache::ActivarSegunVariables();
    }
    static QString keyOf(const SettingRow& r)
    {
        const QString key = QString::fromLatin1(r.key);
        switch (r.variant) {
        case Variant::User:
        case Variant::UserOrCompany:
            return key + "ANA";
        case Variant::Branch:
        case Variant::BranchOrCompany:
            return key + "1";
        default:
            return key;
        }
    }

    QStringList warnings;
};

TEST_F(SettingsCacheTest, EmptySettingsGiveTheListedDefaults)
{
    fullLoad();
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    TGlobalCar& car = GlobalCar();
    const QDate today = QDate::currentDate();

    // every row of the table: its field holds the default of its kind, stored defaults are written
    for (const SettingRow& r : settings::settingRows()) {
        if (r.kind == Kind::Step || r.guard != Guard::Always) continue;
        if (r.field.address) {
            EXPECT_EQ(fieldText(r), expectedFor(r, {})) << r.key;
        }
        if (r.options & settings::Stored) {
            EXPECT_EQ(stored(keyOf(r)), QString::fromUtf8(r.def)) << r.key;
        }
    }

    // the defaults the lists give, read by field name
    EXPECT_TRUE(f.gAsentarImp);      // missing counts as "S"
    EXPECT_TRUE(f.gCalIvaRec);       // negative flag
    EXPECT_TRUE(g.gGenConductor);
    EXPECT_FALSE(f.gPreIncIva);
    EXPECT_EQ(f.gFVP_fpago, "S");
    EXPECT_EQ(f.gFVP_NuFaCero, "N");
    EXPECT_EQ(g.gLongCC, 66);
    EXPECT_EQ(f.gFVP_ancho, 40);
    EXPECT_EQ(f.gFVP_CDancho, 13);
    EXPECT_EQ(f.gFET_ImpCodVen, 2);
    EXPECT_EQ(car.gRCC_linini, 5);
    EXPECT_EQ(car.gRCC_longRec, 33);
    EXPECT_EQ(car.gRCC_pie1, QString(20, '_'));
    EXPECT_EQ(car.gRCC_pie2, "FIRMA Y SELLO");
    EXPECT_EQ(f.gArchFacEst, "RepF_FactVenEst.frf");
    EXPECT_EQ(f.gFET_modenc1, "C");
    EXPECT_EQ(f.gFVP_detiva, "B");
    EXPECT_EQ(g.gTipoImpresora, 1);

    // the special rows
    EXPECT_EQ(f.gNombreServicio, "Habitación");
    EXPECT_EQ(f.gTamPredGridSel, 11);
    EXPECT_EQ(f.gTipoFactVen, 7);
    EXPECT_EQ(f.gFVP_copias, 1);
    EXPECT_EQ(g.gGenDocCarga, "P");
    EXPECT_EQ(car.gccosto, "00");
    EXPECT_EQ(car.gTipoRecCaj, 3);
    EXPECT_EQ(car.gTipDocEsp, "0");
    EXPECT_EQ(f.gdecValoresDetFac, "2");
    EXPECT_EQ(f.gnumDecValoresFFac, ".00");
    EXPECT_EQ(GlobalI().gnumDecValoresFInv, ".00");
    EXPECT_TRUE(f.ginhabotonfactura);
    EXPECT_EQ(f.gFecOper, today);
    EXPECT_EQ(f.gFilventusu.text, " ");
    EXPECT_TRUE(f.gFilventusu.params.empty());
    EXPECT_EQ(g.grutausu, defaultWorkFolder());
    EXPECT_EQ(g.gidter00, "1");  // the seeded "TERCERO GENERAL"
    for (const QString& p : {f.gBodegaPred, f.gPrefijoPred, f.gPrefijoPredRs, f.gPrefijoPredPv, f.gVendPred,
                             f.gPrefijoFC, f.gPrefijoRE, f.gPrefijoDC, f.gPrefijoPC, f.gPrefijoTC, f.gPrefijoDV,
                             f.gPrefijoCT})
        EXPECT_EQ(p, "00");

    // rows written by the load
    const std::map<QString, QString> written = {
        {"GGENPROPI", "S"},       {"GRUTAUSUANA", defaultWorkFolder()},    {"GIMPDETRC", "N"},    {"GIMPDETCE", "N"},
        {"GFVP_COPIAS", "1"},     {"GFVP_COPIASANA", "1"},    {"GBODEGAANA", "00"},  {"GPREFIJOANA", "00"},
        {"GPREFIJORSANA", "00"},  {"GVENDEANA", "00"},        {"GTIPORECCAJCAR1", "3"}, {"GPRECFIJOSANA", "N"},
        {"GPRELISARTANA", "0"},   {"GUNIDADPREDANA", "0"},    {"GFVP_TEXTO12", ""},  {"GPROPCOMOART", "N"},
        {"GPREFIJOFCANA", "00"},  {"GPREFIJOCTANA", "00"},    {"GFECHAOPERFACT", today.toString("dd/MM/yyyy")},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(stored(key), value) << key.toStdString();
    for (const char* key : {"GPREFIJOPVANA", "GFET_LININI", "GFET_LONGFAC", "GFVP_ENCAB1ANA", "GWSDLWS", "USUARIOFE"})
        EXPECT_FALSE(stored(key)) << key;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(SettingsCacheTest, EveryKeyPresentFillsItsFieldWellWithinLoginTime)
{
    // every row gets a stored value that differs from its default
    std::map<void*, std::pair<const SettingRow*, QString>> expected;  // the last row writing a field wins
    put("GTIPOFACTVENANA", "4");  // the rows of text format 4 apply
    for (const SettingRow& r : settings::settingRows()) {
        if (r.kind == Kind::Step || r.guard == Guard::SpecialFormat12) continue;
        QString value;
        switch (r.kind) {
        case Kind::Flag:
        case Kind::YesNoText:
            value = "S";
            break;
        case Kind::NegativeFlag:
            value = "N";
            break;
        case Kind::Integer:
            value = QString::number(100 + qHash(QByteArray(r.key)) % 900);
            break;
        case Kind::Real:
            value = "2.5";
            break;
        default:
            value = QString("V_") + r.key;
        }
        put(keyOf(r), value);
        if (r.field.address) expected[r.field.address()] = {&r, expectedFor(r, value)};
    }
    fullLoad();  // the first load stores the rows it derives, as the first login does
    QElapsedTimer timer;
    timer.start();
    fullLoad();
    const qint64 ms = timer.elapsed();
    RecordProperty("full_load_ms", int(ms));
    std::cout << "full load with every key present: " << ms << " ms\n";
    EXPECT_LT(ms, 200);

    for (const auto& [address, e] : expected) EXPECT_EQ(fieldText(*e.first), e.second) << e.first->key;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

TEST_F(SettingsCacheTest, UserAndBranchKeysOverrideAndTheCompanyValueIsCopiedOnce)
{
    TGlobalF& f = GlobalF();
    put("GFVP_ENCAB1", "EMPRESA");
    put("GALMACENADORA", "S");
    put("GALMACENADORAANA", "N");
    put("GBODPERFVANA", "01,02");
    put("GBODPERFV", "09");             // a company row of a user key counts for nobody
    put("GTIPORECCAJCAR1", "5");
    put("GTIPORECCAJ", "4");
    put("GNITICA", "900123");
    put("GPRECFIJOS", "S");
    put("GTIPOFACTVEN", "4");
    put("GRUTAUSUANA", "/datos/ana/");
    fullLoad();

    EXPECT_EQ(f.gFVP_encab1, "EMPRESA");
    EXPECT_EQ(stored("GFVP_ENCAB1ANA"), "EMPRESA");
    EXPECT_EQ(GlobalC().grutausu, "/datos/ana/");
    EXPECT_FALSE(f.galmacenadora);
    EXPECT_EQ(f.gbodper, "01,02");
    EXPECT_TRUE(Permissions::bodegaPermitida("02"));
    EXPECT_FALSE(Permissions::bodegaPermitida("09"));
    EXPECT_EQ(GlobalCar().gTipoRecCaj, 5);
    EXPECT_EQ(stored("GNITICA1"), "900123");
    EXPECT_TRUE(f.gPrecFijos);
    EXPECT_EQ(stored("GPRECFIJOSANA"), "S");
    EXPECT_EQ(f.gTipoFactVen, 4);
    EXPECT_EQ(stored("GTIPOFACTVENANA"), "4");
    EXPECT_EQ(f.gFET_linini, 1);        // format 4 reads its rows, with their stored defaults
    EXPECT_EQ(stored("GFET_LININI"), "1");

    // the user keeps the copy; another branch takes the company value and keeps its own
    put("GFVP_ENCAB1", "NUEVA");
    GlobalC().gsucursal = 2;
    fullLoad();
    EXPECT_EQ(f.gFVP_encab1, "EMPRESA");
    EXPECT_EQ(GlobalCar().gTipoRecCaj, 4);
    EXPECT_EQ(stored("GTIPORECCAJCAR2"), "4");

    // a user key of its own replaces the company one
    put("GPRECFIJOSANA", "N");
    fullLoad();
    EXPECT_FALSE(f.gPrecFijos);
}

TEST_F(SettingsCacheTest, ModuleSwitchRunsOnlyTheModulePart)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    QStringList events;
    int costDates = 0;
    scriptEventRunner() = [&](const QString& e, const QString&, const QString&, const QString&) {
        events << e;
        return std::optional<QString>();
    };
    g.ganchosCache.actFechaCos = [&] { ++costDates; };
    g.gmoduloactivo = "FACTURACION";
    put("GEXISBODPRED", "S");
    fullLoad();
    g.gasvcontador = 1;  // as the main window leaves it
    EXPECT_TRUE(f.gExisBodPred);
    EXPECT_EQ(events, QStringList{"INI_FAC"});
    EXPECT_EQ(costDates, 1);

    put("GPREINCIVA", "S");
    put("GBODFIJAI", "S");
    put("GIVASOBREBASECOMPRA", "S");
    f.gFVP_ancho = -1;
    f.gVerificarLogin = false;
    GlobalFEL().gmasivo = "LOTE";
    g.gmoduloactivo = "INVENTARIO";
    SettingsCache::ActivarSegunVariables();
    EXPECT_FALSE(f.gPreIncIva);       // the full load did not run again
    EXPECT_EQ(f.gFVP_ancho, -1);
    EXPECT_EQ(costDates, 1);
    EXPECT_TRUE(f.gBodFija);          // the module part did
    EXPECT_TRUE(f.givasobrebasecompra);
    EXPECT_FALSE(f.gExisBodPred);
    EXPECT_TRUE(f.gVerificarLogin);
    EXPECT_TRUE(GlobalFEL().gmasivo.isEmpty());

    g.gmoduloactivo = "CARTERA";
    SettingsCache::ActivarSegunVariables();
    EXPECT_EQ(events, (QStringList{"INI_FAC", "INI_CAR"}));
    EXPECT_TRUE(f.gBodFija);          // other modules leave it as it was
}

TEST_F(SettingsCacheTest, ValuesThatDoNotConvertTakeTheirDefaultAndGoToTheWarnings)
{
    TGlobalF& f = GlobalF();
    put("GFVP_ANCHO", "4O");
    put("GLONGCCTXT", "sesenta");
    put("GPORCTARRETIVA", "1,5");
    put("GFECHAOPERFACT", "31/02/2024");
    put("GTAMPREDGT", "grande");        // rows with their own fallback stay quiet
    put("GFACTGLOPUN", "x");
    put("GVALORUVT", "?");
    put("GTAMPREDGT", "3");
    put("GCIUDADPERANA", "05001");      // read after them all
    fullLoad();

    EXPECT_EQ(f.gFVP_ancho, 40);
    EXPECT_EQ(GlobalC().gLongCC, 66);
    EXPECT_EQ(f.gPorcTarRetIVA, 0);
    EXPECT_EQ(f.gFecOper, QDate::currentDate());
    EXPECT_EQ(f.gfactglopun, 0);
    EXPECT_EQ(GlobalC().gvalorUVT, 0);
    EXPECT_EQ(f.gTamPredGridSel, 25);
    EXPECT_EQ(f.gfiltrociudades, "05001");
    ASSERT_EQ(warnings.size(), 4) << warnings.join("\n").toStdString();
    EXPECT_EQ(warnings[0], "Variable GLONGCCTXT: el valor \"sesenta\" no es un número entero; se usa 66");
    EXPECT_TRUE(warnings.join("\n").contains("GFECHAOPERFACT"));

    // without a sink installed the load still runs to its end
    GlobalC().ganchosCache.advertencia = nullptr;
    put("GCIUDADPERANA", "11001");
    fullLoad();
    EXPECT_EQ(f.gfiltrociudades, "11001");
}

TEST_F(SettingsCacheTest, GridSizesByCode)
{
    const std::vector<std::pair<QString, int>> cases = {{"1", 15}, {"2", 20}, {"3", 25}, {"4", 30},
                                                        {"5", 11}, {"", 11},  {"x", 11}, {" 4 ", 30}};
    for (const auto& [code, size] : cases) {
        put("GTAMPREDGT", code);
        fullLoad();
        EXPECT_EQ(GlobalF().gTamPredGridSel, size) << code.toStdString();
    }
}

TEST_F(SettingsCacheTest, DerivedFieldsOfTheAccountingSide)
{
    TGlobalC& g = GlobalC();
    struct Freight {
        const char *tenedor, *propi, *conductor, *kind;
    };
    for (const Freight& c : std::vector<Freight>{{"S", "", "S", "C"}, {"S", "", "", "T"}, {"S", "S", "", "P"},
                                                 {"", "", "S", "C"}, {"N", "N", "N", "P"}}) {
        put("GGENTENEDOR", c.tenedor);
        put("GGENPROPI", c.propi);
        put("GGENCONDUCTOR", c.conductor);
        fullLoad();
        EXPECT_EQ(g.gGenDocCarga, c.kind) << c.tenedor << c.propi << c.conductor;
    }

    for (const char* integrar : {"S", "N"}) {  // GINVINTTESO missing follows GINVINTEGRAR
        put("GINVINTEGRAR", integrar);
        fullLoad();
        EXPECT_EQ(g.gInvIntTeso, g.gInvIntegrar);
    }
    put("GINVINTTESO", "N");
    fullLoad();
    EXPECT_FALSE(g.gInvIntTeso);

    const std::vector<std::pair<QString, QString>> banks = {
        {"01,02", "'01','02'"}, {"07", "'07'"}, {"", ""}, {"0'1", "'0''1'"}};
    for (const auto& [list, quoted] : banks) {
        put("GBANCOCARANA", list);
        fullLoad();
        EXPECT_EQ(g.gbancosper, quoted) << list.toStdString();
    }

    put("GIMPCONSUMO", "S");  // the general key stands in for the missing ones and is copied
    put("GIMPCONSUMOINV", "N");
    fullLoad();
    EXPECT_TRUE(GlobalF().gImpConsumo);
    EXPECT_FALSE(GlobalI().gImpConsumo);
    EXPECT_EQ(stored("GIMPCONSUMOFAC"), "S");
}

TEST_F(SettingsCacheTest, SettingsScreensThatAskForTheReloadKeepTheirKeysAlone)
{
    put("GGENCONCAR", "S");
    put("GRESDIAOPERCAR", "S");
    put("GGENCONTES", "S");
    GlobalC().gconfiguracionCar = true;
    GlobalC().gconfiguracionTes = true;
    fullLoad();
    EXPECT_FALSE(GlobalCar().ggenconcar);
    EXPECT_FALSE(GlobalCar().gResDiaOperCar);
    EXPECT_FALSE(GlobalT().ggencontes);
    GlobalC().gconfiguracionTes = false;
    fullLoad();
    EXPECT_TRUE(GlobalT().ggencontes);
    EXPECT_FALSE(GlobalCar().ggenconcar);
}

TEST_F(SettingsCacheTest, UserSalesFilterBindsTheLoginName)
{
    TGlobalC& g = GlobalC();
    Connection& c = DatosCAux().IBCBDActual;
    Query(c, "INSERT INTO USUARIOS (USUID, NOMBRE, ROL) VALUES (11, 'O''NEIL', '')").exec();
    Query(c, "INSERT INTO USUARIOS (USUID, NOMBRE, ROL) VALUES (12, 'LUIS', '')").exec();
    Query(c, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (12, 'XB4')").exec();
    for (auto [id, usuario] : std::vector<std::pair<int, const char*>>{{9001, "O'NEIL"}, {9002, "LUIS"}})
        Query(c, "INSERT INTO KARDEX (KARDEXID, CODCOMP, USUARIO) VALUES (:ID, 'FV', :U)").bind("ID", id).bind("U", usuario).exec();
    put("GFILVENTUSU", "S");
    g.gnomusuario = "O'NEIL";
    fullLoad();

    const SqlCondition& filter = GlobalF().gFilventusu;
    EXPECT_EQ(filter.text, " AND USUARIO = :FILVENTUSU_0");
    Query q(c, "SELECT KARDEXID FROM KARDEX WHERE KARDEXID > 9000" + filter.text);
    filter.bindTo(q);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(0).asInteger(), 9001);

    for (auto [usuid, nombre, admin] : std::vector<std::tuple<const char*, const char*, bool>>{
             {"12", "LUIS", false}, {"11", "O'NEIL", true}}) {
        g.gusuario = usuid;
        g.gnomusuario = nombre;
        g.gadmin = admin;
        fullLoad();
        EXPECT_EQ(GlobalF().gFilventusu.text, " ") << nombre;
        EXPECT_TRUE(GlobalF().gFilventusu.params.empty());
    }
    EXPECT_TRUE(dialogs->shown().empty());  // the permission is asked without a message
}

TEST_F(SettingsCacheTest, ElectronicInvoicingProviderAndTheRepairOfStates)
{
    TGlobalC& g = GlobalC();
    Connection& c = DatosCAux().IBCBDActual;
    Query(c, "INSERT INTO PROVEEDORFEL (PROVEEDORID, RUTA, URL) VALUES (7, 'https://fe/ws?wsdl', 'https://fe/ws')").exec();
    struct Doc {
        int id;
        const char *codcomp, *cufe, *estado;
        bool repaired;
    };
    const std::vector<Doc> docs = {
        {1, "FV", "CUFE1", "EXITOSA", false},    {2, "FV", "CUFE2", "RECHAZADA", true},
        {3, "FV", "CUFE3", nullptr, true},       {4, "NC", "", "EXITOSA", true},
        {5, "DV", "CUDE5", "RECHAZADA", false},  {6, "FV", nullptr, nullptr, false},
        {7, "FV", nullptr, "EXITOSA", true},
    };
    for (const Doc& d : docs)
        Query(c, "INSERT INTO KARDEX (KARDEXID, CODCOMP, CUFE, ESTADODIAN) VALUES (:ID, :C, :CUFE, :E)")
            .bind("ID", d.id).bind("C", d.codcomp)
            .bind("CUFE", d.cufe ? Value(QString(d.cufe)) : Value())
            .bind("E", d.estado ? Value(QString(d.estado)) : Value())
            .exec();

    // no provider: nothing is touched
    fullLoad();
    EXPECT_TRUE(g.gproveedorID.isEmpty());
    Query count(c, "SELECT COUNT(*) FROM KARDEX WHERE CUFE IS NULL AND ESTADODIAN IS NULL");
    EXPECT_EQ(count.open().field(0).asInteger(), 1);

    put("GPROV_TEC_FEL", "0");
    fullLoad();
    EXPECT_EQ(g.gproveedorID, "7");
    EXPECT_EQ(stored("GWSDLWS"), "https://fe/ws?wsdl");
    EXPECT_EQ(stored("GURLWS"), "https://fe/ws");
    for (const Doc& d : docs) {
        Query q(c, "SELECT CUFE, ESTADODIAN FROM KARDEX WHERE KARDEXID = :ID");
        q.bind("ID", d.id).open();
        const bool cleared = q.field(0).isNull() && q.field(1).isNull();
        EXPECT_EQ(cleared, d.repaired || (!d.cufe && !d.estado)) << d.id;
    }

    // a provider without a row leaves the stored addresses as they are
    put("GPROV_TEC_FEL", "5");
    fullLoad();
    EXPECT_EQ(g.gproveedorID, "5");
    EXPECT_EQ(stored("GURLWS"), "https://fe/ws");
}

TEST_F(SettingsCacheTest, StepsCallTheServicesOfOtherSubsystemsWhereTheyStand)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    QStringList calls;
    SettingsCacheHooks& h = g.ganchosCache;
    h.asignaNomEspecificos = [&] { calls << "especificos"; };
    h.abrirInfoSAC = [&](const QDate& d) { calls << "infoSAC " + d.toString("dd/MM/yyyy"); };
    h.abrirPtoDisplay = [&] { calls << QString("display %1 %2").arg(f.gPtoDisplay).arg(f.gTextoDisplay); };
    h.crearForma = [&](const QString& form) {
        calls << form;
        if (form == "TLotesArt") throw std::runtime_error("sin memoria");  // ignored
    };
    h.actDescuentosFerias = [&] { calls << "ferias"; };
    h.activarGrupoArticulos = [&] { calls << "grupos"; };
    h.actFechaCos = [&] { calls << "costos [" + f.gUltCompCosto + "]"; };
    h.tipoImpresionMostrador = [] { return QString("2"); };
    put("GPTODISPLAY", "3");
    put("GTEXTODISPLAY", "BIENVENIDO");
    put("GPRECIOSLOTE", "S");
    put("GCONFIRMARBASEFV", "S");
    put("GMANARTPERECEDERO", "S");
    put("GFV2_PARIVADES", "S");
    put("GULTCOMPCOSTO", "15/06/2023");  // before the fiscal year: cleared until recalculated
    g.gmoduloactivo = "FACTURACION";
    fullLoad();

    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(calls, (QStringList{"especificos", "infoSAC " + today, "TSerialesArt", "TLotesArt", "TSelLotes",
                                  "TConfBaseCompra", "display 3 BIENVENIDO", "TDevArtprcedero", "ferias", "grupos",
                                  "costos []"}));
    EXPECT_EQ(stored("GPTODISPANA"), "3");
    EXPECT_EQ(stored("GULTCOMPCOSTO1"), "15/06/2023");
    EXPECT_TRUE(g.gvrparcsinivasindes);

    calls.clear();
    put("GULTCOMPCOSTO1", "02/01/2024");
    g.gmoduloactivo = "CONTABILIDAD";
    fullLoad();
    EXPECT_TRUE(calls.contains("costos [02/01/2024]"));
    EXPECT_FALSE(calls.contains("ferias"));  // trade-fair discounts only in invoicing
}

TEST_F(SettingsCacheTest, MissingThirdParty00IsWarnedAndTheLoadGoesOn)
{
    Query(DatosCAux().IBCBDActual, "UPDATE TERCEROS SET NIT = 'GENERAL' WHERE NIT = '00'").exec();
    put("GCIUDADPERANA", "05001");
    fullLoad();
    EXPECT_TRUE(GlobalC().gidter00.isEmpty());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->lastText(), "Esta empresa No tiene creado el Tercero 00. \nPor favor creelo y reinicie la "
                                   "aplicación porque esto puede causar Inconsistencias en el módulo");
    EXPECT_EQ(GlobalF().gfiltrociudades, "05001");
}

TEST_F(SettingsCacheTest, AStartupReportWithoutItsLayoutDoesNotStopTheLoad)
{
    GlobalC().gmoduloactivo = "CARTERA";
    put("GREPINICIOMODULO", "S");
    put("GCIUDADPERANA", "05001");  // read after the reports
    fullLoad();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_TRUE(dialogs->lastText().startsWith("No se encuentra el archivo RepCar_CarPendDetIni.fr3"));
    EXPECT_EQ(GlobalF().gfiltrociudades, "05001");
}

TEST_F(SettingsCacheTest, WorkingDateFollowsTheServerClock)
{
    put("GACTDIAFAC", "S");
    put("GHORAFAC", "99:99");  // later than any time of the server: the day before
    fullLoad();
    const QDate serverDay = Lib().FechaServidor();
    EXPECT_EQ(GlobalF().gFecOper, serverDay.addDays(-1));
    put("GHORAFAC", "00:00");
    fullLoad();
    EXPECT_EQ(GlobalF().gFecOper, serverDay);
    EXPECT_EQ(stored("GFECHAOPERFACT"), serverDay.toString("dd/MM/yyyy"));
}

// The start-up alerts of the module part, shown through the layouts the program ships.
class SettingsCacheAlertsTest : public test::ReportDbTest {};

TEST_F(SettingsCacheAlertsTest, PayablesFallingDueWithDaysThatAreNotANumberCountNone)
{
    TGlobalC& g = GlobalC();
    g.gnomusuario = "ANA";
    g.gsucursal = 1;
    g.gmoduloactivo = "TESORERIA";
    g.gasvcontador = 1;
    for (auto [id, numero, dias] : std::vector<std::tuple<int, const char*, int>>{{501, "HOY", 0}, {502, "LUEGO", 5}})
        Query(DatosCAux().IBCBDActual,
              "INSERT INTO DOCUMENTO (DOCUID, TIPOIE, SUCID, TERID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENT, "
              "FECVENCE, NETO, SALDO) VALUES (:ID, 'E', 1, 1, 'CP', '00', :N, CURRENT_DATE, CURRENT_DATE, :VENCE, 100, 100)")
            .bind("ID", id).bind("N", numero).bind("VENCE", QDate::currentDate().addDays(dias)).exec();
    SettingsStore::GrabaVar("GMOSCUENTAPAGAR", "S");
    SettingsStore::GrabaVar("GDIASPAGAR", "cinco");
    SettingsCache::ActivarSegunVariables();
    ASSERT_EQ(count(), 1u);
    EXPECT_TRUE(texts().join(" ").contains("HOY"));
    EXPECT_FALSE(texts().join(" ").contains("LUEGO"));
}

}  // namespace
