#include "core/services/text_scrambler.h"

#include <QFile>
#include <QFileInfo>

#include "core/lib/file_error.h"
#include "core/lib/lib_text.h"
#include "core/services/installation_settings.h"
#include "core/session/global_c.h"
#include "platform/text/win1252.h"

namespace qor {

namespace {

QByteArray leerArchivo(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se puede abrir el archivo %1: %2").arg(ruta, f.errorString()));
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("No se puede leer el archivo %1: %2").arg(ruta, f.errorString()));
    return datos;
}

void escribirArchivo(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size() || !f.flush())
        throw FileError(QStringLiteral("No se puede escribir el archivo %1: %2").arg(ruta, f.errorString()));
}

}  // namespace

QByteArray TextScrambler::combinar(const QByteArray& texto, const QByteArray& clave)
{
    const qsizetype n = std::min<qsizetype>(12, clave.size());
    if (n == 0) return texto;
    QByteArray out = texto;
    for (qsizetype i = 0; i < out.size(); ++i) out[i] = char(out[i] ^ clave[i % n]);
    return out;
}

std::optional<QByteArray> TextScrambler::QOR_Encrip(const QByteArray& texto)
{
    const std::optional<QString> llave = installationSecret(kClaveLlave);
    if (!llave) return std::nullopt;
    return combinar(texto, text::toWin1252(*llave));
}

std::optional<QString> TextScrambler::codigoAccesoEncriptar()
{
    const std::optional<QString> prefijo = installationSecret(kClavePrefijo);
    if (!prefijo) return std::nullopt;
    return *prefijo + GlobalC().ganofis;
}

QByteArray TextScrambler::aDigitos(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) out += LibText::Ceros_i(quint8(c), 3).toLatin1();
    return out;
}

std::optional<QByteArray> TextScrambler::deDigitos(const QByteArray& digitos)
{
    if (digitos.size() % 3 != 0) return std::nullopt;
    QByteArray out;
    out.reserve(digitos.size() / 3);
    for (qsizetype i = 0; i < digitos.size(); i += 3) {
        bool ok = false;
        const QByteArray grupo = digitos.mid(i, 3);
        const int v = grupo.toInt(&ok);
        if (!ok || v > 255 || !std::all_of(grupo.begin(), grupo.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        out += char(v);
    }
    return out;
}

QString TextScrambler::rutaSalida(const QString& ruta, bool desencriptar)
{
    // Only the file's own name changes: the folders of the path stay as they are.
    const QString marca = desencriptar ? QStringLiteral("desencrip") : QStringLiteral("encrip");
    const QFileInfo fi(ruta);
    QString nombre = fi.fileName();
    if (nombre.contains(QLatin1Char('.'))) nombre.replace(QLatin1Char('.'), marca + QLatin1Char('.'));
    else nombre += marca;
    return ruta.left(ruta.size() - fi.fileName().size()) + nombre;
}

TextScrambler::Resultado TextScrambler::EncriptarArchivo(const QString& ruta, const QString& codigo, bool desencriptar)
{
    Resultado r;
    if (ruta.isEmpty()) {
        r.mensaje = QStringLiteral("Debe asignar la ruta del Archivo a Encriptar");
        return r;
    }
    if (!QFileInfo(ruta).isFile()) {
        r.mensaje = QStringLiteral("No Existe el Archivo ") + ruta + QStringLiteral(", no se puede Encriptar");
        return r;
    }
    if (codigo.isEmpty()) {
        r.mensaje = QStringLiteral("Debe digitar la contaseña");
        return r;
    }
    const std::optional<QString> acceso = codigoAccesoEncriptar();
    if (!acceso) {
        r.mensaje = kSinClaves;
        return r;
    }
    if (codigo != *acceso) {
        r.mensaje = QStringLiteral("La contaseña no es valida");
        return r;
    }
    const QByteArray entrada = leerArchivo(ruta);
    const std::optional<QByteArray> bytes = desencriptar ? deDigitos(entrada) : entrada;
    if (!bytes) {
        r.mensaje = QStringLiteral("El Archivo ") + ruta + QStringLiteral(" no es un archivo encriptado");
        return r;
    }
    const std::optional<QByteArray> mezclado = encriptaCadena(*bytes);
    if (!mezclado) {
        r.mensaje = kSinClaves;
        return r;
    }
    const QByteArray salida = desencriptar ? *mezclado : aDigitos(*mezclado);
    r.salida = rutaSalida(ruta, desencriptar);
    escribirArchivo(r.salida, salida);
    r.ok = true;
    r.mensaje = QStringLiteral("Proceso Finalizado");
    return r;
}

}  // namespace qor
