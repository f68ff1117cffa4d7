#pragma once
// The movement services behind the reports "Mov Cartera" and "Mov. Tesorería" of the screen
// of third parties: receivables (TGlobalCar.Rep_MovCli) and payables (TGlobalT.Rep_MovPro)
// install them at start-up; until then the report is not in this version.
//
// A service leaves its five datasets linked master to detail; they stay the service's and
// live until its next call. desvincular undoes the links; the report runs it on every path
// once it is done with them.

#include <QString>
#include <functional>
#include <optional>

namespace qor::data {
class RecordSource;
}

namespace qor {

struct MovimientoTercero {
    data::RecordSource* documentos = nullptr;      // documents of each third party ("MovCli1")
    data::RecordSource* pagos = nullptr;           // payments applied to them ("MovCli2")
    data::RecordSource* terceros = nullptr;        // the third parties, the master ("MovCli3")
    data::RecordSource* anticipos = nullptr;       // advances ("MovCli4")
    data::RecordSource* otrosConceptos = nullptr;  // receipt lines of other concepts ("MovCli5")
    std::function<void()> desvincular;
};

struct ServiciosMovimiento {
    // The movement of one third party (its NIT) in the current branch, all dates.
    std::function<MovimientoTercero(const QString& nit)> movimientoCliente;
    std::function<MovimientoTercero(const QString& nit)> movimientoProveedor;
};
ServiciosMovimiento& serviciosMovimiento();

}  // namespace qor
