#include "core/lib/lib_text_clean.h"

#include <QRegularExpression>

#include "platform/text/win1252.h"

namespace qor {

namespace {

const QString kVocalesAcentuadas = QStringLiteral("áéíóúàèìòùâêîôûäëïöüÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜ");
const QString kVocalesReemplazoNormal = QStringLiteral("aeiouaeiouaeiouaeiouAEIOUAEIOUAEIOUAEIOU");
const QString kVocalesReemplazoUpper = QStringLiteral("AEIOUAEIOUAEIOUAEIOUAEIOUAEIOUAEIOUAEIOU");

}  // namespace

QChar LibTextClean::mayuscula(QChar c)
{
    const QChar u = c.toUpper();
    if (u == c) return c;
    // Capitals of Latin-1 letters are Latin-1 letters; others ("Ÿ") are asked of the code page.
    return u.unicode() <= 0xFF || text::fitsWin1252(QString(u)) ? u : c;
}

QString LibTextClean::LimpiaCadena(const QString& texto)
{
    QString s = texto.trimmed();
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    static const QRegularExpression blancos(QStringLiteral(" {2,}"));
    return s.replace(blancos, QStringLiteral(" "));
}

QString LibTextClean::UpperCaseWithAccents(const QString& s)
{
    // "áéíóúñ" become "ÁÉÍÓÚÑ"; the code page's capitals do the same for them and the rest.
    QString out = s;
    for (QChar& c : out) c = mayuscula(c);
    return out;
}

QString LibTextClean::UpperCaseWithoutAccents(const QString& s, bool UpperCaseText)
{
    const QString& reemplazo = UpperCaseText ? kVocalesReemplazoUpper : kVocalesReemplazoNormal;
    QString out = s;
    for (QChar& c : out) {
        const qsizetype i = kVocalesAcentuadas.indexOf(c);
        if (i >= 0) c = reemplazo[i];
        else if (UpperCaseText) c = mayuscula(c);
    }
    return out;
}

bool LibTextClean::EsNumero(const QString& texto)
{
    for (QChar c : texto)
        if (c.unicode() >= 65 && c.unicode() <= 122) return false;
    return true;
}

bool LibTextClean::IsValidExpr(const QString& InputStr, const QString& Expression)
{
    const QRegularExpression re(Expression);
    return re.isValid() && re.match(InputStr).hasMatch();
}

QString LibTextClean::ExtractPeso(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("(\\d*\\.?\\d{3}?){1}"));
    QString ultimo;
    auto it = re.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(0).isEmpty()) ultimo = m.captured(0);
    }
    return ultimo;
}

}  // namespace qor
