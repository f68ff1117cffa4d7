#pragma once
// The receiving documents of TDatosF:
//  - the incoming remission ("RE", goods received before the invoice): the header
//    TRemEntrada, whose rules follow the purchase order's with its own period rules (an
//    opening remission "00" dated in an earlier year, none in the closing period), the
//    supplier's purchase price list and the reception record; its lines TDRemEntrada are
//    handed to the incoming-remission line rules (purchase_rules_hooks.h);
//  - the warehouse entry (goods received against a purchase order), in its own tables:
//    the header TEntAlma (ENTALMA) and its lines TDEntAlma (DENTALMA), numbered by the user
//    without a series.
//
// Their screens own the datasets: the rules read their boxes and run their refreshes
// ("Act_MRemEntLookup"; "ActualizaLookup", "ActualizaLookupDe").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarRecepcion(TDatosF& f);

// The warehouse entries' listing with their supplier's NIT and name: those of the current
// branch, of the current period alone when asked; the lines follow the current entry.
void abrirEntradasAlmacen(data::Dataset& ds, bool periodoActual);

}  // namespace qor
