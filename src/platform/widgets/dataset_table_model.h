#pragma once
// A table model over a dataset for the grids: one column per visible field, one row per
// row of the dataset's view, in its order and filter. Editing a cell moves the dataset to
// that row, puts it in edit mode and writes the field; moving to another row posts it.

#include <QAbstractTableModel>
#include <vector>

#include "platform/data/dataset.h"

namespace qor::ui {

class DatasetTableModel : public QAbstractTableModel, private data::DatasetObserver {
    Q_OBJECT
public:
    explicit DatasetTableModel(data::Dataset* ds = nullptr, QObject* parent = nullptr);
    ~DatasetTableModel() override;

    data::Dataset* dataset() const { return ds_; }
    void setDataset(data::Dataset* ds);
    // The dataset field shown in a column, -1 for none.
    int fieldOfColumn(int column) const;
    int columnOfField(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's cursor moved to this row (grids follow it).
    void currentRowChanged(int row);
    void stateChanged();

private:
    void datasetChanged(data::Dataset& ds, data::DatasetChange change, int arg) override;
    void rebuildColumns();

    data::Dataset* ds_ = nullptr;
    std::vector<int> columns_;  // field index per column
};

}  // namespace qor::ui
