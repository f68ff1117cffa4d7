// The line observation: a posted document keeps its data (or only its observation changes),
// every code is checked before anything is written, a cleared centre is null in both tables,
// and the observation shortcuts of OBSART.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/sales_invoice_line_observation.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using namespace qor::ventas;

namespace {

class LineObservationTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO CENTROS (CENID, NRO) VALUES (5, '500');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A1', 'UNO');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (1, 1, 'FV', 'FV', '10', 9);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CENID) VALUES (1, 1, 7, 1, 5);
            INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT, CENID) VALUES (1, 'ANTES', 5);
            INSERT INTO OBSART (OBSARTID, CODIGO, OBSERV) VALUES (1, 'AB', 'ENTREGA A DOMICILIO');
        )");
        contexto.dekardexid = 1;
        contexto.documento = "Factura";
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString q(const QString& sql) { return scalar(c(), sql); }

    ContextoObservacion contexto;
};

}  // namespace

TEST_F(LineObservationTest, APostedInvoiceChangesOnlyItsObservationAndOnlyWithTheSetting)
{
    contexto.asentada = "01/02/2026";
    EntradasObservacion in = leerObservacion(1, true);
    in.observacion2 = "DESPUES";
    in.centro = "";
    const auto r = aceptarObservacion(contexto, in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "Factura Asentada. No se puede modificar.");
    EXPECT_EQ(q("SELECT OBSMAT FROM DEKARDEXSELF"), "ANTES");

    contexto.vmodobs = true;
    EXPECT_FALSE(aceptarObservacion(contexto, in));
    EXPECT_EQ(q("SELECT OBSMAT || '/' || CENID FROM DEKARDEXSELF"), "DESPUES/5");
}

TEST_F(LineObservationTest, AnUnknownMandateWritesNothingAndAClearedCentreIsNullInBothTables)
{
    EntradasObservacion in = leerObservacion(1, true);
    EXPECT_EQ(in.centro, "500");
    in.observacion = "NUEVA 'CON' COMILLAS";
    in.mandato = "Z";
    in.centro = "";
    const auto r = aceptarObservacion(contexto, in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "Mandato No Existe!!!");
    EXPECT_EQ(q("SELECT OBSMAT FROM DEKARDEXSELF"), "ANTES");

    in.mandato = "";
    EXPECT_FALSE(aceptarObservacion(contexto, in));
    EXPECT_EQ(q("SELECT OBSMAT FROM DEKARDEXSELF"), "NUEVA 'CON' COMILLAS");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEXSELF WHERE CENID IS NULL"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE CENID IS NULL"), "1");
}

TEST_F(LineObservationTest, APeriodAfterAKnownCodeExpandsItAndAnUnknownOneIsLeftAlone)
{
    EXPECT_EQ(expandirObservacion("ENVIO .AB").value_or("-"), "ENVIO ENTREGA A DOMICILIO");
    EXPECT_EQ(expandirObservacion("ENVIO .ab").value_or("-"), "ENVIO ENTREGA A DOMICILIO");
    EXPECT_FALSE(expandirObservacion("ENVIO .ZZ"));
    EXPECT_FALSE(expandirObservacion("SIN PUNTO"));
}
