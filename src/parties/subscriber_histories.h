#pragma once
// The histories of a utility subscriber that the pop-up menu of the screen of third
// parties lists: its suspensions and reinstatements (HISTOSUSP) and its meters
// (HISTOMEDIDOR), ordered by date and then by key; rows whose reason is missing from
// MOTIVODEV are left out. The lists only show.

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class SubscriberHistories {
public:
    // HISTOSUSPID, FECHA, MOTIVO, ACCION ("SUSPENDER", "REINSTALAR" or empty), LECTURA,
    // USUARIO, OBSERVACION.
    static void abrirSuspensiones(data::Dataset& ds, int terid);
    // The same in the selection list "Historial de Suspensión e Reinstalación de " + name.
    static void suspensiones(int terid, const QString& nombre);

    // FECHA, MOTIVO, MEDIDOR, MARCA, DIAMETRO.
    static void abrirMedidores(data::Dataset& ds, int terid);
    // The same in the selection list "Historial de Medidor " + name.
    static void medidores(int terid, const QString& nombre);
};

}  // namespace qor
