#include <gtest/gtest.h>

#include "core/services/operating_day.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

class OperatingDayTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gusuario = "2";
        GlobalC().gnomusuario = "CAJERO";
        Query(DatosCAux().IBCBDActual, "INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (2, 'CAJERO')").exec();
    }
    void kardex(const char* tipo, QDate fecha, bool posted = true)
    {
        Query q(DatosCAux().IBCBDActual, "INSERT INTO KARDEX (CODCOMP, FECHA, FECASENTAD) VALUES (:T, :F, :A)");
        q.bind("T", tipo).bind("F", QDateTime(fecha, QTime(0, 0)));
        q.bind("A", posted ? Value(QDateTime(fecha, QTime(9, 0))) : Value());
        q.exec();
    }
    const QDate d10{2026, 3, 10};
};

TEST_F(OperatingDayTest, InvoicesBeforeTheLatestPostedDayAreRefused)
{
    EXPECT_FALSE(OperatingDay::DiaOperativoF("F", d10));  // nothing posted yet: every date refused
    kardex("FV", d10);
    kardex("CT", d10.addDays(5));           // a quotation does not move the day
    kardex("FV", d10.addDays(7), false);    // nor an unposted invoice
    EXPECT_FALSE(OperatingDay::DiaOperativoF("F", d10.addDays(-1)));
    EXPECT_TRUE(OperatingDay::DiaOperativoF("F", d10));
    EXPECT_TRUE(dialogs->shown().empty());

    dialogs->answerYes();
    dialogs->answerYes();
    EXPECT_TRUE(OperatingDay::DiaOperativoF("F", d10.addDays(1)));
    EXPECT_EQ(dialogs->texts(),
              std::vector<QString>({"Día Operativo Actual: 10/03/2026.\nDesea cambiar a día Operativo:11/03/2026",
                                    "Confirme que desea cambiar día Operativo a 11/03/2026"}));
    dialogs->answerYes();
    dialogs->answerNo();
    EXPECT_FALSE(OperatingDay::DiaOperativoF("F", d10.addDays(1)));

    GlobalC().vweb = true;  // no one to ask in server mode
    EXPECT_FALSE(OperatingDay::DiaOperativoF("F", d10.addDays(1)));
}

TEST_F(OperatingDayTest, GrantedXG5AndReceivablesByTodayPass)
{
    Query(DatosCAux().IBCBDActual, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (2, 'XG5')").exec();
    EXPECT_TRUE(OperatingDay::DiaOperativoF("F", d10));
    Query(DatosCAux().IBCBDActual, "DELETE FROM DEUSUARIOS").exec();
    SettingsStore::GrabaVar("GDIAFECSIS", "S");
    EXPECT_TRUE(OperatingDay::DiaOperativoF("R", QDate::currentDate()));
    EXPECT_FALSE(OperatingDay::DiaOperativoF("D", QDate::currentDate().addDays(-1)));
}

TEST_F(OperatingDayTest, InvoicingDayFollowsTheServerClock)
{
    kardex("FV", d10);
    SettingsStore::GrabaVar("GACTDIAFAC", "S");
    SettingsStore::GrabaVar("GHORAFAC", "00:00");  // the day has already turned: today is the day
    const QDate today = QDate::currentDate();
    kardex("FV", today.addDays(-1));
    EXPECT_TRUE(OperatingDay::DiaOperativoF("F", today));
    EXPECT_EQ(SettingsStore::LeeVar("GFECHAOPERFACT"), today.toString("dd/MM/yyyy"));
    SettingsStore::GrabaVar("GHORAFAC", "99:99");  // not yet: the day before
    EXPECT_FALSE(OperatingDay::DiaOperativoF("F", today));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(OperatingDayTest, InformativeTextAndUnknownAreas)
{
    kardex("FV", d10);
    EXPECT_EQ(OperatingDay::DiaOperativo("F", d10.addDays(-2)), " FEC:08/03/2026 DOP:10/03/2026 MOD:FAC");
    EXPECT_EQ(OperatingDay::DiaOperativo("F", d10), " SIN DOP ");
    EXPECT_EQ(OperatingDay::DiaOperativo("C", d10), " SIN DOP ");
    EXPECT_THROW(OperatingDay::DiaOperativo("CONT", d10), std::invalid_argument);
    EXPECT_THROW(OperatingDay::DiaOperativoF("XX", d10), std::invalid_argument);
}

}  // namespace
