#include "accounting/master_rules.h"

namespace qor {

void enlazarReglasMaestros(TDatosC& d)
{
    enlazarCentros(d);
    enlazarAreas(d);
    enlazarFuentesRecurso(d);
    enlazarCatalogosMenores(d);
    enlazarCierresPorCentro(d);
    enlazarListasPrecio(d);
    enlazarPantallasTactiles(d);
    enlazarReportesNiif(d);
    enlazarConceptosNiif(d);
    enlazarImagenes(d);
    enlazarFondos(d);
}

}  // namespace qor
