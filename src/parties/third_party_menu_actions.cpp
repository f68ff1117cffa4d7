#include "parties/third_party_menu_actions.h"

#include <QDate>

#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/setting_list_condition.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

// One part of the balances: per account and third party, from the posted vouchers of the
// third party (and the branch, when given).
QString parte(const QString& sumas, const QString& condicion, const QString& sucursal)
{
    return QStringLiteral("SELECT D.PUCID, D.TERID, ") + sumas +
           QStringLiteral(
               " FROM DEMOVI D JOIN MOVI M ON M.MOVID = D.MOVID WHERE D.TERID = :TERID "
               "AND M.FECASENT IS NOT NULL AND ") +
           condicion + sucursal + QStringLiteral(" GROUP BY D.PUCID, D.TERID");
}

}  // namespace

void ThirdPartyMenuActions::abrirCuentasTercero(data::Dataset& ds, int terid, bool todasSucursales)
{
    const TGlobalC& g = GlobalC();
    const int ano = g.ganofis.toInt();
    const QString sucursal = todasSucursales ? QString() : QStringLiteral(" AND M.SUCID = :SUCID");
    const db::SqlCondition cuentas =
        todasSucursales
            ? db::SqlCondition()
            : condicionLista(QStringLiteral("CTA"), QStringLiteral("P.CODIGO"),
                             SettingsStore::LeeVar(QStringLiteral("GCUENTASACCRAP")), {.quitarComillas = true});
    const QString inicial =
        parte(QStringLiteral("SUM(CASE WHEN D.TIPOCD = 'D' THEN D.VALORTRA ELSE -D.VALORTRA END) AS SALINI, "
                             "CAST(0 AS DOUBLE PRECISION) AS DEBITOS, CAST(0 AS DOUBLE PRECISION) AS CREDITOS"),
              QStringLiteral("M.PERIODO = '00' AND M.FECHA < :FEBRERO"), sucursal);
    const QString delAno =
        parte(QStringLiteral("CAST(0 AS DOUBLE PRECISION), "
                             "SUM(CASE WHEN D.TIPOCD = 'D' THEN D.VALORTRA ELSE 0 END), "
                             "SUM(CASE WHEN D.TIPOCD = 'C' THEN D.VALORTRA ELSE 0 END)"),
              QStringLiteral("M.PERIODO <> '00' AND M.FECHA >= :DESDE AND M.FECHA < :HASTA"), sucursal);
    ds.close();
    ds.clearParams();
    ds.setSql(QStringLiteral("SELECT P.CODIGO AS codigo, P.NOMBRE AS nombre, T.NIT AS nit, T.NOMBRE AS nomter, "
                             "SUM(S.SALINI) AS salini, SUM(S.DEBITOS) AS debitos, SUM(S.CREDITOS) AS creditos, "
                             "SUM(S.SALINI + S.DEBITOS - S.CREDITOS) AS saldo FROM (") +
              inicial + QStringLiteral(" UNION ALL ") + delAno +
              QStringLiteral(") S JOIN PLANCUENTAS P ON P.PUCID = S.PUCID JOIN TERCEROS T ON T.TERID = S.TERID "
                             "WHERE 1 = 1") +
              cuentas.text +
              QStringLiteral(" GROUP BY P.CODIGO, P.NOMBRE, T.NIT, T.NOMBRE HAVING SUM(S.SALINI) <> 0 "
                             "OR SUM(S.DEBITOS) <> 0 OR SUM(S.CREDITOS) <> 0 "
                             "OR SUM(S.SALINI + S.DEBITOS - S.CREDITOS) <> 0 ORDER BY ") +
              (todasSucursales ? QStringLiteral("2") : QStringLiteral("1")));
    ds.bind(QStringLiteral("TERID"), terid)
        .bind(QStringLiteral("FEBRERO"), QDate(ano, 2, 1))
        .bind(QStringLiteral("DESDE"), QDate(ano, 1, 1))
        .bind(QStringLiteral("HASTA"), QDate(ano + 1, 1, 1));
    if (!todasSucursales) ds.bind(QStringLiteral("SUCID"), g.gsucursal);
    for (const auto& [nombre, valor] : cuentas.params) ds.bind(nombre, valor);
    ds.open();
}

void ThirdPartyMenuActions::cuentasTercero(int terid, const QString& nombre, bool todasSucursales)
{
    GlobalC().gexporta.clear();
    data::QueryDataset ds(DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCQGeneral"));
    abrirCuentasTercero(ds, terid, todasSucursales);
    SelectionLists::SeleccionarTer(ds, QStringLiteral("Cuentas de ") + nombre,
                                   {{QStringLiteral("codigo"), QStringLiteral("Código"), 64},
                                    {QStringLiteral("nombre"), QStringLiteral("Nombre"), 200},
                                    {QStringLiteral("salini"), QStringLiteral("Saldo Inicial"), 80},
                                    {QStringLiteral("debitos"), QStringLiteral("Débitos"), 80},
                                    {QStringLiteral("creditos"), QStringLiteral("Créditos"), 80},
                                    {QStringLiteral("saldo"), QStringLiteral("Saldo"), 80}},
                                   terid);
}

void ThirdPartyMenuActions::abrirHistorialEntradas(data::Dataset& ds, int terid)
{
    ds.close();
    ds.clearParams();
    ds.setSql(
        QStringLiteral("SELECT FECHA, HORA, CASE WHEN TIPO = 'E' THEN 'ENTRADA' ELSE 'SALIDA' END AS TIPO, "
                       "USUARIO FROM HISTOENTRADA WHERE TERID = :TERID ORDER BY FECHA"));
    ds.bind(QStringLiteral("TERID"), terid);
    ds.open();
}

void ThirdPartyMenuActions::historialEntradas(int terid, const QString& nombre)
{
    data::QueryDataset ds(DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCQGeneral"));
    abrirHistorialEntradas(ds, terid);
    SelectionLists::Seleccionar(ds, QStringLiteral("Historial de Entradas de ") + nombre,
                                {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), 80},
                                 {QStringLiteral("HORA"), QStringLiteral("Hora"), 40},
                                 {QStringLiteral("TIPO"), QStringLiteral("Acción"), 80},
                                 {QStringLiteral("USUARIO"), QStringLiteral("Usuario"), 60}});
}

}  // namespace qor
