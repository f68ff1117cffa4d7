#pragma once
// The checks the counter sale and the sales invoice headers share: a third party by its NIT
// with its role marks, and the refusal of a customer overdue beyond the days its prefix
// allows (receivables only: what the company owes the party is no debt of the customer).

#include <QString>
#include <optional>

#include "invoicing/document_rules.h"

namespace qor::ventas {

// A third party by its NIT: its id and role flags; id 0 when there is none.
struct Tercero {
    qint64 id = 0;
    bool cliente = false, vendedor = false, inactivo = false;
};
Tercero tercero(const QString& nit);

// A refusal when the prefix forbids selling to a customer more than DIASMORA days overdue.
std::optional<documentos::Rechazo> moraDelCliente(qint64 cliente, const QString& prefijo, const QString& control);

}  // namespace qor::ventas
