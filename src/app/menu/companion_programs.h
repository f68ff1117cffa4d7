#pragma once
// The menu items that leave the program: the PDF manuals, the calculator, the support
// pages and the remote-support program, and the companion programs that take data through
// a small text file (the web-shop price connector and the voucher generator of the older
// product). Documents open with the desktop's program for their kind; the companion
// programs and the support addresses are settings of the installation (administration
// database), and a program always receives its arguments one by one.

#include <QString>

namespace qor::menu {

// The installation settings that name the companion programs and the support pages.
inline constexpr char kAjusteCalculadora[] = "GPROGCALCULADORA";
inline constexpr char kAjusteSoporteRemoto[] = "GPROGSOPORTEREMOTO";
inline constexpr char kAjusteConectorOpenCart[] = "GPROGOPENCART";
inline constexpr char kAjusteGeneradorComprobantes[] = "GPROGGENCOMPROBANTES";
inline constexpr char kAjustePaginaChat[] = "GURLCHATSOPORTE";
inline constexpr char kAjustePaginaAsesores[] = "GURLASESORESQOR";

// The manual of an area ("Contabilidad", "Facturacion", ..., "Operaciones Generales"): the
// one of the program's version when the program folder has it, else the plain one.
QString archivoManual(const QString& area);
void abrirManual(const QString& area);
void abrirManualConexionRemota();
void abrirCalculadora();
void abrirSoporteRemoto();
void abrirChatEnLinea();
void abrirAsesoresWeb();

// "Actualizar Precios Open Cart": the connector's configuration file "ConfigOpenCart.inf"
// in the folder "QOR_OpenCart" of the program folder (the company database's path without
// its server, the server, the user), then the connector.
void ActualizarPreciosOpenCart1Click();
// "Generar Comprobantes a M38417-6": the exchange file "rutaBD.txt" in the user's work
// folder (the older product's company path, the company database, the branch), then the
// generator with that file as its argument.
void GenerarComprobantesaM3841761Click();

}  // namespace qor::menu
