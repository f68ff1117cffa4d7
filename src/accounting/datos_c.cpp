#include "accounting/datos_c.h"

#include "accounting/account_codes.h"
#include "accounting/chart_state.h"
#include "accounting/master_rules.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

TDatosC::TDatosC() : plan_(std::make_unique<EstadoPlan>())
{
    for (Dataset* ds : std::initializer_list<Dataset*>{
             &TEmpresas,    &TPiensa,        &TPlanCuentas,      &TCentros,     &TAread,        &TSucursal,
             &TPrefijo,     &TConsecutivo,   &TConsecutivoUnico, &TMovi,        &TDeMovi,       &TMovinota,
             &TFondos,      &TDeFondos,      &TRecurso,          &TConcdian,    &TCiexcc,       &TPresupuesto,
             &TListaPre,    &TDListaPre,     &TconceSARLAFT,     &TDISPLAY,     &TBotones,      &TSecuencias,
             &TReporteNIIF, &TDereporteNIIF, &TRepucInfNIIF,     &TNotasNIIF,   &TGrupoConNIIF, &TEstrucResulIntegral,
             &TImagen,      &TTipoComp,      &TOperacion,        &QInforme,     &QGeneral,      &QTempo,
             &QConsult2,    &QConsult3,      &QConsult4,         &QConsult5,    &QAsenPSPen,    &QTemporal,
             &QGeneralFEL,  &QFastScript,    &QFastScript1,      &QFastScript2, &FsEditarTabla, &FsEditarTablaAnt,
             &QAnterior,    &QAnterior3,     &QAnterior4,        &QAnterior5,   &QEmpresas,     &QSalCtaSuc,
             &QSalCtaTot,   &QConsulTemp})
        Modulo.add(*ds);
}

TDatosC::~TDatosC() = default;

db::Connection& TDatosC::BDActual() const
{
    return DatosCAux().IBCBDActual;
}

db::Connection& TDatosC::BDAdmin() const
{
    return DatosCAux().IBCBDAdmin;
}

db::Connection& TDatosC::BDAnterior() const
{
    return DatosCAux().IBCBDAnterior;
}

db::Connection& TDatosC::BDAnoAnterior() const
{
    return DatosCAux().IBCBDAnoAnterior;
}

db::Connection& TDatosC::BDOficial() const
{
    return DatosCAux().IBCBDOficial;
}

void TDatosC::DataModuleCreate()
{
    // the connections stay TDatosCAux's: the module that holds a connection is that one
    for (Dataset* ds : Modulo.datasets()) ds->setConnection(&BDActual());
    for (Dataset* ds : std::initializer_list<Dataset*>{&TEmpresas, &TPiensa, &QEmpresas}) ds->setConnection(&BDAdmin());
    for (Dataset* ds : std::initializer_list<Dataset*>{&FsEditarTablaAnt, &QAnterior, &QAnterior3, &QAnterior4, &QAnterior5})
        ds->setConnection(&BDAnterior());

    // the datasets over a fixed table, and the details of their master's current row
    TEmpresas.setSql(QStringLiteral("EMPRESAS"));
    TSucursal.setSql(QStringLiteral("SUCURSAL"));
    TTipoComp.setSql(QStringLiteral("TIPOCOMPR"));
    TOperacion.setSql(QStringLiteral("OPERACION"));
    QEmpresas.setSql(QStringLiteral("SELECT codigo,nombre,anofis,archivo,rutalogo FROM empresas ORDER BY codigo"));
    const struct {
        Dataset& detalle;
        Dataset& maestro;
        const char* tabla;
        const char* llave;
    } detalles[] = {{TMovinota, TMovi, "MOVINOTA", "MOVID"},
                    {TDereporteNIIF, TReporteNIIF, "DEREPORTENIIF", "REPORTID"},
                    {TDListaPre, TListaPre, "DELISTAPRECIO", "LISTAPRECIOID"},
                    {TDeFondos, TFondos, "DEFONDOS", "FONDOID"}};
    for (const auto& d : detalles) {
        const QString llave = QString::fromLatin1(d.llave);
        d.detalle.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2").arg(QString::fromLatin1(d.tabla), llave));
        d.detalle.setMasterByParams(d.maestro, {llave});
    }

    QGeneral.onUpdateError = [this](Dataset& ds, const db::DbError& e, data::UpdateKind k) {
        return QGeneralReconcileError(ds, e, k);
    };
    enlazarPlanCuentas();
    enlazarEmpresas();
    enlazarSucursal();
    enlazarPrefijo();
    enlazarConsecutivos();
    enlazarReglasMaestros(*this);
}

data::UpdateAction TDatosC::QGeneralReconcileError(Dataset&, const db::DbError& e, data::UpdateKind)
{
    ui::dialogs().warning(e.text());
    return data::UpdateAction::Abort;
}

QString TDatosC::CtaMayor(const QString& codigo)
{
    return cuentas::cuentaMayor(codigo, [this](const QString& c) {
        db::Query q(BDActual(), QStringLiteral("SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO = :CODIGO"));
        return q.bind(QStringLiteral("CODIGO"), c).open().field(0).asLargeInt() > 0;
    });
}

}  // namespace qor
