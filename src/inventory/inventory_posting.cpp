#include "inventory/api/inventory_posting.h"

#include "accounting/api/posting_not_available.h"

namespace qor {

// INCOMPLETE: placeholders until inventory builds its postings.

bool InventoryPosting::AsentarCompra(const QString&, bool, bool vprog)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de facturas de compra"), vprog);
}

bool InventoryPosting::AsentarNotaInv(const QString&, bool, bool vprog)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de notas de inventario"), vprog);
}

bool InventoryPosting::AsentarConsumo(const QString&, bool, bool vprog)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de consumos"), vprog);
}

bool InventoryPosting::AsentarPedCompra(const QString&, bool, bool vprog, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de pedidos de compra"), vprog);
}

bool InventoryPosting::AsentarRemEntrada(const QString&, bool, bool vprog)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de remisiones de entrada"), vprog);
}

bool InventoryPosting::AsentarDevCompra(const QString&, bool, bool vprog, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de devoluciones en compra"), vprog);
}

}  // namespace qor
