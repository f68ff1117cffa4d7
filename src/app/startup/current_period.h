#pragma once
// The periods of a fiscal year as the period lists show them, and the change of the
// current period ("Período Actual") without its window: the period is stored in the
// company's row of EMPRESAS for its next opening, and a change is audited.

#include <QString>
#include <QStringList>

namespace qor {

// "INICIAL", "ENERO" ... "DICIEMBRE", "CIERRES": the position in the list is the period.
const QStringList& nombresPeriodos();
// The period of a list position, two digits ("00" to "13").
QString periodoDePosicion(int posicion);
// The list position of a period text ("03" gives 3); 0 when it is empty or no number.
int posicionDePeriodo(const QString& periodo);

class PeriodoActual {
public:
    // "Aceptar" with the list position: EMPRESAS.ULTPERIODO of the open company is set
    // (3 attempts), "Cambia a periodo " + period is audited when it differs from gperiodo,
    // and gperiodo takes it.
    static void aceptar(int posicion);
};

}  // namespace qor
