// The pending changes of the scripts' cached table areas are dropped before a script runs;
// the plain query area 12, closed areas and unknown numbers are left alone.

#include <gtest/gtest.h>

#include <map>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::data;

namespace {

class Areas : public ScriptDataAreas {
public:
    Dataset* SelData(int area) override
    {
        const auto it = por.find(area);
        return it == por.end() ? nullptr : it->second;
    }
    std::map<int, Dataset*> por;
};

class LibScriptAreasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            CREATE TABLE CIUDADES (CIUDADID INTEGER NOT NULL PRIMARY KEY, NOMBRE VARCHAR(40));
            INSERT INTO CIUDADES VALUES (1, 'Cali');
        )");
    }
    static QueryDataset* cambiada(QueryDataset& ds)
    {
        ds.setCachedUpdates(true);
        ds.open();
        ds.edit();
        ds.field("NOMBRE").setValue("Pendiente");
        ds.post();
        return &ds;
    }
    QueryDataset tabla6{DatosCAux().IBCBDActual, "SELECT * FROM CIUDADES", "IBCFsTabla1"};
    QueryDataset tabla9{DatosCAux().IBCBDActual, "SELECT * FROM CIUDADES", "IBCFsTabla9"};
    QueryDataset consulta12{DatosCAux().IBCBDActual, "SELECT * FROM CIUDADES", "IBCFsConsulta6"};
    QueryDataset cerrada{DatosCAux().IBCBDActual, "SELECT * FROM CIUDADES", "IBCFsTabla2"};
};

TEST_F(LibScriptAreasTest, CachedTableAreasLosePendingChangesAndStayOpen)
{
    Lib().LimpiarSelDataCache();  // no areas installed: nothing to do

    auto areas = std::make_shared<Areas>();
    areas->por = {{6, cambiada(tabla6)}, {15, cambiada(tabla9)}, {12, cambiada(consulta12)}, {7, &cerrada}};
    cerrada.setCachedUpdates(false);
    auto antes = setScriptDataAreas(areas);
    Lib().LimpiarSelDataCache();
    setScriptDataAreas(antes);

    for (QueryDataset* ds : {&tabla6, &tabla9}) {
        EXPECT_TRUE(ds->active()) << ds->name().toStdString();
        EXPECT_TRUE(ds->cachedUpdates()) << ds->name().toStdString();
        EXPECT_FALSE(ds->updatesPending()) << ds->name().toStdString();
        EXPECT_EQ(ds->field("NOMBRE").asString(), "Cali");
    }
    EXPECT_TRUE(consulta12.updatesPending());
    EXPECT_FALSE(cerrada.active());
    EXPECT_FALSE(cerrada.cachedUpdates());
    EXPECT_EQ(scriptDataAreas().SelData(6), nullptr);
}

}  // namespace
