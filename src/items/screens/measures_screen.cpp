#include "items/screens/measures_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TMedidas::TMedidas(QWidget* parent)
    : CatalogoArticulos(DatosI().TMedida,
                        {.porTallaColor = true, .enfocarSiguiente = false, .teclasIgnoradas = QStringLiteral("',Ññ")},
                        parent)
{
    setObjectName(QStringLiteral("TMedidas"));
    setWindowTitle(QStringLiteral("Medidas"));
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(50);
    // the measure is its own code: both search choices look at it
    declarar({.dataset = &DatosI().TMedida,
              .campoClave = QStringLiteral("CODMEDIDA"),
              .consultaBase = QStringLiteral("SELECT * FROM medida"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODMEDIDA")},
                            {QStringLiteral("Descripción"), QStringLiteral("CODMEDIDA")}},
              .columnas = {{QStringLiteral("CODMEDIDA"), QStringLiteral("Código"), 300}},
              .permisos = {QStringLiteral("341"), QStringLiteral("342"), QStringLiteral("344")},
              .campoRespuesta = QStringLiteral("CODMEDIDA")});
}

}  // namespace qor
