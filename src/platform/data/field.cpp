#include "platform/data/field.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/data/dataset.h"
#include "platform/data/value_ops.h"
#include "platform/db/row.h"

namespace qor::data {

namespace {

QDate parseDate(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd/MM/yy", "d/M/yy"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            if (QByteArray(f).endsWith("/yy") && d.year() < 1950) d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QDateTime parseDateTime(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy H:mm:ss", "dd/MM/yyyy HH:mm",
                          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    const QDate d = parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

[[noreturn]] void badValue(const QString& text, const FieldDef& f, const char* what)
{
    throw DataError(QStringLiteral("'%1' no es un valor %2 válido para el campo %3")
                        .arg(text, QString::fromUtf8(what), f.name));
}

}  // namespace

FieldDef FieldDef::fromColumn(const db::Column& c, bool clientTimestamps)
{
    FieldDef f;
    f.name = c.name;
    f.originTable = c.relation.trimmed();
    f.originColumn = c.field.trimmed();
    switch (c.valueType()) {
    case db::Value::Type::Text:
        f.type = c.isBlob() ? FieldType::Memo : FieldType::String;
        f.size = c.charLength();
        break;
    case db::Value::Type::Blob: f.type = FieldType::Blob; break;
    case db::Value::Type::Int: f.type = c.length > 4 ? FieldType::LargeInt : FieldType::Integer; break;
    case db::Value::Type::Numeric:
        f.type = FieldType::BCD;
        f.size = -c.scale;
        break;
    case db::Value::Type::Double: f.type = FieldType::Float; break;
    case db::Value::Type::Bool: f.type = FieldType::Boolean; break;
    case db::Value::Type::Date: f.type = FieldType::Date; break;
    case db::Value::Type::Time: f.type = FieldType::Time; break;
    case db::Value::Type::Timestamp:
        f.type = clientTimestamps ? FieldType::TimeStamp : FieldType::DateTime;
        break;
    case db::Value::Type::Null: f.type = FieldType::Unknown; break;
    }
    return f;
}

db::Value::Type FieldDef::valueType() const
{
    using T = db::Value::Type;
    switch (type) {
    case FieldType::String:
    case FieldType::Memo: return T::Text;
    case FieldType::Blob: return T::Blob;
    case FieldType::Integer:
    case FieldType::LargeInt: return T::Int;
    case FieldType::Float: return T::Double;
    case FieldType::BCD: return T::Numeric;
    case FieldType::Boolean: return T::Bool;
    case FieldType::Date: return T::Date;
    case FieldType::Time: return T::Time;
    case FieldType::DateTime:
    case FieldType::TimeStamp: return T::Timestamp;
    case FieldType::Unknown: break;
    }
    return T::Null;
}

QStringList splitFieldNames(const QString& names)
{
    static const QRegularExpression sep(QStringLiteral("[;,]"));
    QStringList out;
    for (const QString& n : names.split(sep, Qt::SkipEmptyParts)) {
        const QString t = n.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

db::Value coerceToField(const db::Value& v, const FieldDef& f)
{
    using T = db::Value::Type;
    if (v.isNull()) return v;
    const bool text = v.type() == T::Text;
    const QString s = text ? v.asString() : QString();
    if (text && !f.isText() && f.type != FieldType::Blob && s.trimmed().isEmpty()) return {};
    switch (f.type) {
    case FieldType::String:
    case FieldType::Memo: return text ? v : db::Value(v.asString());
    case FieldType::Blob: return v.type() == T::Blob ? v : db::Value(v.asBytes());
    case FieldType::Integer:
    case FieldType::LargeInt: {
        if (v.type() == T::Int) return v;
        if (text) {
            bool ok = false;
            const qlonglong n = s.trimmed().toLongLong(&ok);
            if (!ok) badValue(s, f, "entero");
            return db::Value(n);
        }
        if (v.isNumber()) return db::Value(qint64(std::llround(v.asFloat())));
        return db::Value(v.asLargeInt());
    }
    case FieldType::Float: {
        if (v.type() == T::Double) return v;
        if (text) {
            bool ok = false;
            const double d = s.trimmed().toDouble(&ok);
            if (!ok) badValue(s, f, "numérico");
            return db::Value(d);
        }
        return db::Value(v.asFloat());
    }
    case FieldType::BCD: {
        const int scale = std::clamp(f.size, 0, 18);
        if (v.type() == T::Numeric && v.asNumeric().scale == scale) return v;
        double d = 0;
        if (text) {
            bool ok = false;
            d = s.trimmed().toDouble(&ok);
            if (!ok) badValue(s, f, "numérico");
        } else {
            d = v.asFloat();
        }
        return db::Value(db::Numeric{std::llround(d * std::pow(10.0, scale)), scale});
    }
    case FieldType::Boolean: {
        if (v.type() == T::Bool) return v;
        if (text) {
            const QString u = s.trimmed().toUpper();
            if (u == QLatin1String("S") || u == QLatin1String("T") || u == QLatin1String("TRUE") ||
                u == QLatin1String("1") || u == QLatin1String("SI") || u == QLatin1String("VERDADERO"))
                return db::Value(true);
            if (u == QLatin1String("N") || u == QLatin1String("F") || u == QLatin1String("FALSE") ||
                u == QLatin1String("0") || u == QLatin1String("NO") || u == QLatin1String("FALSO"))
                return db::Value(false);
            badValue(s, f, "lógico");
        }
        return db::Value(v.asBoolean());
    }
    case FieldType::Date: {
        if (v.type() == T::Date) return v;
        if (text) {
            const QDate d = parseDate(s);
            if (!d.isValid()) badValue(s, f, "de fecha");
            return db::Value(d);
        }
        return db::Value(v.asDate());
    }
    case FieldType::Time: {
        if (v.type() == T::Time) return v;
        if (text) {
            QTime t = QTime::fromString(s.trimmed(), QStringLiteral("HH:mm:ss"));
            if (!t.isValid()) t = QTime::fromString(s.trimmed(), QStringLiteral("H:mm"));
            if (!t.isValid()) badValue(s, f, "de hora");
            return db::Value(t);
        }
        return db::Value(v.asTime());
    }
    case FieldType::DateTime:
    case FieldType::TimeStamp: {
        if (v.type() == T::Timestamp) return v;
        if (text) {
            const QDateTime d = parseDateTime(s);
            if (!d.isValid()) badValue(s, f, "de fecha");
            return db::Value(d);
        }
        return db::Value(v.asDateTime());
    }
    case FieldType::Unknown: return v;
    }
    return v;
}

// --- Field handle --------------------------------------------------------------------

const FieldDef& Field::def() const
{
    return ds_->fieldDef(index_);
}

Field& Field::setRequired(bool on)
{
    ds_->fieldDefRef(index_).required = on;
    return *this;
}

Field& Field::setReadOnly(bool on)
{
    ds_->fieldDefRef(index_).readOnly = on;
    return *this;
}

Field& Field::setVisible(bool on)
{
    ds_->fieldDefRef(index_).visible = on;
    return *this;
}

Field& Field::setDisplayLabel(const QString& text)
{
    ds_->fieldDefRef(index_).displayLabel = text;
    return *this;
}

Field& Field::setDisplayFormat(const QString& format)
{
    ds_->fieldDefRef(index_).displayFormat = format;
    return *this;
}

Field& Field::setEditMask(const QString& mask)
{
    ds_->fieldDefRef(index_).editMask = mask;
    return *this;
}

Field& Field::setDisplayWidth(int chars)
{
    ds_->fieldDefRef(index_).displayWidth = chars;
    return *this;
}

const db::Value& Field::value() const
{
    return ds_->currentValue(index_);
}

db::Value Field::oldValue() const
{
    return ds_->oldValue(index_);
}

QString Field::displayText() const
{
    return data::displayText(value(), def());
}

void Field::setValue(const db::Value& v)
{
    ds_->setFieldValue(index_, v);
}

}  // namespace qor::data
