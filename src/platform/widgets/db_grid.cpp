#include "platform/widgets/db_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/dataset_table_model.h"

namespace qor::ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DatasetTableModel(nullptr, this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QString name = fieldName(section);
        if (!name.isEmpty()) emit titleClicked(name);
    });
    connect(model_, &DatasetTableModel::currentRowChanged, this, &DBGrid::followDataset);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        if (data::Dataset* ds = dataset(); ds && ds->active()) followDataset(ds->recNo());
    });
}

void DBGrid::setColumns(const std::vector<GridColumn>& columns)
{
    model_->setColumns(columns);
}

void DBGrid::applyWidths()
{
    const std::vector<GridColumn>& columns = model_->declaredColumns();
    for (int c = 0; c < int(columns.size()) && c < model_->columnCount(); ++c)
        if (columns[std::size_t(c)].width > 0) horizontalHeader()->resizeSection(c, columns[std::size_t(c)].width);
}

void DBGrid::setDataset(data::Dataset* ds)
{
    model_->setDataset(ds);
    if (ds && ds->active()) followDataset(ds->recNo());
}

data::Dataset* DBGrid::dataset() const
{
    return model_->dataset();
}

QString DBGrid::fieldName(int column) const
{
    const int f = model_->fieldOfColumn(column);
    return f < 0 ? QString() : dataset()->fieldDef(f).name;
}

void DBGrid::followDataset(int row)
{
    if (syncing_ || row < 0 || row >= model_->rowCount()) return;
    syncing_ = true;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_->index(row, column));
    syncing_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    data::Dataset* ds = dataset();
    if (syncing_ || !ds || !ds->active() || !current.isValid() || current.row() == ds->recNo()) return;
    syncing_ = true;
    try {
        ds->moveTo(current.row());  // posts a pending edit first
    } catch (const data::DataError& e) {
        dialogs().error(e.text());
    } catch (const db::DbError& e) {
        dialogs().error(e.text());
    }
    syncing_ = false;
    if (ds->recNo() != current.row()) followDataset(ds->recNo());  // the move was refused
}

void DBGrid::keyPressEvent(QKeyEvent* e)
{
    data::Dataset* ds = dataset();
    if (e->key() == Qt::Key_Escape && ds && ds->active() && state() != QAbstractItemView::EditingState &&
        (ds->state() == data::DatasetState::Edit || ds->state() == data::DatasetState::Insert)) {
        ds->cancel();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace qor::ui
