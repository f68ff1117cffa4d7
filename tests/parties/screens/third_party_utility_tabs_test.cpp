// The utility tabs of the screen of third parties driven offscreen: shown only with utility
// billing, the cleaning components and their captions, the coded lists, the meter box, and
// the suspension dialog opened by "Servicio Suspendido" (suspend, then reinstate).

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "core/services/settings_store.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/suspension_dialog.h"
#include "parties/screens/third_party_tab_fixture.h"
#include "platform/db/connection.h"
#include "platform/ui/scripted_dialog_service.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class ThirdPartyUtilityTabsTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (2, 'N', 'NORTE');
            INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (3, 'R', 'RESIDENCIAL');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CIUDANEID, ZONA1, CLASIFICAID, CLIENTE, PROVEED,
                                  RESPONSABILIDADES, SN_MEDIDOR, MEDIDOR, CARACTERIZACION)
                VALUES (10, '10', '8001', 'ANA', 7, 2, 3, 'S', 'N', 'R-99-PN', 'S', 'M-1', '0');
            INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (7, '01', 'FALTA DE PAGO');
        )");
        GlobalC().gServPub = true;
    }
    TTerceros& editar()
    {
        TTerceros& f = abrir();
        f.PgTerceros->setCurrentIndex(TTerceros::ServPublicos);
        f.DBNavigator->press(NavButton::Edit);
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        return f;
    }
    static void elegir(TTerceros& f, const char* lista, int indice)
    {
        auto* c = de<QComboBox>(f, lista);
        c->setCurrentIndex(indice);
        emit c->activated(indice);
    }
    static QAction* item(TTerceros& f, const QString& texto)
    {
        for (QAction* a : f.popMenu->actions())
            if (a->text() == texto) return a;
        return nullptr;
    }
    static QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }
    static QString hoy() { return QDate::currentDate().toString("dd/MM/yyyy"); }
};

TEST_F(ThirdPartyUtilityTabsTest, TheTabsAndHistoryItemsShowOnlyWithUtilityBilling)
{
    GlobalC().gServPub = false;
    TTerceros& f = abrir();
    f.FormActivate();
    EXPECT_FALSE(f.PgTerceros->isTabVisible(TTerceros::ServPublicos));
    EXPECT_FALSE(f.PgTerceros->isTabVisible(TTerceros::SuiServPublicos));
    for (const char* t : {"Historial Suspención / Reinstalación", "Historico Servicios Publicos", "Historial de Medidor"})
        EXPECT_FALSE(item(f, QString::fromUtf8(t))->isVisible()) << t;
    for (const char* t : {"Lectura de Servicios", "Editar Observación de Suspensión"}) {
        EXPECT_TRUE(item(f, QString::fromUtf8(t))->isVisible()) << t;
        EXPECT_TRUE(item(f, QString::fromUtf8(t))->isEnabled()) << t;
    }
    GlobalC().gServPub = true;
    f.FormActivate();
    EXPECT_TRUE(f.PgTerceros->isTabVisible(TTerceros::SuiServPublicos));
    EXPECT_TRUE(item(f, QStringLiteral("Historial de Medidor"))->isVisible());
}

TEST_F(ThirdPartyUtilityTabsTest, WithPercentageComponentsTheCleaningBoxesReadShortAndTwoStayOff)
{
    SettingsStore::GrabaVar("GCOMPONENTEASEO", "S");
    TTerceros& f = editar();
    f.FormActivate();
    EXPECT_EQ(de<QCheckBox>(f, "DBChkSN_ASEO1")->text(), QString::fromUtf8("Recolección"));
    EXPECT_EQ(de<QCheckBox>(f, "DBChkSN_ASEO5")->text(), "Transporte");
    EXPECT_EQ(de<QCheckBox>(f, "DBChkSN_ASEO3")->text(), "Barrido");
    EXPECT_FALSE(de<QCheckBox>(f, "DBChkSN_ASEO1")->isEnabled());
    de<QCheckBox>(f, "DBChkAseo")->click();
    EXPECT_EQ(ds.field("SN_ASEO").asString(), "S");
    for (const char* n : {"DBChkSN_ASEO1", "DBChkSN_ASEO2", "DBChkSN_ASEO3", "DBChkSN_ASEO4", "DBChkSN_ASEO5",
                          "DBNROASEOSCOM", "cmbDsctoRecoleccion", "DBChkMantCompAseo"})
        EXPECT_TRUE(de<QWidget>(f, n)->isEnabled()) << n;
    EXPECT_FALSE(de<QCheckBox>(f, "dbchkLimpieza")->isEnabled());
    EXPECT_FALSE(de<QCheckBox>(f, "dbchkAprovechamiento")->isEnabled());
    de<QCheckBox>(f, "DBChkAseo")->click();
    EXPECT_FALSE(de<QCheckBox>(f, "DBChkSN_ASEO1")->isEnabled());
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyUtilityTabsTest, ListsStoreTheirCodeOnlyWhileEditing)
{
    TTerceros& f = abrir();
    EXPECT_EQ(de<QComboBox>(f, "cmbCaracterizacion")->currentText(), "0- SI");
    elegir(f, "cmbCaracterizacion", 2);  // browsing: nothing stored
    EXPECT_EQ(ds.field("CARACTERIZACION").asString(), "0");
    f.Act_TerLookup();
    EXPECT_EQ(de<QComboBox>(f, "cmbCaracterizacion")->currentText(), "0- SI");

    f.DBNavigator->press(NavButton::Edit);
    elegir(f, "cmbCaracterizacion", 2);
    EXPECT_EQ(ds.field("CARACTERIZACION").asString(), "1");  // "1- NO "
    elegir(f, "Cmbvivienda", 1);
    EXPECT_EQ(ds.field("CONDICIONES_ESP").asString(), "0");
    elegir(f, "cmbUbicacion", 3);
    EXPECT_EQ(ds.field("UBICACION").asString(), "3");  // "3-Centro Poblado"
    elegir(f, "cmbCaracterizacion", 0);
    EXPECT_EQ(ds.field("CARACTERIZACION").asString(), "");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyUtilityTabsTest, UntickingTheMeterBoxEmptiesTheMeter)
{
    TTerceros& f = editar();
    auto* medidor = de<QLineEdit>(f, "DBMEDIDOR");
    EXPECT_EQ(medidor->text(), "M-1");
    de<QCheckBox>(f, "DBChkMedidor")->click();
    EXPECT_FALSE(medidor->isEnabled());
    EXPECT_EQ(medidor->text(), "");
    EXPECT_EQ(ds.field("MEDIDOR").asString(), "");
    EXPECT_EQ(ds.field("SN_MEDIDOR").asString(), "N");
    de<QCheckBox>(f, "DBChkMedidor")->click();
    EXPECT_TRUE(medidor->isEnabled());
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyUtilityTabsTest, SuspendingThenReinstatingThroughTheDialog)
{
    TTerceros& f = editar();
    auto* casilla = de<QCheckBox>(f, "DBChkServSusp");
    ASSERT_TRUE(casilla->isEnabled());
    alAparecerModal([&](QWidget* w) {
        auto& d = *qobject_cast<THistoSuspensiones*>(w);
        EXPECT_EQ(d.GbDatos->title(), "Suspender");
        EXPECT_EQ(d.lblinformativo->text(), "");
        EXPECT_EQ(d.EdLectCorte->text(), "");
        EXPECT_EQ(d.MemoObserv->toPlainText(), "");
        EXPECT_EQ(d.EdValorSus->text(), "0");
        d.EdMotivo->setText("01");
        d.EdLectCorte->setText("350");
        dialogs->answerYes();  // suspend
        dialogs->answerNo();   // no invoice
        d.BtnAceptar->click();
    });
    casilla->click();
    EXPECT_EQ(uno("SELECT ESTADOSUSP || '|' || LECTURA || '|' || USUARIO FROM HISTOSUSP"), "S|350|ADMIN");
    EXPECT_EQ(de<QLineEdit>(f, "DBFECSUSPEND")->text(), hoy());
    EXPECT_EQ(ds.state(), DatasetState::Edit);  // what was typed elsewhere stays in the edit
    EXPECT_EQ(ds.field("SN_SUSPEND").asString(), "S");

    alAparecerModal([&](QWidget* w) {
        auto& d = *qobject_cast<THistoSuspensiones*>(w);
        EXPECT_EQ(d.GbDatos->title(), "Reinstalar");
        EXPECT_EQ(d.lblinformativo->text(), "SUSPENDIDO el " + hoy() + " por Motivo: 01");
        EXPECT_EQ(d.EdLectCorte->text(), "350");
        d.EdMotivo->setText("99");
        d.BtnAceptar->click();
        EXPECT_EQ(dialogs->lastText(), "Motivo no Existe");
        EXPECT_TRUE(d.isVisible());
        d.EdMotivo->setText("01");
        dialogs->answerYes();
        dialogs->answerNo();
        d.BtnAceptar->click();
    });
    casilla->click();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOSUSP"), "2");
    EXPECT_EQ(uno("SELECT COALESCE(CAST(FECSUSPEND AS VARCHAR(10)), 'NULO') FROM TERCEROSSELF WHERE TERID = 10"), "NULO");
    EXPECT_EQ(uno("SELECT SN_SUSPEND FROM TERCEROS WHERE TERID = 10"), "N");
    EXPECT_EQ(de<QLineEdit>(f, "DBFECSUSPEND")->text(), "//");  // the mask's separators alone
    f.DBNavigator->press(NavButton::Post);
    ASSERT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT SN_SUSPEND FROM TERCEROS WHERE TERID = 10"), "N");
}

TEST_F(ThirdPartyUtilityTabsTest, CancellingPutsTheBoxBackAndANewThirdPartyIsToldToSaveFirst)
{
    TTerceros& f = editar();
    auto* casilla = de<QCheckBox>(f, "DBChkServSusp");
    alAparecerModal([](QWidget* w) { qobject_cast<THistoSuspensiones*>(w)->Btncancelar->click(); });
    casilla->click();
    EXPECT_FALSE(casilla->isChecked());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOSUSP"), "0");
    f.DBNavigator->press(NavButton::Cancel);

    f.DBNavigator->press(NavButton::Insert);
    casilla->click();
    EXPECT_FALSE(casilla->isChecked());
    EXPECT_EQ(dialogs->lastText(), "Guarde primero el Tercero para poder Suspender o Reinstalar el Servicio");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyUtilityTabsTest, TheObservationOfTheLatestSuspensionIsEditedFromTheMenu)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        UPDATE TERCEROS SET SN_SUSPEND = 'S' WHERE TERID = 10;
        INSERT INTO HISTOSUSP (HISTOSUSPID, TERID, FECHA, MOTIVODEVID, ESTADOSUSP, OBSERVACION) VALUES (1, 10, '2026-05-01', 7, 'S', 'A');
        INSERT INTO HISTOSUSP (HISTOSUSPID, TERID, FECHA, MOTIVODEVID, ESTADOSUSP, OBSERVACION) VALUES (2, 10, '2026-05-02', 7, 'S', 'B');
    )");
    TTerceros& f = abrir();
    alAparecerModal([](QWidget* w) {
        auto& d = *qobject_cast<TObservHistoSusp*>(w);
        EXPECT_EQ(d.MemoObserv->toPlainText(), "B");
        d.MemoObserv->setPlainText("NUEVA");
        d.BtnAceptar->click();
    });
    item(f, QString::fromUtf8("Editar Observación de Suspensión"))->trigger();
    EXPECT_EQ(uno("SELECT LIST(OBSERVACION, '|') FROM (SELECT OBSERVACION FROM HISTOSUSP ORDER BY HISTOSUSPID)"), "A|NUEVA");

    item(f, QStringLiteral("Lectura de Servicios"))->trigger();  // utility billing has not installed it
    EXPECT_EQ(dialogs->lastText(), kVentanaNoDisponible);
}

}  // namespace
