#pragma once
// The checks the counter sale and the sales invoice headers share: a third party by its NIT
// with its role marks, and the refusal of a customer overdue beyond the days its prefix
// allows (receivables only: what the company owes the party is no debt of the customer);
// and the boxes the sales invoice and sales return screens both have, read from the screen or
// from a stored row.

#include <QString>
#include <optional>

#include "invoicing/document_rules.h"

namespace qor {
class PantallaDuena;
}
namespace qor::data {
class Dataset;
}

namespace qor::ventas {

// The header boxes of the sales invoice and sales return screens (each a code as typed).
struct EntradasEncabezado {
    QString prefijo;     // EdCodPrefijo
    QString fecha;       // EdFecha, as typed (dd/mm/yyyy); empty: the row's date
    QString cliente;     // EdNitTer: NIT of the customer
    QString vendedor;    // EdNitTer2: NIT of the seller
    QString despachar;   // EdDespachar: NIT of the ship-to party
    QString centro;      // EdCentro: the cost centre's number
    QString area;        // EdArea: the area's code
    QString banco;       // EdBanco: the bank of a cash document
    QString contrato;    // EdContrato
    QString codIca;      // DBCODICA
    QString tipoFuente;  // EdTipoFuente
    QString tipoCree;    // EdRCree
    QString nroFactura;  // EdNrofactura: prefix and number of the invoice referred to
};
// The boxes as the screen shows them.
void leerCajasEncabezado(const PantallaDuena& p, EntradasEncabezado& in);
// The boxes as the stored row fills them: the prefix and the codes of its ids (the date,
// contract and invoice reference are left as they are).
void leerCodigosDeFila(data::Dataset& ds, EntradasEncabezado& in);

// A third party by its NIT: its id and role flags; id 0 when there is none.
struct Tercero {
    qint64 id = 0;
    bool cliente = false, vendedor = false, inactivo = false;
};
Tercero tercero(const QString& nit);

// A refusal when the prefix forbids selling to a customer more than DIASMORA days overdue.
std::optional<documentos::Rechazo> moraDelCliente(qint64 cliente, const QString& prefijo, const QString& control);

}  // namespace qor::ventas
