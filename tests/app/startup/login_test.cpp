// Login: the password rule, the allowed branches, the module entered, the stored hash (and
// the earlier program's digest, refused whatever is typed), forced and refused password
// changes.

#include <QDir>
#include <optional>

#include "app/startup/login_rules.h"
#include "app/startup/password_hash.h"
#include "app/startup/password_login.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

using Campo = PasswordLogin::Campo;
using Grupo = PasswordLogin::Grupo;

QString hace(int dias)
{
    return QDate::currentDate().addDays(-dias).toString(QStringLiteral("dd/MM/yyyy"));
}

// The earlier program's digest: 1·code(c1) + 2·code(c2) + ..., plus user id, salt and
// length when the user has a salt.
QString digestoAnterior(const QByteArray& clave, int usuid = 0, std::optional<int> sal = std::nullopt)
{
    qint64 suma = 0;
    for (int i = 0; i < clave.size(); ++i) suma += qint64(i + 1) * static_cast<unsigned char>(clave[i]);
    return QString::number(sal ? suma + usuid + *sal + clave.size() : suma);
}

class LoginTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        TGlobalC& g = GlobalC();
        g.gcodsuc = QStringLiteral("01");
        g.gCarpetaTempo = folder.file(QStringLiteral("tempo"));
        for (const char* nombre : {"ADMIN", "ANA", "LEGADO", "SINSAL", "PEDRO"})
            SettingsStore::GrabaVar(QStringLiteral("GRUTAUSU") + nombre, folder.path());
        user(10, "ANA", PasswordHash::hash("Clave2024x"));
        user(20, "LEGADO", digestoAnterior("Vieja1", 20, 123));
        SettingsStore::GrabaVar("NV20", "123");
        user(21, "SINSAL", digestoAnterior("abc"));
        user(22, "INACTIVO", PasswordHash::hash("Clave2024x"), "S");
        user(23, "PEDRO", PasswordHash::hash("Clave2024x"));
        grant(23, "Z92");
        grant(1, "Z92");
    }
    void user(int id, const char* nombre, const QString& clave, const char* inactivo = "N")
    {
        db::Query(company(), "INSERT INTO USUARIOS (USUID, NOMBRE, CLAVE, INACTIVO) VALUES (:I, :N, :C, :X)")
            .bind("I", id).bind("N", nombre).bind("C", clave).bind("X", inactivo).exec();
    }
    void grant(int id, const char* codigo)
    {
        db::Query(company(), "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (:I, :C)").bind("I", id).bind("C", codigo).exec();
    }
    db::Connection& company() { return DatosCAux().IBCBDActual; }
    QString one(const QString& sql) { return test::scalar(company(), sql); }
    PasswordLogin::Respuesta entrar(const QString& usuario, const QString& clave, const QString& nueva = {},
                                    const QString& confirmacion = {}, bool cambio = false)
    {
        return login.aceptar({usuario, clave, nueva, confirmacion, cambio});
    }

    PasswordLogin login;
};

TEST(PasswordRule, LettersAndDigitsWithEveryKindAndEightAtLeast)
{
    const std::pair<const char*, bool> cases[] = {
        {"Abcdefg1", true},   {"Zz9Zz9Zz9Zz9", true}, {"Abcdef1", false},  {"abcdefg1", false},
        {"ABCDEFG1", false},  {"Abcdefgh", false},     {"Abc_efg1", false}, {"Abcdéfg1", false},
        {"Abcd efg1", false}, {"", false},
    };
    for (auto [clave, valida] : cases) EXPECT_EQ(LoginRules::ValidarClave(QString::fromUtf8(clave)), valida) << clave;
}

TEST(AllowedBranches, ExactEntriesOfTheList)
{
    TGlobalC g;
    g.gsucpermitida = QStringLiteral("01,,03");
    for (auto [codigo, permitido] : std::initializer_list<std::pair<const char*, bool>>{
             {"01", true}, {"03", true}, {"3", false}, {"02", false}, {"", false}, {" 03", false}})
        EXPECT_EQ(Permissions::validarsuc(codigo), permitido) << codigo;
    g.gsucpermitida.clear();
    EXPECT_TRUE(Permissions::validarsuc("99"));
}

TEST(StoredPassword, HashesAndTheEarlierDigest)
{
    const QString h = PasswordHash::hash("Secreta1");
    EXPECT_TRUE(h.startsWith("$argon2id$"));
    EXPECT_NE(h, PasswordHash::hash("Secreta1"));  // a salt of its own each time
    EXPECT_TRUE(PasswordHash::verify("Secreta1", h));
    EXPECT_FALSE(PasswordHash::verify("secreta1", h));
    EXPECT_FALSE(PasswordHash::needsRehash(h));
    EXPECT_TRUE(PasswordHash::isLegacyDigest("12345"));
    EXPECT_TRUE(PasswordHash::isLegacyDigest(" 0 "));
    EXPECT_FALSE(PasswordHash::isLegacyDigest(h));
    EXPECT_FALSE(PasswordHash::isLegacyDigest(""));
}

TEST_F(LoginTest, RefusalsTellWhatIsWrongAndLogNobodyIn)
{
    auto in = [](const char* u, const char* c, const char* n = "", const char* k = "", bool cambio = false) {
        return PasswordLogin::Entrada{u, c, n, k, cambio};
    };
    struct Case {
        PasswordLogin::Entrada entrada;
        QString mensaje;
        Campo foco;
    } cases[] = {
        {in(" ", "x"), "Debe Digitar Usuario", Campo::Usuario},
        {in("NADIE", "x"), "Usuario NADIE NO EXISTE!!!", Campo::Usuario},
        {in("INACTIVO", "Clave2024x"), "Usuario INACTIVO ESTA INACTIVO!!!", Campo::Usuario},
        {in("ANA", "clave2024x"), "Password Incorrecto!!!", Campo::Clave},
        {in("ANA", ""), "Password Incorrecto!!!", Campo::Clave},
        // the administrator created without a password sets one before entering
        {in("ADMIN", ""), "Debe Asignar una Contraseña para poder Ingresar.", Campo::Clave},
        {in("ADMIN", "", "", "", true), "Debe Asignar una Contraseña para poder Ingresar.", Campo::Clave},
        {in("ADMIN", "algo"), "Password Incorrecto!!!", Campo::Clave},
        {in("ADMIN", "", "Nueva2024", "Nueva2025", true), "Confirmación de la Contraseña No Coincide!!!", Campo::Confirmacion},
        {{"ADMIN", "", "corta1A", "corta1A", true},
         "La nueva contraseña NO es Valida.\n\rDebe cumplir las Siguientes Condiciones: \n\r - Minimo 8 caracteres. \n\r - "
         "Debe contener al Menos una Mayuscula \n\r - Debe contener al Menos una Minuscula.\n\r - Debe contener al Menos un "
         "Número.\n\r - NO puede contener Caracteres Especiales.",
         Campo::Confirmacion},
    };
    for (const Case& c : cases) {
        dialogs->clear();
        const auto r = login.aceptar(c.entrada);
        EXPECT_FALSE(r.aceptado) << c.mensaje.toStdString();
        EXPECT_EQ(r.foco, c.foco) << c.mensaje.toStdString();
        EXPECT_EQ(dialogs->texts(), std::vector<QString>{c.mensaje});
        EXPECT_TRUE(GlobalC().gusuario.isEmpty()) << c.mensaje.toStdString();
    }
    EXPECT_EQ(one("SELECT COALESCE(CLAVE, '-') FROM USUARIOS WHERE NOMBRE = 'ADMIN'"), "-");
}

TEST_F(LoginTest, TheAdministratorSetsItsPasswordAndItIsStoredAsAHash)
{
    ASSERT_TRUE(entrar("ADMIN", "", "Nueva2024", "Nueva2024", true).aceptado) << dialogs->lastText().toStdString();
    TGlobalC& g = GlobalC();
    EXPECT_EQ(g.gusuario, "1");
    EXPECT_EQ(g.gnomusuario, "ADMIN");
    EXPECT_TRUE(g.gadmin);
    const QString clave = one("SELECT CLAVE FROM USUARIOS WHERE USUID = 1");
    EXPECT_TRUE(PasswordHash::verify("Nueva2024", clave));
    EXPECT_EQ(SettingsStore::LeeVar("GFECACTCONT1"), hace(0));
    // written before the login took effect: the user column holds who was in before (nobody)
    EXPECT_EQ(test::auditLines().last(), "Cambio de Contraseña anterior del usuario  ADMIN Suc.: 01");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDLog, "SELECT COALESCE(USUARIO, '') FROM LOGAUDI WHERE DOCUMENTO STARTING "
                                                 "WITH 'Cambio de Contra'"),
              "");
    EXPECT_TRUE(dialogs->shown().empty());

    login.cancelar();
    EXPECT_FALSE(entrar("ADMIN", "").aceptado);
    EXPECT_EQ(dialogs->lastText(), "Password Incorrecto!!!");
    EXPECT_TRUE(entrar("ADMIN", "Nueva2024").aceptado);
}

TEST_F(LoginTest, AUserOnTheEarlierDigestIsSentToTheAdministrator)
{
    const QString mensaje = "La contraseña del usuario LEGADO está guardada con un método anterior que ya no se "
                            "acepta.\nSolicite al administrador que le asigne una nueva contraseña.";
    const QString guardada = one("SELECT CLAVE FROM USUARIOS WHERE USUID = 20");
    // "Xheja1" has the weighted sum of "Vieja1": the digest cannot tell them apart
    ASSERT_EQ(digestoAnterior("Xheja1", 20, 123), guardada);
    const PasswordLogin::Entrada intentos[] = {
        {"LEGADO", "Vieja1"},
        {"LEGADO", "Xheja1"},
        {"LEGADO", "otra"},
        {"LEGADO", ""},
        {"LEGADO", "Vieja1", "Nueva2024", "Nueva2024", true},  // nor may it set its own
    };
    for (const auto& e : intentos) {
        dialogs->clear();
        const auto r = login.aceptar(e);
        EXPECT_FALSE(r.aceptado) << e.clave.toStdString();
        EXPECT_EQ(r.foco, Campo::Clave);
        EXPECT_EQ(dialogs->texts(), std::vector<QString>{mensaje}) << e.clave.toStdString();
    }
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());
    EXPECT_EQ(one("SELECT CLAVE FROM USUARIOS WHERE USUID = 20"), guardada);
    EXPECT_EQ(SettingsStore::LeeVar("NV20"), "123");

    // without a salt, and for the unattended login, the same
    dialogs->clear();
    EXPECT_FALSE(entrar("SINSAL", "abc").aceptado);
    EXPECT_FALSE(PasswordLogin::usuarioSWE("LEGADO", "Vieja1"));
    for (const QString& t : dialogs->texts()) EXPECT_TRUE(t.contains("método anterior")) << t.toStdString();
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());
}

TEST_F(LoginTest, AnOldPasswordMustBeChangedBeforeEntering)
{
    SettingsStore::GrabaVar("GTIEMPOCONTRASEÑA", "30");
    SettingsStore::GrabaVar("GFECACTCONT10", hace(29));
    auto r = login.salirUsuario("ANA");
    EXPECT_FALSE(login.actualizar());
    EXPECT_EQ(r.grupo, Grupo::Ocultar);
    EXPECT_TRUE(dialogs->shown().empty());

    SettingsStore::GrabaVar("GFECACTCONT10", hace(30));
    r = login.salirUsuario("ANA");
    EXPECT_TRUE(login.actualizar());
    EXPECT_EQ(r.grupo, Grupo::Mostrar);
    EXPECT_EQ(r.foco, Campo::Clave);
    EXPECT_EQ(dialogs->lastText(), "Por Criterios del Administrador Debe Actualizar su Contraseña");
    EXPECT_FALSE(entrar("ANA", "Clave2024x", {}, {}, true).aceptado);
    EXPECT_EQ(dialogs->lastText(), "Debe Actualizar su Contraseña");
    ASSERT_TRUE(entrar("ANA", "Clave2024x", "Otra2025x", "Otra2025x", true).aceptado);
    EXPECT_EQ(SettingsStore::LeeVar("GFECACTCONT10"), hace(0));
    EXPECT_FALSE(login.actualizar());

    // a user who never changed it is asked at once; "0" never asks
    login.salirUsuario("SINSAL");
    EXPECT_TRUE(login.actualizar());
    SettingsStore::GrabaVar("GTIEMPOCONTRASEÑA", "0");
    login.salirUsuario("SINSAL");
    EXPECT_FALSE(login.actualizar());
}

TEST_F(LoginTest, ARefusedChangeKeepsTheUserOutWhileAChangeIsDue)
{
    TGlobalC& g = GlobalC();
    g.gadmin = true;  // whoever was logged in before does not lend PEDRO a right
    auto r = login.cambiar("PEDRO");
    EXPECT_EQ(r.grupo, Grupo::SinCambio);
    EXPECT_EQ(dialogs->lastText(), "No Tiene Permiso Para Cambiar Contraseña.");
    EXPECT_TRUE(g.gadmin);
    // the user named ADMIN changes it whatever its codes say
    EXPECT_EQ(login.cambiar("ADMIN").grupo, Grupo::Mostrar);
    // "Cambiar" before a user is typed, or with one that does not exist: a message, not an engine error
    r = login.cambiar("");
    EXPECT_EQ(r.grupo, Grupo::SinCambio);
    EXPECT_EQ(r.foco, PasswordLogin::Campo::Usuario);
    EXPECT_EQ(dialogs->lastText(), "Debe Digitar Usuario");
    EXPECT_EQ(login.cambiar("NADIE").grupo, Grupo::SinCambio);
    EXPECT_EQ(dialogs->lastText(), "Usuario NADIE NO EXISTE!!!");

    SettingsStore::GrabaVar("GTIEMPOCONTRASEÑA", "30");
    dialogs->clear();
    r = login.salirUsuario("PEDRO");
    EXPECT_EQ(r.grupo, Grupo::Ocultar);
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"No Tiene Permiso Para Cambiar Contraseña."});
    EXPECT_FALSE(entrar("PEDRO", "Clave2024x").aceptado);
    EXPECT_EQ(dialogs->lastText(), "Debe Actualizar su Contraseña");
}

TEST_F(LoginTest, ABranchOutsideTheUsersListKeepsTheFormOpen)
{
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar("GSUCUSUANA", "02,03");
    EXPECT_FALSE(entrar("ANA", "Clave2024x").aceptado);
    EXPECT_EQ(dialogs->lastText(), "El Usuario no tiene permiso para entrar a esta Sucursal ");
    EXPECT_EQ(g.gusuario, "10");  // the login fields were set; cancelling clears the user
    login.cancelar();
    EXPECT_TRUE(g.gusuario.isEmpty());

    SettingsStore::GrabaVar("GSUCUSUANA", "03,01");
    ASSERT_TRUE(entrar("ANA", "Clave2024x").aceptado);
    EXPECT_EQ(g.gsucpermitida, "03,01");
}

TEST_F(LoginTest, TheWorkFolderIsMadeSureOfAtLogin)
{
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar("GRUTAUSUANA", folder.file("nueva/de/ana"));
    ASSERT_TRUE(entrar("ANA", "Clave2024x").aceptado);
    EXPECT_TRUE(QDir(folder.file("nueva/de/ana")).exists());
    EXPECT_EQ(dialogs->lastText(), "Se Creo La carpeta\n" + folder.file("nueva/de/ana") + "\n Para el Usuario: ANA");
    EXPECT_EQ(g.gNomErrores, "advertencias.log");

    // a folder that cannot be made (a file is in the way): the fallback folder, kept for the user
    QFile f(folder.file("archivo"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    SettingsStore::GrabaVar("GRUTAUSUANA", folder.file("archivo/sub"));
    ASSERT_TRUE(entrar("ANA", "Clave2024x").aceptado);
    EXPECT_EQ(dialogs->lastText(), "Se asigno la carpeta \n" + folder.file("tempo") + "\n para ANA");
    EXPECT_EQ(SettingsStore::LeeVar("GRUTAUSUANA"), folder.file("tempo") + "/");

    // nowhere to work at all
    SettingsStore::GrabaVar("GRUTAUSUANA", folder.file("archivo/sub"));
    g.gCarpetaTempo = folder.file("archivo/tempo");
    ASSERT_TRUE(entrar("ANA", "Clave2024x").aceptado);
    EXPECT_EQ(dialogs->lastText(), "No Existe Carpeta Temporal Configurada para Este usuario \npor favor Dirijase a\n "
                                   "Archivo >>Configuraciones>> ");
}

TEST_F(LoginTest, TheModuleEnteredIsAnAllowedOne)
{
    TGlobalC& g = GlobalC();
    g.gusuario = "10";
    g.gnomusuario = "ANA";
    g.gadmin = false;
    // only accounting denied: the stored module gives way to the first allowed one
    grant(10, "XD3");
    SettingsStore::GrabaVar("GMODULOACTIVOANA", "CONTABILIDAD");
    EXPECT_TRUE(LoginRules::ValidaModulo());
    EXPECT_EQ(g.gmoduloactivo, "FACTURACION");
    // an allowed current module stays; else the stored one when allowed
    g.gmoduloactivo = "INVENTARIO";
    EXPECT_TRUE(LoginRules::ValidaModulo());
    EXPECT_EQ(g.gmoduloactivo, "INVENTARIO");
    g.gmoduloactivo = "CONTABILIDAD";
    SettingsStore::GrabaVar("GMODULOACTIVOANA", "TESORERIA");
    EXPECT_TRUE(LoginRules::ValidaModulo());
    EXPECT_EQ(g.gmoduloactivo, "TESORERIA");

    // every module denied: false, the module untouched
    for (const char* c : {"XD4", "XD5", "XD6", "XD7"}) grant(10, c);
    g.gmoduloactivo = "CARTERA";
    EXPECT_FALSE(LoginRules::ValidaModulo());
    EXPECT_EQ(g.gmoduloactivo, "CARTERA");
    // the role ADMIN, like the code ADM, opens every module
    db::Query(company(), "UPDATE USUARIOS SET ROL = 'ADMIN' WHERE USUID = 10").exec();
    EXPECT_TRUE(LoginRules::ValidaModulo());
    EXPECT_EQ(g.gmoduloactivo, "CARTERA");
}

TEST_F(LoginTest, TheServiceUserLogsInWithoutAForm)
{
    EXPECT_TRUE(PasswordLogin::usuarioSWE("ANA", "Clave2024x"));
    EXPECT_EQ(GlobalC().gnomusuario, "ANA");
    EXPECT_FALSE(PasswordLogin::usuarioSWE("ANA", "otra"));
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());
    // no user configured: ADMIN, who has no password yet and so cannot serve
    EXPECT_FALSE(PasswordLogin::usuarioSWE("", ""));
    EXPECT_EQ(dialogs->lastText(), "Debe Asignar una Contraseña para poder Ingresar.");
}

}  // namespace
}  // namespace qor
