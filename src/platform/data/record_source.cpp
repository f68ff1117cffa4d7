#include "platform/data/record_source.h"

#include "platform/db/query.h"

namespace qor::data {

int RecordSource::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

db::Value RecordSource::value(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? db::Value() : value(i);
}

int QueryRecordSource::fieldCount() const { return int(q_.columns().size()); }
QString QueryRecordSource::fieldName(int index) const { return q_.columns()[std::size_t(index)].name; }
db::Value::Type QueryRecordSource::fieldType(int index) const { return q_.columns()[std::size_t(index)].valueType(); }
int QueryRecordSource::recordCount() const { return q_.recordCount(); }
int QueryRecordSource::recNo() const { return q_.recNo(); }
void QueryRecordSource::first() { q_.first(); }
void QueryRecordSource::next() { q_.next(); }
bool QueryRecordSource::eof() const { return q_.eof(); }

void QueryRecordSource::moveTo(int row)
{
    q_.first();
    for (int i = 0; i < row && !q_.eof(); ++i) q_.next();
}

db::Value QueryRecordSource::value(int index) const
{
    return q_.field(index);
}

}  // namespace qor::data
