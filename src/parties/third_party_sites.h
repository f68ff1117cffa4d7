#pragma once
// The sites of a third party (DETERSUC: branches, delivery points, campuses), each with its
// number ("Sede") within the third party, city, address, telephone, cost centre and
// administrative area. The dataset TDeSucTer is read one third party at a time; its save
// rules read the owning screen's plain controls (the city code "edciudad", the area
// "EdArea", the cost centre "EdCentro") and its state ("vterid", the owning TERID, and
// "sedeHabilitada", whether "Sede" may be edited).

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class ThirdPartySites {
public:
    // The sites dataset, its fields and rules bound on first use.
    static data::Dataset& TDeSucTer();

    // Reads the sites of the third party: all of them for "*" or an empty text, else those
    // whose city name begins with the text (capitals).
    static void abrir(int terid, const QString& ciudad = QStringLiteral("*"));

    // The number a new site takes: the highest of the third party's plus one, 1 for the first.
    static int siguienteSede(int terid);
    // Another site of the same third party (not the one given) already has that number.
    static bool sedeRepetida(int terid, int sede, const QString& detersucid);
    // The name of a city code: the portal list's in portal mode, else CIUDANE's; empty when
    // the code does not exist.
    static QString nombreCiudad(const QString& codigo);
};

}  // namespace qor
