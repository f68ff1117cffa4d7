// The grid, the navigator and the field editors over a dataset, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/data/dataset.h"
#include "platform/data/dataset_fixture.h"
#include "platform/ui/scripted_dialog_service.h"
#include "platform/widgets/dataset_table_model.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

using namespace qor;
using namespace qor::data;
using namespace qor::ui;

namespace {

void key(QWidget* w, int k, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();  // the grid's delegate commits an editor through the event loop
}

class DatasetWidgetsTest : public test::DatasetDb {
protected:
    void SetUp() override
    {
        DatasetDb::SetUp();
        dialogScope = std::make_unique<ScopedDialogService>(dialogs);
        ds.open();
        auto* layout = new QVBoxLayout(&form);
        DBNavigator = new ui::DBNavigator(&form);
        DBGdDatos = new DBGrid(&form);
        EdCampo1 = new DBEdit(&form);
        layout->addWidget(DBNavigator);
        layout->addWidget(DBGdDatos);
        layout->addWidget(EdCampo1);
        DBNavigator->setDataset(&ds);
        DBGdDatos->setDataset(&ds);
        form.resize(600, 300);
        form.show();
    }

    std::shared_ptr<ScriptedDialogService> dialogs = std::make_shared<ScriptedDialogService>();
    std::unique_ptr<ScopedDialogService> dialogScope;
    QueryDataset ds{conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "IBCZonas"};
    QWidget form;
    ui::DBNavigator* DBNavigator = nullptr;
    DBGrid* DBGdDatos = nullptr;
    DBEdit* EdCampo1 = nullptr;
};

TEST_F(DatasetWidgetsTest, EditingAGridCellAndPostingWritesTheRow)
{
    const int col = DBGdDatos->datasetModel()->columnOfField("NOMBRE");
    ASSERT_GE(col, 0);
    const QModelIndex cell = DBGdDatos->model()->index(1, col);
    EXPECT_EQ(cell.data().toString(), "Sur");
    DBGdDatos->setCurrentIndex(cell);
    EXPECT_EQ(ds.recNo(), 1);  // the grid moves the dataset

    DBGdDatos->edit(cell);
    auto* editor = DBGdDatos->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromUtf8("Sur de la ciudad -- 'centro'"));
    key(editor, Qt::Key_Return);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_TRUE(DBNavigator->button(NavButton::Post)->isEnabled());
    EXPECT_FALSE(DBNavigator->button(NavButton::Edit)->isEnabled());

    DBNavigator->button(NavButton::Post)->click();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '02'"),
              QString::fromUtf8("Sur de la ciudad -- 'centro'"));
    EXPECT_EQ(DBGdDatos->model()->index(1, col).data().toString(), QString::fromUtf8("Sur de la ciudad -- 'centro'"));
    EXPECT_TRUE(dialogs->shown().empty());

    // the grid follows the dataset's cursor
    ds.last();
    EXPECT_EQ(DBGdDatos->currentIndex().row(), 2);
}

TEST_F(DatasetWidgetsTest, MovingToAnotherRowPostsTheEditedCell)
{
    const int col = DBGdDatos->datasetModel()->columnOfField("NOMBRE");
    DBGdDatos->setCurrentIndex(DBGdDatos->model()->index(0, col));
    DBGdDatos->model()->setData(DBGdDatos->model()->index(0, col), "Norte nuevo");
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    DBGdDatos->setCurrentIndex(DBGdDatos->model()->index(2, col));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '01'"), "Norte nuevo");
}

TEST_F(DatasetWidgetsTest, FieldEditorWritesOnPostAndRefusesAValueThatDoesNotFit)
{
    EdCampo1->setField(&ds, "NOMBRE");
    EXPECT_EQ(EdCampo1->text(), "Norte");
    EdCampo1->setFocus();
    key(EdCampo1, Qt::Key_End);
    key(EdCampo1, Qt::Key_A, "a");
    EXPECT_EQ(ds.state(), DatasetState::Edit);  // typing starts the edit
    EXPECT_EQ(EdCampo1->text(), "Nortea");
    DBNavigator->press(NavButton::Post);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '01'"), "Nortea");

    DBEdit valor;
    valor.setField(&ds, "VALOR");
    EXPECT_EQ(valor.text(), "10");
    valor.setText("diez");
    emit valor.textEdited("diez");
    EXPECT_FALSE(ds.post());  // the control cannot give its value: the post stops
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_TRUE(dialogs->lastText().contains("diez"));
    EXPECT_EQ(valor.text(), "diez");
    valor.setText("12.5");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(scalarText("SELECT VALOR FROM ZONAS WHERE CODIGO = '01'"), "12.5");
    ds.next();
    EXPECT_EQ(EdCampo1->text(), "Sur");  // controls follow the row
}

TEST_F(DatasetWidgetsTest, NavigatorButtonsFollowTheStateAndTheScreensHandlers)
{
    EXPECT_FALSE(DBNavigator->button(NavButton::First)->isEnabled());
    EXPECT_TRUE(DBNavigator->button(NavButton::Next)->isEnabled());
    EXPECT_FALSE(DBNavigator->button(NavButton::Post)->isEnabled());
    EXPECT_EQ(DBNavigator->button(NavButton::Refresh)->toolTip(), "Refrescar (F12)");

    QList<int> clicked;
    DBNavigator->beforeAction = [](NavButton b) {
        if (b == NavButton::Delete) silentAbort();  // the screen refuses
    };
    DBNavigator->onClick = [&](NavButton b) { clicked << int(b); };
    DBNavigator->button(NavButton::Last)->click();
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_FALSE(DBNavigator->button(NavButton::Next)->isEnabled());
    DBNavigator->button(NavButton::Delete)->click();
    EXPECT_EQ(ds.recordCount(), 3);
    DBNavigator->button(NavButton::Insert)->click();
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    DBNavigator->button(NavButton::Cancel)->click();
    EXPECT_EQ(clicked, QList<int>({int(NavButton::Last), int(NavButton::Insert), int(NavButton::Cancel)}));

    DBNavigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                    NavButton::Refresh});
    EXPECT_FALSE(DBNavigator->isButtonVisible(NavButton::Insert));
    EXPECT_TRUE(DBNavigator->isButtonVisible(NavButton::Refresh));
}

TEST_F(DatasetWidgetsTest, ATitleClickNamesTheFieldAndSortingReordersTheGrid)
{
    QString clicked;
    QObject::connect(DBGdDatos, &DBGrid::titleClicked, [&](const QString& f) { clicked = f; });
    const int col = DBGdDatos->datasetModel()->columnOfField("VALOR");
    emit DBGdDatos->horizontalHeader()->sectionClicked(col);
    EXPECT_EQ(clicked, "VALOR");
    ds.setIndexFieldNames(clicked);
    EXPECT_EQ(DBGdDatos->model()->index(2, col).data().toString(), "30");
    ds.field("VALOR").setDisplayFormat("#,##0.00");
    EXPECT_EQ(DBGdDatos->model()->index(2, col).data().toString(), "30.00");
}

TEST(EditMask, ScreenMasksBecomeQtInputMasks)
{
    EXPECT_EQ(inputMaskFromEditMask("99999;1;_"), "00000;_");
    EXPECT_EQ(inputMaskFromEditMask("000-0000;0; "), "999-9999; ");
    EXPECT_EQ(inputMaskFromEditMask(">LL"), ">AA");
    EXPECT_EQ(inputMaskFromEditMask("!99/99/0000;1;_"), "00/00/9999;_");
    EXPECT_EQ(inputMaskFromEditMask(""), "");
}

}  // namespace
