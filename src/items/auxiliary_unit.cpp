#include "items/api/auxiliary_unit.h"

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

namespace {

constexpr int kIntentos = 3;

AbridorUnidadAuxiliar& abridor()
{
    static AbridorUnidadAuxiliar a;
    return a;
}

// The table's name as the statements use it and the line's key: only the two line tables,
// and only a number as key; anything else stops before a statement exists.
std::pair<QString, int> lineaValida(const QString& tabla, const QString& id)
{
    if (!UnidadAuxiliar::tablaPermitida(tabla))
        throw db::DbError(QStringLiteral("Tabla no permitida para la Unidad Auxiliar: ") + tabla);
    bool numero = false;
    const int llave = id.trimmed().toInt(&numero);
    if (!numero) throw db::DbError(QStringLiteral("Línea no válida para la Unidad Auxiliar: ") + id);
    return {tabla.trimmed().toUpper(), llave};
}

}  // namespace

bool UnidadAuxiliar::tablaPermitida(const QString& tabla)
{
    const QString t = tabla.trimmed().toLower();
    return t == QLatin1String("dekardex") || t == QLatin1String("detrasla");
}

std::optional<UnidadAuxiliar::Linea> UnidadAuxiliar::leer(const QString& tabla, const QString& id)
{
    const auto [t, llave] = lineaValida(tabla, id);
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT M.NOMARTICULO, L.UNIDADAUX FROM %1 L JOIN MATERIAL M ON M.MATID = L.MATID "
                               "WHERE L.%1ID = :ID")
                    .arg(t));
    q.bind(QStringLiteral("ID"), llave).open();
    if (q.eof()) return std::nullopt;
    return Linea{q.field(0).asString().trimmed(), q.field(1).asString().trimmed()};
}

bool UnidadAuxiliar::guardar(const QString& tabla, const QString& id, const QString& cantidad)
{
    const auto [t, llave] = lineaValida(tabla, id);
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("UPDATE %1 SET UNIDADAUX = :CANTIDAD WHERE %1ID = :ID").arg(t));
    q.bind(QStringLiteral("CANTIDAD"), cantidad.trimmed()).bind(QStringLiteral("ID"), llave);
    return Lib().ExecSQLConReintentos(q, kIntentos);
}

void setAbridorUnidadAuxiliar(AbridorUnidadAuxiliar a)
{
    abridor() = std::move(a);
}

void abrirUnidadAuxiliar(const QString& vtabla, const QString& vid)
{
    if (abridor()) abridor()(vtabla, vid);
}

}  // namespace qor
