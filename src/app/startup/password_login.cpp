#include "app/startup/password_login.h"

#include "app/startup/login_rules.h"
#include "app/startup/login_throttle.h"
#include "app/startup/password_hash.h"
#include "app/startup/setting_dates.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/services/shell_helpers.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const QString kIncorrecto = QStringLiteral("Password Incorrecto!!!");
const QString kSinClave = QStringLiteral("Debe Asignar una Contraseña para poder Ingresar.");

QString usuid(int id)
{
    return QString::number(id);
}

// The earlier program's digest lets in any password of the same weighted sum: a user still
// on it enters no more until an administrator sets a new password.
QString claveAnterior(const QString& nombre)
{
    return QStringLiteral("La contraseña del usuario ") + nombre +
           QStringLiteral(" está guardada con un método anterior que ya no se acepta.\n"
                          "Solicite al administrador que le asigne una nueva contraseña.");
}

// Permiso for the user being looked at, not for whoever logged in before.
QString noExiste(const QString& nombre)
{
    return QStringLiteral("Usuario ") + nombre + QStringLiteral(" NO EXISTE!!!");
}

bool negadoCambio()
{
    TGlobalC& g = GlobalC();
    const bool admin = g.gadmin;
    g.gadmin = false;
    bool negado = false;
    try {
        negado = Permissions::Permiso(QStringLiteral("Z92"), false);
    } catch (...) {
        g.gadmin = admin;
        throw;
    }
    g.gadmin = admin;
    return negado;
}

}  // namespace

std::optional<PasswordLogin::Usuario> PasswordLogin::buscar(const QString& nombre)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT USUID, NOMBRE, CLAVE, INACTIVO FROM USUARIOS WHERE NOMBRE = :NOMBRE"));
    q.bind(QStringLiteral("NOMBRE"), nombre).open();
    if (q.eof()) return std::nullopt;
    return Usuario{q.field(0).asInteger(), q.field(1).asString(), q.field(2).asString().trimmed(),
                   q.field(3).asString().trimmed()};
}

std::optional<PasswordLogin::Usuario> PasswordLogin::usuarioActivo(const QString& nombre)
{
    const std::optional<Usuario> u = buscar(nombre);
    if (u && u->inactivo == QLatin1String("S")) {
        ui::dialogs().warning(QStringLiteral("Usuario ") + nombre + QStringLiteral(" ESTA INACTIVO!!!"));
        return std::nullopt;
    }
    if (!u) ui::dialogs().warning(noExiste(nombre));
    return u;
}

PasswordLogin::Verificacion PasswordLogin::verificar(const Usuario& u, const QString& clave)
{
    if (PasswordHash::isLegacyDigest(u.clave)) return Verificacion::Anterior;
    LoginThrottle::antesDeVerificar(u.nombre);
    Verificacion v = Verificacion::Incorrecta;
    if (clave.isEmpty())
        v = u.clave.isEmpty() ? Verificacion::SinClave : Verificacion::Incorrecta;
    else if (PasswordHash::verify(clave, u.clave))
        v = Verificacion::Correcta;
    if (v == Verificacion::Incorrecta)
        LoginThrottle::fallo(u.nombre);
    else if (v == Verificacion::Correcta)
        LoginThrottle::acierto(u.nombre);
    return v;
}

bool PasswordLogin::guardarClave(const Usuario& u, const QString& clave, bool cambio)
{
    const QString hash = PasswordHash::hash(clave);
    db::Connection& c = DatosCAux().IBCBDActual;
    for (int intento = 1;; ++intento) {
        try {
            db::UnitOfWork uow(c, QStringLiteral("CLAVE"));
            db::Query(c, QStringLiteral("UPDATE USUARIOS SET CLAVE = :CLAVE WHERE USUID = :USUID"), &uow.transaction())
                .bind(QStringLiteral("CLAVE"), hash)
                .bind(QStringLiteral("USUID"), u.usuid)
                .exec();
            // the earlier program's salt means nothing to a hash
            db::Query(c, QStringLiteral("DELETE FROM VARIOS WHERE VARIAB = :VARIAB"), &uow.transaction())
                .bind(QStringLiteral("VARIAB"), QStringLiteral("NV") + usuid(u.usuid))
                .exec();
            if (cambio)
                db::Query(c,
                          QStringLiteral("UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES (:VARIAB, :CONTENIDO) "
                                         "MATCHING (VARIAB)"),
                          &uow.transaction())
                    .bind(QStringLiteral("VARIAB"), QStringLiteral("GFECACTCONT") + usuid(u.usuid))
                    .bind(QStringLiteral("CONTENIDO"), textoDeAjuste(QDate::currentDate()))
                    .exec();
            uow.commit();
            return true;
        } catch (const db::DbError& e) {
            if (e.isLockConflict() && intento < 3) {
                Lib().pausaReintento();
                continue;
            }
            if (cambio) ui::dialogs().error(e.text());
            return false;
        }
    }
}

void PasswordLogin::iniciar()
{
    actualizar_ = false;
    GlobalC().gusuario.clear();
}

void PasswordLogin::cancelar()
{
    GlobalC().gusuario.clear();
}

PasswordLogin::Respuesta PasswordLogin::salirUsuario(const QString& usuario)
{
    actualizar_ = false;
    Respuesta r{Grupo::Ocultar, Campo::Ninguno, false};
    const std::optional<Usuario> u = buscar(usuario.trimmed());
    if (!u) return r;
    bool ok = false;
    const int plazo = SettingsStore::LeeVar(QStringLiteral("GTIEMPOCONTRASEÑA")).trimmed().toInt(&ok);
    if (!ok || plazo <= 0) return r;
    const std::optional<int> dias = diasDesde(SettingsStore::LeeVar(QStringLiteral("GFECACTCONT") + usuid(u->usuid)));
    if (dias && *dias < plazo) return r;
    actualizar_ = true;
    Respuesta c = cambiar(usuario);
    c.grupo = c.grupo == Grupo::Mostrar ? Grupo::Mostrar : Grupo::Ocultar;
    c.foco = Campo::Clave;
    return c;
}

PasswordLogin::Respuesta PasswordLogin::cambiar(const QString& usuario)
{
    // the permission is read by the user's key: without a known user there is nothing to ask
    const QString nombre = usuario.trimmed();
    if (nombre.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Digitar Usuario"));
        return {Grupo::SinCambio, Campo::Usuario, false};
    }
    const std::optional<Usuario> u = buscar(nombre);
    if (!u) {
        ui::dialogs().warning(noExiste(nombre));
        return {Grupo::SinCambio, Campo::Usuario, false};
    }
    GlobalC().gusuario = usuid(u->usuid);
    if (negadoCambio() && usuario.trimmed() != QLatin1String("ADMIN")) {
        ui::dialogs().message(QStringLiteral("No Tiene Permiso Para Cambiar Contraseña."));
        return {Grupo::SinCambio, Campo::Clave, false};
    }
    Respuesta r{Grupo::Mostrar, Campo::ClaveNueva, false};
    if (actualizar_) {
        ui::dialogs().warning(QStringLiteral("Por Criterios del Administrador Debe Actualizar su Contraseña"));
        r.foco = Campo::Clave;
    }
    return r;
}

PasswordLogin::Respuesta PasswordLogin::aceptar(const Entrada& e)
{
    const QString nombre = e.usuario.trimmed();
    if (nombre.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Digitar Usuario"));
        return {Grupo::SinCambio, Campo::Usuario, false};
    }
    const std::optional<Usuario> u = usuarioActivo(nombre);
    if (!u) return {Grupo::SinCambio, Campo::Usuario, false};
    const Verificacion v = verificar(*u, e.clave);
    if (v == Verificacion::Incorrecta || v == Verificacion::Anterior) {
        ui::dialogs().warning(v == Verificacion::Anterior ? claveAnterior(u->nombre) : kIncorrecto);
        return {Grupo::SinCambio, Campo::Clave, false};
    }
    if (actualizar_ && (e.nueva.isEmpty() || e.confirmacion.isEmpty())) {
        ui::dialogs().warning(QStringLiteral("Debe Actualizar su Contraseña"));
        return {Grupo::SinCambio, Campo::Clave, false};
    }
    const bool cambio = e.cambioVisible && (!e.nueva.isEmpty() || !e.confirmacion.isEmpty());
    // an empty password is never enough to enter: the user sets one first
    if (v == Verificacion::SinClave && !cambio) {
        ui::dialogs().warning(kSinClave);
        return {Grupo::SinCambio, Campo::Clave, false};
    }
    if (cambio) {
        if (e.nueva != e.confirmacion) {
            ui::dialogs().warning(QStringLiteral("Confirmación de la Contraseña No Coincide!!!"));
            return {Grupo::SinCambio, Campo::Confirmacion, false};
        }
        if (!LoginRules::ValidarClave(e.nueva)) {
            ui::dialogs().warning(QStringLiteral(
                "La nueva contraseña NO es Valida.\n\rDebe cumplir las Siguientes Condiciones: \n\r - Minimo 8 "
                "caracteres. \n\r - Debe contener al Menos una Mayuscula \n\r - Debe contener al Menos una "
                "Minuscula.\n\r - Debe contener al Menos un Número.\n\r - NO puede contener Caracteres Especiales."));
            return {Grupo::SinCambio, Campo::Confirmacion, false};
        }
        if (!guardarClave(*u, e.nueva, true)) return {Grupo::SinCambio, Campo::Clave, false};
        GlobalC().gusuario = usuid(u->usuid);
        AuditLog::AddLog(QStringLiteral("000"),
                         QStringLiteral("Cambio de Contraseña anterior del usuario  ") + u->nombre);
        actualizar_ = false;
    } else if (PasswordHash::needsRehash(u->clave)) {
        guardarClave(*u, e.clave, false);  // when it fails, the next login tries again
    }
    return entrar(*u);
}

PasswordLogin::Respuesta PasswordLogin::entrar(const Usuario& u)
{
    TGlobalC& g = GlobalC();
    g.gusuario = usuid(u.usuid);
    g.gnomusuario = u.nombre;
    db::Query adm(DatosCAux().IBCBDActual,
                  QStringLiteral("SELECT COUNT(*) FROM DEUSUARIOS WHERE USUID = :USUID AND CODIGO = 'ADM'"));
    g.gadmin = adm.bind(QStringLiteral("USUID"), u.usuid).open().field(0).asInteger() > 0;
    g.gsucpermitida = SettingsStore::LeeVar(QStringLiteral("GSUCUSU") + u.nombre);
    if (!g.gcodsuc.isEmpty() && !Permissions::validarsuc(g.gcodsuc)) {
        ui::dialogs().warning(QStringLiteral("El Usuario no tiene permiso para entrar a esta Sucursal "));
        return {};
    }
    ShellHelpers::verificaTempo();
    g.gNomErrores = QStringLiteral("advertencias.log");
    return {Grupo::SinCambio, Campo::Ninguno, true};
}

bool PasswordLogin::usuarioSWE(const QString& usuario, const QString& clave)
{
    TGlobalC& g = GlobalC();
    g.gusuario.clear();
    const QString nombre = usuario.trimmed().isEmpty() ? QStringLiteral("ADMIN") : usuario.trimmed();
    const std::optional<Usuario> u = usuarioActivo(nombre);
    if (!u) return false;
    const Verificacion v = verificar(*u, clave);
    if (v != Verificacion::Correcta) {
        ui::dialogs().warning(v == Verificacion::SinClave  ? kSinClave
                              : v == Verificacion::Anterior ? claveAnterior(u->nombre)
                                                            : kIncorrecto);
        return false;
    }
    if (PasswordHash::needsRehash(u->clave)) guardarClave(*u, clave, false);
    if (entrar(*u).aceptado) return true;
    g.gusuario.clear();
    return false;
}

}  // namespace qor
