#pragma once
// Printing the current utility bill of a subscriber: the bill row as the report dataset
// "Data" and the consumption chart as "Data1", with the layout "RepF_FacturaCarActual.fr3"
// (the folder of specific layouts first, then the program's), shown in the preview.

#include <QString>
#include <memory>

#include "parties/utility_bill.h"
#include "parties/value_rows.h"

namespace qor::report {
class Report;
}

namespace qor {

class UtilityBillReport {
public:
    static inline const QString kLayout = QStringLiteral("RepF_FacturaCarActual.fr3");

    // The two datasets of the report; the line breaks of the multi-line fields become the
    // report's line breaks.
    struct Datos {
        std::unique_ptr<FilasValores> factura;  // "Data": one row
        std::unique_ptr<FilasValores> grafico;  // "Data1"
    };
    static Datos datos(const FacturaCarteraActual& factura);

    // The whole operation on the subscriber (TERCEROS.TERID): the bill, then its preview.
    // False when there was no bill to show (its message was shown). A missing layout shows
    // "No se encuentra el archivo " + the name and aborts silently.
    static bool FacturaCarteraAct(int terid);
};

}  // namespace qor
