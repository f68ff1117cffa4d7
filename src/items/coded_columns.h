#pragma once
// The account and concept columns of the item catalogues (accounting groups, tax types,
// ICA and CREE withholding types). The table stores a key (PLANCUENTAS.PUCID,
// CONCEPTO.CONCID); the screen shows and takes the code in a plain edit, with the account's
// name or the concept's description beside it. One description per column serves the save
// (escribirCodigos: the code typed is checked and turned into its key) and the display
// (leerCodigos: every set column of the row read in one statement).
//
//   const std::vector<ColumnaCodificada> cuentas{
//       {.control = "Edctacom", .columna = "CTAIVACOMPRAS", .noExiste = "Cuenta de Iva Compras no existe"}};
//   escribirCodigos(ds, cuentas);                       // before post
//   auto mostrados = leerCodigos(ds, "TIPOIVA", "TIPOIVAID", cuentas);  // refresh

#include <QString>
#include <map>
#include <vector>

namespace qor::data {
class Dataset;
}

namespace qor {

enum class ClaseCodigo { Cuenta, Concepto };

struct ColumnaCodificada {
    QString control;  // the screen's edit ("EdVtaCr")
    QString columna;  // the table's column ("VTACR"); a constant of the program, never typed
    ClaseCodigo clase = ClaseCodigo::Cuenta;
    QString noExiste;  // the warning for a code of no account or concept
    // The second warning: an account whose code holds no period (not auxiliary), or a
    // concept of another type than tipo. Empty: not checked.
    QString noValido;
    QString tipo;        // the concept type required ("I", "E"); empty: any
    QString tipoLista;   // the concept type the picker lists
    bool comienza = false;  // the account picker lists the codes that begin with the text
    bool blancosVacio = false;  // a text of blanks alone counts as empty
};

// The code an edit shows and the name beside it.
struct CodigoMostrado {
    QString codigo;
    QString nombre;
};

// Before post: each column, in order, from the owning screen's edit: an empty edit empties
// the column; a code is looked up and its key stored; a code of nothing, a summary account
// or a concept of the wrong type refuses the post with its warning and the focus on the
// edit. Without a screen the row keeps its keys.
void escribirCodigos(data::Dataset& ds, const std::vector<ColumnaCodificada>& columnas);

// The code and name of every set column of the dataset's current row, read in one statement
// that joins one copy of the chart of accounts or of the concepts per set column; keyed by
// control. Nothing when the row has no key yet or no column is set.
std::map<QString, CodigoMostrado> leerCodigos(data::Dataset& ds, const QString& tabla, const QString& llave,
                                              const std::vector<ColumnaCodificada>& columnas);

// The name of an account by its code (empty when there is none).
QString nombreDeCuenta(const QString& codigo);

}  // namespace qor
