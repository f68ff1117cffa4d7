#pragma once
// Posting and reversing accounting vouchers from the voucher screen, one voucher at a time:
// the checks before the transaction (one function over the voucher and the user's state,
// answering the refusal and whether it abandons the run or stops it after the current row),
// the question on a voucher dated after today, the user script "ASEN_MOVI" (posting only),
// then one unit of work on the company connection: the voucher's row taken, TGlobalC.Asentar,
// the commit and, after it, "ASEN_MOVIDES". A row another workstation holds past every retry,
// a commit that still fails after its retries, or an error inside, is rolled back and
// reported as "Aborta Transaccion." with the error: the voucher is never left posted half-way. Vouchers committed earlier in the run stay committed.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qor::db {
class Transaction;
}

namespace qor::comprobantes {

// What a refusal does to a run over several selected vouchers.
enum class Alcance {
    Abandona,  // nothing more is done
    Detiene,   // the run stops after this row
};

struct RechazoAsiento {
    QStringList mensajes;  // shown one after the other
    bool informacion = false;  // an information box rather than a warning
    Alcance alcance = Alcance::Abandona;
};

// The checks of posting (reversar false) or reversing voucher `movid` before any transaction,
// in their order; permission "527" / "528" is asked here (its own message). nullopt: go on.
std::optional<RechazoAsiento> rechazoAntesDeAsentar(int movid, bool reversar);

// How one voucher of a run ended.
enum class FinAsiento {
    Hecho,      // posted or reversed and committed
    Fallido,    // the posting refused it, or the transaction was rolled back: the run goes on
    Detener,    // the run stops after this row
    Abandonar,  // the run ends here
};

// The commit of the posting's transaction; Lib().CommitTr unless a test replaces it.
using Confirmacion = std::function<bool(db::Transaction&)>;

// Posts or reverses voucher `movid` with its checks, question, scripts and messages.
FinAsiento asentarComprobante(int movid, bool reversar, const Confirmacion& confirmar = {});

}  // namespace qor::comprobantes
