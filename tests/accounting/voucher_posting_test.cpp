// Posting and reversing a voucher inside the caller's unit of work: each check of the
// posting with its message, the voucher left whole or untouched, the balances that follow
// the posting date, the supervisor's authorisation of a budget excess, and the write of the
// posting date itself.

#include <gtest/gtest.h>

#include "accounting/api/voucher_posting.h"
#include "accounting/voucher_adjustment.h"
#include "accounting/withholding_check.h"
#include "app/menu/global_m.h"
#include "core/lib/lib.h"
#include "core/services/process_warnings.h"
#include "core/services/warnings_window.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/ui/silent_abort.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class VoucherPostingTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        avisos = std::make_shared<CollectedWarnings>();
        anterior = setProcessWarnings(avisos);
    }
    void TearDown() override { setProcessWarnings(anterior); }

    // The caller's protocol: a unit of work, commit on true, roll back otherwise.
    bool asentar(int movid, bool modo = true, bool prog = true)
    {
        TGlobalC& g = GlobalC();
        Lib().StartTr(c(), g.IBCTD);
        try {
            const bool ok = VoucherPosting::Asentar(QString::number(movid), modo, prog);
            if (ok) Lib().CommitTr(g.IBCTD, false);
            else Lib().RollbackTr(g.IBCTD, false);
            return ok;
        } catch (...) {
            Lib().RollbackTr(g.IBCTD, false);
            throw;
        }
    }
    // The audit lines of postings and reversals.
    QStringList asientos()
    {
        QStringList out;
        for (const QString& l : auditLines())
            if (l.startsWith("Asentar Comprobante") || l.startsWith("Reversar Comprobante")) out << l;
        return out;
    }
    bool asentado(int movid) { return uno(QStringLiteral("SELECT FECASENT FROM MOVI WHERE MOVID = %1").arg(movid)) != ""; }
    QString mostrado() { return dialogs->shown().empty() ? QString() : dialogs->shown().back().text; }
    // A balanced voucher of cash against suppliers.
    int cuadrado(const QString& numero, double valor = 100, const QDate& fecha = QDate(2024, 5, 10), const QString& per = "05")
    {
        const int m = comprobante(numero, fecha, per);
        linea(m, 11, "D", valor);
        linea(m, 12, "C", valor);
        return m;
    }
    QString saldo(int pucid, const char* columnas)
    {
        return uno(QStringLiteral("SELECT CAST(COALESCE(SUM(%1), 0) AS INTEGER) FROM SALCUENTAS WHERE PUCID = %2")
                       .arg(columnas)
                       .arg(pucid));
    }

    std::shared_ptr<CollectedWarnings> avisos;
    std::shared_ptr<ProcessWarnings> anterior;
};

}  // namespace

TEST_F(VoucherPostingTest, PostingAndReversalMoveTheDateTheAuditAndTheBalances)
{
    const int m = cuadrado("7");
    ASSERT_TRUE(asentar(m));
    EXPECT_TRUE(asentado(m));
    EXPECT_TRUE(asientos().at(0).startsWith("Asentar Comprobante No. CC 00 7 FEC:10/05/2024 DOP:"));
    // the auxiliary, its major account and the later opening balances
    EXPECT_EQ(saldo(11, "TOTDB05"), "100");
    EXPECT_EQ(saldo(10, "TOTDB05"), "100");
    EXPECT_EQ(saldo(11, "SALAN05 + SALAN06 + SALAN13"), "200");
    EXPECT_EQ(saldo(12, "TOTCR05"), "100");

    ASSERT_TRUE(asentar(m, false));
    EXPECT_FALSE(asentado(m));
    EXPECT_TRUE(asientos().at(1).startsWith("Reversar Comprobante No. CC 00 7"));
    EXPECT_EQ(saldo(11, "TOTDB05 + SALAN06"), "0");
    EXPECT_EQ(saldo(10, "TOTDB05"), "0");
}

TEST_F(VoucherPostingTest, InactiveAccountsStopBothDirectionsAndNameEveryAccount)
{
    const int m = cuadrado("8");
    linea(m, 16, "D", 1);
    linea(m, 16, "C", 1);
    EXPECT_FALSE(asentar(m));
    EXPECT_EQ(mostrado(), "El Comprobante CC008 tiene Cuentas Inactivas. \n1305.01\n No se puede Asentar");
    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_DATE WHERE MOVID = %1").arg(m));
    EXPECT_FALSE(asentar(m, false));
    EXPECT_EQ(mostrado(), "El Comprobante CC008 tiene Cuentas Inactivas. \n1305.01\n No se puede Reversar");
    EXPECT_TRUE(asentado(m));
}

TEST_F(VoucherPostingTest, LockedPeriodsAndTheFiscalYearStopEvenABatchRunWithADialog)
{
    GlobalC().gperbloq = "03";
    const struct {
        const char* periodo;
        int mes;
        bool pasa;
    } casos[] = {{"00", 1, false}, {"02", 2, false}, {"03", 3, true}, {"12", 12, true}};
    int n = 0;
    for (const auto& k : casos) {
        const int m = cuadrado(QString::number(++n), 10, QDate(2024, k.mes, 5), k.periodo);
        dialogs->clear();
        EXPECT_EQ(asentar(m, true, false), k.pasa) << k.periodo;
        if (!k.pasa) {
            EXPECT_EQ(mostrado(), "Periodo bloqueado. No puede asentar el comprobante!!!");
        } else {
            EXPECT_TRUE(asentar(m, false, false)) << k.periodo;
        }
    }
    GlobalC().gperbloq = "00";
    const int otroAno = cuadrado("50", 10, QDate(2023, 5, 5));
    EXPECT_FALSE(asentar(otroAno));
    EXPECT_EQ(mostrado(), "Fecha no corresponde al Año Fiscal de la Empresa!!!");

    // GMODTRANS: a voucher without date skips the lock and can be reversed, never posted
    ajuste("GMODTRANS", "S");
    const int sinFecha = cuadrado("51", 10, QDate());
    EXPECT_FALSE(asentar(sinFecha, true, false));
    EXPECT_EQ(avisos->lines.last(), "Advertencia en Documento CC 00 51 Fecha no Corresponde al Año Fiscal de la Empresa");
    EXPECT_TRUE(GlobalC().gerror);
    EXPECT_TRUE(asentar(sinFecha, false, false));
}

TEST_F(VoucherPostingTest, BalanceMemorandumAndNegativeLines)
{
    // a line of -50 as a debit is stored as 50 as a credit before the balance test
    const int negativo = comprobante("1");
    linea(negativo, 11, "D", 100, 5, 50);
    linea(negativo, 12, "C", 50);
    const int d = linea(negativo, 12, "D", -50, 5, 0);
    EXPECT_TRUE(asentar(negativo)) << mostrado().toStdString();
    EXPECT_EQ(uno(QStringLiteral("SELECT TIPOCD || CAST(VALORTRA AS INTEGER) FROM DEMOVI WHERE DMVID = %1").arg(d)), "C50");

    const struct {
        double orden;
        double niif;
        const char* mensaje;
    } casos[] = {
        {0.01, 0, ""},
        {0.02, 0, "Cuentas de orden desbalanceadas!!!"},
        {0, 0.01, "Documento DESBALANCEADO!!!"},  // local books balanced, IFRS not
    };
    int n = 10;
    for (const auto& k : casos) {
        const int m = cuadrado(QString::number(++n));
        linea(m, 17, "D", 5 + k.orden, 5, 5 + k.orden);
        linea(m, 18, "C", 5, 5, 5 - k.niif);
        linea(m, 11, "C", k.orden, 5, k.orden);
        dialogs->clear();
        const bool ok = asentar(m);
        EXPECT_EQ(ok, !*k.mensaje) << k.orden << " " << k.niif;
        if (*k.mensaje) {
            EXPECT_EQ(dialogs->shown().at(0).text, k.mensaje);
        }
        EXPECT_EQ(asentado(m), ok);
    }

    // a batch run writes the imbalance as a warning line and raises gerror
    const int lote = cuadrado("30");
    linea(lote, 11, "D", 1);
    GlobalC().gerror = false;
    EXPECT_FALSE(asentar(lote, true, false));
    EXPECT_TRUE(avisos->lines.contains("Documento DESBALANCEADO!!!CC 00 30")) << avisos->lines.join("|").toStdString() << mostrado().toStdString();
    EXPECT_TRUE(GlobalC().gerror);
    // reversal only stores the totals
    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_DATE WHERE MOVID = %1").arg(lote));
    EXPECT_TRUE(asentar(lote, false));

    // "GLOGMEMO" followed by the user's name sends the batch line to the warnings window;
    // another user's setting does not
    warningsWindow().clear();
    ajuste("GLOGMEMOOTRO", "S");
    EXPECT_FALSE(asentar(lote, true, false));
    EXPECT_TRUE(warningsWindow().lines().isEmpty());
    ajuste("GLOGMEMO" + GlobalC().gnomusuario.toUpper(), "S");
    avisos->lines.clear();
    EXPECT_FALSE(asentar(lote, true, false));
    EXPECT_TRUE(warningsWindow().lines().contains("Documento DESBALANCEADO!!!CC 00 30"));
    EXPECT_TRUE(avisos->lines.isEmpty());
    warningsWindow().clear();

    // an unattended caller collects the text
    GlobalC().vweb = true;
    EXPECT_FALSE(asentar(lote));
    EXPECT_TRUE(GlobalC().vmensajeweb.startsWith("Documento DESBALANCEADO!!!"));
    GlobalC().vweb = false;
}

// The header keeps the totals of both books, their differences and the printed prefix with
// whatever ends the posting: the posting date when it goes through, nothing else on a refusal
// (seen here by a caller that commits regardless), the origin-of-funds mark in both cases.
TEST_F(VoucherPostingTest, TheHeaderStoresItsTotalsWithThePostingAndAloneOnARefusal)
{
    GlobalC().gManCodprefimpresion = true;
    sql("UPDATE PREFIJO SET PREIMP = 'G-' WHERE CODPREFIJO = '00'");
    ajuste("GALERTAORIGENF", "S");
    ajuste("GMONTO_ORIGENF", "1000");
    const auto cabecera = [&](int m) {
        return uno(QStringLiteral("SELECT CAST(TOTDB AS INTEGER) || '/' || CAST(TOTCR AS INTEGER) || '/' || "
                                  "CAST(TOTDBNIIF AS INTEGER) || '/' || CAST(TOTCRNIIF AS INTEGER) || '/' || "
                                  "CAST(DIFERENCIA AS INTEGER) || '/' || CAST(DIFERENCIANIIF AS INTEGER) || '/' || PREIMP || "
                                  "'/' || FIRMADO || '/' || IIF(FECASENT IS NULL, '-', FECASENT_FLAG) FROM MOVI "
                                  "WHERE MOVID = %1")
                       .arg(m));
    };
    // posted: a negative debit swapped to a credit, IFRS values of their own
    const int posted = comprobante("1");
    linea(posted, 11, "D", 100, 5, 80);
    linea(posted, 12, "C", 60, 5, 50);
    linea(posted, 12, "D", -40, 5, 30);
    ASSERT_TRUE(asentar(posted)) << mostrado().toStdString();
    EXPECT_EQ(cabecera(posted), "100/100/80/80/0/0/G-/NA/1");

    ASSERT_TRUE(asentar(posted, false));
    EXPECT_EQ(cabecera(posted), "100/100/80/80/0/0/G-/NA/-");
    EXPECT_EQ(saldo(11, "TOTDB05"), "0");

    // refused as unbalanced, committed by its caller all the same
    const int refused = comprobante("2");
    linea(refused, 11, "D", 1500, 5, 1500);
    linea(refused, 12, "C", 1400, 5, 1500);
    TGlobalC& g = GlobalC();
    Lib().StartTr(c(), g.IBCTD);
    EXPECT_FALSE(VoucherPosting::Asentar(QString::number(refused), true, false));
    Lib().CommitTr(g.IBCTD, false);
    EXPECT_EQ(cabecera(refused), "1500/1400/1500/1500/100/0/G-/NO/-");
    EXPECT_EQ(saldo(11, "TOTDB05"), "0");
    GlobalC().gManCodprefimpresion = false;
}

TEST_F(VoucherPostingTest, EmptyVouchersAndHeadersWithoutNumberArePostedWithoutAudit)
{
    const int vacio = comprobante("2");
    EXPECT_TRUE(asentar(vacio));
    EXPECT_TRUE(asentado(vacio));
    const int sinNumero = cuadrado("");
    sql(QStringLiteral("UPDATE MOVI SET NUMERO = NULL WHERE MOVID = %1").arg(sinNumero));
    EXPECT_TRUE(asentar(sinNumero));
    EXPECT_TRUE(asentado(sinNumero));
    EXPECT_EQ(asientos().size(), 1);
}

TEST_F(VoucherPostingTest, OriginOfFundsActivityAndAuxiliaryAccounts)
{
    ajuste("GALERTAORIGENF", "S");
    ajuste("GMONTO_ORIGENF", "10000000");
    const int grande = cuadrado("1", 12000000);
    EXPECT_TRUE(asentar(grande));
    EXPECT_EQ(dialogs->shown().at(0).text.left(53), "Valor supera Control de Origen de Fondos, para confir");
    EXPECT_EQ(uno(QStringLiteral("SELECT FIRMADO FROM MOVI WHERE MOVID = %1").arg(grande)), "NO");
    const int sinCaja = comprobante("2");
    linea(sinCaja, 15, "D", 10);
    linea(sinCaja, 12, "C", 10);
    EXPECT_TRUE(asentar(sinCaja));
    EXPECT_EQ(uno(QStringLiteral("SELECT FIRMADO FROM MOVI WHERE MOVID = %1").arg(sinCaja)), "NA");
    ajuste("GMONTO_ORIGENF", "mucho");
    EXPECT_ANY_THROW(asentar(cuadrado("3")));
    ajuste("GALERTAORIGENF", "N");

    ajuste("GCHKMANPRODABC", "S");
    const int costo = comprobante("4");
    linea(costo, 21, "D", 10);
    linea(costo, 12, "C", 10);
    dialogs->clear();
    EXPECT_FALSE(asentar(costo));
    EXPECT_EQ(mostrado(), "Debe Insertar Actividad en el Detalle del Documento de la Cuenta 7205.01");
    sql(QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_DATE WHERE MOVID = %1").arg(costo));
    EXPECT_TRUE(asentar(costo, false));  // reversal does not ask for it

    const int mayor = comprobante("5");
    linea(mayor, 10, "D", 10);
    linea(mayor, 12, "C", 10);
    EXPECT_FALSE(asentar(mayor, true, false));
    EXPECT_EQ(avisos->lines.last(), "Advertencia en Documento CC 00 5 La Cuenta 1105 No es Auxiliar");
}

TEST_F(VoucherPostingTest, ABudgetExcessAsksAndNeedsTheSupervisor)
{
    ajuste("GCTRLPRESUPUESTO", "S");
    sql("INSERT INTO PRESUPUESTO (PRESUPUESTOID, PUCID, SUCID, CENID, AREADID, PRDB05, PRCR05) VALUES (1, 15, 1, 1, 1, 1000, 0)");
    const auto gasto = [&](const QString& n, double valor) {
        const int m = comprobante(n);
        linea(m, 15, "D", valor);
        linea(m, 12, "C", valor);
        return m;
    };
    ASSERT_TRUE(asentar(gasto("1", 900)));
    dialogs->clear();
    EXPECT_TRUE(asentar(gasto("2", 100)));  // exactly the budget: no question
    EXPECT_TRUE(dialogs->shown().empty());
    sql("UPDATE PRESUPUESTO SET PRDB05 = 1000 + 1000");

    const int exceso = gasto("3", 1200);
    dialogs->answerNo();
    EXPECT_FALSE(asentar(exceso));
    EXPECT_EQ(dialogs->shown().back().text,
              " El valor de la Operación Supera el montó presupuestado para la cuenta \n\rDesea Autorizar la Operación ");

    bool concede = false;
    GlobalC().ganchoAutorizacion = [&](const QString&, const QString&, const QString&, const QString&) {
        return concede;
    };
    dialogs->answerYes();
    EXPECT_THROW(asentar(exceso), ui::SilentAbort);
    EXPECT_FALSE(asentado(exceso));
    concede = true;
    dialogs->answerYes();
    EXPECT_TRUE(asentar(exceso));
    EXPECT_TRUE(auditado("Autorización de sobrepasar tope de presupuesto para la cuenta  5105.01"));

    // the reversal does not look at the budget
    EXPECT_TRUE(asentar(exceso, false));
}

TEST_F(VoucherPostingTest, APostingDateThatCannotBeWrittenIsARefusal)
{
    const int m = cuadrado("9");
    // another workstation holds the voucher's row
    db::Transaction otra(c(), QStringLiteral("OTRA"));
    otra.start();
    db::Query q(c(), QStringLiteral("UPDATE MOVI SET OBS = 'X' WHERE MOVID = :M"), &otra);
    q.bind("M", m).exec();
    EXPECT_FALSE(asentar(m));
    EXPECT_EQ(mostrado(), "El Comprobante CC 00 9 está bloqueado por otro usuario. No se puede Asentar");
    otra.rollback();
    EXPECT_FALSE(asentado(m));
    EXPECT_EQ(saldo(11, "TOTDB05"), "0");

    // outside a unit of work nothing is posted
    EXPECT_ANY_THROW(VoucherPosting::Asentar(QString::number(m), true, true));
}

TEST_F(VoucherPostingTest, WithholdingOfPurchaseInvoicesFollowsTheRegimes)
{
    // the supplier (7) by its regime, the company (5) by GNITTEREMP
    sql("INSERT INTO TERCEROSSELF (TERID) VALUES (7)");
    sql("INSERT INTO TERCEROSSELF (TERID) VALUES (5)");
    const struct {
        const char* proveedor;  // REGSIMPLIF, AUTORRETEN, TEREXENTO, GRANCONTRI as 4 letters
        const char* empresa;
        int cuenta;  // 19 income tax, 20 VAT
        const char* rechazo;
    } casos[] = {
        {"NNSN", "NNNN", 19, ""},
        {"NNSN", "SNNN", 19, " Empresa Regimen Simplificado, No puede Aplicar Retención en la Fuente !!!"},
        {"NNSN", "NNNN", 20, " Proveedor es Exento, No se le Aplica Retención del I.V.A !!!"},
        {"NSNN", "NNNN", 19, " Proveedor es Autorretenedor, No se le Aplica Retención en la Fuente!!!"},
        {"NNNS", "NNNS", 20, " Proveedor es Gran Contribuyente, No Aplica Retención del I.V.A !!!"},
        {"NNNS", "NNNN", 20, " Proveedor es Gran Contribuyente, No Aplica Retención del I.V.A !!!"},
        {"NNNS", "SNNN", 20, " Empresa Regimen Simplificado, No puede Aplicar Retención del I.V.A !!!"},
        {"NNNS", "NSNN", 20, ""},
        {"NNNS", "NNSN", 20, ""},
    };
    const auto regimen = [&](int terid, const char* r) {
        sql(QStringLiteral("UPDATE TERCEROSSELF SET REGSIMPLIF = '%1', AUTORRETEN = '%2', TEREXENTO = '%3', GRANCONTRI = '%4' "
                           "WHERE TERID = %5")
                .arg(QChar(r[0])).arg(QChar(r[1])).arg(QChar(r[2])).arg(QChar(r[3])).arg(terid));
    };
    for (const auto& k : casos) {
        regimen(7, k.proveedor);
        regimen(5, k.empresa);
        const QString empresa = regimenTributario(5);
        dialogs->clear();
        EXPECT_EQ(WithholdingCheck::ValidaReten("7", QString::number(k.cuenta), "5", "FC", "00", "1", empresa, true),
                  !*k.rechazo)
            << k.proveedor << " " << k.empresa << " " << k.cuenta;
        EXPECT_EQ(mostrado(), QString::fromUtf8(k.rechazo));
    }

    // posting a purchase invoice asks for each credit line
    ajuste("GVALRETXTER", "S");
    ajuste("GNITTEREMP", "900100");
    regimen(7, "NNSN");
    regimen(5, "NNNN");
    const int m = comprobante("1", QDate(2024, 5, 10), "05", "FC");
    linea(m, 15, "D", 10, 7);
    linea(m, 20, "C", 10, 7);
    dialogs->clear();
    EXPECT_FALSE(asentar(m, true, false));
    EXPECT_EQ(avisos->lines.last(), "En Documento FC 00 1 Proveedor es Exento, No se le Aplica Retención del I.V.A.!!!");
}

TEST_F(VoucherPostingTest, ABalanceRowThatStaysLockedStopsTheBalanceWrite)
{
    VoucherPosting::ActSalCuentaRecal("1", "1", "1", "1", "11", "05", "TOTDB05", "100", true);
    // another workstation holds the row: the write raises instead of passing over the amount
    db::Transaction otra(c(), QStringLiteral("OTRA"));
    otra.start();
    db::Query(c(), QStringLiteral("UPDATE SALCUENTAS SET TOTCR01 = TOTCR01 WHERE PUCID = 11"), &otra).exec();
    try {
        VoucherPosting::ActSalCuentaRecal("1", "1", "1", "1", "11", "05", "TOTDB05", "50", true);
        ADD_FAILURE() << "a locked balance row was passed over";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.text(), "Otro usuario tiene bloqueados los datos de contabilidad. Intente de nuevo más tarde.");
    }
    otra.rollback();
    EXPECT_EQ(saldo(11, "TOTDB05"), "100");
}

TEST_F(VoucherPostingTest, BalanceRowsByHandAndTheAdjustmentOfRoundingDifferences)
{
    VoucherPosting::ActSalCuentaRecal("1", "1", "1", "1", "11", "05", "TOTDB05", "100", true);
    EXPECT_EQ(uno("SELECT CAST(TOTDB05 AS INTEGER) || ' ' || CAST(SALAN05 AS INTEGER) || ' ' || CAST(SALAN06 AS INTEGER) || ' ' || "
                  "CAST(SALAN13 AS INTEGER) FROM SALCUENTAS WHERE PUCID = 11"),
              "100 0 100 100");
    VoucherPosting::ActSalCuentaRecal("1", "1", "1", "1", "11", "05", "TOTDB05", "100", false);
    EXPECT_EQ(saldo(11, "TOTDB05 + SALAN06 + SALAN13"), "0");
    VoucherPosting::ActSalCuentaRecal("1", "1", "1", "1", "", "05", "TOTDB05", "100", true);  // no account: nothing
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SALCUENTAS"), "1");

    const struct {
        double db, cr, orden;
        double rango;
        bool ajusta;
        const char* despues;  // D and C totals of classes 1 to 7 after the adjustment
    } casos[] = {
        {1000, 999.99, 0, 1, true, "1000.00/1000.00"},   // a cent to the first credit line
        {1000, 999.99, 0, 2, true, "1000.00/999.99"},    // memorandum accounts only: nothing to do
        {999.98, 1000, 0, 1, true, "1000.00/1000.00"},   // two cents to the first debit line
        {1000, 990, 0, 1, false, "1000.00/990.00"},      // ten units are no rounding: left to the posting
    };
    int n = 0;
    for (const auto& k : casos) {
        const int m = comprobante(QString::number(++n));
        const int d1 = linea(m, 11, "D", k.db / 2);
        linea(m, 11, "D", k.db / 2);
        const int c1 = linea(m, 12, "C", k.cr);
        linea(m, 12, "C", 0);
        EXPECT_EQ(VoucherAdjustment::AjustaComp(QString::number(m), k.rango), k.ajusta) << n;
        EXPECT_EQ(uno(QStringLiteral("SELECT CAST(SUM(IIF(TIPOCD = 'D', VALORTRA, 0)) AS NUMERIC(12,2)) || '/' || "
                                     "CAST(SUM(IIF(TIPOCD = 'C', VALORTRA, 0)) AS NUMERIC(12,2)) FROM DEMOVI WHERE MOVID = %1")
                          .arg(m)),
                  k.despues) << n;
        (void)d1;
        (void)c1;
    }
    // no line of the side to raise
    const int soloDebitos = comprobante("20");
    linea(soloDebitos, 11, "D", 0.01);
    EXPECT_FALSE(VoucherAdjustment::AjustaComp(QString::number(soloDebitos), 0));
}
