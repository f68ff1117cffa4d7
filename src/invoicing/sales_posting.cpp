#include "invoicing/api/sales_posting.h"

#include "accounting/api/posting_not_available.h"
#include "core/services/record_writer.h"

namespace qor {

// INCOMPLETE: placeholders until invoicing builds its postings and print routines.

bool SalesPosting::AsentarVta(const QString&, bool, bool vprog, bool, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de facturas de venta"), vprog);
}

bool SalesPosting::AsentarPedVenta(const QString&, bool, bool vprog, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de pedidos de venta"), vprog);
}

bool SalesPosting::AsentarRemSalida(const QString&, bool, bool vprog, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de remisiones de salida"), vprog);
}

void SalesPosting::ImprFactVentas(const QString&, const QString&, const QString&, const QString&, const QString&,
                                  const QString&)
{
    asiento::noDisponible(QStringLiteral("La impresión de facturas de venta"), true);
}

void SalesPosting::ImprFactVtaRapida(const QString&, const QString&, const QString&, const QString&, const QString&,
                                     double, const QString&)
{
    asiento::noDisponible(QStringLiteral("La impresión de ventas rápidas"), true);
}

bool SalesPosting::AsentadoGiro(const QString& vkardexid) const
{
    return !RecordWriter::Lockup(vkardexid.trimmed(), QStringLiteral("KARDEX"), QStringLiteral("KARDEXID"),
                                 QStringLiteral("FECASENTAD"))
                .trimmed()
                .isEmpty();
}

}  // namespace qor
