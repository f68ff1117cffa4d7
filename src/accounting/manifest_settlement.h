#pragma once
// The settlement of a cargo manifest (freight module): the accounting voucher "CE" of the
// payment voucher that settles it, built from the manifest's freight, withholdings, discounts
// and advance and from the payment's bank, posted, and the manifest marked as settled.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class ManifestSettlement {
public:
    // vmanifiid: the manifest; vreciboid: the payment voucher (RECIBO) that settles it, as
    // the caller holds it in its transaction; vmodo and vprog go to Asentar. Runs in the
    // caller's transaction on the company database (IBCTD when none) and expects the warnings
    // file open: every refusal is a line there with gerror raised, and the answer false tells
    // the caller to roll back. True when the voucher was written, posted and the manifest
    // carries its settlement date, receipt and voucher.
    static bool GenCELiqConta(const QString& vmanifiid, bool vmodo, bool vprog, const QString& vreciboid,
                              db::Transaction* tr = nullptr);
};

}  // namespace qor
