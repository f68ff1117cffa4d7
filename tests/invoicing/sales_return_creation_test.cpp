// The first save of a sales return: its number and series, its link to the invoice returned
// and the copy of that invoice (lines on request with their companions and combo components,
// health data, mixed payments and withholdings always, a rental invoice's withholdings with
// the concepts of a return), from this year's database or the previous year's by business
// code; a stop keeps nothing of the return.

#include <gtest/gtest.h>

#include "sales_return_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class SalesReturnCreationTest : public SalesReturnFixture {
protected:
    void SetUp() override
    {
        SalesReturnFixture::SetUp();
        run(R"(
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (4, '01', 'PRINCIPAL');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (20, 'A1', 'COMBO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (21, 'C1', 'COMPONENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (22, 'P1', 'SENCILLO');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, COSTO) VALUES (21, 21, 1, 2.5);
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (7, 'EF');
            INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (7, 'RF');
            INSERT INTO COBERTURA (COBERTURAID, CODIGO) VALUES (5, 'C');
        )");
    }
    QString de(const QString& sql, const QString& id) { return q(QString(sql).replace("<ID>", id)); }
};

}  // namespace

TEST_F(SalesReturnCreationTest, TheSeriesMovesUpToTheNumberAndAStoredReturnIsAnnounced)
{
    run("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'DV', 'DV', '000124')");
    const QString id = grabar("000130", "CO");
    ASSERT_FALSE(id.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(serie(), "000130");
    EXPECT_EQ(devoluciones().field("KARDEXID").asString(), id);
    EXPECT_EQ(auditLines().filter("Insertar Devolución en Venta No. DV000130").size(), 1);
    EXPECT_TRUE(eventos.contains("EDIT_DEVVTA:" + id));
    EXPECT_TRUE(GlobalC().geninsert);
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF"), "0");  // no invoice, no link

    EXPECT_FALSE(grabar("000120", "CO").isEmpty());  // below the counter: the series stays
    EXPECT_EQ(serie(), "000130");
    EXPECT_FALSE(grabar("000131", "CO").isEmpty());  // the next number itself moves it
    EXPECT_EQ(serie(), "000131");
    EXPECT_FALSE(grabar("1000", "CO").isEmpty());  // compared as numbers
    EXPECT_EQ(serie(), "1000");

    dialogs->clear();
    grabar("000130", "CO");
    EXPECT_EQ(dialogs->lastText(), "Número de Devolución de Venta YA EXISTE !!!");
    EXPECT_EQ(serie(), "1000");
}

TEST_F(SalesReturnCreationTest, AnInvoiceOfThisYearIsCopiedWithItsCombosPaymentsAndConceptsAsTheUserAndScriptsDecide)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOVTA,
                              PRECIOBASE, PRECIONETO, PARCVTA, PRECIOCARBON)
          VALUES (501, 50, 20, 4, 'D', '7', 2, 2, 100, 100, 100, 100, 200, 3);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOVTA,
                              PRECIOBASE, PRECIONETO, PARCVTA)
          VALUES (502, 50, 22, 4, 'D', '7', 1, 1, 50, 50, 50, 50, 50);
        INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC) VALUES (501, 21, 4, 10);
        INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT) VALUES (502, 'SIN CAJA');
        INSERT INTO KARDEXSELF2 (KARDEXID, TIPOUSUA, COBERTURAID, TERID) VALUES (50, '01', 5, 9);
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, TERID) VALUES (50, 7, 250, 9);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (50, 7, 6);
    )");
    pantalla.textos["EdNrofactura"] = "FV50";
    pantalla.textos["EdContrato"] = "C-9";
    const QString lineasDe = "SELECT COUNT(*) || '|' || MIN(PRIORIDAD) || '|' || CAST(SUM(CANMAT) AS INTEGER) || '|' || "
                             "CAST(SUM(PRECIOCARBON) AS INTEGER) FROM DEKARDEX WHERE KARDEXID = <ID>";
    const QString resto = "SELECT (SELECT CAST(SUM(VALOR) AS INTEGER) FROM DEKARDEXFP WHERE KARDEXID = <ID>) || '|' || "
                          "(SELECT CAST(SUM(VALORDTO) AS INTEGER) FROM DEKARDEXDTO WHERE KARDEXID = <ID>) FROM RDB$DATABASE";
    const QString enlace = "SELECT FACTID || '|' || NROFACTDEV || '|' || CONTRATOHOS FROM KARDEXSELF WHERE KARDEXID = <ID>";
    const QString salud = "SELECT TIPOUSUA || '|' || COBERTURAID || '|' || TERID FROM KARDEXSELF2 WHERE KARDEXID = <ID>";

    // Yes: every line, the combo's components under its line only, the plain line's companion
    const QString si = grabar("1", "MU", {true});
    ASSERT_FALSE(si.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_TRUE(eventos.contains("INS_DEVVTA:50"));
    EXPECT_EQ(de(lineasDe, si), "2|4|3|3");
    EXPECT_EQ(de("SELECT LIST(M.CODIGO || '|' || CAST(C.CANTIDAD AS INTEGER) || '|' || CAST(C.PRECIOC AS INTEGER) || '|' || "
                  "CAST(C.COSTO AS INTEGER)) FROM DEKDXCOMBO C JOIN DEKARDEX D ON D.DEKARDEXID = C.DEKARDEXID "
                  "JOIN MATERIAL M ON M.MATID = D.MATID WHERE D.KARDEXID = <ID>",
                  si),
              "A1|4|10|10");
    EXPECT_EQ(de("SELECT S.OBSMAT FROM DEKARDEXSELF S JOIN DEKARDEX D ON D.DEKARDEXID = S.DEKARDEXID "
                 "WHERE D.KARDEXID = <ID>",
                 si),
              "SIN CAJA");
    EXPECT_EQ(de(enlace, si), "50|FV50|C-9");
    EXPECT_EQ(de(salud, si), "01|5|9");
    EXPECT_EQ(de(resto, si), "250|6");
    EXPECT_NE(de("SELECT COALESCE(CAST(TOTAL AS INTEGER), 0) FROM KARDEX WHERE KARDEXID = <ID>", si), "0");
    EXPECT_EQ(auditLines().filter("Insertar  Artículos automaticamente de la FV en Devolución en Venta No. DV1").size(), 1);

    // No: the link and the health data, the payments and concepts, no lines
    const QString no = grabar("2", "MU", {false});
    ASSERT_FALSE(no.isEmpty());
    EXPECT_EQ(de("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = <ID>", no), "0");
    EXPECT_EQ(de(enlace, no), "50|FV50|C-9");
    EXPECT_EQ(de(resto, no), "250|6");

    // a script that does not answer "S": no link, health data or lines (nothing asked), but
    // payments and concepts; a cash return takes no payment lines
    respuestaCopia = "N";
    const QString veto = grabar("3", "MU");
    ASSERT_FALSE(veto.isEmpty());
    EXPECT_EQ(de("SELECT COUNT(*) FROM KARDEXSELF WHERE KARDEXID = <ID>", veto), "0");
    EXPECT_EQ(de("SELECT COUNT(*) FROM KARDEXSELF2 WHERE KARDEXID = <ID>", veto), "0");
    EXPECT_EQ(de("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = <ID>", veto), "0");
    EXPECT_EQ(de(resto, veto), "250|6");
    const QString contado = grabar("4", "CO");
    EXPECT_EQ(de("SELECT COUNT(*) FROM DEKARDEXFP WHERE KARDEXID = <ID>", contado), "0");
}

TEST_F(SalesReturnCreationTest, ARentalInvoicesWithholdingsTakeTheConceptsOfAReturn)
{
    run(R"(
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (11, 'RTEFTEIVA');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (12, 'RTEICA');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (13, 'RTEIVA');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (21, 'DVFTE');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (22, 'DVRICA');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (23, 'DVRIVA');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD, CONTRATOINMID)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP, 3);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (50, 11, 1);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (50, 12, 2);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (50, 13, 3);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (50, 7, 4);
    )");
    SettingsStore::GrabaVar("GConceReteFteDV", "DVFTE");
    SettingsStore::GrabaVar("GConceReteICADV", "DVRICA");
    SettingsStore::GrabaVar("GConceReteIVADV", "DVRIVA");
    GlobalC().gInmobiliaria = true;
    pantalla.textos["EdNrofactura"] = "FV50";
    const QString id = grabar("1", "MU", {false});
    ASSERT_FALSE(id.isEmpty()) << dialogs->lastText().toStdString();
    // income tax whose code also holds "IVA" takes GConceReteFteDV's code, which holds neither
    EXPECT_EQ(de("SELECT LIST(C.CODIGO || '=' || CAST(D.VALORDTO AS INTEGER), ' ') FROM (SELECT * FROM DEKARDEXDTO "
                 "WHERE KARDEXID = <ID> ORDER BY DEKARDEXDTOID) D JOIN CONCEPTO C ON C.CONCID = D.CONCID",
                 id),
              "DVFTE=1 DVRICA=2 DVRIVA=3 RF=4");

    // a code the settings turn into one that does not exist stops the return
    SettingsStore::GrabaVar("GConceReteICADV", "NOESTA");
    dialogs->clear();
    EXPECT_TRUE(grabar("2", "MU", {false}).isEmpty());
    EXPECT_EQ(dialogs->lastText(), "Concepto de Retenciones NOESTA NO EXISTE, No se inserto Detalle!!!");
}

TEST_F(SalesReturnCreationTest, APreviousYearsInvoiceIsCopiedByCodeAndAMissingItemKeepsNothing)
{
    anoAnterior(R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
        INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (40, '01', 'PRINCIPAL');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (200, 'A1', 'COMBO');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (201, 'C1', 'COMPONENTE');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (202, 'B7', 'RETIRADO');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (70, 'EF');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (71, 'RF');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (60, 1, 'FV', 'FV', '40', 30, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOVTA,
                              PRECIOBASE, PRECIONETO, PARCVTA)
          VALUES (601, 60, 200, 40, 'D', '7', 2, 2, 100, 100, 100, 100, 200);
        INSERT INTO DEKARDEXSELF (DEKARDEXID, TERID) VALUES (601, 30);
        INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC) VALUES (601, 201, 4, 10);
        INSERT INTO KARDEXSELF2 (KARDEXID, TIPOUSUA, COBERTURAID, TERID) VALUES (60, '02', NULL, 30);
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, TERID) VALUES (60, 70, 200, 30);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO, TERID) VALUES (60, 71, 5, 30);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (61, 1, 'FV', 'FV', '41', 30, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT)
          VALUES (611, 61, 200, 40, 'D', '7', 1, 1);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT)
          VALUES (612, 61, 202, 40, 'D', '7', 1, 1);
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, TERID) VALUES (61, 70, 1, 30);
    )");
    run("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'DV', 'DV', '000005')");
    pantalla.textos["EdNrofactura"] = "FV40";
    pantalla.textos["EdContrato"] = "C-9";
    const QString id = grabar("000010", "MU", {true});
    ASSERT_FALSE(id.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_FALSE(eventos.contains("INS_DEVVTA:60"));  // no script for a previous year's invoice
    EXPECT_EQ(de("SELECT LIST(D.MATID || '|' || D.BODID || '|' || S.TERID || '|' || C.MATID || '|' || CAST(C.COSTO AS INTEGER)) "
                 "FROM DEKARDEX D JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID "
                 "JOIN DEKDXCOMBO C ON C.DEKARDEXID = D.DEKARDEXID WHERE D.KARDEXID = <ID>",
                 id),
              "20|4|9|21|10");
    EXPECT_EQ(de("SELECT FACTID || '|' || NROFACTDEV || '|' || COALESCE(CONTRATOHOS, '-') FROM KARDEXSELF "
                 "WHERE KARDEXID = <ID>",
                 id),
              "60|FV40|-");
    EXPECT_EQ(de("SELECT TIPOUSUA || '|' || TERID FROM KARDEXSELF2 WHERE KARDEXID = <ID>", id), "02|9");
    EXPECT_EQ(de("SELECT FORMAPAGOID || '|' || TERID || '|' || CAST(VALOR AS INTEGER) FROM DEKARDEXFP WHERE KARDEXID = <ID>", id),
              "7|9|200");
    EXPECT_EQ(de("SELECT CONCID || '|' || TERID FROM DEKARDEXDTO WHERE KARDEXID = <ID>", id), "7|9");
    EXPECT_EQ(auditLines().filter("Insertar  Artículos Automaticamente de la FV en Devolución en Venta No. DV000010").size(),
              1);
    EXPECT_EQ(serie(), "000010");

    // an item without counterpart here: the warning names it, and nothing of the return stays
    pantalla.textos["EdNrofactura"] = "FV41";
    dialogs->clear();
    EXPECT_TRUE(grabar("000011", "MU", {true}).isEmpty());
    EXPECT_EQ(dialogs->lastText(), "Articulo B7 NO EXISTE, No se inserto Detalle!!!");
    EXPECT_EQ(serie(), "000010");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID WHERE K.CODCOMP = 'DV'"), "1");
    EXPECT_EQ(auditLines().filter("DV000011").size(), 0);
}
