#include "app/main_window/screens/program_screens.h"

#include <QPointer>

#include "app/main_window/screens/principal_form.h"
#include "app/startup/companion_info.h"
#include "app/startup/screens/branch_period_form.h"
#include "app/startup/screens/companion_forms.h"
#include "app/startup/screens/company_selection_form.h"
#include "app/startup/screens/password_form.h"
#include "app/startup/screens/sayings_form.h"
#include "core/forms/menu_screens.h"
#include "core/forms/screen_registry.h"
#include "core/session/global_c.h"

namespace qor {

PantallasInicio pantallasInicio(TPrincipalC& principal)
{
    QPointer<TPrincipalC> p(&principal);
    PantallasInicio s;
    s.seleccionarEmpresa = [] {
        TSelEmpresaSig dialogo;
        dialogo.exec();
    };
    s.login = [] {
        TPassword login;
        login.exec();
    };
    s.sucursalPeriodo = [](bool mostrar) {
        TfrmSucPer dialogo;
        if (mostrar)
            dialogo.exec();
        else
            dialogo.BtnAceptarClick();
        return dialogo.gsucok();
    };
    s.conectarPrincipal = [p] {
        if (p) p->Conectar(true);
    };
    return s;
}

void registrarPantallasInicio()
{
    registrarPantallaMenu<TPiensa>(QStringLiteral("TPiensa"));
    registrarPantallaMenu<TAsesoresQOR>(QStringLiteral("TAsesoresQOR"));
    registrarPantallaMenu<TAcercaDeSig>(QStringLiteral("TAcercaDeSig"));
    registrarPantallaMenu<TfrmAcercade>(QStringLiteral("TfrmAcercade"));
    GlobalC().ganchosCache.abrirInfoSAC = [](const QDate& hoy) {
        InfoSAC::AbrirInfoSAC(hoy, [] { Screens::showModal<TAsesoresQOR>(); });
    };
}

}  // namespace qor
