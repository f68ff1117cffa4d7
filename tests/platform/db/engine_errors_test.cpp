// Engine errors a user can act on reach the user as their cause in Spanish, found by Firebird's
// codes; the engine's own text stays with the error for the code that tests its words.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/silent_tcp_server.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

// What attaching to the database gives.
DbError attachError(const ConnectParams& p)
{
    Connection c(QStringLiteral("PRUEBA"));
    c.setParams(p);
    try {
        c.open();
    } catch (const DbError& e) {
        return e;
    }
    return DbError(QStringLiteral("se conectó"));
}

TEST(EngineErrorsTest, ValuesTheColumnCannotHoldNameTheirCause)
{
    test::TempFolder folder;
    Connection c(QStringLiteral("VALORES"));
    c.setParams(test::testParams(folder.file("v.fdb")));
    c.create();  // WIN1252, as every database of the system
    runSqlScript(c, "CREATE TABLE T (TXT VARCHAR(5));");
    struct Case {
        QString sql, value, message, engineWords;
    } cases[] = {
        {"INSERT INTO T (TXT) VALUES (:V)", QString::fromUtf8("日本"),
         "El texto tiene un carácter que la base de datos no admite", "transliterate"},
        {"INSERT INTO T (TXT) VALUES (:V)", "ABCDEF",
         "El texto es demasiado largo para el campo: admite 5 caracteres y tiene 6.", "string right truncation"},
    };
    for (const Case& k : cases) {
        try {
            Query(c, k.sql).bind(QStringLiteral("V"), k.value).exec();
            ADD_FAILURE() << "no error for " << k.value.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.text().startsWith(k.message)) << e.text().toStdString();
            EXPECT_TRUE(e.isExplained());
            EXPECT_TRUE(e.contains(k.engineWords)) << e.engineText().toStdString();
            EXPECT_EQ(QString::fromUtf8(e.what()), e.text());
        }
    }
}

TEST(EngineErrorsTest, AMissingOrDamagedDatabaseFileIsToldApart)
{
    if (test::usingServer()) GTEST_SKIP() << "the files are the embedded engine's";
    test::TempFolder folder;
    const auto file = [&](const char* name, const QByteArray& contents) {
        QFile f(folder.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
        return f.fileName();
    };
    const QString missing = folder.file("NOEXISTE.FDB");
    const QString junk = file("BASURA.FDB", QByteArray(20000, '\x5a'));
    const QString text = file("TEXTO.FDB", "esto no es una base de datos\n");
    struct Case {
        QString path, message;
    } cases[] = {
        {missing, "No existe el archivo de base de datos " + missing + "."},
        {junk, "El archivo " + junk + " no es una base de datos o está dañado."},
        {text, "No se pudo leer el archivo de base de datos " + text +
                   ": no es una base de datos, está dañado o el disco falla."},
    };
    for (const Case& k : cases) {
        const DbError e = attachError(ConnectParams(k.path));
        EXPECT_EQ(e.text(), k.message);
        EXPECT_FALSE(e.engineText().isEmpty());
        EXPECT_NE(e.engineText(), e.text());
    }
}

TEST(EngineErrorsTest, AServerThatNeverAnswersIsLeftAfterItsTimeOut)
{
    test::SilentTcpServer server;
    ConnectParams p(server.firebirdServer() + ":/datos/ADMIN.FDB");
    p.connectTimeout = 1;
    QElapsedTimer clock;
    clock.start();
    DbError e = attachError(p);
    EXPECT_LT(clock.elapsed(), 10000);  // seconds, not the engine's minutes
    EXPECT_EQ(e.text(), "El servidor de base de datos 127.0.0.1 no respondió a tiempo (se esperó 1 s): está detenido, "
                        "sobrecargado o algo en la red retiene la conexión.");

    // nobody listening any more: refused at once
    server.close();
    e = attachError(p);
    EXPECT_EQ(e.text(), "El servidor de base de datos 127.0.0.1 no acepta conexiones: el equipo está apagado, el "
                        "servicio Firebird no está iniciado o la red bloquea su puerto.");

    // the usual time is seconds, not Firebird's three minutes, and a setting can change it
    EXPECT_EQ(defaultConnectTimeout(), 15);
    setDefaultConnectTimeout(3);
    EXPECT_EQ(defaultConnectTimeout(), 3);
    setDefaultConnectTimeout(0);
    EXPECT_EQ(defaultConnectTimeout(), 15);
}

TEST(EngineErrorsTest, OtherErrorsKeepTheEnginesText)
{
    test::TempFolder folder;
    Connection c(QStringLiteral("OTROS"));
    c.setParams(test::testParams(folder.file("o.fdb")));
    c.create();
    try {
        Query(c, "SELECT * FROM NO_HAY_TABLA").open();
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_FALSE(e.isExplained());
        EXPECT_EQ(e.text(), e.engineText());
        EXPECT_TRUE(e.contains("NO_HAY_TABLA"));
    }
}

}  // namespace
