// Ending the connection: a visible application hands its workbooks to the user.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/spreadsheet/application.h"
#include "platform/spreadsheet/work_folder.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "platform/ui/desktop_service.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/scripted_dialog_service.h"

using namespace qor;
using namespace qor::sheet;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
    {
        setWorkFolderResolver([this] { return dir.filePath("trabajo"); });
    }
    ~ApplicationTest() override { setWorkFolderResolver(nullptr); }

    QTemporaryDir dir;
    std::shared_ptr<ui::HeadlessDesktopService> desk = std::make_shared<ui::HeadlessDesktopService>();
    ui::ScopedDesktopService deskScope{desk};
    std::shared_ptr<ui::ScriptedDialogService> dlg = std::make_shared<ui::ScriptedDialogService>();
    ui::ScopedDialogService dlgScope{dlg};
};

}  // namespace

TEST_F(ApplicationTest, VisibleWorkbooksAreSavedInTheWorkFolderAndOpened)
{
    const QString own = dir.filePath("propio.xlsx");
    {
        Application excel;
        excel.setVisible(true);
        excel.workbooks().add().activeSheet().range("A1").setValue("nuevo");
        Workbook& saved = excel.workbooks().add();
        saved.activeSheet().range("A1").setValue("guardado");
        saved.saveAs(own);
        Workbook& changed = excel.workbooks().add();
        changed.saveAs(dir.filePath("cambiado.xlsx"));
        changed.activeSheet().range("A1").setValue("cambio sin guardar");
    }  // the connection ends with the object

    ASSERT_EQ(desk->opened().size(), 3u);
    const QString first = desk->opened()[0];
    EXPECT_EQ(QFileInfo(first).absolutePath(), dir.filePath("trabajo"));  // created when missing
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("Libro"));
    EXPECT_EQ(readWorkbook(first)->worksheets(1).value({1, 1}), db::Value("nuevo"));
    EXPECT_EQ(desk->opened()[1], own);
    // changed after saving: shown from a new file, the saved one left as the user saved it
    EXPECT_NE(desk->opened()[2], dir.filePath("cambiado.xlsx"));
    EXPECT_EQ(readWorkbook(desk->opened()[2])->worksheets(1).value({1, 1}), db::Value("cambio sin guardar"));
    EXPECT_TRUE(readWorkbook(dir.filePath("cambiado.xlsx"))->worksheets(1).value({1, 1}).isNull());
    EXPECT_TRUE(dlg->shown().empty());
}

TEST_F(ApplicationTest, HiddenOrQuitWorkbooksAreDropped)
{
    Application hidden;
    hidden.workbooks().add().activeSheet().range("A1").setValue("x");
    EXPECT_TRUE(hidden.disconnect().empty());

    Application quit;
    quit.setVisible(true);
    quit.workbooks().add();
    quit.quit();
    EXPECT_TRUE(quit.disconnect().empty());
    EXPECT_TRUE(desk->opened().empty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("trabajo")));
}

TEST_F(ApplicationTest, AWorkFolderThatCannotBeMadeIsReported)
{
    setWorkFolderResolver([] { return QStringLiteral("/proc/no/se/puede"); });
    {
        Application excel;
        excel.setVisible(true);
        excel.workbooks().add();
    }
    ASSERT_EQ(dlg->shown().size(), 1u);
    EXPECT_EQ(dlg->shown()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(dlg->lastText(), "No se puede crear la carpeta de trabajo /proc/no/se/puede");
    EXPECT_TRUE(desk->opened().empty());
}

TEST(WorkFolder, RelativeNamesJoinTheFolder)
{
    EXPECT_EQ(pathInFolder("/home/ana/QOR", "BIT\\clientes.xlsx"), "/home/ana/QOR/BIT/clientes.xlsx");
    EXPECT_EQ(pathInFolder("/home/ana/QOR/", "informe.xls"), "/home/ana/QOR/informe.xls");
    EXPECT_EQ(pathInFolder("C:\\QOR\\", "a.xls"), "C:/QOR/a.xls");
    EXPECT_EQ(pathInFolder("", "a.xls"), "a.xls");
}
