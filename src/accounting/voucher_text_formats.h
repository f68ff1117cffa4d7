#pragma once
// Posted vouchers on the character printer: the accounting voucher (ComprobanteTexto with
// its page header he_Comprobante), the accounting note (NotaContaTexto, he_notac) and the
// specific cash-receipt format 2 (ImpRCEspec2, he_RCEspec2). Each walks the main dataset of
// the voucher (voucher_print_data.h) from its first row, writes "FteRep.txt" in the user's
// work folder and prints it.

namespace qor::data {
class RecordSource;
}

namespace qor {

class FormatosTextoComprobante {
public:
    // False when the print source could not be created (the service has said why) and
    // nothing was printed.
    static bool ComprobanteTexto(data::RecordSource& lineas);
    static bool NotaContaTexto(data::RecordSource& lineas);
    // gvalrecibo: the amount received, in figures and in words.
    static bool ImpRCEspec2(data::RecordSource& lineas, double gvalrecibo);
};

}  // namespace qor
