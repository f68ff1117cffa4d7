// The program's start road through its modes, with the dialogs of the start answered by
// the test: the command line, the default or chosen company, the engine check, the user
// script named on the command line, the login (the server's service user never logs in
// without its password), the branch and the modes this version does not serve.

#include <QDate>

#include "app/startup/branch_period_choice.h"
#include "app/startup/company_selection.h"
#include "app/startup/engine_version.h"
#include "app/startup/installation_fixture.h"
#include "app/startup/password_login.h"
#include "app/startup/program_start.h"
#include "core/services/protected_settings.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"

namespace qor {
namespace {

class ProgramStartTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        usuarioEmpresa(40, "ANA", "Clave2024x", {"ADM"});
    }
    // The dialogs of the start, answered: the login as ANA, the branch accepted.
    PantallasInicio pantallas()
    {
        PantallasInicio p;
        p.seleccionarEmpresa = [this] { ++empresas; };
        p.login = [this] {
            ++logins;
            PasswordLogin l;
            l.aceptar({"ANA", "Clave2024x", "", "", false});
        };
        p.sucursalPeriodo = [this](bool mostrar) {
            mostrada = mostrar;
            BranchPeriodChoice c;
            c.cargar();
            return c.aceptarPosiciones(c.posicionSucursal(), BranchPeriodChoice::posicionPeriodo());
        };
        p.conectarPrincipal = [this] { ++conectadas; };
        return p;
    }
    ProgramStart::Fin arrancar(const QStringList& argumentos)
    {
        ProgramStart inicio(ModoInicio::desdeArgumentos(argumentos), pantallas());
        return inicio.ejecutar();
    }
    bool contiene(const QString& texto)
    {
        for (const QString& t : dialogs->texts())
            if (t == texto) return true;
        return false;
    }
    int empresas = 0, logins = 0, conectadas = 0;
    bool mostrada = false;
};

TEST(StartupModeTest, TheFirstTwoArgumentsUpperCasedLessTheProgramsOptions)
{
    struct Caso {
        QStringList args;
        const char* p1;
        const char* p2;
        bool servidor, api, script;
    } casos[] = {
        {{}, "", "", false, false, false},
        {{"--demo"}, "", "", false, false, false},
        {{"swe", "emp01"}, "SWE", "EMP01", true, false, false},
        {{"--demo", "ApiSpeed"}, "APISPEED", "", false, true, false},
        {{"cierre_diario"}, "CIERRE_DIARIO", "", false, false, true},
    };
    for (const Caso& c : casos) {
        const ModoInicio m = ModoInicio::desdeArgumentos(c.args);
        EXPECT_EQ(m.vparametro, c.p1);
        EXPECT_EQ(m.vparametro2, c.p2);
        EXPECT_EQ(m.servidor(), c.servidor);
        EXPECT_EQ(m.apiSpeed(), c.api);
        EXPECT_EQ(m.script(), c.script);
    }
}

TEST(EngineVersionTest, TheFirstThreeCharactersAsANumber)
{
    EXPECT_EQ(startup::versionMotor("2.1.7"), 2.1);
    EXPECT_EQ(startup::versionMotor("2.5.9"), 2.5);
    EXPECT_EQ(startup::versionMotor("3.0.11"), 3.0);
    EXPECT_EQ(startup::versionMotor("WI-V"), std::nullopt);
    EXPECT_EQ(startup::versionMotor(""), std::nullopt);
}

TEST_F(ProgramStartTest, ANormalStartReachesTheMainWindowAndAuditsTheEntry)
{
    ASSERT_EQ(arrancar({}), ProgramStart::Fin::BucleEventos) << dialogs->lastText().toStdString();
    TGlobalC& g = GlobalC();
    EXPECT_EQ(empresas, 0);  // EMPRESA= opens its company without the dialog
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(conectadas, 1);
    EXPECT_EQ(g.gnomusuario, "ANA");
    EXPECT_EQ(g.gcodsuc, "01");
    // the engine this program ships with gives no warning
    EXPECT_FALSE(contiene(QString::fromUtf16(startup::kMotorAntiguo)));
    EXPECT_TRUE(test::auditLines().last().startsWith("E/S Entra a Módulo de CONTABILIDAD"));
    // the write transactions are bound to their databases
    EXPECT_EQ(g.IBCTD.defaultConnection(), &DatosCAux().IBCBDActual);
    EXPECT_EQ(g.IBCTDOFI.defaultConnection(), &DatosCAux().IBCBDOficial);
}

TEST_F(ProgramStartTest, WithoutADefaultCompanyTheDialogDecides)
{
    writeInf("LISTADO=01");
    // left without opening: the program ends
    EXPECT_EQ(arrancar({}), ProgramStart::Fin::Error);
    EXPECT_EQ(empresas, 1);
    EXPECT_EQ(logins, 0);
}

TEST_F(ProgramStartTest, AScriptNameRunsOnceBeforeOrAfterLoginAndEndsTheRun)
{
    // no such script: before login, nobody is asked to log in
    EXPECT_EQ(arrancar({"informe_noche"}), ProgramStart::Fin::Terminar);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(dialogs->lastText(), "Parámetro de Acceso Directo No Válido");
    EXPECT_TRUE(GlobalC().gsalir);

    // after login with GLOGINPERSOINICIO = "S"; a stored script cannot run without scripting
    ajusteEmpresa("GLOGINPERSOINICIO", "S");
    db::Connection c(QStringLiteral("SCRIPT"));
    c.setParams(test::testParams(folder.file("EMPRESA01.FDB")));
    c.open();
    db::Query(c, "INSERT INTO SCRIPTS (NOMSCRIPT, CONCEPTO) VALUES ('Informe_Noche', 'x')").exec();
    GlobalC().gsalir = false;
    dialogs->clear();
    EXPECT_EQ(arrancar({"informe_noche"}), ProgramStart::Fin::Terminar);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());
    EXPECT_EQ(conectadas, 0);
    EXPECT_EQ(dialogs->lastText(), "Los eventos personalizados no están disponibles en esta versión");

    // with scripting installed the script runs, once
    QStringList corridos;
    scriptEventRunner() = [&](const QString& e, const QString&, const QString&, const QString&)
        -> std::optional<QString> {
        corridos << e;
        return QString();
    };
    GlobalC().gsalir = false;
    EXPECT_EQ(arrancar({"informe_noche"}), ProgramStart::Fin::Terminar);
    scriptEventRunner() = nullptr;
    EXPECT_EQ(corridos, QStringList{"INFORME_NOCHE"});
}

TEST_F(ProgramStartTest, TheServerStartNeverLogsAUserInWithoutItsPassword)
{
    qputenv("QOR_CLAVE_CIFRADO", QByteArray(32, '\x11').toBase64());
    ajusteEmpresa("GSOCKETWEBINICIO", "S");
    // no service user configured: ADMIN, who has no password, is refused
    EXPECT_EQ(arrancar({"swe", "01"}), ProgramStart::Fin::Terminar);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());
    EXPECT_TRUE(contiene("Debe Asignar una Contraseña para poder Ingresar."));

    // the configured service user with its sealed password logs in; the branch dialog
    // accepts itself; the server itself is not in this version
    ajusteEmpresa("GSOCKETWEBUSUARIO", "ANA");
    ProtectedSettings::GrabaVarSecreta("GSOCKETWEBCLAVE", "Clave2024x");
    dialogs->clear();
    EXPECT_EQ(arrancar({"SWE", "01"}), ProgramStart::Fin::Terminar);
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(conectadas, 1);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf16(kServidorNoDisponible));
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());
    EXPECT_TRUE(test::auditLines().last().startsWith("E/S Entra a Módulo de"));

    // a company code that is not registered ends the start
    dialogs->clear();
    EXPECT_EQ(arrancar({"swe", "77"}), ProgramStart::Fin::Error);
    EXPECT_EQ(dialogs->lastText(), "Empresa Seleccionada por Defecto No Existe!!!");
    qunsetenv("QOR_CLAVE_CIFRADO");
}

TEST_F(ProgramStartTest, TheFuelImportModeEndsAfterTheNormalStart)
{
    EXPECT_EQ(arrancar({"apispeed"}), ProgramStart::Fin::Terminar);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(conectadas, 1);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf16(kApiSpeedNoDisponible));
}

TEST_F(ProgramStartTest, ALoginThatGivesUpOrABranchRefusedEndsTheRun)
{
    PantallasInicio p = pantallas();
    p.login = [] {};
    EXPECT_EQ(ProgramStart(ModoInicio{}, p).ejecutar(), ProgramStart::Fin::Terminar);
    p = pantallas();
    p.sucursalPeriodo = [](bool) { return false; };
    EXPECT_EQ(ProgramStart(ModoInicio{}, p).ejecutar(), ProgramStart::Fin::Terminar);
    EXPECT_EQ(dialogs->lastText(), "El Usuario no tiene permiso para entrar a esta Sucursal ");
}

}  // namespace
}  // namespace qor
