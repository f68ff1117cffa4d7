#pragma once
// What the sales datasets of the invoicing data module hand to other subsystems, installed
// by them at start-up (tests install fakes):
//  - the counter-sale screen's dialogs: the walk-in customer's data of a sale ("Datos
//    Cliente Contado") and the sales invoice's transport data ("Datos Transporte"), shown
//    once the sale is stored;
//  - the POS devices: the kitchen order printed (again with mode "R") and the pole display;
//  - the save rules of subsystem 7 that are not built here: the counter-sale line rule and the
//    sales invoice's payment-form and withholding rows.
// The screens' refreshes (their lookups, the elapsed hours, the kitchen cancellation of a line,
// the point-of-sale view) go through the screen that owns the dataset
// (core/services/owning_screen.h).
//
// Until a dialog or device is installed it is passed over; until the counter-sale line rule is
// installed a new counter-sale line is refused with a message that says so.

#include <QString>
#include <functional>

namespace qor::data {
class Dataset;
}

namespace qor {

struct GanchosVentas {
    // The walk-in customer's data of the sale of that KARDEXID (TDatosClienteCon).
    std::function<void(const QString& kardexid)> datosClienteCon;
    // The transport data of the invoice of that KARDEXID (TDatosTrans).
    std::function<void(const QString& kardexid)> datosTransporte;
    // TGlobalF.ImprComanda: the kitchen order of the sale; mode "R" prints it again.
    std::function<void(const QString& modo, const QString& kardexid)> imprComanda;
    // TGlobalF.VerDisplay: text 1 with amount 1, text 2 with amount 2.
    std::function<void(const QString& texto1, const QString& valor1, const QString& valor2, const QString& texto2)>
        verDisplay;
    // TDatosFAux.TDVtaRapidaBeforePost: checks, values and inserts a counter-sale line.
    std::function<void(data::Dataset& lineas)> lineaVtaRapida;
    // TDatosFAux.TDVentasFPBeforePost and TDVentasDtoBeforePost: the invoice's payment-form
    // and withholding rows before they are saved (nothing more until installed).
    std::function<void(data::Dataset& pagos)> pagoVenta;
    std::function<void(data::Dataset& retenciones)> retencionVenta;
};

GanchosVentas& ganchosVentas();

}  // namespace qor
