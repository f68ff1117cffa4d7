#pragma once
// What the payment-form rows of documents share (purchase invoices and returns, sales
// returns, petty cash): the codes purchases do not take, the rate of a foreign-currency form
// on the document's day (the stored one, or one the user gives, then stored in DEFPTASA),
// the conversion rounded half to even, and the row's display columns (code, name and the
// value in the foreign currency).

#include <QString>

class QDate;

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Value;
}

namespace qor {

// A payment form purchases do not take: a code beginning with "CIA" once trimmed, "CC"
// once trimmed, or "CNC" or "CT" as typed.
bool formaPagoNoValidaCompras(const QString& codigo);

// A value converted to local currency: halves go to the even neighbour (12.5 -> 12,
// 17.5 -> 18).
double redondeoAlPar(double valor);

// The rate of a foreign-currency form on that day: the stored one, or the one the user is
// asked for (stored in its own unit of work). A stored rate of 0 or below, a refused or empty
// answer, or one that is not a number above 0 refuse the row on the payment-form box.
// pregunta: the question that offers to add the missing rate.
double tasaDelDia(data::Dataset& ds, const db::Value& formapagoid, const QDate& fecha,
                  const QString& pregunta = QStringLiteral(
                      "No existe tasa de cambio para la fecha de la factura. Desea agregarla?"));

// The display columns of a payment row ("codigo" cut to largoCodigo, "descrip",
// "valorconv"), worked out while the owning screen shows and its grid is not being drawn.
void mostrarFormaPagoConvertida(data::Dataset& ds, int largoCodigo);

}  // namespace qor
