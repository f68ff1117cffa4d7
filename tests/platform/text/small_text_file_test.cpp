// Small settings files are read whole, and refused at once when they are too large for one.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "platform/text/small_text_file.h"
#include "support/test_env.h"

using namespace qor;

namespace {

TEST(SmallTextFileTest, ReadsASettingsFileAndRefusesWhatCannotBeOne)
{
    test::TempFolder folder;
    const QByteArray cinco(5 * 1024 * 1024, 'A');
    struct Case {
        const char* name;
        QByteArray contents;
        QString error;  // empty: read as it is
    } cases[] = {
        {"ok.inf", "RUTABD=/datos/ADMIN.FDB\r\nEMPRESA=01\r\n", {}},
        {"limite.inf", QByteArray(4096, 'x') + "\n" + QByteArray(4096, 'y'), {}},
        {"grande.inf", cinco,
         "El archivo grande.inf es demasiado grande para ser un archivo de configuración (el máximo es 64 KB): "
         "revise que sea el archivo correcto."},
        {"linea.inf", "RUTABD=a.fdb\r\nEMPRESA=" + QByteArray(5000, '1') + "\r\n",
         "La línea 2 del archivo linea.inf pasa de 4096 caracteres: no es un archivo de configuración válido."},
    };
    for (const Case& c : cases) {
        QFile f(folder.file(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents);
        f.close();
        QString error;
        QElapsedTimer reloj;
        reloj.start();
        const std::optional<QByteArray> bytes = text::readSmallTextFile(f.fileName(), &error);
        EXPECT_LT(reloj.elapsed(), 1000) << c.name;
        EXPECT_EQ(bytes.has_value(), c.error.isEmpty()) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        if (bytes) EXPECT_EQ(*bytes, c.contents) << c.name;
    }
    // a device without end is read no further than the limit
    QString error;
    EXPECT_FALSE(text::readSmallTextFile(QStringLiteral("/dev/zero"), &error));
    EXPECT_TRUE(error.startsWith("El archivo zero es demasiado grande")) << error.toStdString();
    EXPECT_FALSE(text::readSmallTextFile(folder.file("noexiste.inf"), &error));
    EXPECT_EQ(error, "No se pudo abrir el archivo noexiste.inf.");
}

}  // namespace
