#pragma once
// A data grid bound to a dataset: the grid's current row is the dataset's, a cell edit
// writes the field (the dataset goes into edit), Escape cancels, and a click on a column
// title tells which field was clicked (the screens order their dataset by it).

#include <QTableView>

namespace qor::data {
class Dataset;
}

namespace qor::ui {

class DatasetTableModel;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataset(data::Dataset* ds);
    data::Dataset* dataset() const;
    DatasetTableModel* datasetModel() const { return model_; }
    // The field name of a column (of the grid's own order).
    QString fieldName(int column) const;

signals:
    void titleClicked(const QString& fieldName);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followDataset(int row);

    DatasetTableModel* model_;
    bool syncing_ = false;
};

}  // namespace qor::ui
