#include "platform/widgets/dataset_table_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/data/value_ops.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor::ui {

using data::DatasetChange;
using data::FieldType;

DatasetTableModel::DatasetTableModel(data::Dataset* ds, QObject* parent) : QAbstractTableModel(parent)
{
    setDataset(ds);
}

DatasetTableModel::~DatasetTableModel()
{
    if (ds_) ds_->removeObserver(this);
}

void DatasetTableModel::setDataset(data::Dataset* ds)
{
    beginResetModel();
    if (ds_) ds_->removeObserver(this);
    ds_ = ds;
    if (ds_) ds_->addObserver(this);
    rebuildColumns();
    endResetModel();
}

void DatasetTableModel::setColumns(const std::vector<GridColumn>& columns)
{
    beginResetModel();
    declared_ = columns;
    rebuildColumns();
    endResetModel();
}

void DatasetTableModel::rebuildColumns()
{
    columns_.clear();
    if (!ds_ || !ds_->active()) return;
    if (!declared_.empty()) {
        for (const GridColumn& c : declared_) columns_.push_back(ds_->fieldIndex(c.field));
        return;
    }
    for (int i = 0; i < ds_->fieldCount(); ++i)
        if (ds_->fieldDef(i).visible) columns_.push_back(i);
}

const GridColumn* DatasetTableModel::declaredColumn(int column) const
{
    return declared_.empty() || column < 0 || column >= int(declared_.size()) ? nullptr
                                                                              : &declared_[std::size_t(column)];
}

QString DatasetTableModel::columnTitle(int column) const
{
    if (const GridColumn* c = declaredColumn(column); c && !c->title.isEmpty()) return c->title;
    const int f = fieldOfColumn(column);
    if (f >= 0) return ds_->fieldDef(f).label();
    const GridColumn* c = declaredColumn(column);
    return c ? c->field : QString();
}

int DatasetTableModel::fieldOfColumn(int column) const
{
    return column >= 0 && column < int(columns_.size()) ? columns_[std::size_t(column)] : -1;
}

int DatasetTableModel::columnOfField(const QString& name) const
{
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c] >= 0 && ds_->fieldDef(columns_[c]).name.compare(name, Qt::CaseInsensitive) == 0) return int(c);
    return -1;
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !ds_ || !ds_->active()) return 0;
    return ds_->recordCount();
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const
{
    const int f = fieldOfColumn(index.column());
    if (!ds_ || f < 0 || index.row() >= rowCount()) return {};
    const data::FieldDef& def = ds_->fieldDef(f);
    if (role == Qt::BackgroundRole) {
        const GridColumn* c = declaredColumn(index.column());
        return c && c->shaded ? QVariant(QGuiApplication::palette().button()) : QVariant();
    }
    const db::Value& v = ds_->valueAt(index.row(), f);
    switch (role) {
    case Qt::DisplayRole: return data::displayText(v, def);
    case Qt::EditRole:
        if (def.type == FieldType::Boolean) return v.isNull() ? QVariant() : QVariant(v.asBoolean());
        return v.isNull() ? QString() : v.asString();
    case Qt::TextAlignmentRole:
        switch (def.type) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::BCD: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default: return {};
    }
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || section < 0 || section >= columnCount()) return {};
    if (role == Qt::TextAlignmentRole) {
        const GridColumn* c = declaredColumn(section);
        return c ? QVariant(int(c->titleAlignment)) : QVariant();
    }
    if (role != Qt::DisplayRole) return {};
    return columnTitle(section);
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const int f = fieldOfColumn(index.column());
    if (f < 0) return fl;
    const data::FieldDef& def = ds_->fieldDef(f);
    const GridColumn* c = declaredColumn(index.column());
    if (!def.readOnly && def.isData() && !(c && c->readOnly)) fl |= Qt::ItemIsEditable;
    return fl;
}

bool DatasetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int f = fieldOfColumn(index.column());
    if (role != Qt::EditRole || !ds_ || f < 0 || !ds_->active()) return false;
    try {
        if (ds_->recNo() != index.row()) {
            ds_->moveTo(index.row());
            if (ds_->recNo() != index.row()) return false;
        }
        // an unchanged cell does not start an edit
        const QString before = ds_->valueAt(index.row(), f).asString();
        if (ds_->state() == data::DatasetState::Browse && value.toString() == before) return true;
        if (!ds_->edit()) return false;
        ds_->field(f).setValue(db::Value::fromVariant(value));
        return true;
    } catch (const data::DataError& e) {
        dialogs().error(e.text());
    } catch (const db::DbError& e) {
        dialogs().error(e.text());
    }
    return false;
}

void DatasetTableModel::datasetChanged(data::Dataset& ds, DatasetChange change, int arg)
{
    switch (change) {
    case DatasetChange::Destroyed:
        beginResetModel();
        ds_ = nullptr;
        columns_.clear();
        endResetModel();
        return;
    case DatasetChange::Reset:
    case DatasetChange::RowInserted:
    case DatasetChange::RowRemoved:
        beginResetModel();
        rebuildColumns();
        endResetModel();
        emit currentRowChanged(ds.recNo());
        return;
    case DatasetChange::RowChanged:
        if (arg >= 0 && arg < rowCount()) emit dataChanged(index(arg, 0), index(arg, columnCount() - 1));
        return;
    case DatasetChange::FieldChanged: {
        const int row = ds.recNo();
        if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    case DatasetChange::CurrentChanged:
        emit currentRowChanged(ds.recNo());
        return;
    case DatasetChange::StateChanged:
        if (!ds.active() || columns_.empty()) {
            beginResetModel();
            rebuildColumns();
            endResetModel();
        }
        emit stateChanged();
        return;
    case DatasetChange::UpdateRecord: return;
    }
}

}  // namespace qor::ui
