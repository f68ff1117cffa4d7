#pragma once
// The rules of the cost centres' dataset TCentros: a centre needs a code, its two closing
// accounts (profit and loss, typed on the screen as account codes) must exist, the system
// centre "00" keeps its code and stays, and a centre that documents use is not deleted.

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

void TCentrosBeforePost(data::Dataset& ds);
void TCentrosAfterPost(data::Dataset& ds);
void TCentrosBeforeDelete(data::Dataset& ds);
void TCentrosAfterDelete(data::Dataset& ds);

// The PUCID of the account with that code as text (empty for an empty code or none).
QString pucidDeCuenta(const QString& codigo);

}  // namespace qor
