#include "app/startup/login_rules.h"

#include <QRegularExpression>

#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"

namespace qor {

bool LoginRules::ValidarClave(const QString& clave)
{
    static const QRegularExpression especial(QStringLiteral("[^a-zA-Z0-9]"));
    static const QRegularExpression minuscula(QStringLiteral("[a-z]"));
    static const QRegularExpression mayuscula(QStringLiteral("[A-Z]"));
    static const QRegularExpression digito(QStringLiteral("[0-9]"));
    return clave.size() > 7 && !especial.match(clave).hasMatch() && minuscula.match(clave).hasMatch() &&
           mayuscula.match(clave).hasMatch() && digito.match(clave).hasMatch();
}

QString LoginRules::rolUsuario()
{
    db::Query rol(DatosCAux().IBCBDActual, QStringLiteral("SELECT ROL FROM USUARIOS WHERE USUID = :USUID"));
    return rol.bind(QStringLiteral("USUID"), GlobalC().gusuario).open().field(0).asString().trimmed();
}

bool LoginRules::ValidaModulo()
{
    static const std::pair<const char*, const char*> kModulos[] = {
        {"CONTABILIDAD", "XD3"}, {"FACTURACION", "XD4"}, {"INVENTARIO", "XD5"}, {"CARTERA", "XD6"}, {"TESORERIA", "XD7"}};
    TGlobalC& g = GlobalC();
    const QString guardado = SettingsStore::LeeVar(QStringLiteral("GMODULOACTIVO") + g.gnomusuario);
    const bool todos =
        g.gadmin || Permissions::Permiso(QStringLiteral("ADM"), false) || rolUsuario() == QLatin1String("ADMIN");

    QStringList permitidos;
    for (const auto& [modulo, negacion] : kModulos)
        if (todos || !Permissions::Permiso(QLatin1String(negacion), false)) permitidos << QLatin1String(modulo);
    if (permitidos.isEmpty()) return false;
    if (!permitidos.contains(g.gmoduloactivo))
        g.gmoduloactivo = permitidos.contains(guardado) ? guardado : permitidos.first();
    return true;
}

}  // namespace qor
