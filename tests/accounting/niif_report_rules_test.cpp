// The NIIF report structures: the codes of a line's formula, unique line codes within a
// report, the accounts attached to a line, the one-shot refusal of the report's next
// edit, the deletion of a report with its accounts in one transaction, and the groups of
// NIIF concepts.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "accounting/niif_formula.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

TEST(NiifFormulaTest, ParenthesesAndSignsSeparateTheCodes)
{
    const std::pair<const char*, QStringList> casos[] = {
        {"(A1+A2)-B3", {"A1", "A2", "B3"}},
        {"A1*2", {"A1*2"}},  // any other character belongs to the code
        {"((X))", {"X"}},
        {"A1 + B2", {"A1 ", " B2"}},  // spaces too
        {"", {}},
        {"+-()", {}},
    };
    for (const auto& [formula, codigos] : casos) EXPECT_EQ(codigosDeFormula(formula), codigos) << formula;
}

namespace {

class NiifReportRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '110505.01', 'CAJA');
            INSERT INTO REPORTENIIF (REPORTID, CODIGOREP, DESCRIPCION) VALUES (1, 'R1', 'SITUACION FINANCIERA');
            INSERT INTO REPORTENIIF (REPORTID, CODIGOREP, DESCRIPCION) VALUES (2, 'R2', 'RESULTADOS');
            INSERT INTO DEREPORTENIIF (DEREPNIIFID, REPORTID, ITEM, DESCRIP) VALUES (1, 1, 'A1', 'CAJA');
            INSERT INTO DEREPORTENIIF (DEREPNIIFID, REPORTID, ITEM, DESCRIP) VALUES (2, 1, 'A2', 'BANCOS');
            INSERT INTO DEREPORTENIIF (DEREPNIIFID, REPORTID, ITEM, DESCRIP) VALUES (3, 2, 'B3', 'VENTAS');
            INSERT INTO REPUCREPNIIF (REPUCREPNIIFID, DEREPNIIFID, PUCID, OPERAC) VALUES (1, 1, 1, '+');
            INSERT INTO REPUCREPNIIF (REPUCREPNIIFID, DEREPNIIFID, PUCID, OPERAC) VALUES (2, 2, 1, '+');
            ALTER SEQUENCE REPORTID_GEN RESTART WITH 10;
            ALTER SEQUENCE DEREPNIIFID_GEN RESTART WITH 10;
            ALTER SEQUENCE REPUCREPNIIFID_GEN RESTART WITH 10;
        )");
        reportes.setSql("SELECT * FROM REPORTENIIF ORDER BY CODIGOREP");
        reportes.open();
        lineas.open();
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    bool nuevaLinea(const QString& item, const QString& formula)
    {
        EXPECT_TRUE(lineas.append());
        lineas.field("ITEM").setValue(item);
        lineas.field("CALCULO").setValue(formula);
        return lineas.post();
    }

    TDatosC& d = DatosC();
    data::Dataset& reportes = d.TReporteNIIF;
    data::Dataset& lineas = d.TDereporteNIIF;
    PantallaFalsa pantalla{&d.TReporteNIIF, &d.TDereporteNIIF, &d.TRepucInfNIIF};
};

}  // namespace

TEST_F(NiifReportRulesTest, ACalculatedLineNamesLinesOfItsOwnReport)
{
    pantalla.marcas["chkCalcula"] = true;
    EXPECT_FALSE(nuevaLinea("C1", "(A1+A2)-B3"));  // B3 is a line of another report
    EXPECT_EQ(dialogs->lastText(), "Item B3 no Existe!!!");
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Plain);
    EXPECT_EQ(pantalla.enfocado, "DBEdit1");
    lineas.cancel();
    EXPECT_FALSE(nuevaLinea("C1", "A1*2"));
    EXPECT_EQ(dialogs->lastText(), "Item A1*2 no Existe!!!");
    lineas.cancel();

    pantalla.indices["cmbcna"] = 1;
    pantalla.marcas["chkacumula"] = true;
    EXPECT_FALSE(nuevaLinea("C1", "(A1+A2)-A1"));  // written by the insert service
    EXPECT_EQ(uno("SELECT CALCULO || CNA || CALCULA || ACUMULA FROM DEREPORTENIIF WHERE ITEM = 'C1'"), "(A1+A2)-A1NSS");
    EXPECT_TRUE(auditLines().contains("Insertar Item para Reporte NIIF No. R1 Suc.: "));

    // not ticked, or no formula: nothing is checked
    pantalla.marcas["chkCalcula"] = false;
    EXPECT_FALSE(nuevaLinea("C2", "ZZ"));
    EXPECT_EQ(uno("SELECT IIF(CALCULA = '', 'vacio', CALCULA) FROM DEREPORTENIIF WHERE ITEM = 'C2'"), "vacio");

    // a code is unique within its report only
    EXPECT_FALSE(nuevaLinea(" A1", ""));
    EXPECT_EQ(dialogs->lastText(), "Item  A1  Ya Existe!!!");
    EXPECT_EQ(pantalla.enfocado, "EdCampo1De");
    lineas.cancel();
    ASSERT_TRUE(reportes.locate("CODIGOREP", QString("R2")));
    EXPECT_FALSE(nuevaLinea("A1", ""));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEREPORTENIIF WHERE ITEM = 'A1'"), "2");
}

TEST_F(NiifReportRulesTest, AnAttachedAccountRefusesTheReportsNextEditOnce)
{
    data::Dataset& cuentas = d.TRepucInfNIIF;
    cuentas.setSql("SELECT * FROM REPUCREPNIIF WHERE DEREPNIIFID = 2");
    cuentas.open();
    pantalla.textos["vderepNIIF"] = "2";
    pantalla.textos["EdcodPuc"] = "9999";
    ASSERT_TRUE(cuentas.append());
    EXPECT_FALSE(cuentas.post());
    EXPECT_EQ(dialogs->lastText(), "Cuenta No Existe !!!");
    pantalla.textos["EdcodPuc"] = "110505.01";
    EXPECT_FALSE(cuentas.post());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM REPUCREPNIIF WHERE DEREPNIIFID = 2 AND OPERAC = '+'"), "2");
    EXPECT_EQ(cuentas.field("codigo").asString() + "/" + cuentas.field("nombre").asString(), "110505.01/CAJA");

    const std::size_t mensajes = dialogs->shown().size();
    EXPECT_FALSE(reportes.edit());  // once, without a word
    EXPECT_EQ(dialogs->shown().size(), mensajes);
    EXPECT_TRUE(reportes.edit());
    reportes.cancel();

    // an edited account is written by its own statement and the cache takes it as stored
    pantalla.textos["vderepNIIF"] = "1";
    ASSERT_TRUE(cuentas.edit());
    EXPECT_TRUE(cuentas.post());
    EXPECT_FALSE(cuentas.updatesPending());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM REPUCREPNIIF WHERE DEREPNIIFID = 1"), "2");
}

TEST_F(NiifReportRulesTest, AReportGoesWithItsLinesAccountsOrNothingGoes)
{
    // the database refuses this report: its lines' accounts stay as well
    db::runSqlScript(c(), R"(
        SET TERM ^ ;
        CREATE EXCEPTION QOR_PRUEBA 'reporte protegido'^
        CREATE TRIGGER PRUEBA_REPORTE FOR REPORTENIIF ACTIVE BEFORE DELETE POSITION 0 AS
        BEGIN IF (OLD.CODIGOREP = 'R1') THEN EXCEPTION QOR_PRUEBA; END^
        SET TERM ; ^
    )");
    dialogs->answerYes();
    EXPECT_FALSE(reportes.deleteRecord());
    EXPECT_EQ(dialogs->lastText(),
              "Reporte no se puede Eliminar. Es necesario eliminar las Cuentas Asociadas en los Items Marcados como ACUMULA!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM REPUCREPNIIF"), "2");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEREPORTENIIF WHERE REPORTID = 1"), "2");
    EXPECT_TRUE(reportes.locate("CODIGOREP", QString("R1")));

    db::runSqlScript(c(), "DROP TRIGGER PRUEBA_REPORTE;");
    dialogs->answerYes();
    EXPECT_TRUE(reportes.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM REPUCREPNIIF") + uno("SELECT COUNT(*) FROM DEREPORTENIIF"), "01");
}

TEST_F(NiifReportRulesTest, ANewReportOrConceptGroupNeedsACodeOfItsOwn)
{
    ASSERT_TRUE(reportes.append());
    reportes.field("CODIGOREP").setValue("R1 ");
    EXPECT_FALSE(reportes.post());
    EXPECT_EQ(dialogs->lastText(), "Reporte R1   Ya Existe!!!");
    reportes.field("CODIGOREP").setValue("R3");
    EXPECT_FALSE(reportes.post());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM REPORTENIIF"), "3");
    EXPECT_TRUE(auditLines().contains("Insertar Reporte de NIIF No. R3 Suc.: "));

    data::Dataset& grupos = d.TGrupoConNIIF;
    PantallaFalsa pantallaGrupos{grupos};
    db::runSqlScript(c(), "INSERT INTO CONCEPTONIIF (CODIGO, NOMBRE) VALUES ('PPE', 'PROPIEDADES');");
    grupos.setSql(" SELECT *  FROM CONCEPTONIIF  ORDER BY 2 ");
    grupos.open();
    ASSERT_TRUE(grupos.append());
    grupos.field("CODIGO").setValue("PPE");
    EXPECT_FALSE(grupos.post());
    EXPECT_EQ(dialogs->lastText(), "La descripción es un dato obligatorio");
    EXPECT_EQ(pantallaGrupos.enfocado, "DBNOMBRE");
    grupos.field("NOMBRE").setValue("OTRA");
    EXPECT_FALSE(grupos.post());
    EXPECT_EQ(dialogs->lastText(), "El codigo ya Existe");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CONCEPTONIIF"), "1");
    grupos.cancel();

    // an edit changed meanwhile is dropped with the soft notice, and nothing stops
    ASSERT_TRUE(grupos.locate("CODIGO", QString("PPE")));
    db::runSqlScript(c(), "UPDATE CONCEPTONIIF SET NOMBRE = 'DE OTRO' WHERE CODIGO = 'PPE';");
    ASSERT_TRUE(grupos.edit());
    grupos.field("NOMBRE").setValue("MIA");
    EXPECT_TRUE(grupos.post());
    EXPECT_EQ(dialogs->lastText(), "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón "
                                   "refrescar antes de editarlo");
    EXPECT_EQ(uno("SELECT NOMBRE FROM CONCEPTONIIF"), "DE OTRO");
}
