#include "parties/third_party_cities.h"

#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "parties/third_party_save_steps.h"
#include "platform/db/query.h"

namespace qor {

std::optional<CiudadTercero> ThirdPartyCities::delServicio(const QString& codigo)
{
    const std::optional<CiudadServicio> s = ServiceCities::ciudadServicio(codigo);
    if (!s) return std::nullopt;
    return CiudadTercero{s->codigo, s->codigo, s->nombre, s->departamento};
}

std::optional<CiudadTercero> ThirdPartyCities::deTabla(const QString& columna, const db::Value& valor)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT FIRST 1 CIUDANEID, CODIGO, NOMBRE, DEPARTAMENTO FROM CIUDANE WHERE %1 = :VALOR").arg(columna));
    q.bind(QStringLiteral("VALOR"), valor).open();
    if (q.eof()) return std::nullopt;
    return CiudadTercero{q.field(0), q.field(1).asString().trimmed(), q.field(2).asString(), q.field(3).asString()};
}

std::optional<CiudadTercero> ThirdPartyCities::deCodigo(bool portal, const QString& codigo)
{
    if (portal) return delServicio(codigo);
    return deTabla(QStringLiteral("CODIGO"), codigo);
}

std::optional<CiudadTercero> ThirdPartyCities::deLaEmpresa(bool portal)
{
    const QString nit = SettingsStore::LeeVar(QStringLiteral("GNITTEREMP"));
    if (nit.trimmed().isEmpty()) return std::nullopt;
    const QString terceros = QStringLiteral("TERCEROS");
    const QString codigoNit = QStringLiteral("NIT");
    if (portal) {
        const QString codigo = RecordWriter::Lockup(nit, terceros, codigoNit, QStringLiteral("CODCIUDADAPI")).trimmed();
        if (codigo.isEmpty()) return std::nullopt;
        return delServicio(codigo).value_or(CiudadTercero{codigo, codigo, {}, {}});
    }
    const db::Value llave =
        guardado_tercero::comoLlave(RecordWriter::Lockup(nit, terceros, codigoNit, QStringLiteral("CIUDANEID")));
    if (llave.isNull()) return std::nullopt;
    return deTabla(QStringLiteral("CIUDANEID"), llave);
}

}  // namespace qor
