// The item's data sheet: the copy "Archivos/FT<MATID><ext>" in the program's folder, the
// previous copy deleted only inside that folder, a failed copy that changes nothing, and
// the sheet opened through the desktop's default program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/item_data_sheet.h"
#include "platform/db/sql_script.h"
#include "support/recording_launcher.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemDataSheetTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        QDir(folder.path()).mkpath("programa");
        QDir(folder.path()).mkpath("origen");
        GlobalC().gRutaPrograma = folder.file("programa");
        db::runSqlScript(DatosCAux().IBCBDActual,
                         "INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (57, 'M57', 'MOTOR', 1);");
    }
    QString archivo(const QString& nombre, const QByteArray& contenido = "x")
    {
        const QString ruta = folder.file("origen/" + nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    static void guardar(const QString& ruta)
    {
        db::runSqlScript(DatosCAux().IBCBDActual,
                         QString("UPDATE MATERIAL SET RUTAFICHA = '%1' WHERE MATID = 57;").arg(ruta));
    }
    QString copia(const QString& nombre) const { return QDir(folder.file("programa/Archivos")).filePath(nombre); }
};

}  // namespace

TEST_F(ItemDataSheetTest, TheCopyIsNamedForTheItemAndReplacesOnlyAPreviousCopyInsideArchivos)
{
    const std::optional<QString> r = FichaTecnicaArticulo::asignar(57, archivo("manual.pdf", "pdf"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, copia("FT57.pdf"));
    EXPECT_TRUE(QFileInfo(copia("FT57.pdf")).isFile());
    EXPECT_TRUE(QFileInfo(folder.file("origen/manual.pdf")).isFile());  // the chosen file stays

    // the previous copy inside Archivos goes, also with the same name
    guardar(*r);
    ASSERT_TRUE(FichaTecnicaArticulo::asignar(57, archivo("otro.pdf", "nuevo")).has_value());
    QFile hecho(copia("FT57.pdf"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    EXPECT_EQ(hecho.readAll(), "nuevo");
    ASSERT_TRUE(FichaTecnicaArticulo::asignar(57, archivo("hoja.xlsx")).has_value());
    EXPECT_FALSE(QFileInfo(copia("FT57.pdf")).exists());
    EXPECT_TRUE(QFileInfo(copia("FT57.xlsx")).isFile());

    // a previous path outside Archivos (even reached through "..") is not deleted
    const QString fuera = archivo("propio.docx");
    guardar(copia("../../origen/propio.docx"));
    ASSERT_TRUE(FichaTecnicaArticulo::asignar(57, archivo("nota.txt")).has_value());
    EXPECT_TRUE(QFileInfo(fuera).isFile());
}

TEST_F(ItemDataSheetTest, AFailedCopyChangesNothingAndTheSheetOpensWithTheDefaultProgram)
{
    const std::optional<QString> r = FichaTecnicaArticulo::asignar(57, archivo("manual.pdf"));
    ASSERT_TRUE(r.has_value());
    guardar(*r);
    dialogs->clear();
    EXPECT_FALSE(FichaTecnicaArticulo::asignar(57, folder.file("origen/no_existe.pdf")).has_value());
    EXPECT_TRUE(dialogs->lastText().startsWith("No se pudo copiar el archivo "));
    EXPECT_TRUE(QFileInfo(copia("FT57.pdf")).isFile());  // the previous copy is still there

    ScopedRecordingLauncher abridor;
    EXPECT_TRUE(FichaTecnicaArticulo::abrir(*r));
    EXPECT_FALSE(FichaTecnicaArticulo::abrir(folder.file("origen/no_existe.pdf")));
    EXPECT_EQ(abridor.opened(), QStringList{*r});
}
