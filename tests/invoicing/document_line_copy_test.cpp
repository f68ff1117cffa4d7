// The steps a copy of one sales document into another shares: a combo component's cost at
// the branch's current cost rounded as every amount is, and a previous year's payment and
// withholding rows with the third party and empty amounts as each copy asks.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/document_line_copy.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using namespace qor::ventas;

namespace {

class DocumentLineCopyTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gsucursal = 1;
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (20, 'A1', 'COMBO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (21, 'C1', 'COMPONENTE');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, COSTO) VALUES (21, 21, 1, 1.005);
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (7, 'EF');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO) VALUES (50, 1, 'FV', 'FV', '50');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO) VALUES (51, 1, 'DV', 'DV', '51');
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANMAT) VALUES (501, 50, 20, 1);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANMAT) VALUES (511, 51, 20, 1);
            INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC) VALUES (501, 21, 1, 10);
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
};

TEST_F(DocumentLineCopyTest, AComponentsCostIsItsQuantityTimesTheCurrentCostRoundedHalfAwayFromZero)
{
    db::Transaction tr(c(), QStringLiteral("COPIA"));
    tr.start();
    const OrigenCopia o(tr, 50);
    copiarComponentes(o, db::Value(501LL), db::Value(511LL));
    tr.commit();
    // 1 x 1.005 is 1.00499... in binary: cents taken from its digits, never from the binary value
    EXPECT_EQ(scalar(c(), "SELECT MATID || '|' || CAST(COSTO * 100 AS INTEGER) FROM DEKDXCOMBO WHERE DEKARDEXID = 511"),
              "21|101");
}

TEST_F(DocumentLineCopyTest, APreviousYearsPaymentKeepsOrDropsItsThirdPartyAndEmptyAmountsAsTheCopyAsks)
{
    const db::ConnectParams p = newDatabase(DatabaseKind::Company, "ANTERIOR.FDB");
    db::Connection ant{"ANT"};
    ant.setParams(p);
    ant.open();
    db::runSqlScript(ant, R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (31, '700', '700', 'YA NO ESTA');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (70, 'EF');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO) VALUES (60, 1, 'FV', 'FV', '40');
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, TERID) VALUES (60, 70, 200, 30);
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, TERID) VALUES (60, 70, 100, 31);
    )");
    struct Caso {
        OpcionesFilas op;
        QString filas;    // FORMAPAGOID|VALOR|TERID|PLAZO of each row, "" when the copy stopped
        QString detenida;
    };
    const Caso casos[] = {
        {{}, "7|200|9|-,7|100|-|-", {}},  // the debit note's: a third party without counterpart dropped
        {{.cerosAnterior = true}, "7|200|9|0,7|100|-|0", {}},
        {{.terceroExigido = true, .cerosAnterior = true}, "", "Tercero 700 NO EXISTE, No se inserto Detalle!!!"},
    };
    for (const Caso& caso : casos) {
        db::Transaction tr(c(), QStringLiteral("COPIA"));
        tr.start();
        QString detenida;
        try {
            const OrigenCopia o(tr, 60, &ant);
            EXPECT_TRUE(copiarFilas(o, 51, FilasDocumento::Pagos, caso.op));
        } catch (const CopiaDetenida& d) {
            detenida = d.mensaje;
        }
        db::Query q(c(), "SELECT LIST(FORMAPAGOID || '|' || CAST(VALOR AS INTEGER) || '|' || "
                         "COALESCE(CAST(TERID AS VARCHAR(10)), '-') || '|' || "
                         "COALESCE(CAST(PLAZO AS VARCHAR(6)), '-')) "
                         "FROM (SELECT * FROM DEKARDEXFP WHERE KARDEXID = 51 ORDER BY DEKARDEXFPID)",
                    &tr);
        q.open();
        const QString filas = q.field(0).isNull() ? QString() : q.field(0).asString();
        tr.rollback();
        EXPECT_EQ(detenida, caso.detenida);
        if (caso.detenida.isEmpty()) EXPECT_EQ(filas, caso.filas);
    }
}

}  // namespace
