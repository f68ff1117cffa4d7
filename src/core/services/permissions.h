#pragma once
// Rights by operation code: a user holds codes directly or through a role ("ADM" passes
// every check), the menu filter that hides the items whose codes the user lacks, and the
// per-user allowed lists (prefixes, payment forms, warehouses, cost centres, accounts).

#include <QSet>
#include <QString>
#include <vector>

#include "core/services/menu_item.h"
#include "platform/db/sql_condition.h"

namespace qor {

class Permissions {
public:
    // True when the user (or the user's role) holds the code; otherwise warns
    // "Operación de ... No Válida para el Usuario" (when asked) and returns false.
    static bool Permiso(const QString& codigo, bool mostrarMensaje = true);

    // The menu filter of the logged-in user; usuid: the role's USUID when the user has a
    // role, else the user's own.
    static void DesactivarMenus(std::vector<MenuItem>& menu, const QString& usuid);
    static void MostrarMenus(std::vector<MenuItem>& menu);
    static void MostrarItem(MenuItem& item);
    // Filters the sub-items of one item against the granted codes; true when it hid the item.
    static bool OcultarItem(MenuItem& item, const QSet<QString>& granted);
    // The USUID whose codes count for the logged-in user: the role row's, else the user's.
    static QString usuidDePermisos();

    // Allowed lists: true when the code is allowed (an empty list allows everything,
    // except for the exclusion list, where true means excluded).
    static bool prefijoPermitido(const QString& prefijo);
    static bool ExcPrefijosFact(const QString& prefijo);
    static bool formaPagoPermitido(const QString& formaPago);
    static bool bodegaPermitida(const QString& bodega);
    static bool bodegaPermitidaInv(const QString& bodega);
    static bool CCostosPermitidos(const QString& centro);
    static bool buscarCuenta(int pucid);
    static bool prefijoPermitidoSistema(const QString& prefijo);

    // The branch code is one of the entries of gsucpermitida, exactly (or the list is empty).
    static bool validarsuc(const QString& codsuc);

    static void ActivarPrefijos();
    // A condition to append after a WHERE clause limiting documents to the user's prefixes
    // (empty when unrestricted); the prefixes travel as parameters.
    static db::SqlCondition getFiltroPrefPredeter(const QString& alias);

private:
    static QString userSetting(const QString& key);
};

}  // namespace qor
