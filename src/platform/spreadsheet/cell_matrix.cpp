#include "platform/spreadsheet/cell_matrix.h"

#include "platform/spreadsheet/spreadsheet_error.h"

namespace qor::sheet {

CellMatrix::CellMatrix(int rows, int columns)
    : rows_(rows), columns_(columns), values_(std::size_t(rows) * std::size_t(columns))
{
}

const db::Value& CellMatrix::at(int row, int column) const
{
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        throw SpreadsheetError(QStringLiteral("La celda (fila %1, columna %2) está fuera del bloque leído "
                                              "(%3 filas, %4 columnas)")
                                   .arg(row)
                                   .arg(column)
                                   .arg(rows_)
                                   .arg(columns_));
    return values_[std::size_t(row - 1) * std::size_t(columns_) + std::size_t(column - 1)];
}

db::Value& CellMatrix::at(int row, int column)
{
    return const_cast<db::Value&>(std::as_const(*this).at(row, column));
}

}  // namespace qor::sheet
