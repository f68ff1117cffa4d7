// The company list's rules over EMPRESAS: the checks, the completed file name, a new
// company's databases made from the schema scripts in a temporary folder, the registration
// of a company whose database exists, edits and the administration's audit lines.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "accounting/company_records.h"
#include "accounting/company_screen_link.h"
#include "accounting/datos_c.h"
#include "app/startup/database_path.h"
#include "core/services/settings_store.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

TEST(CompanyFileName, IsCompletedAsTheInstallationExpects)
{
    const QString defecto = QStringLiteral("C:\\DATOS QOR\\");
    struct Caso {
        const char* tecleado;
        const char* carpeta;
        const char* archivo;
    };
    const Caso casos[] = {
        {"empresa1", "C:\\DATOS QOR\\", "C:\\DATOS QOR\\EMPRESA1.FDB"},
        {" emp.fdb ", "C:\\DATOS QOR\\", "C:\\DATOS QOR\\EMP.FDB"},
        {"d:\\datos\\emp.gdb", "C:\\DATOS QOR\\", "D:\\DATOS\\EMP.GDB"},
        {"d:\\da.tos\\emp", "", "D:\\DA.TOS\\EMP.FDB"},  // a point in a folder is no extension
        {"empresa2", "/srv/Datos Qor", "/srv/Datos Qor/EMPRESA2.FDB"},
        {"/srv/Datos/nueva", "", "/srv/Datos/NUEVA.FDB"},  // such folders keep their capitals
    };
    for (const Caso& k : casos)
        EXPECT_EQ(normalizarArchivoEmpresa(k.tecleado, k.carpeta), k.archivo) << k.tecleado;
}

namespace {

class PantallaFalsa : public PantallaEmpresas {
public:
    void enfocarCampo(CampoEmpresa campo) override { enfocado = campo; }
    data::NavigatorButtons* navegador() override { return nullptr; }
    std::optional<CampoEmpresa> enfocado;
};

class CompanyRecordsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        SettingsStore::GrabaVarAd(kClaveCarpetaEmpresas, folder.path());
        DatosC().pantallaEmpresas = &pantalla;
        ds.open();
    }
    void TearDown() override { DatosC().pantallaEmpresas = nullptr; }

    QString admin(const QString& sql) { return scalar(DatosCAux().IBCBDAdmin, sql); }
    QStringList lineasAdmin()
    {
        QStringList l;
        db::Query q(DatosCAux().IBCBDAdmin, "SELECT OPERACION || ':' || DOCUMENTO FROM LOGAUDI ORDER BY LOGAUDIID");
        q.forEach([&](const db::Row& r) {
            l << r[0].asString();
            return true;
        });
        return l;
    }
    bool grabarNueva(const QString& codigo, const QString& ano, const QString& archivo)
    {
        EXPECT_TRUE(ds.append());
        ds.field("CODIGO").setValue(codigo);
        ds.field("NOMBRE").setValue("COMERCIAL ANDINA");
        ds.field("ANOFIS").setValue(ano);
        ds.field("ARCHIVO").setValue(archivo);
        return ds.post();
    }

    data::Dataset& ds = DatosC().TEmpresas;
    PantallaFalsa pantalla;
};

}  // namespace

TEST_F(CompanyRecordsTest, ChecksComeFirstAndRefuseWithTheirFocus)
{
    struct Caso {
        const char* codigo;
        const char* ano;
        const char* archivo;
        const char* mensaje;
        CampoEmpresa campo;
    };
    const Caso casos[] = {
        {"", "2024", "x", "Debe asignar el Código de la Empresa", CampoEmpresa::Codigo},
        {"07", "", "x", "Debe asignar Año Fiscal a la Empresa", CampoEmpresa::AnoFiscal},
        {"07", "20A4", "x", "Año Fiscal No válido", CampoEmpresa::AnoFiscal},
        {"07", "2024", "", "Debe asignar Nombre de Archivo a la Empresa", CampoEmpresa::Archivo},
    };
    for (const Caso& k : casos) {
        EXPECT_FALSE(grabarNueva(k.codigo, k.ano, k.archivo));
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(k.mensaje));
        EXPECT_EQ(pantalla.enfocado, k.campo);
        ds.cancel();
    }
    // a folder that does not exist: nothing is registered and the row stays being inserted
    EXPECT_FALSE(grabarNueva("07", "2024", folder.file("no/existe/emp")));
    EXPECT_EQ(dialogs->lastText(), "No Existe la Ruta especificada para la creación de la empresa");
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM EMPRESAS WHERE CODIGO = '07'"), "0");
}

TEST_F(CompanyRecordsTest, ANewCompanyGetsItsDatabasesInTheDefaultFolderAndIsRegistered)
{
    EXPECT_FALSE(grabarNueva("07", "2024", "andina"));  // the rule registers the row itself
    const QString archivo = folder.file("ANDINA.FDB");
    EXPECT_EQ(dialogs->lastText(), "Empresa Creada con Exito.");
    EXPECT_TRUE(QFileInfo::exists(archivo));
    EXPECT_TRUE(QFileInfo::exists(folder.file("ANDINA.LOG")));
    EXPECT_EQ(ds.state(), data::DatasetState::Browse);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM EMPRESAS WHERE CODIGO = '07'"), "1");
    EXPECT_EQ(admin("SELECT TRIM(ARCHIVO) || '|' || TIPOEMP FROM EMPRESAS WHERE CODIGO = '07'"), archivo + "|1");
    EXPECT_EQ(ds.field("CODIGO").asString().trimmed(), "07");
    EXPECT_TRUE(lineasAdmin().contains("901:Inserta Empresa No. 07"));

    // the new database is a company database with its system rows
    db::Connection nueva("NUEVA");
    nueva.setParams(DatabaseFiles::parametrosBD(archivo));
    nueva.open();
    EXPECT_EQ(scalar(nueva, "SELECT CODSUC FROM SUCURSAL WHERE SUCID = 1"), "01");
}

TEST_F(CompanyRecordsTest, AnExistingDatabaseIsOnlyRegisteredAndAnEditCopiesNothing)
{
    const db::ConnectParams existente = newDatabase(DatabaseKind::Log, "EXISTE.FDB");
    EXPECT_FALSE(grabarNueva("08", "2024", existente.database));
    EXPECT_EQ(dialogs->lastText(), "La Base de Datos ya esta creada, por lo tanto solo se registrará la Empresa");
    EXPECT_FALSE(QFileInfo::exists(folder.file("EXISTE.LOG")));  // not even the log
    EXPECT_EQ(admin("SELECT COUNT(*) FROM EMPRESAS WHERE CODIGO = '08'"), "1");

    ASSERT_TRUE(ds.locate("CODIGO", QString("08"), {.caseInsensitive = true, .partialKey = true}));
    ASSERT_TRUE(ds.edit());
    ds.field("ARCHIVO").setValue("otra");
    EXPECT_TRUE(ds.post());
    EXPECT_FALSE(QFileInfo::exists(folder.file("OTRA.FDB")));
    EXPECT_EQ(admin("SELECT TRIM(ARCHIVO) FROM EMPRESAS WHERE CODIGO = '08'"), folder.file("OTRA.FDB"));
    EXPECT_TRUE(lineasAdmin().contains("903:Edita Empresa No. 08"));

    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(admin("SELECT COUNT(*) FROM EMPRESAS WHERE CODIGO = '08'"), "0");
    EXPECT_TRUE(QFileInfo::exists(existente.database));  // its files stay
    EXPECT_EQ(lineasAdmin().count("904:Borrar Empresa No. 08"), 1);
}
