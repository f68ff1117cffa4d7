#pragma once
// The one rounding routine of the system and the comparisons of amounts. Amounts and
// quantities are doubles; every money and quantity calculation rounds through redondea,
// which rounds half away from zero on the decimal text of the value, so that a binary
// representation error never moves a half-way case (2.675 rounds to 2.68). Every finite
// double is rounded, however large: an amount never becomes 0 because it is big. Amounts
// are compared after rounding to the currency's decimals, never with a raw ==.

#include <QString>
#include <concepts>

namespace qor {

class LibRounding {
public:
    // Decimales: digits to keep after the point (0 the units, -1 the tens, -2 the
    // hundreds...). A text that is not an integer raises ConversionError (0 still gives 0).
    // NaN and infinity come back unchanged.
    static double redondea(const QString& Decimales, double valor);
    // The same with the decimals as a number: TLib::redondea(x, 2). The decimals must be an
    // int, so that swapped arguments do not compile.
    template <std::same_as<int> I>
    static double redondea(double valor, I decimales)
    {
        return roundAt(valor, decimales);
    }

    // Comparisons of amounts after rounding both to the decimals (2 unless told).
    static bool montosIguales(double a, double b, int decimales = 2);
    static bool esCero(double valor, int decimales = 2);
    // -1, 0 or 1 as a is below, equal to or above b once both are rounded; 1 when either is
    // NaN.
    static int comparaMontos(double a, double b, int decimales = 2);

private:
    static double roundAt(double valor, int decimales);
};

}  // namespace qor
