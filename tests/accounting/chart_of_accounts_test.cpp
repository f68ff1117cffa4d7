// The rules of the chart of accounts' dataset on a company database, with a stand-in for
// the owning screen: the checks of a save, the account and its extension row written
// together, the suggested code of a new account, edits changed meanwhile by another
// workstation, and the refusal of deletions.

#include <gtest/gtest.h>

#include "accounting/chart_screen_link.h"
#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

// Stands for the chart-of-accounts screen: its unbound fields and what the rules ask of it.
class PantallaFalsa : public PantallaPlanCuentas {
public:
    CamposExtension camposExtension() const override { return campos; }
    void enfocarCampo(CampoPlan campo, bool pagina) override
    {
        enfocado = campo;
        paginaDepreciacion = pagina;
    }
    void Actualizarcmb() override { ++refrescos; }
    void Actualizalockup() override {}
    data::NavigatorButtons* navegador() override { return nullptr; }
    bool listaVisible() const override { return lista; }

    CamposExtension campos;
    std::optional<CampoPlan> enfocado;
    bool paginaDepreciacion = false;
    int refrescos = 0;
    bool lista = true;
};

class ChartOfAccountsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '1', 'ACTIVO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '11', 'DISPONIBLE');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (3, '1105', 'CAJA');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (4, '110505', 'CAJA GENERAL');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (5, '110505.07', 'Caja siete');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (6, '110505.12', 'Caja doce');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (7, '15', 'PROPIEDADES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (8, '1524', 'EQUIPO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (9, '152405', 'MUEBLES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (10, '152405.01', 'Escritorios');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (11, '5', 'GASTOS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (12, '51', 'OPERACIONALES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (13, '5160', 'DEPRECIACIONES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (14, '516005', 'DEPREC. EQUIPO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (15, '516005.01', 'Deprec. muebles');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (16, '1592', 'DEPREC. ACUMULADA');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (17, '159205', 'DEPREC. ACUM. EQUIPO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (18, '159205.01', 'Deprec. acum. muebles');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (2, '20', 'VENTAS');
            INSERT INTO CONCDIAN (CONCDIANID, CODIGO, NOMBRE) VALUES (1, '5004', 'HONORARIOS');
            INSERT INTO CONCEPTONIIF (CONCEPTONIIFID, CODIGO, NOMBRE) VALUES (1, 'PPE', 'Propiedad planta y equipo');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (5, 'ADM', 'ADMINISTRACION');
            ALTER SEQUENCE PUCID_GEN RESTART WITH 100;
        )");
        GlobalC().gadmin = true;
        datos.pantallaPlanCuentas = &pantalla;
        ds.setSql("SELECT * FROM PLANCUENTAS ORDER BY CODIGO");
        ds.open();
    }
    void TearDown() override { datos.pantallaPlanCuentas = nullptr; }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    // Starts a new account on the anchor.
    void nuevaEn(const QString& ancla)
    {
        ASSERT_TRUE(ds.locate("CODIGO", ancla));
        ASSERT_TRUE(ds.insert());
    }
    bool grabarNueva(const QString& ancla, const QString& codigo)
    {
        nuevaEn(ancla);
        ds.field("CODIGO").setValue(codigo);
        ds.field("NOMBRE").setValue("NUEVA");
        return ds.post();
    }

    TDatosC& datos = DatosC();
    data::Dataset& ds = DatosC().TPlanCuentas;
    PantallaFalsa pantalla;
};

}  // namespace

TEST_F(ChartOfAccountsTest, ANewAccountStartsOnTheCodeAfterTheLastAuxiliary)
{
    nuevaEn("110505.07");
    EXPECT_EQ(ds.field("CODIGO").asString(), "110505.13");
    EXPECT_EQ(ds.field("MANEJATERC").asString(), "N");
    EXPECT_EQ(ds.field("RETTIPO").asString(), "N");
    EXPECT_EQ(ds.field("TIPOSAL").asString(), "C");  // 11: current
    EXPECT_EQ(ds.field("TIPOC").asString(), "A");
    ds.cancel();
    nuevaEn("1524");
    EXPECT_EQ(ds.field("CODIGO").asString(), "1524");
    ds.cancel();
    nuevaEn("5160");
    EXPECT_EQ(ds.field("TIPOSAL").asString(), "N");
    ds.cancel();

    // a suffix that is not a number refuses the new row with the conversion error
    db::runSqlScript(c(), "INSERT INTO PLANCUENTAS (CODIGO, NOMBRE) VALUES ('110505.AB', 'MAL');");
    ds.refresh();
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.AB")));
    EXPECT_FALSE(ds.insert());
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(dialogs->lastText(), "'AB' no es un valor entero válido");
}

TEST_F(ChartOfAccountsTest, CodesAreCheckedForFormLengthAndParent)
{
    const std::pair<const char*, const char*> casos[] = {
        {"", "Debe asignar un Código a la Cuenta"},
        {"110505.", "Código de Cuenta no Valido."},
        {"1105.01", "Código de Cuenta no Valido."},  // an auxiliary hangs from 6 digits or more
        {"110", "Longitud de Cuenta no Valido. Máximo 14 y Múltiplo de 2"},
        {"11050", "Longitud de Cuenta no Valido. Máximo 14 y Múltiplo de 2"},
        {"110505123456789", "Longitud de Cuenta no Valido. Máximo 14 y Múltiplo de 2"},
        {"1210", "No Existe Cuenta Mayor para esta Cuenta"},
        {"110510.01", "No Existe Cuenta Mayor para esta Cuenta"},
        {"11060599", "No Existe Cuenta Mayor para esta Cuenta"},  // neither 1106059 nor 110605
    };
    for (const auto& [codigo, mensaje] : casos) {
        pantalla.enfocado.reset();
        EXPECT_FALSE(grabarNueva("1", codigo)) << codigo;
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(mensaje)) << codigo;
        EXPECT_EQ(ds.state(), DatasetState::Insert);  // left for the user to correct
        EXPECT_EQ(pantalla.enfocado, CampoPlan::Codigo);
        ds.cancel();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTAS"), "18");

    // a class needs no parent; 7, 9, 11 and 13 digits take theirs
    for (const char* codigo : {"3", "1105051", "110505101", "11050510101", "1105051010101"}) {
        ASSERT_TRUE(grabarNueva("1", codigo) || ds.state() == DatasetState::Browse) << codigo;
        EXPECT_EQ(uno(QString("SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO = '%1'").arg(codigo)), "1") << codigo;
        ds.close();
        ds.setSql("SELECT * FROM PLANCUENTAS ORDER BY CODIGO");
        ds.open();
    }
    EXPECT_EQ(datos.CtaMayor("11050510"), "1105051");
    EXPECT_EQ(datos.CtaMayor("11050610"), "110506");
}

TEST_F(ChartOfAccountsTest, AWithholdingAccountIsNotSubdividedByThirdParty)
{
    nuevaEn("110505");
    ds.field("CODIGO").setValue("110505.20");
    ds.field("RETTIPO").setValue("R");
    ds.field("MANEJATERC").setValue("S");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Cuenta Tipo Retención no se puede dividir en Terceros!!!");
    EXPECT_EQ(pantalla.enfocado, CampoPlan::ManejaTerceros);
    ds.field("MANEJATERC").setValue("N");
    EXPECT_FALSE(ds.post());  // the last check: the name
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Nombre a la Cuenta");
    EXPECT_EQ(pantalla.enfocado, CampoPlan::Nombre);
    ds.field("NOMBRE").setValue("RETENCION");
    EXPECT_FALSE(ds.post());  // written by the insert service: the dataset's own post is dropped
    EXPECT_EQ(uno("SELECT RETTIPO || MANEJATERC FROM PLANCUENTAS WHERE CODIGO = '110505.20'"), "RN");
}

TEST_F(ChartOfAccountsTest, ANewAccountAndItsExtensionRowAreWrittenTogether)
{
    pantalla.campos.depDB = "516005.01";
    pantalla.campos.depDBCC = "20";
    pantalla.campos.depCR = "159205.01";
    pantalla.campos.vidaUtil = "10";
    pantalla.campos.salvaLocal = "1500,50";
    pantalla.campos.cierreDB = "5160";  // closing accounts need not be auxiliary
    pantalla.campos.concDian = "5004";
    pantalla.campos.conceptoNiif = "PPE";
    pantalla.campos.terPago = "00";
    pantalla.campos.retenciones = true;
    EXPECT_FALSE(grabarNueva("152405.01", "152405.02"));  // the post is the insert service's
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recordCount(), 1);  // the dataset shows the new account
    EXPECT_EQ(ds.field("CODIGO").asString(), "152405.02");
    EXPECT_EQ(pantalla.refrescos, 1);
    const QString pucid = ds.field("PUCID").asString();
    EXPECT_EQ(uno("SELECT DEPDB || '/' || DEPDBCC || '/' || DEPCR || '/' || VIDAUTIL || '/' || SALVLOCAL || '/' || "
                  "CIERRECOST || '/' || TERPAGOID || '/' || COALESCE(DEPCRNIIF, 'nulo') FROM PLANCUENTASSELF WHERE PUCID = " + pucid),
              "15/2/18/10.00000000000000/1500.500000000000/13/1/nulo");
    EXPECT_EQ(uno("SELECT CONCDIANID || CONCEPTONIIFID || RETENCIONES FROM PLANCUENTAS WHERE PUCID = " + pucid), "11S");
    EXPECT_TRUE(auditLines().contains(QString("Insertar Cuenta No. 152405.02 Suc.: ")));

    // an extension row that cannot be written takes the account with it
    db::runSqlScript(c(), R"(
        SET TERM ^ ;
        CREATE EXCEPTION QOR_PRUEBA 'extension rechazada'^
        CREATE TRIGGER PRUEBA_SELF FOR PLANCUENTASSELF ACTIVE BEFORE UPDATE POSITION 0 AS
        BEGIN IF (NEW.VIDAUTIL = 99) THEN EXCEPTION QOR_PRUEBA; END^
        SET TERM ; ^
    )");
    ds.close();
    ds.setSql("SELECT * FROM PLANCUENTAS ORDER BY CODIGO");
    ds.open();
    pantalla.campos.vidaUtil = "99";
    EXPECT_FALSE(grabarNueva("152405.01", "152405.03"));
    EXPECT_TRUE(dialogs->lastText().contains("extension rechazada"));
    EXPECT_EQ(ds.state(), DatasetState::Insert);  // the typed account is still there to correct
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO = '152405.03'"), "0");
    ds.cancel();

    // a code already in the chart is refused by the database's unique index
    pantalla.campos = {};
    EXPECT_FALSE(grabarNueva("152405.01", "152405.01"));
    EXPECT_EQ(dialogs->lastText(), "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTASSELF WHERE PUCID > 100"), "1");  // the first new account's only
    ds.cancel();
}

TEST_F(ChartOfAccountsTest, TheExtensionFieldsAreCheckedBeforeAnythingIsWritten)
{
    struct Caso {
        std::function<void(CamposExtension&)> llenar;
        const char* mensaje;
        CampoPlan campo;
        bool pagina;
    };
    const Caso casos[] = {
        {[](auto& f) { f.depDB = "999999.01"; }, "Cuenta Débito de Depreciación/Amortización NO EXISTE!!!", CampoPlan::DepDB, true},
        {[](auto& f) { f.depDB = "516005"; }, "Cuenta Débito de Depreciación/Amortización dede ser Auxiliar!!!", CampoPlan::DepDB, true},
        {[](auto& f) { f.depDB = "152405.01"; }, "Cuenta Débito de Depreciación/Amortización no valida!!!", CampoPlan::DepDB, true},
        {[](auto& f) { f.depDBCC = "77"; }, "Centro de Costos Cuenta Depreciación/Amortización Débito NO EXISTE!!!", CampoPlan::DepDBCC, false},
        {[](auto& f) { f.depCR = "152405.01"; }, "Cuenta Crédito de Depreciación/Amortización no valida!!!", CampoPlan::DepCR, true},
        {[](auto& f) { f.ctaCRNiif = "1592"; }, "Cuenta Crédito de Depreciación/Amortización dede ser Auxiliar!!!", CampoPlan::CtaCRNiif, true},
        {[](auto& f) { f.depCRCC = "77"; }, "Centro de Costos Cuenta Depreciación/Amortización Crédito NO EXISTE!!!", CampoPlan::DepCRCC, false},
        {[](auto& f) { f.vidaUtil = "diez"; }, "'diez' no es un valor numérico válido para Vida Util Local", CampoPlan::VidaUtil, true},
        {[](auto& f) { f.cierreCR = "8"; }, "Cuenta de Cierre Crédito NO EXISTE!!!", CampoPlan::CierreCR, false},
        {[](auto& f) { f.concDian = "1"; }, "Concepto DIAN NO EXISTE!!!", CampoPlan::ConcDian, false},
        {[](auto& f) { f.conceptoNiif = "X"; }, "Concepto NIIF NO EXISTE!!!", CampoPlan::ConceptoNiif, false},
        {[](auto& f) { f.conceSarlaft = "X"; }, "Concepto SARLAFT NO EXISTE!!!", CampoPlan::ConceSarlaft, false},
        {[](auto& f) { f.terPago = "123"; }, "Tercero para Pago NO EXISTE!!!", CampoPlan::TerPago, false},
    };
    ASSERT_TRUE(ds.locate("CODIGO", QString("152405.01")));
    for (const Caso& caso : casos) {
        pantalla.campos = {};
        caso.llenar(pantalla.campos);
        ASSERT_TRUE(ds.edit());
        ds.field("NOMBRE").setValue("CAMBIADA");
        EXPECT_FALSE(ds.post()) << caso.mensaje;
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(pantalla.enfocado, caso.campo) << caso.mensaje;
        EXPECT_EQ(pantalla.paginaDepreciacion, caso.pagina) << caso.mensaje;
        ds.cancel();
    }
    EXPECT_EQ(uno("SELECT NOMBRE FROM PLANCUENTAS WHERE CODIGO = '152405.01'"), "Escritorios");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTASSELF"), "0");

    // the area counts only where the company works with areas; a major account takes its own DIAN field
    pantalla.campos = {};
    pantalla.campos.area = "xyz";
    ASSERT_TRUE(ds.edit());
    EXPECT_TRUE(ds.post());
    GlobalC().gmanarea = true;
    ASSERT_TRUE(ds.edit());
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Area Administrativa NO EXISTE!!!");
    pantalla.campos.area = "adm";
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT AREADID FROM PLANCUENTASSELF WHERE PUCID = 10"), "5");
    ASSERT_TRUE(ds.locate("CODIGO", QString("1524")));
    pantalla.campos = {};
    pantalla.campos.concDian = "1";  // the auxiliary's field does not count for a major account
    pantalla.campos.concDianMayor = "5004";
    ASSERT_TRUE(ds.edit());
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT CONCDIANID FROM PLANCUENTAS WHERE CODIGO = '1524'"), "1");
}

TEST_F(ChartOfAccountsTest, AnEditKeepsTheInflationAdjustmentsAndLogsCodeChanges)
{
    db::runSqlScript(c(), "INSERT INTO PLANCUENTASSELF (PUCID, AJUSINFDB, AJUSINFCR, DEPDB, VIDAUTIL) "
                          "VALUES (10, 15, 18, 15, 5);");
    ASSERT_TRUE(ds.locate("CODIGO", QString("152405.01")));
    pantalla.campos.depDB = "516005.01";
    pantalla.campos.vidaUtil = "";  // emptied: stored as NULL
    ASSERT_TRUE(ds.edit());
    ds.field("CODIGO").setValue("152405.09");
    ds.field("MANEJATERC").setValue("S");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT CODIGO || MANEJATERC FROM PLANCUENTAS WHERE PUCID = 10"), "152405.09S");
    EXPECT_EQ(uno("SELECT AJUSINFDB || '/' || AJUSINFCR || '/' || DEPDB || '/' || COALESCE(VIDAUTIL, 'nulo') "
                  "FROM PLANCUENTASSELF WHERE PUCID = 10"),
              "15/18/15/nulo");
    const QStringList log = auditLines();
    EXPECT_TRUE(log.contains("Cambia Código de Cuenta 152405.01 a 152405.09 Suc.: "));
    EXPECT_TRUE(log.contains("Cambia Manejo de terceros a S en Cuenta 152405.09 Suc.: "));
    EXPECT_TRUE(log.contains("Edita Cuenta No. 152405.09 Suc.: "));
}

TEST_F(ChartOfAccountsTest, AnEditChangedMeanwhileIsDroppedWithItsExtension)
{
    ASSERT_TRUE(ds.locate("CODIGO", QString("152405.01")));
    db::runSqlScript(c(), "UPDATE PLANCUENTAS SET NOMBRE = 'De otro usuario' WHERE PUCID = 10;");
    pantalla.campos.vidaUtil = "8";
    ASSERT_TRUE(ds.edit());
    ds.field("NOMBRE").setValue("Mia");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Los datos han sido modificados por otro usuario");
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.field("NOMBRE").asString(), "De otro usuario");  // what the database holds
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTASSELF"), "0");
}

TEST_F(ChartOfAccountsTest, AccountsWithSubdivisionsOrMovementAreNotDeleted)
{
    db::runSqlScript(c(), R"(
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (1, '1', '2024-01-10', '01', 1);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (1, 1, 6, 'D', 100);
        INSERT INTO PLANCUENTASSELF (PUCID, VIDAUTIL) VALUES (5, 3);
    )");
    ASSERT_TRUE(ds.locate("CODIGO", QString("1105")));
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Cuenta Mayor con Subdivisiones No se puede Eliminar!!!");

    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.12")));
    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(ds.field("CODIGO").asString(), "110505.12");

    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText().toStdString(), "Cuenta tiene movimiento en la tabla DEMOVI. No se puede Eliminar!!!");
    EXPECT_TRUE(ds.locate("CODIGO", QString("110505.12")));  // the row is shown again
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_TRUE(auditLines().contains("Borrar Cuenta No. 110505.12 Suc.: "));

    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.07")));
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTAS WHERE PUCID = 5"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTASSELF WHERE PUCID = 5"), "0");  // its extension goes with it
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(ChartOfAccountsTest, TheCalculatedColumnsOnlyWhileTheListIsShown)
{
    db::runSqlScript(c(), "UPDATE PLANCUENTAS SET TIPOC = 'F', TIPOSAL = 'T', CONCEPTONIIFID = 1 WHERE PUCID = 10;");
    ds.refresh();
    ASSERT_TRUE(ds.locate("CODIGO", QString("152405.01")));
    EXPECT_EQ(ds.field("Tipo").asString(), "2649");
    EXPECT_EQ(ds.field("Corriente").asString(), "NO APLICA");
    EXPECT_EQ(ds.field("DeconceptoNIIF").asString(), "Propiedad planta y equipo");
    pantalla.lista = false;
    ds.refresh();
    EXPECT_EQ(ds.field("Tipo").asString(), "");
    EXPECT_EQ(ds.field("DeconceptoNIIF").asString(), "");
}
