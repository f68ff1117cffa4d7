#include "core/forms/grid_export.h"

#include "core/lib/lib.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

db::Value::Type tipoDeValor(data::FieldType t)
{
    switch (t) {
    case data::FieldType::String:
    case data::FieldType::Memo: return db::Value::Type::Text;
    case data::FieldType::Blob: return db::Value::Type::Blob;
    case data::FieldType::Integer:
    case data::FieldType::LargeInt: return db::Value::Type::Int;
    case data::FieldType::Float: return db::Value::Type::Double;
    case data::FieldType::BCD: return db::Value::Type::Numeric;
    case data::FieldType::Boolean: return db::Value::Type::Bool;
    case data::FieldType::Date: return db::Value::Type::Date;
    case data::FieldType::Time: return db::Value::Type::Time;
    case data::FieldType::DateTime:
    case data::FieldType::TimeStamp: return db::Value::Type::Timestamp;
    case data::FieldType::Unknown: break;
    }
    return db::Value::Type::Null;
}

data::Dataset& datasetDe(ui::DBGrid& grid)
{
    if (!grid.dataset()) throw data::DataError(QStringLiteral("La grilla %1 no tiene datos").arg(grid.objectName()));
    return *grid.dataset();
}

}  // namespace

GridRecordSource::GridRecordSource(ui::DBGrid& grid) : grid_(grid), ds_(datasetDe(grid)) {}

int GridRecordSource::fieldCount() const
{
    return grid_.datasetModel()->columnCount();
}

QString GridRecordSource::fieldName(int index) const
{
    const auto& declared = grid_.datasetModel()->declaredColumns();
    return declared.empty() ? grid_.fieldName(index) : declared[std::size_t(index)].field;
}

QString GridRecordSource::displayLabel(int index) const
{
    return grid_.datasetModel()->columnTitle(index);
}

db::Value::Type GridRecordSource::fieldType(int index) const
{
    const int f = ds_.fieldIndex(fieldName(index));
    return f < 0 ? db::Value::Type::Null : tipoDeValor(ds_.fieldDef(f).type);
}

int GridRecordSource::recordCount() const
{
    return ds_.recordCount();
}

int GridRecordSource::recNo() const
{
    return ds_.recNo();
}

void GridRecordSource::first()
{
    ds_.first();
}

void GridRecordSource::next()
{
    ds_.next();
}

bool GridRecordSource::eof() const
{
    return ds_.eof();
}

void GridRecordSource::moveTo(int row)
{
    ds_.moveTo(row);
}

db::Value GridRecordSource::value(int index) const
{
    return const_cast<data::Dataset&>(ds_).field(fieldName(index)).value();
}

void exportarGrilla(ui::DBGrid& grid)
{
    GridRecordSource fuente(grid);
    Lib().ExportarGrilla(fuente);
}

}  // namespace qor
