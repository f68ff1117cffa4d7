// The purchase and sale statistics of items and third parties rebuilt by ACTESTADISTICAS:
// the order of "last", the unit price of a line, the excluded prefix, the previous year's
// company as the fallback, and a wrong path that changes nothing.

#include <gtest/gtest.h>

#include "app/menu/console_fixture.h"
#include "app/menu/statistics_rebuild.h"
#include "invoicing/api/global_f.h"

namespace qor {
namespace {

class StatisticsRebuildTest : public test::ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        GlobalF().gPrefAd = QStringLiteral("AD");
    }
    // A posted document (or not) with one line.
    static void documento(db::Connection& c, int id, const char* codcomp, const char* prefijo, const char* numero,
                          const char* fecha, int cliente, int matid, const char* prioridad, double canmat,
                          double canlista, const char* tipund, double precio, bool asentado = true, int sucid = 1)
    {
        db::Query(
            c,
            "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, SUCID, TOTAL, FECASENTAD) "
            "VALUES (:I, :C, :P, :N, :F, :T, :S, :TOTAL, :A)")
            .bind("I", id)
            .bind("C", codcomp)
            .bind("P", prefijo)
            .bind("N", numero)
            .bind("F", fecha)
            .bind("T", cliente)
            .bind("S", sucid)
            .bind("TOTAL", id * 1000.0)
            .bind("A", asentado ? db::Value(fecha) : db::Value())
            .exec();
        db::Query(c,
                  "INSERT INTO DEKARDEX (KARDEXID, MATID, PRIORIDAD, CANMAT, CANLISTA, TIPUND, PRECIOBASE, PRECIONETO) "
                  "VALUES (:I, :M, :P, :CM, :CL, :U, :PB, :PN)")
            .bind("I", id)
            .bind("M", matid)
            .bind("P", prioridad)
            .bind("CM", canmat)
            .bind("CL", canlista)
            .bind("U", tipund)
            .bind("PB", precio)
            .bind("PN", precio * 2)
            .exec();
    }
    static void tercero(db::Connection& c, int terid, const char* nit)
    {
        db::Query(c, "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (:T, :N, :N)")
            .bind("T", terid)
            .bind("N", nit)
            .exec();
    }
    static QString compra(int matid)
    {
        return one(
            QStringLiteral(
                "SELECT COALESCE(ULTPRO, '-') || ' ' || COALESCE(CAST(FECULTPROV AS VARCHAR(10)), '-') || ' ' "
                "|| CAST(COALESCE(CANULTPROV, -1) AS NUMERIC(12, 2)) || ' ' || "
                "CAST(COALESCE(PRECULTPROV, -1) AS NUMERIC(12, 2)) FROM MATERIALSUC WHERE MATID = %1 AND SUCID = 1")
                .arg(matid));
    }
    static QString venta(int matid)
    {
        return one(QStringLiteral("SELECT COALESCE(ULTCLI, '-') || ' ' || CAST(CANULTCLI AS NUMERIC(12, 2)) || ' ' || "
                                  "CAST(PRECULTCLI AS NUMERIC(12, 2)) FROM MATERIALSUC WHERE MATID = %1 AND SUCID = 1")
                       .arg(matid));
    }
    static QString ultimos(int terid)
    {
        return one(
            QStringLiteral("SELECT COALESCE(CAST(CAST(FECHULTCOM AS DATE) AS VARCHAR(10)), '-') || ' ' || "
                           "COALESCE(CAST(VRULTCOM AS INTEGER), -1) || ' ' || COALESCE(NROULTCOM, '-') || ' ' || "
                           "COALESCE(CAST(CAST(FECHULTVEN AS DATE) AS VARCHAR(10)), '-') || ' ' || "
                           "COALESCE(NROULTVEN, '-') FROM TERCEROS WHERE TERID = %1")
                .arg(terid));
    }
    void reconstruir(const QString& ruta)
    {
        dialogs->answerInput(QStringLiteral("ACTESTADISTICAS"));
        dialogs->answerInput(ruta);
        GlobalM().ejecutar(QStringLiteral("MenuItem91"));
    }
};

TEST_F(StatisticsRebuildTest, TheUnitPriceOfALine)
{
    const std::tuple<double, const char*, double, double, double> casos[] = {
        {120, "M", 24, 2, 10},    // the price of two boxes spread over 24 units
        {100, "M", 3, 1, 33.33},  // two decimals
        {50, "M", 0, 2, 50},      // no base quantity: as entered
        {50, "D", 24, 2, 50},     // retail unit: as entered
    };
    for (const auto& [precio, tipund, canmat, canlista, esperado] : casos)
        EXPECT_DOUBLE_EQ(menu::precioUnitarioLinea(precio, QString::fromLatin1(tipund), canmat, canlista), esperado)
            << precio << tipund << canmat;
}

// Without a previous year: the last line by date, priority, prefix, number and line; never
// a document of the excluded prefix or an unposted one; third parties by the branch's
// documents, newest first.
TEST_F(StatisticsRebuildTest, TheLastDocumentsOfTheCurrentYear)
{
    db::Connection& c = company();
    for (int t : {10, 11, 12, 13}) tercero(c, t, QByteArray::number(t * 100).constData());
    run({"INSERT INTO MATERIAL (MATID, CODIGO) VALUES (1, 'A')", "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (2, 'B')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (9, 'C')",
         "INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (1, 1)",
         "INSERT INTO MATERIALSUC (MATID, SUCID, ULTPRO, FECULTPROV, CANULTPROV, PRECULTPROV) "
         "VALUES (2, 1, '99', '2023-05-05', 4, 7)",
         "UPDATE TERCEROS SET FECHULTCOM = '2023-01-01', VRULTCOM = 5, NROULTCOM = 'VIEJA' WHERE TERID = 12"});
    documento(c, 1, "FC", "00", "00000001", "2024-02-10", 10, 1, "2", 3, 3, "D", 40);
    documento(c, 2, "FC", "00", "00000002", "2024-02-10", 11, 1, "2", 0, 2, "M", 50);         // same day, higher number
    documento(c, 3, "FC", "00", "00000009", "2024-02-09", 13, 1, "2", 1, 1, "D", 60);         // earlier
    documento(c, 4, "FC", "AD", "00000003", "2024-03-01", 13, 1, "2", 1, 1, "D", 70);         // excluded prefix
    documento(c, 5, "FC", "00", "00000004", "2024-04-01", 13, 1, "2", 1, 1, "D", 80, false);  // not posted
    documento(c, 6, "FV", "00", "00000005", "2024-02-11", 10, 1, "7", 24, 2, "M", 60);
    documento(c, 7, "FC", "00", "00000006", "2024-05-01", 12, 9, "2", 1, 1, "D", 90, true, 2);  // another branch

    reconstruir(QString());
    EXPECT_EQ(compra(1), "11 2024-02-10 0.00 50.00");
    EXPECT_EQ(venta(1), "10 24.00 10.00");            // sales: the net price, per base unit
    EXPECT_EQ(compra(2), "99 2023-05-05 4.00 7.00");  // never bought, no previous year: as it was
    EXPECT_EQ(ultimos(10), "2024-02-10 1000 0000000001 2024-02-11 0000000005");
    EXPECT_EQ(ultimos(11), "2024-02-10 2000 0000000002 - -");
    EXPECT_EQ(ultimos(12), "2023-01-01 5 VIEJA - -");  // bought only in another branch: kept
    EXPECT_EQ(dialogs->lastText(), "Proceso de Actualizar Estadisticas Culminado con Exito");
}

// With the previous year's company: what this year lacks comes from there, the third party
// found by its NIT; an item never bought ends empty.
TEST_F(StatisticsRebuildTest, ThePreviousYearFillsWhatThisYearLacks)
{
    if (test::usingServer()) GTEST_SKIP() << "the path typed is a local file";
    const QString ruta = newDatabase(DatabaseKind::Company, QStringLiteral("ANTERIOR.FDB")).database;
    db::Connection anterior;
    anterior.setParams(test::testParams(ruta));
    anterior.open();
    auto enAnterior = [&](const char* sql) { db::Query(anterior, QString::fromUtf8(sql)).exec(); };

    db::Connection& c = company();
    tercero(c, 20, "800");
    tercero(c, 21, "801");
    run({"INSERT INTO MATERIAL (MATID, CODIGO) VALUES (2, 'X')", "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (3, 'Y')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (4, 'Z')", "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (5, 'W')",
         "INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (2, 1)", "INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (3, 1)",
         "INSERT INTO MATERIALSUC (MATID, SUCID, ULTPRO, PRECULTPROV) VALUES (4, 1, '7', 3)",
         "INSERT INTO MATERIALSUC (MATID, SUCID, ULTPRO, PRECULTPROV) VALUES (5, 1, '7', 3)"});
    // last year: item X (another key there) bought from NIT 800, item W from a NIT unknown
    // here; item Y's row remembers a purchase; third party 21 bought there in this branch
    tercero(anterior, 30, "800");
    tercero(anterior, 31, "999");
    tercero(anterior, 21, "801");
    enAnterior("INSERT INTO MATERIAL (MATID, CODIGO) VALUES (50, 'X')");
    enAnterior("INSERT INTO MATERIAL (MATID, CODIGO) VALUES (51, 'W')");
    enAnterior("INSERT INTO MATERIAL (MATID, CODIGO) VALUES (3, 'Y')");
    enAnterior(
        "INSERT INTO MATERIALSUC (MATID, SUCID, ULTPRO, FECULTPROV, CANULTPROV, PRECULTPROV) "
        "VALUES (3, 1, '44', '2023-06-30', 2, 15)");
    documento(anterior, 1, "FC", "00", "00000011", "2023-11-02", 30, 50, "2", 24, 2, "M", 120);
    documento(anterior, 2, "FC", "00", "00000012", "2023-11-03", 31, 51, "2", 1, 1, "D", 10);
    documento(anterior, 3, "FV", "00", "00000013", "2023-12-24", 21, 50, "7", 1, 1, "D", 10);
    anterior.close();

    reconstruir(ruta);
    EXPECT_EQ(compra(2), "20 2023-11-02 24.00 10.00");  // the price per base unit, of the base price
    EXPECT_EQ(compra(3), "44 2023-06-30 2.00 15.00");   // copied from last year's row
    EXPECT_EQ(compra(4), "- - 0.00 0.00");              // bought in neither year
    EXPECT_EQ(compra(5), "7 - -1.00 3.00");             // its supplier is unknown here: left alone
    EXPECT_EQ(ultimos(21), "- -1 - 2023-12-24 0000000013");
}

TEST_F(StatisticsRebuildTest, AWrongPathChangesNothing)
{
    run({"INSERT INTO MATERIAL (MATID, CODIGO) VALUES (1, 'A')", "INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (1, 1)",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, SUCID, FECASENTAD) "
         "VALUES (1, 'FC', '00', '1', '2024-01-01', 1, 1, '2024-01-01')",
         "INSERT INTO DEKARDEX (KARDEXID, MATID, CANMAT, PRECIOBASE) VALUES (1, 1, 1, 5)"});
    const QString ruta = folder.file(QStringLiteral("NO_EXISTE.FDB"));
    reconstruir(ruta);
    EXPECT_EQ(dialogs->lastText(), "No se pudo conectar con " + ruta);
    EXPECT_EQ(compra(1), "- - -1.00 -1.00");
}

}  // namespace
}  // namespace qor
