// Fields of delimited lines, comma counts and the cleaning of values for statements.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/services/host_file_info.h"
#include "core/services/plain_text_fields.h"
#include "core/session/global_c.h"
#include "support/test_env.h"

using namespace qor;

namespace {

class CamposTest : public test::DbTest {};

TEST_F(CamposTest, FieldsOfALine)
{
    const std::tuple<const char*, int, const char*> casos[] = {
        {"a,b,c", 1, "a"}, {"a,b,c", 2, "b"}, {"a,b,c", 3, "c"}, {"a,b,c", 0, "a,b,c"}, {"a,b,c", -1, "a,b,c"},
        {"a,,c", 2, ""},   {" a , b", 2, " b"}, {"a,b,", 3, ""},  {"", 1, ""},
    };
    for (const auto& [linea, n, esperado] : casos)
        EXPECT_EQ(PlainTextFields::CampoEnPlano(linea, n, ','), QString::fromLatin1(esperado)) << linea << " " << n;
    EXPECT_EQ(PlainTextFields::CampoEnPlano("a|b", 2, '|'), "b");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(CamposTest, AMissingFieldIsToldUnlessUnattended)
{
    EXPECT_EQ(PlainTextFields::CampoEnPlano("a,b", 4, ','), "");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->lastText(), "Número de Campo No Existe");

    dialogs->clear();
    GlobalC().gmodoProcesoBack = true;
    EXPECT_EQ(PlainTextFields::CampoEnPlano("a,b", 4, ','), "");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST(TextoPlano, CommasAndStatementMarkers)
{
    EXPECT_EQ(PlainTextFields::CaracterEnCadena("a,b,c", ','), 2);
    EXPECT_EQ(PlainTextFields::CaracterEnCadena("abc", ','), 0);
    EXPECT_EQ(PlainTextFields::CaracterEnCadena("a,b;c", ';'), 1);  // commas, whatever the separator

    EXPECT_EQ(PlainTextFields::ReemplazarCaracteres("x--y/*z*/"), "xyz");
    EXPECT_EQ(PlainTextFields::ReemplazarCaracteres("a---b"), "a-b");
    EXPECT_EQ(PlainTextFields::ReemplazarCaracteres("O'Neil"), "O'Neil");
}

TEST(Equipo, CreationTimeAndAddress)
{
    QTemporaryDir dir;
    QDateTime fecha = QDateTime::currentDateTime();
    EXPECT_FALSE(HostFileInfo::GetFechaCreacionArchivo(dir.filePath("falta.txt"), fecha));
    EXPECT_FALSE(fecha.isValid());

    QFile f(dir.filePath("nuevo.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(HostFileInfo::GetFechaCreacionArchivo(f.fileName(), fecha));
    EXPECT_LE(std::abs(fecha.secsTo(QDateTime::currentDateTime())), 60);

    const QString ip = HostFileInfo::GetIPLocal();
    if (!ip.isEmpty()) {
        EXPECT_TRUE(QRegularExpression("^\\d{1,3}(\\.\\d{1,3}){3}$").match(ip).hasMatch()) << ip.toStdString();
    }
}

}  // namespace
