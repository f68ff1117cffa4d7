#pragma once
// The companion rows of a third party: its one row of TERCEROSSELF (invoicing, receivables,
// transport, Internet, tax marks and SARLAFT data) and its one row of TERMERCADEO (family
// data), written from the values the save checks prepared and the screen's unbound
// controls, inserted when missing and updated otherwise. Every value is bound; every
// statement runs in the save's unit of work and waits out lock conflicts (10 attempts).
//
//   std::optional<RechazoTercero> r = ThirdPartyCompanionRows::escribir(tr, terid, datos);
//   if (r) ...  // a SARLAFT city, country or segment that does not exist: nothing to keep

#include <optional>

#include "parties/third_party_save_checks.h"

namespace qor::db {
class Transaction;
}

namespace qor {

struct DatosCompaneros {
    const ControlesTercero& controles;
    const std::map<QString, db::Value>& preparados;
    ModoCiudades modo = ModoCiudades::Tabla;
};

class ThirdPartyCompanionRows {
public:
    // Writes both rows of terid within tr. A refusal (on the SARLAFT tab) comes back
    // before anything was written; a database error raises (the caller rolls back).
    static std::optional<RechazoTercero> escribir(db::Transaction& tr, int terid, const DatosCompaneros& datos);
    // A stored row of tabla (TERCEROS or a companion table) by TERID as values by column
    // (upper case); empty when there is none. Read within tr when given.
    static std::map<QString, db::Value> fila(const QString& tabla, const db::Value& terid, db::Transaction* tr = nullptr);
};

}  // namespace qor
