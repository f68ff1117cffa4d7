#include "core/lib/catalogue_query.h"

#include <QRegularExpression>
#include <stdexcept>

#include "core/lib/lib_text_clean.h"

namespace qor {

namespace {

// A column as screens name it: NRO, C.NRO.
void comprobarColumna(const QString& columna)
{
    static const QRegularExpression valida(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*(\\.[A-Za-z][A-Za-z0-9_$]*)?$"));
    if (!valida.match(columna).hasMatch())
        throw std::invalid_argument("columna de búsqueda no válida: " + columna.toStdString());
}

QString sinOrden(const QString& base)
{
    static const QRegularExpression orden(QStringLiteral("\\s+ORDER\\s+BY\\s+.*$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QString s = base.trimmed();
    // the last ORDER BY of the statement, when no parenthesis follows it (not a subquery's)
    const QRegularExpressionMatch m = orden.match(s);
    if (m.hasMatch() && !m.captured(0).contains(QLatin1Char(')'))) s.truncate(m.capturedStart(0));
    return s;
}

}  // namespace

QString consultaOrdenada(const QString& base, const QString& columna)
{
    comprobarColumna(columna);
    return sinOrden(base) + QStringLiteral(" ORDER BY ") + columna;
}

QString consultaFiltrada(const QString& base, const QString& columna, bool sinAcentos)
{
    comprobarColumna(columna);
    static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    QString s = sinOrden(base);
    const QRegularExpressionMatch m = where.match(s);
    if (m.hasMatch()) {
        // the base's own condition keeps its meaning whatever ORs it holds
        s = s.left(m.capturedEnd(0)) + QStringLiteral(" (") + s.mid(m.capturedEnd(0)).trimmed() +
            QStringLiteral(") AND ");
    } else {
        s += QStringLiteral(" WHERE ");
    }
    QString comparada = columna;
    if (sinAcentos) {
        for (const char* v : {"á", "é", "í", "ó", "ú", "Á", "É", "Í", "Ó", "Ú"})
            comparada = QStringLiteral("REPLACE(%1, '%2', '%3')")
                            .arg(comparada, QString::fromUtf8(v), textoSinAcentos(QString::fromUtf8(v)));
        comparada = QStringLiteral("UPPER(%1)").arg(comparada);
    }
    return s + comparada + QStringLiteral(" LIKE ") + parametroBuscar() + QStringLiteral(" ORDER BY ") + columna;
}

QString parametroBuscar()
{
    return QStringLiteral("CAST(:BUSCAR AS VARCHAR(%1))").arg(kLargoBusqueda + 2);
}

QString textoSinAcentos(const QString& texto)
{
    return LibTextClean::UpperCaseWithoutAccents(texto, true);
}

QString parametroBusqueda(const QString& texto, bool contiene)
{
    return (contiene ? QStringLiteral("%") : QString()) + texto + QLatin1Char('%');
}

}  // namespace qor
