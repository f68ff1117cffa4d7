// The first two tabs of the screen of third parties driven offscreen: the e-mail check,
// "Mesa" and "Mostrador", the legal representative's document type, the city's exit, the
// zone lock, the photo with its loaders and notice, the record display applied to the
// controls; the fiscal-responsibilities picker and the CRM history.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/crm_history_screen.h"
#include "parties/screens/fiscal_responsibilities_dialog.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_general_tabs.h"
#include "parties/screens/third_party_pictures.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "platform/ui/progress.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"
#include "parties/screens/third_party_tab_fixture.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class ThirdPartyGeneralTabsTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE, DEPARTAMENTO) VALUES (7, '05001', 'MEDELLIN', 'ANTIOQUIA');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CIUDANEID) VALUES (10, '10', '8001', 'ANA', 7);
        )");
    }
    // A picture file in the test folder.
    QString imagen(const QString& nombre, const char* formato)
    {
        QImage i(4, 4, QImage::Format_RGB32);
        i.fill(Qt::red);
        const QString ruta = folder.path() + "/" + nombre;
        EXPECT_TRUE(i.save(ruta, formato));
        return ruta;
    }
};

}  // namespace

TEST_F(ThirdPartyGeneralTabsTest, TheDisplayFillsTheCodeFieldsAndTheEditRulesOfTheGeneralTabHold)
{
    TTerceros& f = abrir();
    auto* ciudad = de<QLineEdit>(f, "edciudad");
    EXPECT_EQ(ciudad->text(), "05001");
    EXPECT_EQ(de<QLabel>(f, "lbnomciudad")->text(), "MEDELLIN");
    EXPECT_TRUE(de<QLabel>(f, "lfoto")->isVisibleTo(&f));  // no photo: the placeholder

    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    // the legal representative's document type
    auto* tipo = de<QComboBox>(f, "cmbTipoDocRLegal");
    tipo->setCurrentIndex(6);
    emit tipo->activated(6);
    EXPECT_EQ(ds.field("TIPODOCRLEGAL").asString(), "F");
    // "Mesa" ticked, then "Mostrador" clicked: "Mesa" is unticked
    auto* mesa = de<QCheckBox>(f, "DBChkMesa");
    auto* mostrador = de<QCheckBox>(f, "DBChkMostrador");
    ASSERT_TRUE(mesa->isEnabled());
    mesa->click();
    EXPECT_EQ(ds.field("MESA").asString(), "S");
    mostrador->click();
    EXPECT_FALSE(mesa->isChecked());
    EXPECT_EQ(ds.field("MESA").asString(), "N");
    EXPECT_EQ(ds.field("MOSTRADOR").asString(), "S");
    // a city code CIUDANE lacks empties the name, CIUDAD and DEPARTAMENTO
    f.PgTerceros->setCurrentIndex(TTerceros::DatosGenerales);
    ciudad->setFocus();
    ciudad->setText("99999");
    de<QLineEdit>(f, "DBTelefono1")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(de<QLabel>(f, "lbnomciudad")->text(), "");
    EXPECT_EQ(ds.field("CIUDAD").asString(), "");
    EXPECT_EQ(ds.field("DEPARTAMENTO").asString(), "");
    ciudad->setFocus();
    ciudad->setText("05001");
    de<QLineEdit>(f, "DBTelefono1")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ds.field("CIUDAD").asString(), "MEDELLIN");
    EXPECT_EQ(ds.field("DEPARTAMENTO").asString(), "ANTIOQUIA");
    // Enter moves along the tab's chain; in the observations only from the caret's start
    tecla(de<QLineEdit>(f, "DBRepresentante"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), de<QWidget>(f, "DBNITRepresentante"));
    auto* obs = de<QPlainTextEdit>(f, "DBObservaciones");
    obs->setFocus();
    obs->setPlainText("LINEA");
    obs->moveCursor(QTextCursor::End);
    tecla(obs, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QApplication::focusWidget(), obs);
    obs->moveCursor(QTextCursor::Start);
    tecla(obs, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QApplication::focusWidget(), de<QWidget>(f, "DBMatriculaMercantil"));
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_FALSE(mesa->isEnabled());
}

TEST_F(ThirdPartyGeneralTabsTest, InPortalModeTheCityIsPickedOnlyAndItsCodeGoesToThePostalCodeWhenItFits)
{
    GlobalC().gtoken = "TOKEN";
    GlobalC().QCiudane = {CiudadServicio{.codigo = "05001", .nombre = "MEDELLIN", .departamento = "ANTIOQUIA"},
                          CiudadServicio{.codigo = "1234567", .nombre = "LARGA", .departamento = "OTRO"}};
    TTerceros& f = abrir();
    auto* ciudad = de<QLineEdit>(f, "edciudad");
    EXPECT_TRUE(ciudad->isReadOnly());
    EXPECT_TRUE(de<QLineEdit>(f, "EdCiudadLabora")->isReadOnly());
    f.DBNavigator->press(NavButton::Edit);
    const auto salir = [&](const QString& codigo) {
        ciudad->setFocus();
        ciudad->setText(codigo);
        de<QLineEdit>(f, "DBTelefono1")->setFocus();
        QApplication::processEvents();
    };
    salir("05001");
    EXPECT_EQ(ds.field("CODPOSTAL").asString(), "05001");
    EXPECT_EQ(ds.field("DEPARTAMENTO").asString(), "ANTIOQUIA");
    // a code longer than the column (VARCHAR(6)) leaves the postal code as it was
    salir("1234567");
    EXPECT_EQ(ds.field("CIUDAD").asString(), "LARGA");
    EXPECT_EQ(ds.field("CODPOSTAL").asString(), "05001");
    salir("99");
    EXPECT_EQ(de<QLabel>(f, "lbnomciudad")->text(), "");
    EXPECT_EQ(ds.field("CODPOSTAL").asString(), "");
    f.DBNavigator->press(NavButton::Cancel);
    GlobalC().gtoken.clear();
    GlobalC().QCiudane.clear();
}

TEST_F(ThirdPartyGeneralTabsTest, AnEmailWithoutADotKeepsTheFocusWhileTheSettingAsksForIt)
{
    SettingsStore::GrabaVar("GCHKOBLIMAILTER", "S");
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Edit);
    f.PgTerceros->setCurrentIndex(TTerceros::DatosAdicionales);
    auto* email = de<QLineEdit>(f, "DBEmail");
    struct Caso {
        const char* texto;
        bool pasa;
    };
    for (const Caso& c : {Caso{"ana@correo", false}, Caso{"@correo.co", false}, Caso{"ana@correo.co", true}}) {
        dialogs->clear();
        email->setFocus();
        email->setText(c.texto);
        de<QLineEdit>(f, "DBEmailEmp")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget() == email, !c.pasa) << c.texto;
        EXPECT_EQ(dialogs->lastText(), c.pasa ? "" : "Debe Digitar una Cuenta de Correo Al Cliente!!") << c.texto;
    }
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyGeneralTabsTest, AFixedZoneIsReadOnlyAndSpaceOpensNoPicker)
{
    SettingsStore::GrabaVar("GZONAFIJA", "S");
    GlobalC().gadmin = false;
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (1, '102');");
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    auto* zona = de<QLineEdit>(f, "EdZona1");
    EXPECT_TRUE(zona->isReadOnly());
    zona->setFocus();
    tecla(zona, Qt::Key_Space, Qt::NoModifier, " ");  // a picker would wait here for the user
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(zona->text(), "");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyGeneralTabsTest, PicturesGoThroughTheirLoaderAndAnotherExtensionIsOnlyNoted)
{
    const QString jpg = imagen("foto.JPG", "JPEG");
    const QString png = imagen("firma.png", "PNG");
    const QString jpeg = imagen("otra.jpeg", "JPEG");
    EXPECT_EQ(cargarImagenTercero(jpg).cargador, CargadorImagen::Jpeg);
    EXPECT_FALSE(cargarImagenTercero(jpg).imagen.isNull());
    EXPECT_EQ(cargarImagenTercero(png).cargador, CargadorImagen::Plataforma);
    EXPECT_FALSE(cargarImagenTercero(png).imagen.isNull());
    EXPECT_TRUE(cargarImagenTercero("").imagen.isNull());
    EXPECT_TRUE(cargarImagenTercero(folder.path() + "/falta.jpg").imagen.isNull());

    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Edit);
    auto* ruta = de<QLineEdit>(f, "Edrutafoto");
    auto* espacio = de<QLabel>(f, "lfoto");
    // the button's dialog starts in the user's folder and its choice is loaded
    QString inicio;
    elegirArchivoImagen() = [&](const QString&, const QString& desde, const QString&) -> std::optional<QString> {
        inicio = desde;
        return jpeg;
    };
    de<QToolButton>(f, "BtnArchivo")->click();
    elegirArchivoImagen() = nullptr;
    EXPECT_EQ(inicio, QDir::homePath());
    EXPECT_EQ(ruta->text(), jpeg);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("Las imagenes deben ser de extensión .JPG o .BMP "));
    EXPECT_FALSE(espacio->isVisibleTo(&f));
    EXPECT_FALSE(de<QLabel>(f, "imgfoto")->pixmap().isNull());
    // an empty path shows the placeholder without a notice
    dialogs->clear();
    ruta->setFocus();
    ruta->clear();
    de<QLineEdit>(f, "Edrutafirma")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(espacio->isVisibleTo(&f));
    EXPECT_EQ(dialogs->lastText(), "");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyGeneralTabsTest, TheResponsibilitiesPickerAnswersTheTickedCodesOrTheCallersText)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO RESPONSABILIDADFISCAL (RESPONSABILIDADID, CODIGO, DESCRIPCION) VALUES (2, 'O-13', 'Gran contribuyente');
        INSERT INTO RESPONSABILIDADFISCAL (RESPONSABILIDADID, CODIGO, DESCRIPCION) VALUES (3, 'R-99', 'Otra');)");
    const auto marcadas = [](QWidget* w) {
        auto* l = w->findChild<QListWidget*>("lstResponsabilidades");
        QStringList m;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) m << l->item(i)->text().left(8).trimmed();
        return m;
    };
    // the accept runs under the progress window, one step a line, closed at the end
    struct Progreso : ui::ProgressReporter {
        void show(const QString& m) override { textos << m; }
        void setItem(const QString& i) override { textos << i; }
        void setMaximum(int m) override { maximo = m; }
        void setPosition(int p) override { posicion = p; }
        void close() override { textos << "cerrada"; }
        QStringList textos;
        int maximo = -1;
        int posicion = -1;
    };
    auto progreso = std::make_shared<Progreso>();
    const std::shared_ptr<ui::ProgressReporter> anterior = ui::setProgressReporter(progreso);
    QStringList vistas;
    int lineas = 0;
    alAparecerModal([&](QWidget* w) {
        vistas = marcadas(w);
        lineas = w->findChild<QListWidget*>("lstResponsabilidades")->count();
        w->findChild<QPushButton*>("BtnAceptar")->click();
    });
    EXPECT_EQ(TSelecResponsabilidades::elegir("R-99-PN;O-13"), "O-13;R-99-PN");
    ui::setProgressReporter(anterior);
    EXPECT_EQ(vistas, QStringList({"O-13", "R-99-PN"}));  // "R-99" is not part of "R-99-PN"
    EXPECT_EQ(progreso->textos, QStringList({"Responsabilidad Fiscal", "Un momento por favor", "cerrada"}));
    EXPECT_GT(lineas, vistas.size());
    EXPECT_EQ(progreso->maximo, lineas);  // every line of the list, ticked or not
    EXPECT_EQ(progreso->posicion, lineas);
    alAparecerModal([&](QWidget* w) {
        auto* l = w->findChild<QListWidget*>("lstResponsabilidades");
        for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(Qt::Unchecked);
        w->findChild<QPushButton*>("BtnAceptar")->click();
    });
    EXPECT_EQ(TSelecResponsabilidades::elegir("R-99-PN"), "");
    alAparecerModal([](QWidget* w) { w->findChild<QPushButton*>("BtnCancelar")->click(); });
    EXPECT_EQ(TSelecResponsabilidades::elegir("R-99-PN"), "R-99-PN");
    // "Seleccionar Todos", then the window's close button: the caller's text
    alAparecerModal([](QWidget* w) {
        w->findChild<QCheckBox*>("chkSelTodos")->click();
        w->close();
    });
    EXPECT_EQ(TSelecResponsabilidades::elegir("O-13"), "O-13");
    EXPECT_EQ(GlobalC().gexporta, "");
}

TEST_F(ThirdPartyGeneralTabsTest, TheCrmHistoryListsEachCaseWithItsLatestFollowUp)
{
    SettingsStore::GrabaVar("GRUTACONTRATO", folder.path() + "/NOESTA.FDB");
    THistorialCRMTer::mostrar("10");
    EXPECT_TRUE(dialogs->lastText().startsWith("Debe Digitar Correctamente la Ruta Servidor:Ruta de la Base de contratos"));

    const db::ConnectParams p = newDatabase(DatabaseKind::Company, QStringLiteral("CONTRATOS.FDB"));
    db::Connection c;
    c.setParams(p);
    c.open();
    db::runSqlScript(c, R"(
        CREATE TABLE LLAMADAS (LLAMADAID INTEGER, NUMERO VARCHAR(10), FECHA DATE, CLIENTE INTEGER);
        CREATE TABLE DELLAMADAS (DELLAMADAID INTEGER, LLAMADAID INTEGER, FECHA DATE, HORAINI TIME, HORAFIN TIME,
                                 SOLUCION VARCHAR(200), VISTOID INTEGER, TIPOEVENTOID INTEGER, GRUPOID INTEGER,
                                 SOLUCIONA INTEGER, REASIGNADO INTEGER, CLASIFICACION INTEGER);
        CREATE TABLE VISTOS (VISTOID INTEGER, CODIGO VARCHAR(5), DESCRIPCION VARCHAR(40));
        CREATE TABLE TIPOEVENTOS (TIPOEVENTOID INTEGER, CODIGO VARCHAR(5), DESCRIPCION VARCHAR(40));
        CREATE TABLE GRUPO (GRUPOID INTEGER, CODIGO VARCHAR(5), DESCRIPCION VARCHAR(40));
    )");
    db::runSqlScript(c, R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (50, '10', '8001', 'ANA');
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (51, 'SOP', 'SOP', 'SOPORTE');
        INSERT INTO VISTOS VALUES (1, 'A', 'ABIERTO');
        INSERT INTO VISTOS VALUES (2, 'C', 'CERRADO');
        INSERT INTO LLAMADAS VALUES (1, 'C-1', '2026-01-10', 50);
        INSERT INTO LLAMADAS VALUES (2, 'C-2', '2026-02-10', 50);
        INSERT INTO DELLAMADAS VALUES (1, 1, '2026-01-10', '08:00:00', '08:10:00', 'PRIMERO', 1, NULL, NULL, 51, 51, 1);
        INSERT INTO DELLAMADAS VALUES (2, 1, '2026-01-11', '09:00:00', '09:10:00', 'SEGUNDO', 1, NULL, NULL, 51, 51, 1);
        INSERT INTO DELLAMADAS VALUES (3, 1, '2026-01-12', '10:00:00', '10:10:00', 'ULTIMO', 2, NULL, NULL, 51, 51, 3);
        INSERT INTO DELLAMADAS VALUES (4, 2, '2026-02-10', '11:00:00', '11:30:00', 'SIN REASIGNAR', 1, NULL, NULL, 51, NULL, 0);
    )");
    c.close();
    SettingsStore::GrabaVar("GRUTACONTRATO", p.database);
    const std::optional<std::vector<CasoCrm>> casos = CrmHistory::casos("10");
    ASSERT_TRUE(casos);
    ASSERT_EQ(casos->size(), 2u);
    EXPECT_EQ((*casos)[0].numero, "C-1");
    EXPECT_EQ((*casos)[0].solucion, "ULTIMO");
    EXPECT_EQ((*casos)[0].estado, "CERRADO");
    EXPECT_EQ((*casos)[0].reasNombre, "SOPORTE");
    EXPECT_EQ((*casos)[1].numero, "C-2");
    EXPECT_EQ((*casos)[1].reasNit, "");

    alAparecerModal([&p](QWidget* w) {
        auto* f = static_cast<THistorialCRMTer*>(w);
        EXPECT_EQ(f->windowTitle(), "Historial de Contacto No. 10");
        EXPECT_EQ(f->DBGdDatos->rowCount(), 2);
        EXPECT_EQ(f->cmbclasificacion->currentText(), "Reclamo Comercial");
        // the navigator moves through the cases and shows each one's detail
        for (NavButton b : {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel})
            EXPECT_FALSE(f->DBNavigator->isButtonVisible(b));
        const auto numero = [f] { return f->findChild<QLineEdit*>("EdNumCrm")->text(); };
        f->DBNavigator->press(NavButton::Last);
        EXPECT_EQ(f->DBGdDatos->currentRow(), 1);
        EXPECT_EQ(numero(), "C-2");
        EXPECT_EQ(f->cmbclasificacion->currentText(), "Correspondencia");
        f->DBNavigator->press(NavButton::Prior);
        EXPECT_EQ(numero(), "C-1");
        f->DBGdDatos->setCurrentCell(1, 0);  // a click in the list moves the navigator too
        EXPECT_FALSE(f->DBNavigator->button(NavButton::Next)->isEnabled());
        // the search controls do nothing
        f->EdBuscar->setText("C-2");
        f->bbtnBuscar->click();
        EXPECT_EQ(f->DBGdDatos->rowCount(), 2);
        // refresh reads the cases again
        db::Connection otra;
        otra.setParams(p);
        otra.open();
        db::runSqlScript(otra, R"(
            INSERT INTO LLAMADAS VALUES (3, 'C-3', '2026-03-10', 50);
            INSERT INTO DELLAMADAS VALUES (5, 3, '2026-03-10', '12:00:00', '12:05:00', 'NUEVO', 1, NULL, NULL, 51, 51, 2);
        )");
        otra.close();
        f->DBNavigator->press(NavButton::Refresh);
        EXPECT_EQ(f->DBGdDatos->rowCount(), 3);
        f->DBNavigator->press(NavButton::Last);
        EXPECT_EQ(numero(), "C-3");
        w->close();
    });
    THistorialCRMTer::mostrar("10");
    dialogs->clear();
    THistorialCRMTer::mostrar("NADIE");
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("El tercero no tiene asociado ningún CRM"));
}
