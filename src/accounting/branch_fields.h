#pragma once
// The accounts and concepts of a branch: the columns of SUCURSAL that hold the key of an
// account of PLANCUENTAS or of a concept of CONCEPTO, which the branch screen shows by code.

#include <QString>
#include <vector>

namespace qor {

enum class TipoCodigoSucursal { Cuenta, Concepto };

struct CampoCodigoSucursal {
    QString campo;  // the column of SUCURSAL
    TipoCodigoSucursal tipo;

    int pagina() const { return tipo == TipoCodigoSucursal::Cuenta ? 1 : 2; }  // the screen's page
    QString tabla() const;       // PLANCUENTAS or CONCEPTO
    QString llave() const;       // PUCID or CONCID
    QString descripcion() const; // NOMBRE or DESCRIP
};

// In the order a save checks them: the accounts, the concepts, then CTACXP, CONCXP,
// CONCEPTODEV and CTAAJUS.
const std::vector<CampoCodigoSucursal>& camposCodigoSucursal();

}  // namespace qor
