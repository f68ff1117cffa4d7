#pragma once
// The values of a block of cells read in one go, as a two-dimensional array indexed by
// row and then column, both from 1.

#include <vector>

#include "platform/db/value.h"

namespace qor::sheet {

class CellMatrix {
public:
    CellMatrix() = default;
    CellMatrix(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // Throws SpreadsheetError outside the block.
    const db::Value& at(int row, int column) const;
    db::Value& at(int row, int column);

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<db::Value> values_;
};

}  // namespace qor::sheet
