#include "items/screens/day_discounts_screen.h"

#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TDescDias::TDescDias(QWidget* parent) : CatalogoArticulos(DatosI().TDescuentoDia, {}, parent)
{
    setObjectName(QStringLiteral("TDescDias"));
    setWindowTitle(QStringLiteral("Descuento Por Días"));
    EdCampo1->setMaxLength(2);
    DBPorc = campoTexto("DBPorc", QStringLiteral("PORC"), QStringLiteral("Descuento (%)"), 0, false);
    declarar({.dataset = &DatosI().TDescuentoDia,
              .campoClave = QStringLiteral("DIAS"),
              .etiquetaClave = QStringLiteral("Días"),
              .consultaBase = QStringLiteral("SELECT * FROM descdias"),
              .busquedas = {{QStringLiteral("Días"), QStringLiteral("DIAS")},
                            {QStringLiteral("Porcentaje"), QStringLiteral("PORC")}},
              .columnas = {{QStringLiteral("DIAS"), QStringLiteral("Días"), 80},
                           {QStringLiteral("PORC"), QStringLiteral("Porcentaje"), 100}}});
}

void TDescDias::btnExportaClick()
{
    data::Dataset& ds = DatosI().TDescuentoDia;
    if (!ds.active()) return;
    GlobalC().gexporta = ds.isEmpty() ? QString() : descuentoDiaTexto(ds);
    close();
}

}  // namespace qor
