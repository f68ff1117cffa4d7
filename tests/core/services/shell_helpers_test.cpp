// Running a program and waiting for it, loading a picture, and whether a file exists.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "core/services/shell_helpers.h"
#include "core/session/global_c.h"
#include "support/test_env.h"

namespace qor {
namespace {

class ShellHelpersTest : public test::DbTest {};

TEST_F(ShellHelpersTest, RunAndWaitReturnsWhenTheProgramHasEnded)
{
    const QString marca = folder.file("hecho");
    EXPECT_TRUE(ShellHelpers::RunAndWaitShell("/bin/sh", {"-c", "sleep 0.3; echo listo > \"$0\"", marca}));
    EXPECT_TRUE(QFile::exists(marca));  // the arguments reached it one by one

    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(ShellHelpers::RunAndWaitShell(folder.file("no-existe"), {}));
    EXPECT_LT(reloj.elapsed(), 5000);
}

TEST_F(ShellHelpersTest, APictureIsLoadedOnlyFromAnExistingJpeg)
{
    TGlobalC& g = GlobalC();
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder.file(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    };
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(20, 'x') + QByteArray("\xFF\xD9", 2);
    write("logo.jpg", jpeg);
    write("logo.png", "\x89PNG\r\n");
    ShellHelpers::cargarjpg(folder.file("no-existe.jpg"));
    EXPECT_TRUE(g.gimgpic.isEmpty());
    ShellHelpers::cargarjpg(folder.file("logo.jpg"));
    EXPECT_EQ(g.gimgpic, jpeg);
    EXPECT_THROW(ShellHelpers::cargarjpg(folder.file("logo.png")), std::runtime_error);
    EXPECT_EQ(g.gimgpic, jpeg);

    EXPECT_TRUE(ShellHelpers::ArchivoExiste(folder.file("logo.jpg")));
    EXPECT_FALSE(ShellHelpers::ArchivoExiste(folder.file("LOGO.JPG")));
    EXPECT_FALSE(ShellHelpers::ArchivoExiste(folder.path()));
    EXPECT_FALSE(ShellHelpers::ArchivoExiste(folder.file("nada")));
}

}  // namespace
}  // namespace qor
