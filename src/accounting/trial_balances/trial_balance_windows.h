#pragma once
// The trial balance as the screen prints it, its two windows summed at the same time: the
// opening and the movement sums are each worked out on an attachment of its own to the
// company database, in a thread of its own (the engine runs separate attachments in
// parallel), and stored in BALANCEVENTANA under a new run number; the report's statement then
// rolls those few sums up to the chart (TrialBalanceQuery::sobreVentanas) and the run's rows
// are deleted. The rows are those of TrialBalanceQuery::construir.
//
//   const SentenciaBalance s = TrialBalanceWindows::abrir(q, o);  // q holds the report's rows

#include "accounting/trial_balances/trial_balance_query.h"

namespace qor::db {
class Query;
}

namespace qor {

class TrialBalanceWindows {
public:
    // Opens q (a query of the company connection) with the trial balance of the options and
    // returns the statement it ran. A failure of either window is thrown on the caller's
    // thread, once both have ended and the run's rows are gone.
    static SentenciaBalance abrir(db::Query& q, const OpcionesBalance& o);
};

}  // namespace qor
