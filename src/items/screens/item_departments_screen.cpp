#include "items/screens/item_departments_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

// The department "00" is never edited (its rules refuse the edit), so its code needs no rule
// here; the code edit takes every key.
TDeptoArt::TDeptoArt(QWidget* parent) : CatalogoArticulos(DatosI().TDeptoArt, {.teclasIgnoradas = {}}, parent)
{
    setObjectName(QStringLiteral("TDeptoArt"));
    setWindowTitle(QStringLiteral("Departamento Del Articulo"));
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(6);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 9);
    declarar({.dataset = &DatosI().TDeptoArt,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM DEPTOART"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIP")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("801"), QStringLiteral("802"), QStringLiteral("804")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Departamento no Encontrado!!!")});
}

}  // namespace qor
