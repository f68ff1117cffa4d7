#pragma once
// Cleaning and classifying texts: blanks and line breaks, capitals with and without
// accents, the number test, regular expressions and the weight in a scale's answer.

#include <QString>

namespace qor {

class LibTextClean {
public:
    // Trimmed, line breaks as blanks, every run of blanks reduced to one.
    static QString LimpiaCadena(const QString& texto);
    // Capitals keeping the accents ("ñ" gives "Ñ").
    static QString UpperCaseWithAccents(const QString& s);
    // Accented vowels without their accent (in capitals when UpperCaseText, which also
    // upper-cases every other character); "ñ" and "Ñ" are not vowels here.
    static QString UpperCaseWithoutAccents(const QString& s, bool UpperCaseText);
    // True when no character lies between "A" and "z" (codes 65 to 122).
    static bool EsNumero(const QString& texto);
    // True when the regular expression matches anywhere in the text.
    static bool IsValidExpr(const QString& InputStr, const QString& Expression);
    // The weight in a weighing scale's answer: the last run of digits with an optional
    // point followed by three digits; empty when none.
    static QString ExtractPeso(const QString& texto);

    // The capital of a character as the Windows Latin code page has it (unchanged when the
    // code page has no capital for it).
    static QChar mayuscula(QChar c);
};

}  // namespace qor
