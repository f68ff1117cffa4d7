#pragma once
// An installation folder as the program finds it: "ADMINBD.inf" naming the administration
// database, which lists company "01" (its database beside it) and company "02" (whose
// database is missing); EMPRESA=01 opens the first at start.

#include <QFile>

#include "app/startup/password_hash.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor::test {

class InstallationTest : public DbTest {
public:
    void SetUp() override
    {
        const db::ConnectParams admin = newDatabase(DatabaseKind::Administration, QStringLiteral("ADMIN.FDB"));
        newDatabase(DatabaseKind::Company, QStringLiteral("EMPRESA01.FDB"));
        {
            db::Connection c(QStringLiteral("INSTALA"));
            c.setParams(admin);
            c.open();
            // a local installation names its files relative to the program folder
            const QString archivo = usingServer() ? folder.file("EMPRESA01.FDB") : QStringLiteral("EMPRESA01.FDB");
            registerCompany(c, "01", "COMERCIAL ANDINA S.A.S.", "900555111", archivo);
            registerCompany(c, "02", "OTRA EMPRESA", "800", folder.file("NOEXISTE.FDB"));
        }
        writeInf("EMPRESA=01");
        TGlobalC& g = GlobalC();
        g.gRutaPrograma = folder.path();
        g.gClaveBD = admin.password;
        g.gCarpetaTempo = folder.file("tempo");
    }
    void writeInf(const QString& extra)
    {
        QFile f(folder.file("ADMINBD.inf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (usingServer())
            f.write(("SERVIDOR=" + qEnvironmentVariable("QOR_TEST_SERVER") + "\r\nRUTABD=" + folder.file("ADMIN.FDB")).toUtf8());
        else
            f.write("RUTABD=ADMIN.FDB");
        f.write(("\r\nPREDETERMINADO=S\r\n" + extra + "\r\n").toUtf8());
    }
    // A user of company "01" with its password (hashed) and codes, set up before the start;
    // its work folder is the test's, so the login asks nothing about it.
    void usuarioEmpresa(int id, const QString& nombre, const QString& clave, std::initializer_list<const char*> codigos,
                        const QString& rol = {})
    {
        db::Connection c(QStringLiteral("USUARIOS"));
        c.setParams(testParams(folder.file("EMPRESA01.FDB")));
        c.open();
        db::Query(c, "INSERT INTO USUARIOS (USUID, NOMBRE, ROL, CLAVE, INACTIVO) VALUES (:I, :N, :R, :C, 'N')")
            .bind("I", id).bind("N", nombre).bind("R", rol).bind("C", PasswordHash::hash(clave)).exec();
        for (const char* codigo : codigos)
            db::Query(c, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (:I, :C)").bind("I", id).bind("C", codigo).exec();
        c.close();
        ajusteEmpresa("GRUTAUSU" + nombre, folder.path());
    }
    // A setting of company "01", before the start.
    void ajusteEmpresa(const QString& clave, const QString& valor)
    {
        db::Connection c(QStringLiteral("AJUSTES"));
        c.setParams(testParams(folder.file("EMPRESA01.FDB")));
        c.open();
        db::Query(c, "UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES (:K, :V) MATCHING (VARIAB)")
            .bind("K", clave).bind("V", valor).exec();
    }
    // The messages shown since the last look, less the copy reminder every new company gets.
    std::vector<QString> shown()
    {
        std::vector<QString> out;
        for (const QString& t : dialogs->texts())
            if (!t.startsWith("Recuerde Hacer copia de seguridad!!!")) out.push_back(t);
        dialogs->clear();
        return out;
    }
};

}  // namespace qor::test
