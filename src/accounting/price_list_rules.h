#pragma once
// The rules of the price lists (TListaPre) and of the prices of their items (TDListaPre):
// a list belongs to the module it was created in, a price line starts at zero and names
// an item that exists, and a list that still has lines stays.

namespace qor::data {
class Dataset;
}

namespace qor {

void TListaPreNewRecord(data::Dataset& ds);
void TListaPreBeforeEdit(data::Dataset& ds);
void TListaPreBeforePost(data::Dataset& ds);
void TListaPreAfterPost(data::Dataset& ds);
void TListaPreBeforeDelete(data::Dataset& ds);
void TListaPreAfterDelete(data::Dataset& ds);

void TDListaPreNewRecord(data::Dataset& ds);
void TDListaPreBeforePost(data::Dataset& ds);
void TDListaPreAfterPost(data::Dataset& ds);
void TDListaPreBeforeDelete(data::Dataset& ds);
void TDListaPreAfterDelete(data::Dataset& ds);
void TDListaPreCalcFields(data::Dataset& ds);

}  // namespace qor
