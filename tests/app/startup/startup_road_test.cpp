// The road from an installation folder to a user at work: "ADMINBD.inf" names the
// administration database, the default company opens (its log database is created), ADMIN
// sets its password and logs in, branch and period are chosen and the entry is audited.

#include <QFile>
#include <QFileInfo>

#include "app/startup/branch_period_choice.h"
#include "app/startup/company_selection.h"
#include "app/startup/database_path.h"
#include "app/startup/installation_fixture.h"
#include "app/startup/password_hash.h"
#include "app/startup/password_login.h"
#include "app/startup/startup_sequence.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "app/startup/company_opening.h"
#include "support/test_env.h"

namespace qor {
namespace {

class StartupRoadTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        CompanyOpening::espacioMinimoGb = 0;  // the free space of this machine is not the subject
        test::InstallationTest::SetUp();
    }
};

TEST_F(StartupRoadTest, FromTheInstallationFolderToAUserAtWork)
{
    TGlobalC& g = GlobalC();
    ASSERT_TRUE(DatabasePath::RutaBD()) << dialogs->lastText().toStdString();
    ASSERT_TRUE(startup::abrirEmpresaInicial({})) << dialogs->lastText().toStdString();
    EXPECT_EQ(shown(), std::vector<QString>{});
    EXPECT_TRUE(QFileInfo::exists(folder.file("EMPRESA01.LOG")));
    EXPECT_EQ(g.gnomemp, "COMERCIAL ANDINA S.A.S.");

    PasswordLogin login;
    login.iniciar();
    login.salirUsuario("ADMIN");
    EXPECT_FALSE(login.aceptar({"ADMIN", "", "", "", false}).aceptado);
    EXPECT_EQ(shown(), std::vector<QString>{"Debe Asignar una Contraseña para poder Ingresar."});
    EXPECT_EQ(login.cambiar("ADMIN").grupo, PasswordLogin::Grupo::Mostrar);
    ASSERT_TRUE(login.aceptar({"ADMIN", "", "Andina2026", "Andina2026", true}).aceptado) << dialogs->lastText().toStdString();
    EXPECT_EQ(shown(), std::vector<QString>{"Se asigno la carpeta \n" + folder.file("tempo") + "\n para ADMIN"});
    EXPECT_TRUE(PasswordHash::verify("Andina2026", test::scalar(DatosCAux().IBCBDActual,
                                                                "SELECT CLAVE FROM USUARIOS WHERE NOMBRE = 'ADMIN'")));

    ASSERT_TRUE(startup::derechoDeEntrada());
    EXPECT_EQ(g.gmoduloactivo, "CONTABILIDAD");
    BranchPeriodChoice sucursalPeriodo;
    ASSERT_TRUE(sucursalPeriodo.aceptar(1, "03"));
    EXPECT_EQ(g.gperiodo, "03");
    EXPECT_EQ(g.gsucursal, 1);
    EXPECT_EQ(g.gcodsuc, "01");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDAdmin, "SELECT ULTPERIODO || '/' || ULTSUC FROM EMPRESAS WHERE CODIGO = '01'"),
              "03/1");
    startup::registrarEntrada();
    EXPECT_EQ(test::auditLines().last(), "E/S Entra a Módulo de CONTABILIDAD Suc.: 01");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDLog, "SELECT USUARIO FROM LOGAUDI WHERE DOCUMENTO STARTING WITH 'E/S Entra'"),
              "ADMIN");
    EXPECT_EQ(shown(), std::vector<QString>{});
}

TEST_F(StartupRoadTest, EachFailureOfTheStartTellsWhy)
{
    TGlobalC& g = GlobalC();
    // a default company that is not registered
    writeInf("EMPRESA=99");
    ASSERT_TRUE(DatabasePath::RutaBD());
    EXPECT_FALSE(startup::abrirEmpresaInicial({}));
    EXPECT_TRUE(g.gsalir);
    EXPECT_EQ(shown(), std::vector<QString>{"Empresa Seleccionada por Defecto No Existe!!!"});

    // a registered company whose database is missing ends the start too
    writeInf("EMPRESA=02");
    g.gsalir = false;
    ASSERT_TRUE(DatabasePath::RutaBD());
    EXPECT_FALSE(startup::abrirEmpresaInicial({}));
    const auto textos = shown();  // after the overdue-backup notice of this second start
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_TRUE(textos[0].startsWith("Existen empresas sin Backup")) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].startsWith("No se puede Conectar a ")) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains(folder.file("NOEXISTE.FDB") + "\r\n")) << textos[1].toStdString();

    // without a default company (a new start): the company dialog, shown on the one of
    // LISTADO=; leaving it ends the start, opening the company goes on
    writeInf("LISTADO=01");
    g.gEmpresaDefecto.clear();
    ASSERT_TRUE(DatabasePath::RutaBD());
    EXPECT_FALSE(startup::abrirEmpresaInicial([] { SeleccionEmpresa::crear(QDate(2026, 3, 1)); }));
    EXPECT_EQ(g.empresaActual.codigo, "01");
    ASSERT_TRUE(startup::abrirEmpresaInicial([] {
        SeleccionEmpresa::crear(QDate(2026, 3, 1));
        SeleccionEmpresa::activar();
        SeleccionEmpresa::abrir();
    }));
    EXPECT_EQ(g.gcodigoemp, "01");
    shown();

    // a user denied every module
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query(c, "INSERT INTO USUARIOS (USUID, NOMBRE, CLAVE) VALUES (30, 'LUIS', :C)")
        .bind("C", PasswordHash::hash("Luis2026x"))
        .exec();
    for (const char* codigo : {"XD3", "XD4", "XD5", "XD6", "XD7"})
        db::Query(c, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (30, :C)").bind("C", codigo).exec();
    SettingsStore::GrabaVar("GRUTAUSULUIS", folder.path());
    PasswordLogin login;
    ASSERT_TRUE(login.aceptar({"LUIS", "Luis2026x", "", "", false}).aceptado);
    EXPECT_FALSE(startup::derechoDeEntrada());
    EXPECT_EQ(shown(), std::vector<QString>{"El Usuario no Tiene Permiso para Ingresar a la Aplicacion "});

    // a branch outside the user's list
    SettingsStore::GrabaVar("GSUCUSULUIS", "02");
    g.gsucpermitida = "02";
    BranchPeriodChoice sucursalPeriodo;
    EXPECT_FALSE(sucursalPeriodo.aceptar(1, "00"));
    EXPECT_FALSE(sucursalPeriodo.gsucok);
    EXPECT_EQ(shown(), std::vector<QString>{"El Usuario no tiene permiso para entrar a esta Sucursal "});
}

}  // namespace
}  // namespace qor
