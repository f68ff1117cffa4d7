// The identification header of the screen of third parties driven offscreen: the number
// proposed from the code, the buyer lookup (a fake service), the split of the name, the
// names dialog, the activation from the menu and from the header's box, the header's Enter
// chain and typed keys, and what leaving the code of a new record fills in.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QPushButton>

#include "core/services/settings_store.h"
#include "parties/api/health_user_lookup.h"
#include "parties/api/identification_types.h"
#include "parties/buyer_lookup.h"
#include "parties/screens/third_party_activation_dialog.h"
#include "parties/screens/third_party_names_dialog.h"
#include "parties/screens/third_party_tab_fixture.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class ConsultaFalsa : public BuyerLookup {
public:
    std::optional<Adquiriente> consultar(const QString& codigo, const QString& numero) override
    {
        pedidos << codigo + "|" + numero;
        return respuesta;
    }
    QStringList pedidos;
    std::optional<Adquiriente> respuesta;
};

class ThirdPartyIdentificationTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, NOMREGTRI, INACTIVO, MOTIVODEVID, CIUDANEID, CLIENTE, RESPONSABILIDADES)
                VALUES (10, '10', '8001', 'ANA', 'ANA MARIA PEREZ GOMEZ', 'S', 1, 7, 'S', 'R-99-PN');
            INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION, PERMANENTE) VALUES (1, 'P1', 'FALLECIDO', 'S');
            INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION, PERMANENTE) VALUES (2, 'M2', 'MOROSO', 'N');
        )");
        BuyerLookup::instalar(consulta);
    }
    void TearDown() override
    {
        BuyerLookup::instalar(nullptr);
        buscarUsuarioSalud() = {};
        GlobalC().ganchoAutorizacion = {};
        GlobalC().gtoken.clear();
        GlobalC().QCiudane.clear();
        ThirdPartyTabTest::TearDown();
    }
    static void dejar(QWidget* w, QWidget* hacia)
    {
        w->setFocus();
        hacia->setFocus();
        QApplication::processEvents();
    }
    static void elegirTipo(TTerceros& f, const QString& letra)
    {
        const int i = posicionTipoDoc(letra);
        f.cmbTipoDoc->setFocus();
        f.cmbTipoDoc->setCurrentIndex(i);
        emit f.cmbTipoDoc->activated(i);
    }
    // A new record with the code typed and left.
    static void nuevoConCodigo(TTerceros& f, const char* codigo)
    {
        f.DBNavigator->press(NavButton::Insert);
        f.EdCampo1->setFocus();
        escribir(codigo);
        dejar(f.EdCampo1, f.DBNombre);
    }
    static QAction* item(TTerceros& f, const QString& texto)
    {
        for (QAction* a : f.popMenu->actions())
            if (a->text() == texto) return a;
        return nullptr;
    }
    // Accepts the activation dialog with the reason.
    static void aceptarMotivo(const QString& codigo)
    {
        alAparecerModal([codigo](QWidget* w) {
            auto* d = static_cast<TConfMotivInacTer*>(w);
            d->EdCodigo->setText(codigo);
            d->BtnAceptar->click();
            if (d->isVisible()) d->BtnCancelar->click();
        });
    }
    QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }
    // The zone and classification every save asks for.
    static void completarGenerales(TTerceros& f)
    {
        for (const char* c : {"EdZona1", "EdClasificacion"}) de<QLineEdit>(f, c)->setText("00");
    }
    std::shared_ptr<ConsultaFalsa> consulta = std::make_shared<ConsultaFalsa>();
};

}  // namespace

TEST_F(ThirdPartyIdentificationTest, LeavingTheTypeProposesTheNumberAndAWrongDigitOnlyWarns)
{
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Insert);
    f.EdCampo1->setFocus();
    escribir("860001");
    elegirTipo(f, "N");
    dejar(f.cmbTipoDoc, f.DBNombre);
    EXPECT_EQ(ds.field("NITTRI").asString(), "860001-7");
    EXPECT_EQ(ds.field("CLIENTE").asString(), "S");  // leaving the code of a new record

    ds.field("NITTRI").clear();
    elegirTipo(f, "C");
    dejar(f.cmbTipoDoc, f.DBNombre);
    EXPECT_EQ(ds.field("NITTRI").asString(), "860001");

    elegirTipo(f, "N");
    ds.field("NITTRI").setValue("860001-3");
    ds.field("EMAIL").setValue("YA@X.CO");
    dialogs->clear();
    dejar(f.DBNitTri, f.DBNombre);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("Digito de verificación es incorrecto"));
    EXPECT_EQ(ds.field("NITTRI").asString(), "860001-3");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyIdentificationTest, TheBuyerIsAskedOnlyWithoutAnEmailAndComesBackUpperCased)
{
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Edit);
    elegirTipo(f, "N");
    ds.field("NITTRI").setValue("860001-7");
    ds.field("EMAIL").setValue("ya@x.co");
    dejar(f.DBNitTri, f.DBNombre);
    EXPECT_TRUE(consulta->pedidos.isEmpty());

    ds.field("EMAIL").clear();
    consulta->respuesta = Adquiriente{"Comercial Peña", "ventas@pena.co"};
    dejar(f.DBNitTri, f.DBNombre);
    EXPECT_EQ(consulta->pedidos, QStringList{"31|860001"});
    EXPECT_EQ(ds.field("NOMBRE").asString(), "COMERCIAL PEÑA");
    EXPECT_EQ(ds.field("EMAIL").asString(), "VENTAS@PENA.CO");

    // no answer: name and e-mail as they were
    ds.field("EMAIL").clear();
    consulta->respuesta.reset();
    dejar(f.DBNitTri, f.DBNombre);
    EXPECT_EQ(ds.field("NOMBRE").asString(), "COMERCIAL PEÑA");
    EXPECT_TRUE(ds.field("EMAIL").asString().isEmpty());
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyIdentificationTest, LeavingTheNameSplitsItWhenTheNamePartsAreOn)
{
    SettingsStore::GrabaVar("GNOMTER", "S");
    TTerceros& f = abrir();
    const auto partes = [&] {
        return QStringList{ds.field("NOMBRE1").asString(), ds.field("NOMBRE2").asString(),
                           ds.field("APELLIDO1").asString(), ds.field("APELLIDO2").asString()};
    };
    struct Caso {
        const char* apellidosPrimero;
        const char* nombre;
        QStringList partes;
    };
    const Caso casos[] = {{"N", "ANA MARIA PEREZ GOMEZ", {"ANA", "MARIA", "PEREZ", "GOMEZ"}},
                          {"S", "PEREZ GOMEZ ANA MARIA", {"ANA", "MARIA", "PEREZ", "GOMEZ"}},
                          {"N", "ANA  PEREZ", {"ANA", "", "PEREZ", ""}}};
    for (const Caso& c : casos) {
        SettingsStore::GrabaVar("GPRIAPELLIDOS", c.apellidosPrimero);
        f.DBNavigator->press(NavButton::Insert);
        ds.field("NOMBRE").setValue(c.nombre);
        dejar(f.DBNombre, f.DBNitTri);
        EXPECT_EQ(partes(), c.partes) << c.nombre;
        EXPECT_EQ(ds.field("NOMREGTRI").asString(), c.nombre);
        f.DBNavigator->press(NavButton::Cancel);
    }
}

TEST_F(ThirdPartyIdentificationTest, TheNamesDialogProposesTheSplitOfTheTaxNameAndStoresIt)
{
    TTerceros& f = abrir();
    QStringList vistos;
    alAparecerModal([&](QWidget* w) {
        auto* d = static_cast<TNombresTer*>(w);
        vistos = {d->EdNombre1->text(), d->EdNombre2->text(), d->EdApellido1->text(), d->EdApellido2->text()};
        d->EdApellido2->setText("GOMEZ RUIZ");
        d->BtnAceptar->click();
    });
    item(f, "Editar Nombre Tributario")->trigger();
    EXPECT_EQ(vistos, QStringList({"ANA", "MARIA", "PEREZ", "GOMEZ"}));
    EXPECT_EQ(uno("SELECT NOMBRE1 || '|' || APELLIDO2 || '|' || NOMREGTRI FROM TERCEROS WHERE TERID = 10"),
              "ANA|GOMEZ RUIZ|ANA MARIA PEREZ GOMEZ RUIZ");
}

TEST_F(ThirdPartyIdentificationTest, APermanentReasonNeedsTheAdministratorAndTheMenuStoresAtOnce)
{
    GlobalC().gadmin = false;
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (1, '102');");
    QStringList pedidos;
    bool concede = false;
    GlobalC().ganchoAutorizacion = [&](const QString& form, const QString& box, const QString& modo, const QString&) {
        pedidos << form + "|" + box + "|" + modo;
        return concede;
    };
    TTerceros& f = abrir();
    emit f.popMenu->aboutToShow();
    QAction* activar = item(f, "Activar Tercero");
    ASSERT_TRUE(activar);
    activar->trigger();
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("No se puede Activar Tercero sin autorización del Administrador"));
    EXPECT_EQ(pedidos, QStringList{QString::fromUtf8("Autorizar Configuración|Contraseña|T")});
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOTERINAC"), "0");

    // authorised: an unknown reason keeps the dialog open, a known one activates
    concede = true;
    dialogs->answerYes();
    alAparecerModal([](QWidget* w) {
        auto* d = static_cast<TConfMotivInacTer*>(w);
        EXPECT_EQ(d->windowTitle(), "Activar Tercero");
        d->EdCodigo->setText("NO");
        d->BtnAceptar->click();
        EXPECT_TRUE(d->isVisible());
        d->EdCodigo->setText("M2");
        d->BtnAceptar->click();
    });
    activar->trigger();
    const std::vector<QString> textos = dialogs->texts();
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Motivo no Existe"), textos.end());
    EXPECT_EQ(uno("SELECT COALESCE(INACTIVO, 'NULO') || '|' || MOTIVODEVID FROM TERCEROS WHERE TERID = 10"), "NULO|2");
    EXPECT_EQ(uno("SELECT ACCION || '|' || USUARIO FROM HISTOTERINAC WHERE TERID = 10"), "Activar|ADMIN");
    EXPECT_EQ(auditLines().last().left(auditLines().last().indexOf(" Suc.:")), "Activar por M2 a 10");
    emit f.popMenu->aboutToShow();
    EXPECT_EQ(activar->text(), "Inactivar Tercero");
}

TEST_F(ThirdPartyIdentificationTest, FromTheBoxTheChangeWaitsForTheSaveAndACancelLeavesNoHistory)
{
    TTerceros& f = abrir();
    auto* caja = de<QCheckBox>(f, "chkinactivo");
    ASSERT_TRUE(caja->isChecked());
    f.DBNavigator->press(NavButton::Edit);
    dialogs->answerYes();
    aceptarMotivo("M2");
    caja->click();
    EXPECT_EQ(ds.field("INACTIVO").asString(), "N");
    EXPECT_FALSE(caja->isChecked());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOTERINAC"), "0");
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOTERINAC"), "0");
    EXPECT_EQ(uno("SELECT INACTIVO FROM TERCEROS WHERE TERID = 10"), "S");
    EXPECT_TRUE(caja->isChecked());

    // the same change saved: the row keeps "N" and the history row and audit line follow
    f.DBNavigator->press(NavButton::Edit);
    dialogs->answerYes();
    aceptarMotivo("M2");
    caja->click();
    completarGenerales(f);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT INACTIVO FROM TERCEROS WHERE TERID = 10"), "N");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOTERINAC WHERE ACCION = 'Activar'"), "1");
    const QString ultima = auditLines().last();
    EXPECT_EQ(ultima.left(ultima.indexOf(" Suc.:")), "Activar por M2 a 10");
}

TEST_F(ThirdPartyIdentificationTest, EnterWalksTheHeaderAndADoubleClickOnADateSetsToday)
{
    TTerceros& f = abrir();
    const auto dobleClic = [&](const char* nombre) {
        QWidget* w = de<QWidget>(f, nombre);
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    dobleClic("DBFechaCreacion");  // browsing: nothing changes
    EXPECT_NE(ds.field("FECHCREAC").asDate(), QDate::currentDate());

    f.DBNavigator->press(NavButton::Edit);
    for (const char* fecha : {"FECHCREAC", "FECHACT"}) ds.field(fecha).setValue(QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
    dobleClic("DBFechaCreacion");
    EXPECT_EQ(ds.field("FECHCREAC").asDate(), QDate::currentDate());
    EXPECT_EQ(ds.field("FECHACT").asDate(), QDate(2020, 1, 2));
    dobleClic("DBFechaAct");
    EXPECT_EQ(ds.field("FECHACT").asDate(), QDate::currentDate());

    const auto enter = [&](const char* desde) {
        QWidget* w = de<QWidget>(f, desde);
        w->setFocus();
        tecla(w, Qt::Key_Return);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    struct Paso {
        const char* desde;
        const char* hacia;
    };
    // the legal-person layout, Datos Generales showing
    const Paso juridica[] = {{"DBFechaCreacion", "DBFechaAct"}, {"DBFechaAct", "EdCampo1"},
                             {"EdCampo1", "CBoxNaturaleza"},     {"CBoxNaturaleza", "cmbTipoDoc"},
                             {"cmbTipoDoc", "DBNitTri"},         {"DBNitTri", "DBciudadexp"},
                             {"DBciudadexp", "Dbfechaexp"},      {"Dbfechaexp", "DBNombre"},
                             {"DBNombre", "DBnomtributario"},    {"DBnomtributario", "DBRepresentante"}};
    for (const Paso& p : juridica) EXPECT_EQ(enter(p.desde), p.hacia) << p.desde;
    f.PgTerceros->setCurrentIndex(TTerceros::Transporte);  // no place in the chain: Enter stays
    EXPECT_EQ(enter("DBnomtributario"), "DBnomtributario");
    f.PgTerceros->setCurrentIndex(TTerceros::DatosAdicionales);
    EXPECT_EQ(enter("DBnomtributario"), "DBDireccion2");

    // a legal person shows its three boxes on the way to the type
    de<QComboBox>(f, "CBoxNaturaleza")->setCurrentIndex(1);
    const Paso cajas[] = {{"CBoxNaturaleza", "chkprivada"}, {"chkprivada", "chkmixta"}, {"chkmixta", "chkPublica"},
                          {"chkPublica", "cmbTipoDoc"}};
    for (const Paso& p : cajas) EXPECT_EQ(enter(p.desde), p.hacia) << p.desde;

    // the natural-person layout walks the four name parts
    SettingsStore::GrabaVar("GNOMTER", "S");
    de<QComboBox>(f, "CBoxNaturaleza")->setCurrentIndex(0);
    f.PgTerceros->setCurrentIndex(TTerceros::Mercadeo);
    const Paso partes[] = {{"DBNombre", "primerApellido"}, {"primerApellido", "segundoApellido"},
                           {"segundoApellido", "primerNombre"}, {"primerNombre", "segundoNombre"},
                           {"segundoNombre", "DBFecNaci"}};
    for (const Paso& p : partes) EXPECT_EQ(enter(p.desde), p.hacia) << p.desde;
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyIdentificationTest, ApostrophesAndCommasAreDroppedAndGvalnitRefusesLettersInTheNumber)
{
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Insert);
    for (const char* nombre : {"EdCampo1", "DBNitTri", "DBNombre", "DBnomtributario"}) {
        auto* e = de<QLineEdit>(f, nombre);
        e->setFocus();
        e->clear();
        escribir("A'B,C");
        EXPECT_EQ(e->text(), "ABC") << nombre;
    }
    f.DBNitTri->setFocus();
    f.DBNitTri->clear();
    escribir("8a0-1");
    EXPECT_EQ(f.DBNitTri->text(), "8a0-1");
    SettingsStore::GrabaVar("GVALNIT", "S");
    f.DBNitTri->clear();
    escribir("8a0-1");
    EXPECT_EQ(f.DBNitTri->text(), "80-1");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyIdentificationTest, LeavingTheCodeOfANewRecordProposesTheCompanysCityAndR99PN)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        UPDATE CIUDANE SET DEPARTAMENTO = 'ANTIOQUIA' WHERE CIUDANEID = 7;
        UPDATE TERCEROS SET CODCIUDADAPI = '76001' WHERE TERID = 10;
    )");
    SettingsStore::GrabaVar("GNITTEREMP", "10");
    TTerceros& f = abrir();
    const auto nuevo = [&](const char* codigo) {
        nuevoConCodigo(f, codigo);
        return QStringList{de<QLineEdit>(f, "edciudad")->text(), de<QLabel>(f, "lbnomciudad")->text(),
                           ds.field("DEPARTAMENTO").asString(), ds.field("RESPONSABILIDADES").asString()};
    };
    EXPECT_EQ(nuevo("900"), QStringList({"05001", "MEDELLIN", "ANTIOQUIA", "R-99-PN"}));
    EXPECT_EQ(ds.field("CLIENTE").asString(), "S");
    EXPECT_EQ(f.PgTerceros->currentIndex(), int(TTerceros::DatosGenerales));
    f.DBNavigator->press(NavButton::Cancel);

    // portal mode: the code of the web service's list with its name; no R-99-PN, none put in
    db::runSqlScript(DatosCAux().IBCBDActual, "DELETE FROM RESPONSABILIDADFISCAL;");
    GlobalC().gtoken = "T";
    CiudadServicio cali;
    cali.codigo = "76001";
    cali.nombre = "CALI";
    cali.departamento = "VALLE";
    GlobalC().QCiudane = {cali};
    EXPECT_EQ(nuevo("901"), QStringList({"76001", "CALI", "VALLE", ""}));
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyIdentificationTest, ANewCodeFoundAmongTheHealthUsersFillsTheRecord)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO OCUPACION (OCUPID, CODIGO, DESCRIPCION) VALUES (51, '2511', 'ANALISTA');
        INSERT INTO BARRIO (BARRIOID, CODIGO, NOMBRE) VALUES (31, 'B1', 'CENTRO');
        INSERT INTO BARRIOIN (BARRIOINID, CODIGO, NOMBRE) VALUES (41, 'B1', 'EL CENTRO');
        INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (61, 'C6', 'PACIENTES');
    )");
    QStringList pedidos;
    buscarUsuarioSalud() = [&](const QString& cedula) -> std::optional<UsuarioSalud> {
        pedidos << cedula;
        if (cedula != "71000") return std::nullopt;
        return UsuarioSalud{.tipoDoc = "TI", .nombre1 = "LUIS", .apellido1 = "ROJAS", .apellido2 = "DIAZ",
                            .direccion = "CRA 1", .telefono = "555", .email = "l@x.co",
                            .ocupId = 51, .barrioId = 31, .clasificaId = 61};
    };
    TTerceros& f = abrir();
    const auto nuevo = [&](const char* codigo) { nuevoConCodigo(f, codigo); };
    nuevo("71000");  // the setting off: no health user is asked for
    EXPECT_TRUE(pedidos.isEmpty());
    f.DBNavigator->press(NavButton::Cancel);

    SettingsStore::GrabaVar("GSUGTERXUSUAHOS", "S");
    nuevo("71000");
    EXPECT_EQ(pedidos, QStringList{"71000"});
    EXPECT_EQ(ds.field("TIPODOCIDEN").asString(), "T");
    EXPECT_EQ(f.cmbTipoDoc->currentIndex(), posicionTipoDoc("T"));
    EXPECT_EQ(ds.field("NOMBRE").asString(), "LUIS ROJAS DIAZ");
    EXPECT_EQ(QStringList({ds.field("NOMBRE1").asString(), ds.field("NOMBRE2").asString(),
                           ds.field("APELLIDO1").asString(), ds.field("APELLIDO2").asString()}),
              QStringList({"LUIS", "", "ROJAS", "DIAZ"}));
    EXPECT_EQ(ds.field("DIRECC1").asString() + "|" + ds.field("TELEF1").asString() + "|" + ds.field("EMAIL").asString(),
              "CRA 1|555|l@x.co");
    const QStringList codigos{"Edocupa", "lblocupa", "EdBarrio", "LbNomBarrio", "EdClasificacion", "LbNomClasificacion"};
    QStringList vistos;
    for (const QString& c : codigos) {
        if (auto* e = f.findChild<QLineEdit*>(c)) vistos << e->text();
        else if (auto* l = f.findChild<QLabel*>(c)) vistos << l->text();
    }
    EXPECT_EQ(vistos, QStringList({"2511", "ANALISTA", "B1", "EL CENTRO", "C6", "PACIENTES"}));
    f.DBNavigator->press(NavButton::Cancel);

    // an unknown code leaves the new record as it was
    nuevo("5");
    EXPECT_EQ(pedidos.last(), "5");
    EXPECT_TRUE(ds.field("NOMBRE").asString().isEmpty());
    f.DBNavigator->press(NavButton::Cancel);
}
