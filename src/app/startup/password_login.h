#pragma once
// The rules of the login form "Inicio de Sesión", without its window: the user is looked up
// in USUARIOS, the password checked against its stored hash (a user still on the earlier
// program's digest is sent to the administrator; repeated failures make each attempt
// wait, app/startup/login_throttle.h), a new password checked and stored when the user
// changes it (or must: too old, or none set yet), and the branch the company opened in
// checked against the user's branches. On success the user is left in
// TGlobalC (gusuario, gnomusuario, gadmin, gsucpermitida). Every message goes through the
// dialog service; the answer says which field to put the focus on.

#include <QString>
#include <optional>

namespace qor {

class PasswordLogin {
public:
    enum class Campo { Ninguno, Usuario, Clave, ClaveNueva, Confirmacion };
    enum class Grupo { SinCambio, Mostrar, Ocultar };  // the group "Cambiar Contraseña"

    struct Entrada {
        QString usuario;
        QString clave;
        QString nueva;
        QString confirmacion;
        bool cambioVisible = false;  // the change group is shown
    };
    struct Respuesta {
        Grupo grupo = Grupo::SinCambio;
        Campo foco = Campo::Ninguno;
        bool aceptado = false;  // the user is logged in: the form closes
    };

    // The form is shown.
    void iniciar();
    // The user field is left: a change is demanded when the password is older than the
    // setting "GTIEMPOCONTRASEÑA" allows (or was never changed).
    Respuesta salirUsuario(const QString& usuario);
    // The button "Ca&mbiar": shows the change group unless the user may not change it.
    Respuesta cambiar(const QString& usuario);
    // The button "Aceptar".
    Respuesta aceptar(const Entrada& entrada);
    // "Cancelar" or Escape: nobody is logged in.
    void cancelar();
    bool actualizar() const { return actualizar_; }

    // The unattended login of the embedded HTTP-server start, with the service user that the
    // installation configures; false (after the form's message) when it is refused.
    static bool usuarioSWE(const QString& usuario, const QString& clave);

private:
    struct Usuario {
        int usuid = 0;
        QString nombre;
        QString clave;
        QString inactivo;
    };
    enum class Verificacion { Correcta, Anterior, SinClave, Incorrecta };

    static std::optional<Usuario> buscar(const QString& nombre);
    // The user of the name, when active and existing (else its warning).
    static std::optional<Usuario> usuarioActivo(const QString& nombre);
    // Checks the password (after the wait its name's failures ask for) and counts the
    // failure or ends the series; a digest of the earlier program is never checked.
    static Verificacion verificar(const Usuario& u, const QString& clave);
    static bool guardarClave(const Usuario& u, const QString& clave, bool cambio);
    // Steps common to the form and the unattended login, after the password passed.
    static Respuesta entrar(const Usuario& u);

    bool actualizar_ = false;  // a password change is being demanded
};

}  // namespace qor
