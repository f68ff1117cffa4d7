// The images kept in IMAGEN: a file of any kind is stored byte for byte with its row in
// one statement, an edit without a new file keeps the stored one, the required values,
// and what the gallery shows for each extension.

#include <gtest/gtest.h>

#include <QDate>

#include "accounting/datos_c.h"
#include "accounting/image_files.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

TEST(ImageFilesTest, TheGalleryShowsPicturesAndStandsAPictureForDocuments)
{
    const QByteArray algo("x");
    const std::tuple<const char*, QByteArray, VistaArchivo> casos[] = {
        {".BMP", algo, VistaArchivo::Imagen},  {".ico", algo, VistaArchivo::Imagen},
        {".JPG", algo, VistaArchivo::Imagen},  {".JPEG", algo, VistaArchivo::Imagen},
        {".PDF", algo, VistaArchivo::Pdf},     {".DOCX", algo, VistaArchivo::Documento},
        {".DOC", algo, VistaArchivo::Documento}, {".XYZ", algo, VistaArchivo::Ninguna},
        {".JPG", QByteArray(), VistaArchivo::Ninguna},
    };
    for (const auto& [ext, contenido, vista] : casos) EXPECT_EQ(vistaDeArchivo(ext, contenido), vista) << ext;
    EXPECT_EQ(imagenSustituta(VistaArchivo::Pdf), "pdf.ico");
    EXPECT_EQ(imagenSustituta(VistaArchivo::Documento), "pictures.png");
    EXPECT_EQ(extensionDeArchivo("/tmp/Foto.jpeg"), ".JPEG");
    EXPECT_EQ(extensionDeArchivo("/tmp/sin"), "");
}

namespace {

class ImageRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        ds.setSql("SELECT * FROM IMAGEN ORDER BY NOMBRE");
        ds.open();
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    QByteArray archivoDe(const QString& nombre)
    {
        db::Query q(c(), "SELECT ARCHIVO FROM IMAGEN WHERE NOMBRE = :N");
        return q.bind("N", nombre).open().field(0).asBytes();
    }
    // Every byte value, then some text: nothing in it may be converted on the way.
    static QByteArray contenido(char marca)
    {
        QByteArray b;
        for (int i = 0; i < 256; ++i) b.append(char(i));
        b.append(QByteArray(5000, marca));
        b.append("\r\n\x00\xFF", 4);
        return b;
    }
    bool nueva(const QString& titulo, const QString& extension, const QByteArray& bytes)
    {
        pantalla.textos["extension"] = extension;
        pantalla.datos["stream"] = bytes;
        EXPECT_TRUE(ds.append());
        ds.field("NOMBRE").setValue(titulo);
        ds.field("OBSERVA").setValue("Descripción de " + titulo);
        return ds.post();
    }

    data::Dataset& ds = DatosC().TImagen;
    PantallaFalsa pantalla{DatosC().TImagen};
};

}  // namespace

TEST_F(ImageRulesTest, AnyFileIsStoredByteForByteWithItsRow)
{
    const std::pair<const char*, const char*> archivos[] = {
        {"FOTO", ".JPG"}, {"ICONO", ".ICO"}, {"CONTRATO", ".PDF"}, {"RARO", ".XYZ"}, {"CARTA", ".DOCX"}};
    char marca = 'a';
    for (const auto& [titulo, extension] : archivos) {
        const QByteArray bytes = contenido(marca++);
        EXPECT_FALSE(nueva(titulo, extension, bytes)) << titulo;  // written by the insert service
        EXPECT_EQ(archivoDe(titulo), bytes) << titulo;
        EXPECT_EQ(ds.recordCount(), 1);  // the image as stored
        EXPECT_EQ(ds.field("NOMBRE").asString(), titulo);
        EXPECT_EQ(ds.field("ARCHIVO").value().asBytes(), bytes);
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM IMAGEN"), "5");
    EXPECT_EQ(uno("SELECT EXTENSION FROM IMAGEN WHERE NOMBRE = 'ICONO'"), ".ICO");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM IMAGEN WHERE FECHA = CURRENT_DATE"), "5");
    EXPECT_TRUE(auditLines().contains("Insertar imagen FOTO Suc.: "));
    EXPECT_TRUE(pantalla.refrescos.contains("Actualizalockup"));
}

TEST_F(ImageRulesTest, AnEditWithoutANewFileKeepsTheStoredOne)
{
    const QByteArray bytes = contenido('z');
    db::Query q(c(), "INSERT INTO IMAGEN (IMAGENID, FECHA, NOMBRE, EXTENSION, ARCHIVO, OBSERVA) "
                     "VALUES (1, '2020-05-01', 'PLANO', '.BMP', :A, 'Plano de la bodega')");
    q.bind("A", bytes).exec();
    DatosC().selectImagen("1");
    EXPECT_EQ(ds.field("Descrip").asString(), "Plano de la bodega");
    ASSERT_TRUE(ds.edit());
    ds.field("NOMBRE").setValue("PLANO NUEVO");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(archivoDe("PLANO NUEVO"), bytes);
    EXPECT_EQ(uno("SELECT EXTENSION || IIF(FECHA = CURRENT_DATE, 'S', 'N') FROM IMAGEN"), ".BMPS");  // dated today
    EXPECT_TRUE(auditLines().contains("Edita Imagen PLANO Suc.: "));

    // a file chosen while editing replaces it, as it was read
    const QByteArray otro = contenido('q');
    pantalla.textos["extension"] = ".jpg";
    pantalla.datos["stream"] = otro;
    ASSERT_TRUE(ds.edit());
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(archivoDe("PLANO NUEVO"), otro);
    EXPECT_EQ(uno("SELECT EXTENSION FROM IMAGEN"), ".JPG");
}

TEST_F(ImageRulesTest, AnImageNeedsATitleADescriptionAndAFile)
{
    EXPECT_FALSE(nueva("", ".JPG", "x"));
    EXPECT_EQ(dialogs->lastText(), "Debe asignar Titulo a la Imagen");
    EXPECT_EQ(pantalla.enfocado, "DBTitulo");
    ds.field("NOMBRE").setValue("FOTO");
    ds.field("OBSERVA").clear();
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Debe asignar Descripcion a la Imagen");
    ds.field("OBSERVA").setValue(QString(130, QChar('d')));
    pantalla.textos["extension"] = "";
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Debe seleccionar el archivo que desea subir");
    EXPECT_EQ(pantalla.enfocado, "DBDescripcion");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM IMAGEN"), "0");
    EXPECT_EQ(ds.field("Descrip").asString().size(), 100);  // the list shows the first 100 characters
}
