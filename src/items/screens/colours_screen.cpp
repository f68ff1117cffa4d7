#include "items/screens/colours_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TColoresFac::TColoresFac(QWidget* parent)
    : CatalogoArticulos(DatosI().TColor, {.porTallaColor = true, .teclasIgnoradas = QStringLiteral("',Ññ")}, parent)
{
    setObjectName(QStringLiteral("TColoresFac"));
    setWindowTitle(QStringLiteral("Colores"));
    enMayusculas(EdCampo1);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("DESCOLOR"), QStringLiteral("Descripción"), 100);
    declarar({.dataset = &DatosI().TColor,
              .campoClave = QStringLiteral("CODCOLOR"),
              .consultaBase = QStringLiteral("SELECT * FROM Color"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODCOLOR")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCOLOR"), true}},
              .columnas = {{QStringLiteral("CODCOLOR"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESCOLOR"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("341"), QStringLiteral("342"), QStringLiteral("344")},
              .campoRespuesta = QStringLiteral("CODCOLOR")});
}

}  // namespace qor
