#pragma once
// TDatosC: the data module of the accounting side. It holds the cached datasets of the
// accounting masters (each edited from one screen, whose save rules are this module's
// event handlers), the reference datasets, and the shared work queries that reports,
// pickers and processes reuse after clearing them.
//
// Connections: BDActual, BDAdmin, BDAnterior, BDAnoAnterior and BDOficial are the
// connections of TDatosCAux under their names in this module. Our datasets and direct
// queries run on the same db::Connection, so the module opens no second attachment per
// database: whatever points TDatosCAux's connection at a file (the path step, the company
// opening, a process reading another database) points this module's twin as well. BDLog
// and BDTemporal are never opened and are not kept.
//
// The module is created first of the global objects; DataModuleCreate() binds the
// datasets to their connections once TDatosCAux exists (GlobalObjects calls it). No
// connection is opened here.

#include <QString>
#include <memory>

#include "core/single_instance.h"
#include "platform/data/data_module.h"
#include "platform/data/dataset.h"
#include "platform/db/value.h"

namespace qor::db {
class Connection;
class DbError;
class Transaction;
}  // namespace qor::db

namespace qor {

class PantallaEmpresas;
class PantallaPlanCuentas;
class PantallaPrefijo;
class PantallaSucursal;

class TDatosC : public SingleInstance<TDatosC> {
public:
    TDatosC();
    ~TDatosC();
    TDatosC(const TDatosC&) = delete;
    TDatosC& operator=(const TDatosC&) = delete;

    // Binds the datasets to their connections and their rules to their events.
    void DataModuleCreate();

    // --- Connections (TDatosCAux's, see above) -----------------------------------------------
    db::Connection& BDActual() const;
    db::Connection& BDAdmin() const;
    db::Connection& BDAnterior() const;
    db::Connection& BDAnoAnterior() const;
    db::Connection& BDOficial() const;

    // --- Client datasets of the masters (rules: see each owning screen's area) --------------
    data::ClientDataset TEmpresas{QStringLiteral("TEmpresas")};
    data::ClientDataset TPiensa{QStringLiteral("TPiensa")};
    data::ClientDataset TPlanCuentas{QStringLiteral("TPlanCuentas")};
    data::ClientDataset TCentros{QStringLiteral("TCentros")};
    data::ClientDataset TAread{QStringLiteral("TAread")};
    data::ClientDataset TSucursal{QStringLiteral("TSucursal")};
    data::ClientDataset TPrefijo{QStringLiteral("TPrefijo")};
    data::ClientDataset TConsecutivo{QStringLiteral("TConsecutivo")};
    data::ClientDataset TConsecutivoUnico{QStringLiteral("TConsecutivoUnico")};
    data::ClientDataset TMovi{QStringLiteral("TMovi")};
    data::ClientDataset TDeMovi{QStringLiteral("TDeMovi")};
    data::ClientDataset TMovinota{QStringLiteral("TMovinota")};
    data::ClientDataset TFondos{QStringLiteral("TFondos")};
    data::ClientDataset TDeFondos{QStringLiteral("TDeFondos")};
    data::ClientDataset TRecurso{QStringLiteral("TRecurso")};
    data::ClientDataset TConcdian{QStringLiteral("TConcdian")};
    data::ClientDataset TCiexcc{QStringLiteral("TCiexcc")};
    data::ClientDataset TPresupuesto{QStringLiteral("TPresupuesto")};
    data::ClientDataset TListaPre{QStringLiteral("TListaPre")};
    data::ClientDataset TDListaPre{QStringLiteral("TDListaPre")};
    data::ClientDataset TconceSARLAFT{QStringLiteral("TconceSARLAFT")};
    data::ClientDataset TDISPLAY{QStringLiteral("TDISPLAY")};
    data::ClientDataset TBotones{QStringLiteral("TBotones")};
    data::ClientDataset TSecuencias{QStringLiteral("TSecuencias")};
    data::ClientDataset TReporteNIIF{QStringLiteral("TReporteNIIF")};
    data::ClientDataset TDereporteNIIF{QStringLiteral("TDereporteNIIF")};
    data::ClientDataset TRepucInfNIIF{QStringLiteral("TRepucInfNIIF")};
    data::ClientDataset TNotasNIIF{QStringLiteral("TNotasNIIF")};
    data::ClientDataset TGrupoConNIIF{QStringLiteral("TGrupoConNIIF")};
    data::ClientDataset TEstrucResulIntegral{QStringLiteral("TEstrucResulIntegral")};
    data::ClientDataset TImagen{QStringLiteral("TImagen")};
    // Reference datasets without rules.
    data::ClientDataset TTipoComp{QStringLiteral("TTipoComp")};
    data::ClientDataset TOperacion{QStringLiteral("TOperacion")};

    // --- Shared work queries ---------------------------------------------------------------
    // Every user clears one first (close, empty statement), sets its own statement and opens it.
    data::ClientDataset QInforme{QStringLiteral("QInforme")};
    data::ClientDataset QGeneral{QStringLiteral("QGeneral")};
    data::ClientDataset QTempo{QStringLiteral("QTempo")};
    data::ClientDataset QConsult2{QStringLiteral("QConsult2")};
    data::ClientDataset QConsult3{QStringLiteral("QConsult3")};
    data::ClientDataset QConsult4{QStringLiteral("QConsult4")};
    data::ClientDataset QConsult5{QStringLiteral("QConsult5")};
    data::ClientDataset QAsenPSPen{QStringLiteral("QAsenPSPen")};
    data::ClientDataset QTemporal{QStringLiteral("QTemporal")};
    data::ClientDataset QGeneralFEL{QStringLiteral("QGeneralFEL")};
    data::ClientDataset QFastScript{QStringLiteral("QFastScript")};
    data::ClientDataset QFastScript1{QStringLiteral("QFastScript1")};
    data::ClientDataset QFastScript2{QStringLiteral("QFastScript2")};
    data::ClientDataset FsEditarTabla{QStringLiteral("FsEditarTabla")};
    data::ClientDataset FsEditarTablaAnt{QStringLiteral("FsEditarTablaAnt")};
    data::ClientDataset QAnterior{QStringLiteral("QAnterior")};
    data::ClientDataset QAnterior3{QStringLiteral("QAnterior3")};
    data::ClientDataset QAnterior4{QStringLiteral("QAnterior4")};
    data::ClientDataset QAnterior5{QStringLiteral("QAnterior5")};
    data::ClientDataset QEmpresas{QStringLiteral("QEmpresas")};
    // The month totals of one account (codigo, nombre, TOTDB00..13, TOTCR00..13,
    // SALDO00..13): the current branch and every branch. The balance viewer shows them.
    data::ClientDataset QSalCtaSuc{QStringLiteral("QSalCtaSuc")};
    data::ClientDataset QSalCtaTot{QStringLiteral("QSalCtaTot")};
    data::ClientDataset QConsulTemp{QStringLiteral("QConsulTemp")};

    // --- Chart of accounts -------------------------------------------------------------------
    // The parent code of an account code: with a point, the part before it; longer than 6,
    // the code less its last character when that account exists, else less two; of length
    // 2 its first character; else (4 and 6) less two. Empty for a one-character code.
    QString CtaMayor(const QString& codigo);

    // The owning screen of TPlanCuentas (the chart-of-accounts screen registers itself; a
    // save without one leaves the extension row as it is).
    PantallaPlanCuentas* pantallaPlanCuentas = nullptr;

    // CONCDIANID of the account as it was when its edit started (the screen compares it
    // after the save to offer the concept to the accounts below a major account).
    const db::Value& concDianAlEditar() const;

    // Rules of TPlanCuentas, bound to its events.
    void TPlanCuentasBeforeInsert(data::Dataset& ds);
    void TPlanCuentasNewRecord(data::Dataset& ds);
    void TPlanCuentasBeforeEdit(data::Dataset& ds);
    void TPlanCuentasBeforePost(data::Dataset& ds);
    void TPlanCuentasAfterPost(data::Dataset& ds);
    void TPlanCuentasBeforeDelete(data::Dataset& ds);
    void TPlanCuentasAfterDelete(data::Dataset& ds);
    void TPlanCuentasCalcFields(data::Dataset& ds);
    data::UpdateAction TPlanCuentasUpdateError(data::Dataset& ds, const db::DbError& e, data::UpdateKind kind);

    // --- Companies, branches, prefixes and numbering series ------------------------------
    // The owning screens register themselves while they live.
    PantallaEmpresas* pantallaEmpresas = nullptr;
    PantallaSucursal* pantallaSucursal = nullptr;
    PantallaPrefijo* pantallaPrefijo = nullptr;

    void TEmpresasNewRecord(data::Dataset& ds);
    void TEmpresasBeforePost(data::Dataset& ds);
    void TEmpresasAfterPost(data::Dataset& ds);
    void TEmpresasBeforeDelete(data::Dataset& ds);
    void TEmpresasAfterDelete(data::Dataset& ds);

    void TSucursalNewRecord(data::Dataset& ds);
    void TSucursalBeforePost(data::Dataset& ds);
    void TSucursalAfterPost(data::Dataset& ds);
    void TSucursalBeforeDelete(data::Dataset& ds);
    void TSucursalAfterDelete(data::Dataset& ds);

    void TPrefijoBeforePost(data::Dataset& ds);
    void TPrefijoAfterPost(data::Dataset& ds);
    void TPrefijoBeforeDelete(data::Dataset& ds);
    void TPrefijoAfterDelete(data::Dataset& ds);

    void TConsecutivoAfterPost(data::Dataset& ds);
    void TConsecutivoUnicoAfterPost(data::Dataset& ds);
    // --- Vouchers and images -----------------------------------------------------------------
    // Stores the totals, differences and printed prefix of voucher MOVID (voucher_totals.h)
    // in the caller's transaction (the connection's work one when none); true when both
    // ledgers balance.
    bool ActualizarDBCR(const QString& movid, db::Transaction* tr = nullptr);
    // TImagen reopened on the one image with that key.
    void selectImagen(const QString& imagenid);

    // Shared query: a failed row of an apply shows its error and abandons the apply.
    data::UpdateAction QGeneralReconcileError(data::Dataset& ds, const db::DbError& e, data::UpdateKind kind);

    // The module's datasets, found by the name "TDatosC" (its connections belong to TDatosCAux).
    data::DataModule Modulo{QStringLiteral("TDatosC")};

    struct EstadoPlan;

private:
    void enlazarPlanCuentas();
    void enlazarEmpresas();
    void enlazarSucursal();
    void enlazarPrefijo();
    void enlazarConsecutivos();
    // Drops an edit's extension row left written by a save that did not end.
    void descartarGrabacionPendiente();
    std::unique_ptr<EstadoPlan> plan_;
    // The save of an edited branch: its settings are written in it before the post, and it
    // ends when the branch's change is applied (or is dropped with it).
    std::unique_ptr<db::Transaction> grabacionSucursal_;
    QString bodegasGrabadas_;  // the permitted warehouses of the branch being saved
};

inline TDatosC& DatosC()
{
    return TDatosC::get();
}

}  // namespace qor
