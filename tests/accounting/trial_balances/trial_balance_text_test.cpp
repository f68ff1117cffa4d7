// The trial balance and the ledger book on the character printer: the entries of
// "FteRep.txt" written by the plain, third-party and Venezuelan formats, their page breaks
// and their totals.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "accounting/trial_balances/ledger_book_query.h"
#include "accounting/trial_balances/ledger_book_text.h"
#include "accounting/trial_balances/ledger_book_values.h"
#include "accounting/trial_balances/trial_balance_text.h"
#include "core/services/settings_store.h"
#include "platform/data/record_source.h"
#include "platform/print/raw_spooler.h"
#include "support/matrix_spooler.h"
#include "platform/text/win1252.h"
#include "trial_balance_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

using Spooler = EspoolerMatriz;

class TrialBalanceTextTest : public TrialBalanceTest {
protected:
    void SetUp() override
    {
        TrialBalanceTest::SetUp();
        GlobalC().grutausu = folder.path();
        SettingsStore::GrabaVar(QStringLiteral("GIMP64BITS"), QStringLiteral("S"));
        previo_ = print::setRawSpooler(spooler);
    }
    void TearDown() override { print::setRawSpooler(previo_); }

    // The entries of the source the writer printed.
    QStringList fuente() const
    {
        QFile f(folder.path() + QStringLiteral("/FteRep.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return text::fromWin1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // The texts written on one row (of every page), in order.
    static QStringList enFila(const QStringList& fuente, int fila)
    {
        QStringList l;
        const QString prefijo = QString::number(fila) + QLatin1Char(',');
        for (const QString& e : fuente)
            if (e.startsWith(prefijo)) l << e.mid(prefijo.size());
        return l;
    }

    // The row of the last entry that ends with this column and text.
    static int filaDe(const QStringList& fuente, const QString& columnaYTexto)
    {
        int fila = -1;
        for (const QString& e : fuente)
            if (e.endsWith(QLatin1Char(',') + columnaYTexto)) fila = e.section(',', 0, 0).toInt();
        return fila;
    }

    FiltrosBalanceTexto filtros{"01/01/2024", "31/03/2024", "PRINCIPAL", "TODAS", std::nullopt, false,
                                "BALANCE DE COMPROBACION"};
    std::shared_ptr<Spooler> spooler = std::make_shared<Spooler>();

private:
    std::shared_ptr<print::RawSpooler> previo_;
};

}  // namespace

TEST_F(TrialBalanceTextTest, PlainFormatPrintsTheHeaderTheRowsAndTheAuxiliaryTotals)
{
    OpcionesBalance o = opciones();
    o.ctaIni = QStringLiteral("1");
    o.ctaFin = QStringLiteral("1105.01");
    db::Query q(c());
    ejecutar(o, q);  // 1, 11, 1105, 1105.01 with 1000 opening, 70 debits, 10 credits
    data::QueryRecordSource filas(q);
    ASSERT_TRUE(BalanceTexto::RepBalcoTexto(filas, filtros));
    EXPECT_EQ(spooler->enviados, 1);
    const QStringList f = fuente();
    EXPECT_EQ(f.first(), "0,0,''");
    EXPECT_TRUE(f.contains("1,103,'PAG: 1'"));
    EXPECT_TRUE(f.contains("4,53,'BALANCE DE COMPROBACION'"));
    EXPECT_EQ(enFila(f, 6), QStringList({"5,'Periodo:'", "15,'01/01/2024 - 31/03/2024'", "48,'Sucursal:'",
                                         "58,'PRINCIPAL'", "98,'Area Admin.:'", "111,'TODAS'"}));
    // a blank row before each summary account; auxiliaries indented by two
    EXPECT_EQ(enFila(f, 11).mid(0, 4), QStringList({"5,'1'", "23,'ACTIVO'", "61,'        1,000.00'", "78,'D'"}));
    EXPECT_EQ(enFila(f, 16), QStringList({"5,'1105.01'", "25,'CAJA GENERAL'", "61,'        1,000.00'", "78,'D'",
                                          "80,'           70.00'", "97,'           10.00'", "114,'        1,060.00'",
                                          "131,'D'"}));
    EXPECT_EQ(enFila(f, 17).first(), "48,'TOTALES'");
    EXPECT_EQ(enFila(f, 18), QStringList({"61,'        1,000.00'", "80,'           70.00'", "97,'           10.00'",
                                          "114,'        1,060.00'"}));
    EXPECT_EQ(f.last(), "0,0,' '");

    // the cost-centre line moves the rows one down; the nature filter drops the debit
    // balances of class 1 and the totals
    filtros.centros = QStringLiteral("TODAS");
    filtros.saldosDif = true;
    ASSERT_TRUE(BalanceTexto::RepBalcoTexto(filas, filtros));
    const QStringList g = fuente();
    EXPECT_EQ(enFila(g, 7), QStringList({"98,'Centro Costo:'", "113,'TODAS'"}));
    EXPECT_EQ(enFila(g, 9).first().section(',', 1), "'CUENTA            NOMBRE                                  SALDO "
                                                       "ANTERIOR             DEBITO          CREDITO             TOTAL '");
    EXPECT_FALSE(g.join('\n').contains("1105.01"));
    EXPECT_FALSE(g.join('\n').contains("TOTALES"));
}

TEST_F(TrialBalanceTextTest, PagesHoldRowsUpToRow58)
{
    db::Query q(c(), QStringLiteral("WITH RECURSIVE n AS (SELECT 1 AS i FROM RDB$DATABASE UNION ALL "
                                    "SELECT i + 1 FROM n WHERE i < 49) "
                                    "SELECT '1105.' || LPAD(CAST(i AS VARCHAR(2)), 2, '0') AS CODIGO, 'AUX' AS NOMBRE, 1.0 AS SALDOANT, "
                                    "0.0 AS TOTALDB, 0.0 AS TOTALCR, 1.0 AS NUEVOSALDO FROM n"));
    q.open();
    data::QueryRecordSource filas(q);
    ASSERT_TRUE(BalanceTexto::RepBalcoTexto(filas, filtros));
    const QStringList f = fuente();
    // rows 10 to 58 on the first page, the totals on a second
    EXPECT_EQ(enFila(f, 58).first(), "5,'1105.49'");
    EXPECT_TRUE(f.contains("1,103,'PAG: 2'"));
    EXPECT_TRUE(enFila(f, 10).contains("48,'TOTALES'"));
    EXPECT_TRUE(enFila(f, 11).contains("61,'           49.00'"));
}

TEST_F(TrialBalanceTextTest, ThirdPartyFormatCountsEachAuxiliaryOnce)
{
    OpcionesBalance o = opciones();
    o.conTerceros = true;
    o.ctaIni = o.ctaFin = QStringLiteral("1305.01");
    comprobante(QDate(2024, 3, 26), "03", {{13, "D", 40, 7}, {41, "C", 40}});
    db::Query q(c());
    ejecutar(o, q);  // the account row and one row per third party
    data::QueryRecordSource filas(q);
    ASSERT_EQ(filas.recordCount(), 3);
    filtros.saldosDif = false;
    ASSERT_TRUE(BalanceTexto::RepBalcoTerTexto(filas, filtros));
    const QStringList f = fuente();
    for (int fila : {10, 11, 12}) EXPECT_EQ(enFila(f, fila).first(), "5,'1305.01'") << fila;
    EXPECT_EQ(enFila(f, 13).first(), "48,'TOTALES'");
    EXPECT_EQ(enFila(f, 14).at(1), "80,'          340.00'");
}

TEST_F(TrialBalanceTextTest, VenezuelanFormatClosesEachBranchOfTheChartDownToItsClass)
{
    SettingsStore::GrabaVar(QStringLiteral("GFCCONTROL"), QStringLiteral("S"));
    filtros.titulo = QStringLiteral("BALANCE GENERAL");
    OpcionesBalance o = opciones();
    o.ctaIni = QStringLiteral("1");
    o.ctaFin = QStringLiteral("2ZZ");
    db::Query q(c());
    ejecutar(o, q);
    data::QueryRecordSource filas(q);
    ASSERT_TRUE(BalanceTexto::RepBalCoVeTexto(filas, filtros));
    const QStringList f = fuente();
    EXPECT_TRUE(f.contains("3,33,'BALANCE GENERAL'"));
    EXPECT_TRUE(f.contains(QString::fromUtf8("3,71,'Página: 1'")));
    EXPECT_TRUE(f.contains("4,25,'DEL 01/01/2024 Al 31/03/2024'"));
    // the order of the headings and the total lines
    QStringList orden;
    for (const QString& e : f) {
        const QString texto = e.section(',', 2);
        if (e.section(',', 1, 1) == "6" && !texto.startsWith("'CODIGO") && !texto.startsWith("'-")) orden << texto.mid(1, texto.size() - 2);
        if (texto.startsWith("'TOTAL ")) orden << texto.mid(1, texto.size() - 2);
    }
    EXPECT_EQ(orden, QStringList({"1", "11", "1105", "1105.01", "TOTAL CAJA", "1110", "1110.01", "TOTAL BANCOS", "1120",
                                  "1120.01", "TOTAL AHORROS", "TOTAL DISPONIBLE", "13", "1305", "1305.01", "TOTAL CLIENTES",
                                  "TOTAL DEUDORES", "TOTAL ACTIVO", "2", "22", "2205", "2205.01", "TOTAL NACIONALES",
                                  "TOTAL PROVEEDORES", "TOTAL PASIVO"}));
    // a credit balance carries "-" after its absolute amount; summary rows print no amounts
    EXPECT_EQ(enFila(f, filaDe(f, "6,'1120.01'")).mid(2),
              QStringList({"56,'              0.00'", "74,''", "75,'              0.00'", "95,'             70.00'",
                           "114,'             70.00'", "132,'-'"}));
    EXPECT_EQ(f.last(), "58,0,' '");
}

namespace {

// The rows of the ledger book of March, 4 digits (classes, groups and 4-character accounts).
void mayorDeMarzo(db::Query& q)
{
    OpcionesMayor o;
    o.periodo = 3;
    const SentenciaMayor s = LedgerBookQuery::principal(o);
    q.setSql(s.sql);
    for (const auto& [n, v] : s.parametros) q.bind(n, v);
    q.open();
}

// The texts of one column, in order.
QStringList enColumna(const QStringList& fuente, int columna)
{
    QStringList l;
    for (const QString& e : fuente)
        if (e.section(',', 1, 1).toInt() == columna && e.section(',', 0, 0) != "0") l << e.section(',', 2);
    return l;
}

}  // namespace

TEST_F(TrialBalanceTextTest, LedgerBookStandardFormat)
{
    db::Query q(c());
    mayorDeMarzo(q);
    data::QueryRecordSource filas(q);
    FiltrosMayorTexto m{false, false, 4, "MARZO DE 2024", "TODAS", "TODAS"};
    ASSERT_TRUE(LibroMayorTexto::RepmaybalTexto(filas, m, {1000, 380, 80}));
    QStringList f = fuente();
    EXPECT_TRUE(f.contains("3,56,'   MAYOR Y BALANCES      '"));
    EXPECT_EQ(enFila(f, 5), QStringList({"2,'Periodo:  MARZO DE 2024'", "54,'Sucursal:  TODAS'", "96,'Area Administr.:'",
                                         "113,'TODAS'"}));
    // classes and groups after a blank row; a credit balance shows its absolute amount and "C"
    EXPECT_EQ(enFila(f, 10).mid(0, 4), QStringList({"2,'1'", "20,'ACTIVO'", "53,'          1,350.00'", "72,'D'"}));
    EXPECT_EQ(enFila(f, 13).mid(0, 2), QStringList({"2,'1105'", "20,'CAJA'"}));
    const int credito = filaDe(f, "2,'4135'");
    EXPECT_EQ(enFila(f, credito).mid(2), QStringList({"53,'            550.00'", "72,'C'", "74,'              0.00'",
                                                              "93,'            300.00'", "112,'            850.00'",
                                                              "131,'C'"}));
    const int ultima = credito + 1;  // the totals keep their signs
    EXPECT_EQ(enFila(f, ultima + 1), QStringList({"53,'          1,000.00'", "74,'            380.00'", "93,'             80.00'",
                                                   "112,'          1,300.00'"}));

    // "Libro Oficial" and "Sin cuentas Mayores": no company block, only the 4-character codes
    m.libroOficial = m.sinMayores = true;
    ASSERT_TRUE(LibroMayorTexto::RepmaybalTexto(filas, m, {}));
    f = fuente();
    EXPECT_TRUE(enFila(f, 1).isEmpty());
    EXPECT_GT(f.indexOf("pr_enfa()"), f.indexOf(QRegularExpression("3,56,.*")));
    EXPECT_EQ(enFila(f, 9).first(), "2,'1105'");
    for (const QString& codigo : enColumna(f, 2).mid(5)) EXPECT_EQ(codigo.size(), 6) << codigo.toStdString();
}

TEST_F(TrialBalanceTextTest, LedgerBookVenezuelanFormatTotalsEachGroupAndClass)
{
    db::Query q(c());
    mayorDeMarzo(q);
    data::QueryRecordSource filas(q);
    FiltrosMayorTexto m{false, false, 4, "MARZO DE 2024", "TODAS", "TODAS"};
    ASSERT_TRUE(LibroMayorTexto::RepmaybalVeTexto(filas, m));
    const QStringList f = fuente();
    EXPECT_TRUE(f.contains("3,56,'  LIBRO MAYOR         '"));
    EXPECT_EQ(enFila(f, 5), QStringList({"2,'Periodo:  MARZO DE 2024'"}));
    QStringList totales;
    for (const QString& e : f)
        if (e.section(',', 2).startsWith("'TOTAL ")) totales << e.section(',', 2);
    EXPECT_EQ(totales, QStringList({"'TOTAL DISPONIBLE'", "'TOTAL DEUDORES'", "'TOTAL ACTIVO'", "'TOTAL PROVEEDORES'",
                                    "'TOTAL PASIVO'", "'TOTAL CAPITAL'", "'TOTAL PATRIMONIO'", "'TOTAL OPERACIONALES'",
                                    "'TOTAL INGRESOS'"}));
    // a credit balance: the absolute amount and "-"
    EXPECT_EQ(enFila(f, filaDe(f, "2,'4135'")).mid(2), QStringList({"53,'            550.00'", "71,'-'", "73,'              0.00'",
                                                           "92,'            300.00'", "111,'            850.00'",
                                                           "129,'-'"}));
    EXPECT_EQ(f.last(), "58,0,' '");
}
