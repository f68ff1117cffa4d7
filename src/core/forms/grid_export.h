#pragma once
// A grid's columns as a record source: the columns it shows, in its order, with their
// titles, each read from its field (by name) in the grid's dataset. The spreadsheet
// exports of the base forms read grids through it.

#include "platform/data/record_source.h"

namespace qor::ui {
class DBGrid;
}
namespace qor::data {
class Dataset;
}

namespace qor {

class GridRecordSource : public data::RecordSource {
public:
    explicit GridRecordSource(ui::DBGrid& grid);

    int fieldCount() const override;
    QString fieldName(int index) const override;
    QString displayLabel(int index) const override;
    db::Value::Type fieldType(int index) const override;
    int recordCount() const override;
    int recNo() const override;
    void first() override;
    void next() override;
    bool eof() const override;
    void moveTo(int row) override;
    db::Value value(int index) const override;

private:
    ui::DBGrid& grid_;
    data::Dataset& ds_;
};

// The export of a grid (titles, then one row per record) by the way GSINEXCEL chooses.
void exportarGrilla(ui::DBGrid& grid);

}  // namespace qor
