#pragma once
// Date helpers of TLib: parts of a date, first and last day of a month, whole months
// between dates, the texts of dates that reach paper (Spanish month and weekday names) and
// the month-first text of every date literal the system writes into SQL statements, and
// the server's date and time.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qor {

class LibDates {
public:
    static int Dias(const QDate& d) { return d.day(); }
    static int Meses(const QDate& d) { return d.month(); }
    static int Anos(const QDate& d) { return d.year(); }
    // Days of a month without leap years: 28 for 2, 31 for 1, 3, 5, 7, 8, 10, 12 and 30 for
    // every other number.
    static int DiasMes(int mes);
    // First and last day of a month (February has 29 days in leap years). A month outside
    // 1 to 12, or an impossible year, raises ConversionError.
    static QDate FecPriDia(int mes, int ano);
    static QDate FecUltDia(int mes, int ano);
    // Whole months from inicio to fin, days ignored; negative when fin is earlier.
    static int NMeses(const QDate& inicio, const QDate& fin);

    // DD/MM/YYYY from numbers (the year as a plain number).
    static QString ArmarFecha(int dia, int mes, int ano);
    // MM/DD/YYYY: the form of date literals in SQL statements.
    static QString Fecha_mda(const QDate& d);
    // Period names: "Inicial" (0), "Enero" to "Diciembre", "Cierres" (13); else empty.
    static QString MesLetras(int mes);
    static QString FechaLetras(const QDate& d);   // Marzo 5 de 2024
    static QString FechaLetras2(const QDate& d);  // 5 de Marzo de 2024
    static QString Fecha_m3l(const QDate& d);     // MAR-05/2024
    // Layout 1 to 5 chosen by the integer value of the code text; gap: blanks between the
    // parts of layouts 3 and 4. Non-integer texts raise ConversionError.
    static QString FechaFormato(const QDate& d, const QString& codigo, const QString& separacion);
    // "Domingo" to "Sabado", without accents.
    static QString DiasSemana(const QDate& d);
    // HH:MM:SS (24 hours) to its 12-hour form with "a.m." or "p.m.".
    static QString FormatoHora(const QString& hora);

    // A month/day/year text with "/"; an invalid text raises ConversionError.
    static QDate ParseUSDate(const QString& ADateStr);
    // Every quoted month/day/year date of the text rewritten with the format (day d, month
    // m, year y letters, as "dd/mm/yyyy"); other quoted texts stay as they are.
    static QString ReformatDates(const QString& input, const QString& FormatDateTimeStr);

    // Present value of an amount at an annual rate (percent) over the years between dates.
    static double Vna_no_per(double pi, double tasa, const QDateTime& di2, const QDateTime& d1);

    // The company database server's current date, and its time as HH:MM.
    static QDate FechaServidor();
    static QString horaServidor();
};

}  // namespace qor
