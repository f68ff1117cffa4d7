#pragma once
// The default positions of the text-printed disbursement voucher ("GCE_" settings) and cash
// receipt ("GRC_"): a row (F) and a column (C) key for every printed item, written when the
// voucher's own number has no position yet.

namespace qor {

class PosicionesImpresion {
public:
    static void ConfPredetComp();
    static void ConfPredetRecibo();
    // Each writes its defaults first when the number's row or column setting is empty.
    static void asegurarComp();
    static void asegurarRecibo();
};

}  // namespace qor
