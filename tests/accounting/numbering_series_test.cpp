// The numbering series as the numbering screen lists and corrects them: the series of the
// branch and the codes of a menu, a corrected number that the next posting advances under
// the series' lock, and a correction made stale by another workstation.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "accounting/numbering_series.h"
#include "core/lib/lib.h"
#include "core/services/document_numbering.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class NumberingSeriesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', '01', '000120');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', 'PO', 'A0090');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'DV', '01', '990');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'CC', '00', '0007');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (2, 'FV', '01', '000500');
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gcodsuc = "01";
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QStringList series()
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next())
            l << ds.field("CODCOMP").asString() + ds.field("CODPREFIJO").asString();
        return l;
    }
    data::Dataset& ds = DatosC().TConsecutivo;
};

}  // namespace

TEST_F(NumberingSeriesTest, TheBranchSeriesOfTheMenuCodes)
{
    EXPECT_EQ(codigosDeLista("FV,DV, RS,,PV"), (QStringList{"FV", "DV", "RS", "PV"}));
    abrirSeries(ds, 1, codigosDeLista("FV,DV,RS,PV,CT,NE"), "CODCOMP");
    EXPECT_EQ(series(), (QStringList{"DV01", "FV01", "FVPO"}));
    abrirSeries(ds, 1, {}, "CODPREFIJO");
    EXPECT_EQ(series().size(), 4);
    abrirSeries(ds, 1, codigosDeLista("FV,DV"), "CODPREFIJO", "p%");
    EXPECT_EQ(series(), QStringList{"FVPO"});
    abrirSeries(ds, 2, codigosDeLista("FV"), "CODCOMP", "*");
    EXPECT_EQ(series(), QStringList{"FV01"});
    // a code never reaches the statement: only its two characters are compared
    abrirSeries(ds, 1, {"FV') OR ('1'='1"}, "CODCOMP");
    EXPECT_EQ(series(), (QStringList{"FV01", "FVPO"}));
}

TEST_F(NumberingSeriesTest, ACorrectedNumberIsWhatTheNextPostingAdvances)
{
    struct Caso {
        const char* codcomp;
        const char* prefijo;
        const char* corregido;
        const char* siguiente;
    };
    const Caso casos[] = {{"FV", "01", "000123", "000124"}, {"FV", "PO", "A0099", "A0100"}, {"DV", "01", "999", "1000"}};
    abrirSeries(ds, 1, {}, "CODCOMP");
    for (const Caso& k : casos) {
        ASSERT_TRUE(ds.locate(QStringList{"CODCOMP", "CODPREFIJO"}, {QString(k.codcomp), QString(k.prefijo)}));
        ASSERT_TRUE(ds.edit());
        ds.field("CONSECUTIVO").setValue(k.corregido);
        ASSERT_TRUE(ds.post());
        EXPECT_TRUE(auditLines().contains(QStringLiteral("Grabar Consecutivo del Tipo %1 Prefijo %2 Suc.: 01")
                                              .arg(k.codcomp, k.prefijo)));
        EXPECT_EQ(DocumentNumbering::consec(k.codcomp, k.prefijo), k.siguiente);  // proposed, not stored

        TGlobalC& g = GlobalC();
        Lib().StartTr(c(), g.IBCTD);
        EXPECT_EQ(DocumentNumbering::TomarConsecutivo(k.codcomp, k.prefijo, g.IBCTD), k.siguiente);
        ASSERT_TRUE(Lib().CommitTr(g.IBCTD, false));
        EXPECT_EQ(DocumentNumbering::maxconsecutivo("1", k.codcomp, k.prefijo), k.siguiente);
    }
}

TEST_F(NumberingSeriesTest, AStaleCorrectionIsDropped)
{
    abrirSeries(ds, 1, {"CC"});
    ASSERT_TRUE(ds.edit());
    db::runSqlScript(c(), "UPDATE CONSECUTIVO SET CONSECUTIVO = '0008' WHERE CODCOMP = 'CC';");
    ds.field("CONSECUTIVO").setValue("0100");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Los datos han sido modificados por otro usuario");
    EXPECT_EQ(ds.field("CONSECUTIVO").asString(), "0008");
}
