#include "core/lib/lib_dates.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "core/lib/conversion_error.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor {

namespace {

const char* const kMeses[] = {"Inicial", "Enero",   "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                              "Julio",   "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre", "Cierres"};

const char* const kDias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};

QString dos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QDate validDate(int ano, int mes, int dia)
{
    const QDate d(ano, mes, dia);
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1/%2/%3' no es una fecha válida").arg(dia).arg(mes).arg(ano));
    return d;
}

// A date format written with the letters d, m and y (as "dd/mm/yyyy") in the form of
// QDate::toString; every other character stays literal.
QString qtDateFormat(const QString& f)
{
    QString out;
    QString literal;
    auto flush = [&] {
        if (literal.isEmpty()) return;
        out += QLatin1Char('\'') + QString(literal).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
        literal.clear();
    };
    for (QChar c : f) {
        const QChar l = c.toLower();
        if (l == u'd' || l == u'y') {
            flush();
            out += l;
        } else if (l == u'm') {
            flush();
            out += QLatin1Char('M');
        } else {
            literal += c;
        }
    }
    flush();
    return out;
}

}  // namespace

int LibDates::DiasMes(int mes)
{
    switch (mes) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    default: return 30;
    }
}

QDate LibDates::FecPriDia(int mes, int ano)
{
    return validDate(ano, mes, 1);
}

QDate LibDates::FecUltDia(int mes, int ano)
{
    const QDate primero = validDate(ano, mes, 1);
    return validDate(ano, mes, primero.daysInMonth());
}

int LibDates::NMeses(const QDate& inicio, const QDate& fin)
{
    return (fin.year() - inicio.year()) * 12 + (fin.month() - inicio.month());
}

QString LibDates::ArmarFecha(int dia, int mes, int ano)
{
    return dos(dia) + QLatin1Char('/') + dos(mes) + QLatin1Char('/') + QString::number(ano);
}

QString LibDates::Fecha_mda(const QDate& d)
{
    return dos(d.month()) + QLatin1Char('/') + dos(d.day()) + QLatin1Char('/') +
           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString LibDates::MesLetras(int mes)
{
    if (mes < 0 || mes > 13) return {};
    return QString::fromLatin1(kMeses[mes]);
}

QString LibDates::FechaLetras(const QDate& d)
{
    return MesLetras(d.month()) + QLatin1Char(' ') + QString::number(d.day()) + QStringLiteral(" de ") +
           QString::number(d.year());
}

QString LibDates::FechaLetras2(const QDate& d)
{
    return QString::number(d.day()) + QStringLiteral(" de ") + MesLetras(d.month()) + QStringLiteral(" de ") +
           QString::number(d.year());
}

QString LibDates::Fecha_m3l(const QDate& d)
{
    return MesLetras(d.month()).left(3).toUpper() + QLatin1Char('-') + dos(d.day()) + QLatin1Char('/') +
           QString::number(d.year());
}

QString LibDates::FechaFormato(const QDate& d, const QString& codigo, const QString& separacion)
{
    switch (strToInt(codigo)) {
    case 1: return FechaLetras(d);
    case 2: return Fecha_m3l(d);
    case 3:
    case 4: {
        const int n = strToInt(separacion);
        const QString gap(std::max(n, 0), QLatin1Char(' '));
        const QString ano = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        return dos(d.day()) + gap + dos(d.month()) + gap + (strToInt(codigo) == 3 ? ano : ano.right(2));
    }
    case 5: return dos(d.day()) + QStringLiteral(" de ") + MesLetras(d.month()) + QStringLiteral(" de ") +
                   QString::number(d.year());
    default: return {};
    }
}

QString LibDates::DiasSemana(const QDate& d)
{
    return QString::fromLatin1(kDias[d.dayOfWeek() % 7]);  // Qt counts Monday 1 to Sunday 7
}

QString LibDates::FormatoHora(const QString& hora)
{
    QString hh = hora.mid(0, 2);
    const QString mm = hora.mid(3, 2);
    const QString ss = hora.mid(6, 2);
    bool ok = false;
    const int h = hh.toInt(&ok);
    QString marca = QStringLiteral("a.m.");
    if (ok && h >= 13 && h <= 24) {
        hh = dos(h - 12);
        marca = QStringLiteral("p.m.");
    }
    return hh + QLatin1Char(':') + mm + QLatin1Char(':') + ss + QLatin1Char(' ') + marca;
}

QDate LibDates::ParseUSDate(const QString& ADateStr)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
    const auto m = re.match(ADateStr);
    if (!m.hasMatch()) throw ConversionError(QStringLiteral("'%1' no es una fecha válida").arg(ADateStr));
    int ano = m.captured(3).toInt();
    if (m.captured(3).size() <= 2) {
        // Two-digit years fall within fifty years of the current one.
        const int actual = QDate::currentDate().year();
        ano += (actual - 50) / 100 * 100;
        if (ano < actual - 50) ano += 100;
    }
    const QDate d(ano, m.captured(1).toInt(), m.captured(2).toInt());
    if (!d.isValid()) throw ConversionError(QStringLiteral("'%1' no es una fecha válida").arg(ADateStr));
    return d;
}

QString LibDates::ReformatDates(const QString& input, const QString& FormatDateTimeStr)
{
    const QString formato = qtDateFormat(FormatDateTimeStr);
    const QLocale es(QLocale::Spanish, QLocale::Colombia);
    QString s = input;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = s.indexOf(QLatin1Char('\''), from);
        if (open < 0) break;
        const qsizetype close = s.indexOf(QLatin1Char('\''), open + 1);
        if (close < 0) break;
        const QString inner = s.mid(open + 1, close - open - 1);
        qsizetype closeAt = close;
        try {
            const QString nuevo = es.toString(ParseUSDate(inner), formato);
            s.replace(open + 1, inner.size(), nuevo);
            closeAt = open + 1 + nuevo.size();
        } catch (const ConversionError&) {
            // not a date: the quoted text stays
        }
        from = closeAt + 1;
    }
    return s;
}

double LibDates::Vna_no_per(double pi, double tasa, const QDateTime& di2, const QDateTime& d1)
{
    // Days between the two date-times as the calendar counts them, with the fraction of the day.
    const double dias = double(d1.date().daysTo(di2.date())) +
                        double(di2.time().msecsSinceStartOfDay() - d1.time().msecsSinceStartOfDay()) / 86400000.0;
    const double anos = std::fabs(dias / 365.0);
    return pi / std::pow(1.0 + tasa / 100.0, anos);
}

QDate LibDates::FechaServidor()
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CAST('Now' AS Date) actual from RDB$DATABASE"));
    q.open();
    return q.field(QStringLiteral("actual")).asDate();
}

QString LibDates::horaServidor()
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("select CAST('now' as TimeStamp ) fecha from  RDB$DATABASE"));
    q.open();
    return q.field(QStringLiteral("fecha")).asDateTime().time().toString(QStringLiteral("HH:mm"));
}

}  // namespace qor
