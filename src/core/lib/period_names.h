#pragma once
// The periods of a fiscal year as the period lists show them: "INICIAL" (00), the twelve
// months, "CIERRES" (13).

#include <QString>
#include <QStringList>

namespace qor {

// "INICIAL", "ENERO" ... "DICIEMBRE", "CIERRES": the position in the list is the period.
const QStringList& nombresPeriodos();
// The period of a list position, two digits ("00" to "13").
QString periodoDePosicion(int posicion);
// The list position of a period text ("03" gives 3); 0 when it is empty or no number.
int posicionDePeriodo(const QString& periodo);

}  // namespace qor
