#pragma once
// Rows of values built in memory, read by a report as a dataset: the current utility bill
// and its consumption chart.

#include <QStringList>
#include <vector>

#include "platform/data/record_source.h"

namespace qor {

class FilasValores : public data::RecordSource {
public:
    explicit FilasValores(QStringList campos) : campos_(std::move(campos)) {}

    void agregar(std::vector<db::Value> fila) { filas_.push_back(std::move(fila)); }
    const QStringList& campos() const { return campos_; }

    int fieldCount() const override { return int(campos_.size()); }
    QString fieldName(int index) const override { return campos_.at(index); }
    int recordCount() const override { return int(filas_.size()); }
    int recNo() const override { return pos_; }
    void first() override { pos_ = 0; }
    void next() override { ++pos_; }
    bool eof() const override { return pos_ >= int(filas_.size()); }
    void moveTo(int row) override { pos_ = row; }
    db::Value value(int index) const override
    {
        if (eof() || index < 0 || index >= int(filas_[std::size_t(pos_)].size())) return {};
        return filas_[std::size_t(pos_)][std::size_t(index)];
    }

private:
    QStringList campos_;
    std::vector<std::vector<db::Value>> filas_;
    int pos_ = 0;
};

}  // namespace qor
