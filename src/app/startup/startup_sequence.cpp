#include "app/startup/startup_sequence.h"

#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::startup {

bool abrirEmpresaInicial(const std::function<void()>& dialogoEmpresas, bool servidor)
{
    TGlobalC& g = GlobalC();
    if (!g.gEmpresaDefecto.isEmpty()) {
        if (!g.SeleccionarEmpresa(g.gEmpresaDefecto)) {
            ui::dialogs().warning(QStringLiteral("Empresa Seleccionada por Defecto No Existe!!!"));
            g.gsalir = true;
            return false;
        }
        ui::ProgressScope barra(QStringLiteral("Abriendo Empresa...."));
        ui::progress().setItem(QStringLiteral("Un momento por favor..."));
        if (servidor)
            g.AbrirEmpresaSocket(g.gEmpresaDefecto);
        else
            g.AbrirEmpresa();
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
