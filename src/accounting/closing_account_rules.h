#pragma once
// The rules of TCiexcc, the closing account of an account per cost centre: the centre
// and the closing account are typed on the screen as codes and must exist; new rows are
// inserted and edited rows updated by statements of their own, and a deletion removes
// every row of that account and centre by a statement of its own (the dataset's own
// deletion never runs).

namespace qor::data {
class Dataset;
}

namespace qor {

void TCiexccBeforePost(data::Dataset& ds);
void TCiexccAfterPost(data::Dataset& ds);
void TCiexccBeforeDelete(data::Dataset& ds);
void TCiexccCalcFields(data::Dataset& ds);

}  // namespace qor
