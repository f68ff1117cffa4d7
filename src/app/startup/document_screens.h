#pragma once
// The document screens of each module as the main window handles them: which screen the
// change of module opens first, which ones it enables or disables by the user's rights,
// which one it brings to the front, and the reloading of the open ones when the branch,
// the period, the company or the user changes.
//
// The screens themselves are Qt widgets built by their subsystems; the main window reaches
// them through VentanasDocumento, and each screen registers how it reloads itself.

#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace qor {

struct PantallaDocumento {
    const char* modulo;  // "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA", "CONTABILIDAD"
    const char* clase;   // the screen class
    const char* codigo;  // the permission code that makes it usable in the change of module; "" none
    const char* nombre;  // the name remembered as the module's screen
    const char* item;    // the menu item that opens it; "" none
};

// Every document screen, by module, in the order the change of module looks at them.
std::span<const PantallaDocumento> pantallasDocumento();

// What the main window does to a document screen; a screen not created yet answers false.
struct VentanasDocumento {
    std::function<bool(const QString& clase, bool activar)> activarForma;
    std::function<bool(const QString& clase)> maximizar;
};

class CambioModulo {
public:
    explicit CambioModulo(VentanasDocumento ventanas) : ventanas_(std::move(ventanas)) {}

    // The module taken when none is active: the user's stored one, else "CONTABILIDAD".
    static void moduloInicial();
    // The menu item of the first screen of the module the user may open (silent checks),
    // empty when none: the accounting vouchers ("C21"), else the expense projection ("D59").
    static QString primeraPantalla(const QString& modulo);

    // The change of module up to installing its menu and toolbar (which the window does
    // after): opens the module's first screen when the user chose the module and none is
    // remembered, enables its screens by right, brings the remembered one to the front and
    // disables the screens of the other modules. gActivaModuloSQL is set meanwhile.
    void activarModulo();
    // Brings the active module's remembered screen to the front.
    void mostrarFormaActiva();

private:
    VentanasDocumento ventanas_;
};

// The reloading of the open document screens for the current branch and period: each
// screen that registered its listing (core/services/document_listings.h) gets its filter
// rebuilt and reloads its listing with it; a screen that fails is left as it was and the
// next one is handled.
class ReaperturaDocumentos {
public:
    // Every open document screen, module by module (accounting, invoicing, inventory,
    // receivables, treasury), then the remembered screen to the front.
    static void ReactivarMovimientos(CambioModulo& cambio);
    // The treasury screens alone (after a change of user).
    static void ReactivarDocumentosTesoreria();

    // The city the payable documents are limited to: none for administrators or without
    // DOCXCIUDAD = "S"; 0 (after the warning, so that nothing is listed) when the user's
    // office names no city.
    static std::optional<int> ciudadDocumentosTesoreria();

private:
    static void reactivarModulo(const char* modulo);
};

}  // namespace qor
