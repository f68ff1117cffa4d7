#pragma once
// The rules of the NIIF report designs: the report (TReporteNIIF), its numbered lines
// (TDereporteNIIF) with the formulas of the calculated ones, the accounts attached to a
// line (TRepucInfNIIF) and the disclosure notes (TNotasNIIF).
//
// A report is deleted together with the accounts attached to its lines, in one
// transaction: when the database refuses the report's deletion nothing is deleted.

namespace qor::data {
class Dataset;
}

namespace qor {

void TReporteNIIFBeforeEdit(data::Dataset& ds);
void TReporteNIIFBeforePost(data::Dataset& ds);
void TReporteNIIFAfterPost(data::Dataset& ds);
void TReporteNIIFBeforeDelete(data::Dataset& ds);
void TReporteNIIFAfterDelete(data::Dataset& ds);

void TDereporteNIIFBeforePost(data::Dataset& ds);
void TDereporteNIIFAfterPost(data::Dataset& ds);
void TDereporteNIIFBeforeDelete(data::Dataset& ds);
void TDereporteNIIFAfterDelete(data::Dataset& ds);

void TRepucInfNIIFBeforePost(data::Dataset& ds);
void TRepucInfNIIFCalcFields(data::Dataset& ds);
void TRepucInfNIIFBeforeDelete(data::Dataset& ds);
void TRepucInfNIIFAfterDelete(data::Dataset& ds);

void TNotasNIIFBeforePost(data::Dataset& ds);
void TNotasNIIFAfterPost(data::Dataset& ds);
void TNotasNIIFBeforeDelete(data::Dataset& ds);
void TNotasNIIFAfterDelete(data::Dataset& ds);

}  // namespace qor
