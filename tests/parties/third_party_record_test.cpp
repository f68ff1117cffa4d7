// The dataset of third parties without a window: the values of a new row, the name of
// each document type, the refusal of a repeated identification number, and the deletion
// refused while a voucher line names the third party (its companion rows go with it when
// nothing does).

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartyRecordTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T ORDER BY T.TERID");
        ds.open();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    void nuevo(const QString& nit, const QString& nittri)
    {
        ASSERT_TRUE(ds.append());
        ds.field("NIT").setValue(nit);
        ds.field("NITTRI").setValue(nittri);
        ds.field("NOMBRE").setValue("TERCERO " + nit);
        ds.post();
    }
    data::Dataset& ds = DatosF().TTerceros;
};

}  // namespace

TEST_F(ThirdPartyRecordTest, ANewRowStartsAsAnIdentityCardWithNoRoleAndNoAmounts)
{
    ASSERT_TRUE(ds.append());
    EXPECT_EQ(ds.field("TIPODOCIDEN").asString(), "C");
    for (const char* bandera : {"PROVEED", "VENDED", "PORRETEN", "TOMADOR", "CONDUCTOR", "PROPIETARIO", "CLIENTE", "COBRA",
                                "EMPLEADO", "FIADOR", "OTRO", "MOSTRADOR", "MESA"})
        EXPECT_EQ(ds.field(bandera).asString(), "N") << bandera;
    for (const char* valor : {"VRULTCOM", "VRULTVEN", "MAXCREDCXP", "MAXCREDCXC"})
        EXPECT_EQ(ds.field(valor).asFloat(), 0.0) << valor;
    EXPECT_EQ(ds.field("FECHCREAC").asDate(), QDate::currentDate());
    ds.field("NIT").setValue("900");
    ds.field("NITTRI").setValue("900");
    ds.post();
    EXPECT_EQ(ds.field("TipoDoc").asString(), "CEDULA");
    EXPECT_EQ(uno("SELECT TIPODOCIDEN || CLIENTE || PROVEED || CAST(MAXCREDCXC AS INTEGER) FROM TERCEROS WHERE NIT = '900'"), "CNN0");
}

TEST_F(ThirdPartyRecordTest, EachLetterReadsItsDocumentTypeNameAndAnUnknownOneReadsNothing)
{
    const struct {
        const char* letra;
        const char* nombre;
    } casos[] = {{"N", "NIT"}, {"T", "TARJETA"}, {"D", "C.C EXTRANJERO"}, {"L", "PPT"}, {"R", "RIF"}, {"X", ""}};
    int n = 10;
    for (const auto& c : casos) {
        const QString nit = QString::number(n++);
        db::runSqlScript(DatosCAux().IBCBDActual,
                         QString("INSERT INTO TERCEROS (NIT, NITTRI, TIPODOCIDEN) VALUES ('%1', '%1', '%2');").arg(nit, c.letra));
        ds.refresh();
        ASSERT_TRUE(ds.locate("NIT", nit));
        EXPECT_EQ(ds.field("TipoDoc").asString(), c.nombre) << c.letra;
    }
}

TEST_F(ThirdPartyRecordTest, ARepeatedIdentificationNumberIsToldAndNothingIsStored)
{
    nuevo("A1", "800100");
    dialogs->clear();
    nuevo("A2", "800100");
    EXPECT_EQ(dialogs->lastText(), "Nit Ya EXISTE!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NITTRI = '800100'"), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = 'A2'"), "0");
    EXPECT_FALSE(ds.locate("NIT", QString("A2")));
}

TEST_F(ThirdPartyRecordTest, AThirdPartyNamedByAVoucherLineStaysAndOneWithoutMovementGoesWithItsCompanions)
{
    nuevo("A1", "800100");
    nuevo("A2", "800200");
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'CC', '00', '1', 1);
        INSERT INTO DEMOVI (MOVID, TERID) SELECT 1, TERID FROM TERCEROS WHERE NIT = 'A1';
        INSERT INTO TERCEROSSELF (TERID) SELECT TERID FROM TERCEROS WHERE NIT = 'A2';
    )");
    ASSERT_TRUE(ds.locate("NIT", QString("A1")));
    dialogs->answerYes();
    ds.deleteRecord();
    EXPECT_EQ(dialogs->shown().front().text, "Eliminar Tercero");
    EXPECT_EQ(dialogs->lastText(), "Tercero tiene movimiento  en la tabla DEMOVI. No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = 'A1'"), "1");
    EXPECT_TRUE(ds.locate("NIT", QString("A1")));

    dialogs->answerNo();  // the question refused: nothing happens
    ds.deleteRecord();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = 'A1'"), "1");

    ASSERT_TRUE(ds.locate("NIT", QString("A2")));
    dialogs->answerYes();
    ds.deleteRecord();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = 'A2'"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROSSELF"), "0");
}
