#pragma once
// The fields of a dataset: their definition (name, type, size, kind and the properties
// screens use) and the handle through which business code reads and writes the current
// row: ds.field("NOMBRE").asString(), ds.fieldByName("X").setValue(v).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/db/value.h"

namespace qor::db {
struct Column;
}

namespace qor::data {

class Dataset;

enum class FieldType {
    Unknown,
    String,     // VARCHAR/CHAR; size = characters
    Memo,       // text blob
    Blob,       // binary blob
    Integer,    // SMALLINT/INTEGER
    LargeInt,   // BIGINT
    Float,      // DOUBLE PRECISION/FLOAT
    BCD,        // NUMERIC/DECIMAL; size = digits after the point
    Boolean,
    Date,
    Time,
    DateTime,   // TIMESTAMP as the direct-query datasets hold it
    TimeStamp,  // TIMESTAMP as the cached client datasets hold it (written as a date)
};

enum class FieldKind {
    Data,          // a column of the result
    Calculated,    // filled by OnCalcFields, never stored
    InternalCalc,  // filled by OnCalcFields, kept with the row (sortable)
    Lookup,        // a value of another dataset found by key fields
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;
    FieldKind kind = FieldKind::Data;
    bool required = false;
    bool readOnly = false;
    bool visible = true;
    QString displayLabel;   // column title; the name when empty
    QString displayFormat;  // "#,##0.00", "dd/mm/yyyy"
    QString editMask;       // "99999;1;_"
    int displayWidth = 0;   // characters, 0 = from the size

    // Where a data field comes from (empty for expressions and in-memory tables).
    QString originTable;
    QString originColumn;

    // Lookup fields: this dataset's key fields ("A;B"), the other dataset, its key
    // fields and the field whose value is shown.
    QString keyFields;
    Dataset* lookupDataset = nullptr;
    QString lookupKeyFields;
    QString lookupResultField;

    bool isData() const { return kind == FieldKind::Data; }
    bool isCalculated() const { return kind == FieldKind::Calculated || kind == FieldKind::InternalCalc; }
    bool isText() const { return type == FieldType::String || type == FieldType::Memo; }
    QString label() const { return displayLabel.isEmpty() ? name : displayLabel; }

    // A field definition for a result column; client datasets hold timestamps as TimeStamp.
    static FieldDef fromColumn(const db::Column& c, bool clientTimestamps);
    // The kind of value the field holds (Null for an unknown type).
    db::Value::Type valueType() const;
};

// Splits "A;B;C" (also "A,B") into trimmed names.
QStringList splitFieldNames(const QString& names);

// A handle on one field of a dataset; cheap to copy, valid while the dataset's fields are.
class Field {
public:
    Field(Dataset& ds, int index) : ds_(&ds), index_(index) {}

    Dataset& dataset() const { return *ds_; }
    int index() const { return index_; }
    const FieldDef& def() const;
    const QString& name() const { return def().name; }
    FieldType type() const { return def().type; }
    FieldKind kind() const { return def().kind; }
    int size() const { return def().size; }
    bool required() const { return def().required; }
    bool readOnly() const { return def().readOnly; }
    bool visible() const { return def().visible; }
    const QString& displayFormat() const { return def().displayFormat; }
    const QString& editMask() const { return def().editMask; }
    QString displayLabel() const { return def().label(); }

    Field& setRequired(bool on);
    Field& setReadOnly(bool on);
    Field& setVisible(bool on);
    Field& setDisplayLabel(const QString& text);
    Field& setDisplayFormat(const QString& format);
    Field& setEditMask(const QString& mask);
    Field& setDisplayWidth(int chars);

    // The value in the current row (or in the row being edited).
    const db::Value& value() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const { return value().asString(); }
    double asFloat() const { return value().asFloat(); }
    int asInteger() const { return value().asInteger(); }
    std::int64_t asLargeInt() const { return value().asLargeInt(); }
    bool asBoolean() const { return value().asBoolean(); }
    QDate asDate() const { return value().asDate(); }
    QTime asTime() const { return value().asTime(); }
    QDateTime asDateTime() const { return value().asDateTime(); }
    // The value as the row had it when it was read (before the pending changes).
    db::Value oldValue() const;
    // The value formatted with the display format, as grids show it.
    QString displayText() const;

    // Writes the row being edited or inserted (or a calculated field inside OnCalcFields).
    // The value is converted to the field's type; text that does not fit it is an error.
    void setValue(const db::Value& v);
    void setAsString(const QString& s) { setValue(db::Value(s)); }
    void clear() { setValue(db::Value()); }

private:
    Dataset* ds_;
    int index_;
};

// Converts a value to the storage type of a field: text "12" to 12 for an integer field,
// a date to a timestamp, ... An empty text is NULL for non-text fields.
db::Value coerceToField(const db::Value& v, const FieldDef& f);

}  // namespace qor::data
