#include "core/lib/lib_rounding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <string>

#include "core/lib/conversion_error.h"

namespace qor {

namespace {

// The decimal digits of a magnitude: its digits (no trailing zeros) and the decimal exponent
// of the first one.
struct Digits {
    std::string digits;  // "2675" for 2.675
    int exponent = 0;    // 0 for 2.675, -6 for 1.5E-6, 15 for 1.5E15
};

// precision 0: the shortest text that reads back as the same double (at most 17 digits);
// otherwise that many significant digits.
Digits digitsOf(double magnitude, int precision)
{
    char buf[64];
    const auto res = precision > 0
                         ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1)
                         : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string s(buf, res.ptr);  // d[.ddd]e[+-]xx
    const auto e = s.find('e');
    Digits d;
    d.digits = s.substr(0, 1) + (s[1] == '.' ? s.substr(2, e - 2) : std::string());
    d.exponent = std::stoi(s.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The digits the rounding works on. The value is written with 15 significant digits, as the
// workstation writes a number, so that a binary representation error never moves a half-way
// case (2.675 is 2.67499999... in binary). When the digit that decides the rounding lies
// beyond those 15 (amounts of 10^13 and more rounded to cents, any amount of 10^15 and more
// to units) they would change the amount itself, so every digit the double holds is used.
Digits digitsFor(double magnitude, int decimales)
{
    Digits d = digitsOf(magnitude, 15);
    // the decider is digit number exponent + decimales + 2, counted from the first
    if (d.exponent + decimales + 2 > 15) d = digitsOf(magnitude, 0);
    return d;
}

// Fixed notation of those digits: "2.675", "1250", "0.0000012345".
std::string fixedText(const Digits& d)
{
    if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    std::string intPart = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.exponent + 1));
    intPart.append(d.exponent + 1 - intPart.size(), '0');
    const std::string frac = d.digits.size() > size_t(d.exponent + 1) ? d.digits.substr(d.exponent + 1) : "";
    return frac.empty() ? intPart : intPart + "." + frac;
}

// A rounded text beyond the range of a double (only rounding near 10^308 to its highest
// digit does that) reads as infinity, never as 0.
double readNumber(const std::string& text)
{
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return v;
}

double withSign(double magnitude, bool negative)
{
    if (magnitude == 0) return 0.0;  // never a negative zero
    return negative ? -magnitude : magnitude;
}

// Half away from zero on the decimal text of a finite, non-zero value.
double roundText(double valor, int decimales)
{
    const bool negative = valor < 0;
    const std::string text = fixedText(digitsFor(std::fabs(valor), decimales));
    std::string work = "0" + text;
    if (work.find('.') == std::string::npos) work += ".0";
    work += "0";
    // Positions counted from 1: p the point, k the last digit kept (0 the units, -1 the tens...).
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
    bool ok = false;
    const int decimales = Decimales.trimmed().toInt(&ok);
    if (!ok) strToInt(Decimales);  // raises the conversion error
    return roundAt(valor, decimales);
}

double LibRounding::roundAt(double valor, int decimales)
{
    if (valor == 0) return 0.0;
    // NaN and infinity have no digits: they come back as they are, so that a check built on
    // the rounding never takes them for an amount (a NaN equals nothing, not even 0).
    if (!std::isfinite(valor)) return valor;
    return roundText(valor, decimales);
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
    // a NaN is unordered: it is never "equal"
    return ra < rb ? -1 : (ra == rb ? 0 : 1);
}

}  // namespace qor
