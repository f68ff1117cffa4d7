#include "items/screens/sizes_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TTallas::TTallas(QWidget* parent)
    : CatalogoArticulos(DatosI().TTalla, {.porTallaColor = true, .teclasIgnoradas = QStringLiteral("',Ññ")}, parent)
{
    setObjectName(QStringLiteral("TTallas"));
    setWindowTitle(QStringLiteral("Tallas"));
    EdCampo1->setMaxLength(2);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("DESTALLA"), QStringLiteral("Descripción"), 10, false);
    declarar({.dataset = &DatosI().TTalla,
              .campoClave = QStringLiteral("CODTALLA"),
              .consultaBase = QStringLiteral("SELECT * FROM Talla"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODTALLA")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESTALLA"), true}},
              .columnas = {{QStringLiteral("CODTALLA"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESTALLA"), QStringLiteral("Descripción"), 300}},
              .campoRespuesta = QStringLiteral("CODTALLA")});
}

}  // namespace qor
