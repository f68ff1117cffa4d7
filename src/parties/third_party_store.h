#pragma once
// Storing a third party whole: the save checks, then the TERCEROS row (inserted with the
// key the database gives it, or the pending edit applied) together with its companion rows
// in one unit of work, the audit lines once it is committed, and the user script
// "EDIT_TERADIC". A save that is refused or fails stores nothing and leaves the row in
// insert or edit with the user's values.
//
//   FotoTercero antes = ThirdPartyChangeAudit::tomarFoto(ds);  // when the edit starts
//   ...
//   ResultadoGuardadoTercero r = ThirdPartyStore::guardar({ds, controles}, &antes);
//   if (r.rechazo) ...   // already told? see guardado

#include "parties/third_party_change_audit.h"
#include "parties/third_party_save_checks.h"

namespace qor {

struct GuardadoTercero {
    bool guardado = false;
    // A check that refused (message, tab and control for the screen to show); empty when
    // the save failed after telling the user itself (a database refusal) or succeeded.
    std::optional<RechazoTercero> rechazo;
    // The lines written to the audit log, in order.
    QStringList lineas;
    // Controls whose text the checks changed (control name and its new text), also on a
    // refusal.
    std::map<QString, QString> mostrar;
};

class ThirdPartyStore {
public:
    // The row in insert or edit; antes is the snapshot taken when the edit began (ignored
    // for a new row).
    static GuardadoTercero guardar(const EntradaGuardadoTercero& entrada, const FotoTercero* antes = nullptr);
    // A save is under way (its own post of an edited row reaches the dataset's events).
    static bool guardando();
    // Once the data module applied an edited row: the audit lines and the user script of
    // the save under way (the after-post rule of third parties); the save runs them itself
    // after the post when no rule did.
    static void trasAplicar();
};

}  // namespace qor
