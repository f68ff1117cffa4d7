#include "core/lib/lib_encoders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <optional>

#include "core/lib/file_error.h"
#include "platform/db/value.h"
#include "platform/text/win1252.h"

namespace qor {

namespace {

// One JSON value of any kind (Qt reads only objects and arrays at the top, so the text is
// read as the only element of an array).
std::optional<QJsonValue> parseJson(const QString& text)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) return std::nullopt;
    return doc.array().at(0);
}

}  // namespace

QString LibEncoders::EncodeBase64(const QByteArray& Buffer)
{
    return QString::fromLatin1(Buffer.toBase64());
}

QString LibEncoders::EncodeBase64(const char* Buffer, qsizetype BufSize)
{
    return EncodeBase64(QByteArray::fromRawData(Buffer, BufSize));
}

QString LibEncoders::PDFToBase64(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se puede abrir el archivo %1: %2").arg(FileName, f.errorString()));
    return EncodeBase64(f.readAll());
}

QJsonObject LibEncoders::ValidarJSON(const QString& TextJSON)
{
    QJsonObject answer{{QStringLiteral("response"), QString()},
                       {QStringLiteral("isValid"), false},
                       {QStringLiteral("simpleValuesOnly"), false}};
    if (TextJSON.trimmed().isEmpty()) return answer;
    std::optional<QJsonValue> v = parseJson(TextJSON);
    if (!v) v = parseJson(QLatin1Char('{') + TextJSON + QLatin1Char('}'));
    if (!v || v->isNull()) return answer;
    answer[QStringLiteral("response")] = *v;
    answer[QStringLiteral("isValid")] = true;
    answer[QStringLiteral("simpleValuesOnly")] = v->isBool() || v->isDouble() || v->isString();
    return answer;
}

QString LibEncoders::BlobToString(const db::Value& campo)
{
    if (campo.isNull()) return {};
    if (campo.type() == db::Value::Type::Blob) return text::fromWin1252(campo.asBytes());
    return campo.asString();
}

}  // namespace qor
