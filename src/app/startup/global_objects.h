#pragma once
// The single global objects of the system (the state of the logged-in work, the data
// modules, the areas' global objects and the services that keep something of their own),
// created in the order the program needs them
// and destroyed in reverse (the accounting data module, created first, goes just before
// the connections it runs on). The program makes one set at start-up; each test its own.

#include <memory>

namespace qor {

class TDatosC;
class TDatosCAux;
class TDatosI;
class TLib;
class TDatosF;
class TGlobalCar;
class TGlobalF;
class TGlobalT;
class TGlobalI;
class TGlobalC;
class TGlobalFEL;
class TGlobalM;
class SchemaVersionCheck;
class TouchLauncher;

class GlobalObjects {
public:
    GlobalObjects();
    ~GlobalObjects();
    GlobalObjects(const GlobalObjects&) = delete;
    GlobalObjects& operator=(const GlobalObjects&) = delete;

private:
    std::unique_ptr<TDatosC> datosC_;
    std::unique_ptr<TDatosCAux> datosCAux_;
    std::unique_ptr<TLib> lib_;
    std::unique_ptr<TDatosF> datosF_;
    std::unique_ptr<TGlobalCar> globalCar_;
    std::unique_ptr<TGlobalF> globalF_;
    std::unique_ptr<TDatosI> datosI_;
    std::unique_ptr<TGlobalT> globalT_;
    std::unique_ptr<TGlobalI> globalI_;
    std::unique_ptr<TGlobalC> globalC_;
    std::unique_ptr<TGlobalFEL> globalFEL_;
    std::unique_ptr<TGlobalM> globalM_;
    std::unique_ptr<SchemaVersionCheck> schemaVersionCheck_;
    std::unique_ptr<TouchLauncher> touchLauncher_;
};

}  // namespace qor
