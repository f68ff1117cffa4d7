// The recurring items of a third party and of a rental contract, the commissions of a
// document (refused once the document is posted, read at each step) and the supplier
// certificates of an export sales line (the quantity to cover in the line's unit, what the
// certificate's purchase still has, what the line sold) on a fresh company database.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/commission_certificate_datasets.h"
#include "invoicing/recurring_item_datasets.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class SatelliteDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'CLIENTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (11, '800', '800', 'OTRO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, FACTOR) VALUES (7, 'A1', 'ARRIENDO', 12);
            INSERT INTO CONTRATOINM (CONTRATOINMID, NUMERO) VALUES (3, 'C-3');
            INSERT INTO TIPOCOMI (TIPOCOMIID, CODIGO, DESCRIP) VALUES (1, 'V1', 'VENTAS');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (100, 1, 'FV', 'FV', '1', 10);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (200, 1, 'FC', 'FC', '1', 11);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, TIPUND) VALUES (201, 200, 7, 23, 'D');
            INSERT INTO CP (CPID, CODIGO, KARDEXID) VALUES (1, 'CP1', 200);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, TIPUND) VALUES (101, 100, 7, 3, 'M');
        )");
        GlobalC().gsucursal = 1;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }

    QString guardar(data::Dataset& ds)
    {
        dialogs->clear();
        ds.post();
        return dialogs->lastText();
    }
    QString comision(const QString& porcentaje)
    {
        data::Dataset& ds = DatosF().TKardexCom;
        if (ds.state() == data::DatasetState::Browse && !ds.append()) return dialogs->lastText();
        pantalla.textos["EdTipoComision"] = "V1";
        pantalla.textos["DBPorcComi"] = porcentaje;
        ds.field("VRBASE").setValue(1000.0);
        ds.field("VRCOM").setValue(10.0);
        return guardar(ds);
    }
    QString certificado(double cantidad)
    {
        data::Dataset& ds = DatosF().TDekardexCP;
        if (ds.state() == data::DatasetState::Browse) ds.append();
        pantalla.textos["EdCodigoCP"] = "CP1";
        ds.field("CANTIDADCP").setValue(cantidad);
        return guardar(ds);
    }

    PantallaFalsa pantalla{&DatosF().TFacAuto, &DatosF().TFacAutoIn, &DatosF().TKardexCom, &DatosF().TDekardexCP};
};

TEST_F(SatelliteDatasetsTest, RecurringItemsOfAPartyAndOfAContract)
{
    data::Dataset& ter = DatosF().TTerceros;
    ter.setSql("SELECT * FROM TERCEROS WHERE TERID = 10");
    ter.open();
    abrirArticulosTercero();
    data::Dataset& fa = DatosF().TFacAuto;
    ASSERT_TRUE(fa.append());
    EXPECT_EQ(fa.field("TIPO").asString(), "V");
    EXPECT_EQ(fa.field("MONEDAEXT").asString(), "N");
    EXPECT_EQ(fa.field("CANTIDAD").asFloat(), 1);
    fa.field("VALOR").setValue(500.0);
    pantalla.textos["EdArticulo"] = "A1";
    pantalla.textos["Edcentro"] = "";
    pantalla.textos["Edtercero"] = "900";
    EXPECT_EQ(guardar(fa), "Tercero de Causación debe ser Diferente al Tercero!!!");
    EXPECT_EQ(pantalla.enfocado, "Edtercero");
    pantalla.textos["Edcentro"] = "ZZ";
    pantalla.textos["Edtercero"] = "";
    EXPECT_EQ(guardar(fa), "Centro de Costo NO EXISTE!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM FACAUTO"), "0");
    pantalla.textos["Edcentro"] = "";
    EXPECT_EQ(guardar(fa), "");
    EXPECT_EQ(uno("SELECT TERID || ' ' || MATID || ' ' || COALESCE(CENID, -1) || ' ' || COALESCE(TERID2, -1) FROM FACAUTO"),
              "10 7 -1 -1");
    EXPECT_EQ(fa.recordCount(), 1);
    pantalla.textos["Edtercero"] = "800";
    ASSERT_TRUE(fa.edit());
    EXPECT_EQ(guardar(fa), "");
    EXPECT_EQ(uno("SELECT TERID2 FROM FACAUTO"), "11");
    EXPECT_NE(auditLines().filter("Insertar Art. A1 de Fact. automática al tercero 900").size(), 0);

    abrirArticulosContrato(3);
    data::Dataset& fi = DatosF().TFacAutoIn;
    ASSERT_TRUE(fi.append());
    EXPECT_EQ(fi.field("TIPO").asString(), "P");
    EXPECT_EQ(fi.field("VALOR").asFloat(), 1);
    pantalla.textos["EdArticulo"] = "";
    EXPECT_EQ(guardar(fi), "Debe asignar un Artículo");
    pantalla.textos["EdArticulo"] = "A1";
    EXPECT_EQ(guardar(fi), "");
    EXPECT_EQ(uno("SELECT CONTRATOINMID || ' ' || TIPO FROM FACAUTOIN"), "3 P");
    EXPECT_NE(auditLines().filter("Insertar Art. A1 de Fact. automática del Contrato C-3").size(), 0);
}

TEST_F(SatelliteDatasetsTest, CommissionPercentagesFromZeroToOneHundredWhileTheDocumentIsNotPosted)
{
    abrirComisiones({100, "FV", "1", 1000});
    const std::pair<const char*, const char*> casos[] = {
        {"100.01", "Debe asignar un Porcentaje de Comisión válido"},
        {"-1", "Debe asignar un Porcentaje de Comisión válido"},
        {"abc", "Debe asignar un Porcentaje de Comisión válido"},
        {"", "Debe asignar el Valor del Porcentaje a Comisión de la Factura"},
        {"100", ""},
        {"0", ""}};
    for (const auto& [porcentaje, mensaje] : casos) EXPECT_EQ(comision(porcentaje), QString::fromUtf8(mensaje)) << porcentaje;
    EXPECT_EQ(uno("SELECT LIST(CAST(PORCCOMI AS INTEGER), ' ') FROM KARDEXCOM WHERE KARDEXID = 100"), "100 0");
    EXPECT_NE(auditLines().filter("Insertar Porcentaje de Comisión 100 de Documento FV1").size(), 0);

    // posted by another screen after this one was opened: no insert, edit or deletion
    run("UPDATE KARDEX SET FECASENTAD = CURRENT_TIMESTAMP WHERE KARDEXID = 100;");
    data::Dataset& ds = DatosF().TKardexCom;
    dialogs->clear();
    EXPECT_FALSE(ds.append());
    EXPECT_EQ(dialogs->lastText(), "No puede Insertar Porcentajes de Comisión porque el Documento esta Asentado");
    ds.first();
    EXPECT_FALSE(ds.edit());
    EXPECT_EQ(dialogs->lastText(), "No puede Editar Porcentajes de Comisión porque el Documento esta Asentado");
    ds.deleteRecord();
    EXPECT_EQ(dialogs->lastText(), "No puede Borrar Porcentajes de Comision porque el Documento esta Asentado");
    EXPECT_EQ(pantalla.enfocado, "EdBuscar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEXCOM"), "2");
}

TEST_F(SatelliteDatasetsTest, CertificateQuantitiesInTheLinesUnitAgainstThePurchaseAndTheSale)
{
    abrirCertificados(101);
    // 2 units of the larger unit (factor 12) need 24 bought: 23 are not enough
    EXPECT_EQ(certificado(2), "Cantidad Supera Existencia de CP!!");
    run("UPDATE DEKARDEX SET CANLISTA = 24 WHERE DEKARDEXID = 201;");
    EXPECT_EQ(certificado(2), "");
    EXPECT_EQ(uno("SELECT CPID || ' ' || CAST(CANTIDADCP AS INTEGER) FROM DEKARDEXCP WHERE DEKARDEXID = 101"), "1 2");

    // an edited row leaves its own quantity out of both sums
    run("UPDATE DEKARDEX SET CANLISTA = 36 WHERE DEKARDEXID = 201;");
    data::Dataset& ds = DatosF().TDekardexCP;
    ASSERT_EQ(ds.recordCount(), 1);
    ASSERT_TRUE(ds.edit());
    EXPECT_EQ(certificado(3), "");
    EXPECT_EQ(uno("SELECT CAST(CANTIDADCP AS INTEGER) FROM DEKARDEXCP"), "3");

    // a second row beyond what the line sold
    run("UPDATE DEKARDEX SET CANLISTA = 1000 WHERE DEKARDEXID = 201;");
    EXPECT_EQ(certificado(1), "Cantidad Digitada supera la Cantidad de la Venta!!");
    run("INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('NOCONTROLCPCI', 'S');");
    EXPECT_EQ(certificado(50), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXCP"), "2");

    // deleted in one unit, after the question
    dialogs->clear();
    dialogs->answerYes();
    ds.last();
    ds.deleteRecord();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXCP"), "1");
    EXPECT_EQ(ds.recordCount(), 1);
}

}  // namespace
