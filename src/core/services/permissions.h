#pragma once
// Rights by operation code: a user holds codes directly or through a role ("ADM" passes
// every check), the menu filter that hides the items whose codes the user lacks, and the
// per-user allowed lists (prefixes, payment forms, warehouses, cost centres, accounts).

#include <QSet>
#include <QString>
#include <vector>

#include "core/services/global_state.h"
#include "core/services/menu_item.h"
#include "platform/db/sql_condition.h"

namespace qor {

class Permissions : public virtual GlobalCState {
public:
    // True when the user (or the user's role) holds the code; otherwise warns
    // "Operación de ... No Válida para el Usuario" (when asked) and returns false.
    bool Permiso(const QString& codigo, bool mostrarMensaje = true);

    // The menu filter of the logged-in user; usuid: the role's USUID when the user has a
    // role, else the user's own.
    void DesactivarMenus(std::vector<MenuItem>& menu, const QString& usuid);
    static void MostrarMenus(std::vector<MenuItem>& menu);
    static void MostrarItem(MenuItem& item);
    // Filters the sub-items of one item against the granted codes; true when it hid the item.
    static bool OcultarItem(MenuItem& item, const QSet<QString>& granted);
    // The USUID whose codes count for the logged-in user: the role row's, else the user's.
    QString usuidDePermisos();

    // Allowed lists: true when the code is allowed (an empty list allows everything,
    // except for the exclusion list, where true means excluded).
    bool prefijoPermitido(const QString& prefijo);
    bool ExcPrefijosFact(const QString& prefijo);
    bool formaPagoPermitido(const QString& formaPago);
    bool bodegaPermitida(const QString& bodega);
    bool bodegaPermitidaInv(const QString& bodega);
    bool CCostosPermitidos(const QString& centro);
    bool buscarCuenta(int pucid);
    bool prefijoPermitidoSistema(const QString& prefijo);

    void ActivarPrefijos();
    // A condition to append after a WHERE clause limiting documents to the user's prefixes
    // (empty when unrestricted); the prefixes travel as parameters.
    db::SqlCondition getFiltroPrefPredeter(const QString& alias);

private:
    QString userSetting(const QString& key);
};

}  // namespace qor
