// Opening a company: its connections (the log database created when missing), its identity,
// the administrator user, the daily check, the copy reminder and the automatic copy, and
// what stops the opening.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/schema/schema_version_check.h"
#include "app/startup/company_opening.h"
#include "app/startup/global_objects.h"
#include "core/print/report_loading.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

QString hoy()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

class CompanyOpeningTest : public test::DbTest {
protected:
    void SetUp() override
    {
        CompanyOpening::espacioMinimoGb = 0;  // the free space of this machine is not the subject
        TGlobalC& g = GlobalC();
        g.gRutaPrograma = folder.path();
        const db::ConnectParams a = newDatabase(DatabaseKind::Administration, QStringLiteral("ADMIN.FDB"));
        g.gClaveBD = a.password;
        g.gservidor = a.server;  // through the tests' server when they use one
        admin().setParams(a);
        admin().open();
        newDatabase(DatabaseKind::Company, QStringLiteral("EMPRESA.FDB"));
        registerCompany(admin(), QStringLiteral("01"), QStringLiteral("EMPRESA UNO S.A.S."), QStringLiteral("900123"),
                        folder.file(QStringLiteral("EMPRESA.FDB")));
        adminExec("UPDATE EMPRESAS SET REPRES = 'ANA PEREZ'");
        // checked and copied today: only what a test sets up speaks
        settings({{"GFECBASEOK", hoy()}, {"GFECULCOP", hoy()}});
    }

    db::Connection& admin() { return DatosCAux().IBCBDAdmin; }
    db::Connection& company() { return DatosCAux().IBCBDActual; }
    void adminExec(const QString& sql) { db::Query(admin(), sql).exec(); }
    // Rows of the company database before it is opened.
    void companyExec(const QStringList& sqls)
    {
        db::Connection c(QStringLiteral("PREPARA"));
        c.setParams(test::testParams(folder.file(QStringLiteral("EMPRESA.FDB"))));
        c.open();
        for (const QString& sql : sqls) db::Query(c, sql).exec();
        c.close();
    }
    void settings(const std::vector<std::pair<QString, QString>>& values)
    {
        QStringList sqls;
        for (const auto& [k, v] : values)
            sqls << QStringLiteral("UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('%1', '%2') MATCHING (VARIAB)")
                        .arg(k, v);
        companyExec(sqls);
    }
    void open()
    {
        ASSERT_TRUE(CompanyOpening::SeleccionarEmpresa(QStringLiteral(" 01")));
        CompanyOpening::AbrirEmpresa();
    }
    QString one(const QString& sql) { return test::scalar(company(), sql); }
};

TEST_F(CompanyOpeningTest, OpensTheCompanyWithANewLogDatabaseAndLoadsItsIdentity)
{
    adminExec("UPDATE EMPRESAS SET ULTPERIODO = '07', ANOFIS = '2025'");
    ASSERT_FALSE(QFileInfo::exists(folder.file("EMPRESA.LOG")));
    open();
    TGlobalC& g = GlobalC();
    EXPECT_FALSE(g.gsalir);
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_TRUE(company().isOpen());
    ASSERT_TRUE(DatosCAux().IBCBDLog.isOpen());
    EXPECT_TRUE(QFileInfo::exists(folder.file("EMPRESA.LOG")));
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDLog, "SELECT COUNT(*) FROM LOGAUDI"), "0");

    EXPECT_EQ(g.gcodigoemp, "01");
    EXPECT_EQ(g.gnomemp, "EMPRESA UNO S.A.S.");
    EXPECT_EQ(g.gnitemp, "900123");
    EXPECT_EQ(g.ganofis, "2025");
    EXPECT_EQ(g.gperiodo, "07");
    EXPECT_EQ(g.gsucursal, 1);
    EXPECT_EQ(g.gcodsuc, "01");
    EXPECT_EQ(g.gempid, g.empresaActual.empresaid);
    EXPECT_TRUE(g.gSucUnica);
    EXPECT_EQ(g.grutaemp, test::usingServer() ? g.gservidor + ":" + folder.file("EMPRESA.FDB") : folder.file("EMPRESA.FDB"));
    EXPECT_EQ(g.gtipobackup, "G");
    for (auto [k, v] : {std::pair{"GNOMEMP", "EMPRESA UNO S.A.S."}, {"GNITEMP", "900123"}, {"GREPRESEMP", "ANA PEREZ"},
                        {"GTIPOBACKUP", "G"}})
        EXPECT_EQ(SettingsStore::LeeVar(k), v) << k;
}

TEST_F(CompanyOpeningTest, ACompanyWithoutAdministratorGetsOneThatMustSetItsPassword)
{
    companyExec({"DELETE FROM DEUSUARIOS", "DELETE FROM USUARIOS", "DELETE FROM VARIOS WHERE VARIAB = 'GUSUNUEVOADMIN'"});
    open();
    EXPECT_EQ(one("SELECT DESCRIPCION || '|' || COALESCE(CLAVE, '-') FROM USUARIOS WHERE NOMBRE = 'ADMIN'"),
              "ADMINISTRADOR DEL SISTEMA|-");
    EXPECT_EQ(SettingsStore::LeeVar("GUSUNUEVOADMIN"), "S");
    // every operation code but the four that take a right away
    EXPECT_EQ(one("SELECT COUNT(*) FROM OPERACION WHERE CODIGO NOT IN ('XB7', 'XC7', 'XC8', 'XB9')"),
              one("SELECT COUNT(*) FROM DEUSUARIOS D JOIN USUARIOS U ON U.USUID = D.USUID WHERE U.NOMBRE = 'ADMIN'"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM DEUSUARIOS WHERE CODIGO IN ('XB7', 'XC7', 'XC8', 'XB9')"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM DEUSUARIOS WHERE CODIGO = 'ADM'"), "1");
}

TEST(CompanyPaths, TheServerRulesComposeThePath)
{
    struct Case {
        bool predet;
        QString servidor, rutalogo, archivo;
        QString ruta, servidorDespues;
    } cases[] = {
        {true, "SRV", "", "/d/e.fdb", "SRV:/d/e.fdb", "SRV"},
        {true, "", "OTRO", "/d/e.fdb", "/d/e.fdb", ""},
        {false, "SRV", "OTRO", "/d/e.fdb", "OTRO:/d/e.fdb", "OTRO"},
        // no server of its own: the path alone, and the installation's server stays
        {false, "SRV", "", "/d/e.fdb", "/d/e.fdb", "SRV"},
    };
    for (const Case& c : cases) {
        GlobalObjects globals;
        TGlobalC& g = GlobalC();
        g.gpredet = c.predet;
        g.gservidor = c.servidor;
        g.empresaActual.rutalogo = c.rutalogo;
        g.empresaActual.archivo = c.archivo;
        EXPECT_EQ(CompanyOpening::rutaEmpresa(), c.ruta);
        EXPECT_EQ(g.gservidor, c.servidorDespues);
    }
    // the log lies beside the company; only an exact upper-case ".FDB" is replaced
    EXPECT_EQ(DatabaseFiles::rutaLog("SRV:/d/EMPRESA.FDB"), "SRV:/d/EMPRESA.LOG");
    EXPECT_EQ(DatabaseFiles::rutaLog(" /d/empresa.fdb "), "/d/empresa.fdb.LOG");
}

TEST_F(CompanyOpeningTest, WhatStopsTheOpening)
{
    if (test::usingServer()) GTEST_SKIP() << "the paths below are local files";
    TGlobalC& g = GlobalC();
    // a company database that is not there: told, nothing created, the caller decides
    adminExec("UPDATE EMPRESAS SET ARCHIVO = '" + folder.file("NOEXISTE.FDB") + "'");
    open();
    EXPECT_FALSE(g.gsalir);
    EXPECT_FALSE(company().isOpen());
    EXPECT_FALSE(QFileInfo::exists(folder.file("NOEXISTE.LOG")));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->lastText().startsWith("No se puede Conectar a " + folder.file("NOEXISTE.FDB") + "\r\n"))
        << dialogs->lastText().toStdString();

    // a log database that cannot be opened (something else holds its name): the opening ends
    adminExec("UPDATE EMPRESAS SET ARCHIVO = '" + folder.file("EMPRESA.FDB") + "'");
    QDir(folder.path()).mkdir("EMPRESA.LOG");
    dialogs->clear();
    open();
    EXPECT_TRUE(g.gsalir);
    EXPECT_FALSE(company().isOpen());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->lastText().startsWith("No se puede conectar la Base de LOG " + folder.file("EMPRESA.LOG") + "\r\n"));
}

TEST_F(CompanyOpeningTest, AnOlderStructureOpensOnlyWhenTheUserInsists)
{
    settings({{"VERSION", "20100101"}});
    UpgradeEnvironment env;
    env.versionFile = folder.file("TABLASQOR.inf");
    env.programName = "PRUEBA";
    QFile f(env.versionFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("VERSION=20200101\n");
    f.close();
    SchemaVersionCheck::get().setUpgradeEnvironment(env);
    const QString pregunta =
        "La versión actual de la Base de Datos no corresponde con la del programa.\nDebe Actualizar Base de Datos por el "
        "Módulo de Administración, \nya que NO se Actualiza desde el 01/01/2019.\n\nDesea sin embargo Abrir la Empresa?";

    dialogs->answerNo();
    open();
    EXPECT_TRUE(GlobalC().gsalir);
    EXPECT_EQ(dialogs->lastText(), pregunta);
    EXPECT_TRUE(GlobalC().gnomemp.isEmpty());

    dialogs->answerYes();
    open();
    EXPECT_FALSE(GlobalC().gsalir);
    EXPECT_EQ(GlobalC().gnomemp, "EMPRESA UNO S.A.S.");
}

TEST_F(CompanyOpeningTest, TheDailyCheckRunsWhenDueAndReportsRealDuplicates)
{
    const QString inconsistencia =
        "ADVERTENCIA!!!\n\nLa Base de Datos presenta Inconsistencias en la Información.\nSe hace necesario Optimizarla "
        "Inmediatamente para evitar perdida de información";
    // rows without a number or a NIT are no duplicates
    companyExec({"INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (10, 'FV', '00', '', 1)",
                 "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (11, 'FV', '00', '', 1)",
                 "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (50, NULL, '50')",
                 "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (51, NULL, '51')"});
    struct Case {
        QString ultimaRevision;
        bool corre;
    } cases[] = {{hoy(), false},
                 {QDate::currentDate().addDays(3).toString("dd/MM/yyyy"), false},
                 {QDate::currentDate().addDays(-1).toString("dd/MM/yyyy"), true},
                 {"", true},
                 {"no es fecha", true}};
    for (const Case& c : cases) {
        settings({{"GFECBASEOK", c.ultimaRevision}});
        dialogs->clear();
        open();
        EXPECT_TRUE(dialogs->shown().empty()) << c.ultimaRevision.toStdString() << dialogs->lastText().toStdString();
        EXPECT_EQ(SettingsStore::LeeVar("GFECBASEOK"), c.corre ? hoy() : c.ultimaRevision)
            << c.ultimaRevision.toStdString();
    }

    // a document recorded twice (a database from before document numbers were unique) and the
    // system document missing: told, and checked again next time
    companyExec({"DROP INDEX IDX_KARDEX_NUMERO",
                 "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (12, 'FV', '00', '7', 1)",
                 "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (13, 'FV', '00', '7', 1)",
                 "DELETE FROM DEDOCUM WHERE DEDOCUMID = 1"});
    settings({{"GFECBASEOK", ""}});
    dialogs->clear();
    open();
    EXPECT_EQ(dialogs->texts(), (std::vector<QString>{"ADVERTENCIA!!!\n\nNo existe el Detalle de Documento 00 con ID 1. "
                                                       "Contactar a QOR para solucionar esta inconsistencia",
                                                       inconsistencia}));
    EXPECT_EQ(SettingsStore::LeeVar("GFECBASEOK"), "");
    EXPECT_FALSE(GlobalC().gsalir);
}

TEST_F(CompanyOpeningTest, TheCopyReminderCountsFromTheLastCopyOrTheStartOfTheYear)
{
    adminExec("UPDATE EMPRESAS SET ANOFIS = '2024', REALIZABACKUP = 'S'");
    // under the scheduled backup: reminded, never copied on opening
    settings({{"GFECULCOP", ""}, {"GDIASCOPAU", "0"}, {"GRUTACOPIAS", folder.path()}});
    open();
    EXPECT_EQ(dialogs->texts(), (std::vector<QString>{"Recuerde Hacer copia de seguridad!!!\nUltima Copia Enero 1 de 2024"}));
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.FBK"}).isEmpty());

    settings({{"GFECULCOP", "dañada"}});
    dialogs->clear();
    open();
    EXPECT_EQ(dialogs->texts(), (std::vector<QString>{"Recuerde Hacer copia de seguridad!!!"}));

    settings({{"GFECULCOP", QDate::currentDate().addDays(-4).toString("dd/MM/yyyy")}, {"GDIASADV", "5"}});
    dialogs->clear();
    open();
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(CompanyOpeningTest, TheAutomaticCopyIsAFirebirdBackupIntoTheCopiesFolder)
{
    const QString copias = folder.file("copias");
    QDir().mkpath(copias);
    QFile::setPermissions(copias, QFileDevice::Permissions(0x7777));
    settings({{"GFECULCOP", "01/01/2020"}, {"GDIASCOPAU", "30"}, {"GDIASADV", "9999"}, {"GRUTACOPIAS", copias}});
    open();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    const QStringList hechas = QDir(copias).entryList({"*.FBK"});
    ASSERT_EQ(hechas.size(), 1);
    EXPECT_TRUE(hechas[0].startsWith("Copia Aut. EMPRESA-" + QDate::currentDate().toString("yyyyMMdd") + "-"));
    EXPECT_GT(QFileInfo(copias + "/" + hechas[0]).size(), 0);
    EXPECT_EQ(SettingsStore::LeeVar("GFECULCOP"), hoy());

    // no folder of copies named: told, and left for the next opening
    settings({{"GFECULCOP", "01/01/2020"}, {"GRUTACOPIAS", ""}});
    open();
    EXPECT_EQ(dialogs->lastText(), "No se pudo realizar la copia automática debe especificar la ruta donde se almacenara "
                                   "en Administración Log-Configuración ");
    EXPECT_EQ(SettingsStore::LeeVar("GFECULCOP"), "01/01/2020");
}

TEST_F(CompanyOpeningTest, TheOtherCopyModeWritesBesideTheDatabaseInCopias)
{
    if (test::usingServer()) GTEST_SKIP() << "the copies folder is made on the database's machine";
    settings({{"GTIPOBACKUP", "Z"}, {"GFECULCOP", "01/01/2020"}, {"GDIASCOPAU", "30"}, {"GDIASADV", "9999"},
              {"GRUTACOPIAS", folder.file("no-existe")}});
    open();
    EXPECT_EQ(dialogs->lastText(), "No se puede Sacar Copia Automática. \nNo existe la Carpeta " + folder.file("no-existe"));

    settings({{"GRUTACOPIAS", ""}});
    dialogs->clear();
    open();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(QDir(folder.file("Copias")).entryList({"Copia Aut. EMPRESA-*.FBK"}).size(), 1);
}

TEST_F(CompanyOpeningTest, VoucherLinesWithoutAreaTakeTheirVouchers)
{
    companyExec({"INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, SUCID, AREADID) VALUES (5, 'CC', '00', '1', 1, 1)",
                 "INSERT INTO DEMOVI (DMVID, MOVID, AREADID) VALUES (7, 5, NULL)"});
    open();
    EXPECT_EQ(one("SELECT AREADID FROM DEMOVI WHERE DMVID = 7"), "1");
}

TEST_F(CompanyOpeningTest, SmallHelpersOfTheOpening)
{
    TGlobalC& g = GlobalC();
    open();
    // the table of a refused deletion
    const struct {
        QString error, texto;
    } errores[] = {
        {"violation of FOREIGN KEY constraint \"REL_DOC_DEDOC\" on table 'DEDOCUM'\n-Foreign key references are present",
         " en la tabla DEDOCUM"},
        {"lock conflict on no wait transaction", ""},
    };
    for (const auto& e : errores) {
        RecordWriter::MenErrorBorra(e.error);
        EXPECT_EQ(g.gMenErrorBorra, e.texto);
    }
    // the folder of specific layouts: the user's, else the branch's, else ESPECIFICOS
    g.gnomusuario = "ANA";
    ReportLoading::AsignaNomEspecificos();
    EXPECT_EQ(g.gNomEspecificos, "ESPECIFICOS");
    SettingsStore::GrabaVar("GNOMESPECIFICOS1", "SUC1");
    ReportLoading::AsignaNomEspecificos();
    EXPECT_EQ(g.gNomEspecificos, "SUC1");
    SettingsStore::GrabaVar("GCARPESPUSUANA", "DE_ANA");
    ReportLoading::AsignaNomEspecificos();
    EXPECT_EQ(g.gNomEspecificos, "DE_ANA");
    // plenty of disk, or a disk that is not there: nothing to say
    EXPECT_EQ(CompanyOpening::EspacioLibreUnidad(folder.path(), 0.0), "");
    EXPECT_EQ(CompanyOpening::EspacioLibreUnidad(folder.file("no/existe")), "");
    EXPECT_TRUE(CompanyOpening::EspacioLibreUnidad(folder.path(), 1e12).startsWith("Espacio Disponible en Disco "));
}

}  // namespace
}  // namespace qor
