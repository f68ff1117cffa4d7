// Payment forms, their exchange rates and the amount ranges on a fresh company database: an
// advance's code and its bank's terminal, a code beginning "CIA" stored as an advance, an
// unknown third party refused with nothing written, a new range that starts inside another.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PaymentFormDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'BANCO AMIGO');
            INSERT INTO BANCO (BCOID, CODIGO) VALUES (5, 'BB001');
            INSERT INTO BANCO (BCOID, CODIGO) VALUES (6, 'XXA1');
        )");
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        DatosF().TFormaPago.open();
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    QString forma(const QString& codigo, const QString& tipo, const QString& banco, const QString& tercero = {})
    {
        data::Dataset& ds = DatosF().TFormaPago;
        dialogs->clear();
        if (ds.state() == data::DatasetState::Browse) ds.append();
        ds.field("CODIGO").setValue(codigo);
        ds.field("DESCRIP").setValue("FORMA " + codigo);
        pantalla.textos["cmbTipo"] = tipo;
        pantalla.textos["EdBanco"] = banco;
        pantalla.textos["EdTercero"] = tercero;
        ds.post();
        return dialogs->lastText();
    }
    QString rango(double ini, double fin)
    {
        data::Dataset& ds = DatosF().TImporte;
        dialogs->clear();
        if (ds.state() == data::DatasetState::Browse) ds.append();
        ds.field("RANGOINI").setValue(ini);
        ds.field("RANGOFIN").setValue(fin);
        ds.field("VRIMPORTE").setValue(1000.0);
        ds.post();
        return dialogs->lastText();
    }

    PantallaFalsa pantalla{&DatosF().TFormaPago, &DatosF().TImporte};
};

TEST_F(PaymentFormDatasetsTest, AdvancesAndTheirBanksAndUnknownThirdParties)
{
    EXPECT_EQ(forma("CIA1", "Contado", "XXA1"), "");
    EXPECT_EQ(uno("SELECT TIPO || ' ' || MONEDAEXT || ' ' || BCOID FROM FORMAPAGO WHERE CODIGO = 'CIA1'"), "8 N 6");

    // bank codes hold five characters: from the third on, "A1" and "001" differ
    EXPECT_EQ(forma("CEA1", "Anticipos", "BB001"),
              "El código del Banco debe contener el mismo terminal del código de la Forma de Pago");
    EXPECT_EQ(forma("XEA1", "Anticipos", "XXA1"),
              "El código para este tipo de forma de pago debe comenzar con la palabra CIA ");
    EXPECT_EQ(forma("CEA1", "Anticipos", "XXA1"), "");
    EXPECT_EQ(forma("EF", "Contado", ""), "Debe Asignar Banco a esta Forma Pago!!!");
    EXPECT_EQ(forma("EF", "Contado", "ZZ"), "Banco NO EXISTE!!!");

    // an unknown NIT is refused and nothing is written
    EXPECT_EQ(forma("CR", "Credito", "", "111"), "Tercero NO EXISTE!!!");
    EXPECT_EQ(pantalla.enfocado, "EdTercero");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM FORMAPAGO WHERE CODIGO = 'CR'"), "0");
    EXPECT_EQ(forma("CR", "Credito", "", "900"), "");
    EXPECT_EQ(uno("SELECT TERID FROM FORMAPAGO WHERE CODIGO = 'CR'"), "10");
    EXPECT_NE(auditLines().filter("Insertar Forma de Pago No. CR").size(), 0);
}

TEST_F(PaymentFormDatasetsTest, ANewRangeMayNotStartInsideAnother)
{
    DatosF().TImporte.open();
    EXPECT_EQ(rango(0, 100000), "");
    EXPECT_EQ(rango(100000, 200000), "El Rango Inicial ya Existe en Algunos de los Rangos Insertados!!!");
    EXPECT_EQ(rango(100000.01, 200000), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM IMPORTE"), "2");
    EXPECT_EQ(DatosF().TImporte.recordCount(), 2);
}

}  // namespace

namespace {

TEST_F(PaymentFormDatasetsTest, AGpsCompanysCityComesFromTheListInForce)
{
    db::runSqlScript(c(), "INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (4, '05001', 'MEDELLIN');");
    data::Dataset& ds = DatosF().TEmpresaGPS;
    ds.open();
    PantallaFalsa gps{ds};
    const auto guardar = [&](const QString& ciudad) {
        dialogs->clear();
        if (ds.state() == data::DatasetState::Browse) ds.append();
        ds.field("NOMBRE").setValue("RASTREO");
        ds.field("NIT").setValue("800");
        gps.textos["EdCiudad"] = ciudad;
        ds.post();
        return dialogs->lastText();
    };
    GlobalC().gtoken = "T";
    GlobalC().QCiudane = {CiudadServicio{.codigo = "11001", .nombre = "BOGOTA"}};
    EXPECT_EQ(guardar("05001"), "La ciudad 05001 no existe");  // only in CIUDANE
    EXPECT_EQ(guardar("11001"), "");
    EXPECT_EQ(uno("SELECT CODCIUDADAPI || ' ' || COALESCE(CIUDANEID, 0) FROM EMPRESAGPS"), "11001 0");
    GlobalC().gtoken.clear();
    GlobalC().QCiudane.clear();
    EXPECT_EQ(guardar("11001"), "La ciudad 11001 no existe");
    EXPECT_EQ(guardar("05001"), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM EMPRESAGPS WHERE CIUDANEID = 4"), "1");
}

}  // namespace
