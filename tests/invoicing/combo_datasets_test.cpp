// The combo composition of an item on a fresh company database: a component checked,
// inserted and logged; an edit of its quantity logged only when it changes at 3 decimals;
// a deletion made at once and the list shown again.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/combo_datasets.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ComboTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (11, 'A1', 'TORNILLO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (13, 'CB', 'COMBO');
        )");
        DatosI().TMaterial.setSql("SELECT * FROM MATERIAL WHERE MATID = 13");
        DatosI().TMaterial.open();
        abrirCombo(ds, 13);
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }

    data::Dataset& ds = DatosF().TComboMat;
};

}  // namespace

TEST_F(ComboTest, ComponentsAreCheckedLoggedByWhatChangedAndDeletedAtOnce)
{
    PantallaFalsa p{ds};
    ASSERT_TRUE(ds.append());
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().text, "Debe digitar el código del artículo");
    p.textos["EdArticulo"] = "ZZ";
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().text, "El código del artículo ZZ no existe");
    p.textos["EdArticulo"] = "A1";
    ds.field("CANTIDAD").setValue(1.0);
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().text, "Debe digitar el precio del artículo");
    ds.field("PRECIOC").setValue(100.0);
    EXPECT_FALSE(ds.post());  // inserted by statement: the dataset's own post stops
    EXPECT_EQ(uno("SELECT MATID || '/' || MATIDHIJO || '/' || CAST(CANTIDAD AS INTEGER) FROM COMBOMAT"), "13/11/1");
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Artículo No. A1 al Combo del Artículo No. CB"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("vrparcial").asFloat(), 100);

    // 1 -> 1.0004 is the same quantity at 3 decimals; 1.0004 -> 1.0005 is not
    const int antes = auditLines().size();
    ASSERT_TRUE(ds.edit());
    ds.field("CANTIDAD").setValue(1.0004);
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(auditLines().size(), antes);
    EXPECT_EQ(uno("SELECT CAST(CANTIDAD * 10000 AS INTEGER) FROM COMBOMAT"), "10004");
    ASSERT_TRUE(ds.edit());
    ds.field("CANTIDAD").setValue(1.0005);
    EXPECT_TRUE(ds.post());
    ASSERT_EQ(auditLines().size(), antes + 1);
    EXPECT_TRUE(auditLines().last().startsWith("Cambia Cant. del Art. A1 de 1 a 1.001 del Combo del Art. CB"));

    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COMBOMAT"), "1");
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());  // deleted by statement, the list read again
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COMBOMAT"), "0");
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Artículo No. A1 del Combo del Artículo No. CB"));
}
