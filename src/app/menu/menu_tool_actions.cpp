#include "app/menu/menu_tool_actions.h"

#include "app/menu/command_runners.h"
#include "app/menu/companion_programs.h"
#include "app/menu/inventory_console_commands.h"
#include "app/menu/invoicing_console_commands.h"
#include "app/menu/menu_actions.h"
#include "app/menu/touch_launcher.h"

namespace qor::menu {

void Visualizacin1Click()
{
    TouchLauncher::get().absec = false;
    TouchLauncher::get().TouchScreen(false, false, true);
    while (TouchLauncher::get().absec && TouchLauncher::get().gsecuenciaAceptada) {
        TouchLauncher::get().absec = false;
        TouchLauncher::get().gsecuenciaAceptada = false;
        TouchLauncher::get().TouchScreen(false, false, true);
    }
}

void registrarHerramientas(MenuActions& a)
{
    const auto sin = [](void (*f)()) { return [f](const QString&) { f(); }; };
    a.registerHandler(QStringLiteral("MenuItem15Click"), sin(&MenuItem15Click));
    a.registerHandler(QStringLiteral("MenuItem91Click"), sin(&MenuItem91Click));
    a.registerHandler(QStringLiteral("Ejecutar1Click"), sin(&Ejecutar1Click));
    a.registerHandler(QStringLiteral("MenuItem167Click"), sin(&MenuItem167Click));
    a.registerHandler(QStringLiteral("MenuItem238Click"), sin(&MenuItem238Click));
    a.registerHandler(QStringLiteral("Visualizacin1Click"), sin(&Visualizacin1Click), [](const QString&) {
        return TouchLauncher::get().gPaginasTouch ? QString() : QString::fromUtf16(kPantallaNoDisponible);
    });

    a.registerHandler(QStringLiteral("Manual"), &abrirManual);
    a.registerHandler(QStringLiteral("ManualConexionRemota"), sin(&abrirManualConexionRemota));
    a.registerHandler(QStringLiteral("Calculadora"), sin(&abrirCalculadora));
    a.registerHandler(QStringLiteral("SoporteRemoto"), sin(&abrirSoporteRemoto));
    a.registerHandler(QStringLiteral("ChatEnLinea"), sin(&abrirChatEnLinea));
    a.registerHandler(QStringLiteral("AsesoresQORWeb"), sin(&abrirAsesoresWeb));
    a.registerHandler(QStringLiteral("ActualizarPreciosOpenCart1Click"), sin(&ActualizarPreciosOpenCart1Click));
    a.registerHandler(QStringLiteral("GenerarComprobantesaM3841761Click"), sin(&GenerarComprobantesaM3841761Click));
}

}  // namespace qor::menu
