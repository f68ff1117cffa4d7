// Posting, voiding and printing a document by its id: the hand-over to each area's service
// by the document's type, and the payable document posted in its own transaction with its
// totals computed again.

#include <gtest/gtest.h>

#include "accounting/document_posting_entry_points.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/posting_doubles.h"
#include "support/test_env.h"

namespace qor {
namespace {

db::Connection& company()
{
    return DatosCAux().IBCBDActual;
}

void run(const QString& sql)
{
    db::Query(company(), sql).exec();
}

QString one(const QString& sql)
{
    return test::scalar(company(), sql);
}

class EntryPointsTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = QStringLiteral("ANA");
    }
};

class DispatchTest : public EntryPointsTest {
protected:
    void SetUp() override
    {
        EntryPointsTest::SetUp();
        int id = 1;
        for (const char* c : {"FV", "FC", "NI", "CO", "PV", "PC", "RE", "DC", "RS", "CT", "DV"}) {
            run(QStringLiteral("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO) VALUES (%1, '%2', '01', '%3')")
                    .arg(id)
                    .arg(QLatin1String(c))
                    .arg(101 + id));
            ++id;
        }
    }
    QStringList& calls() { return doubles_.log.calls; }
    test::RecordingPostings doubles_;
};

TEST_F(DispatchTest, StockDocumentsGoToTheirAreasServiceWithTheModeAsked)
{
    struct Case {
        const char* id;
        bool modo;
        const char* call;  // empty: no service, false
    };
    const Case cases[] = {
        {"1", true, "AsentarVta 1 1 1 0 1"},       {"1", false, "AsentarVta 1 0 1 0 1"},
        {"2", true, "AsentarCompra 2 1 1"},        {"3", false, "AsentarNotaInv 3 0 1"},
        {"4", true, "AsentarConsumo 4 1 1"},       {"5", true, "AsentarPedVenta 5 1 1 0"},
        {"6", false, "AsentarPedCompra 6 0 1 0"},  {"7", true, "AsentarRemEntrada 7 1 1"},
        // a purchase return asked to be reversed is reversed
        {"8", false, "AsentarDevCompra 8 0 1 1"},  {"8", true, "AsentarDevCompra 8 1 1 1"},
        {"9", true, "AsentarRemSalida 9 1 1 0"},
        // quotations, sales returns, ids not found or not numbers
        {"10", true, ""}, {"11", true, ""}, {"99", true, ""}, {"1 OR 1=1", true, ""},
    };
    for (const Case& c : cases) {
        calls().clear();
        const bool hecho = DocumentPostingEntryPoints::asentarDocumento(QString::fromLatin1(c.id), c.modo);
        const QString esperada = QString::fromLatin1(c.call);
        EXPECT_EQ(hecho, !esperada.isEmpty()) << c.id;
        EXPECT_EQ(calls(), esperada.isEmpty() ? QStringList() : QStringList{esperada}) << c.id;
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DispatchTest, TheServicesAnswerIsTheResult)
{
    doubles_.log.answers.insert(QStringLiteral("AsentarVta"), false);
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocumento(QStringLiteral("1"), true));
    // the inventory note starts with the transfer and discount-note marks cleared
    doubles_.f.gasentandotr = doubles_.f.gasentanNDcto = true;
    EXPECT_TRUE(DocumentPostingEntryPoints::asentarDocumento(QStringLiteral("3"), true));
    EXPECT_FALSE(doubles_.f.gasentandotr);
    EXPECT_FALSE(doubles_.f.gasentanNDcto);
}

TEST_F(DispatchTest, TheScriptFormFindsTheDocumentByCodePrefixAndNumber)
{
    EXPECT_TRUE(DocumentPostingEntryPoints::asentarDocumento(QStringLiteral("RE"), QStringLiteral("01"),
                                                             QStringLiteral("108"), false));
    EXPECT_EQ(calls(), QStringList{"AsentarRemEntrada 7 0 1"});
    calls().clear();
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocumento(QStringLiteral("RE"), QStringLiteral("01"),
                                                              QStringLiteral("'OR''='"), true));
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DispatchTest, VoidingReachesInvoicesAndOrdersOnly)
{
    EXPECT_TRUE(DocumentPostingEntryPoints::anularDocumento(QStringLiteral("1")));
    EXPECT_TRUE(DocumentPostingEntryPoints::anularDocumento(QStringLiteral("5")));
    EXPECT_TRUE(DocumentPostingEntryPoints::anularDocumento(QStringLiteral("6")));
    EXPECT_FALSE(DocumentPostingEntryPoints::anularDocumento(QStringLiteral("3")));
    EXPECT_FALSE(DocumentPostingEntryPoints::anularDocumento(QStringLiteral("99")));
    EXPECT_EQ(calls(), (QStringList{"AsentarVta 1 0 1 1 1", "AsentarPedVenta 5 0 1 1", "AsentarPedCompra 6 0 1 1"}));
}

TEST_F(DispatchTest, ReceiptsAndDocumentsGoToReceivablesOrTreasury)
{
    run("INSERT INTO RECIBO (RECIBOID, CODCOMP) VALUES (1, 'RC')");
    run("INSERT INTO RECIBO (RECIBOID, CODCOMP) VALUES (2, 'CE')");
    run("INSERT INTO RECIBO (RECIBOID, CODCOMP) VALUES (3, 'CA')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE) VALUES (11, 'I')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE) VALUES (12, 'E')");
    run("INSERT INTO DOCUMENTO (DOCUID, TIPOIE) VALUES (13, 'X')");
    EXPECT_TRUE(DocumentPostingEntryPoints::asentarDocumentoCar(QStringLiteral("1"), true));
    EXPECT_TRUE(DocumentPostingEntryPoints::asentarDocumentoCar(QStringLiteral("2"), false));
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocumentoCar(QStringLiteral("3"), true));
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocumentoCar(QStringLiteral("9"), true));
    EXPECT_TRUE(DocumentPostingEntryPoints::asentarDocCar(QStringLiteral("11"), false));
    EXPECT_TRUE(DocumentPostingEntryPoints::asentarDocCar(QStringLiteral("12"), true));
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocCar(QStringLiteral("13"), true));
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocCar(QStringLiteral("9"), true));
    EXPECT_EQ(calls(), (QStringList{"Car.AsentarRec 1 1 1 0", "T.AsentarRec 2 0 1 0", "Car.AsentarDoc 11 0 1",
                                    "T.AsentarDoc 12 1 1"}));
}

TEST_F(DispatchTest, PrintingFallsBackToTheCounterSaleAndSwallowsItsErrors)
{
    DocumentPostingEntryPoints::ImprimirFact(QStringLiteral("1"));
    EXPECT_EQ(calls(), QStringList{"ImprFactVentas 102|FV|01||N 1"});
    calls().clear();
    doubles_.log.answers.insert(QStringLiteral("ImprFactVentas"), false);
    doubles_.log.answers.insert(QStringLiteral("ImprFactVtaRapida"), false);
    DocumentPostingEntryPoints::ImprimirFact(QStringLiteral("1"));
    DocumentPostingEntryPoints::ImprimirFactMos(QStringLiteral("1"));
    EXPECT_EQ(calls(), (QStringList{"ImprFactVentas 102|FV|01||N 1", "ImprFactVtaRapida FV|01|102||0|N 1",
                                    "ImprFactVtaRapida FV|01|102||0|N 1"}));
    calls().clear();
    // without its prefix (or not found) nothing is printed
    run("UPDATE KARDEX SET CODPREFIJO = NULL WHERE KARDEXID = 2");
    DocumentPostingEntryPoints::ImprimirFact(QStringLiteral("2"));
    DocumentPostingEntryPoints::ImprimirFactMos(QStringLiteral("99"));
    EXPECT_TRUE(calls().isEmpty());
}

// Until invoicing builds its postings, the user is told, and nothing is reported as done.
TEST_F(EntryPointsTest, AServiceNotBuiltYetSaysSoAndAnswersFalse)
{
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP) VALUES (1, 'FV')");
    EXPECT_FALSE(DocumentPostingEntryPoints::asentarDocumento(QStringLiteral("1"), true));
    EXPECT_EQ(dialogs->lastText(), "El asentamiento de facturas de venta no está disponible en esta versión.");
}

// A payable document whose lines changed since its totals were written.
class TreasuryDocumentTest : public EntryPointsTest {
protected:
    void SetUp() override
    {
        EntryPointsTest::SetUp();
        run("INSERT INTO CONCEPTO (CONCID, TIPOIE) VALUES (1, 'E')");
        run("INSERT INTO CONCEPTO (CONCID, TIPOIE) VALUES (2, 'I')");
        run("INSERT INTO DOCUMENTO (DOCUID, CODCOMP, TIPOIE, FECHA, PERIODO, VALOR, DESCUENTO, NETO, SALDO, FECVENCE, USUARIO) "
            "VALUES (10, 'FP', 'E', '2024-03-05', '03', 1, 1, 1, 1, '2024-12-31', 'ANA')");
        run("INSERT INTO DEDOCUM (DOCUID, CONCID, VALORINI, INTERES, VALOR, SALVAL, SALINT, FECVENCE) "
            "VALUES (10, 1, 100, 10, 100, 100, 10, '2024-04-30')");
        run("INSERT INTO DEDOCUM (DOCUID, CONCID, VALORINI, INTERES, VALOR, SALVAL, SALINT, FECVENCE) "
            "VALUES (10, 1, 50, NULL, 50, 50, NULL, '2024-04-01')");
        run("INSERT INTO DEDOCUM (DOCUID, CONCID, VALORINI, INTERES, VALOR, SALVAL, SALINT, FECVENCE) "
            "VALUES (10, 2, 20, 5, 20, 20, 5, '2024-05-30')");
        run("INSERT INTO DEDOCRET (DOCUID, CONCID, VALOR) VALUES (10, 1, 10)");
        run("INSERT INTO DEDOCRET (DOCUID, CONCID, VALOR) VALUES (10, 1, 5)");
    }
    static QString totales()
    {
        return one("SELECT CAST(VALOR AS NUMERIC(12,2)) || ' ' || CAST(DESCUENTO AS NUMERIC(12,2)) || ' ' || "
                   "CAST(NETO AS NUMERIC(12,2)) || ' ' || CAST(SALDO AS NUMERIC(12,2)) || ' ' || "
                   "CAST(FECVENCE AS DATE) FROM DOCUMENTO WHERE DOCUID = 10");
    }
    bool asentar(bool modo = true)
    {
        return DocumentPostingEntryPoints::asentarDocuTesoreria(QStringLiteral("10"), modo);
    }
    test::RecordingPostings doubles_;
    const QString sinCambio = QStringLiteral("1.00 1.00 1.00 1.00 2024-12-31");
};

TEST_F(TreasuryDocumentTest, TotalsAreComputedAgainAndKeptWithThePosting)
{
    // the posting sees the new totals in its transaction
    QString vistos;
    doubles_.log.work.insert(QStringLiteral("T.AsentarDoc"), [&](const QString&) {
        vistos = db::Query(company(), "SELECT NETO FROM DOCUMENTO WHERE DOCUID = 10", &GlobalC().IBCTD)
                     .open().field(0).asString();
    });
    EXPECT_TRUE(asentar());
    EXPECT_EQ(doubles_.log.calls, QStringList{"T.AsentarDoc 10 1 1"});
    EXPECT_EQ(vistos.toDouble(), 120);
    // (100 + 10 + 50) - (20 + 5) = 135; withholdings 15; net 120; the earliest due date
    EXPECT_EQ(totales(), "135.00 15.00 120.00 120.00 2024-04-01");
    EXPECT_FALSE(GlobalC().IBCTD.isActive());

    // a debit note adds its withholdings
    run("UPDATE DOCUMENTO SET CODCOMP = 'ND' WHERE DOCUID = 10");
    EXPECT_TRUE(asentar());
    EXPECT_EQ(totales(), "135.00 15.00 150.00 150.00 2024-04-01");
}

TEST_F(TreasuryDocumentTest, ARefusalRollsTheTotalsBackAndIsNotASuccess)
{
    doubles_.log.answers.insert(QStringLiteral("T.AsentarDoc"), false);
    EXPECT_FALSE(asentar());
    EXPECT_EQ(totales(), sinCambio);
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
}

TEST_F(TreasuryDocumentTest, TheTreasuryChecksRefuseBeforeThePosting)
{
    struct Case {
        const char* preparar;
        bool modo;
        const char* mensaje;  // empty: refused without a message
    };
    const Case cases[] = {
        {"UPDATE DOCUMENTO SET FECASENT = CURRENT_DATE", true, "Documento YA ASENTADO!!!"},
        {"UPDATE DOCUMENTO SET PERIODO = '02'", true, "Periodo bloqueado. No puede asentar el Documento!!!"},
        {"UPDATE DOCUMENTO SET USUARIO = 'LUIS'", true, "Documento Pertenece a Otro Usuario."},
        {"UPDATE DEDOCRET SET VALOR = 200", true, "El total de los descuentos excede el valor del documento."},
        {"UPDATE DOCUMENTO SET FECASENT = NULL", false, ""},
        {"UPDATE DOCUMENTO SET FECASENT = CURRENT_DATE, IMPORTADO = 'S'", false,
         "No puede reversar el documento porque fue creado en otro módulo"},
        {"UPDATE DOCUMENTO SET FECASENT = CURRENT_DATE, PERIODO = '02'", false,
         "Periodo bloqueado. No puede reversar el Documento!!!"},
        {"UPDATE DOCUMENTO SET FECASENT = CURRENT_DATE; UPDATE DEDOCUM SET SALVAL = 40 WHERE CONCID = 2", false,
         "No puede reversar el documento porque tiene abonos."},
    };
    GlobalC().gPerBloqT = QStringLiteral("03");
    GlobalT().gBloqDocxUsuario = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preparar);
        run("UPDATE DOCUMENTO SET FECASENT = NULL, PERIODO = '03', USUARIO = 'ANA', IMPORTADO = NULL, VALOR = 1, "
            "DESCUENTO = 1, NETO = 1, SALDO = 1, FECVENCE = '2024-12-31'");
        run("UPDATE DEDOCRET SET VALOR = 5");
        run("UPDATE DEDOCUM SET SALVAL = VALOR");
        for (const QString& s : QString::fromUtf8(c.preparar).split(QLatin1Char(';'))) run(s);
        const QString antes = totales();
        dialogs->clear();
        EXPECT_FALSE(asentar(c.modo));
        EXPECT_EQ(totales(), antes);
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(c.mensaje));
    }
    EXPECT_TRUE(doubles_.log.calls.isEmpty());
    // the administrator may post another user's document
    GlobalC().gadmin = true;
    run("UPDATE DOCUMENTO SET FECASENT = NULL, USUARIO = 'LUIS'");
    EXPECT_TRUE(asentar());
}

TEST_F(TreasuryDocumentTest, AnErrorOfThePostingIsToldAndRolledBack)
{
    doubles_.log.work.insert(QStringLiteral("T.AsentarDoc"), [](const QString&) {
        // the accounting voucher of this document is there already
        db::Query(company(), "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FP', '01', '1', 1)",
                  &GlobalC().IBCTD).exec();
        db::Query(company(), "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (2, 'FP', '01', '1', 1)",
                  &GlobalC().IBCTD).exec();
    });
    EXPECT_FALSE(asentar());
    EXPECT_EQ(dialogs->lastText(), "Comprobante de Contabilidad Ya Existe.");
    EXPECT_EQ(totales(), sinCambio);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MOVI"), "0");

    doubles_.log.work.insert(QStringLiteral("T.AsentarDoc"), [](const QString&) { throw std::runtime_error("falla de red"); });
    EXPECT_FALSE(asentar());
    EXPECT_EQ(dialogs->lastText(), "falla de red");
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
}

}  // namespace
}  // namespace qor
