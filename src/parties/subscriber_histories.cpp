#include "parties/subscriber_histories.h"

#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

void abrir(data::Dataset& ds, const QString& sql, int terid)
{
    ds.close();
    ds.clearParams();
    ds.setSql(sql);
    ds.bind(QStringLiteral("TERID"), terid);
    ds.open();
}

void listar(const QString& titulo, const std::vector<ColumnaSeleccion>& columnas, void (*abrirLista)(data::Dataset&, int),
            int terid)
{
    data::QueryDataset ds(DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCQGeneral"));
    abrirLista(ds, terid);
    SelectionLists::Seleccionar(ds, titulo, columnas);
}

}  // namespace

void SubscriberHistories::abrirSuspensiones(data::Dataset& ds, int terid)
{
    abrir(ds,
          QStringLiteral("SELECT H.HISTOSUSPID, H.FECHA, M.DESCRIPCION AS MOTIVO, CASE H.ESTADOSUSP WHEN 'S' THEN "
                         "'SUSPENDER' WHEN 'R' THEN 'REINSTALAR' ELSE '' END AS ACCION, H.LECTURA, H.USUARIO, "
                         "H.OBSERVACION FROM HISTOSUSP H JOIN TERCEROS T ON T.TERID = H.TERID "
                         "JOIN MOTIVODEV M ON M.MOTIVODEVID = H.MOTIVODEVID WHERE H.TERID = :TERID "
                         "ORDER BY H.FECHA, H.HISTOSUSPID"),
          terid);
}

void SubscriberHistories::suspensiones(int terid, const QString& nombre)
{
    listar(QStringLiteral("Historial de Suspensión e Reinstalación de ") + nombre,
           {{QStringLiteral("HISTOSUSPID"), QStringLiteral("Consecutivo"), 70},
            {QStringLiteral("FECHA"), QStringLiteral("Fecha"), 80},
            {QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 160},
            {QStringLiteral("ACCION"), QStringLiteral("Acción"), 80},
            {QStringLiteral("LECTURA"), QStringLiteral("Lectura de Corte"), 80},
            {QStringLiteral("USUARIO"), QStringLiteral("Usuario"), 70},
            {QStringLiteral("OBSERVACION"), QStringLiteral("Observación"), 200}},
           &abrirSuspensiones, terid);
}

void SubscriberHistories::abrirMedidores(data::Dataset& ds, int terid)
{
    abrir(ds,
          QStringLiteral("SELECT H.FECHA, M.DESCRIPCION AS MOTIVO, H.MEDIDOR, H.MARCA, H.DIAMETRO, H.HISTOMEDIDORID "
                         "FROM HISTOMEDIDOR H JOIN TERCEROS T ON T.TERID = H.TERID "
                         "JOIN MOTIVODEV M ON M.MOTIVODEVID = H.MOTIVODEVID WHERE H.TERID = :TERID "
                         "ORDER BY H.FECHA, H.HISTOMEDIDORID"),
          terid);
}

void SubscriberHistories::medidores(int terid, const QString& nombre)
{
    listar(QStringLiteral("Historial de Medidor ") + nombre,
           {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), 80},
            {QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 160},
            {QStringLiteral("MEDIDOR"), QStringLiteral("Medidor"), 100},
            {QStringLiteral("MARCA"), QStringLiteral("Marca"), 100},
            {QStringLiteral("DIAMETRO"), QStringLiteral("Diametro"), 80}},
           &abrirMedidores, terid);
}

}  // namespace qor
