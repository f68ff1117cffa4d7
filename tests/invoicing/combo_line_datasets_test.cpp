// The components of a combo on one document line, on a fresh company database: a component
// checked, inserted under the line and logged with the combo and the document; an edit logged
// by what changed (the quantity at 3 decimals); a deletion asked, made at once and logged.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/combo_line_datasets.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PresuComboTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (11, 'A1', 'TORNILLO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (12, 'A2', 'TUERCA');
            INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD) VALUES (900, 12, 5);
        )");
        DatosF().gcodcombo = "CB";
        DatosF().gdocpresucombo = "FV01-77";
        abrirPresuCombo(ds, 500);
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }

    data::Dataset& ds = DatosF().TPresuCombo;
};

}  // namespace

TEST_F(PresuComboTest, ComponentsOfALineAreCheckedLoggedAndDeletedAtOnce)
{
    EXPECT_EQ(ds.recordCount(), 0);  // another line's components are not shown
    PantallaFalsa p{ds};
    ASSERT_TRUE(ds.append());
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().text, "Debe digitar el código del artículo");
    p.textos["EdArticulo"] = "ZZ";
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().text, "El código del artículo ZZ no existe");
    p.textos["EdArticulo"] = "A1";
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().text, "Debe digitar la cantidad del artículo");
    ds.field("CANTIDAD").setValue(1.0);
    ds.field("PRECIOC").setValue(250.0);
    EXPECT_FALSE(ds.post());  // inserted by statement: the dataset's own post stops
    EXPECT_EQ(uno("SELECT DEKARDEXID || '/' || MATID || '/' || CAST(CANTIDAD AS INTEGER) FROM DEKDXCOMBO "
                  "WHERE DEKARDEXID = 500"),
              "500/11/1");
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Artículo No. A1 en el Presupuesto Art. CB Doc. FV01-77"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("CODIGO").asString().trimmed(), "A1");
    EXPECT_EQ(ds.field("vrparcial").asFloat(), 250);

    // 1 -> 1.0004 is the same quantity at 3 decimals; -> 1.0005 is not
    const int antes = auditLines().size();
    ASSERT_TRUE(ds.edit());
    ds.field("CANTIDAD").setValue(1.0004);
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(auditLines().size(), antes);
    EXPECT_EQ(uno("SELECT CAST(CANTIDAD * 10000 AS INTEGER) FROM DEKDXCOMBO WHERE DEKARDEXID = 500"), "10004");
    ASSERT_TRUE(ds.edit());
    ds.field("CANTIDAD").setValue(1.0005);
    EXPECT_TRUE(ds.post());
    ASSERT_EQ(auditLines().size(), antes + 1);
    EXPECT_TRUE(auditLines().last().startsWith("Cambia Cant. del Art. A1 de 1 a 1.001 en Presupuesto del Art. CB Doc. FV01-77"));

    // another component typed in the box: the code change is logged
    ASSERT_TRUE(ds.edit());
    p.textos["EdArticulo"] = "A2";
    EXPECT_TRUE(ds.post());
    EXPECT_TRUE(auditLines().last().startsWith("Cambia Código de Art. de A1 a A2 en Presupuesto del Art. CB"));
    EXPECT_EQ(uno("SELECT MATID FROM DEKDXCOMBO WHERE DEKARDEXID = 500"), "12");

    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKDXCOMBO WHERE DEKARDEXID = 500"), "1");
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());  // deleted by statement, the list read again
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKDXCOMBO"), "1");  // the other line's row stays
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Artículo No. A2 en el Presupuesto del Art. CB Doc. FV01-77"));
}

TEST_F(PresuComboTest, ThePriceAndTheLineValueAreShownAsAmountsEachTimeTheListOpens)
{
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC) VALUES (500, 11, 2, 1234567.5);");
    for (int vez = 0; vez < 2; ++vez) {  // a reopened list keeps the format
        abrirPresuCombo(ds, 500);
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.field("PRECIOC").displayText(), "1,234,567.50");
        EXPECT_EQ(ds.field("vrparcial").displayText(), "2,469,135.00");
        ds.close();
    }
}
