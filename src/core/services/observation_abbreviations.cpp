#include "core/services/observation_abbreviations.h"

#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor {

QString ObservationAbbreviations::observacion(const QString& codigo)
{
    const QString clave = codigo.toUpper().trimmed();
    // Any text between two points of a sentence is tried as a code: one far longer than a
    // code cannot be one, and the parameter is widened so that a long one is not refused.
    if (clave.isEmpty() || clave.size() > 100) return {};
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT OBSERV FROM OBSART WHERE CODIGO = CAST(:CODIGO AS VARCHAR(100))"));
    q.bind(QStringLiteral("CODIGO"), clave).open();
    const QString obs = q.eof() ? QString() : q.field(0).asString();
    return obs.trimmed().isEmpty() ? QString() : obs;
}

QString ObservationAbbreviations::InsObsRes(const QString& texto)
{
    QString s = texto.trimmed();
    s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const qsizetype n = s.size();
    QString codigo;
    if (n >= 4 && s[n - 4] == u'.') codigo = s.right(3);
    else if (n >= 3 && s[n - 3] == u'.') codigo = s.right(2);
    else if (n >= 2 && s[n - 2] == u'.') codigo = s.right(1);
    else return {};
    const QString obs = observacion(codigo);
    if (obs.isEmpty()) return {};
    return s.replace(QLatin1Char('.') + codigo, obs);
}

QString ObservationAbbreviations::InsObsResToda(const QString& texto)
{
    QString copia = texto;
    qsizetype abierto = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'.') continue;
        if (abierto < 0) {
            abierto = i;
            continue;
        }
        const QString codigo = texto.mid(abierto + 1, i - abierto - 1);
        const QString obs = observacion(codigo);
        if (obs.isEmpty()) {
            abierto = i;
        } else {
            copia.replace(QLatin1Char('.') + codigo + QLatin1Char('.'), obs);
            abierto = -1;
        }
    }
    return copia;
}

}  // namespace qor
