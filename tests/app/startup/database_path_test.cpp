// "ADMINBD.inf" and the connection of the administration database: how the file is read,
// why the start is refused, and the backup schedule kept in EMPRESAS.

#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include "app/startup/database_path.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/silent_tcp_server.h"
#include "support/test_env.h"

namespace qor {
namespace {

class DatabasePathTest : public test::DbTest {
protected:
    void SetUp() override { GlobalC().gRutaPrograma = folder.path(); }

    void writeInf(const QByteArray& text)
    {
        QFile f(folder.file(QStringLiteral("ADMINBD.inf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QByteArray readInf()
    {
        QFile f(folder.file(QStringLiteral("ADMINBD.inf")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An administration database and the file that names it.
    db::ConnectParams adminInstallation(const QByteArray& extraLines = {})
    {
        const db::ConnectParams p = newDatabase(DatabaseKind::Administration, QStringLiteral("ADMIN.FDB"));
        GlobalC().gClaveBD = p.password;
        writeInf("RUTABD=" + p.connectionString().toUtf8() + "\r\n" + extraLines);
        return p;
    }
    db::Connection& admin() { return DatosCAux().IBCBDAdmin; }
    void exec(const QString& sql) { db::Query(admin(), sql).exec(); }
    QString one(const QString& sql) { return test::scalar(admin(), sql); }
};

TEST_F(DatabasePathTest, FileLinesSetThePathAndTheInstallationFields)
{
    struct Case {
        QByteArray file;
        QString path, servidor;
        bool predet, bloqueo;
        QString empresa, listado;
    } cases[] = {
        // a local path keeps its case; no server prefix
        {"RUTABD=/datos/Admin.fdb\n", "/datos/Admin.fdb", "", true, false, "", ""},
        // keys in any case, the last line of a key wins, blanks around values go
        {"servidor=miserver\r\nSERVIDOR= srv \r\n rutabd=D:\\X.FDB\r\n", "SRV:D:\\X.FDB", "SRV", true, false, "", ""},
        {"RUTABD=a.fdb\nPREDETERMINADO=N\nempresa=e1\nLISTADO=x2\n", "a.fdb", "", false, false, "E1", "X2"},
        {"RUTABD=a.fdb\nPREDETERMINADO=s\n", "a.fdb", "", true, false, "", ""},
        // only the character right after "=" locks
        {"RUTABD=a.fdb\nBLOQENTRADA=SI\n", "a.fdb", "", true, true, "", ""},
        {"RUTABD=a.fdb\nBLOQENTRADA= S\n", "a.fdb", "", true, false, "", ""},
    };
    for (const Case& c : cases) {
        TGlobalC& g = GlobalC();
        g.gBloqEntrada = false;
        g.gEmpresaDefecto.clear();
        g.gCodEmp.clear();
        writeInf(c.file);
        EXPECT_EQ(DatabasePath::LeeLinea(), c.path) << c.file.constData();
        EXPECT_EQ(g.gservidor, c.servidor) << c.file.constData();
        EXPECT_EQ(g.gpredet, c.predet) << c.file.constData();
        EXPECT_EQ(g.gBloqEntrada, c.bloqueo) << c.file.constData();
        EXPECT_EQ(g.gEmpresaDefecto, c.empresa) << c.file.constData();
        EXPECT_EQ(g.gCodEmp, c.listado) << c.file.constData();
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(DatabasePathTest, EachStartUpFailureTellsWhy)
{
    const QString inalcanzable = folder.file(QStringLiteral("NOEXISTE.FDB"));
    const QString danada = folder.file(QStringLiteral("DANADA.FDB"));
    {
        QFile f(danada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20000, '\x5a'));
    }
    const QString conectar = QStringLiteral("Imposible conectar con la base de datos : ");
    struct Case {
        QByteArray file;  // empty: no file at all
        QString message;  // the start of the message
    } cases[] = {
        {{}, "No se encontró el archivo ADMINBD.inf"},
        {"EMPRESA=01\nRUTABD = a.fdb\n", "Parámetros Incorrectos del Archivo ADMINBD.inf"},
        {"RUTABD=a.fdb\nBLOQENTRADA=S\n",
         "En este momento se encuentra Bloqueado el Acceso a Cualquier Módulo.\n\n"
         "Por favor espere a que el Administrador del Sistema Desbloquee el Acceso."},
        // the engine's cause, not a guess about firewalls, and no English
        {"RUTABD=" + inalcanzable.toUtf8() + "\n",
         conectar + inalcanzable + "\n\nNo existe el archivo de base de datos " + inalcanzable + "."},
        {"RUTABD=" + danada.toUtf8() + "\n",
         conectar + danada + "\n\nEl archivo " + danada + " no es una base de datos o está dañado."},
        // a file of megabytes is no settings file: refused at once
        {"RUTABD=a.fdb\n" + QByteArray(5 * 1024 * 1024, '#'),
         "Error al leer ADMINBD.inf: El archivo ADMINBD.inf es demasiado grande para ser un archivo de "
         "configuración (el máximo es 64 KB): revise que sea el archivo correcto."},
    };
    for (const Case& c : cases) {
        GlobalC().gBloqEntrada = false;
        QFile::remove(folder.file(QStringLiteral("ADMINBD.inf")));
        if (!c.file.isEmpty()) writeInf(c.file);
        dialogs->clear();
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(DatabasePath::RutaBD()) << c.message.toStdString();
        // refused before any engine is asked (the engine's cases may wait for other test processes)
        if (c.file.size() > 64 * 1024) EXPECT_LT(reloj.elapsed(), 1000) << c.message.toStdString();
        ASSERT_EQ(dialogs->shown().size(), 1u) << c.message.toStdString();
        EXPECT_EQ(dialogs->lastText(), c.message);
        EXPECT_FALSE(admin().isOpen());
    }
    // the server-mode start says the same
    writeInf("RUTABD=" + inalcanzable.toUtf8() + "\n");
    dialogs->clear();
    EXPECT_FALSE(DatabasePath::RutaBDSocket());
    EXPECT_EQ(dialogs->lastText(), conectar + inalcanzable + "\n\nNo existe el archivo de base de datos " +
                                       inalcanzable + ".");
}

TEST_F(DatabasePathTest, AServerThatNeverAnswersIsGivenUpAfterTheSetTime)
{
    // a local port that takes the connection and never says a word
    test::SilentTcpServer mudo;
    const QByteArray servidor = mudo.firebirdServer().toUtf8();
    writeInf("SERVIDOR=" + servidor + "\r\nRUTABD=/datos/ADMIN.FDB\r\nTIEMPOCONEXION=1\r\n");
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(DatabasePath::RutaBD());
    EXPECT_LT(reloj.elapsed(), 10000);  // seconds, not the engine's minutes
    EXPECT_EQ(dialogs->lastText(), "Imposible conectar con la base de datos : " + servidor +
                                       ":/datos/ADMIN.FDB\n\nEl servidor de base de datos 127.0.0.1 no respondió a "
                                       "tiempo (se esperó 1 s): está detenido, sobrecargado o algo en la red retiene "
                                       "la conexión.");
}

TEST_F(DatabasePathTest, AWrongServerPasswordIsToldApart)
{
    if (!test::usingServer()) GTEST_SKIP() << "the embedded engine checks no password";
    adminInstallation();
    GlobalC().gClaveBD = QStringLiteral("no-es-la-clave");
    EXPECT_FALSE(DatabasePath::RutaBD());
    EXPECT_EQ(dialogs->lastText(), "Clave de Acceso a Servidor Incorrecta.\n\n"
                                   "Consulte con el administrador del sistema para solucionar el problema.");
}

TEST_F(DatabasePathTest, ConnectsAndNamesTheWorkstation)
{
    const db::ConnectParams p = adminInstallation();
    ASSERT_TRUE(DatabasePath::RutaBD());
    EXPECT_TRUE(admin().isOpen());
    EXPECT_FALSE(GlobalC().gterminal.isEmpty());
    EXPECT_LE(GlobalC().gterminal.size(), 30);
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();

    // a relative path starts in the program folder; the entry lock does not bind the server mode
    if (!test::usingServer()) {
        writeInf("RUTABD=ADMIN.FDB\nBLOQENTRADA=S\n");
        EXPECT_TRUE(DatabasePath::RutaBDSocket());
        EXPECT_EQ(admin().params().database, folder.file("ADMIN.FDB"));
    }
}

TEST_F(DatabasePathTest, MissingBackupColumnsAreAddedAndCompaniesGetTheirFirstSchedule)
{
    adminInstallation();
    {
        db::Connection c(QStringLiteral("PREPARA"));
        c.setParams(test::testParams(folder.file("ADMIN.FDB")));
        c.open();
        for (const char* col : {"REALIZABACKUP", "HORABACKUP01", "HORABACKUP02", "HORABACKUP03", "FECHAULTBACKUP",
                                "HORAULTBACKUP", "SOLOBACKUPMENSUAL", "DIAMESBACKUP", "REALIZARESTORE", "RESTORELUNES",
                                "RESTOREMARTES", "RESTOREMIERCOLES", "RESTOREJUEVES", "RESTOREVIERNES", "RESTORESABADO",
                                "RESTOREDOMINGO", "HORARESTORE"})
            db::Query(c, QStringLiteral("ALTER TABLE EMPRESAS DROP %1").arg(col)).exec();
        const QString year = QString::number(QDate::currentDate().year());
        db::Query(c, "INSERT INTO EMPRESAS (CODIGO, NOMBRE, ANOFIS) VALUES ('01', 'ESTE AÑO', :A)").bind("A", year).exec();
        db::Query(c, "INSERT INTO EMPRESAS (CODIGO, NOMBRE, ANOFIS) VALUES ('02', 'AÑO PASADO', '2001')").exec();
        c.close();
    }
    ASSERT_TRUE(DatabasePath::RutaBD()) << dialogs->lastText().toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'EMPRESAS' AND TRIM(RDB$FIELD_NAME) IN "
                  "('REALIZABACKUP', 'HORABACKUP01', 'HORABACKUP02', 'HORABACKUP03', 'FECHAULTBACKUP', 'HORAULTBACKUP', "
                  "'SOLOBACKUPMENSUAL', 'DIAMESBACKUP', 'REALIZARESTORE', 'RESTORELUNES', 'RESTOREMARTES', "
                  "'RESTOREMIERCOLES', 'RESTOREJUEVES', 'RESTOREVIERNES', 'RESTORESABADO', 'RESTOREDOMINGO', 'HORARESTORE')"),
              "17");
    EXPECT_EQ(one("SELECT REALIZABACKUP || HORABACKUP01 || SOLOBACKUPMENSUAL || HORABACKUP02 || DIAMESBACKUP "
                  "FROM EMPRESAS WHERE CODIGO = '01'"),
              "S13:00N20:0000");
    EXPECT_EQ(one("SELECT REALIZABACKUP || HORABACKUP01 || SOLOBACKUPMENSUAL || COALESCE(HORABACKUP02, '-') || "
                  "DIAMESBACKUP FROM EMPRESAS WHERE CODIGO = '02'"),
              "S13:00S-01");
    EXPECT_TRUE(dialogs->shown().empty());

    // the next start adds nothing, and now both companies are due for their first backup
    exec("UPDATE EMPRESAS SET HORABACKUP01 = '07:00'");
    ASSERT_TRUE(DatabasePath::RutaBD());
    EXPECT_EQ(one("SELECT MAX(HORABACKUP01) FROM EMPRESAS"), "07:00");
    EXPECT_EQ(dialogs->lastText(), "Existen empresas sin Backup, favor revisar en Administración\n"
                                   "01 - ESTE AÑO - " + QString::number(QDate::currentDate().year()) +
                                       "\n02 - AÑO PASADO - 2001\n");
}

TEST_F(DatabasePathTest, OverdueBackupsListTheFirstFiveNewestYearFirst)
{
    adminInstallation();
    const QDate hoy = QDate::currentDate();
    struct Row {
        const char* codigo;
        const char* anofis;
        const char* realiza;
        int diasDesdeCopia;  // -1: never copied
        const char* diaMes;
    } rows[] = {
        {"A1", "2019", "S", -1, "00"}, {"A2", "2024", "S", -1, "01"}, {"A3", "2021", "S", 3, "00"},
        {"A4", "2022", "S", 40, "01"}, {"A5", "2018", "S", -1, "00"}, {"A6", "2017", "S", -1, "00"},
        // not overdue: copied yesterday; monthly and copied 10 days ago; outside the schedule
        {"B1", "2030", "S", 1, "00"},  {"B2", "2030", "S", 10, "01"}, {"B3", "2030", "N", -1, "00"},
        {"B4", "2030", nullptr, -1, "00"},
    };
    for (const Row& r : rows) {
        db::Query q(admin(), "INSERT INTO EMPRESAS (CODIGO, NOMBRE, ANOFIS, REALIZABACKUP, FECHAULTBACKUP, HORAULTBACKUP, "
                             "DIAMESBACKUP, HORABACKUP01) VALUES (:C, :N, :A, :R, :F, :H, :D, '13:00')");
        // connected by hand: RutaBD has not run yet
        if (!admin().isOpen()) {
            admin().setParams(test::testParams(folder.file("ADMIN.FDB")));
            admin().open();
        }
        q.bind("C", r.codigo).bind("N", QStringLiteral("EMPRESA ") + r.codigo).bind("A", r.anofis);
        q.bind("R", r.realiza ? db::Value(r.realiza) : db::Value());
        q.bind("F", r.diasDesdeCopia < 0 ? db::Value() : db::Value(QDateTime(hoy.addDays(-r.diasDesdeCopia), QTime(0, 0))));
        q.bind("H", r.diasDesdeCopia < 0 ? db::Value() : db::Value("13:00"));
        q.bind("D", r.diaMes).exec();
    }
    ASSERT_TRUE(DatabasePath::RutaBD());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->lastText(), "Existen empresas sin Backup, favor revisar en Administración\n"
                                   "A2 - EMPRESA A2 - 2024\nA4 - EMPRESA A4 - 2022\nA3 - EMPRESA A3 - 2021\n"
                                   "A1 - EMPRESA A1 - 2019\nA5 - EMPRESA A5 - 2018\n");
}

TEST_F(DatabasePathTest, OneKeyIsReadAndRewrittenLeavingTheOtherLines)
{
    writeInf("RUTABD=/datos/Admin.fdb\r\nEMPRESA=01\r\n# nota: Año\r\nempresa = 02\r\nEMPRESA=03\r\n");
    EXPECT_EQ(DatabasePath::LeeValorLinea(" empresa="), "01");
    EXPECT_EQ(DatabasePath::LeeValorLinea("RUTABD="), "/datos/Admin.fdb");
    EXPECT_EQ(DatabasePath::LeeValorLinea("LISTADO="), "");

    ASSERT_TRUE(DatabasePath::ModificaLinea("empresa=", "07"));
    EXPECT_EQ(readInf(), "RUTABD=/datos/Admin.fdb\r\nEMPRESA=07\r\n# nota: Año\r\nempresa = 02\r\nEMPRESA=07\r\n");
    ASSERT_TRUE(DatabasePath::ModificaLinea("LISTADO=", "05"));
    EXPECT_TRUE(readInf().endsWith("EMPRESA=07\r\nLISTADO=05\r\n"));
    EXPECT_TRUE(dialogs->shown().empty());

    QFile::remove(folder.file("ADMINBD.inf"));
    EXPECT_FALSE(DatabasePath::ModificaLinea("EMPRESA=", "01"));
    EXPECT_EQ(DatabasePath::LeeValorLinea("EMPRESA="), "");
    EXPECT_EQ(dialogs->texts(), (std::vector<QString>{"No se encontró el archivo ADMINBD.inf",
                                                       "No se encontró el archivo ADMINBD.inf"}));
}

}  // namespace
}  // namespace qor
