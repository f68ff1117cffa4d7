#include "app/startup/login_rules.h"

#include <QRegularExpression>

#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"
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

bool LoginRules::validarsuc(const QString& codsuc) const
{
    if (gsucpermitida.isEmpty()) return true;
    for (const QString& s : gsucpermitida.split(QLatin1Char(',')))
        if (!s.isEmpty() && s == codsuc) return true;
    return false;
}

QString LoginRules::rolUsuario()
{
    db::Query rol(DatosCAux().IBCBDActual, QStringLiteral("SELECT ROL FROM USUARIOS WHERE USUID = :USUID"));
    return rol.bind(QStringLiteral("USUID"), gusuario).open().field(0).asString().trimmed();
}

bool LoginRules::ValidaModulo()
{
    static const std::pair<const char*, const char*> kModulos[] = {
        {"CONTABILIDAD", "XD3"}, {"FACTURACION", "XD4"}, {"INVENTARIO", "XD5"}, {"CARTERA", "XD6"}, {"TESORERIA", "XD7"}};
    TGlobalC& g = GlobalC();
    const QString guardado = g.LeeVar(QStringLiteral("GMODULOACTIVO") + gnomusuario);
    const bool todos = gadmin || g.Permiso(QStringLiteral("ADM"), false) || rolUsuario() == QLatin1String("ADMIN");

    QStringList permitidos;
    for (const auto& [modulo, negacion] : kModulos)
        if (todos || !g.Permiso(QLatin1String(negacion), false)) permitidos << QLatin1String(modulo);
    if (permitidos.isEmpty()) return false;
    if (!permitidos.contains(gmoduloactivo))
        gmoduloactivo = permitidos.contains(guardado) ? guardado : permitidos.first();
    return true;
}

}  // namespace qor
