#pragma once
// The reports of the bottom bar of the screen of third parties, on the third party on
// screen: "Mov Cartera" (receivable movement, layout "RepCar_MovCli.fr3"), "Mov. Tesorería"
// (payable movement, "RepT_MovPro.frf") and "&Informe Ventas" (detailed sales of the fiscal
// year, "RepF_VenDetArtDirecta.fr3").

#include <QString>
#include <functional>
#include <optional>

#include "platform/db/value.h"

namespace qor {

struct MovimientoTercero;

class ThirdPartyReports {
public:
    // The guard of the three buttons: the permission "XH2" granted to a user who is not the
    // administrator refuses them with "Este Usuario No tiene Permiso para ver Informes del
    // Tercero". True when the reports may run.
    static bool informesPermitidos();

    // How the screen steps aside while a movement report shows: hidden before the preview,
    // shown again (its grid focused) afterwards, on every path.
    struct Pantalla {
        std::function<void()> ocultar;
        std::function<void()> mostrar;
    };
    // "Mov Cartera" and "Mov. Tesorería" of the third party's code. Without the movement
    // service: the report is not in this version. The service's datasets are unlinked on
    // every path once it ran.
    static void BtnRepMov(const QString& nit, const Pantalla& pantalla);
    static void BtnRepMovPro(const QString& nit, const Pantalla& pantalla);
    // "&Informe Ventas": the lines of the third party's posted, not voided sales invoices and
    // returns of the fiscal year, newest first.
    static void BtnPrint1(const QString& nit);

    // The variables of the payable layout (frReport1GetValue); nullopt for a name it does
    // not know. terid, nit and nombre are of the third party on screen.
    static std::optional<db::Value> variableMovProveedor(const QString& nombre, const MovimientoTercero& m, int terid,
                                                         const QString& nit, const QString& nomTercero);
    // "vsaldoini": the balance of the third party's posted documents in the current branch
    // before 1 January of the fiscal year.
    static double saldoInicial(int terid);
};

}  // namespace qor
