#include "app/startup/startup_sequence.h"

#include "app/startup/company_opening.h"
#include "app/startup/login_rules.h"
#include "core/services/audit_log.h"
#include "core/services/permissions.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::startup {

bool abrirEmpresaInicial(const std::function<void()>& dialogoEmpresas, bool servidor)
{
    TGlobalC& g = GlobalC();
    if (!g.gEmpresaDefecto.isEmpty()) {
        if (!CompanyOpening::SeleccionarEmpresa(g.gEmpresaDefecto)) {
            ui::dialogs().warning(QStringLiteral("Empresa Seleccionada por Defecto No Existe!!!"));
            g.gsalir = true;
            return false;
        }
        ui::ProgressScope barra(QStringLiteral("Abriendo Empresa...."));
        ui::progress().setItem(QStringLiteral("Un momento por favor..."));
        if (servidor)
            CompanyOpening::AbrirEmpresaSocket(g.gEmpresaDefecto);
        else
            CompanyOpening::AbrirEmpresa();
    } else if (dialogoEmpresas) {
        g.gsalir = true;  // the dialog clears it when it opens a company
        dialogoEmpresas();
    } else {
        g.gsalir = true;
    }
    // a company that could not be connected ends the start as well
    if (!DatosCAux().IBCBDActual.isOpen()) g.gsalir = true;
    return !g.gsalir;
}

bool derechoDeEntrada()
{
    TGlobalC& g = GlobalC();
    const QString vrol = LoginRules::rolUsuario();
    const bool puede = LoginRules::ValidaModulo();
    if (!puede && !g.gadmin && !Permissions::Permiso(QStringLiteral("ADM"), false) && vrol != QLatin1String("ADMIN")) {
        ui::dialogs().warning(QStringLiteral("El Usuario no Tiene Permiso para Ingresar a la Aplicacion "));
        return false;
    }
    return true;
}

void registrarEntrada()
{
    TGlobalC& g = GlobalC();
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("E/S Entra a Módulo de ") + g.gmoduloactivo);
}

}  // namespace qor::startup
