#pragma once
// TGlobalF: the global service object of invoicing: sales, purchases and the posting
// of documents to stock. For now it holds the settings
// the settings cache copies into it; its services join it as they are built.

#include <QString>

#include "core/single_instance.h"
#include "invoicing/api/sales_posting.h"
#include "invoicing/api/settings_fields_f.h"

namespace qor::data {
class RecordSource;
}

namespace qor {

class TGlobalF : public SingleInstance<TGlobalF>, public SettingsFieldsF, public SalesPosting {
public:
    TGlobalF() = default;
    TGlobalF(const TGlobalF&) = delete;
    TGlobalF& operator=(const TGlobalF&) = delete;
    // (its allowed lists register themselves too: ListasPermitidasF)
    using SingleInstance<TGlobalF>::get;
    using SingleInstance<TGlobalF>::instance;

    QString gCodigo;             // the document code in use; "00" on entering invoicing or inventory
    bool gRecalTodo = false;     // the inventory recalculation covers every kind of document
    bool gRecalCosSal = false;   // one-run options of the inventory recalculation
    bool gRecalCosNI = false;
    bool gActSoloCon = false;
    QString gcodter;             // a third party's code (NIT) as it was when its edit started
    // Raised (and left so) by the detailed sales and purchases items of the screen of third
    // parties: those reports then take the current third party's code as their customer or
    // supplier code.
    int gTomCodcli = 0;
    // Raised (and left so) by the detailed kardex item of the item screen: the report then
    // starts on the current item's code.
    int gTomCodArt = 0;
    // Raised by the line value calculation around its totals: the VAT of the document may be
    // recomputed on its base (GAJUSTARIVASOBREBASE, GIVASOBREBASECOMPRA).
    bool gajustarivaventa = false;
    // Set by the sales invoice screen while the user has typed a line's consumption tax.
    bool geditico = false;

    // A supervisor's authorisation of an operation the user may not do alone: the window's
    // caption, the password box's caption, the operation (for the audit line) and the mode
    // ("T", "A"). It goes through the one authorisation service of the program
    // (core/services/supervisor_authorisation.h); true when granted.
    bool validaUsu(const QString& caption, const QString& cajaClave, const QString& mensaje, const QString& modo);

    // The values of every line of the document the header source stands on, then its totals
    // (invoicing/line_values.h); an inventory note's lines at their cost. False after telling
    // why (a message when progreso, else a warnings line); nothing of a failed run is kept.
    bool CalValores(const data::RecordSource& encabezado, bool progreso);
    bool CalValoresVta(const data::RecordSource& encabezado, bool progreso);
    bool CalValoresNI(const data::RecordSource& encabezado, bool progreso);
    bool CalValoresNI_TB(const data::RecordSource& encabezado, bool progreso);
};

inline TGlobalF& GlobalF()
{
    return TGlobalF::get();
}

}  // namespace qor
