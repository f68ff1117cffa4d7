#pragma once
// The state of a subscriber's receivables at the date of his last bill, for the current
// utility bill: last payment, overdue invoices and their balance, invoices under claim,
// arrears interest, refinanced and other instalments, other sales and advances. Reads
// DOCUMENTO/DEDOCUM/CONCEPTO and RECIBO/DERECIBO/DERECIFP/BANCO with bound values; writes
// nothing. The lines it adds go to the bill's others block.

#include <QDate>
#include <QString>

#include "parties/utility_bill_lines.h"

namespace qor {

struct AjustesFacturaSP;

struct ResumenCartera {
    QString fechaUltimoPago;      // FECPAGOANT ("dd/mm/yyyy"), empty without a payment
    QString ultimoPago;           // PAGOANT
    int facturasVencidas = 0;     // NROFACTVENC
    double saldoVencido = 0;      // balance of the overdue invoices
    int facturasReclamadas = 0;   // NROFACTREC
    double saldoReclamado = 0;    // TOTFACTREC
    double mora = 0;              // MORA
    double cuotasVencidas = 0;    // the overdue instalment groups and the refinancing summary
    QString refinanciacionCuota;  // REF2
    QString refinanciacionSaldo;  // REF3
    double refinanciacionDetallada = 0;
    double otrasVentas = 0;         // OTRVEN
    double anticiposRecibidos = 0;  // IA: receipts of concepts beginning "IA"
    double anticiposAplicados = 0;  // BIA: paid through the bank "BIA"

    double saldoAFavor() const { return anticiposAplicados - anticiposRecibidos; }  // SALDOFAVOR
};

class ReceivablesSummary {
public:
    // The subscriber's figures at the bill date; its lines are appended to otros.
    static ResumenCartera resumir(int terid, const QDate& fechaFactura, const AjustesFacturaSP& ajustes,
                                  OtrosFactura& otros);
};

}  // namespace qor
