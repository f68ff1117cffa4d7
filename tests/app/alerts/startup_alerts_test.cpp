#include <gtest/gtest.h>

#include <QDir>

#include "app/alerts/startup_alerts.h"
#include "app/report_fixture.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/silent_abort.h"

using namespace qor;
using Output = report::RecordingReportRenderer::Output;

namespace {

QString yesterday()
{
    return QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
}

class StartupAlertsTest : public test::ReportDbTest {
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        TGlobalC& g = GlobalC();
        g.gnomusuario = QStringLiteral("ANA");
        g.gnomemp = QStringLiteral("DISTRIBUIDORA DE PRUEBA S.A.S.");
        g.gnitemp = QStringLiteral("900111222-3");
        g.gsucursal = 1;
        g.gmoduloactivo = QStringLiteral("INVENTARIO");
        run("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (5, '05001', 'MEDELLIN')");
        run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, TELEF1, CIUDANEID) VALUES (10, '800100', 'CLIENTE UNO', '4441', 5)");
        run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, TELEF1, CIUDANEID) VALUES (11, '800200', 'CLIENTE DOS', '4442', 5)");
    }
};

TEST_F(StartupAlertsTest, PendingReceivablesShowOnceADayForTheCompany)
{
    // due: yesterday and today with open balance; not: paid, due tomorrow, not posted, DOCUID 1, payables
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (2, 'I', 'FV', 'A', '101', 10, CURRENT_DATE - 30, CURRENT_DATE - 1, CURRENT_DATE, 1000)");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (3, 'I', 'FV', 'A', '102', 11, CURRENT_DATE - 5, CURRENT_DATE, CURRENT_DATE, 500)");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (4, 'I', 'FV', 'A', '103', 10, CURRENT_DATE - 5, CURRENT_DATE - 2, CURRENT_DATE, 700)");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (5, 'I', 'FV', 'A', '104', 10, CURRENT_DATE, CURRENT_DATE + 1, CURRENT_DATE, 900)");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, FECHA, FECVENCE, FECASENT, NETO) "
        "VALUES (6, 'I', 'FV', 'A', '105', 10, CURRENT_DATE - 9, CURRENT_DATE - 9, NULL, 300)");
    // the system document (DOCUID 1) made to look overdue: it is never listed
    run("UPDATE DOCUMENTO SET TIPOIE = 'I', CODCOMP = 'SI', CODPREFIJO = 'A', NUMERO = '1', TERID = 10, "
        "FECHA = CURRENT_DATE - 9, FECVENCE = CURRENT_DATE - 9, FECASENT = CURRENT_DATE, NETO = 1 WHERE DOCUID = 1");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (101, 2, 600)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (102, 2, 400)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (103, 3, 500)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (104, 4, 0)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (105, 5, 900)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (106, 6, 300)");
    run("INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, SALVAL) VALUES (107, 1, 1)");
    TGlobalC& g = GlobalC();

    AlertasInicio::RepCarPendiente();
    EXPECT_EQ(count(), 0u);  // switched off
    SettingsStore::GrabaVar(QStringLiteral("GREPINICIOMODULO"), QStringLiteral("S"));
    AlertasInicio::RepCarPendiente();
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().kind, Output::Kind::Preview);
    EXPECT_EQ(shown().report.title, QStringLiteral("Cartera Pendiente - RepCar_CarPendDetIni.fr3 "));
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("DISTRIBUIDORA DE PRUEBA S.A.S.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Sucursal: PRINCIPAL")));
    EXPECT_TRUE(t.contains(QStringLiteral("FVA101")));
    EXPECT_TRUE(t.contains(QStringLiteral("FVA102")));
    for (const char* absent : {"FVA103", "FVA104", "FVA105", "SIA1"}) EXPECT_FALSE(t.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_TRUE(t.contains(QStringLiteral("1,000.00")));  // both instalments of FVA101
    EXPECT_EQ(t.filter(QStringLiteral("1,500.00")).size(), 1);  // the grand total
    EXPECT_TRUE(t.contains(QStringLiteral("Página 1 de 1")));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GREPCARPENDIENTE")),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    // the same day, for any user: not again
    g.gnomusuario = QStringLiteral("LUIS");
    AlertasInicio::RepCarPendiente();
    EXPECT_EQ(count(), 1u);
    // the next day: again; an unreadable marker counts as never shown
    SettingsStore::GrabaVar(QStringLiteral("GREPCARPENDIENTE"), yesterday());
    AlertasInicio::RepCarPendiente();
    EXPECT_EQ(count(), 2u);
    SettingsStore::GrabaVar(QStringLiteral("GREPCARPENDIENTE"), QStringLiteral("ayer"));
    AlertasInicio::RepCarPendiente();
    EXPECT_EQ(count(), 3u);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StartupAlertsTest, ReceivablesAndPayablesFallingDue)
{
    run("INSERT INTO PREFIJO (CODPREFIJO) VALUES ('A')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, SUCID, FECHA, FECVENCE, FECASENT, NETO, SALDO, DETALLE) "
        "VALUES (2, 'I', 'FV', 'A', '201', 10, 1, CURRENT_DATE, CURRENT_DATE + 3, CURRENT_DATE, 100, 80, 'VENTA')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, SUCID, FECHA, FECVENCE, FECASENT, NETO, SALDO) "
        "VALUES (3, 'I', 'FV', 'Z', '202', 10, 1, CURRENT_DATE, CURRENT_DATE + 3, CURRENT_DATE, 100, 80)");  // prefix unknown
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, SUCID, FECHA, FECVENCE, FECASENT, NETO, SALDO) "
        "VALUES (4, 'I', 'FV', 'A', '203', 10, 1, CURRENT_DATE, CURRENT_DATE + 9, CURRENT_DATE, 100, 80)");  // too far
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, SUCID, FECHA, FECVENCE, FECASENT, NETO, SALDO, NROFACPROV) "
        "VALUES (5, 'E', 'CP', 'A', '301', 11, 1, CURRENT_DATE, CURRENT_DATE, CURRENT_DATE, 250, 250, 'PROV-77')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE, CODCOMP, CODPREFIJO, NUMERO, TERID, SUCID, FECHA, FECVENCE, FECASENT, NETO, SALDO) "
        "VALUES (6, 'E', 'CP', 'A', '302', 11, 2, CURRENT_DATE, CURRENT_DATE, CURRENT_DATE, 250, 250)");  // another branch
    SettingsStore::GrabaVar(QStringLiteral("GMOSCUENTACOB"), QStringLiteral("S"));
    AlertasInicio::RepResCXC(5);
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().report.title, QStringLiteral("Cuentas Por Cobrar - RepCar_Resumencxcini.fr3 "));
    QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("FVA201")));
    EXPECT_FALSE(t.contains(QStringLiteral("FVZ202")));
    EXPECT_FALSE(t.contains(QStringLiteral("FVA203")));
    EXPECT_TRUE(t.contains(QStringLiteral("800100 - CLIENTE UNO")));
    EXPECT_EQ(t.filter(QStringLiteral("Tel. 4441")).size(), 1);
    AlertasInicio::RepResCXC(5);
    EXPECT_EQ(count(), 1u);

    // payables: from the settings cache once a day, from the menu always
    SettingsStore::GrabaVar(QStringLiteral("GMOSCUENTAPAGAR"), QStringLiteral("S"));
    AlertasInicio::RepResCXP(0, false);
    ASSERT_EQ(count(), 2u);
    EXPECT_EQ(shown().report.title, QStringLiteral("Cuentas Por Pagar - RepT_ResumencxpIni.fr3 "));
    t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("CPA301")));
    EXPECT_TRUE(t.contains(QStringLiteral("PROV-77")));
    EXPECT_FALSE(t.contains(QStringLiteral("CPA302")));
    AlertasInicio::RepResCXP(0, false);
    EXPECT_EQ(count(), 2u);
    AlertasInicio::RepResCXP(0, true);
    EXPECT_EQ(count(), 3u);
}

TEST_F(StartupAlertsTest, ItemsAtOrNearMinimumStockOnceADayForEachUser)
{
    run("DELETE FROM MATERIAL WHERE MATID = 1");  // this case's own system item
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (1, '0', 'SISTEMA')");
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (2, 'A10', 'EN LA MINIMA')");
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (3, 'A14', 'CERCA DE LA MINIMA')");
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (4, 'A15', 'BIEN SURTIDO')");
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (5, 'B00', 'SIN MINIMA')");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (1, 1, 0, 10, 20, 0)");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (2, 1, 10, 10, 20, 0)");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (3, 1, 14, 10, 20, 0)");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (4, 1, 15, 10, 20, 0)");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (5, 1, 0, 0, 0, 0)");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (4, 2, 0, 10, 20, 0)");  // another branch
    TGlobalC& g = GlobalC();
    AlertasInicio::RepHolgInv();
    EXPECT_EQ(count(), 0u);
    SettingsStore::GrabaVar(QStringLiteral("GHOLGURAINV"), QStringLiteral("5"));
    AlertasInicio::RepHolgInv();
    ASSERT_EQ(count(), 1u);
    const QStringList t = texts();
    const int a10 = int(t.indexOf(QStringLiteral("A10")));
    const int a14 = int(t.indexOf(QStringLiteral("A14")));
    ASSERT_GE(a10, 0);
    ASSERT_GE(a14, 0);
    EXPECT_EQ(t.at(a10 + 5), QStringLiteral("R"));
    EXPECT_EQ(t.at(a14 + 5), QStringLiteral("N"));
    for (const char* absent : {"A15", "B00", "0"}) EXPECT_FALSE(t.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_TRUE(t.contains(QStringLiteral("Artículos: 2")));

    AlertasInicio::RepHolgInv();
    EXPECT_EQ(count(), 1u);
    g.gnomusuario = QStringLiteral("LUIS");  // another user sees it the same day
    AlertasInicio::RepHolgInv();
    EXPECT_EQ(count(), 2u);

    // a margin that is not a whole number is reported, and nothing else stops
    g.gnomusuario = QStringLiteral("PEDRO");
    SettingsStore::GrabaVar(QStringLiteral("GHOLGURAINV"), QStringLiteral("cinco"));
    AlertasInicio::RepHolgInv();
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("La variable GHOLGURAINV debe tener un número entero y tiene 'cinco'"));
}

TEST_F(StartupAlertsTest, BatchesAboutToExpireShowAtEveryEntryToInventory)
{
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (2, 'LECHE', 'LECHE ENTERA', 'L')");
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (3, 'TORNILLO', 'TORNILLO', 'N')");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (2, 1, 50, 0, 0, 1200)");
    run("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, EXISTMIN, EXISTMAX, COSTO) VALUES (3, 1, 50, 0, 0, 10)");
    run("INSERT INTO SERIAL (SERIALID, MATID, NROSERIAL, FECVENCE, SALDO) VALUES (1, 2, 'L-VIEJO', CURRENT_DATE - 2, 5)");
    run("INSERT INTO SERIAL (SERIALID, MATID, NROSERIAL, FECVENCE, SALDO) VALUES (2, 2, 'L-PRONTO', CURRENT_DATE + 3, 7)");
    run("INSERT INTO SERIAL (SERIALID, MATID, NROSERIAL, FECVENCE, SALDO) VALUES (3, 2, 'L-LEJOS', CURRENT_DATE + 60, 9)");
    run("INSERT INTO SERIAL (SERIALID, MATID, NROSERIAL, FECVENCE, SALDO) VALUES (4, 3, 'T-1', CURRENT_DATE, 9)");
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar(QStringLiteral("GDIAALERTART"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GDIASALERTART"), QStringLiteral("10"));
    AlertasInicio::DiasAlertArt();
    ASSERT_EQ(count(), 1u);
    QStringList t = texts();
    const int viejo = int(t.indexOf(QStringLiteral("L-VIEJO")));
    const int pronto = int(t.indexOf(QStringLiteral("L-PRONTO")));
    ASSERT_GE(viejo, 0);
    ASSERT_GE(pronto, 0);
    EXPECT_EQ(t.at(viejo + 2), QStringLiteral("-2"));  // days to expiry
    EXPECT_EQ(t.at(viejo + 4), QStringLiteral("Vencido"));
    EXPECT_EQ(t.at(pronto + 2), QStringLiteral("3"));
    EXPECT_EQ(t.at(pronto + 4), QStringLiteral("Por vencer"));
    EXPECT_FALSE(t.contains(QStringLiteral("L-LEJOS")));
    EXPECT_FALSE(t.contains(QStringLiteral("T-1")));
    AlertasInicio::DiasAlertArt();
    EXPECT_EQ(count(), 2u);  // no once-a-day rule

    g.gmoduloactivo = QStringLiteral("FACTURACION");
    AlertasInicio::DiasAlertArt();
    EXPECT_EQ(count(), 2u);
    g.gmoduloactivo = QStringLiteral("INVENTARIO");
    run("DELETE FROM SERIAL WHERE SERIALID < 3");
    AlertasInicio::DiasAlertArt();
    EXPECT_EQ(count(), 2u);  // nothing within the limit: nothing shown
    EXPECT_EQ(g.QInforme, nullptr);
}

TEST_F(StartupAlertsTest, RemissionLinesToReturnWithTheirPendingCost)
{
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, FACTOR) VALUES (2, 'ANDAMIO', 'ANDAMIO TUBULAR', 1)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, CLIENTE, FECHA, FECASENTAD) "
        "VALUES (1, 'RE', 'A', '55', 1, 10, CURRENT_DATE - 20, CURRENT_DATE - 20)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANMAT, REMTOTFAC, PARCOSTO, FECMAXDEVRE) "
        "VALUES (1, 1, 2, 10, 4, 500, CURRENT_DATE + 2)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANMAT, REMTOTFAC, PARCOSTO, FECMAXDEVRE) "
        "VALUES (2, 1, 2, 3, 3, 90, CURRENT_DATE + 2)");  // all carried on
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANMAT, REMTOTFAC, PARCOSTO, FECMAXDEVRE) "
        "VALUES (3, 1, 2, 8, 0, 80, CURRENT_DATE + 1)");
    run("INSERT INTO DEKARDEXSELF (DEKARDEXID, REMISIONID) VALUES (3, 77)");  // invoiced
    SettingsStore::GrabaVar(QStringLiteral("GDIAALERTADEV"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GDIASDEALERTADEV"), QStringLiteral("5"));
    AlertasInicio::DiasAlertaDev();
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().report.title, QStringLiteral("Devoluciones pendientes por entregar - RepF_DiasAlertaDev.fr3"));
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Remisión REA55")));
    EXPECT_EQ(t.filter(QStringLiteral("ANDAMIO TUBULAR")).size(), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("6")));       // pending quantity
    EXPECT_TRUE(t.contains(QStringLiteral("300.00")));  // its cost: 500 / 10 x 6
    EXPECT_EQ(t.filter(QStringLiteral("300.00")).size(), 3);  // the line, the remission and the total
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GFECHAULTALERTADEV")),
              QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    AlertasInicio::DiasAlertaDev();
    EXPECT_EQ(count(), 1u);
}

TEST_F(StartupAlertsTest, SupplierCertificatesOnceARunAndNeverStoppingTheCaller)
{
    run("INSERT INTO CP (CPID, CODIGO, KARDEXID, FACEXPOR) VALUES (1, 'CP-VIEJO', 1, CURRENT_DATE - 200)");
    run("INSERT INTO CP (CPID, CODIGO, KARDEXID, FACEXPOR) VALUES (2, 'CP-PRONTO', 2, CURRENT_DATE + 30)");
    run("INSERT INTO CP (CPID, CODIGO, KARDEXID, FACEXPOR) VALUES (3, 'CP-LEJOS', 3, CURRENT_DATE + 91)");
    TGlobalC& g = GlobalC();
    AlertasInicio::RepExportacionCP();
    EXPECT_EQ(count(), 0u);
    SettingsStore::GrabaVar(QStringLiteral("GEMPRESA_CI"), QStringLiteral("S"));
    AlertasInicio::RepExportacionCP();
    ASSERT_EQ(count(), 1u);
    QStringList t = texts();
    EXPECT_EQ(t.at(t.indexOf(QStringLiteral("CP-VIEJO")) + 2), QStringLiteral("-200"));
    EXPECT_TRUE(t.contains(QStringLiteral("CP-PRONTO")));
    EXPECT_FALSE(t.contains(QStringLiteral("CP-LEJOS")));
    EXPECT_TRUE(g.vimpcp);
    AlertasInicio::RepExportacionCP();
    EXPECT_EQ(count(), 1u);

    // with the sales association: only what still has quantity to export
    g.vimpcp = false;
    SettingsStore::GrabaVar(QStringLiteral("GASOCVENTAS"), QStringLiteral("S"));
    run("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, FACTOR) VALUES (2, 'CAFE', 'CAFE', 12)");
    // purchase 1 (CP-VIEJO): 100 bought, 10 returned, 7 boxes of 12 exported -> 6 left
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, FECASENTAD) VALUES (1, 'FC', CURRENT_DATE)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA) VALUES (1, 1, 2, 100)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, FECASENTAD) VALUES (4, 'DC', CURRENT_DATE)");
    run("INSERT INTO KARDEXSELF (KARDEXID, FACTID) VALUES (4, 1)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA) VALUES (4, 4, 2, 10)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, FECASENTAD) VALUES (5, 'FV', CURRENT_DATE)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, TIPUND) VALUES (5, 5, 2, 7, 'M')");
    run("INSERT INTO DEKARDEXCP (DEKARDEXID, CPID, CANTIDADCP) VALUES (5, 1, 7)");
    // purchase 2 (CP-PRONTO): 24 bought, 2 boxes of 12 exported -> nothing left
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, FECASENTAD) VALUES (2, 'FC', CURRENT_DATE)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA) VALUES (2, 2, 2, 24)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, FECASENTAD) VALUES (6, 'FV', CURRENT_DATE)");
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, TIPUND) VALUES (6, 6, 2, 2, 'M')");
    run("INSERT INTO DEKARDEXCP (DEKARDEXID, CPID, CANTIDADCP) VALUES (6, 2, 2)");
    AlertasInicio::RepExportacionCP();
    ASSERT_EQ(count(), 2u);
    t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("CP-VIEJO")));
    EXPECT_FALSE(t.contains(QStringLiteral("CP-PRONTO")));

    // a failure leaves it unshown, silently, for a later try
    g.vimpcp = false;
    run("DROP TABLE DEKARDEXCP");
    AlertasInicio::RepExportacionCP();
    EXPECT_EQ(count(), 2u);
    EXPECT_FALSE(g.vimpcp);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StartupAlertsTest, SalesDocumentsWithTheirVoucherAndReceivable)
{
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, FORMAPAGO) "
        "VALUES (1, 'FV', 'A', '1', CURRENT_DATE - 1, CURRENT_DATE, 'CR')");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, FORMAPAGO) "
        "VALUES (2, 'RS', 'A', '2', CURRENT_DATE, CURRENT_DATE, 'CO')");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, FORMAPAGO) "
        "VALUES (3, 'FV', 'A', '3', CURRENT_DATE, NULL, 'CO')");
    run("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECASENT) VALUES (1, 'FV', 'A', '1', CURRENT_DATE)");
    run("INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO) VALUES (2, 'FV', 'A', '1')");
    RepFVContCart();
    EXPECT_EQ(count(), 0u);
    SettingsStore::GrabaVar(QStringLiteral("GINFORMEFVCCANA"), QStringLiteral("S"));
    RepFVContCart();
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().report.title, QStringLiteral("Facturas en Contabilidad y/o Cartera - RepF_FVContCart.fr3"));
    const QStringList t = texts();
    const int fv = int(t.indexOf(QStringLiteral("FVA1")));
    const int rs = int(t.indexOf(QStringLiteral("RSA2")));
    ASSERT_GE(fv, 0);
    ASSERT_GE(rs, 0);
    EXPECT_EQ(t.mid(fv + 1, 5), (QStringList{QStringLiteral("CR"), QStringLiteral("SI"), QStringLiteral("SI"), QStringLiteral("SI"), QStringLiteral("NO")}));
    EXPECT_EQ(t.mid(rs + 1, 5), (QStringList{QStringLiteral("CO"), QStringLiteral("NO"), QStringLiteral("NO"), QStringLiteral("NO"), QStringLiteral("NO")}));
    EXPECT_FALSE(t.contains(QStringLiteral("FVA3")));
}

TEST_F(StartupAlertsTest, MissingLayoutWarnsAndStopsTheCaller)
{
    const QString empty = folder.file(QStringLiteral("sin-reportes"));
    QDir().mkpath(empty);
    paths::setProgramFolder(empty);
    SettingsStore::GrabaVar(QStringLiteral("GREPINICIOMODULO"), QStringLiteral("S"));
    EXPECT_THROW(AlertasInicio::RepCarPendiente(), ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se encuentra el archivo RepCar_CarPendDetIni.fr3 "));
    // the marker was written first: not again today
    AlertasInicio::RepCarPendiente();
    EXPECT_EQ(dialogs->shown().size(), 1u);

    SettingsStore::GrabaVar(QStringLiteral("GINFORMEFVCCANA"), QStringLiteral("S"));
    EXPECT_THROW(RepFVContCart(), ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se encuentra el archivo RepF_FVContCart.fr3"));
    EXPECT_TRUE(renderer->outputs().empty());
}

}  // namespace
