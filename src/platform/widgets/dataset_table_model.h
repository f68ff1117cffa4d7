#pragma once
// A table model over a dataset for the grids: one column per visible field (or the
// columns the screen declares), one row per row of the dataset's view, in its order and
// filter. Editing a cell moves the dataset to that row, puts it in edit mode and writes
// the field; moving to another row posts it.

#include <QAbstractTableModel>
#include <vector>

#include "platform/data/dataset.h"

namespace qor::ui {

// A column a screen declares for its grid: the field shown, its title and width, and
// whether the user may type into it.
struct GridColumn {
    QString field;
    QString title;  // the field's display label when empty
    int width = 0;  // pixels; 0 leaves the grid's default
    bool readOnly = false;
    bool shaded = false;  // drawn in the colour of the buttons (columns the user cannot change)
    Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class DatasetTableModel : public QAbstractTableModel, private data::DatasetObserver {
    Q_OBJECT
public:
    explicit DatasetTableModel(data::Dataset* ds = nullptr, QObject* parent = nullptr);
    ~DatasetTableModel() override;

    data::Dataset* dataset() const { return ds_; }
    void setDataset(data::Dataset* ds);
    // The declared columns, in order; none: every visible field of the dataset. A column
    // whose field the dataset lacks stays, empty.
    void setColumns(const std::vector<GridColumn>& columns);
    const std::vector<GridColumn>& declaredColumns() const { return declared_; }
    // The title of a column as the grid shows it.
    QString columnTitle(int column) const;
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

    const GridColumn* declaredColumn(int column) const;

    data::Dataset* ds_ = nullptr;
    std::vector<int> columns_;  // field index per column (-1: a declared column without field)
    std::vector<GridColumn> declared_;
};

}  // namespace qor::ui
