#include "app/startup/startup_sequence.h"

#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::startup {

bool abrirEmpresaInicial()
{
    TGlobalC& g = GlobalC();
    if (!g.gEmpresaDefecto.isEmpty()) {
        if (!g.SeleccionarEmpresa(g.gEmpresaDefecto)) {
            ui::dialogs().warning(QStringLiteral("Empresa Seleccionada por Defecto No Existe!!!"));
            g.gsalir = true;
            return false;
        }
    } else {
        const QString ultima = g.LeeVarAd(QStringLiteral("ULTEMP"));
        const bool elegida = (!g.gCodEmp.isEmpty() && g.SeleccionarEmpresa(g.gCodEmp)) ||
                             (!ultima.isEmpty() && g.SeleccionarEmpresa(ultima));
        if (!elegida) {
            const std::optional<EmpresaRow> primera = EmpresaRow::primera(DatosCAux().IBCBDAdmin);
            if (!primera) {
                ui::dialogs().warning(QStringLiteral("No hay empresas registradas en la base de administración."));
                return false;
            }
            g.empresaActual = *primera;
        }
    }
    {
        ui::ProgressScope barra(QStringLiteral("Abriendo Empresa...."));
        ui::progress().setItem(QStringLiteral("Un momento por favor..."));
        g.AbrirEmpresa();
    }
    // a company that could not be connected ends the start as well
    return !g.gsalir && DatosCAux().IBCBDActual.isOpen();
}

bool derechoDeEntrada()
{
    TGlobalC& g = GlobalC();
    const QString vrol = g.rolUsuario();
    const bool puede = g.ValidaModulo();
    if (!puede && !g.gadmin && !g.Permiso(QStringLiteral("ADM"), false) && vrol != QLatin1String("ADMIN")) {
        ui::dialogs().warning(QStringLiteral("El Usuario no Tiene Permiso para Ingresar a la Aplicacion "));
        return false;
    }
    return true;
}

void registrarEntrada()
{
    TGlobalC& g = GlobalC();
    g.AddLog(QStringLiteral("000"), QStringLiteral("E/S Entra a Módulo de ") + g.gmoduloactivo);
}

}  // namespace qor::startup
