#include "parties/screens/routes_screen.h"

#include <QComboBox>

#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

TRutas::TRutas(QWidget* parent) : CatalogoTerceros(DatosI().TRutas, parent)
{
    setObjectName(QStringLiteral("TRutas"));
    setWindowTitle(QStringLiteral("Rutas"));
    sistema = {.codigoBorrado = {}, .codigoFijo = {}};
    separadorFiltro = QStringLiteral(" = ");
    EdCampo1->setMaxLength(8);
    EdNombre = campoTexto("EdNombre", QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 25);
    CmbDiaSemana = lista("CmbDiaSemana", QStringLiteral("Día de la Semana"),
                         {QString(), QStringLiteral("LUNES"), QStringLiteral("MARTES"), QStringLiteral("MIERCOLES"),
                          QStringLiteral("JUEVES"), QStringLiteral("VIERNES"), QStringLiteral("SABADO"),
                          QStringLiteral("DOMINGO")});
    CmbMes = lista("CmbMes", QStringLiteral("Mes"),
                   {QString(), QStringLiteral("ENERO"), QStringLiteral("FEBRERO"), QStringLiteral("MARZO"),
                    QStringLiteral("ABRIL"), QStringLiteral("MAYO"), QStringLiteral("JUNIO"), QStringLiteral("JULIO"),
                    QStringLiteral("AGOSTO"), QStringLiteral("SEPTIEMBRE"), QStringLiteral("OCTUBRE"),
                    QStringLiteral("NOVIEMBRE"), QStringLiteral("DICIEMBRE")});
    CmbFrecuencia = lista("CmbFrecuencia", QStringLiteral("Frecuencia"),
                          {QString(), QStringLiteral("1 VEZ AL MES"), QStringLiteral("2 VECES AL MES"),
                           QStringLiteral("3 VECES AL MES"), QStringLiteral("SEMANAL")});
    for (QComboBox* c : {CmbDiaSemana, CmbMes, CmbFrecuencia}) c->setCurrentIndex(-1);
    declarar({.dataset = &DatosI().TRutas,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM RUTAS"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 300}},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Ruta no Encontrada!!")});
}

void TRutas::Act_RutasLookup()
{
    data::Dataset& ds = DatosI().TRutas;
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("RUTASID")).isNull()) return;
    CmbDiaSemana->setCurrentIndex(ds.field(QStringLiteral("DIASEMANA")).asInteger());
    CmbMes->setCurrentIndex(ds.field(QStringLiteral("MES")).asInteger());
    CmbFrecuencia->setCurrentIndex(ds.field(QStringLiteral("FRECUENCIA")).asInteger());
}

}  // namespace qor
