#include "items/screens/customs_subheadings_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TConCertProv::TConCertProv(QWidget* parent) : CatalogoArticulos(DatosI().TCodCP, {.codigosSistema = {}}, parent)
{
    setObjectName(QStringLiteral("TConCertProv"));
    setWindowTitle(QStringLiteral("Subpartidas Arancelarias"));
    EdCampo1->setMaxLength(30);
    DBNombre = campoTexto("DBNombre", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 200, false);
    declarar({.dataset = &DatosI().TCodCP,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM CODCP"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 120},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 340}},
              .campoRespuesta = QStringLiteral("CODIGO")});
}

}  // namespace qor
