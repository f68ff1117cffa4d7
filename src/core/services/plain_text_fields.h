#pragma once
// Fields of delimited text lines and the cleaning of values before they reach a
// statement.

#include <QString>

namespace qor {

class PlainTextFields {
public:
    // Field n (from 1) of the line, untrimmed; n of 0 or less gives the whole line. A field
    // the line does not have gives an empty text, after the message "Número de Campo No
    // Existe" unless in unattended mode.
    static QString CampoEnPlano(const QString& linea, int n, QChar separador);
    // The number of commas of the text, whatever separator is passed.
    static int CaracterEnCadena(const QString& texto, QChar separador = QLatin1Char(','));
    // The value without "--", "/*" and "*/".
    static QString ReemplazarCaracteres(const QString& valor);
};

}  // namespace qor
