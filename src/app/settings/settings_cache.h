#pragma once
// The settings cache: copies the company's settings (VARIOS) into the fields
// of TGlobalC, TGlobalF, TGlobalI, TGlobalT, TGlobalCar and TGlobalFEL, and runs the
// start-up work that depends on them (module events, start-up alerts, the user's
// prefixes, the electronic-invoicing provider).
//
// Each call runs the module part (a few switches of the active module, read from the
// database). The full load follows only when gasvcontador is 0 or less: callers set it
// to 0 after login, company connection or saving the accounting, receivables or treasury
// settings; the main window adds 1 after each call, so a module switch reloads only the
// module part. A value that cannot be converted takes its default and leaves a line for
// the warnings file; the load always runs to its end.

namespace qor {

class SettingsCache {
public:
    // The counter, the flags of the settings screens and the hooks of other subsystems
    // the load calls are TGlobalC's (gasvcontador, gconfiguracionCar, gconfiguracionTes,
    // ganchosCache).
    static void ActivarSegunVariables();

private:
    static void parteModulo();
};

}  // namespace qor
