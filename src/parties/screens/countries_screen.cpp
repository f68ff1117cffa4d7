#include "parties/screens/countries_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TPais::TPais(QWidget* parent) : CatalogoTerceros(DatosI().TPais, parent)
{
    setObjectName(QStringLiteral("TPais"));
    setWindowTitle(QStringLiteral("Paises"));
    data::Dataset& ds = DatosI().TPais;
    sistema = {.codigoBorrado = QStringLiteral("CO"), .codigoFijo = QStringLiteral("CO")};
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(5);
    EdCODEXOGENA = campoTexto("EdCODEXOGENA", QStringLiteral("CODEXOGENA"), QStringLiteral("Código Exógena"), 5);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 25);
    DBCodSISPRO = campoTexto("DBCodSISPRO", QStringLiteral("CODSISPRO"), QStringLiteral("Cod. Sispro"), 3);
    trasCodigo = DBDescripcion;
    alEntrar(EdCampo1, [this] {
        if (codigoActual() == QLatin1String("00") && !editando()) enfocar(EdCODEXOGENA);
    });
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM PAIS"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 300}},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Pais no Encontrado!!!")});
}

}  // namespace qor
