#include "parties/screens/communication_companies_screen.h"

#include "items/api/datos_i.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TEmpComunica::TEmpComunica(QWidget* parent) : CatalogoTerceros(DatosI().TEmpComunica, parent)
{
    setObjectName(QStringLiteral("TEmpComunica"));
    setWindowTitle(QStringLiteral("Empresas de Comunicaciones"));
    data::Dataset& ds = DatosI().TEmpComunica;
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(6);
    DBNombre = campoTexto("DBNombre", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 40);
    DBTelefono = campoTexto("DBTelefono", QStringLiteral("TELEFONO"), QStringLiteral("Teléfono"), 20);
    DBObservaciones = nuevo<ui::DBMemo>(pnFicha, "DBObservaciones");
    DBObservaciones->setField(&ds, QStringLiteral("OBSERV"));
    agregarCampo(QStringLiteral("Observaciones"), DBObservaciones);
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM EMPCOMUNICA"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")},
                            {QStringLiteral("Teléfono"), QStringLiteral("TELEFONO")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 70},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 250},
                           {QStringLiteral("TELEFONO"), QStringLiteral("Teléfono"), 120}},
              .permisos = {QStringLiteral("061"), QStringLiteral("062"), QStringLiteral("064")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Empresa de Comunicaciones no Encontrada!!!")});
}

}  // namespace qor
