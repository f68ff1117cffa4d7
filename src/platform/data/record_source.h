#pragma once
// A read cursor over rows with named fields: what report layouts and spreadsheet exports
// consume. Datasets implement it; QueryRecordSource adapts a plain Query.

#include <QString>

#include "platform/db/value.h"

namespace qor::db {
class Query;
}

namespace qor::data {

class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int index) const = 0;
    // The column title shown to users (the field name unless the source says otherwise).
    virtual QString displayLabel(int index) const { return fieldName(index); }
    // The display format of the field ("#,##0.00", "dd/mm/yyyy"), empty when none.
    virtual QString displayFormat(int index) const { return {}; }
    // False for fields the source keeps hidden from users.
    virtual bool isVisible(int index) const { return true; }
    int fieldIndex(const QString& name) const;  // -1 when absent (case-insensitive)

    virtual int recordCount() const = 0;
    virtual int recNo() const = 0;  // 0-based position of the current row
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Moves to a row by position (0-based); used to come back after a look-ahead.
    virtual void moveTo(int row) = 0;

    virtual db::Value value(int index) const = 0;  // of the current row
    db::Value value(const QString& name) const;
};

class QueryRecordSource : public RecordSource {
public:
    explicit QueryRecordSource(db::Query& q) : q_(q) {}
    int fieldCount() const override;
    QString fieldName(int index) const override;
    int recordCount() const override;
    int recNo() const override;
    void first() override;
    void next() override;
    bool eof() const override;
    void moveTo(int row) override;
    db::Value value(int index) const override;

private:
    db::Query& q_;
};

}  // namespace qor::data
