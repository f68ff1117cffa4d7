#pragma once
// Check digits: the modulus-11 digit of the Colombian tax identification (NIT), with the
// tax authority's weights, and the GS1 digit of a twelve-digit article bar code.

#include <QString>
#include <optional>

namespace qor {

class TaxIdCheckDigit {
public:
    // True when "number-digit" carries the right digit; otherwise shows "NIT no es
    // correcto" (no hyphen, non-digits, more than fifteen digits) or "Digito de
    // verificación es incorrecto" and returns false.
    static bool verificaDigitoVerif(const QString& nit);
    // The same check without showing anything: the text verificaDigitoVerif would show,
    // empty when the digit is right.
    static QString errorDigitoVerif(const QString& nit);
    // "number-digit" for a number of digits only up to 2147483647; else the text unchanged.
    static QString NITConDigitoVerificacion(const QString& nit);
    // The check digit of the twelve data digits of a bar code, "0" to "9"; any other text
    // raises ConversionError.
    static QString CalDigitoVeri(const QString& codigo);

    // The digit of a number of one to fifteen digits; nullopt for anything else.
    static std::optional<int> digitoNit(const QString& numero);
};

}  // namespace qor
