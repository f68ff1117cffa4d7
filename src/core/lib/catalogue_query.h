#pragma once
// The statements of a catalogue screen's list: its base statement ordered by the search
// column, or narrowed to the rows whose search column begins with the searched text. The
// text travels as the parameter :BUSCAR (the text followed by "%", so "%" typed by the
// user is a wildcard too); the column is one the screen declares, never typed text.
//
//   ds.setSql(consultaFiltrada("SELECT * FROM CENTROS", "NRO"));
//   ds.bind("BUSCAR", parametroBusqueda(EdBuscar->text()));

#include <QString>

namespace qor {

// The longest text a search box takes.
constexpr int kLargoBusqueda = 100;

// "base ORDER BY columna" (an ORDER BY of the base is replaced).
QString consultaOrdenada(const QString& base, const QString& columna);
// The base with "columna LIKE :BUSCAR" added to its WHERE (or as its WHERE), ordered by
// the column. sinAcentos compares the column in capitals with its accented vowels as plain
// ones ("Bogotá" is found as "BOGOTA"); its :BUSCAR is folded by textoSinAcentos.
QString consultaFiltrada(const QString& base, const QString& columna, bool sinAcentos = false);
// ":BUSCAR" typed as a text as long as a search box may give, not as the compared column: a
// text longer than the column finds nothing instead of failing.
QString parametroBuscar();
// A searched text in capitals with its accented vowels as plain ones.
QString textoSinAcentos(const QString& texto);
// The value of :BUSCAR for a searched text: the rows that begin with it, or that hold it
// anywhere.
QString parametroBusqueda(const QString& texto, bool contiene = false);

}  // namespace qor
