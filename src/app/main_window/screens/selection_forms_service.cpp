#include "app/main_window/screens/selection_forms_service.h"

#include <QFont>

#include "accounting/screens/account_selection_form.h"
#include "core/forms/screen_registry.h"
#include "core/forms/selection_form.h"
#include "platform/widgets/db_grid.h"

namespace qor {

void QtSelectionForms::mostrarSeleccion(const ListaSeleccion& lista)
{
    TfrmMaestraSel& f = Screens::get<TfrmMaestraSel>();
    f.preparar(lista);
    const QFont antes = f.DBGdDatos->font();
    if (lista.alturaFuente != 0) {
        QFont fuente = antes;
        fuente.setPixelSize(std::abs(lista.alturaFuente));
        f.DBGdDatos->setFont(fuente);
    }
    f.exec();
    f.DBGdDatos->setFont(antes);  // the next use shows the usual font
}

void QtSelectionForms::mostrarCuentasTercero(const ListaSeleccion& lista)
{
    TfrmMaestraSelTer& f = Screens::get<TfrmMaestraSelTer>();
    f.preparar(lista);
    f.multiSeleccion = false;
    f.terid = lista.terid;
    f.exec();
}

void installSelectionForms()
{
    setSelectionForms(std::make_shared<QtSelectionForms>());
}

}  // namespace qor
