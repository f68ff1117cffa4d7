#include "app/startup/engine_version.h"

#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor::startup {

std::optional<double> versionMotor(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().left(3).toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

void verificarMotor()
{
    db::Connection& empresa = DatosCAux().IBCBDActual;
    if (!empresa.isOpen()) return;
    std::optional<double> version;
    try {
        db::Query q(empresa,
                    QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM','ENGINE_VERSION') version FROM RDB$DATABASE"));
        version = versionMotor(q.open().field(QStringLiteral("version")).asString());
    } catch (const db::DbError&) {
        return;
    }
    if (version && *version < 2.5) ui::dialogs().warning(QString::fromUtf16(kMotorAntiguo));
}

}  // namespace qor::startup
