// The rules of the branches' dataset with a stand-in for the branch screen: the order of
// the checks, the accounts and concepts taken from the boxes, the per-branch settings
// written only with a saved branch and under its real id, edits changed meanwhile, the
// refusal of deletions, and the change of the current branch.

#include <gtest/gtest.h>

#include "accounting/branch_screen_link.h"
#include "accounting/branch_selection.h"
#include "accounting/datos_c.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "receivables/api/global_car.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PantallaFalsa : public PantallaSucursal {
public:
    CamposSucursal camposSucursal() const override { return campos; }
    void enfocarCampo(const QString& campo, int pagina) override
    {
        enfocado = campo;
        this->pagina = pagina;
    }
    data::NavigatorButtons* navegador() override { return nullptr; }

    CamposSucursal campos;
    QString enfocado;
    int pagina = -2;
};

class BranchRecordsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (8, '11001', 'BOGOTA');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (40, '1305', 'CLIENTES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (41, '2335', 'COSTOS Y GASTOS');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP) VALUES (60, 'FLE', 'FLETES');
            UPDATE SUCURSAL SET CIUDANEID = 7, CTACARCTAXCOB = 40, CONCEPTOFAC = 60 WHERE SUCID = 1;
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gcodsuc = "01";
        datos.pantallaSucursal = &pantalla;
        pantalla.campos.ciudad = "05001";
        ds.open();
    }
    void TearDown() override { datos.pantallaSucursal = nullptr; }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    // A new branch with its code and the screen's boxes as they stand.
    bool grabarNueva(const QString& codigo)
    {
        EXPECT_TRUE(ds.append());
        ds.field("CODSUC").setValue(codigo);
        ds.field("NOMSUC").setValue("NORTE");
        return ds.post();
    }

    TDatosC& datos = DatosC();
    data::Dataset& ds = DatosC().TSucursal;
    PantallaFalsa pantalla;
};

}  // namespace

TEST_F(BranchRecordsTest, RefusalsComeInOrderWithTheirPageAndNothingIsStored)
{
    struct Caso {
        const char* codigo;
        const char* salud;
        const char* ciudad;
        const char* cuenta;  // the box "Cuentas por Cobrar"
        const char* concepto;  // the box "Factura Transporte"
        const char* mensaje;
        const char* campo;
        int pagina;
    };
    const Caso casos[] = {
        {"", "12345678901", "", "X", "X", "Debe asignar un Código a la Sucursal", "CODSUC", -1},
        {"02", "12345678901", "", "", "", "Código de Salud debe contener 12 caracteres", "CODSALUD", -1},
        {"02", "", "", "", "", "Debe asignar la Ciudad de la Sucursal", "CIUDAD", 0},
        {"02", "", "99999", "", "", "Ciudad NO EXISTE!!!", "CIUDAD", 0},
        {"02", "123456789012", "11001", "9999", "", "La Cuenta 9999 no Existe!!", "CTACARCTAXCOB", 1},
        {"02", "", "11001", "1305", "NADA", "El Concepto NADA no Existe!!", "CONCEPTOFAC", 2},
    };
    for (const Caso& k : casos) {
        pantalla.campos.ciudad = k.ciudad;
        pantalla.campos.carpetaEspecificos = "NORTE";
        pantalla.campos.codigos = {{"CTACARCTAXCOB", k.cuenta}, {"CONCEPTOFAC", k.concepto}};
        ASSERT_TRUE(ds.append());
        ds.field("CODSUC").setValue(k.codigo);
        ds.field("CODSALUD").setValue(k.salud);
        EXPECT_FALSE(ds.post()) << k.mensaje;
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(k.mensaje));
        EXPECT_EQ(pantalla.enfocado, k.campo);
        EXPECT_EQ(pantalla.pagina, k.pagina);
        EXPECT_EQ(ds.state(), data::DatasetState::Insert);
        ds.cancel();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL"), "1");
    // a refused save stores no setting, under any key
    EXPECT_EQ(uno("SELECT COUNT(*) FROM VARIOS WHERE VARIAB STARTING WITH 'GNOMESPECIFICOS'"), "0");
}

TEST_F(BranchRecordsTest, TheOperationCodeIsRequiredOnlyWhenItsBoxIsShown)
{
    pantalla.campos.operacionVisible = true;
    EXPECT_FALSE(grabarNueva("02"));
    EXPECT_EQ(dialogs->lastText(), "Debe asignar el Código de Operación de la Sucursal");
    EXPECT_EQ(pantalla.enfocado, "CODOPEEMP");
    ds.cancel();
    pantalla.campos.operacionVisible = false;
    EXPECT_FALSE(grabarNueva("02"));  // stored, the dataset shows it as the database holds it
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL WHERE CODSUC = '02'"), "1");
}

TEST_F(BranchRecordsTest, ANewBranchIsWrittenOnceWithItsSettingsUnderItsRealId)
{
    db::runSqlScript(c(), "ALTER SEQUENCE SUCID_GEN RESTART WITH 40;");
    pantalla.campos.ciudad = "11001";
    pantalla.campos.carpetaEspecificos = "  NORTE ";
    pantalla.campos.bodegasPermitidas = "01,02";
    pantalla.campos.codigos = {{"CTACARCTAXCOB", "1305"}, {"CONCXP", "FLE"}};
    pantalla.campos.noPlanoMin = true;
    EXPECT_FALSE(grabarNueva("02"));  // the rule writes the row itself and stops the post
    EXPECT_EQ(ds.state(), data::DatasetState::Browse);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL WHERE CODSUC = '02'"), "1");
    const QString id = uno("SELECT SUCID FROM SUCURSAL WHERE CODSUC = '02'");
    EXPECT_EQ(id, "41");
    EXPECT_EQ(uno("SELECT CIUDANEID || '/' || CTACARCTAXCOB || '/' || CONCXP || '/' || PERBLOQ || '/' || NOPLANOMIN "
                  "FROM SUCURSAL WHERE SUCID = 41"),
              "8/40/60/00/S");
    EXPECT_EQ(SettingsStore::LeeVar("GNOMESPECIFICOS41"), "NORTE");
    EXPECT_EQ(SettingsStore::LeeVar("GBODEGASPER41"), "01,02");
    EXPECT_FALSE(SettingsStore::ExisteVar("GNOMESPECIFICOS"));  // never under an empty key
    EXPECT_TRUE(auditLines().contains("Insertar Sucursal No. 02 Suc.: 01"));

    // a code already used is refused by the database: no second row, no setting moved
    pantalla.campos.carpetaEspecificos = "OTRA";
    EXPECT_FALSE(grabarNueva("02"));
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL WHERE CODSUC = '02'"), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM VARIOS WHERE CONTENIDO = 'OTRA'"), "0");
}

TEST_F(BranchRecordsTest, AnEditRewritesTheKeysFromTheBoxesAndTheCurrentBranchTakesItsSettings)
{
    ASSERT_TRUE(ds.locate("SUCID", 1));
    ASSERT_TRUE(ds.edit());
    pantalla.campos.ciudad = "05001";
    pantalla.campos.carpetaEspecificos = "PRINCIPAL";
    pantalla.campos.bodegasPermitidas = "03";
    pantalla.campos.codigos = {{"CTACARCTAXCOB", ""}, {"CONCEPTOFAC", "FLE"}, {"CTAAJUS", "2335"}};
    ds.field("NOMSUC").setValue("CENTRO");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT NOMSUC || '/' || COALESCE(CTACARCTAXCOB, 'nulo') || '/' || CONCEPTOFAC || '/' || CTAAJUS "
                  "FROM SUCURSAL WHERE SUCID = 1"),
              "CENTRO/nulo/60/41");
    EXPECT_EQ(SettingsStore::LeeVar("GNOMESPECIFICOS1"), "PRINCIPAL");
    EXPECT_EQ(GlobalC().gNomEspecificos, "PRINCIPAL");
    EXPECT_EQ(GlobalC().gBodegasPer, "03");
    EXPECT_TRUE(auditLines().contains("Edita Sucursal No. 01 Suc.: 01"));

    // another branch's save leaves the current branch's folder alone
    db::runSqlScript(c(), "INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (5, '05', 'SUR');");
    ds.refresh();
    ASSERT_TRUE(ds.locate("SUCID", 5));
    ASSERT_TRUE(ds.edit());
    pantalla.campos.carpetaEspecificos = "SUR";
    pantalla.campos.bodegasPermitidas = "09";
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(SettingsStore::LeeVar("GNOMESPECIFICOS5"), "SUR");
    EXPECT_EQ(GlobalC().gNomEspecificos, "PRINCIPAL");
    EXPECT_EQ(GlobalC().gBodegasPer, "03");
}

TEST_F(BranchRecordsTest, AnEditMadeStaleByAnotherWorkstationKeepsNothing)
{
    ASSERT_TRUE(ds.locate("SUCID", 1));
    ASSERT_TRUE(ds.edit());
    db::runSqlScript(c(), "UPDATE SUCURSAL SET NOMSUC = 'DE OTRO' WHERE SUCID = 1;");
    pantalla.campos.carpetaEspecificos = "MIA";
    ds.field("NOMSUC").setValue("MIA");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Los datos han sido modificados por otro usuario");
    EXPECT_EQ(ds.field("NOMSUC").asString(), "DE OTRO");
    EXPECT_EQ(uno("SELECT NOMSUC FROM SUCURSAL WHERE SUCID = 1"), "DE OTRO");
    EXPECT_FALSE(SettingsStore::ExisteVar("GNOMESPECIFICOS1"));  // the settings went with the edit
}

TEST_F(BranchRecordsTest, ABranchInUseIsNotDeleted)
{
    // the company database's reference from the vouchers to their branch
    db::runSqlScript(c(), R"(
        INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (5, '05', 'SUR');
        INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (6, '06', 'ESTE');
        ALTER TABLE MOVI ADD CONSTRAINT TEST_MOVI_SUC FOREIGN KEY (SUCID) REFERENCES SUCURSAL (SUCID);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (1, '1', '2024-01-10', '01', 5);
    )");
    ds.refresh();
    ASSERT_TRUE(ds.locate("SUCID", 5));
    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Sucursal tiene movimiento. No se puede Eliminar!!!");
    EXPECT_TRUE(ds.locate("SUCID", 5));
    EXPECT_EQ(auditLines().count("Borrar Sucursal No. 05 Suc.: 01"), 1);

    ASSERT_TRUE(ds.locate("SUCID", 6));
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL WHERE SUCID = 6"), "0");
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(BranchRecordsTest, ChangingTheCurrentBranch)
{
    TGlobalC& g = GlobalC();
    db::runSqlScript(c(), R"(
        INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC, PERBLOQ, PERBLOQHOS) VALUES (5, '05', 'SUR', '04', NULL);
        INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GBODEGASPER5', '07');
        INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GNOMESPECIFICOS5', 'SURESP');
    )");
    db::Query(DatosCAux().IBCBDAdmin, "INSERT INTO EMPRESAS (EMPRESAID, CODIGO, ULTSUC) VALUES (3, '01', 1)").exec();
    g.gempid = 3;

    g.gsucpermitida = "01,06";
    EXPECT_FALSE(cambiarSucursalActual(5));
    EXPECT_EQ(dialogs->lastText(), "El Usuario no tiene permiso para entrar a esta Sucursal ");
    EXPECT_EQ(g.gsucursal, 1);
    EXPECT_FALSE(SettingsStore::ExisteVar("GTIPORECCAJCAR5"));

    g.gsucpermitida = "01,05";
    ASSERT_TRUE(cambiarSucursalActual(5));
    EXPECT_EQ(g.gsucursal, 5);
    EXPECT_EQ(g.gcodsuc, "05");
    EXPECT_EQ(g.gperbloq, "04");
    EXPECT_EQ(g.gperbloqHosp, "00");
    EXPECT_EQ(g.gBodegasPer, "07");
    EXPECT_EQ(g.gNomEspecificos, "SURESP");
    EXPECT_EQ(scalar(DatosCAux().IBCBDAdmin, "SELECT ULTSUC FROM EMPRESAS WHERE EMPRESAID = 3"), "5");
    // without a receipt format of its own nor of the company the branch gets "3"
    EXPECT_EQ(SettingsStore::LeeVar("GTIPORECCAJCAR5"), "3");
    EXPECT_EQ(GlobalCar().gTipoRecCaj, 3);
}
