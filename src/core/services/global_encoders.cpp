#include "core/services/global_encoders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QThread>

#include "core/lib/lib_encoders.h"
#include "core/session/global_c.h"
#include "platform/text/win1252.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

bool leer(const QString& path, QByteArray& datos)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    datos = f.readAll();
    return f.error() == QFileDevice::NoError;
}

}  // namespace

QString GlobalEncoders::PDFToBase64(const QString& path)
{
    QByteArray datos;
    if (!leer(path, datos)) {
        QThread::msleep(std::max<qint64>(0, GlobalC().pausaReintentoPdf.count()));
        if (!leer(path, datos)) {
            ui::dialogs().warning(QStringLiteral("No Fue Posible Convertir el PDF en BASE64"));
            return {};
        }
    }
    return LibEncoders::EncodeBase64(datos);
}

QString GlobalEncoders::encode64(const QString& texto)
{
    return LibEncoders::EncodeBase64(texto.toUtf8());
}

QString GlobalEncoders::SHA256(const QString& texto)
{
    if (texto.isEmpty()) return {};
    return QString::fromLatin1(QCryptographicHash::hash(text::toWin1252(texto), QCryptographicHash::Sha256).toHex());
}

}  // namespace qor
