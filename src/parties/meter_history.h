#pragma once
// The meter history of utility subscribers (HISTOMEDIDOR): when an edited third party is
// saved in utility mode with a meter number or a "Número Medidor" box that differs from the
// stored row, the save asks the installed hook (the dialog THistoMedidor on screen, a fake
// in tests) for the date and the reason, and writes the row in the save's unit of work.
//
//   MeterHistory::gancho() = [](const CambioMedidor& c) -> std::optional<RegistroMedidor> { ... };
//   std::optional<QString> linea = MeterHistory::alGuardar(ds, tr);  // before the row is applied

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Transaction;
}

namespace qor {

// The new meter of the record being saved.
struct CambioMedidor {
    int terid = 0;
    QString medidor;
    QString marca;
    QString diametro;
};

// What the user accepted: the date the meter is in force from and the reason.
struct RegistroMedidor {
    QDate fecha;
    int motivodevid = 0;
    QString motivo;  // the reason's code as typed
};

// nullopt: cancelled, nothing is recorded.
using GanchoHistoMedidor = std::function<std::optional<RegistroMedidor>(const CambioMedidor&)>;

class MeterHistory {
public:
    // The installed hook; without one no row is recorded.
    static GanchoHistoMedidor& gancho();

    // The step of the save of an edited third party, after its change audit and before the
    // row is applied: with utility billing on and the meter changed, the hook is asked and
    // its row inserted in tr. The audit line of the row, to write once the save is
    // committed; nullopt when nothing was recorded. A database error raises.
    static std::optional<QString> alGuardar(data::Dataset& ds, db::Transaction& tr);
};

}  // namespace qor
