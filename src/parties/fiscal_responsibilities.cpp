#include "parties/fiscal_responsibilities.h"

#include <QStringList>

#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor {

std::vector<LineaResponsabilidad> FiscalResponsibilities::lineas(const QString& actuales)
{
    QStringList piezas;
    for (const QString& p : actuales.split(QLatin1Char(';'))) piezas << p.trimmed();
    std::vector<LineaResponsabilidad> l;
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT CODIGO, DESCRIPCION FROM RESPONSABILIDADFISCAL ORDER BY CODIGO"));
    for (q.open(); !q.eof(); q.next()) {
        const QString codigo = q.field(0).asString().trimmed();
        l.push_back({codigo,
                     q.field(0).asString().leftJustified(8) + QLatin1Char(' ') + q.field(1).asString().leftJustified(40),
                     !codigo.isEmpty() && piezas.contains(codigo)});
    }
    return l;
}

QString FiscalResponsibilities::respuesta(const std::vector<LineaResponsabilidad>& lineas)
{
    QStringList codigos;
    for (const LineaResponsabilidad& l : lineas)
        if (l.marcada) codigos << l.codigo;
    return codigos.join(QLatin1Char(';'));
}

}  // namespace qor
