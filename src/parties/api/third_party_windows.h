#pragma once
// The windows and services of other areas that the pop-up menu of the screen of third
// parties opens on the current third party. Each area installs its own at start-up; until
// then the item (after its permission) says the window is not in this version.
//
//   ventanasTercero().fiador = [](int terid) { auto& f = pick<TFiador>(); f.terid = terid; ... };

#include <QString>
#include <functional>

namespace qor {

struct VentanasTercero {
    // TFacAuto: the automatic-invoicing items, titled with the third party's name.
    std::function<void(int terid, const QString& nombre)> facturacionAutomatica;
    // TEstadisticasTerc: the statistics of the current third party.
    std::function<void()> estadisticas;
    // TFiador: the guarantor of the third party.
    std::function<void(int terid)> fiador;
    // TClaveTouch: the touch-sale password of a seller; its stored form is the owner's.
    std::function<void(int terid)> claveTouch;
    // TGlobalCar.Recalcular with "I": the third party's receivables recalculated.
    std::function<void(int terid)> recalcularCartera;
    // TRepVenDetCliVenArt / TRepCompDetPrArt, taking the third party's code.
    std::function<void(const QString& nit)> ventasDetalladas;
    std::function<void(const QString& nit)> comprasDetalladas;
    // TPresVentas: the sales budget, titled with the name.
    std::function<void(int terid, const QString& nombre)> presupuestoVentas;
    // TClienteVend: the sellers of a customer.
    std::function<void(int terid)> vendedorCliente;
};
VentanasTercero& ventanasTercero();

// What an item says when its window is not installed.
inline const QString kVentanaNoDisponible = QStringLiteral("Ventana no disponible en esta versión");

// The family members of a third party (TFamiliares), installed by their screen; until then
// it says the screen is not in this version.
void abrirFamiliares(int terid);
void instalarAbrirFamiliares(std::function<void(int terid)> abrir);

}  // namespace qor
