#pragma once
// The save rules of the expense projection funds' dataset TFondos. A fund needs a valid
// prefix, a number, a date, an existing third party (typed on the screen by its NIT), its
// value, rate and instalments, and existing debit and credit accounts (typed as codes); a
// new fund is dated in the current period and fiscal year, is written at once by the insert
// service and moves its series' number forward; an edit that changes value, rate or
// instalments has the screen rebuild the schedule.

namespace qor::data {
class Dataset;
}

namespace qor {

void TFondosNewRecord(data::Dataset& ds);
void TFondosBeforePost(data::Dataset& ds);
void TFondosAfterPost(data::Dataset& ds);
void TFondosAfterDelete(data::Dataset& ds);

}  // namespace qor
