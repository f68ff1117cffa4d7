#pragma once
// Text filling, cutting and picking apart, with which the system lays out fixed-width
// printed documents, exchange files and tickets. A character is one character of the
// Windows Latin code page ("Ñ" and accented vowels count one); positions count from 1.

#include <QString>

namespace qor {

class LibText {
public:
    // cadena filled on the left (Padl) or right (Padr) up to n characters; never cut.
    static QString Padl(const QString& cadena, QChar relleno, int n);
    static QString Padr(const QString& cadena, QChar relleno, int n);
    // The first / last vlon characters (the whole text when shorter).
    static QString Izq(const QString& vcad, int vlon);
    static QString Der(const QString& vcad, int vlon);
    // The value written with a numeric mask ("###,###,##0.00") in a field as wide as the
    // mask: right-aligned (the leftmost characters of a wider number are dropped) or
    // left-aligned (Formatotxtizq, the rightmost are dropped).
    static QString Formatotxt(const QString& mascara, double valor);
    static QString Formatotxtizq(const QString& mascara, double valor);
    // The integer zero-filled to exactly lon characters (a longer one keeps its last lon).
    static QString Ceros_i(qint64 valor, int lon);
    // The text without its leading zeros.
    static QString BorrarCeros_i(const QString& texto);
    // With decimals in use: "." and that many zeros (empty for none); without: ".00".
    static QString retornaCeros(const QString& decimales, bool usaDecimales);

    // Occurrences of a character; position of its n-th occurrence (length + 1 when there
    // are fewer, 0 for an empty text); position of the last one.
    static int nChar(QChar c, const QString& texto);
    static int nPos(QChar c, const QString& texto, int ocurrencia);
    static int nUlCar(QChar c, const QString& texto);
    // First position of SubStr in s from Offset; 0 when none.
    static int PosEx(const QString& SubStr, const QString& s, int Offset = 1);
    // Field Ind (from 0) of s cut at every C; empty beyond the last field.
    static QString SplitCadena(const QString& s, int Ind, QChar C);
    // Number of fields from field Ini on, never below 0.
    static int CharLengthCadena(const QString& s, int Ini, QChar C);
    // A comma list (serial numbers of a document line): "count;long", the number of
    // non-empty elements and how many of them are longer than the limit.
    static QString nelem(const QString& lista, int limite);

    // One of two values.
    template <typename T>
    static T IfThen(bool condicion, const T& siVerdad, const T& siFalso)
    {
        return condicion ? siVerdad : siFalso;
    }
};

}  // namespace qor
