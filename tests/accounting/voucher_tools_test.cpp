// The voucher screen's pop-up tools, headless: the review mark, the origin-of-funds form and
// the summary of a voucher, which is committed whole or leaves the voucher as it was.

#include <gtest/gtest.h>

#include "accounting/api/voucher_posting.h"
#include "accounting/voucher_tools.h"
#include "core/lib/lib.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;
using namespace qor::comprobantes;

namespace {

class VoucherToolsTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        GlobalC().gadmin = true;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
    }
    QString movi(int id, const QString& columnas)
    {
        return uno(QStringLiteral("SELECT %1 FROM MOVI WHERE MOVID = %2").arg(columnas).arg(id));
    }
    bool asentar(int id)
    {
        TGlobalC& g = GlobalC();
        Lib().StartTr(c(), g.IBCTD);
        const bool ok = VoucherPosting::Asentar(QString::number(id), true, true, &g.IBCTD);
        ok ? (void)Lib().CommitTr(g.IBCTD, false) : Lib().RollbackTr(g.IBCTD, false);
        return ok;
    }
    // Two cash lines of the same centre and third party against one supplier line.
    int paraResumir(const QString& numero)
    {
        const int id = comprobante(numero);
        linea(id, 11, "D", 60);
        linea(id, 11, "D", 40);
        linea(id, 12, "C", 100);
        return id;
    }
    QString lineas(int id)
    {
        return uno(QStringLiteral("SELECT LIST(X, ',') FROM (SELECT PUCID || TIPOCD || CAST(VALORTRA AS INTEGER) X "
                                  "FROM DEMOVI WHERE MOVID = %1 ORDER BY PUCID, TIPOCD)")
                       .arg(id));
    }
};

}  // namespace

TEST_F(VoucherToolsTest, TheReviewMarkIsWrittenOnceAndRemovedOnlyWithItsPermission)
{
    const int id = comprobante("1");
    EXPECT_TRUE(asignarRevisado(id));
    EXPECT_EQ(movi(id, "REVISADO || '|' || USUAREV"), "REVISADO|ANA");
    EXPECT_TRUE(auditado("Comprobante Revisado CC 00 1"));
    EXPECT_FALSE(asignarRevisado(id));
    EXPECT_EQ(dialogs->lastText(), "Comprobante CC 00 1 ya se encuentra revisado");

    GlobalC().gadmin = false;
    sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES ('2', 'ANA')");
    EXPECT_FALSE(desasignarRevisado(id));
    EXPECT_EQ(movi(id, "REVISADO"), "REVISADO");
    sql("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('2', 'XH4')");
    EXPECT_TRUE(desasignarRevisado(id));
    EXPECT_EQ(movi(id, "COALESCE(REVISADO, '')"), "");
    EXPECT_TRUE(auditado("Comprobante No Revisado CC 00 1"));
    EXPECT_FALSE(desasignarRevisado(id));
    EXPECT_EQ(dialogs->lastText(), "Comprobante CC 00 1 No se encuentra revisado");
}

TEST_F(VoucherToolsTest, TheOriginOfFundsFormNeedsItsNumberWhenSigned)
{
    const int id = comprobante("1");
    sql(QStringLiteral("UPDATE MOVI SET NUMFIRMADO = 'F-9' WHERE MOVID = %1").arg(id));
    const auto r = confirmarOrigenFondos(id, "SI", "   ");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->control, "EdNumFirmado");
    EXPECT_EQ(dialogs->lastText(), "Digite Numero de Formulario");
    EXPECT_EQ(movi(id, "COALESCE(FIRMADO, '-')"), "-");
    EXPECT_FALSE(confirmarOrigenFondos(id, "NO", ""));
    EXPECT_EQ(movi(id, "FIRMADO || '|' || NUMFIRMADO"), "NO|F-9");
    EXPECT_FALSE(confirmarOrigenFondos(id, "SI", "F'10"));
    EXPECT_EQ(movi(id, "FIRMADO || '|' || NUMFIRMADO"), "SI|F'10");
    EXPECT_EQ(leerOrigenFondos(id).firmado, "SI");
    EXPECT_FALSE(confirmarOrigenFondos(id, "N.A", ""));
    EXPECT_EQ(movi(id, "FIRMADO"), "NA");
}

TEST_F(VoucherToolsTest, ASummaryIsCommittedWholeOrNotAtAll)
{
    const int posted = paraResumir("1");
    ASSERT_TRUE(asentar(posted));
    const QString totales = movi(posted, "CAST(TOTDB AS INTEGER) || '|' || CAST(TOTCR AS INTEGER)");
    EXPECT_TRUE(resumirComprobante(posted));
    EXPECT_EQ(lineas(posted), "11D100,12C100");
    EXPECT_EQ(movi(posted, "IIF(FECASENT IS NULL, 'N', 'S')"), "S");
    EXPECT_EQ(movi(posted, "CAST(TOTDB AS INTEGER) || '|' || CAST(TOTCR AS INTEGER)"), totales);

    // an unposted voucher is summarised and stays unposted
    const int pendiente = paraResumir("2");
    EXPECT_TRUE(resumirComprobante(pendiente));
    EXPECT_EQ(lineas(pendiente), "11D100,12C100");
    EXPECT_EQ(movi(pendiente, "IIF(FECASENT IS NULL, 'N', 'S')"), "N");

    // a line held by another workstation: the voucher stays as it was, posted, and it is said
    const int ocupado = paraResumir("3");
    ASSERT_TRUE(asentar(ocupado));
    {
        OtraEstacion otra(c(), QStringLiteral("UPDATE DEMOVI SET OBSTRA = 'X' WHERE MOVID = %1").arg(ocupado));
        dialogs->clear();
        EXPECT_FALSE(resumirComprobante(ocupado));
    }
    EXPECT_TRUE(dialogs->lastText().startsWith("No se pudo Resumir el Comprobante CC 00 3")) << dialogs->lastText().toStdString();
    EXPECT_EQ(lineas(ocupado), "11D40,11D60,12C100");
    EXPECT_EQ(movi(ocupado, "IIF(FECASENT IS NULL, 'N', 'S')"), "S");
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
}
