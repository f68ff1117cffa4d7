#pragma once
// What the save rules of the prefixes need of their owning screen: the entries chosen in
// its lists, its check boxes, the account and warehouse codes typed in it, and the focus
// on a refused field. The prefix screen implements it and registers itself in TDatosC
// while it lives; without it the rules check the record as it stands.

#include <QString>

namespace qor {

// The positions of the chosen entries (0 is the first entry of each list).
struct SeleccionPrefijo {
    int formatoFactura = 0;     // "Formato Factura de Venta"
    int formatoEnvio = 0;       // "Formato Envio Factura de Venta"
    int formatoRecibo = 0;      // "Formato Recibo de Caja"
    int formatoTraslado = 0;    // "Tipo de Formato" of transfers
    int formaPago = 0;          // "Ninguno", "Contado", "Credito", "Multiple"
    int formatoDevolucion = 0;  // "Formato Devolución en Venta"
    int formatoCajaMenor = 0;   // "Tipo de Formato" of petty cash
    int formatoFacturaHosp = 0; // "Tipo de Factura de Venta" (hospital; 0 is the blank entry)
    int formatoServiciosHosp = 0;  // "Tipo de Prestación de Servicios"
    bool sinCajonMonedero = false;  // "No Maneja Cajón Monedero"
    bool prefijoNiif = false;
    bool noEnviarFe = false;        // "No Enviar Prefijo al Facturar" of invoices
    bool noEnviarDevFe = false;     // the same of returns
    bool noFacturarMora = false;    // "No Permitir Facturar a Terceros con Mora Mayor a"
    QString cuentaDeudores;         // "Auxiliar Deudores"
    QString bodega;                 // "Bodega"
};

enum class CampoPrefijo { Codigo, DiasMora, CuentaDeudores, Bodega, PrefijoFe, PrefijoFeDv, PrefijoFeNd };

class PantallaPrefijo {
public:
    virtual ~PantallaPrefijo() = default;
    virtual SeleccionPrefijo seleccionPrefijo() const = 0;
    virtual void enfocarCampo(CampoPrefijo campo) = 0;
};

}  // namespace qor
