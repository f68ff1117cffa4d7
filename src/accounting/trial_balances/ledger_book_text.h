#pragma once
// The general ledger and balances book on the character printer ("Modo Texto"): the
// standard book (RepmaybalTexto under he_maybal: one line per account with "D"/"C" marks and
// a totals line) and, for the companies with "Datos para Empresas Venezolanas" (GFCCONTROL
// "S"), the ledger (RepmaybalVeTexto under head_maybal: classes and groups as headings and a
// "TOTAL" block when each closes). Both write "FteRep.txt" in the work folder and print it.

#include <QString>

namespace qor::data {
class RecordSource;
}

namespace qor {

struct TotalesMayor;

// What the headers and the row filter read from the screen.
struct FiltrosMayorTexto {
    bool libroOficial = false;  // "Libro Oficial": no company block, no bold
    bool sinMayores = false;    // "Sin cuentas Mayores"
    int digitos = 4;            // "Numero de Digitos"
    QString periodo;            // "ENERO DE 2024"
    QString sucursal;           // the branch text after "Sucursal:  "
    QString areas;              // the area text
};

class LibroMayorTexto {
public:
    // The rows from the first; totales: the sums over the auxiliary accounts of the ranges.
    // False when the print source could not be created and nothing was printed.
    static bool RepmaybalTexto(data::RecordSource& filas, const FiltrosMayorTexto& f, const TotalesMayor& totales);
    static bool RepmaybalVeTexto(data::RecordSource& filas, const FiltrosMayorTexto& f);
};

}  // namespace qor
