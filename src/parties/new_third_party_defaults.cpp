#include "parties/new_third_party_defaults.h"

#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"

namespace qor {

namespace {

CodigoConNombre porCodigo(const QString& tabla, const QString& codigo)
{
    return {codigo, RecordWriter::Lockup(codigo, tabla, QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")).trimmed()};
}

}  // namespace

ValoresNuevoTercero valoresNuevoTercero()
{
    ValoresNuevoTercero v;
    v.ciudad = porCodigo(QStringLiteral("CIUDANE"), QStringLiteral("00"));
    v.clasificacion = porCodigo(QStringLiteral("CLASIFICA"), QStringLiteral("00"));
    const QString zona = SettingsStore::LeeVar(QStringLiteral("GZONA") + GlobalC().gnomusuario).trimmed();
    db::Query q(DatosCAux().IBCBDActual,
                zona.isEmpty() ? QStringLiteral("SELECT CODIGO, NOMBRE FROM ZONAS WHERE ZONAID = 1")
                               : QStringLiteral("SELECT CODIGO, NOMBRE FROM ZONAS WHERE CODIGO = :CODIGO OR ZONAID = 1 "
                                                "ORDER BY IIF(CODIGO = :CODIGO, 0, 1)"));
    if (!zona.isEmpty()) q.bind(QStringLiteral("CODIGO"), zona);
    q.open();
    if (!q.eof()) v.zona = {q.field(0).asString().trimmed(), q.field(1).asString().trimmed()};
    return v;
}

}  // namespace qor
