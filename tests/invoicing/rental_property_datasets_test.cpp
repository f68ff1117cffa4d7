// The property business on a fresh company database: the values of a property offered for
// rent and for sale, the owners' shares, the state history written with the edit it
// follows (none when the edit is refused), a contract's extension kept in HISTOINM and its
// empty percentages stored as 0.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class RentalPropertyDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'DUENO');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (11, '901', '901', 'INQUILINO');
            INSERT INTO BARRIOIN (BARRIOINID, CODIGO, NOMBRE) VALUES (1, 'B1', 'CENTRO');
            INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (91, 'Z91', 'NORTE');
            INSERT INTO TIPOINM (TIPOINMID, CODIGO, DESCRIP) VALUES (1, 'CA', 'CASA');
            INSERT INTO ESTADOINM (ESTADOINMID, CODIGO, DESCRIP) VALUES (1, 'A', 'LIBRE');
            INSERT INTO ESTADOINM (ESTADOINMID, CODIGO, DESCRIP) VALUES (2, 'B', 'ARRENDADO');
        )");
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        DatosF().TInmo.open();
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    // A new property for rent and sale; the test changes what it checks before the post.
    data::Dataset& nuevo(const QString& codigo)
    {
        data::Dataset& ds = DatosF().TInmo;
        dialogs->clear();
        if (ds.state() == data::DatasetState::Browse) ds.append();
        ds.field("CODIGO").setValue(codigo);
        ds.field("FECHA").setValue(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        ds.field("PARAA").setValue("1");
        ds.field("PARAV").setValue("1");
        ds.field("VALORARR").setValue(1500000.0);
        ds.field("VALORVEN").setValue(1500000.0);
        ds.field("BARRIOINID").setValue(1);
        ds.field("ZONAID").setValue(91);
        ds.field("TIPOINMID").setValue(1);
        ds.field("DIRECCION").setValue("CALLE 1");
        ds.field("PROPIETARIO1").setValue(10);
        return ds;
    }
    QString grabar(data::Dataset& ds)
    {
        dialogs->clear();
        ds.post();
        return dialogs->lastText();
    }

    PantallaFalsa pantalla{&DatosF().TInmo, &DatosF().TConinm};
};

TEST_F(RentalPropertyDatasetsTest, ValuesAndOwnersShares)
{
    data::Dataset& ds = nuevo("I1");
    ds.field("PARAV").setValue("0");
    EXPECT_EQ(grabar(ds), "El inmueble tiene un valor para la venta, por favor revise si el inmueble es para la venta");
    ds.field("PARAV").setValue("1");
    ds.field("VALORARR").setValue(2000000.0);
    EXPECT_EQ(grabar(ds), "El valor para la venta debe ser mayor que el valor del arriendo");
    ds.field("VALORARR").setValue(1500000.0);
    ds.field("PORCPROP1").setValue(60.0);
    ds.field("PORCPROP2").setValue(30.0);
    EXPECT_EQ(grabar(ds), "La Suma de % Participacion de los Propietarios debe ser 100% ");
    EXPECT_EQ(pantalla.enfocado, "EdPorcProp1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM INMUEBLE"), "0");
    ds.field("PORCPROP2").setValue(40.0);
    EXPECT_EQ(grabar(ds), "");
    EXPECT_EQ(uno("SELECT ESTINM || ' ' || AVISO || ' ' || CAST(PORCPROP2 AS INTEGER) FROM INMUEBLE WHERE CODIGO = 'I1'"),
              "USADO 0 40");

    data::Dataset& otro = nuevo("I2");  // no shares at all
    EXPECT_EQ(grabar(otro), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM INMUEBLE"), "2");
}

TEST_F(RentalPropertyDatasetsTest, AChangeOfStateLeavesItsHistoryWithTheEdit)
{
    data::Dataset& ds = nuevo("I1");
    pantalla.textos["EdEstado"] = " A ";
    ASSERT_EQ(grabar(ds), "");
    EXPECT_EQ(uno("SELECT ESTADOINMID FROM INMUEBLE"), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOESTADOINM"), "0");  // a new property: none

    // the same edit refused for its owners writes nothing
    pantalla.textos["EdEstado"] = "B";
    ds.edit();
    ds.field("PORCPROP1").setValue(60.0);
    ds.field("PORCPROP2").setValue(30.0);
    EXPECT_EQ(grabar(ds), "La Suma de % Participacion de los Propietarios debe ser 100% ");
    ds.cancel();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOESTADOINM"), "0");

    ds.edit();
    EXPECT_EQ(grabar(ds), "");
    EXPECT_EQ(uno("SELECT ESTADOINMID FROM INMUEBLE"), "2");
    EXPECT_EQ(uno("SELECT ESTADOORIGEN || '>' || ESTADODESTINO || ' ' || IIF(CAST(FECHA AS DATE) = CURRENT_DATE, 'hoy', FECHA) FROM HISTOESTADOINM"),
              "1>2 hoy");

    pantalla.textos["EdEstado"] = "ZZ";
    ds.edit();
    EXPECT_EQ(grabar(ds), "No Existe el Estado del Inmueble ZZ");
    ds.cancel();
    pantalla.textos["EdEstado"] = "";  // emptied: no state, no history
    ds.edit();
    EXPECT_EQ(grabar(ds), "");
    EXPECT_EQ(uno("SELECT COALESCE(ESTADOINMID, 0) FROM INMUEBLE"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOESTADOINM"), "1");
}

TEST_F(RentalPropertyDatasetsTest, AnExtendedContractKeepsItsPeriod)
{
    ASSERT_EQ(grabar(nuevo("I1")), "");
    data::Dataset& con = DatosF().TConinm;
    con.open();
    con.append();
    con.field("NUMERO").setValue("C1");
    con.field("INMUEBLEID").setValue(uno("SELECT INMUEBLEID FROM INMUEBLE").toInt());
    con.field("ARRENDATARIO1").setValue(11);
    con.field("CANON").setValue(1000000.0);
    con.field("FECHAINI").setValue(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    dialogs->clear();
    EXPECT_EQ(grabar(con), "La fecha inicial no puede ser mayor que la fecha de vencimiento. ");
    con.field("FECHAFIN").setValue(QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_EQ(grabar(con), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CONTRATOINM WHERE FIANZA = 0 AND PORCOMISION = 0 AND PORCIVA = 0 AND PORCMORA = 0"),
              "1");

    con.edit();
    con.field("FECHAFIN").setValue(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    con.field("CANON").setValue(1100000.0);
    EXPECT_EQ(grabar(con), "");
    EXPECT_EQ(uno("SELECT CAST(CANON AS INTEGER) || ' ' || FECHA FROM HISTOINM"), "1000000 2024-12-31");
    EXPECT_EQ(uno("SELECT CAST(CANON AS INTEGER) || ' ' || FECHAFIN FROM CONTRATOINM"), "1100000 2025-12-31");
    con.edit();
    con.field("FECHAFIN").setValue(QDateTime(QDate(2025, 6, 30), QTime(0, 0)));  // earlier: no history
    EXPECT_EQ(grabar(con), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOINM"), "1");
    EXPECT_NE(auditLines().filter("se le ha modificado el valor del canon de").size(), 0);
}

}  // namespace
