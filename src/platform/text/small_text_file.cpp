#include "platform/text/small_text_file.h"

#include <QFile>
#include <QFileInfo>

namespace qor::text {

namespace {

// The 1-based number of the first line longer than the limit, or 0.
int firstLongLine(const QByteArray& bytes, int maxLineLength)
{
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        qsizetype length = end - start;
        if (length > 0 && bytes.at(end - 1) == '\r') --length;
        if (length > maxLineLength) return line;
        start = end + 1;
        ++line;
    }
    return 0;
}

}  // namespace

std::optional<QByteArray> readSmallTextFile(const QString& path, QString* error, const SmallFileLimits& limits)
{
    const QString name = QFileInfo(path).fileName();
    auto fail = [&](const QString& reason) -> std::optional<QByteArray> {
        if (error) *error = reason;
        return std::nullopt;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(QStringLiteral("No se pudo abrir el archivo %1.").arg(name));
    const QString tooLarge = QStringLiteral("El archivo %1 es demasiado grande para ser un archivo de configuración "
                                            "(el máximo es %2 KB): revise que sea el archivo correcto.")
                                 .arg(name)
                                 .arg(limits.maxBytes / 1024);
    if (f.size() > limits.maxBytes) return fail(tooLarge);
    // a device or a file that grows is read no further than the limit either
    const QByteArray bytes = f.read(limits.maxBytes + 1);
    if (f.error() != QFileDevice::NoError) return fail(QStringLiteral("No se pudo leer el archivo %1.").arg(name));
    if (bytes.size() > limits.maxBytes) return fail(tooLarge);
    if (const int line = firstLongLine(bytes, limits.maxLineLength))
        return fail(QStringLiteral("La línea %1 del archivo %2 pasa de %3 caracteres: no es un archivo de "
                                   "configuración válido.")
                        .arg(line)
                        .arg(name)
                        .arg(limits.maxLineLength));
    return bytes;
}

}  // namespace qor::text
