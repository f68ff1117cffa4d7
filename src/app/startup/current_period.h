#pragma once
// The change of the current period ("Período Actual") without its window: the period is
// stored in the company's row of EMPRESAS for its next opening, and a change is audited.

namespace qor {

class PeriodoActual {
public:
    // "Aceptar" with the list position: EMPRESAS.ULTPERIODO of the open company is set
    // (3 attempts), "Cambia a periodo " + period is audited when it differs from gperiodo,
    // and gperiodo takes it.
    static void aceptar(int posicion);
};

}  // namespace qor
