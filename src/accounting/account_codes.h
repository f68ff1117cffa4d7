#pragma once
// The code hierarchy of the chart of accounts, read from the codes alone. A code without a
// point is a major account (lengths 1, 2, 4, 6 and 7 to 14); a code with one point is an
// auxiliary account under the major account before the point, and only auxiliaries take
// postings. The first character is the account class.

#include <QString>
#include <functional>

namespace qor::cuentas {

// True for a code with a point (an auxiliary account).
bool esAuxiliar(const QString& codigo);
// The length rule of a major account's code: 1, 2, 4, 6 or 7 to 14 characters.
bool longitudValida(const QString& codigo);

// The parent code (TDatosC.CtaMayor): with a point the part before it; longer than 6
// characters the code less its last character when existe() says that account exists,
// else less two; of length 2 its first character; else less two. Empty for one character.
QString cuentaMayor(const QString& codigo, const std::function<bool(const QString&)>& existe);

// The auxiliary after a code with a point: the number after the point plus one, with its
// width kept ("110505.12" -> "110505.13", "110505.99" -> "110505.00"). A number that is
// not one raises ConversionError.
QString siguienteAuxiliar(const QString& ultimo);

// The code suggested for a new account started on the anchor (the current account):
// with a point, the auxiliary after the last account under the same major account; without
// it and shorter than 6, the anchor itself; else the auxiliary after the last account whose
// code begins with the anchor, or its ".01" when that one has no point. ultimo(prefix) is
// the greatest code beginning with prefix (empty when none).
QString sugerirCodigo(const QString& ancla, const std::function<QString(const QString& prefijo)>& ultimo);

// The condition that limits a statement over the chart (alias P) to a range of classes:
// "1" the balance classes 1 to 7, "2" the memorandum classes 8 and 9, anything else no
// limit (an empty text). The texts are fixed; nothing of the argument reaches the SQL.
QString condicionRango(const QString& rango);

// TIPOSAL of a new account: "C" (current) for codes beginning 11, 15, 21 or 25, else "N".
QString tipoSaldoInicial(const QString& codigo);

// The texts of the calculated columns: TIPOC "N" "NIIF", "F" "2649", "A" "Ambas"; TIPOSAL
// "C" "CORRIENTE", "N" "NO CORRIENTE", "T" "NO APLICA"; other values give "".
QString textoTipo(const QString& tipoc);
QString textoCorriente(const QString& tiposal);

}  // namespace qor::cuentas
