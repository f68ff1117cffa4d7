#pragma once
// TDatosCAux: the direct connections of the system, one per database it works with. The
// path step and the company opening point them at their files; the posting transactions
// of TGlobalC (global_c.h) run on them. Each use of a database takes its own Query on the connection:
// nothing relies on what an earlier statement left behind.

#include "core/single_instance.h"
#include "platform/data/data_module.h"
#include "platform/db/connection.h"

namespace qor {

class TDatosCAux : public SingleInstance<TDatosCAux> {
public:
    TDatosCAux();
    ~TDatosCAux();
    TDatosCAux(const TDatosCAux&) = delete;
    TDatosCAux& operator=(const TDatosCAux&) = delete;

    db::Connection IBCBDActual{QStringLiteral("IBCBDActual")};      // the open company
    db::Connection IBCBDAdmin{QStringLiteral("IBCBDAdmin")};        // administration database
    db::Connection IBCBDLog{QStringLiteral("IBCBDLog")};            // the company's log database
    db::Connection IBCBDAnterior{QStringLiteral("IBCBDAnterior")};  // another company database a process opens
    db::Connection IBCBDOficial{QStringLiteral("IBCBDOficial")};    // official books
    db::Connection IBCBDAnoAnterior{QStringLiteral("IBCBDAnoAnterior")};  // previous year (health edition)
    db::Connection IBCBDTemporal{QStringLiteral("IBCBDTemporal")};  // temporary database

    // Each connection's own transaction (commit on close).
    db::Transaction& IBCTransactBDActual() { return IBCBDActual.defaultTransaction(); }
    db::Transaction& IBCTransactBDAdmin() { return IBCBDAdmin.defaultTransaction(); }
    db::Transaction& IBCTransactBDLog() { return IBCBDLog.defaultTransaction(); }
    db::Transaction& IBCTransactBDAnterior() { return IBCBDAnterior.defaultTransaction(); }
    db::Transaction& IBCTransactBDOficial() { return IBCBDOficial.defaultTransaction(); }
    db::Transaction& IBCTransactAnoAnterior() { return IBCBDAnoAnterior.defaultTransaction(); }
    db::Transaction& IBCTransactBDTemporal() { return IBCBDTemporal.defaultTransaction(); }

    // Closes every connection (a new company is about to be opened, or the program ends).
    void closeAll();

    // The module's datasets (the shared direct queries and in-memory tables, added as they
    // are built) and its connections: the commit keeping and the transaction binding find
    // them by the name "TDatosCAux".
    data::DataModule Modulo{QStringLiteral("TDatosCAux")};

    // The shared selection query the pickers of a table read into (SelectionLists).
    data::ClientDataset QSeleccion{QStringLiteral("QSeleccion")};
};

inline TDatosCAux& DatosCAux()
{
    return TDatosCAux::get();
}

}  // namespace qor
