// The values of a document's lines and of an inventory note's lines: compounding discounts,
// prices with VAT included, the zero line, wholesale quantities, the fiscal cost of an
// impairment note, a run inside a caller's unit, a line locked elsewhere through every
// attempt and a commit that fails, each leaving nothing of the run and one warnings line;
// the loyalty points of an invoice and the screens open on a document shown again.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/services/process_warnings.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "core/services/audit_log.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/loyalty_points.h"
#include "invoicing/line_values.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class LineValuesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, FACTOR) VALUES (7, 'A1', 'ARTICULO', 12);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, FACTOR) VALUES (8, 'A2', 'CAJA DE SEIS', 6);
            INSERT INTO MATERIALSUC (MATID, SUCID, COSTO) VALUES (7, 1, 10);
            INSERT INTO MATERIALSUC (MATID, SUCID, COSTO) VALUES (8, 1, 10);
        )");
        GlobalC().gsucursal = 1;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        avisos = std::make_shared<CollectedWarnings>();
        anterior = setProcessWarnings(avisos);
    }
    void TearDown() override { setProcessWarnings(anterior); }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString q(const QString& sql) { return scalar(c(), sql); }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    EncabezadoValorar documento(const char* codcomp, const char* extra = "")
    {
        run(QStringLiteral("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO%1) "
                           "VALUES (1, 1, '%2', '00', '0001', 9, 'CO'%3)")
                .arg(QLatin1String(*extra ? ", DETERIORO" : ""), QLatin1String(codcomp),
                     *extra ? QStringLiteral(", '%1'").arg(QLatin1String(extra)) : QString()));
        return {.kardexId = "1", .codcomp = codcomp, .prefijo = "00", .numero = "0001"};
    }
    // id, item, unit, quantity, list price, discounts, VAT rate, stored base and VAT
    void linea(int id, int matid, const char* tipund, double cant, double lista, double d1 = 0, double d2 = 0,
               double porciva = 0, double base = 0, double iva = 0)
    {
        db::Query(c(), "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, CANLISTA, PRECIOLISTA, "
                       "DESCUENTO, DCTOADIC, PORCIVA, PRECIOBASE, PRECIOIVA) "
                       "VALUES (:ID, 1, :M, 1, :U, :C, :L, :D1, :D2, :P, :B, :I)")
            .bind("ID", id)
            .bind("M", matid)
            .bind("U", tipund)
            .bind("C", cant)
            .bind("L", lista)
            .bind("D1", d1)
            .bind("D2", d2)
            .bind("P", porciva)
            .bind("B", base)
            .bind("I", iva)
            .exec();
    }
    QString de(int id, const char* columnas)
    {
        return q(QStringLiteral("SELECT %1 FROM DEKARDEX WHERE DEKARDEXID = %2").arg(QLatin1String(columnas)).arg(id));
    }

    std::shared_ptr<CollectedWarnings> avisos;
    std::shared_ptr<ProcessWarnings> anterior;
};

}  // namespace

TEST_F(LineValuesTest, LinesOfASalesDocumentAndTheirTotals)
{
    const EncabezadoValorar h = documento("FV");
    linea(1, 7, "D", 1, 100, 10, 10);           // discounts compound: 81, not 80
    linea(2, 7, "M", 2.5, 10);                  // wholesale: 2.5 x 12 retail units
    linea(3, 7, "D", 0, 0, 0, 0, 19, 5000, 0);  // a zero line keeps its stored base
    ASSERT_TRUE(LineValues::CalValores(h, false)) << avisos->lines.join("\n").toStdString();
    EXPECT_EQ(de(1, "CAST(PRECIOVTA AS NUMERIC(18, 2)) || '/' || CAST(PARCVTA AS NUMERIC(18, 2))"), "81.00/81.00");
    EXPECT_EQ(de(2, "'' || CAST(CANMAT AS NUMERIC(18, 2))"), "30.00");
    EXPECT_EQ(de(3, "PRECIOBASE || '/' || PRECIOIVA || '/' || PARCVTA || '/' || PARCOSTO"),
              "5000.000000000000/950.0000000000000/5950.000000000000/0.000000000000000");
    EXPECT_EQ(q("SELECT CAST(VRBASE AS NUMERIC(18, 2)) || '/' || CAST(VRIVA AS NUMERIC(18, 2)) FROM KARDEX"),
              "5106.00/950.00");
    EXPECT_TRUE(avisos->lines.isEmpty());
}

TEST_F(LineValuesTest, APriceWithVatIncludedIsSplitIntoBaseAndVat)
{
    GlobalF().gPreIncIva = true;
    const EncabezadoValorar h = documento("FV");
    linea(1, 7, "D", 1, 119, 0, 0, 19);
    ASSERT_TRUE(LineValues::CalValores(h, false));
    EXPECT_EQ(de(1, "CAST(PRECIOBASE AS NUMERIC(18, 2)) || '/' || CAST(PRECIOIVA AS NUMERIC(18, 2)) || '/' || "
                    "CAST(PRECIONETO AS NUMERIC(18, 2))"),
              "100.00/19.00/119.00");
    EXPECT_EQ(q("SELECT '' || CAST(NETO AS NUMERIC(18, 2)) FROM KARDEX"), "119.00");
}

TEST_F(LineValuesTest, ALineLockedElsewhereLeavesNothingOfTheRunAndOneWarningsLine)
{
    const EncabezadoValorar h = documento("FV");
    linea(1, 7, "D", 1, 100);
    linea(2, 7, "D", 1, 50);
    db::Connection other("OTRA");
    other.setParams(c().params());
    other.open();
    db::Transaction tr(other, "BLOQUEO");
    tr.start();
    db::Query(other, "UPDATE DEKARDEX SET OBSMAT = OBSMAT WHERE DEKARDEXID = 2", &tr).exec();
    EXPECT_FALSE(LineValues::CalValores(h, false));
    tr.rollback();
    ASSERT_EQ(avisos->lines.size(), 1);
    EXPECT_TRUE(avisos->lines[0].startsWith("Documento No. FV000001: Inconsistencias al calcular valores: "))
        << avisos->lines[0].toStdString();
    EXPECT_EQ(q("SELECT IIF(PRECIOVTA IS NULL AND PARCVTA IS NULL, 'SIN TOCAR', 'ESCRITA') FROM DEKARDEX "
                "WHERE DEKARDEXID = 1"),
              "SIN TOCAR");
    EXPECT_EQ(q("SELECT COALESCE(TOTAL, -1) FROM KARDEX"), "-1");
    EXPECT_TRUE(GlobalC().gerror);
}

TEST_F(LineValuesTest, InventoryNoteLinesAtTheirCostAndItsTotal)
{
    const EncabezadoValorar h = documento("NI", "S");  // an impairment note
    linea(1, 8, "M", 3, 0);
    run("UPDATE DEKARDEX SET PRECIOVTA = 4, AJUSTECOSTOFISCAL = 2.5 WHERE DEKARDEXID = 1");
    linea(2, 7, "D", 0, 0);
    run("UPDATE DEKARDEX SET PARCOSTO = 7.005 WHERE DEKARDEXID = 2");

    // inside a caller's unit: nothing committed, true
    TGlobalC& g = GlobalC();
    c().setWorkTransaction(&g.IBCTD);
    Lib().StartTr(c(), g.IBCTD);
    ASSERT_TRUE(LineValues::CalValoresNI(h, false));
    EXPECT_TRUE(g.IBCTD.isActive());
    g.IBCTD.rollback();
    c().setAutoCommit(true);
    c().setWorkTransaction(nullptr);
    EXPECT_EQ(q("SELECT COALESCE(TOTAL, -1) FROM KARDEX"), "-1");

    ASSERT_TRUE(LineValues::CalValoresNI(h, false));
    EXPECT_EQ(de(1, "CAST(CANMAT AS NUMERIC(18, 2)) || '/' || PARCOSTO || '/' || PARCVTA || '/' || PARCOSTOFISCAL"),
              "18.00/12.00000000000000/12.00000000000000/2.500000000000000");
    EXPECT_EQ(de(2, "PARCOSTO"), "7.01");
    EXPECT_EQ(q("SELECT '' || CAST(TOTAL AS NUMERIC(18, 2)) FROM KARDEX"), "19.01");
}

TEST_F(LineValuesTest, ACommitThatFailsLeavesNothingOfTheRunAndOneWarningsLine)
{
    createCommitLock(c());
    // every transaction that writes a line touches the locked row when it commits
    run(R"(
        SET TERM ^ ;
        CREATE TRIGGER TOCAR_LINEAS FOR DEKARDEX AFTER UPDATE AS
        BEGIN
          RDB$SET_CONTEXT('USER_TRANSACTION', 'TOCAR', '1');
        END^
        SET TERM ; ^
    )");
    ASSERT_EQ(q("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TOCAR_LINEAS'"), "1");
    const EncabezadoValorar h = documento("FV");
    linea(1, 7, "D", 1, 100);
    db::Connection other("OTRA");
    other.setParams(c().params());
    other.open();
    db::Transaction tr(other, "BLOQUEO");
    tr.start();
    db::Query(other, "UPDATE CANDADO SET N = N WHERE ID = 1", &tr).exec();
    EXPECT_FALSE(LineValues::CalValores(h, false));
    tr.rollback();
    ASSERT_EQ(avisos->lines.size(), 1);
    EXPECT_EQ(avisos->lines[0], "Documento No. FV000001: No se pudo realizar el commit");
    EXPECT_EQ(auditLines().filter("No se pudo realizar el commit").size(), 1);
    EXPECT_EQ(q("SELECT IIF(PRECIOVTA IS NULL AND PARCVTA IS NULL, 'SIN TOCAR', 'ESCRITA') FROM DEKARDEX"),
              "SIN TOCAR");
    EXPECT_EQ(q("SELECT COALESCE(TOTAL, -1) FROM KARDEX"), "-1");

    // with progress the message is shown instead
    avisos->lines.clear();
    tr.start();
    db::Query(other, "UPDATE CANDADO SET N = N WHERE ID = 1", &tr).exec();
    EXPECT_FALSE(LineValues::CalValores(h, true));
    tr.rollback();
    EXPECT_EQ(dialogs->shown().back().text, "No se pudo realizar el commit");
    EXPECT_TRUE(avisos->lines.isEmpty());
}

TEST_F(LineValuesTest, AnInvoiceUpdatesItsCustomersPointsWhenPointsAreKept)
{
    struct Puntos : PuntosFidelidad {
        void ActPuntos(db::Transaction& tr, const QString& kardexId) override
        {
            EXPECT_TRUE(tr.isActive());
            documentos << kardexId;
        }
        QStringList documentos;
    };
    auto puntos = std::make_shared<Puntos>();
    auto previo = setPuntosFidelidad(puntos);
    TGlobalF& f = GlobalF();
    EncabezadoValorar h = documento("FV");
    h.cliente = "9";
    linea(1, 7, "D", 1, 100);
    ASSERT_TRUE(LineValues::CalValores(h, false));  // points not kept
    f.gmanejapuntos = true;
    f.gfactglopun = 1;
    ASSERT_TRUE(LineValues::CalValores(h, false));
    ASSERT_TRUE(LineValues::CalValoresVta(h, false));
    f.gSoloGanaPun = true;  // only customers with a card
    ASSERT_TRUE(LineValues::CalValores(h, false));
    run("UPDATE TERCEROS SET TARJETAPUNTOS = '123' WHERE TERID = 9");
    ASSERT_TRUE(LineValues::CalValores(h, false));
    h.codcomp = "DV";
    ASSERT_TRUE(LineValues::CalValores(h, false));
    setPuntosFidelidad(previo);
    f.gmanejapuntos = false;
    f.gSoloGanaPun = false;
    f.gfactglopun = 0;
    EXPECT_EQ(puntos->documentos, QStringList({"1", "1", "1"}));
}

TEST_F(LineValuesTest, ScreensOpenOnThePurchaseShowItsNewValuesAfterARunWithProgress)
{
    GlobalC().gadmin = true;
    const EncabezadoValorar h = documento("FC");
    linea(1, 7, "D", 2, 100);
    data::Dataset& compras = DatosF().TCompras;
    data::Dataset& lineas = DatosF().TDCompras;
    compras.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'FC'");
    compras.open();
    lineas.open();
    EXPECT_TRUE(lineas.field("PARCVTA").isNull());

    ASSERT_TRUE(LineValues::CalValores(h, true));  // no screen open on it: nothing read again
    EXPECT_TRUE(lineas.field("PARCVTA").isNull());

    PantallaFalsa pantalla{compras};
    ASSERT_TRUE(LineValues::CalValores(h, false));  // without progress: nothing read again
    EXPECT_TRUE(lineas.field("PARCVTA").isNull());
    ASSERT_TRUE(LineValues::CalValores(h, true));
    EXPECT_DOUBLE_EQ(lineas.field("PARCVTA").asFloat(), 200);
    EXPECT_EQ(compras.field("KARDEXID").asString(), "1");
    GlobalC().gadmin = false;
}
