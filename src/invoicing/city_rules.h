#pragma once
// The save rules of the cities (TDatosF.TCiudane, table CIUDANE), bound when the invoicing
// data module is created: code, name and country required (the country typed as its code
// in the cities screen's edpais), a new row written by the insert service, edits applied
// and logged, deletions asked, applied and logged; the system row "00" is never deleted.

namespace qor::data {
class Dataset;
}

namespace qor {

void enlazarCiudades(data::Dataset& ds);

}  // namespace qor
