#pragma once
// The totals an accounting voucher keeps on its header MOVI: the debit and credit sums of
// its lines in the local ledger (TOTDB, TOTCR) and in the NIIF ledger (TOTDBNIIF,
// TOTCRNIIF), their differences (DIFERENCIA, DIFERENCIANIIF, debit minus credit) and the
// printed prefix PREIMP. TDatosC::ActualizarDBCR stores them and tells whether both
// ledgers balance.

#include <QString>

namespace qor::db {
class Connection;
class Query;
class Transaction;
}  // namespace qor::db

namespace qor {

struct TotalesComprobante {
    double db = 0, cr = 0;          // local ledger
    double dbNiif = 0, crNiif = 0;  // NIIF ledger
    // Both ledgers balance once their sums are rounded to cents.
    bool cuadrado() const;
};

// The four sums of a voucher's lines over cents (each amount times 100, summed, divided by
// 100): debit, credit, NIIF debit, NIIF credit; a select list for a query on DEMOVI.
QString sumasDeLineas();
// The four sums read from a query's fields desde .. desde + 3.
TotalesComprobante totalesDeCampos(const db::Query& q, int desde);
// The sums of the voucher's lines as they stand in the transaction.
TotalesComprobante sumarLineasComprobante(db::Connection& c, db::Transaction* tr, const QString& movid);
// The assignments of an UPDATE of MOVI that store the totals, their differences and the
// printed prefix, and the binding of their parameters (DB, CR, DBNIIF, CRNIIF, DIF, DIFNIIF,
// PREIMP), for a statement that writes other columns of the header in the same go.
QString asignacionesTotales();
void enlazarTotales(db::Query& q, const TotalesComprobante& t, const QString& prefijo);

// Sums the voucher's lines over cents (each amount times 100, summed, divided by 100),
// stores the totals, the differences and the printed prefix ("00", or the PREIMP of the
// voucher's prefix when prefijoImpresion) in the given transaction (the connection's work
// one when none), each statement retried on lock conflicts. A statement still locked
// after its attempts leaves what it writes as it was; the sums are returned all the same.
TotalesComprobante actualizarTotalesComprobante(db::Connection& c, db::Transaction* tr, const QString& movid,
                                                bool prefijoImpresion);

}  // namespace qor
