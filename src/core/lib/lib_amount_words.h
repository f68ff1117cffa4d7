#pragma once
// Amounts written in Spanish words, as invoices, receipts, payment vouchers, cheques and
// certificates print them: capitals without accents, "UN" for one ("VEINTIUN", "TREINTA Y
// UN"), the currency word never in the singular except for "DOLAR", the cents as
// "CON 50/100" or in words.

#include <QString>

namespace qor {

class LibAmountWords {
public:
    // How an amount is written; the settings-reading forms below fill it.
    struct Estilo {
        QString moneda = QStringLiteral("PESOS");  // written after the words, as given
        // Empty: the cents as two digits and "/100"; else in words followed by this word.
        QString fraccion;
        // "UN MIL ..." loses its "UN " (setting GVALORLETRASSINUN).
        bool sinUnMil = false;
        // The cents always present and in words followed by " CENTAVOS", "DOLAR" turning
        // into "DOLARES" (Monto_Esc_DP); the fraction word is then not used.
        bool centavosDP = false;
    };

    // Words of 0 to 999, each word followed by one blank; 0 gives an empty text.
    static QString cientos(int n);

    // With the currency of GMONEDA ("PESOS") and the cents form of GFRACCIONMONEDA.
    static QString Monto_Esc(double vmonto);
    // With the given currency word; the cents always as digits.
    static QString Monto_Esc(const QString& vmoneda, double vmonto);
    // With the given currency word and the cents always in words ("DOLAR" turns plural
    // unless the units group is one).
    static QString Monto_Esc_DP(const QString& vmoneda, double vmonto);

    // The words of an amount in the given style. The amount is first rounded to cents with
    // redondea, so the words agree with the figure printed beside them. Amounts below one
    // unit give an empty text; negative amounts are written as "MENOS " and the words of
    // their magnitude; amounts from 10^12 read "BILLON"/"BILLONES"; from 10^15 on
    // ConversionError.
    static QString montoEnLetras(double vmonto, const Estilo& estilo);
};

}  // namespace qor
