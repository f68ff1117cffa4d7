// Storing a third party whole without a window: the new row with its two companion rows in
// one unit of work, the refusals that leave nothing behind, the columns an edit keeps, and
// the audit lines of an edit (written only once the save is committed).

#include <gtest/gtest.h>

#include "app/schema/database_creator.h"
#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/third_party_linked_copy.h"
#include "parties/third_party_store.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "parties/third_party_activation.h"
#include "platform/db/transaction.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

const char* const kConsulta = "SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T ORDER BY T.TERID";

class ThirdPartyStoreTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (2, 'ANA');");
        GlobalC().gusuario = "2";
        GlobalC().gnomusuario = "ANA";
        GlobalC().gadmin = false;
        ds.setSql(kConsulta);
        ds.open();
        c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}};
        c.posiciones = {{"CBoxNaturaleza", 0}, {"cmbMessarlaft", 0}};
    }

    static void sql(const QString& script) { db::runSqlScript(DatosCAux().IBCBDActual, script); }
    static QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }
    // The audit lines without the branch suffix the log adds.
    static QStringList lineas()
    {
        QStringList l;
        for (const QString& s : auditLines()) l << s.left(s.indexOf(" Suc.:"));
        return l;
    }

    void nuevo(const QString& nit)
    {
        ASSERT_TRUE(ds.append());
        ds.field("NIT").setValue(nit);
        ds.field("NITTRI").setValue(nit);
        ds.field("NOMBRE").setValue("TERCERO " + nit);
        ds.field("CLIENTE").setValue("S");
        ds.field("PROVEED").setValue("S");
        ds.field("RESPONSABILIDADES").setValue("R-99-PN");
    }
    GuardadoTercero guardar() { return ThirdPartyStore::guardar({ds, c}, &antes); }
    // A stored third party, then in edit with its snapshot taken.
    void editar(const QString& nit)
    {
        nuevo(nit);
        ASSERT_TRUE(guardar().guardado);
        ASSERT_TRUE(ds.locate("NIT", nit));
        antes = ThirdPartyChangeAudit::tomarFoto(ds);
        ASSERT_TRUE(ds.edit());
    }

    data::Dataset& ds = DatosF().TTerceros;
    ControlesTercero c;
    FotoTercero antes;
};

}  // namespace

TEST_F(ThirdPartyStoreTest, ANewThirdPartyGetsBothCompanionRowsAndOneLineWithWhatWasTyped)
{
    sql("INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE) VALUES ('REF1', 'REF1', 'REFERENCIA');");
    nuevo("800");
    c.textos["EdNitC1Personal"] = "REF1";
    c.posiciones["cmbsexoter"] = 1;
    const GuardadoTercero g = guardar();
    ASSERT_TRUE(g.guardado) << (g.rechazo ? g.rechazo->mensaje : dialogs->lastText()).toStdString();
    EXPECT_EQ(lineas(), QStringList{"Insertar Tercero No. 800"});
    const QString terid = uno("SELECT TERID FROM TERCEROS WHERE NIT = '800'");
    EXPECT_EQ(ds.field("TERID").asString(), terid);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROSSELF WHERE TERID = " + terid), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERMERCADEO WHERE TERID = " + terid), "1");
    EXPECT_EQ(uno("SELECT SEXOTER FROM TERMERCADEO WHERE TERID = " + terid), "1");
    EXPECT_EQ(uno("SELECT R.NIT FROM TERCEROSSELF S JOIN TERCEROS R ON R.TERID = S.REFPERSONAL1 WHERE S.TERID = " + terid),
              "REF1");
    // SARLAFT left empty: amounts 0, texts NULL, the month of January "01"
    EXPECT_EQ(uno("SELECT CAST(INGMENSUALES AS INTEGER) || '|' || NUMPERCARGO || '|' || COALESCE(PROFESION, 'NULO') || "
                  "'|' || MESIF || '|' || VIVIENDAPROPIA FROM TERCEROSSELF WHERE TERID = " + terid),
              "0|0|NULO|01|N");
}

TEST_F(ThirdPartyStoreTest, AnUnknownSarlaftCityOnInsertIsRefusedOnItsTabAndLeavesNoRow)
{
    nuevo("801");
    c.textos["EdCiudadSarlaf"] = "99999";
    const GuardadoTercero g = guardar();
    EXPECT_FALSE(g.guardado);
    ASSERT_TRUE(g.rechazo);
    EXPECT_EQ(g.rechazo->mensaje, "Ciudad  No. 99999 no existe");
    EXPECT_EQ(g.rechazo->pestana, "tsSARLAFT");
    EXPECT_EQ(g.rechazo->control, "EdCiudadSarlaf");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '801'"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROSSELF"), "0");
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);
    EXPECT_TRUE(lineas().isEmpty());
}

TEST_F(ThirdPartyStoreTest, AnEditKeepsTheInternetAndLicenceColumnsWhileTheirModulesAreOff)
{
    editar("802");
    const QString terid = ds.field("TERID").asString();
    sql("UPDATE TERCEROSSELF SET URL = 'http://x', LICENCIA = 'L-1' WHERE TERID = " + terid + ";");
    c.textos["EdIngMensual"] = "2500";
    c.posiciones["cmbMessarlaft"] = 11;
    const GuardadoTercero g = guardar();
    ASSERT_TRUE(g.guardado) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT URL || '|' || LICENCIA || '|' || MESIF || '|' || CAST(INGMENSUALES AS INTEGER) FROM "
                  "TERCEROSSELF WHERE TERID = " + terid),
              "http://x|L-1|12|2500");
}

TEST_F(ThirdPartyStoreTest, AnEditRefusedWhenAppliedStoresNothingAndStaysOpenWithTheUsersValues)
{
    nuevo("700");
    ASSERT_TRUE(guardar().guardado);
    editar("803");
    const QString terid = ds.field("TERID").asString();
    ds.field("NITTRI").setValue("700");
    ds.field("EMAIL").setValue("nuevo@x.co");
    c.textos["EdProfesionSarlaft"] = "ABOGADO";
    const int antesDeGuardar = int(lineas().size());
    const GuardadoTercero g = guardar();
    EXPECT_FALSE(g.guardado);
    EXPECT_EQ(dialogs->lastText(), "Nit Ya EXISTE!!!");
    EXPECT_EQ(int(lineas().size()), antesDeGuardar);
    EXPECT_EQ(uno("SELECT COALESCE(PROFESION, 'NULO') FROM TERCEROSSELF WHERE TERID = " + terid), "NULO");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    EXPECT_EQ(ds.field("EMAIL").asString(), "nuevo@x.co");
}

TEST_F(ThirdPartyStoreTest, AnEditWritesOneLinePerChangedValueInItsShape)
{
    sql(R"(INSERT INTO ACTCOMER (ACTCOMERID, CODIGO, DESCRIP) VALUES (61, '0111', 'CULTIVO');
           INSERT INTO ACTCOMER (ACTCOMERID, CODIGO, DESCRIP) VALUES (62, '4711', 'COMERCIO');
           INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (51, 'Z51', 'NORTE');
           INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (52, 'Z52', 'SUR');)");
    struct Caso {
        const char* nombre;
        std::function<void(data::Dataset&, ControlesTercero&)> antes;   // stored before the edit
        std::function<void(data::Dataset&, ControlesTercero&)> cambio;  // typed in the edit
        QStringList esperadas;
    };
    const auto campo = [](const char* col, const db::Value& v) {
        return [=](data::Dataset& d, ControlesTercero&) { d.field(col).setValue(v); };
    };
    const auto nada = [](data::Dataset&, ControlesTercero&) {};
    const std::vector<Caso> casos = {
        {"sin cambios", nada, nada, {}},
        {"email", campo("EMAIL", "a@x.co"), campo("EMAIL", "b@x.co"), {"Cambia Email Tercero {c} de a@x.co a b@x.co"}},
        {"zona", [](data::Dataset&, ControlesTercero& k) { k.textos["EdZona1"] = "Z51"; },
         [](data::Dataset&, ControlesTercero& k) { k.textos["EdZona1"] = "Z52"; }, {"Cambia Código Zona Tercero {c} de código Z51 a código Z52"}},
        {"cupo", campo("MAXCREDCXC", 1500000.0), campo("MAXCREDCXC", 2500000.0),
         {"Cambia Cupo Tercero {c} de 1500000 a 2500000"}},
        {"cupo igual", campo("MAXCREDCXC", 1500000.0), campo("MAXCREDCXC", 1.5e6), {}},
        {"cliente S a N", campo("CLIENTE", "S"), campo("CLIENTE", "N"), {"Cambia Tercero {c} a No ser Tipo Cliente "}},
        {"cliente vacio a N", campo("CLIENTE", db::Value()), campo("CLIENTE", "N"),
         {"Cambia Tercero {c} a No ser Tipo Cliente "}},
        {"cliente S a vacio", campo("CLIENTE", "S"), campo("CLIENTE", db::Value()), {}},
        {"tipo de empresa", nada, campo("TIPEMPRE", "4"), {"Cambia Tipo de Empresa Tercero {c} de  a LIMITADA"}},
        {"combos sin tocar",
         [](data::Dataset& d, ControlesTercero& k) {
             d.field("ETERRITORIAL").setValue("3");
             d.field("SECTORECO").setValue("24");
             k.posiciones["CmbTipEnti"] = 3;
             k.posiciones["cmbSectorEco"] = 24;
         },
         nada, {}},
        {"educacion", nada, campo("NIVELESCOLAR", "2"),
         {"Cambia el Nivel de Escolaridad del Tercero {c} de '' a 'Bachillerato'",
          "Cambia Nivel Educativo Tercero {c} de  a Bachillerato"}},
        {"actividad", [](data::Dataset&, ControlesTercero& k) { k.textos["edtActComer"] = "0111"; },
         [](data::Dataset&, ControlesTercero& k) { k.textos["edtActComer"] = "4711"; },
         {"Cambia Actividad Comercial Tercero {c} de CULTIVO a COMERCIO", "Cambia Codigo CIIU Tercero {c} de 0111 a 4711"}},
        {"correo con apostrofe y clave sin linea",
         [](data::Dataset& d, ControlesTercero& k) { k.textos["EdClave"] = "secreta1"; },
         [](data::Dataset& d, ControlesTercero& k) {
             d.field("APELLIDO2").setValue("D'ARCO");
             k.textos["EdClave"] = "secreta2";
         },
         {"Cambia Segundo Apellido del Tercero '{c}' de '' a 'D'ARCO'"}},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        const QString nit = QString::number(900 + n++);
        c = ControlesTercero{};
        c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}, {"DBMaxCrCom", "0"}};
        c.posiciones = {{"CBoxNaturaleza", 0}, {"cmbMessarlaft", 0}, {"CmbTipEnti", 3}};
        nuevo(nit);
        caso.antes(ds, c);
        const GuardadoTercero previo = guardar();
        ASSERT_TRUE(previo.guardado) << caso.nombre << " " << (previo.rechazo ? previo.rechazo->mensaje : dialogs->lastText()).toStdString();
        ASSERT_TRUE(ds.locate("NIT", nit));
        antes = ThirdPartyChangeAudit::tomarFoto(ds);
        ASSERT_TRUE(ds.edit());
        caso.cambio(ds, c);
        const GuardadoTercero g = guardar();
        ASSERT_TRUE(g.guardado) << caso.nombre << " " << dialogs->lastText().toStdString();
        QStringList esperadas;
        for (const QString& l : caso.esperadas) esperadas << QString(l).replace("{c}", nit);
        esperadas << "Editar Tercero No. " + nit;
        EXPECT_EQ(g.lineas.join("\n").toStdString(), esperadas.join("\n").toStdString()) << caso.nombre;
    }
    const QStringList escritas = lineas();
    EXPECT_TRUE(escritas.contains("Cambia Email Tercero 901 de a@x.co a b@x.co"));
    EXPECT_FALSE(escritas.join("\n").contains("secreta"));
    EXPECT_TRUE(escritas.join("\n").contains("DARCO"));  // the log drops apostrophes
}

TEST_F(ThirdPartyStoreTest, TaxCheckBoxesWriteOnlyAgainstTheExactStoredFlag)
{
    editar("804");
    const QString terid = ds.field("TERID").asString();
    antes.propios["GRANCONTRI"] = "";
    c.marcas["ChkGranContri"] = false;
    ASSERT_TRUE(guardar().guardado);
    EXPECT_FALSE(lineas().join("\n").contains("Gran Contribuyente"));

    sql("UPDATE TERCEROSSELF SET GRANCONTRI = 'S' WHERE TERID = " + terid + ";");
    ASSERT_TRUE(ds.locate("NIT", QString("804")));
    antes = ThirdPartyChangeAudit::tomarFoto(ds);
    ASSERT_TRUE(ds.edit());
    const GuardadoTercero g = guardar();
    EXPECT_TRUE(g.lineas.contains("Cambia Tercero 804 a No ser Gran Contribuyente ")) << g.lineas.join("\n").toStdString();
}

TEST_F(ThirdPartyStoreTest, AMissingLinkedDatabaseStopsTheSaveBeforeAnythingIsWritten)
{
    SettingsStore::GrabaVar("GFACINTTER", "S");
    SettingsStore::GrabaVar("GRUTATERCERO", folder.path() + "/NOESTA.FDB");
    nuevo("805");
    EXPECT_FALSE(guardar().guardado);
    EXPECT_EQ(dialogs->lastText(), "Base de Datos: " + folder.path() + "/NOESTA.FDB de Kalmet NO EXISTE!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '805'"), "0");
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);
}

TEST_F(ThirdPartyStoreTest, ALinkedCompanyGetsTheCopyOnInsertAndTheChangesOnEditWithKeysCarriedByTheirCodes)
{
    const db::ConnectParams enlazada = newDatabase(DatabaseKind::Company, QStringLiteral("ENLAZADA.FDB"));
    db::Connection otra;
    otra.setParams(enlazada);
    otra.open();
    // the same codes under other keys there; the city 05001 is missing there
    db::runSqlScript(otra, R"(INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (7, 'Z51', 'NORTE');
                              INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (90, 'VEN', 'VEN', 'VENDEDOR');)");
    sql(R"(INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (51, 'Z51', 'NORTE');
           INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (61, '05001', 'MEDELLIN');
           INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, VENDED) VALUES (40, 'VEN', 'VEN', 'VENDEDOR', 'S');)");
    SettingsStore::GrabaVar("GFACINTTER", "S");
    SettingsStore::GrabaVar("GRUTATERCERO", enlazada.database);
    c.textos["EdZona1"] = "Z51";
    c.textos["EdVendedor1"] = "VEN";
    c.textos["EdCiuPersonal"] = "05001";
    editar("806");
    ds.field("EMAIL").setValue("copia@x.co");
    c.textos["EdProfesionSarlaft"] = "MEDICO";
    ASSERT_TRUE(guardar().guardado) << dialogs->lastText().toStdString();

    EXPECT_EQ(scalar(otra, "SELECT COUNT(*) FROM TERCEROS WHERE NIT = '806'"), "1");
    EXPECT_EQ(scalar(otra, "SELECT T.EMAIL || '|' || S.PROFESION || '|' || T.ZONA1 || '|' || S.VENDEDOR1 || '|' || "
                           "COALESCE(S.CIUDANEIDPER, -1) FROM TERCEROS T JOIN TERCEROSSELF S ON S.TERID = T.TERID "
                           "WHERE T.NIT = '806'"),
              "copia@x.co|MEDICO|7|90|-1");
    otra.close();
}

TEST_F(ThirdPartyStoreTest, TheOfficialBooksGetTheCopyAndAFailedCopyStoresNothing)
{
    const db::ConnectParams oficial = newDatabase(DatabaseKind::Company, QStringLiteral("OFICIAL.FDB"));
    SettingsStore::GrabaVar("GCF_SERVIDORCONTA", "localhost");
    SettingsStore::GrabaVar("GCF_RUTACONTA", folder.path() + "/NOESTA.FDB");
    nuevo("810");
    EXPECT_FALSE(guardar().guardado);
    EXPECT_EQ(dialogs->lastText(), "Base de Datos: " + folder.path() + "/NOESTA.FDB de Kalmet NO EXISTE!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '810'"), "0");

    // the official connection open: the copy goes there
    db::Connection& ofi = DatosCAux().IBCBDOficial;
    ofi.setParams(oficial);
    ofi.open();
    ASSERT_TRUE(guardar().guardado) << dialogs->lastText().toStdString();
    EXPECT_EQ(scalar(ofi, "SELECT COUNT(*) FROM TERCEROS T JOIN TERCEROSSELF S ON S.TERID = T.TERID WHERE T.NIT = '810'"),
              "1");

    // a copy that fails takes the whole save back, the edit and its companion rows too
    ASSERT_TRUE(ds.locate("NIT", QString("810")));
    antes = ThirdPartyChangeAudit::tomarFoto(ds);
    ASSERT_TRUE(ds.edit());
    ds.field("EMAIL").setValue("falla@x.co");
    c.textos["EdProfesionSarlaft"] = "PILOTO";
    const CopiaTerceroEnlazada previa = copiaTerceroEnlazada();
    copiaTerceroEnlazada() = [](const TerceroACopiar&, const DestinoCopia&) {
        throw db::DbError("la copia falló");
    };
    EXPECT_FALSE(guardar().guardado);
    copiaTerceroEnlazada() = previa;
    ofi.close();
    EXPECT_EQ(dialogs->lastText(), "la copia falló");
    EXPECT_EQ(uno("SELECT COALESCE(T.EMAIL, 'NULO') || '|' || COALESCE(S.PROFESION, 'NULO') FROM TERCEROS T "
                  "JOIN TERCEROSSELF S ON S.TERID = T.TERID WHERE T.NIT = '810'"),
              "NULO|NULO");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
}

TEST_F(ThirdPartyStoreTest, TheRouteIsRenumberedWithinTheSaveAndNotAtAllWhenTheSaveFails)
{
    GlobalC().gServPub = true;
    sql(R"(INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (51, 'Z51', 'NORTE');
           INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, ZONA1, CONSRUTA) VALUES ('R1', 'R1', 'UNO', 51, '001');
           INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, ZONA1, CONSRUTA) VALUES ('R2', 'R2', 'DOS', 51, '002');)");
    c.textos["EdZona1"] = "Z51";
    const auto ruta = [&] { return uno("SELECT LIST(NIT || '=' || CONSRUTA, ',') FROM (SELECT NIT, CONSRUTA FROM "
                                       "TERCEROS WHERE ZONA1 = 51 ORDER BY CONSRUTA, NIT)"); };
    // a save that fails after the route moved (its linked copy fails) moves nobody
    const db::ConnectParams enlazada = newDatabase(DatabaseKind::Company, QStringLiteral("ENLAZADA.FDB"));
    SettingsStore::GrabaVar("GFACINTTER", "S");
    SettingsStore::GrabaVar("GRUTATERCERO", enlazada.database);
    const CopiaTerceroEnlazada previa = copiaTerceroEnlazada();
    copiaTerceroEnlazada() = [](const TerceroACopiar&, const DestinoCopia&) { throw db::DbError("la copia falló"); };
    nuevo("820");
    ds.field("CONSRUTA").setValue("001");
    EXPECT_FALSE(guardar().guardado);
    copiaTerceroEnlazada() = previa;
    EXPECT_EQ(ruta(), "R1=001,R2=002");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '820'"), "0");
    const GuardadoTercero g = guardar();
    GlobalC().gServPub = false;
    ASSERT_TRUE(g.guardado) << dialogs->lastText().toStdString();
    EXPECT_EQ(ruta(), "820=001,R1=002,R2=003");
}

TEST_F(ThirdPartyStoreTest, ThirdPartyRowLockedElsewhereThroughEveryAttemptStoresNothing)
{
    editar("811");
    const QString terid = ds.field("TERID").asString();
    ds.field("EMAIL").setValue("bloqueo@x.co");
    c.textos["EdProfesionSarlaft"] = "PINTOR";
    db::Connection otra;
    otra.setParams(DatosCAux().IBCBDActual.params());
    otra.open();
    db::Transaction bloqueo(otra, "BLOQUEO");
    bloqueo.start();
    db::Query(otra, "UPDATE TERCEROS SET OBSERV = 'OTRA' WHERE TERID = " + terid, &bloqueo).exec();
    const GuardadoTercero g = guardar();
    bloqueo.rollback();
    otra.close();
    EXPECT_FALSE(g.guardado);
    EXPECT_TRUE(dialogs->lastText().startsWith("Los registros siguen bloqueados por otro usuario después de 10 intentos"));
    EXPECT_EQ(uno("SELECT COALESCE(T.EMAIL, 'NULO') || '|' || COALESCE(S.PROFESION, 'NULO') FROM TERCEROS T "
                  "JOIN TERCEROSSELF S ON S.TERID = T.TERID WHERE T.TERID = " + terid),
              "NULO|NULO");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    EXPECT_EQ(ds.field("EMAIL").asString(), "bloqueo@x.co");
}

TEST_F(ThirdPartyStoreTest, InPortalModeTheSarlaftCitiesAreStoredAsPortalCodesOnInsertAndUpdate)
{
    GlobalC().QCiudane = {CiudadServicio{.codigo = "00", .nombre = "GENERAL"},
                          CiudadServicio{.codigo = "05001", .nombre = "MEDELLIN"},
                          CiudadServicio{.codigo = "11001", .nombre = "BOGOTA"}};
    c.textos["EdCiudadSarlaf"] = "05001";
    c.textos["EdCiuFamiliar"] = "11001";
    nuevo("812");
    const GuardadoTercero g = ThirdPartyStore::guardar({ds, c, ModoCiudades::Portal}, &antes);
    ASSERT_TRUE(g.guardado) << (g.rechazo ? g.rechazo->mensaje : dialogs->lastText()).toStdString();
    const QString terid = uno("SELECT TERID FROM TERCEROS WHERE NIT = '812'");
    const QString consulta = "SELECT CODCIUSARLAFAPI || '|' || CODCIUFAMIAPI || '|' || COALESCE(CIUDANEID2, -1) FROM "
                             "TERCEROSSELF WHERE TERID = " + terid;
    EXPECT_EQ(uno(consulta), "05001|11001|-1");

    ASSERT_TRUE(ds.locate("NIT", QString("812")));
    antes = ThirdPartyChangeAudit::tomarFoto(ds);
    ASSERT_TRUE(ds.edit());
    c.textos["EdCiudadSarlaf"] = "11001";
    c.textos["EdCiuFamiliar"] = "";
    ASSERT_TRUE(ThirdPartyStore::guardar({ds, c, ModoCiudades::Portal}, &antes).guardado) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno(consulta), "11001||-1");
    // a code the list does not have is refused on the SARLAFT tab
    ASSERT_TRUE(ds.edit());
    c.textos["EdCiudadSarlaf"] = "99999";
    const GuardadoTercero r = ThirdPartyStore::guardar({ds, c, ModoCiudades::Portal}, &antes);
    GlobalC().QCiudane.clear();
    ASSERT_TRUE(r.rechazo);
    EXPECT_EQ(r.rechazo->mensaje, "Ciudad  No. 99999 no existe");
    EXPECT_EQ(uno(consulta), "11001||-1");
}

TEST_F(ThirdPartyStoreTest, ACompanionRowLockedElsewhereThroughEveryAttemptStoresNothing)
{
    editar("807");
    const QString terid = ds.field("TERID").asString();
    ds.field("EMAIL").setValue("bloqueo@x.co");
    db::Connection otra;
    otra.setParams(DatosCAux().IBCBDActual.params());
    otra.open();
    db::Transaction bloqueo(otra, "BLOQUEO");
    bloqueo.start();
    db::Query(otra, "UPDATE TERCEROSSELF SET OBSERVCAR = 'OTRA' WHERE TERID = " + terid, &bloqueo).exec();
    const GuardadoTercero g = guardar();
    bloqueo.rollback();
    otra.close();
    EXPECT_FALSE(g.guardado);
    EXPECT_TRUE(dialogs->lastText().startsWith("Los registros siguen bloqueados por otro usuario después de 10 intentos"));
    EXPECT_EQ(uno("SELECT COALESCE(EMAIL, 'NULO') FROM TERCEROS WHERE TERID = " + terid), "NULO");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
}

TEST_F(ThirdPartyStoreTest, TheUserScriptRunsAfterEachSaveWithTheCodeBeforeTheEditAndItsFailureUndoesNothing)
{
    QStringList corridas;
    scriptEventRunner() = [&](const QString& evento, const QString&, const QString& par2,
                              const QString&) -> std::optional<QString> {
        corridas << evento + "|" + par2 + "|" + GlobalC().gFsPar3;
        throw std::runtime_error("el script falló");
    };
    editar("808");
    ds.field("NIT").setValue("809");
    ds.field("NITTRI").setValue("809");
    EXPECT_TRUE(guardar().guardado);
    scriptEventRunner() = nullptr;
    EXPECT_EQ(corridas, (QStringList{"EDIT_TERADIC|808|INSERT", "EDIT_TERADIC|808|EDIT"}));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '809'"), "1");
}

TEST_F(ThirdPartyStoreTest, SarlaftAmountsMustBeNumbersAndAreRefusedOnTheirTab)
{
    editar("803");
    const QString terid = ds.field("TERID").asString();
    struct Caso {
        const char* control;
        const char* texto;
        const char* mensaje;  // empty: stored
    };
    const Caso casos[] = {{"EdIngMensual", "ABC", "Ingresos Mensuales: \"ABC\" no es un número válido"},
                          {"EdEgMensual", "1,500", "Egresos Mensuales: \"1,500\" no es un número válido"},
                          {"EdNumPersonas", "2.5", "N° de Personas a Cargo: \"2.5\" no es un número entero válido"},
                          {"EdValorAporte", "-", "Valor de Aporte o Ahorro: \"-\" no es un número válido"},
                          {"EdOtroIngValor", " 1500.25 ", ""}};
    for (const Caso& k : casos) {
        c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}, {k.control, k.texto}};
        const GuardadoTercero g = guardar();
        if (*k.mensaje == 0) {
            EXPECT_TRUE(g.guardado) << k.control;
            continue;
        }
        ASSERT_TRUE(g.rechazo) << k.control;
        EXPECT_EQ(g.rechazo->mensaje, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(g.rechazo->pestana, "tsSARLAFT");
        EXPECT_EQ(g.rechazo->control, k.control);
        EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    }
    EXPECT_EQ(uno("SELECT CAST(OTROINGVALOR * 100 AS INTEGER) FROM TERCEROSSELF WHERE TERID = " + terid), "150025");
}

TEST_F(ThirdPartyStoreTest, WorkGivenWithAnEditGoesInItsUnitAndItsLinesAfterTheEditsOwn)
{
    editar("804");
    const QString terid = ds.field("TERID").asString();
    ThirdPartyStore::guardar({.fila = ds,
                              .controles = c,
                              .conLaEdicion =
                                  [&](db::Transaction& tr) {
                                      ThirdPartyActivation::escribirHistoria(
                                          tr, {terid.toInt(), "804", 0, "M1", QDate(2026, 3, 1), "Inactivar"});
                                  },
                              .lineasTrasEdicion = {"Inactivar por M1 a 804"}},
                             &antes);
    const QStringList escritas = lineas();
    EXPECT_EQ(escritas.mid(escritas.size() - 2), (QStringList{"Editar Tercero No. 804", "Inactivar por M1 a 804"}));
    EXPECT_EQ(uno("SELECT ACCION || '|' || USUARIO FROM HISTOTERINAC WHERE TERID = " + terid), "Inactivar|ANA");

    // a refused edit takes its work back with it
    ASSERT_TRUE(ds.edit());
    c.textos["EdCiudadSarlaf"] = "99999";
    ThirdPartyStore::guardar({.fila = ds,
                              .controles = c,
                              .conLaEdicion =
                                  [&](db::Transaction& tr) {
                                      ThirdPartyActivation::escribirHistoria(
                                          tr, {terid.toInt(), "804", 0, "M1", QDate(2026, 3, 2), "Activar"});
                                  }},
                             &antes);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOTERINAC"), "1");
}
