#pragma once
// The state of the logged-in work that TGlobalC keeps for every subsystem: who works,
// where, in which period, and the posting transactions of the databases. Each group of
// TGlobalC's operations inherits it (virtually) so all of them see one copy.

#include <QString>

#include "platform/db/transaction.h"

namespace qor {

struct GlobalCState {
    GlobalCState();
    virtual ~GlobalCState() = default;

    // Program
    QString gVersion;  // the program's version text

    // User and workstation
    QString gusuario;     // the user's code
    QString gnomusuario;  // the user's login name
    QString gterminal;    // host name and network address, at most 30 characters
    bool gadmin = false;
    QString gmoduloactivo;  // "CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"

    // Company, branch and period
    QString gcodigoemp;   // company code of EMPRESAS
    int gempid = 0;
    QString gnomemp;
    QString gnitemp;
    QString ganofis;      // fiscal year, four digits
    QString gperiodo;     // "00" to "13"
    int gsucursal = 0;    // branch id
    QString gcodsuc;      // branch code

    // Picker answer: the caller empties it, shows a picker, reads the chosen key.
    QString gexporta;
    // A code prefix a caller leaves for the chart-of-accounts picker (emptied once used).
    QString gCodIndice;
    // One-shot flag: set by the insert of a detail row, it makes the master's next edit be
    // refused once, without a message (the master's before-edit rule clears it).
    bool geninsert = false;

    // Cached settings read by the core services (filled by the settings cache).
    bool gconsxtipo = false;  // vouchers of every prefix numbered in the series of prefix "00"
    bool gServPub = false;    // utility billing is in use
    QString gPrefSist;        // the user's system prefixes
    QString gPrefPerSist;     // the user's allowed prefixes for browsing documents

    // At least one warning was written to the warnings file in the current run.
    bool gerror = false;

    // Unattended mode: helpers that would show a message return an empty result instead.
    bool gmodoProcesoBack = false;
    // Embedded HTTP-server mode: no user is present to answer questions.
    bool vweb = false;

    // Posting transactions: "TD" on the company database, "TDOFI" official books,
    // "TDANT" the other/previous-year database, and the work transactions of the data
    // modules ("TDF", "TDFANT", created inactive).
    db::Transaction IBCTD{QStringLiteral("TD")};
    db::Transaction IBCTDOFI{QStringLiteral("TDOFI")};
    db::Transaction IBCTDANT{QStringLiteral("TDANT")};
    db::Transaction IBCTDANOANT{QStringLiteral("TDANOANT")};
    db::Transaction IBCTD2{QStringLiteral("TD2")};
    db::Transaction IBCTDF{QStringLiteral("TDF")};
    db::Transaction IBCTDFANT{QStringLiteral("TDFANT")};
    db::Transaction IBCTDDEST{QStringLiteral("TDDEST")};
};

}  // namespace qor
