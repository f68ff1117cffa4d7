#include "items/coded_columns.h"

#include <QStringList>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/catalog.h"
#include "platform/db/query.h"

namespace qor {

namespace {

bool esCuenta(const ColumnaCodificada& c)
{
    return c.clase == ClaseCodigo::Cuenta;
}

// The key of the code, or the refusal of the post.
db::Value llaveDe(data::Dataset& ds, const ColumnaCodificada& c, const QString& codigo)
{
    if (esCuenta(c)) {
        const QString pucid =
            RecordWriter::Lockup(codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"), QStringLiteral("PUCID"));
        if (pucid.isEmpty()) rechazarCampo(ds, c.noExiste, c.control);
        if (!c.noValido.isEmpty() && !codigo.contains(QLatin1Char('.'))) rechazarCampo(ds, c.noValido, c.control);
        return pucid.toInt();
    }
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CONCID, TIPOIE FROM CONCEPTO WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), codigo).open();
    if (q.isEmpty()) rechazarCampo(ds, c.noExiste, c.control);
    if (!c.tipo.isEmpty() && q.field(QStringLiteral("TIPOIE")).asString().trimmed() != c.tipo)
        rechazarCampo(ds, c.noValido, c.control);
    return q.field(QStringLiteral("CONCID"));
}

}  // namespace

void escribirCodigos(data::Dataset& ds, const std::vector<ColumnaCodificada>& columnas)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    for (const ColumnaCodificada& c : columnas) {
        QString codigo = p->texto(c.control);
        if (c.blancosVacio) codigo = codigo.trimmed();
        ds.field(c.columna).setValue(codigo.isEmpty() ? db::Value() : llaveDe(ds, c, codigo));
    }
}

std::map<QString, CodigoMostrado> leerCodigos(data::Dataset& ds, const QString& tabla, const QString& llave,
                                              const std::vector<ColumnaCodificada>& columnas)
{
    std::map<QString, CodigoMostrado> mostrados;
    if (!ds.active() || ds.isEmpty() || ds.field(llave).isNull()) return mostrados;
    // Only the set columns take part: one copy of the chart or the concepts each. The names
    // come from the program's own descriptions, checked as plain identifiers all the same.
    QStringList select;
    QString joins;
    std::vector<const ColumnaCodificada*> leidas;
    for (const ColumnaCodificada& c : columnas) {
        if (ds.field(c.columna).isNull() || !db::Catalog::isPlainIdentifier(c.columna)) continue;
        const QString a = QStringLiteral("c%1").arg(leidas.size());
        if (esCuenta(c)) {
            select << QStringLiteral("%1.CODIGO, %1.NOMBRE").arg(a);
            joins += QStringLiteral(" LEFT JOIN PLANCUENTAS %1 ON %1.PUCID = z.%2").arg(a, c.columna);
        } else {
            select << QStringLiteral("%1.CODIGO, %1.DESCRIP").arg(a);
            joins += QStringLiteral(" LEFT JOIN CONCEPTO %1 ON %1.CONCID = z.%2").arg(a, c.columna);
        }
        leidas.push_back(&c);
    }
    if (leidas.empty() || !db::Catalog::isPlainIdentifier(tabla) || !db::Catalog::isPlainIdentifier(llave))
        return mostrados;
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT %1 FROM %2 z%3 WHERE z.%4 = :LLAVE").arg(select.join(QStringLiteral(", ")), tabla, joins, llave));
    q.bind(QStringLiteral("LLAVE"), ds.field(llave).value()).open();
    if (q.isEmpty()) return mostrados;
    for (int i = 0; i < int(leidas.size()); ++i)
        mostrados[leidas[i]->control] = {q.field(2 * i).asString().trimmed(), q.field(2 * i + 1).asString().trimmed()};
    return mostrados;
}

QString nombreDeCuenta(const QString& codigo)
{
    return RecordWriter::Lockup(codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"));
}

}  // namespace qor
