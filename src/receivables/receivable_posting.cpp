#include "receivables/api/receivable_posting.h"

#include "accounting/api/posting_not_available.h"

namespace qor {

// INCOMPLETE: placeholders until receivables builds its postings.

bool ReceivablePosting::AsentarRec(const QString&, bool, bool vprog, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de recibos de caja"), vprog);
}

bool ReceivablePosting::AsentarDoc(const QString&, bool, bool vprog)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de documentos de cartera"), vprog);
}

}  // namespace qor
