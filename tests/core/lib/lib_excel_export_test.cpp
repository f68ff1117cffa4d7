// The dataset export of TLib, both ways: the workbook handed to the user (read back with
// the reader, and by LibreOffice where it is installed) and the small worksheet file,
// byte for byte.

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "platform/ui/desktop_service.h"
#include "support/libreoffice.h"
#include "support/sheet_rows.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

// The worksheet file written independently of the program's writer.
class Expected {
public:
    Expected() : out_(&bytes_, QIODevice::WriteOnly)
    {
        out_.setByteOrder(QDataStream::LittleEndian);
        out_ << quint16(0x0809) << quint16(8) << quint16(0) << quint16(0x10) << quint16(0) << quint16(0);
    }
    Expected& label(int col, int row, const QByteArray& win1252)
    {
        out_ << quint16(0x0204) << quint16(8 + win1252.size()) << quint16(row) << quint16(col) << quint16(0)
             << quint16(win1252.size());
        out_.writeRawData(win1252.constData(), int(win1252.size()));
        return *this;
    }
    Expected& number(int col, int row, double v)
    {
        out_ << quint16(0x0203) << quint16(14) << quint16(row) << quint16(col) << quint16(0) << v;
        return *this;
    }
    QByteArray end()
    {
        out_ << quint16(0x000A) << quint16(0);
        return bytes_;
    }

private:
    QByteArray bytes_;
    QDataStream out_;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportExcelTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = "ADMIN";
        work = QDir(folder.path()).filePath("usuario");
        QDir().mkpath(work + "/BIT");
        SettingsStore::GrabaVar("GRUTAUSUADMIN", work);
        runSqlScript(DatosCAux().IBCBDActual, R"(
            CREATE TABLE ARTICULOS (ID INTEGER, CODIGO VARCHAR(20), NOMBRE VARCHAR(400),
              PRECIO NUMERIC(15,2), COSTO DOUBLE PRECISION, CREADO TIMESTAMP, FECHA DATE,
              NOTAS BLOB SUB_TYPE TEXT, FOTO BLOB SUB_TYPE 0, ACTIVO BOOLEAN);
            INSERT INTO ARTICULOS VALUES (1, '00123', 'Tornillo, "acero"', 1234.50, 10.25,
              '2024-03-15 10:30:00', '2024-03-15', 'nota', x'0102', TRUE);
            INSERT INTO ARTICULOS (ID, NOMBRE) VALUES (2, 'Ñandú');
        )");
        q.setSql("SELECT ID, CODIGO, NOMBRE, PRECIO, COSTO, CREADO, FECHA, NOTAS, FOTO, ACTIVO "
                 "FROM ARTICULOS ORDER BY ID");
        q.open();
        q.next();  // the user stands on the second row
    }

    QString work;
    Query q{DatosCAux().IBCBDActual};
    data::QueryRecordSource src{q};
    std::shared_ptr<ui::HeadlessDesktopService> desk = std::make_shared<ui::HeadlessDesktopService>();
    ui::ScopedDesktopService deskScope{desk};
};

const QStringList kTitulos = {"ID", "CODIGO", "NOMBRE", "PRECIO", "COSTO", "CREADO", "FECHA", "NOTAS", "FOTO", "ACTIVO"};

}  // namespace

TEST_F(ExportExcelTest, FileWayWritesTheWorksheetFileByteForByte)
{
    SettingsStore::GrabaVar("GSINEXCEL", "S");
    Lib().ExportExcelT(src, "  Lista de precios  ", "BIT\\precios.xls");

    Expected e;
    e.label(0, 0, "LISTA DE PRECIOS");
    for (int c = 0; c < kTitulos.size(); ++c) e.label(c, 1, kTitulos[c].toLatin1());
    e.number(0, 2, 1).label(1, 2, "00123").label(2, 2, "Tornillo, \"acero\"").number(3, 2, 1234.5);
    e.number(4, 2, 10.25).label(5, 2, "15/03/2024 10:30:00").number(6, 2, 45366).label(7, 2, "nota");
    e.label(8, 2, "(BLOB)").number(9, 2, 1);
    // nulls: empty texts and zero numbers
    e.number(0, 3, 2).label(1, 3, "").label(2, 3, "\xD1" "and\xFA").number(3, 3, 0).number(4, 3, 0);
    e.label(5, 3, "").number(6, 3, 0).label(7, 3, "").label(8, 3, "").number(9, 3, 0);
    EXPECT_EQ(readAll(work + "/BIT/precios.xls").toHex(' '), e.end().toHex(' '));
    EXPECT_EQ(q.recNo(), 1);  // back on the user's row
    EXPECT_TRUE(desk->asked().empty());
    EXPECT_TRUE(desk->opened().empty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ExportExcelTest, FileWayAsksForTheFile)
{
    SettingsStore::GrabaVar("GSINEXCEL", "S");
    desk->cancelChoice();
    Lib().ExportExcel(src);
    EXPECT_EQ(dialogs->texts(), std::vector<QString>({"Proceso cancelado."}));
    EXPECT_EQ(QDir(work).entryList(QDir::Files), QStringList());

    const QString plain = folder.file("plano.xls");
    desk->chooseFile(plain);
    Lib().ExportExcel(src);
    auto book = sheet::readWorkbook(plain);
    EXPECT_EQ(test::sheetRows(book->worksheets(1)).first(), kTitulos.join('|'));
    EXPECT_EQ(test::sheetRows(book->worksheets(1)).size(), 3);

    // a blank title leaves row 0 empty; T1 leaves the first field (and column 0) out
    desk->chooseFile(plain);
    Lib().ExportExcelT1(src, "   ");
    book = sheet::readWorkbook(plain);
    const QStringList t1 = test::sheetRows(book->worksheets(1));
    ASSERT_EQ(t1.size(), 4);
    EXPECT_EQ(t1[0], "|||||||||");
    EXPECT_EQ(t1[1], "|" + kTitulos.mid(1).join('|'));
    EXPECT_TRUE(t1[2].startsWith("|00123|Tornillo"));

    // no records: only the title rows
    Query none(DatosCAux().IBCBDActual, "SELECT ID, CODIGO FROM ARTICULOS WHERE ID < 0");
    none.open();
    data::QueryRecordSource empty(none);
    desk->chooseFile(plain);
    Lib().ExportExcelT(empty, "Vacío", "");
    EXPECT_EQ(readAll(plain), Expected().label(0, 0, "VAC\xCDO").label(0, 1, "ID").label(1, 1, "CODIGO").end());

    desk->chooseFile(folder.file("no/existe/x.xls"));
    EXPECT_THROW(Lib().ExportExcel(src), sheet::SpreadsheetError);
}

TEST_F(ExportExcelTest, ADatasetTellsTheKindOfItsNullFields)
{
    // a NULL in a number field of a dataset is still a number: 0, not an empty text
    data::MemTable vt("VT");
    vt.addField({.name = "CODIGO", .type = data::FieldType::String, .size = 10});
    vt.addField({.name = "PRECIO", .type = data::FieldType::Float});
    vt.open();
    vt.append();
    vt.field("CODIGO").setValue(QStringLiteral("A1"));
    vt.post();
    SettingsStore::GrabaVar("GSINEXCEL", "S");
    Lib().ExportExcelT(vt, "Precios", "BIT\\memoria.xls");
    EXPECT_EQ(readAll(work + "/BIT/memoria.xls").toHex(' '),
              Expected().label(0, 0, "PRECIOS").label(0, 1, "CODIGO").label(1, 1, "PRECIO").label(0, 2, "A1").number(1, 2, 0).end().toHex(' '));
}

TEST_F(ExportExcelTest, WorkbookWayHandsTheFilledWorkbookToTheUser)
{
    Lib().ExportExcel(src);
    ASSERT_EQ(desk->opened().size(), 1u);
    EXPECT_EQ(QFileInfo(desk->opened()[0]).absolutePath(), work);
    auto book = sheet::readWorkbook(desk->opened()[0]);
    const sheet::Worksheet& s = book->worksheets(1);
    EXPECT_EQ(test::sheetRows(s), QStringList({kTitulos.join('|'),
                                    "1|00123|Tornillo, \"acero\"|1234.5|10.25|15/03/2024 10:30:00|45366|nota|(BLOB)|1",
                                    QString::fromUtf8("2||Ñandú|||||||")}));
    EXPECT_EQ(s.value({2, 2}), Value("00123"));  // text cells keep what numbers would lose
    EXPECT_EQ(s.value({2, 4}), Value(1234.5));    // number cells hold numbers
    EXPECT_EQ(s.value({3, 3}).asString(), QString::fromUtf8("Ñandú"));
    EXPECT_EQ(q.recNo(), 1);

    // with a title and a file name: title in A1, saved as the work folder plus the name
    Lib().ExportExcelT(src, "  Lista de precios ", "BIT\\precios.xlsx");
    ASSERT_EQ(desk->opened().size(), 2u);
    EXPECT_EQ(desk->opened()[1], work + "/BIT/precios.xlsx");
    book = sheet::readWorkbook(work + "/BIT/precios.xlsx");
    EXPECT_EQ(test::sheetRows(book->worksheets(1)).mid(0, 2),
              QStringList({"Lista de precios|||||||||", kTitulos.join('|')}));

    Lib().ExportExcelT1(src, "");
    book = sheet::readWorkbook(desk->opened()[2]);
    EXPECT_EQ(test::sheetRows(book->worksheets(1))[0], kTitulos.mid(1).join('|'));
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(TLib::LetraExcel(703), "AAA");
}

namespace {

// A source whose rows fail from the third on, and that cannot tell its field kinds.
class FallaEnFila : public data::RecordSource {
public:
    int fieldCount() const override { return 2; }
    QString fieldName(int i) const override { return i == 0 ? "codigo" : "valor"; }
    QString displayLabel(int i) const override { return i == 0 ? "Código" : "Valor"; }
    int recordCount() const override { return 5; }
    int recNo() const override { return row_; }
    void first() override { row_ = 0; }
    void next() override { ++row_; }
    bool eof() const override { return row_ >= 5; }
    void moveTo(int row) override { row_ = row; }
    Value value(int i) const override
    {
        if (row_ >= 2) throw std::runtime_error("conexión perdida");
        return i == 0 ? Value(QString("C%1").arg(row_)) : Value(row_ * 1.5);
    }

private:
    int row_ = 3;
};

}  // namespace

TEST_F(ExportExcelTest, AFailureWhileFillingKeepsTheRowsAndTellsTheUser)
{
    FallaEnFila src2;
    Lib().ExportExcel(src2);
    ASSERT_EQ(desk->opened().size(), 1u);
    EXPECT_EQ(test::sheetRows(sheet::readWorkbook(desk->opened()[0])->worksheets(1)),
              QStringList({QString::fromUtf8("CÓDIGO|VALOR"), "C0|0", "C1|1.5"}));
    EXPECT_EQ(dialogs->lastText(), "La exportación a Excel se detuvo en la fila 4: conexión perdida");
    EXPECT_EQ(src2.recNo(), 3);
}

TEST_F(ExportExcelTest, LibreOfficeOpensBothWaysWithTheSameCells)
{
    if (!test::haveLibreOffice()) GTEST_SKIP() << "LibreOffice no está instalado";
    const QStringList expected = {kTitulos.join(','),
                                  "1,00123,\"Tornillo, \"\"acero\"\"\",1234.5,10.25,15/03/2024 10:30:00,45366,nota,(BLOB),1",
                                  QString::fromUtf8("2,,Ñandú,,,,,,,")};
    Lib().ExportExcel(src);
    ASSERT_EQ(desk->opened().size(), 1u);
    const QString csv = test::libreOfficeConvert(desk->opened()[0], "csv", folder.file("csv"));
    EXPECT_EQ(test::csvLines(csv), expected);

    SettingsStore::GrabaVar("GSINEXCEL", "S");
    desk->chooseFile(folder.file("plano.xls"));
    Lib().ExportExcel(src);
    QStringList plain = expected;
    plain[2] = QString::fromUtf8("2,,Ñandú,0,0,,0,,,0");  // the file way writes null numbers as 0
    EXPECT_EQ(test::csvLines(test::libreOfficeConvert(folder.file("plano.xls"), "csv", folder.file("csv2"))), plain);
}
