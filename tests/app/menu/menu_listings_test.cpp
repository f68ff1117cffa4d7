#include <gtest/gtest.h>

#include "app/menu/menu_listings.h"
#include "app/report_fixture.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/paths/program_folder.h"
#include "platform/ui/silent_abort.h"

using namespace qor;

namespace {

class MenuListingsTest : public test::ReportDbTest {
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        GlobalC().gnomusuario = QStringLiteral("ANA");
        GlobalC().gsucursal = 1;
    }
};

TEST_F(MenuListingsTest, BanksWithOrWithoutAccountAndConceptsWithAccountOnly)
{
    run("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '11100501', 'BANCOS')");
    run("INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, NROCTABCO, PUCID) VALUES (1, 'B01', 'BANCO UNO', '123-456', 1)");
    run("INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, NROCTABCO, PUCID) VALUES (2, 'B02', 'BANCO SIN CUENTA', '999', NULL)");
    run("INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, CTAVAL) VALUES (1, 'C1', 'ABONO', 'I', 1)");
    run("INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, CTAVAL) VALUES (2, 'C2', 'HUERFANO', 'I', 55)");

    GlobalC().gnomemp = QStringLiteral("EMPRESA DE PRUEBA S.A.S.");
    GlobalC().gnitemp = QStringLiteral("900123456-7");
    menu::Bancos2Click();
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_EQ(shown().report.title, QStringLiteral("Listado de Bancos"));
    QStringList t = texts();
    // the header names the company
    EXPECT_TRUE(t.contains(QStringLiteral("EMPRESA DE PRUEBA S.A.S.")));
    EXPECT_TRUE(t.contains(QStringLiteral("NIT 900123456-7")));
    const int sinCuenta = int(t.indexOf(QStringLiteral("BANCO SIN CUENTA")));
    ASSERT_GE(sinCuenta, 0);
    EXPECT_EQ(t.at(sinCuenta + 2), QString());  // no account
    EXPECT_TRUE(t.contains(QStringLiteral("11100501")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bancos: 2")));

    menu::Conceptos2Click();
    EXPECT_EQ(shown().report.title, QStringLiteral("Listado de Conceptos"));
    t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("ABONO")));
    EXPECT_FALSE(t.contains(QStringLiteral("HUERFANO")));
}

TEST_F(MenuListingsTest, OverdueDocumentsAreDueBeforeTodayWithOpenInstalments)
{
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (10, '800100', 'CLIENTE UNO')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (2, 'I', 'FV', 'A', '1', 10, CURRENT_DATE - 40, CURRENT_DATE - 10, CURRENT_DATE, 100)");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (3, 'I', 'FV', 'A', '2', 10, CURRENT_DATE - 5, CURRENT_DATE, CURRENT_DATE, 100)");  // due today
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (4, 'I', 'FV', 'A', '3', 10, CURRENT_DATE - 40, CURRENT_DATE - 10, CURRENT_DATE, 100)");  // paid
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (101, 2, 60)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (102, 2, 0)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (103, 3, 100)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (104, 4, 0)");
    GlobalC().gnomemp = QStringLiteral("EMPRESA X");
    menu::mniDocumentosVencidos1Click();
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_EQ(shown().report.title, QStringLiteral("Cartera Pendiente - RepCar_CarPendDetIni.fr3 "));
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("FVA1")));
    EXPECT_FALSE(t.contains(QStringLiteral("FVA2")));
    EXPECT_FALSE(t.contains(QStringLiteral("FVA3")));
    EXPECT_TRUE(t.contains(QStringLiteral("60.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("EMPRESA X")));
    EXPECT_TRUE(t.contains(QStringLiteral("Sucursal: PRINCIPAL")));
}

TEST_F(MenuListingsTest, PayablesDueFromTheMenu)
{
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (11, '900', 'PROVEEDOR')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, SUCID, FECHA, FECVENCE, FECASENT, NETO, SALDO) "
        "VALUES (5, 'E', 'CP', 'A', '301', 11, 1, CURRENT_DATE, CURRENT_DATE, CURRENT_DATE, 250, 250)");
    menu::CuentasPorPagar1Click();
    EXPECT_EQ(dialogs->lastText(),
              QStringLiteral("Debe Activar el Chk Mostrar Cuentas por Pagar en Generales de Tesoreria y Parametrizar los dias !!!"));
    EXPECT_TRUE(renderer->outputs().empty());

    SettingsStore::GrabaVar(QStringLiteral("GMOSCUENTAPAGAR"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GREPRESCXP"),
                            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));  // already shown today
    menu::CuentasPorPagar1Click();  // GDIASPAGAR empty: 0 days, due today
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_TRUE(texts().contains(QStringLiteral("CPA301")));
}

TEST_F(MenuListingsTest, SuspiciousTaxIdentifications)
{
    EXPECT_EQ(menu::lineasValidarNits(),
              (QStringList{QStringLiteral("  Los siguientes Números de Identificación presentan inconsistencias:"), QString()}));
    // every company has the party "ANULA" ("DOCUMENTOS ANULADOS"), which ends in a flagged letter
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, NITTRI) VALUES (10, '1', 'BIEN', '900123456')");
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, NITTRI) VALUES (11, '2', 'CON PUNTO', '900.123.456')");
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, NITTRI) VALUES (12, '3', 'CON GUION BAJO', '71234_')");
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, NITTRI) VALUES (13, '4', 'TERMINA EN LETRA', '71234K')");
    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, NITTRI) VALUES (14, '6', 'CORREO', 'a@b.co')");
    const QStringList lines = menu::lineasValidarNits();
    EXPECT_EQ(lines.size(), 2 + 4);
    EXPECT_TRUE(lines.contains(QStringLiteral("900.123.456         CON PUNTO")));
    EXPECT_TRUE(lines.contains(QStringLiteral("71234_              CON GUION BAJO")));
    EXPECT_TRUE(lines.contains(QStringLiteral("71234K              TERMINA EN LETRA")));
    EXPECT_FALSE(lines.filter(QStringLiteral("ANULADO")).size());
    EXPECT_FALSE(lines.filter(QStringLiteral("BIEN")).size());
}

TEST_F(MenuListingsTest, MissingListingLayoutEndsWithABlank)
{
    paths::setProgramFolder(folder.path());
    EXPECT_THROW(menu::Bancos2Click(), ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se encuentra el archivo RepCar_Bancos.frf "));
}

}  // namespace
