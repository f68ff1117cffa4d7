#pragma once
// The accounting voucher of a document, shown as a report: the browse screens of the sales,
// purchase, receipt and payment documents show it on Ctrl+F11 for the selected document,
// whose type, prefix and number are those of its voucher.

#include <QString>

namespace qor {

class VoucherDisplay {
public:
    // The lines of the current branch's voucher, in account order, in the layout
    // "RepF_CompCon.fr3" (dataset "Data", variable "vimpfechor": print the date and hour
    // unless setting GFECHOR is "N"). A missing layout: "No se encuentra el archivo
    // RepF_CompCon.fr3" and a silent stop. A document without voucher shows an empty report.
    static void mostrarContabilizacion(const QString& codcomp, const QString& codprefijo, const QString& numero);
};

}  // namespace qor
