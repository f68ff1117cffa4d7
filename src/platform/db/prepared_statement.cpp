#include "platform/db/prepared_statement.h"

#include <cstring>
#include <unordered_map>

#include "platform/db/connection.h"
#include "platform/db/firebird_api.h"
#include "platform/db/transaction.h"

namespace qor::db {

using Firebird::IMessageMetadata;
using Firebird::ThrowStatusWrapper;

namespace {

constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;

QDate decodeDate(ISC_DATE d)
{
    unsigned y = 0, m = 0, day = 0;
    fb::util()->decodeDate(d, &y, &m, &day);
    return QDate(int(y), int(m), int(day));
}

QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, mi = 0, s = 0, frac = 0;
    fb::util()->decodeTime(t, &h, &mi, &s, &frac);
    return QTime(int(h), int(mi), int(s), int(frac / 10));
}

ISC_DATE encodeDate(QDate d)
{
    return fb::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
}

ISC_TIME encodeTime(QTime t)
{
    return fb::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                  unsigned(t.msec()) * 10);
}

QString decodeText(const char* p, unsigned len, unsigned charset)
{
    if (charset == kCharsetNone) {
        // NONE carries the bytes as stored; they are UTF-8 when the program wrote them
        const QByteArray b(p, int(len));
        QString s = QString::fromUtf8(b);
        return s.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(b) : s;
    }
    return QString::fromUtf8(p, int(len));
}

QByteArray readBlob(Connection& c, Transaction& tr, ISC_QUAD id)
{
    return fb::call([&](ThrowStatusWrapper* st) {
        QByteArray out;
        Firebird::IBlob* blob = c.attachment()->openBlob(st, tr.handle(), &id, 0, nullptr);
        try {
            char buf[32768];
            for (;;) {
                unsigned got = 0;
                const int r = blob->getSegment(st, sizeof buf, buf, &got);
                if (r == Firebird::IStatus::RESULT_OK || r == Firebird::IStatus::RESULT_SEGMENT)
                    out.append(buf, int(got));
                else
                    break;
            }
            blob->close(st);
        } catch (...) {
            blob->release();
            throw;
        }
        return out;
    });
}

ISC_QUAD writeBlob(Connection& c, Transaction& tr, const QByteArray& bytes)
{
    return fb::call([&](ThrowStatusWrapper* st) {
        ISC_QUAD id{};
        Firebird::IBlob* blob = c.attachment()->createBlob(st, tr.handle(), &id, 0, nullptr);
        try {
            const char* p = bytes.constData();
            qsizetype left = bytes.size();
            while (left > 0) {
                const unsigned chunk = unsigned(std::min<qsizetype>(left, 32768));
                blob->putSegment(st, chunk, p);
                p += chunk;
                left -= chunk;
            }
            blob->close(st);
        } catch (...) {
            blob->release();
            throw;
        }
        return id;
    });
}

}  // namespace

bool Column::isBlob() const
{
    return sqlType == SQL_BLOB;
}

Value::Type Column::valueType() const
{
    switch (sqlType) {
    case SQL_TEXT:
    case SQL_VARYING: return charSet == kCharsetOctets ? Value::Type::Blob : Value::Type::Text;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return scale < 0 ? Value::Type::Numeric : Value::Type::Int;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return Value::Type::Double;
    case SQL_TYPE_DATE: return Value::Type::Date;
    case SQL_TYPE_TIME: return Value::Type::Time;
    case SQL_TIMESTAMP: return Value::Type::Timestamp;
    case SQL_BLOB: return subType == 1 ? Value::Type::Text : Value::Type::Blob;
    case SQL_BOOLEAN: return Value::Type::Bool;
    default: return Value::Type::Null;
    }
}

int Column::charLength() const
{
    if (sqlType != SQL_TEXT && sqlType != SQL_VARYING) return 0;
    return charSet == kCharsetUtf8 ? length / 4 : length;
}

struct PreparedStatement::InputMessage {
    IMessageMetadata* meta = nullptr;
    std::vector<unsigned char> buffer;
    InputMessage() = default;
    InputMessage(InputMessage&& o) noexcept : meta(o.meta), buffer(std::move(o.buffer)) { o.meta = nullptr; }
    ~InputMessage()
    {
        if (meta) meta->release();
    }
};

QString PreparedStatement::plan() const
{
    return fb::call([&](ThrowStatusWrapper* st) { return QString::fromUtf8(stmt_->getPlan(st, false)).trimmed(); });
}

PreparedStatement::PreparedStatement(Connection& connection, Transaction& tr, const QString& sql)
    : connection_(connection)
{
    const QByteArray text = sql.toUtf8();
    fb::call([&](ThrowStatusWrapper* st) {
        stmt_ = connection_.attachment()->prepare(st, tr.handle(), 0, text.constData(), 3,
                                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        type_ = stmt_->getType(st);
        hasCursor_ = (stmt_->getFlags(st) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
        inMeta_ = stmt_->getInputMetadata(st);
        outMeta_ = stmt_->getOutputMetadata(st);
        paramCount_ = inMeta_->getCount(st);
        outLength_ = outMeta_->getMessageLength(st);
        const unsigned n = outMeta_->getCount(st);
        columns_.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            Column c;
            c.name = QString::fromUtf8(outMeta_->getAlias(st, i));
            if (c.name.isEmpty()) c.name = QString::fromUtf8(outMeta_->getField(st, i));
            c.field = QString::fromUtf8(outMeta_->getField(st, i));
            c.relation = QString::fromUtf8(outMeta_->getRelation(st, i));
            c.sqlType = outMeta_->getType(st, i) & ~1u;
            c.length = int(outMeta_->getLength(st, i));
            c.scale = outMeta_->getScale(st, i);
            c.subType = outMeta_->getSubType(st, i);
            c.charSet = int(outMeta_->getCharSet(st, i));
            c.nullable = outMeta_->isNullable(st, i);
            columns_.push_back(c);
            outOffsets_.push_back(outMeta_->getOffset(st, i));
            outNullOffsets_.push_back(outMeta_->getNullOffset(st, i));
        }
    });
}

PreparedStatement::~PreparedStatement()
{
    if (inMeta_) inMeta_->release();
    if (outMeta_) outMeta_->release();
    if (!stmt_) return;
    if (connection_.isOpen()) {
        try {
            fb::call([&](ThrowStatusWrapper* st) { stmt_->free(st); });
            return;
        } catch (const DbError&) {
        }
    }
    stmt_->release();
}

bool PreparedStatement::isDdl() const
{
    return type_ == isc_info_sql_stmt_ddl;
}

PreparedStatement::InputMessage PreparedStatement::buildInput(Transaction& tr,
                                                              const std::vector<Value>& params)
{
    InputMessage msg;
    if (paramCount_ == 0) return msg;
    static const Value kNull;
    auto valueAt = [&](unsigned i) -> const Value& { return i < params.size() ? params[i] : kNull; };

    fb::call([&](ThrowStatusWrapper* st) {
        Firebird::IMetadataBuilder* b = inMeta_->getBuilder(st);
        for (unsigned i = 0; i < paramCount_; ++i) {
            const Value& v = valueAt(i);
            const unsigned declared = inMeta_->getType(st, i) & ~1u;
            auto set = [&](unsigned type, unsigned length, int scale) {
                b->setType(st, i, type | 1u);
                b->setLength(st, i, length);
                b->setScale(st, i, scale);
            };
            switch (v.type()) {
            case Value::Type::Null: b->setType(st, i, declared | 1u); break;
            case Value::Type::Bool: set(SQL_BOOLEAN, 1, 0); break;
            case Value::Type::Int: set(SQL_INT64, 8, 0); break;
            case Value::Type::Double: set(SQL_DOUBLE, 8, 0); break;
            case Value::Type::Numeric: set(SQL_INT64, 8, -v.asNumeric().scale); break;
            case Value::Type::Date: set(SQL_TYPE_DATE, 4, 0); break;
            case Value::Type::Time: set(SQL_TYPE_TIME, 4, 0); break;
            case Value::Type::Timestamp: set(SQL_TIMESTAMP, 8, 0); break;
            case Value::Type::Text:
            case Value::Type::Blob:
                if (declared == SQL_BLOB) {
                    b->setType(st, i, SQL_BLOB | 1u);
                } else {
                    const QByteArray bytes = v.type() == Value::Type::Text
                                                 ? v.asString().toUtf8()
                                                 : v.asBytes();
                    set(SQL_VARYING, unsigned(std::max<qsizetype>(bytes.size(), 1)), 0);
                    b->setCharSet(st, i, v.type() == Value::Type::Text ? kCharsetUtf8 : kCharsetOctets);
                }
                break;
            }
        }
        msg.meta = b->getMetadata(st);
        b->release();
        msg.buffer.assign(msg.meta->getMessageLength(st), 0);

        for (unsigned i = 0; i < paramCount_; ++i) {
            const Value& v = valueAt(i);
            unsigned char* p = msg.buffer.data() + msg.meta->getOffset(st, i);
            short* nullFlag =
                reinterpret_cast<short*>(msg.buffer.data() + msg.meta->getNullOffset(st, i));
            *nullFlag = v.isNull() ? -1 : 0;
            if (v.isNull()) continue;
            const unsigned type = msg.meta->getType(st, i) & ~1u;
            switch (type) {
            case SQL_BOOLEAN: *p = v.asBoolean() ? 1 : 0; break;
            case SQL_INT64: {
                const std::int64_t raw =
                    v.type() == Value::Type::Numeric ? v.asNumeric().raw : v.asLargeInt();
                std::memcpy(p, &raw, 8);
                break;
            }
            case SQL_DOUBLE: {
                const double d = v.asFloat();
                std::memcpy(p, &d, 8);
                break;
            }
            case SQL_TYPE_DATE: {
                const ISC_DATE d = encodeDate(v.asDate());
                std::memcpy(p, &d, 4);
                break;
            }
            case SQL_TYPE_TIME: {
                const ISC_TIME t = encodeTime(v.asTime());
                std::memcpy(p, &t, 4);
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dt = v.asDateTime();
                ISC_TIMESTAMP ts{encodeDate(dt.date()), encodeTime(dt.time())};
                std::memcpy(p, &ts, 8);
                break;
            }
            case SQL_VARYING: {
                const QByteArray bytes =
                    v.type() == Value::Type::Text ? v.asString().toUtf8() : v.asBytes();
                const unsigned short len = static_cast<unsigned short>(bytes.size());
                std::memcpy(p, &len, 2);
                std::memcpy(p + 2, bytes.constData(), len);
                break;
            }
            case SQL_BLOB: {
                const QByteArray bytes =
                    v.type() == Value::Type::Text ? v.asString().toUtf8() : v.asBytes();
                const ISC_QUAD id = writeBlob(connection_, tr, bytes);
                std::memcpy(p, &id, sizeof id);
                break;
            }
            default: break;
            }
        }
    });
    return msg;
}

Row PreparedStatement::decodeRow(Transaction& tr, const unsigned char* buf)
{
    Row row;
    row.reserve(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        const short isNull = *reinterpret_cast<const short*>(buf + outNullOffsets_[i]);
        if (isNull) {
            row.emplace_back();
            continue;
        }
        const unsigned char* p = buf + outOffsets_[i];
        switch (c.sqlType) {
        case SQL_TEXT: {
            unsigned len = unsigned(c.length);
            if (c.charSet == int(kCharsetOctets)) {
                row.emplace_back(QByteArray(reinterpret_cast<const char*>(p), int(len)));
            } else {
                while (len > 0 && p[len - 1] == ' ') --len;  // fixed text comes trimmed
                row.emplace_back(decodeText(reinterpret_cast<const char*>(p), len, unsigned(c.charSet)));
            }
            break;
        }
        case SQL_VARYING: {
            unsigned short len = 0;
            std::memcpy(&len, p, 2);
            const char* s = reinterpret_cast<const char*>(p + 2);
            if (c.charSet == int(kCharsetOctets))
                row.emplace_back(QByteArray(s, len));
            else
                row.emplace_back(decodeText(s, len, unsigned(c.charSet)));
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            std::int64_t v = 0;
            if (c.sqlType == SQL_SHORT) {
                std::int16_t x;
                std::memcpy(&x, p, 2);
                v = x;
            } else if (c.sqlType == SQL_LONG) {
                std::int32_t x;
                std::memcpy(&x, p, 4);
                v = x;
            } else {
                std::memcpy(&v, p, 8);
            }
            if (c.scale < 0)
                row.emplace_back(Numeric{v, -c.scale});
            else
                row.emplace_back(static_cast<long long>(v));
            break;
        }
        case SQL_FLOAT: {
            float f;
            std::memcpy(&f, p, 4);
            row.emplace_back(double(f));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double d;
            std::memcpy(&d, p, 8);
            row.emplace_back(d);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE d;
            std::memcpy(&d, p, 4);
            row.emplace_back(decodeDate(d));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME t;
            std::memcpy(&t, p, 4);
            row.emplace_back(decodeTime(t));
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, p, 8);
            row.emplace_back(QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time)));
            break;
        }
        case SQL_BOOLEAN: row.emplace_back(bool(*p)); break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            QByteArray bytes = readBlob(connection_, tr, id);
            if (c.subType == 1)
                row.emplace_back(decodeText(bytes.constData(), unsigned(bytes.size()), unsigned(c.charSet)));
            else
                row.emplace_back(bytes);
            break;
        }
        default: row.emplace_back(); break;
        }
    }
    return row;
}

qint64 PreparedStatement::execute(Transaction& tr, const std::vector<Value>& params, Row* out)
{
    InputMessage in = buildInput(tr, params);
    std::vector<unsigned char> outBuf(outLength_ ? outLength_ : 1, 0);
    const bool hasOutput = !columns_.empty();
    qint64 affected = 0;
    fb::call([&](ThrowStatusWrapper* st) {
        stmt_->execute(st, tr.handle(), in.meta, in.meta ? in.buffer.data() : nullptr,
                       hasOutput ? outMeta_ : nullptr, hasOutput ? outBuf.data() : nullptr);
        if (type_ == isc_info_sql_stmt_insert || type_ == isc_info_sql_stmt_update ||
            type_ == isc_info_sql_stmt_delete || type_ == isc_info_sql_stmt_exec_procedure)
            affected = qint64(stmt_->getAffectedRecords(st));
    });
    if (hasOutput && out) *out = decodeRow(tr, outBuf.data());
    return affected;
}

void PreparedStatement::fetch(Transaction& tr, const std::vector<Value>& params,
                              const std::function<bool(Row&&)>& sink)
{
    InputMessage in = buildInput(tr, params);
    std::vector<unsigned char> buf(outLength_ ? outLength_ : 1, 0);
    Firebird::IResultSet* rs = fb::call([&](ThrowStatusWrapper* st) {
        return stmt_->openCursor(st, tr.handle(), in.meta, in.meta ? in.buffer.data() : nullptr,
                                 outMeta_, 0);
    });
    try {
        for (;;) {
            const int r = fb::call([&](ThrowStatusWrapper* st) { return rs->fetchNext(st, buf.data()); });
            if (r != Firebird::IStatus::RESULT_OK) break;
            if (!sink(decodeRow(tr, buf.data()))) break;
        }
        fb::call([&](ThrowStatusWrapper* st) { rs->close(st); });
    } catch (...) {
        rs->release();
        throw;
    }
}

}  // namespace qor::db
