#include "core/lib/lib_text.h"

#include <QStringList>

#include "core/lib/conversion_error.h"
#include "platform/text/display_format.h"

namespace qor {

QString LibText::Padl(const QString& cadena, QChar relleno, int n)
{
    return cadena.size() >= n ? cadena : QString(n - cadena.size(), relleno) + cadena;
}

QString LibText::Padr(const QString& cadena, QChar relleno, int n)
{
    return cadena.size() >= n ? cadena : cadena + QString(n - cadena.size(), relleno);
}

QString LibText::Izq(const QString& vcad, int vlon)
{
    return vlon <= 0 ? QString() : vcad.left(vlon);
}

QString LibText::Der(const QString& vcad, int vlon)
{
    return vlon <= 0 ? QString() : vcad.right(vlon);
}

QString LibText::Formatotxt(const QString& mascara, double valor)
{
    const QString s = text::formatNumber(mascara, valor);
    const int ancho = int(mascara.size());
    return s.size() > ancho ? s.right(ancho) : Padl(s, QLatin1Char(' '), ancho);
}

QString LibText::Formatotxtizq(const QString& mascara, double valor)
{
    const QString s = text::formatNumber(mascara, valor);
    const int ancho = int(mascara.size());
    return s.size() > ancho ? s.left(ancho) : Padr(s, QLatin1Char(' '), ancho);
}

QString LibText::Ceros_i(qint64 valor, int lon)
{
    if (lon <= 0) return {};
    // The sign stays in front of the zeros ("-05"), never in the middle of them.
    if (valor < 0) return QLatin1Char('-') + Ceros_i(-valor, lon - 1);
    return Padl(QString::number(valor), QLatin1Char('0'), lon).right(lon);
}

QString LibText::BorrarCeros_i(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u'0') ++i;
    return texto.mid(i);
}

QString LibText::retornaCeros(const QString& decimales, bool usaDecimales)
{
    if (!usaDecimales) return QStringLiteral(".00");
    const int n = strToInt(decimales);
    return n > 0 ? QLatin1Char('.') + QString(n, QLatin1Char('0')) : QString();
}

int LibText::nChar(QChar c, const QString& texto)
{
    return int(texto.count(c));
}

int LibText::nPos(QChar c, const QString& texto, int ocurrencia)
{
    if (texto.isEmpty()) return 0;
    int vistas = 0;
    if (ocurrencia > 0)
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto[i] == c && ++vistas == ocurrencia) return int(i) + 1;
    return int(texto.size()) + 1;
}

int LibText::nUlCar(QChar c, const QString& texto)
{
    return nPos(c, texto, nChar(c, texto));
}

int LibText::PosEx(const QString& SubStr, const QString& s, int Offset)
{
    if (SubStr.isEmpty() || Offset < 1 || s.size() - (Offset - 1) < SubStr.size()) return 0;
    return int(s.indexOf(SubStr, Offset - 1)) + 1;
}

QString LibText::SplitCadena(const QString& s, int Ind, QChar C)
{
    if (Ind < 0) return {};
    const QStringList campos = s.split(C);
    return Ind < campos.size() ? campos[Ind] : QString();
}

int LibText::CharLengthCadena(const QString& s, int Ini, QChar C)
{
    return std::max(0, nChar(C, s) + 1 - Ini);
}

QString LibText::nelem(const QString& lista, int limite)
{
    // Each serial is measured by its own length: a serial of exactly the limit is never
    // reported as too long, and a lone one longer than the limit always is.
    int cuenta = 0;
    int largos = 0;
    for (const QString& e : lista.split(QLatin1Char(','))) {
        if (e.isEmpty()) continue;
        ++cuenta;
        if (e.size() > limite) ++largos;
    }
    return QString::number(cuenta) + QLatin1Char(';') + QString::number(largos);
}

}  // namespace qor
