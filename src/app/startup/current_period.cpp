#include "app/startup/current_period.h"

#include "app/startup/datos_c_aux.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"
#include "platform/db/query.h"

namespace qor {

const QStringList& nombresPeriodos()
{
    static const QStringList nombres = {
        QStringLiteral("INICIAL"), QStringLiteral("ENERO"),     QStringLiteral("FEBRERO"),    QStringLiteral("MARZO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAYO"),      QStringLiteral("JUNIO"),      QStringLiteral("JULIO"),
        QStringLiteral("AGOSTO"),  QStringLiteral("SEPTIEMBRE"), QStringLiteral("OCTUBRE"),   QStringLiteral("NOVIEMBRE"),
        QStringLiteral("DICIEMBRE"), QStringLiteral("CIERRES")};
    return nombres;
}

QString periodoDePosicion(int posicion)
{
    return QStringLiteral("%1").arg(posicion, 2, 10, QLatin1Char('0'));
}

int posicionDePeriodo(const QString& periodo)
{
    bool ok = false;
    const int n = periodo.trimmed().toInt(&ok);
    return ok && n >= 0 && n < nombresPeriodos().size() ? n : 0;
}

void PeriodoActual::aceptar(int posicion)
{
    TGlobalC& g = GlobalC();
    const QString periodo = periodoDePosicion(posicion);
    db::Query q(DatosCAux().IBCBDAdmin, QStringLiteral("UPDATE EMPRESAS SET ULTPERIODO = :PERIODO WHERE EMPRESAID = :EMPRESAID"));
    q.bind(QStringLiteral("PERIODO"), periodo).bind(QStringLiteral("EMPRESAID"), g.gempid);
    Lib().ExecSQLConReintentos(q, 3);
    if (periodo != g.gperiodo) g.AddLog(QStringLiteral("000"), QStringLiteral("Cambia a periodo ") + periodo);
    g.gperiodo = periodo;
}

}  // namespace qor
