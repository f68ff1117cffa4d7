#pragma once
// The single global objects of the system, created in the order the program needs them
// and destroyed in reverse. The program makes one set at start-up; each test its own.

#include <memory>

namespace qor {

class TDatosCAux;
class TLib;
class TGlobalC;

class GlobalObjects {
public:
    GlobalObjects();
    ~GlobalObjects();
    GlobalObjects(const GlobalObjects&) = delete;
    GlobalObjects& operator=(const GlobalObjects&) = delete;

private:
    std::unique_ptr<TDatosCAux> datosCAux_;
    std::unique_ptr<TLib> lib_;
    std::unique_ptr<TGlobalC> globalC_;
};

}  // namespace qor
