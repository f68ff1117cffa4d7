#pragma once
// Rows in memory behind the record-source interface, for report tests without a database.

#include <QStringList>
#include <vector>

#include "platform/data/record_source.h"

namespace qor::test {

class TestRows : public data::RecordSource {
public:
    TestRows(QStringList fields, std::vector<std::vector<db::Value>> rows) : fields_(std::move(fields)), rows_(std::move(rows)) {}

    int fieldCount() const override { return int(fields_.size()); }
    QString fieldName(int index) const override { return fields_.at(index); }
    int recordCount() const override { return int(rows_.size()); }
    int recNo() const override { return pos_; }
    void first() override { pos_ = 0; }
    void next() override { if (pos_ < recordCount()) ++pos_; }
    bool eof() const override { return pos_ >= recordCount(); }
    void moveTo(int row) override { pos_ = std::clamp(row, 0, recordCount()); }
    using data::RecordSource::value;
    db::Value value(int index) const override { return eof() ? db::Value() : rows_[std::size_t(pos_)][std::size_t(index)]; }

private:
    QStringList fields_;
    std::vector<std::vector<db::Value>> rows_;
    int pos_ = 0;
};

}  // namespace qor::test
