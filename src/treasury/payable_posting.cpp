#include "treasury/api/payable_posting.h"

#include "accounting/api/posting_not_available.h"

namespace qor {

// INCOMPLETE: placeholders until treasury builds its postings.

bool PayablePosting::AsentarRec(const QString&, bool, bool vprog, bool)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de comprobantes de egreso"), vprog);
}

bool PayablePosting::AsentarDoc(const QString&, bool, bool vprog)
{
    return asiento::noDisponible(QStringLiteral("El asentamiento de documentos de tesorería"), vprog);
}

}  // namespace qor
