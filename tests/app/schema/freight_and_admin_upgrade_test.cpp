// The structure sets of the freight and administration kinds: each runs twice on a fresh
// company database without a failure, and their data steps act once.

#include <QFile>

#include "app/schema/admin_structure_upgrade.h"
#include "app/schema/freight_structure_upgrade.h"
#include "app/schema/reference_catalogues.h"
#include "app/schema/schema_upgrader.h"
#include "app/schema/schema_version_check.h"
#include "app/schema/statement_set_runner.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class KindUpgradeTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }

    db::Connection& company() { return DatosCAux().IBCBDActual; }
    QString one(const QString& sql) { return test::scalar(company(), sql); }
    void exec(const QString& sql) { db::Query(company(), sql).exec(); }
    QString setting(const QString& key) { return SettingsStore::LeeVar(key); }

    // Runs the kind's set through its runner the way an upgrade does; the failures.
    QStringList upgrade(InstallationKind kind, const QDate& build)
    {
        UpgradeEnvironment env;
        env.versionFile = folder.file(QStringLiteral("TABLASQOR.inf"));
        env.programName = kind == InstallationKind::Freight ? QStringLiteral("QORCARGA.EXE")
                                                            : QStringLiteral("QORADMINISTRACION.EXE");
        env.buildDate = build;
        SchemaVersionCheck::get().setUpgradeEnvironment(env);
        GlobalC().gUsersConnectedBD = false;
        EXPECT_TRUE(SchemaVersionCheck::get().VerifVersion());
        return test::auditLines().filter(QStringLiteral("Actualización de estructura incompleta"));
    }
};

TEST_F(KindUpgradeTest, FreightSetRunsTwiceAndSeedsItsCatalogues)
{
    // a third party with two branches and another with one; a vehicle-approval setting
    exec("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (7, '800', 'TRANSPORTES')");
    exec("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (3, '900', 'LOGISTICA')");
    exec("INSERT INTO DETERSUC (DETERSUCID, TERID, CIUDAD, DIRECC1) VALUES (1, 7, 'BARRANQUILLA DEL NORTE S', 'CRA 1')");
    exec("INSERT INTO DETERSUC (DETERSUCID, TERID, CIUDAD, DIRECC1) VALUES (2, 7, 'CALI', NULL)");
    exec("INSERT INTO DETERSUC (DETERSUCID, TERID, CIUDAD, DIRECC1) VALUES (3, 3, 'NEIVA', 'CL 8')");
    SettingsStore::GrabaVar("GMANIF_URLWEBSERVICE", "");

    EXPECT_TRUE(upgrade(InstallationKind::Freight, QDate(2026, 3, 10)).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(setting("ACTUALIZACARGA"), "10/03/2026");
    EXPECT_EQ(one("SELECT COUNT(*) FROM EMPAQ"), "31");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUBPARTIDA"), "7");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ARANCEL"), "17");
    EXPECT_EQ(one("SELECT TIPO FROM EMPAQ WHERE CODEMPAQ = '3H'"), "2");  // inserted as 2
    EXPECT_EQ(one("SELECT SEDE || '|' || NOMSEDE FROM DETERSUC WHERE DETERSUCID = 3"), "500|NEIVA CL 8");
    EXPECT_EQ(one("SELECT LIST(SEDE || '|' || NOMSEDE, ';') FROM (SELECT SEDE, NOMSEDE FROM DETERSUC "
                  "WHERE TERID = 7 ORDER BY SEDE)"),
              "500|BARRANQUILLA DEL NOR CRA 1;501|CALI ");
    EXPECT_EQ(setting("GMANIF_URLWEBSERVICE"), kFreightRegistryService);
    EXPECT_EQ(one("SELECT NOMBRE FROM TIPOCOMPR WHERE CODCOMP = 'NT'"), "NOTA DEBITO TRANSPORTE");
    EXPECT_EQ(one("SELECT DESCRIPCION FROM OPERACION WHERE CODIGO = 'R75'"), "Menu Regenerar Documentos a Tesorería");

    // second run: a new branch keeps its empty number, the registry address set by hand
    // stays, "3H" present becomes type 3, and the catalogues keep their size
    exec("INSERT INTO DETERSUC (DETERSUCID, TERID, CIUDAD) VALUES (4, 3, 'PASTO')");
    SettingsStore::GrabaVar("GMANIF_URLWEBSERVICE", "http://otro");
    EXPECT_TRUE(upgrade(InstallationKind::Freight, QDate(2026, 3, 11)).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(setting("ACTUALIZACARGA"), "11/03/2026");
    EXPECT_EQ(one("SELECT COALESCE(SEDE, 0) FROM DETERSUC WHERE DETERSUCID = 4"), "0");
    EXPECT_EQ(setting("GMANIF_URLWEBSERVICE"), "http://otro");
    EXPECT_EQ(one("SELECT TIPO FROM EMPAQ WHERE CODEMPAQ = '3H'"), "3");
    EXPECT_EQ(one("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM SUBPARTIDA) || '/' || (SELECT COUNT(*) FROM ARANCEL) "
                  "FROM EMPAQ"),
              "31/7/17");
}

TEST_F(KindUpgradeTest, FreightRulesOnVehiclesAndPostedInvoices)
{
    SettingsStore::GrabaVar("GDESMAPROB6M", "S");
    exec("INSERT INTO VEHICULO (VEHICULOID, PLACA, APROBADO, FECACT) VALUES (1, 'AAA111', 'S', DATEADD(-6 MONTH TO CURRENT_DATE))");
    exec("INSERT INTO VEHICULO (VEHICULOID, PLACA, APROBADO, FECACT) VALUES (2, 'BBB222', 'S', DATEADD(-5 MONTH TO CURRENT_DATE))");
    exec("INSERT INTO VEHICULO (VEHICULOID, PLACA, APROBADO, FECHCREAC) VALUES (3, 'CCC333', 'S', DATEADD(-7 MONTH TO CURRENT_DATE))");
    exec("INSERT INTO FACTTRA (FACTTRAID, SUCID, CODCOMP, CODPREFIJO, NROFACTURA, FECASENTAD) "
         "VALUES (1, 1, 'FT', '00', '1', CURRENT_TIMESTAMP)");
    exec("INSERT INTO FACTTRA (FACTTRAID, SUCID, CODCOMP, CODPREFIJO, NROFACTURA) VALUES (2, 1, 'FT', '00', '2')");
    EXPECT_TRUE(upgrade(InstallationKind::Freight, QDate(2026, 3, 10)).isEmpty());
    EXPECT_EQ(one("SELECT LIST(APROBADO, '') FROM (SELECT APROBADO FROM VEHICULO ORDER BY VEHICULOID)"), "NSN");

    // lines of a posted freight invoice can be neither added, changed nor removed
    exec("INSERT INTO DEFACREM (DEFACREMID, FACTTRAID) VALUES (20, 2)");
    try {
        exec("INSERT INTO DEFACREM (DEFACREMID, FACTTRAID) VALUES (10, 1)");
        FAIL() << "a line was added to a posted invoice";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.text().contains("No se Puede Modificar Movimiento, Se encuentra Asentado")) << e.text().toStdString();
    }
    exec("UPDATE FACTTRA SET FECASENTAD = CURRENT_TIMESTAMP WHERE FACTTRAID = 2");
    EXPECT_THROW(exec("UPDATE DEFACREM SET OBSREM = 'X' WHERE DEFACREMID = 20"), db::DbError);
    EXPECT_THROW(exec("DELETE FROM DEFACREM WHERE DEFACREMID = 20"), db::DbError);

    // repeated invoice numbers stop the set before the rest runs: its date is not stored
    exec("DROP INDEX IDXFACTRA");
    exec("INSERT INTO FACTTRA (FACTTRAID, SUCID, CODCOMP, CODPREFIJO, NROFACTURA) VALUES (3, 1, 'FT', '00', '2')");
    exec("DELETE FROM EMPAQ");
    EXPECT_FALSE(upgrade(InstallationKind::Freight, QDate(2026, 3, 11)).isEmpty());
    EXPECT_EQ(setting("ACTUALIZACARGA"), "10/03/2026");
    EXPECT_EQ(one("SELECT COUNT(*) FROM EMPAQ"), "0");
}

TEST_F(KindUpgradeTest, HeadingWithoutItsSubheadingIsSkipped)
{
    EXPECT_TRUE(upgrade(InstallationKind::Freight, QDate(2026, 3, 10)).isEmpty());
    exec("DELETE FROM ARANCEL");
    exec("DELETE FROM SUBPARTIDA WHERE CODIGO = '12'");
    const SeedResult r = TGlobalIAux4::actualizarArancel(company());
    EXPECT_TRUE(r.failures.isEmpty());
    EXPECT_EQ(r.inserted, 12);  // the 5 headings of sub-heading 12 have nowhere to go
    EXPECT_EQ(one("SELECT COUNT(*) FROM ARANCEL A JOIN SUBPARTIDA S ON S.SUBPARTIDAID = A.SUBPARTIDAID "
                  "WHERE S.CODIGO = '19' AND S.PARTIDA = '10'"),
              "12");
}

TEST_F(KindUpgradeTest, AdministrationSetRunsTwiceAndGrantsOnce)
{
    exec("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (101, 'ANA')");
    exec("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (102, 'LUIS')");
    exec("UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION, MODULO) VALUES ('BA3', 'Grabar Factura Hosp.', 'Hospital') MATCHING (CODIGO)");
    exec("UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION, MODULO) VALUES ('BA7', 'Asentar Factura Hosp.', 'Hospital') MATCHING (CODIGO)");
    exec("UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION, MODULO) VALUES ('H25', 'Menu Hospital', 'Hospital') MATCHING (CODIGO)");
    exec("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (101, 'BA3')");
    exec("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (101, 'BA7')");
    exec("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (101, 'DI3')");  // already granted: not repeated
    exec("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (102, 'H25')");
    // repeated document types behind an inactive index
    exec("ALTER INDEX IDX_TIPODOCUMENTO INACTIVE");
    exec("INSERT INTO TIPODOCUMENTO (TIPODOCUMENTOID, CODIGO, DESCRIPCION) VALUES (901, 'CC', 'Cedula')");
    exec("INSERT INTO TIPODOCUMENTO (TIPODOCUMENTOID, CODIGO, DESCRIPCION) VALUES (902, 'CC', 'Cedula otra')");
    exec("INSERT INTO TIPODOCUMENTO (TIPODOCUMENTOID, CODIGO, DESCRIPCION) VALUES (903, 'TI', 'Tarjeta')");
    exec("INSERT INTO TIPODOCUMENTO (TIPODOCUMENTOID, CODIGO, DESCRIPCION) VALUES (904, 'TI', 'Tarjeta otra')");

    EXPECT_TRUE(upgrade(InstallationKind::Administration, QDate(2026, 3, 10)).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(setting("ACTUALIZAADMINISTRACION"), "10/03/2026");
    EXPECT_EQ(one("SELECT COUNT(*) FROM OPERACION WHERE CODIGO IN ('HM1','DI1','YZ8','CQ5','ME6','E82','Z92')"), "7");
    EXPECT_EQ(one("SELECT DESCRIPCION || '|' || TABLA || '|' || TIPO FROM OPERACION WHERE CODIGO = 'YZ4'"),
              "Borrar Notas de Débito Hosp.| Estados Glosas |B");
    EXPECT_EQ(one("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM DEUSUARIOS WHERE USUID = 101 ORDER BY CODIGO)"),
              "BA3,BA7,CQ3,CQ7,DI3,DI7,ME3,ME7,YZ3,YZ7");
    EXPECT_EQ(one("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM DEUSUARIOS WHERE USUID = 102 ORDER BY CODIGO)"),
              "H25,HM1,HM2,HM3,HM4");
    EXPECT_EQ(setting("GINSERTPERMISHOSPPSNHDVCT"), "S");
    EXPECT_EQ(one("SELECT LIST(TIPODOCUMENTOID, ',') FROM (SELECT TIPODOCUMENTOID FROM TIPODOCUMENTO "
                  "WHERE CODIGO IN ('CC', 'TI') ORDER BY 1)"),
              "901,903");
    EXPECT_EQ(one("SELECT RDB$UNIQUE_FLAG || '/' || COALESCE(RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES "
                  "WHERE RDB$INDEX_NAME = 'IDX_TIPODOCUMENTO'"),
              "1/0");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDAdmin, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                                   "WHERE RDB$RELATION_NAME = 'EMPRESAS' AND RDB$FIELD_NAME = 'INIBACKUP'"),
              "1");

    // the grants ran once: a new holder of an old code gets nothing on the next upgrade
    exec("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (102, 'BA3')");
    EXPECT_TRUE(upgrade(InstallationKind::Administration, QDate(2026, 3, 11)).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM DEUSUARIOS WHERE USUID = 102 AND CODIGO = 'DI3'"), "0");
}

}  // namespace
}  // namespace qor
