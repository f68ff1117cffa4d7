#include "core/lib/lib_rounding.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/lib/conversion_error.h"

namespace qor {

namespace {

// The value written with at most 15 significant digits, as the workstation writes a
// number: its digits (no trailing zeros) and the decimal exponent of the first one.
struct Digits15 {
    std::string digits;  // "2675" for 2.675
    int exponent = 0;    // 0 for 2.675, -6 for 1.5E-6, 15 for 1.5E15
};

Digits15 digits15(double magnitude)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);  // d.ddddddddddddddde[+-]xx
    const auto e = s.find('e');
    Digits15 d;
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponent = std::stoi(s.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Fixed notation of those digits: "2.675", "1250", "0.0000012345".
std::string fixedText(const Digits15& d)
{
    if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    std::string intPart = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.exponent + 1));
    intPart.append(d.exponent + 1 - intPart.size(), '0');
    const std::string frac = d.digits.size() > size_t(d.exponent + 1) ? d.digits.substr(d.exponent + 1) : "";
    return frac.empty() ? intPart : intPart + "." + frac;
}

double readNumber(const std::string& text)
{
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

double withSign(double magnitude, bool negative)
{
    if (magnitude == 0) return 0.0;  // never a negative zero
    return negative ? -magnitude : magnitude;
}

// Whether the workstation writes the magnitude in scientific notation: below 0.00001 or
// with more than 15 integer digits.
bool scientific(const Digits15& d)
{
    return d.exponent < -5 || d.exponent >= 15;
}

// The rounding on the decimal text, given a valid number of decimals.
double roundText(double valor, const Digits15& d, int decimales)
{
    const bool negative = valor < 0;
    if (scientific(d)) {
        // Values of 10^15 and more have no digits to round: 0.
        if (d.exponent >= 0) return 0.0;
        // A small value rounds to 0 unless its first digit lies within the decimals kept.
        if (-d.exponent > decimales) return 0.0;
    }
    const std::string text = fixedText(d);
    std::string work = "0" + text;
    if (work.find('.') == std::string::npos) work += ".0";
    work += "0";
    // Positions counted from 1, as the rule is written.
    const int p = int(work.find('.')) + 1;
    const int k = decimales > 0 ? p + decimales : p + decimales - 1;
    if (k <= 0) return 0.0;  // the rounding position lies before the text
    if (k >= int(work.size())) return withSign(readNumber(text), negative);

    int next = k + 1;
    if (work[next - 1] == '.') ++next;
    const bool up = work[next - 1] >= '5';
    for (int i = k + 1; i <= int(work.size()); ++i)
        if (work[i - 1] != '.') work[i - 1] = '0';
    if (up) {
        // Add one at position k, carrying leftwards over the point; the leading "0"
        // takes the last carry.
        for (int i = k; i >= 1; --i) {
            char& c = work[i - 1];
            if (c == '.') continue;
            if (c < '9') {
                ++c;
                break;
            }
            c = '0';
        }
    }
    return withSign(readNumber(work), negative);
}

}  // namespace

double LibRounding::redondea(const QString& Decimales, double valor)
{
    if (valor == 0) return 0.0;
    if (!std::isfinite(valor)) return 0.0;
    const Digits15 d = digits15(std::fabs(valor));
    bool ok = false;
    const int decimales = Decimales.trimmed().toInt(&ok);
    if (!ok) {
        if (scientific(d)) return 0.0;  // the scientific road gives 0 before reading the decimals
        strToInt(Decimales);            // raises the conversion error
    }
    return roundText(valor, d, decimales);
}

double LibRounding::roundAt(double valor, int decimales)
{
    if (valor == 0 || !std::isfinite(valor)) return 0.0;
    return roundText(valor, digits15(std::fabs(valor)), decimales);
}

bool LibRounding::montosIguales(double a, double b, int decimales)
{
    return roundAt(a, decimales) == roundAt(b, decimales);
}

bool LibRounding::esCero(double valor, int decimales)
{
    return roundAt(valor, decimales) == 0;
}

int LibRounding::comparaMontos(double a, double b, int decimales)
{
    const double ra = roundAt(a, decimales);
    const double rb = roundAt(b, decimales);
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

}  // namespace qor
