#pragma once
// A data grid bound to a dataset: the grid's current row is the dataset's, a cell edit
// writes the field (the dataset goes into edit), Escape cancels, and a click on a column
// title tells which field was clicked (the screens order their dataset by it).

#include <QTableView>
#include <vector>

#include "platform/widgets/dataset_table_model.h"

namespace qor::data {
class Dataset;
}

namespace qor::ui {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataset(data::Dataset* ds);
    data::Dataset* dataset() const;
    DatasetTableModel* datasetModel() const { return model_; }
    // The columns the screen declares (none: every visible field), kept across reopenings
    // of the dataset; widths above 0 are applied each time the rows are read again.
    void setColumns(const std::vector<GridColumn>& columns);
    // The field name of a column (of the grid's own order).
    QString fieldName(int column) const;

signals:
    void titleClicked(const QString& fieldName);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followDataset(int row);
    void applyWidths();

    DatasetTableModel* model_;
    bool syncing_ = false;
};

}  // namespace qor::ui
