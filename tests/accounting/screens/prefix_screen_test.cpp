// The prefix screen driven offscreen: its lists from the record and back, system prefixes,
// the test prefix, the electronic-invoicing group, the resolution lookup against a loopback
// service, and the receipt texts kept per prefix.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/datos_c.h"
#include "accounting/resolution_lookup.h"
#include "accounting/screens/prefix_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/https_test_server.h"
#include "support/mail_fixture.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class PrefixScreenTest : public MailTest {
protected:
    void SetUp() override
    {
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO, FORMATOFACVTA, FORMATORECAJA, FORMAPAGO, TIPOFACTURA, CAJOMONE)
                VALUES ('RC', 'RECIBOS', 2, 4, 'CR', 'ELE', 'S');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO, FACTELECTRONICA, PREFE, RESOLUCION, PREFEND, NUMININDELE)
                VALUES ('FE', 'ELECTRONICA', 'S', 'FEV', '187', 'NDE', '1');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (50, 'EMP', '900123456-7', 'LA EMPRESA');
            INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GNITTEREMP', 'EMP');
        )");
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    TPrefijo& abrirEn(const QString& codigo)
    {
        TPrefijo& f = Screens::get<TPrefijo>();
        mostrar(f);
        EXPECT_TRUE(ds.locate("CODPREFIJO", codigo));
        f.btnListaClick();
        return f;
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    data::Dataset& ds = DatosC().TPrefijo;
};

}  // namespace

TEST_F(PrefixScreenTest, ListsFollowTheRecordAndSystemPrefixesStay)
{
    TPrefijo& f = abrirEn("RC");
    EXPECT_EQ(f.cmbFormatoFac->currentText(), "POS Estandar");
    EXPECT_TRUE(f.btnconfig->isEnabled());
    EXPECT_EQ(f.cmbFormatoRC->currentText(), "Estandar - POS");
    EXPECT_EQ(f.cmbFormaPago->currentText(), "Credito");
    EXPECT_EQ(f.cmbTipoFacturacion->currentText(), "Electronica");
    EXPECT_TRUE(f.chkCajon->isChecked());

    f.DBNavigator->press(NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PREFIJO WHERE CODPREFIJO = 'RC'"), "1");

    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_TRUE(f.EdCampo1->isReadOnly());
    f.cmbFormatoFac->setCurrentIndex(0);
    f.cmbTipoFacturacion->setCurrentIndex(1);
    f.cmbTipoFacturacion->activated(1);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT FORMATOFACVTA || '/' || FORMATORECAJA || '/' || FORMAPAGO || '/' || TIPOFACTURA "
                  "FROM PREFIJO WHERE CODPREFIJO = 'RC'"),
              "-1/4/CR/POS");
    EXPECT_FALSE(f.EdCampo1->isReadOnly());
}

TEST_F(PrefixScreenTest, TheTestPrefixAndTheElectronicGroup)
{
    TPrefijo& f = abrirEn("FE");
    EXPECT_FALSE(f.GrpFEL->isEnabled());
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_TRUE(f.GrpFEL->isEnabled());

    f.DBPrefijoFE->setFocus();
    f.DBPrefijoFE->selectAll();
    escribir("sett");
    f.DBDescripcion->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ds.field("NUMFINFACELE").asString(), "5000000");
    EXPECT_EQ(ds.field("RESOLUCION").asString(), "18760000001");
    EXPECT_EQ(ds.field("CLAVETECNICAFV").asString().size(), 40);
    EXPECT_EQ(ds.field("FECINIFEL").value().asDate(), QDate(2019, 1, 19));
    EXPECT_EQ(ds.field("PREFEDV").asString(), "SETT");
    EXPECT_EQ(ds.field("NUMFINDEVELE").asString(), "5000");

    // unticking and answering Yes empties the invoice and return data, not the debit notes
    dialogs->answerYes();
    f.DBChkFactElect->click();
    EXPECT_FALSE(f.GrpFEL->isEnabled());
    for (const char* c : {"PREFE", "RESOLUCION", "CLAVETECNICAFV", "PREFEDV", "NUMFINDEVELE"})
        EXPECT_TRUE(ds.field(c).isNull()) << c;
    EXPECT_EQ(ds.field("PREFEND").asString(), "NDE");
    EXPECT_EQ(ds.field("NUMININDELE").asString(), "1");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT FACTELECTRONICA || COALESCE(PREFE, 'nulo') || PREFEND FROM PREFIJO WHERE CODPREFIJO = 'FE'"),
              "NnuloNDE");
}

TEST_F(PrefixScreenTest, LeavingTheResolutionFetchesItsTechnicalKey)
{
    HttpsTestServer server(certificate);
    SettingsStore::GrabaVarAd(kClaveHostFel, server.hostPort());
    server.answer(200, R"([{"clavetecnica":"abc123","fechainicial":"2024-02-01","fechafinal":"2026-02-01",)"
                       R"("desde":"1000","hasta":"2000"}])");
    TPrefijo& f = abrirEn("FE");
    f.DBNavigator->press(NavButton::Edit);
    f.DBResolucion->setFocus();
    escribir("9");
    f.DBDescripcion->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/PREFIJO/GetDataResolucion?Cliente=900123456&resolucion=1879&prefijo=FEV");
    EXPECT_EQ(ds.field("CLAVETECNICAFV").asString(), "abc123");
    EXPECT_EQ(ds.field("NUMINIFACELE").asString(), "1000");
    EXPECT_EQ(ds.field("FECFINFEL").value().asDate(), QDate(2026, 2, 1));
    EXPECT_EQ(QApplication::focusWidget(), f.DBClaveTecnica);

    // a key already there is not asked for again; the button asks on demand
    server.answer(200, "{}");
    f.BtnClaveTecnicaClick();
    EXPECT_EQ(dialogs->lastText(), "Resolucion NO encontrada, Verificar datos digitados.");
    EXPECT_TRUE(ds.field("CLAVETECNICAFV").isNull());
    EXPECT_EQ(ds.field("NUMINIFACELE").asString(), "1000");  // only the key is emptied

    server.answer(503, "no disponible");
    f.BtnClaveTecnicaClick();
    EXPECT_EQ(dialogs->lastText(),
              "Inconsistencias al Buscar la Clave tecnica, El servidor respondió con un error (Código HTTP: 503)");

    db::runSqlScript(DatosCAux().IBCBDActual, "DELETE FROM VARIOS WHERE VARIAB = 'GNITTEREMP';");
    f.BtnClaveTecnicaClick();
    EXPECT_EQ(dialogs->lastText(), "Debe Configurar Tercero Empresa en Contabilidad !!!");
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(PrefixScreenTest, ReceiptTextsAreKeptPerPrefix)
{
    TPrefijo& f = abrirEn("RC");
    f.DBNavigator->press(NavButton::Edit);
    alAparecerModal([](QWidget* w) {
        auto& d = *static_cast<TConfiPosPrefijoCar*>(w);
        EXPECT_EQ(d.gcodpre, "RC");
        d.textos[0]->setText("GRACIAS POR SU PAGO");
        d.textos[8]->setText("PIE RC");
        d.BtnAceptar->click();
    });
    f.btnconfRC->click();
    EXPECT_EQ(SettingsStore::LeeVar("GRCPRE_ENCABEZADO1RC"), "GRACIAS POR SU PAGO");
    EXPECT_EQ(SettingsStore::LeeVar("GRCPRE_PIE4RC"), "PIE RC");
    EXPECT_TRUE(SettingsStore::ExisteVar("GRCPRE_ENCABEZADO2RC"));  // empty texts are written too
    f.DBNavigator->press(NavButton::Cancel);

    ASSERT_TRUE(ds.locate("CODPREFIJO", QString("FE")));
    f.DBNavigator->press(NavButton::Edit);
    alAparecerModal([](QWidget* w) {
        auto& d = *static_cast<TConfiPosPrefijoCar*>(w);
        EXPECT_EQ(d.textos[0]->text(), "");  // another prefix's texts
        d.BtnCancelar->click();
    });
    f.btnconfRC->click();
    EXPECT_FALSE(SettingsStore::ExisteVar("GRCPRE_ENCABEZADO1FE"));
}
