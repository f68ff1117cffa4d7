// The image gallery driven offscreen: a file chosen for a new image is stored and exported
// byte for byte, the picture area shows pictures themselves and a stand-in for documents,
// and a new image never takes the file of the one shown before.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "accounting/datos_c.h"
#include "accounting/screens/image_gallery_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/paths/program_folder.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class ImageGalleryScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gadmin = true;
        paths::setProgramFolder(folder.path());
        QImage sustituta(3, 5, QImage::Format_RGB32);
        sustituta.fill(Qt::blue);
        sustituta.save(folder.file("pictures.png"));
    }
    void TearDown() override
    {
        Screens::clear();
        paths::setProgramFolder({});
    }
    QString archivo(const QString& nombre, const QByteArray& bytes)
    {
        QFile f(folder.file(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray mapaDeBits()
    {
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "BMP");
        return b;
    }
    QByteArray guardado(const QString& nombre)
    {
        db::Query q(DatosCAux().IBCBDActual, "SELECT ARCHIVO FROM IMAGEN WHERE NOMBRE = :N");
        return q.bind("N", nombre).open().field(0).asBytes();
    }
    // A new image with its title and description, and the file chosen.
    void nueva(TImagenes& f, const QString& titulo, const QString& ruta)
    {
        f.DBNavigator->press(NavButton::Insert);
        f.DBTitulo->setFocus();
        escribir(titulo);
        f.DBDescripcion->setFocus();
        escribir("Archivo de prueba");
        f.cargarArchivo(ruta);
        tecla(f.DBTitulo, Qt::Key_F11);
    }
    data::Dataset& ds = DatosC().TImagen;
};

}  // namespace

TEST_F(ImageGalleryScreenTest, AChosenFileIsStoredShownAndExportedByteForByte)
{
    TImagenes& f = Screens::get<TImagenes>();
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), "Galeria Imagenes");
    f.btnListaClick();
    const QByteArray bmp = mapaDeBits();
    nueva(f, "plano", archivo("plano.bmp", bmp));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(guardado("PLANO"), bmp);
    EXPECT_EQ(ds.field("EXTENSION").asString(), ".BMP");
    ASSERT_NE(f.Imagen->pixmap().toImage().size(), QSize());
    EXPECT_EQ(f.Imagen->pixmap().size(), QSize(8, 6));  // the picture itself
    EXPECT_EQ(f.lbFecha->text(), QDate::currentDate().toString("dd/MM/yyyy"));

    f.exportarArchivo(folder.file("copia.bmp"));
    QFile copia(folder.file("copia.bmp"));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), bmp);

    // a document: stored as read, shown by the program's stand-in picture
    const QByteArray docx("PK\x03\x04 contenido de un documento\r\n\x00\x01", 34);
    nueva(f, "contrato", archivo("contrato.docx", docx));
    EXPECT_EQ(guardado("CONTRATO"), docx);
    EXPECT_EQ(f.Imagen->pixmap().size(), QSize(3, 5));

    // a new image starts without the file of the one shown: it needs its own
    f.DBNavigator->press(NavButton::Insert);
    f.DBTitulo->setFocus();
    escribir("sin archivo");
    f.DBDescripcion->setFocus();
    escribir("nada");
    EXPECT_TRUE(f.Imagen->pixmap().isNull());
    tecla(f.DBTitulo, Qt::Key_F11);
    EXPECT_EQ(dialogs->lastText(), "Debe seleccionar el archivo que desea subir");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM IMAGEN"), "2");
}
