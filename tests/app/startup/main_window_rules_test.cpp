// What the main window works out without its widgets: the period labels and the branch's
// period locks, the items the settings show over the permission filter, the tax-type
// captions, the toolbar buttons, the synchronisation ticks, the change of user and the
// exit; and the change of period, the companion notices and the company dialog's rules.

#include <QDate>

#include "app/menu/menu_fixture.h"
#include "app/menu/module_menus.h"
#include "app/startup/branch_period_choice.h"
#include "app/startup/companion_info.h"
#include "app/startup/company_selection.h"
#include "app/startup/current_period.h"
#include "app/startup/main_window_rules.h"
#include "app/startup/setting_dates.h"
#include "core/lib/period_names.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"

namespace qor {
namespace {

class MainWindowRulesTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        usuario(50, "LUIS", "", {"C99", "C02", "C12"});
        entrar(50, "LUIS");
        GlobalC().ganofis = "2026";
        GlobalC().gperiodo = "03";
    }
    // The item shows: it and the menus that hold it are visible.
    static bool visible(const QString& modulo, const char* nombre)
    {
        return visibles(GlobalM().menuDelModulo(modulo)).contains(QString::fromLatin1(nombre));
    }
};

TEST_F(MainWindowRulesTest, ThePeriodLabelsAndTheLocksOfTheBranch)
{
    db::Query(company(), "UPDATE SUCURSAL SET NOMSUC = 'PRINCIPAL', PERBLOQ = '02', PERBLOQFAC = NULL, PERBLOQINV = '04', "
                         "PERBLOQCAR = '', PERBLOQT = '01' WHERE SUCID = 1")
        .exec();
    TGlobalC& g = GlobalC();
    const ReglasPrincipal::TextosPeriodo t = ReglasPrincipal::ActivarPeriodo();
    EXPECT_EQ(t.periodo, "MARZO - 2026");
    EXPECT_EQ(t.sucursal, "SUCURSAL: PRINCIPAL");
    EXPECT_EQ(t.usuario, "USUARIO: LUIS");
    EXPECT_EQ(g.gperbloq, "02");
    EXPECT_EQ(g.gperBloqFac, "00");
    EXPECT_EQ(g.gperBloqInv, "04");
    EXPECT_EQ(g.gPerBloqCar, "00");
    EXPECT_EQ(g.gPerBloqT, "01");
    EXPECT_EQ(g.bloqueoDelModulo("INVENTARIO"), "04");
    EXPECT_EQ(g.bloqueoDelModulo("OTRO"), "02");
}

TEST_F(MainWindowRulesTest, TheSettingsDecideTheCostCentreAndAreaItemsOverThePermissionFilter)
{
    TGlobalC& g = GlobalC();
    GlobalM().DesactivarMenus("CONTABILIDAD");
    EXPECT_FALSE(visible("CONTABILIDAD", "CentrosdeCosto1"));  // LUIS lacks "C04"
    g.gmancen = true;
    g.gmanarea = false;
    ReglasPrincipal::ajustarMenu("CONTABILIDAD");
    EXPECT_TRUE(visible("CONTABILIDAD", "CentrosdeCosto1"));
    EXPECT_FALSE(visible("CONTABILIDAD", "AreasAdministrativas1"));

    // an administrator does not see them when the company does not use them
    usuario(51, "JEFE", "", {"ADM"});
    entrar(51, "JEFE");
    g.gmancen = false;
    GlobalM().DesactivarMenus("CONTABILIDAD");
    ReglasPrincipal::ajustarMenu("CONTABILIDAD");
    EXPECT_FALSE(visible("CONTABILIDAD", "CentrosdeCosto1"));
    const QHash<QString, bool> botones = ReglasPrincipal::botonesBarra("CONTABILIDAD");
    EXPECT_FALSE(botones.value("TlbCentro"));
    EXPECT_FALSE(botones.value("ToolBtnTouch"));
    EXPECT_TRUE(botones.value("tlbPUC"));
}

TEST_F(MainWindowRulesTest, TheTaxTypeCaptionsFollowTheFiscalYearAndSchoolsRelabel)
{
    EXPECT_EQ(ReglasPrincipal::captionTipoCree("2016"), "Tipo de CREE");
    EXPECT_EQ(ReglasPrincipal::captionTipoCree("2017"), "Tipo de RENTA");
    SettingsStore::GrabaVar("GCLASDOC", "A");
    ReglasPrincipal::ajustarMenu("CARTERA");
    const MenuItem* m = menu::findItem(GlobalM().menuDelModulo("CARTERA"), "MenuItem170");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->caption, "Academico");
}

TEST_F(MainWindowRulesTest, TheToolbarButtonsFollowTheirCodes)
{
    const QHash<QString, bool> b = ReglasPrincipal::botonesBarra("CARTERA");
    EXPECT_FALSE(b.value("Tlbbancos"));     // "A01"
    EXPECT_TRUE(b.value("tlbTerceros"));    // "C02"
    EXPECT_FALSE(b.value("ToolButton54"));  // "T10"
}

TEST_F(MainWindowRulesTest, SynchronisationIsDueAtTheMultiplesOfItsInterval)
{
    SettingsStore::GrabaVar("GSINCAUTOMOVI", "S");
    SettingsStore::GrabaVar("GHORASCAUTOMOVI", "30");
    for (int m : {30, 60, 90}) EXPECT_TRUE(ReglasPrincipal::sincronizacionDebida(m).movimientos) << m;
    for (int m : {0, 29, 31, 45, 61}) EXPECT_FALSE(ReglasPrincipal::sincronizacionDebida(m).debida()) << m;
    SettingsStore::GrabaVar("GHORASCAUTOMOVI", "media hora");
    EXPECT_FALSE(ReglasPrincipal::sincronizacionDebida(30).debida());

    // the start is the server's; the minutes since are counted by the server
    EXPECT_TRUE(ReglasPrincipal::iniciarSincronizacion());
    EXPECT_EQ(ReglasPrincipal::minutosSincronizacion(), 0);
    GlobalI().vFechaInicialSinc = GlobalI().vFechaInicialSinc.addDays(-1);
    EXPECT_EQ(ReglasPrincipal::minutosSincronizacion(), 1440);

    // a tick when due asks, and on Yes runs the synchronisation both ways
    SettingsStore::GrabaVar("GHORASCAUTOMOVI", "1440");
    QStringList corridas;
    ganchosPrincipal().sincronizaTablas = [&](const QString& d, bool t, const QString& m, const QString&) {
        corridas << d + (t ? "T" : "-") + m;
    };
    dialogs->answerYes();
    ReglasPrincipal::tickSincronizacion();
    EXPECT_EQ(dialogs->lastText(), "Desea actualizar informacion");
    EXPECT_EQ(corridas, (QStringList{"B-S", "S-S"}));
    ganchosPrincipal() = {};
}

TEST_F(MainWindowRulesTest, TheChangeOfUserAndTheExit)
{
    TGlobalC& g = GlobalC();
    g.gmoduloactivo = "CARTERA";
    g.gformactivaCartera = "RECIBOS";
    bool cambiado = true;
    // nobody logged in: the program closes
    g.gusuario.clear();
    EXPECT_FALSE(ReglasPrincipal::cambioDeUsuario("50", "LUIS", &cambiado));
    EXPECT_TRUE(g.gsalir);
    EXPECT_EQ(dialogs->lastText(), "No Digitó Usuario.\nEl programa se cerrará.");

    // a user denied every module: the program closes
    g.gsalir = false;
    usuario(52, "PEDRO", "", {"XD3", "XD4", "XD5", "XD6", "XD7"});
    entrar(52, "PEDRO");
    EXPECT_FALSE(ReglasPrincipal::cambioDeUsuario("50", "LUIS", &cambiado));
    EXPECT_EQ(dialogs->lastText(), "El Usuario no Tiene Permiso para Ingresar a la Aplicacion ");

    // another user: the remembered screens are forgotten and the change audited
    g.gsalir = false;
    usuario(53, "MARIA", "", {"C02"});
    entrar(53, "MARIA");
    g.gasvcontador = 4;
    EXPECT_TRUE(ReglasPrincipal::cambioDeUsuario("50", "LUIS", &cambiado));
    EXPECT_TRUE(cambiado);
    EXPECT_TRUE(g.gformactivaCartera.isEmpty());
    EXPECT_EQ(g.gasvcontador, 0);
    EXPECT_EQ(test::auditLines().last(), "Cambiar Usuario de LUIS a MARIA Suc.: 01");
    // the same user again changes nothing
    EXPECT_TRUE(ReglasPrincipal::cambioDeUsuario("53", "MARIA", &cambiado));
    EXPECT_FALSE(cambiado);

    ReglasPrincipal::registrarSalida();
    EXPECT_EQ(SettingsStore::LeeVar("GMODULOACTIVOMARIA"), "CARTERA");
    EXPECT_EQ(test::auditLines().last(), "E/S Sale de Módulo CARTERA Suc.: 01");
}

TEST_F(MainWindowRulesTest, TheCurrentPeriodIsStoredForTheCompanyAndAChangeAudited)
{
    TGlobalC& g = GlobalC();
    registerCompany(DatosCAux().IBCBDAdmin, "01", "EMPRESA", "900", "EMPRESA01.FDB");
    g.gempid = test::scalar(DatosCAux().IBCBDAdmin, "SELECT EMPRESAID FROM EMPRESAS WHERE CODIGO = '01'").toInt();
    const int lineas = test::auditLines().size();
    PeriodoActual::aceptar(3);  // the period already current: stored, not audited
    EXPECT_EQ(test::auditLines().size(), lineas);
    PeriodoActual::aceptar(13);
    EXPECT_EQ(g.gperiodo, "13");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDAdmin, "SELECT ULTPERIODO FROM EMPRESAS WHERE CODIGO = '01'"), "13");
    EXPECT_EQ(test::auditLines().last(), "Cambia a periodo 13 Suc.: 01");
    EXPECT_EQ(nombresPeriodos().at(13), "CIERRES");
    EXPECT_EQ(periodoDePosicion(0), "00");
}

TEST_F(MainWindowRulesTest, TheBranchListPreselectsAndRefusesWhatTheUserMayNotEnter)
{
    db::runSqlScript(company(), R"(
        INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (7, '00', 'BODEGA');
        INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (8, '05', 'NORTE');
    )");
    TGlobalC& g = GlobalC();
    registerCompany(DatosCAux().IBCBDAdmin, "01", "EMPRESA", "900", "EMPRESA01.FDB");
    g.gempid = test::scalar(DatosCAux().IBCBDAdmin, "SELECT EMPRESAID FROM EMPRESAS WHERE CODIGO = '01'").toInt();
    BranchPeriodChoice c;
    c.cargar();
    ASSERT_EQ(c.sucursales.size(), 3u);
    EXPECT_EQ(c.sucursales[0].nombre, "BODEGA");  // in code order
    g.gsucursal = 0;
    EXPECT_EQ(c.posicionSucursal(), 0);
    g.gsucursal = 8;
    EXPECT_EQ(c.posicionSucursal(), 2);
    g.gsucursal = 99;
    EXPECT_EQ(c.posicionSucursal(), 0);
    g.gperiodo = "";
    EXPECT_EQ(BranchPeriodChoice::posicionPeriodo(), 0);

    g.gsucpermitida = "01,05";
    EXPECT_FALSE(c.aceptarPosiciones(0, 13));
    EXPECT_EQ(dialogs->lastText(), "El Usuario no tiene permiso para entrar a esta Sucursal ");
    ASSERT_TRUE(c.aceptarPosiciones(2, 13));
    EXPECT_EQ(g.gsucursal, 8);
    EXPECT_EQ(g.gcodsuc, "05");
    EXPECT_EQ(g.gperiodo, "13");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDAdmin, "SELECT ULTPERIODO || '/' || ULTSUC FROM EMPRESAS WHERE CODIGO = '01'"),
              "13/8");
    BranchPeriodChoice::cerrar();
    EXPECT_EQ(g.gNomEspecificos, "ESPECIFICOS");
    SettingsStore::GrabaVar("GNOMESPECIFICOS8", "NORTE");
    BranchPeriodChoice::cerrar();
    EXPECT_EQ(g.gNomEspecificos, "NORTE");
}

TEST_F(MainWindowRulesTest, TheCompanyDialogShowsTheCompanyLastUsed)
{
    struct Caso {
        const char* archivo;
        const char* corto;
    } casos[] = {
        {"C:\\Datos\\Contabilidad\\Empresas\\2024\\EMPRESA1.FDB", "C:\\..\\EMPRESA1.FDB"},
        {"C:\\Datos\\Contabilidad\\2024\\EMPRESA.FDB", "C:\\Datos\\Contabilidad\\2024\\EMPRESA.FDB"},  // 38
        {"/srv/firebird/datos/contabilidad/2024/EMPRESA1.FDB", "/../EMPRESA1.FDB"},
        {"EMPRESA01.FDB", "EMPRESA01.FDB"},
    };
    for (const Caso& c : casos) EXPECT_EQ(SeleccionEmpresa::archivoCorto(c.archivo), c.corto) << c.archivo;

    TGlobalC& g = GlobalC();
    registerCompany(DatosCAux().IBCBDAdmin, "01", "UNO", "900", "UNO.FDB");
    registerCompany(DatosCAux().IBCBDAdmin, "02", "DOS", "800", "DOS.FDB");
    SettingsStore::GrabaVarAd("ULTEMP", "02");
    SeleccionEmpresa::crear(QDate(2030, 12, 31));
    EXPECT_EQ(g.empresaActual.codigo, "02");
    EXPECT_TRUE(dialogs->texts().empty());
    g.gCodEmp = "01";  // LISTADO= comes first
    SeleccionEmpresa::crear(QDate(2031, 1, 1));
    EXPECT_EQ(g.empresaActual.codigo, "01");
    EXPECT_EQ(dialogs->lastText(),
              "La Fecha del sistema es Incorrecta y puede causar inconsistencias de acceso al programa. ");
    EXPECT_FALSE(SeleccionEmpresa::elegir("09"));
    EXPECT_TRUE(SeleccionEmpresa::elegir("02"));
    EXPECT_EQ(SettingsStore::LeeVarAd("ULTEMP"), "02");
    g.gpredet = false;
    g.empresaActual.rutalogo = "servidor2";
    EXPECT_EQ(SeleccionEmpresa::servidor(), "servidor2");
    SeleccionEmpresa::activar();
    EXPECT_TRUE(g.gsalir);
    EXPECT_FALSE(SeleccionEmpresa::fechaPrograma().isEmpty());
}

TEST_F(MainWindowRulesTest, TheCustomerServiceWindowComesBackAfterAWeek)
{
    TGlobalC& g = GlobalC();
    const QDate hoy(2026, 3, 20);
    SettingsStore::GrabaVar("GMOSTRARINFOSAC50", textoDeAjuste(hoy.addDays(-7)));
    EXPECT_FALSE(InfoSAC::asesoresDebidos(hoy));
    SettingsStore::GrabaVar("GMOSTRARINFOSAC50", textoDeAjuste(hoy.addDays(-8)));
    int mostrada = 0;
    InfoSAC::AbrirInfoSAC(hoy, [&] { ++mostrada; });
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(SettingsStore::LeeVar("GMOSTRARINFOSAC50"), textoDeAjuste(hoy));

    // the pending notices
    g.ganofis = "2026";
    g.gmoduloactivo = "CONTABILIDAD";
    SettingsStore::GrabaVar("GRECALACTBD", "N");
    EXPECT_EQ(InfoSAC::avisos(hoy), "Pendiente Generar Comprobante de Costos, han transcurrido mas de 45 Días.\n");
    SettingsStore::GrabaVar("GULTCOMPCOSTO1", textoDeAjuste(hoy.addDays(-45)));
    g.gmoduloactivo = "INVENTARIO";
    EXPECT_EQ(InfoSAC::avisos(hoy), "Pendiente recalcular Inventario por Actualización de Base de Datos");
    g.ganofis = "2025";
    SettingsStore::GrabaVar("GULTCOMPCOSTO1", "");
    SettingsStore::GrabaVar("GRECALACTBD", "S");
    EXPECT_EQ(InfoSAC::avisos(hoy), "");

    // the maker's contact data are empty until configured
    EXPECT_TRUE(ContactoFabricante::leer().telefonos.isEmpty());
    SettingsStore::GrabaVarAd("GFABRICANTETELEFONOS", "601 555 0000");
    EXPECT_EQ(ContactoFabricante::leer().telefonos, "601 555 0000");
}

}  // namespace
}  // namespace qor
