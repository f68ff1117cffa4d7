#pragma once
// Summary vouchers: the lines of a voucher already written are netted in place. Every group of
// lines of one account and the same analysis keys becomes one line with the group's net on the
// debit (net above zero) or credit side; the header and the voucher's identity stay. The
// services work inside the caller's transaction, show nothing and do not post: the caller posts
// (or re-posts) the voucher afterwards, which recomputes the header totals.
//
// Lines of withholding accounts (RETTIPO other than "N" or empty) are never touched. Each
// statement is retried while other workstations hold the lines; one still locked after its last
// attempt raises a DbError, so the caller rolls the whole voucher back instead of keeping half
// a summary.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class SummaryVouchers {
public:
    // The general summary on the company database. vcontrol: "1" the accounts of classes 1 to 7,
    // "2" classes 8 and 9, any other value every account; callers run "1" and then "2".
    // Accounts without detail by third party are grouped by account, centre, source, area and
    // third party, every group rewritten; accounts with detail by third party likewise, only
    // groups of more than one line. With GGENCOMRESCONXDOC "S" the document (TIPDOCUM,
    // NRODOCUM) is one more key and stays on the new line; prefijo/numero, when given, are
    // written on the new lines in its place. Otherwise the new lines carry empty documents. New
    // lines carry SIGNO and the voucher's remark MOVI.OBS in OBSTRA.
    static void compres(const QString& movid, const QString& prefijo, const QString& numero, const QString& vcontrol,
                        db::Transaction* tr = nullptr);

    // The summary of receipt vouchers that keep income detailed by third party: accounts
    // without detail by third party, not of class 4, grouped by account, centre, source and
    // area into lines of third party 1 carrying prefijo/numero.
    static void compresdeting(const QString& movid, const QString& prefijo, const QString& numero,
                              db::Transaction* tr = nullptr);

    // The summary of a voucher in the other database (TDatosCAux.IBCBDAnterior): every
    // account grouped by account, centre, source and third party, areas merged; new lines
    // carry prefijo/numero and no area.
    static void compresBDAnterior(const QString& movid, const QString& prefijo, const QString& numero,
                                  db::Transaction* tr = nullptr);
};

}  // namespace qor
