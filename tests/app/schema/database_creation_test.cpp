// New databases built from the schema scripts: their tables, the named constraints the
// program recognises in error texts, the key generators and the rows every area assumes.

#include <QFileInfo>

#include "app/schema/database_creator.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class DatabaseCreationTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }

    db::Connection& company() { return DatosCAux().IBCBDActual; }
    QString one(const QString& sql) { return test::scalar(company(), sql); }
    void exec(const QString& sql) { db::Query(company(), sql).exec(); }
    QString failureOf(const QString& sql)
    {
        try {
            exec(sql);
        } catch (const db::DbError& e) {
            return e.text();
        }
        return {};
    }
    bool has(db::Connection& c, const QString& sql) { return !db::Query(c, sql).open().isEmpty(); }
};

TEST_F(DatabaseCreationTest, EveryDatabaseHasItsTables)
{
    const auto tables = [](db::Connection& c) {
        QStringList out;
        db::Query q(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"));
        for (q.open(); !q.eof(); q.next()) out << q.field(0).asString();
        return out;
    };
    const QStringList company = tables(DatosCAux().IBCBDActual);
    for (const char* t : {"VARIOS", "CONSECUTIVO", "CONSECUNICO", "USUARIOS", "DEUSUARIOS", "OPERACION", "TIPOCOMPR",
                          "SUCURSAL", "PREFIJO", "PLANCUENTAS", "PLANCUENTASSELF", "CENTROS", "AREAD", "MOVI", "DEMOVI",
                          "MOVINOTA", "SALCUENTAS", "TERCEROS", "DOCUMENTO", "DEDOCUM", "CONFIGTOUCH", "SECUENCIAS",
                          "SCRIPTS", "FUENTEREC", "KARDEX", "DEKARDEX", "MATERIAL",
                          // created by the structure upgrade that every new company gets
                          "COBERTURA", "TIPODOCUMENTO", "TIPOPAGO", "TIPOUSUARIO", "KARDEXSELF2", "MANDATO",
                          "CONCEPTOCORRECCION", "MEDIOPAGO", "LOGAPI", "PLANCUENTAS_REL"})
        EXPECT_TRUE(company.contains(QLatin1String(t))) << t;
    const QStringList admin = tables(DatosCAux().IBCBDAdmin);
    for (const char* t : {"EMPRESAS", "VARIOS", "PIENSA", "LOGAUDI"}) EXPECT_TRUE(admin.contains(QLatin1String(t))) << t;
    const QStringList log = tables(DatosCAux().IBCBDLog);
    for (const char* t : {"LOGAUDI", "SEGUIMIENTO"}) EXPECT_TRUE(log.contains(QLatin1String(t))) << t;
}

TEST_F(DatabaseCreationTest, NamedConstraintsAreThereAndNamedInTheirErrors)
{
    for (const char* idx : {"IDXMOVI", "IDX_DOC_LLAVE", "IDX_REC_LLAVE", "IDX_TER_NITTRI", "IDXCUFE",
                            "IDX_CONSUNIC_LLAVE", "IDX_COBERTURA", "IDX_MEDIOPAGO", "IDX_TIPODOCUMENTO"})
        EXPECT_EQ(one(QStringLiteral("SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'").arg(idx)), "1")
            << idx;
    for (const char* c : {"CHK_SALVAL", "CHK_SALINT", "REL_PRE_CONSUNIC", "REL_TCOM_CONSUNIC", "REL_FORMA_MEDIO",
                          "REL_SUC_CTADVTOTAL", "REL_PUC_IMPDEV", "REL_CODBIEN_SERVICIO", "REL_INMCONTRARO_DERECIFP"})
        EXPECT_TRUE(has(company(), QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '%1'")
                                       .arg(c)))
            << c;
    // the foreign key that the upgrade drops is not there
    EXPECT_FALSE(has(company(), "SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'REL_PRE_AREAD'"));

    exec("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES ('CC', '00', '1', 1)");
    EXPECT_TRUE(failureOf("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES ('CC', '00', '1', 1)")
                    .contains("IDXMOVI"));
    exec("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES ('CC', '00', '1', 2)");  // another branch

    exec("INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SUCID, TIPOIE) VALUES (2, 'ND', '00', '1', 1, 'I')");
    exec("INSERT INTO DEDOCUM (DOCUID, ITEM, SALVAL, SALINT) VALUES (2, '001', 10, 0)");
    EXPECT_TRUE(failureOf("UPDATE DEDOCUM SET SALVAL = SALVAL - 10.01 WHERE DOCUID = 2").contains("CHK_SALVAL"));
    EXPECT_TRUE(failureOf("UPDATE DEDOCUM SET SALINT = -1 WHERE DOCUID = 2").contains("CHK_SALINT"));
    exec("UPDATE DEDOCUM SET SALVAL = SALVAL - 10 WHERE DOCUID = 2");
    EXPECT_TRUE(failureOf("INSERT INTO TERCEROS (NIT, NITTRI) VALUES ('900', '00')").contains("IDX_TER_NITTRI"));
    // documents without a CUFE are many; a CUFE is only once
    exec("INSERT INTO KARDEX (KARDEXID, CUFE) VALUES (1, '')");
    exec("INSERT INTO KARDEX (KARDEXID, CUFE) VALUES (2, ' ')");
    exec("INSERT INTO KARDEX (KARDEXID, CUFE) VALUES (3, 'ABC')");
    EXPECT_TRUE(failureOf("INSERT INTO KARDEX (KARDEXID, CUFE) VALUES (4, 'ABC')").toUpper().contains("IDXCUFE"));
}

TEST_F(DatabaseCreationTest, KeysComeFromTheirGeneratorsAfterTheSeededRows)
{
    exec("INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE) VALUES ('800', '800', 'CLIENTE')");
    EXPECT_EQ(one("SELECT TERID FROM TERCEROS WHERE NIT = '800'"), "3");
    exec("INSERT INTO SUCURSAL (CODSUC, NOMSUC) VALUES ('02', 'NORTE')");
    EXPECT_EQ(one("SELECT SUCID FROM SUCURSAL WHERE CODSUC = '02'"), "2");
    exec("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES ('CC', '00', '7', 1)");
    EXPECT_EQ(one("SELECT MOVID FROM MOVI WHERE NUMERO = '7'"), "1");
    // a key given explicitly is kept
    exec("INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (40, '40', 'VENTAS')");
    EXPECT_EQ(one("SELECT DESCRIP FROM CENTROS WHERE CENID = 40"), "VENTAS");
    // rows the upgrade inserts with their keys leave the generator past them
    exec("INSERT INTO MANDATO (CODIGO, DESCRIPCION) VALUES ('2', 'OTRO')");
    EXPECT_EQ(one("SELECT MANDATOID FROM MANDATO WHERE CODIGO = '2'"), "3");
}

TEST_F(DatabaseCreationTest, SystemRowsOfANewCompany)
{
    EXPECT_EQ(one("SELECT TERID FROM TERCEROS WHERE NIT = '00'"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TERCEROS WHERE NIT = 'ANULA'"), "1");
    EXPECT_EQ(one("SELECT FUENCODIGO FROM FUENTEREC WHERE FUENTERECID = 1"), "00");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUCURSAL WHERE SUCID = 1"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CENTROS WHERE CENID = 1"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM AREAD WHERE AREADID = 1"), "1");
    for (const char* code : {"CC", "FV", "FC", "RC", "CE", "ND", "NC", "DV", "NI", "TR"})
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM TIPOCOMPR WHERE CODCOMP = '%1'").arg(code)), "1") << code;
    for (const char* prefix : {"00", "ND", "IN", "XP", "XC", "SI"})
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM PREFIJO WHERE CODPREFIJO = '%1'").arg(prefix)), "1") << prefix;
    EXPECT_GE(one("SELECT COUNT(*) FROM OPERACION").toInt(), 770);
    for (const char* code : {"ADM", "C01", "F31", "I27", "XD3", "XD7", "XI1", "Z92", "976", "J31"})
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM OPERACION WHERE CODIGO = '%1'").arg(code)), "1") << code;
    EXPECT_EQ(one("SELECT DESCRIPCION FROM OPERACION WHERE CODIGO = 'F31'"), "Ventas");
    // the administrator has every right and no password: the first login must set one
    EXPECT_EQ(one("SELECT COUNT(*) FROM USUARIOS WHERE NOMBRE = 'ADMIN' AND CLAVE IS NULL"), "1");
    EXPECT_EQ(one("SELECT D.CODIGO FROM DEUSUARIOS D JOIN USUARIOS U ON U.USUID = D.USUID WHERE U.NOMBRE = 'ADMIN'"),
              "ADM");
    EXPECT_EQ(one("SELECT CONTENIDO FROM VARIOS WHERE VARIAB = 'GUSUNUEVOADMIN'"), "S");
    EXPECT_EQ(one("SELECT CONTENIDO FROM VARIOS WHERE VARIAB = 'VERSION'"), "20191023");
    // rows of the structure upgrade
    EXPECT_EQ(one("SELECT COUNT(*) FROM TIPODOCUMENTO WHERE CODIGO = 'NIT'"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM CONCEPTOCORRECCION"), "5");
    EXPECT_EQ(one("SELECT DESCRIPCION FROM MANDATO WHERE MANDATOID = 1"), "B/S ingreso propio");
}

TEST_F(DatabaseCreationTest, AccountTreeKeepsEveryAncestorPair)
{
    for (const char* code : {"1", "11", "1105"}) exec(QStringLiteral("INSERT INTO PLANCUENTAS (CODIGO) VALUES ('%1')").arg(code));
    exec("INSERT INTO PLANCUENTAS (CODIGO) VALUES ('110505')");
    EXPECT_EQ(one("SELECT LIST(PADRE, ',') FROM (SELECT PADRE FROM PLANCUENTAS_REL WHERE HIJO = '110505' ORDER BY PADRE)"),
              "1,11,1105,110505");
    // an account created above existing ones becomes their ancestor as well
    exec("INSERT INTO PLANCUENTAS (CODIGO) VALUES ('1110')");
    exec("INSERT INTO PLANCUENTAS (CODIGO) VALUES ('111005')");
    exec("DELETE FROM PLANCUENTAS WHERE CODIGO = '1110'");
    exec("INSERT INTO PLANCUENTAS (CODIGO) VALUES ('1110')");
    EXPECT_EQ(one("SELECT COUNT(*) FROM PLANCUENTAS_REL WHERE PADRE = '1110' AND HIJO = '111005'"), "1");
    exec("DELETE FROM PLANCUENTAS WHERE CODIGO = '110505'");
    EXPECT_EQ(one("SELECT COUNT(*) FROM PLANCUENTAS_REL WHERE PADRE = '110505' OR HIJO = '110505'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM PLANCUENTAS_REL WHERE HIJO = '1105'"), "3");
}

TEST_F(DatabaseCreationTest, DocumentCodeAndFlagsAreKeptByTriggers)
{
    exec("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FC', '01', '00000012', 1)");
    EXPECT_EQ(one("SELECT CODCOMPCODPREFIJONUMERO || '|' || CODPREFIJONUMERO || '|' || FECASENTAD_FLAG || "
                  "CUFE_FLAG FROM KARDEX"),
              "FC0100000012|0100000012|00");
    exec("UPDATE KARDEX SET NUMERO = '00000013', FECASENTAD = CURRENT_TIMESTAMP, CUFE = '   '");
    EXPECT_EQ(one("SELECT CODCOMPCODPREFIJONUMERO || '|' || FECASENTAD_FLAG || CUFE_FLAG FROM KARDEX"),
              "FC0100000013|10");
    exec("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, SUCID, FECASENT) VALUES ('CC', '00', '9', 1, CURRENT_DATE)");
    EXPECT_EQ(one("SELECT FECASENT_FLAG FROM MOVI WHERE NUMERO = '9'"), "1");
}

TEST_F(DatabaseCreationTest, InstallationDatabasesAreCreatedOnceInAFolder)
{
    const QString dir = folder.file(QStringLiteral("nueva"));
    const CreatedInstallation ins = createInstallationDatabases(dir, QStringLiteral("07"), QStringLiteral("PRUEBA S.A.S."));
    for (const QString& p : {ins.adminPath, ins.companyPath, ins.logPath}) EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
    db::Connection admin(QStringLiteral("A"));
    admin.setParams(db::ConnectParams{ins.adminPath});
    admin.open();
    EXPECT_EQ(test::scalar(admin, "SELECT NOMBRE || '|' || ARCHIVO FROM EMPRESAS WHERE CODIGO = '07'"),
              QStringLiteral("PRUEBA S.A.S.|") + ins.companyPath);
    admin.close();
    EXPECT_THROW(createInstallationDatabases(dir, QStringLiteral("07")), db::DbError);
}

}  // namespace
}  // namespace qor
