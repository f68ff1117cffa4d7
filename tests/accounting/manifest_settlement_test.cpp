// The settlement voucher of a cargo manifest: its lines line by line for an accrued and a
// not accrued manifest, the voucher posted and the manifest marked settled, and the refusals
// that leave a warning line and the answer false.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/manifest_settlement.h"
#include "core/lib/lib.h"
#include "core/services/process_warnings.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

// Accounts 1 payable, 2 income received, 3 advances, 4 income-tax withholding, 5 discount 1,
// 6 discount 3, 7 bank, 8 the electronic-transfer bank ("BEA"), 9 the advance concept's.
const char* kDatos = R"(
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (1, '233505.01', 'FLETES POR PAGAR', 'S');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (2, '280505.01', 'INGRESOS RECIBIDOS', 'S');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (3, '133005.01', 'ANTICIPOS', 'S');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (4, '236540.01', 'RETEFUENTE', 'S', 'F');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (5, '415505.01', 'DESCUENTO 1', 'S');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (6, '415505.03', 'DESCUENTO 3', 'S');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (7, '111005.01', 'BANCO', 'N');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (8, '111005.02', 'BANCO VIRTUAL', 'N');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (9, '133005.02', 'ANTICIPOS CONCEPTO', 'S');
    UPDATE SUCURSAL SET CTACXP = 1, CTACARINGREC = 2, CTACARANTICIPO = 3, CTACARRETFTE = 4, CTACARDCTO1 = 5,
        CTACARDCTO3 = 6 WHERE SUCID = 1;
    INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (2, '02', 'FLOTA');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (20, '20', '20', 'CONDUCTOR');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (21, '21', '21', 'PROPIETARIO');
    INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (9001, '11001', 'BOGOTA');
    INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (9002, '76001', 'CALI');
    INSERT INTO REMESA (REMESAID, SUCID, NROREMESA) VALUES (1, 1, 'R1');
    INSERT INTO DEREMESA (DEREMESAID, REMESAID) VALUES (1, 1);
    INSERT INTO DEMANIFI (MANIFIID, DEREMESAID) VALUES (1, 1);
    INSERT INTO MANIFIESTO (MANIFIID, NROMANIFI, PLACA, NVIAJE, CIUDADO, CIUDADD, BENEFICIARIO, CONDUCTOR, PROPIETARIO,
        TENEDOR, CENID, VRFLETE, VRRFTE, RETFTE, DESCTO1, VRANTICIPO)
        VALUES (1, '555', 'ABC123', '7', 9001, 9002, 21, 20, 21, 22, 2, 1000000, 10000, 1, 5000, 300000);
    INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, CTAVAL) VALUES (1, 'EA01', 'ANTICIPO FLETE', 9);
    INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, CTAVAL) VALUES (2, 'PG01', 'PAGO', 1);
    INSERT INTO RECIBO (RECIBOID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENT, SUCID, TERID, MANIFIID)
        VALUES (50, 'EA', '01', '40', '2024-03-01', '2024-03-01', 1, 20, 1);
    INSERT INTO DERECIBO (RECIBOID, CONCID, VALOR) VALUES (50, 1, 300000);
    INSERT INTO RECIBO (RECIBOID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENT, FECANULADO, SUCID, TERID, MANIFIID)
        VALUES (51, 'EA', '01', '41', '2024-03-02', '2024-03-02', '2024-03-03', 1, 20, 1);
    INSERT INTO DERECIBO (RECIBOID, CONCID, VALOR) VALUES (51, 1, 999);
    INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, PUCID) VALUES (1, '01BEA', 'VIRTUAL', 8);
    INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, PUCID) VALUES (2, '02', 'BANCO DEL PAIS', 7);
    INSERT INTO RECIBO (RECIBOID, CODCOMP, CODPREFIJO, NUMERO, DETALLE, FECHA, SUCID, TERID, IMPORTADO)
        VALUES (60, 'CE', '01', '100', 'Liquidación del viaje de O''Neill', '2024-03-15', 1, 21, 'S');
    INSERT INTO DERECIFP (DRECIFPID, RECIBOID, BCOID, TIPDOCUM, DOCUMENTO, VALOR) VALUES (1, 60, 1, 'TR', '9', 0);
    INSERT INTO DERECIFP (DRECIFPID, RECIBOID, BCOID, TIPDOCUM, DOCUMENTO, VALOR) VALUES (2, 60, 2, 'CH', '3344', 685000);
)";

class ManifestSettlementTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), QString::fromUtf8(kDatos));
        TGlobalC& g = GlobalC();
        g.ganofis = QStringLiteral("2024");
        g.gperiodo = QStringLiteral("03");
        g.gsucursal = 1;
        g.gcodsuc = QStringLiteral("01");
        g.gnomusuario = QStringLiteral("ADMIN");
        g.gidfuen00 = QStringLiteral("1");
        g.gcausarmanifi = true;
        g.gGenDocCarga = QStringLiteral("P");
        previo_ = setProcessWarnings(avisos);
        Lib().StartTr(c(), g.IBCTD);
    }
    void TearDown() override
    {
        Lib().RollbackTr(GlobalC().IBCTD, false);
        setProcessWarnings(previo_);
    }

    static db::Connection& c() { return DatosCAux().IBCBDActual; }
    static db::Transaction* tr() { return &GlobalC().IBCTD; }
    static void sql(const QString& texto) { db::Query(c(), texto, tr()).exec(); }
    static std::string uno(const QString& texto)
    {
        db::Query q(c(), texto, tr());
        q.open();
        return q.field(0).asString().trimmed().toStdString();
    }
    static bool liquidar()
    {
        return ManifestSettlement::GenCELiqConta(QStringLiteral("1"), true, false, QStringLiteral("60"), tr());
    }
    // The voucher's lines in the order written: account side value third-party document centre.
    static std::string lineas()
    {
        db::Query q(c(), "SELECT D.PUCID, D.TIPOCD, D.VALORTRA, D.TERID, D.TIPDOCUM, D.NRODOCUM, D.CENID, D.FUENTERECID, "
                         "D.BASERET, D.PORCRET FROM DEMOVI D JOIN MOVI M ON M.MOVID = D.MOVID WHERE M.CODCOMP = 'CE' "
                         "ORDER BY D.DMVID", tr());
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QString l = QStringLiteral("%1 %2 %3 t%4 %5/%6 c%7 f%8")
                            .arg(q.field(0).asString(), q.field(1).asString(), QString::number(q.field(2).asFloat(), 'f', 2),
                                 q.field(3).asString(), q.field(4).asString().trimmed(), q.field(5).asString().trimmed(),
                                 q.field(6).asString(), q.field(7).asString());
            if (!q.field(8).isNull()) l += QStringLiteral(" base %1 %2%").arg(q.field(8).asFloat()).arg(q.field(9).asFloat());
            out << l;
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }
    std::string avisosTexto() const { return avisos->lines.join(QLatin1Char('\n')).toStdString(); }

    std::shared_ptr<CollectedWarnings> avisos = std::make_shared<CollectedWarnings>();

private:
    std::shared_ptr<ProcessWarnings> previo_;
};

}  // namespace

TEST_F(ManifestSettlementTest, AnAccruedManifestIsSettledPostedAndMarked)
{
    ASSERT_TRUE(liquidar()) << avisosTexto();
    EXPECT_EQ(lineas(),
              "1 D 990000.00 t21 01/555 c1 f1\n"   // the payable, net of the withholding
              "5 C 5000.00 t21 01/555 c1 f1\n"     // discount 1
              "3 C 300000.00 t21 01/555 c1 f1\n"   // the advance, to the owner; the voided receipt does not count
              "7 C 685000.00 t21 CH/3344 c1 f1");  // the first payment form that is not the virtual bank
    EXPECT_EQ(uno("SELECT DISTINCT OBSTRA FROM DEMOVI"), "Manifiesto de Carga No. 01 555 Placa:ABC123 BOGOTA - CALI Viaje:7");

    const QString movid = QString::fromStdString(uno("SELECT MOVID FROM MOVI WHERE CODCOMP = 'CE' AND CODPREFIJO = '01' AND NUMERO = '100'"));
    EXPECT_EQ(uno("SELECT OBS || '|' || PERIODO || '|' || SUCID || '|' || IMPORTADO || '|' || USUARIO || '|' || "
                  "IIF(FECASENT IS NULL, 'no', 'si') || '|' || CAST(TOTDB AS NUMERIC(18, 2)) || '|' || CAST(TOTCR AS NUMERIC(18, 2)) "
                  "FROM MOVI WHERE MOVID = " +
                  movid),
              "Liquidación del viaje de O'Neill|03|1|S|ADMIN|si|990000.00|990000.00");
    EXPECT_EQ(uno("SELECT BENEFICIARIO || '|' || CAST(FECHA AS DATE) FROM MOVISELF WHERE MOVID = " + movid), "21|2024-03-15");
    EXPECT_EQ(uno("SELECT CAST(FECHALIQ AS DATE) || '|' || NRORECIBO || '|' || RECIBOID || '|' || MOVID FROM MANIFIESTO"),
              "2024-03-15|01100|60|" + movid.toStdString());
    EXPECT_EQ(uno("SELECT MANIFIID FROM RECIBO WHERE RECIBOID = 60"), "1");
    EXPECT_TRUE(auditLines().contains("Actualizar Manifiesto No. 555 al Regenerar Comprobante a Contabilidad Suc.: 01"))
        << auditLines().join('\n').toStdString();
    EXPECT_TRUE(avisos->lines.isEmpty()) << avisosTexto();
}

TEST_F(ManifestSettlementTest, WithoutAccrualTheIncomeAndWithholdingsAreBookedAndAFullyCoveredPaymentHasNoBankLine)
{
    TGlobalC& g = GlobalC();
    g.gcausarmanifi = false;
    g.gmancen = true;
    g.gGenDocCarga = QStringLiteral("C");
    SettingsStore::GrabaVar(QStringLiteral("GCAUSANTCONPCAR"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GMANIF_GEMPVENEZUELA"), QStringLiteral("S"));
    // freight 500,000 less 5,000 withheld, a charge of 2,000 and an advance of 497,000: nothing to pay
    sql("UPDATE MANIFIESTO SET VRFLETE = 500000, VRRFTE = 5000, DESCTO1 = 0, DESCTO3 = -2000, VRANTICIPO = 497000, NVIAJE = NULL");
    sql("UPDATE DERECIBO SET VALOR = 497000 WHERE RECIBOID = 50");

    ASSERT_TRUE(liquidar()) << avisosTexto();
    EXPECT_EQ(lineas(),
              "2 D 500000.00 t21 01/555 c2 f1\n"
              "4 C 5000.00 t21 01/555 c2 f1 base 500000 1%\n"
              "6 D 2000.00 t21 01/555 c2 f1\n"
              "9 C 497000.00 t20 01/555 c2 f1");  // the concept's account, to the driver
    EXPECT_EQ(uno("SELECT DISTINCT OBSTRA FROM DEMOVI"), "Preliquidación No. 01 555 BOGOTA - CALI");
    EXPECT_EQ(uno("SELECT IIF(FECASENT IS NULL, 'no', 'si') FROM MOVI WHERE CODCOMP = 'CE'"), "si");
}

TEST_F(ManifestSettlementTest, RefusalsLeaveAWarningAndFalse)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QStringList avisos;
    };
    const Caso casos[] = {
        {"sin cuenta de ingresos recibidos",
         [] {
             GlobalC().gcausarmanifi = false;
             sql("UPDATE SUCURSAL SET CTACARINGREC = NULL");
         },
         {"No Existe Cuenta de Ingresos Recibidos en la sucursal 01 !!"}},
        {"sin cuenta de anticipos",
         [] {
             GlobalC().gcausarmanifi = false;
             sql("UPDATE SUCURSAL SET CTACARANTICIPO = NULL");
         },
         {"No Existe Cuenta de Anticipos en la sucursal 01 !!"}},
        {"comprobante existente",
         [] { sql("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES ('CE', '01', '100', 1)"); },
         {"El Comprobante de Contabilidad Número 01 100 de la Sucursal PRINCIPAL ya Existe!!."}},
        {"sin sucursal", [] { sql("DELETE FROM DEMANIFI"); }, {"El Manifiesto Número 555 No Tiene Sucursal !!."}},
        {"concepto sin cuenta",
         [] {
             SettingsStore::GrabaVar(QStringLiteral("GCAUSANTCONPCAR"), QStringLiteral("S"));
             sql("UPDATE CONCEPTO SET CTAVAL = NULL");
         },
         {"Debe Configurar la Cuenta del Concepto EA01",
          "Ocurrieron Advertencias al Generar Recibo Número 100 Revisar Recibo !!."}},
        {"manifiesto inexistente",
         [] { sql("DELETE FROM MANIFIESTO"); },
         {"Ocurrieron Advertencias al Generar Recibo Número 100 Revisar Recibo !!."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        GlobalC().gerror = false;
        avisos->lines.clear();
        caso.preparar();
        EXPECT_FALSE(liquidar());
        EXPECT_EQ(avisosTexto(), caso.avisos.join(QLatin1Char('\n')).toStdString());
        EXPECT_TRUE(GlobalC().gerror);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NOT NULL"), "0");
        EXPECT_EQ(uno("SELECT COUNT(*) FROM MANIFIESTO WHERE FECHALIQ IS NOT NULL"), "0");
        // the caller rolls back; the next case starts from the same data
        Lib().RollbackTr(GlobalC().IBCTD, false);
        GlobalC().gcausarmanifi = true;
        SettingsStore::GrabaVar(QStringLiteral("GCAUSANTCONPCAR"), QStringLiteral("N"));
        Lib().StartTr(c(), GlobalC().IBCTD);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI"), "0");
    }
}

TEST_F(ManifestSettlementTest, AnAdjustmentWithoutAccrualUnbalancesTheVoucherAndThePostingRefusesIt)
{
    GlobalC().gcausarmanifi = false;
    sql("UPDATE MANIFIESTO SET AJUSTEFLETE = 1000");
    EXPECT_FALSE(liquidar());
    EXPECT_TRUE(avisos->lines.contains("Ocurrieron Advertencias al Asentar el Comprobante del Recibo Número 100 Revisar Recibo !!."))
        << avisosTexto();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MANIFIESTO WHERE FECHALIQ IS NOT NULL"), "0");
}
