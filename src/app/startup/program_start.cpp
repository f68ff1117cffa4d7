#include "app/startup/program_start.h"

#include "app/menu/menu_actions.h"
#include "app/startup/database_path.h"
#include "app/startup/engine_version.h"
#include "app/startup/password_login.h"
#include "app/startup/startup_sequence.h"
#include "core/lib/lib.h"
#include "core/services/installation_settings.h"
#include "core/services/protected_settings.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/data_module.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QString q(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}

}  // namespace

ProgramStart::ProgramStart(ModoInicio modo, PantallasInicio pantallas)
    : modo_(std::move(modo)), pantallas_(std::move(pantallas))
{
}

bool ProgramStart::inicioServidor() const
{
    return modo_.servidor() && SettingsStore::LeeVar(q(kInicioServidor)) == QLatin1String("S");
}

ProgramStart::Fin ProgramStart::ejecutar()
{
    TGlobalC& g = GlobalC();
    if (!(modo_.servidor() ? DatabasePath::RutaBDSocket() : DatabasePath::RutaBD())) return Fin::Error;
    ensureInstallationSecrets(DatosCAux().IBCBDAdmin);  // an installation from before they existed
    g.gconfiguracionCont = false;
    g.gconfiguracionFact = false;
    g.gconfiguracionInv = false;
    g.gconfiguracionCar = false;
    g.gconfiguracionTes = false;
    g.gNomErrores = QStringLiteral("advertencias.log");
    if (modo_.servidorConEmpresa()) g.gEmpresaDefecto = modo_.vparametro2;

    startup::abrirEmpresaInicial(pantallas_.seleccionarEmpresa, modo_.servidor());
    startup::verificarMotor();
    if (g.gsalir) return Fin::Error;

    const bool scriptDespues = SettingsStore::LeeVar(QStringLiteral("GLOGINPERSOINICIO")) == QLatin1String("S");
    if (modo_.script() && !scriptDespues) {
        ejecutarScript();
        g.gsalir = true;
        return Fin::Terminar;
    }
    if (!login()) g.gusuario.clear();
    if (!g.gusuario.isEmpty() && modo_.script() && scriptDespues) {
        ejecutarScript();
        g.gusuario.clear();
    }
    if (g.gusuario.isEmpty()) return Fin::Terminar;

    prepararTransacciones();
    if (!startup::derechoDeEntrada()) return Fin::Terminar;

    const bool sucok = pantallas_.sucursalPeriodo && pantallas_.sucursalPeriodo(!modo_.servidorConEmpresa());
    if (!sucok) {
        ui::dialogs().warning(QStringLiteral("El Usuario no tiene permiso para entrar a esta Sucursal "));
        return Fin::Terminar;
    }
    startup::registrarEntrada();
    if (pantallas_.conectarPrincipal) pantallas_.conectarPrincipal();

    // the unattended jobs of these modes belong to services this version does not have
    if (inicioServidor() || modo_.apiSpeed()) {
        ui::dialogs().warning(q(modo_.apiSpeed() ? kApiSpeedNoDisponible : kServidorNoDisponible));
        g.gusuario.clear();
        return Fin::Terminar;
    }
    return Fin::BucleEventos;
}

bool ProgramStart::login()
{
    TGlobalC& g = GlobalC();
    g.gusuario.clear();
    if (inicioServidor()) {
        // the installation's service user, with its own password: never a user without one
        return PasswordLogin::usuarioSWE(SettingsStore::LeeVar(q(kUsuarioServidor)),
                                         ProtectedSettings::LeeVarSecreta(q(kClaveServidor)));
    }
    if (pantallas_.login) pantallas_.login();
    return !g.gusuario.isEmpty();
}

void ProgramStart::ejecutarScript()
{
    bool existe = false;
    try {
        db::Query s(DatosCAux().IBCBDActual,
                    QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE UPPER(NOMSCRIPT) = :NOMBRE"));
        existe = s.bind(QStringLiteral("NOMBRE"), modo_.vparametro).open().field(0).asInteger() > 0;
    } catch (const db::DbError&) {
        existe = false;
    }
    if (!existe) {
        ui::dialogs().error(q(kAccesoDirectoNoValido));
        return;
    }
    if (!ScriptEvents::eventosDisponibles()) {
        ui::dialogs().error(q(menu::kEventosNoDisponibles));
        return;
    }
    ScriptEvents::EjecutarEvento(modo_.vparametro);
}

void ProgramStart::prepararTransacciones()
{
    TGlobalC& g = GlobalC();
    TDatosCAux& aux = DatosCAux();
    TLib& lib = Lib();
    lib.SetWriteTranInDataSet(aux.IBCBDActual, g.IBCTD, &aux.Modulo);
    lib.SetWriteTranInDataSet(aux.IBCBDOficial, g.IBCTDOFI, &aux.Modulo);
    lib.SetWriteTranInDataSet(aux.IBCBDAnterior, g.IBCTDANT, &aux.Modulo);
    if (data::DataModule* fibc = data::DataModule::find(QStringLiteral("TDatosFIBC")))
        lib.SetWriteTranInDataSet(aux.IBCBDActual, g.IBCTD, fibc);
}

}  // namespace qor
