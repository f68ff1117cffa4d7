#pragma once
// The lists the pop-up menu of the screen of third parties shows about the current third
// party: the balances of its accounts ("Cuentas del Tercero", in the current branch and
// limited to the quick-access accounts of GCUENTASACCRAP; "Cuentas del tercero Todas las
// Sucursales", in every branch) and its entry history ("Historial de Entradas").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class ThirdPartyMenuActions {
public:
    // The account balances of the third party in the fiscal year, from posted vouchers:
    // columns codigo, nombre, nit, nomter, salini, debitos, creditos, saldo; rows where any
    // sum is not zero. In the branch: ordered by account code; in all: by account name.
    static void abrirCuentasTercero(data::Dataset& ds, int terid, bool todasSucursales);
    // The same in the list of accounts of a third party, titled "Cuentas de " + its name.
    static void cuentasTercero(int terid, const QString& nombre, bool todasSucursales);

    // FECHA, HORA, TIPO ("ENTRADA" or "SALIDA") and USUARIO of the third party's entries.
    static void abrirHistorialEntradas(data::Dataset& ds, int terid);
    // The same in a selection list titled "Historial de Entradas de " + its name.
    static void historialEntradas(int terid, const QString& nombre);
};

}  // namespace qor
