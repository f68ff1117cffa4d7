#include "items/screens/brands_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TMarcaArticulo::TMarcaArticulo(QWidget* parent)
    : CatalogoArticulos(DatosI().TmarcaArt, {.codigosSistema = {}}, parent)
{
    setObjectName(QStringLiteral("TMarcaArticulo"));
    setWindowTitle(QStringLiteral("Marca de Artículos"));
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(10);
    DBdescripcion = campoTexto("DBdescripcion", QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 240);
    declarar({.dataset = &DatosI().TmarcaArt,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM MARCAART"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIP")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 300}},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Marca no Encontrada!!!")});
}

}  // namespace qor
