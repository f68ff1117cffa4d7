#include "core/services/tax_id_check_digit.h"

#include "core/lib/conversion_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const int kPesos[15] = {3, 7, 13, 17, 19, 23, 29, 37, 41, 43, 47, 53, 59, 67, 71};

bool soloDigitos(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

std::optional<int> TaxIdCheckDigit::digitoNit(const QString& numero)
{
    if (!soloDigitos(numero) || numero.size() > 15) return std::nullopt;
    int suma = 0;
    for (qsizetype k = 0; k < numero.size(); ++k) suma += (numero[numero.size() - 1 - k].unicode() - '0') * kPesos[k];
    const int resto = suma % 11;
    return resto <= 1 ? resto : 11 - resto;
}

QString TaxIdCheckDigit::errorDigitoVerif(const QString& nit)
{
    const qsizetype guion = nit.indexOf(QLatin1Char('-'));
    const std::optional<int> digito = guion < 0 ? std::nullopt : digitoNit(nit.left(guion));
    const QChar escrito = guion >= 0 && guion + 1 < nit.size() ? nit[guion + 1] : QChar();
    if (!digito || escrito < u'0' || escrito > u'9') return QStringLiteral("NIT no es correcto");
    if (*digito != escrito.unicode() - '0') return QStringLiteral("Digito de verificación es incorrecto");
    return {};
}

bool TaxIdCheckDigit::verificaDigitoVerif(const QString& nit)
{
    const QString error = errorDigitoVerif(nit);
    if (!error.isEmpty()) ui::dialogs().information(error);
    return error.isEmpty();
}

QString TaxIdCheckDigit::NITConDigitoVerificacion(const QString& nit)
{
    if (!soloDigitos(nit) || nit.size() > 15 || nit.toLongLong() > 2147483647LL) return nit;
    return nit + QLatin1Char('-') + QString::number(*digitoNit(nit));
}

QString TaxIdCheckDigit::CalDigitoVeri(const QString& codigo)
{
    if (codigo.size() != 12 || !soloDigitos(codigo))
        throw ConversionError(QStringLiteral("'%1' no tiene los 12 dígitos de un código de barras").arg(codigo));
    int suma = 0;
    for (int i = 0; i < 12; ++i) suma += (codigo[i].unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    return QString::number((10 - suma % 10) % 10);
}

}  // namespace qor
