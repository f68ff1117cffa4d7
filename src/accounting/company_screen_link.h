#pragma once
// What the save rules of the company list need of their owning screen: the focus on a
// refused edit and the navigator that drops the pending insert once the company is
// registered. The company list implements it and registers itself in TDatosC while it lives.

namespace qor::data {
class NavigatorButtons;
}

namespace qor {

enum class CampoEmpresa { Codigo, Nombre, AnoFiscal, Archivo, Lista };

class PantallaEmpresas {
public:
    virtual ~PantallaEmpresas() = default;
    virtual void enfocarCampo(CampoEmpresa campo) = 0;
    virtual data::NavigatorButtons* navegador() = 0;
};

}  // namespace qor
