#pragma once
// The adjustment of a generated voucher before it is posted: the small difference between its
// debits and credits that rounding leaves when lines are computed or summarised is added to
// one of its own lines. Only a rounding difference is absorbed: a larger one stays, and the
// posting refuses the voucher as unbalanced, naming it and its remainder.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

// The largest difference the adjustment absorbs: a few cents.
inline constexpr double kToleranciaAjuste = 0.05;

class VoucherAdjustment {
public:
    // vvalor: the accounts compared, 1 classes 1 to 7, 2 memorandum classes 8 and 9, any other
    // value all. The debits and the credits of those lines are summed over cents and their
    // difference rounded to cents; a shortfall of credits is added to the first credit line
    // (lowest DMVID), a shortfall of debits to the first debit line. The header's totals are
    // left to the posting. Runs in the caller's transaction (the connection's work one when
    // none). False when a difference is left as it was: beyond kToleranciaAjuste, no line of
    // the side to raise, or a line still locked after its retries.
    static bool AjustaComp(const QString& vmovid, double vvalor, db::Transaction* tr = nullptr);
};

}  // namespace qor
