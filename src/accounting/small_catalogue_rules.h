#pragma once
// The rules of the small catalogues of the accounting data module: the sayings of the
// administration database (TPiensa), the concepts of the tax-information returns
// (TConcdian), the accounting budget's total (TPresupuesto) and the anti-money-laundering
// concepts (TconceSARLAFT).

namespace qor::data {
class Dataset;
}

namespace qor {

void TPiensaBeforePost(data::Dataset& ds);
void TPiensaAfterPost(data::Dataset& ds);
void TPiensaBeforeDelete(data::Dataset& ds);
void TPiensaAfterDelete(data::Dataset& ds);

void TConcdianBeforePost(data::Dataset& ds);
void TConcdianAfterPost(data::Dataset& ds);
void TConcdianBeforeDelete(data::Dataset& ds);
void TConcdianAfterDelete(data::Dataset& ds);

// TOTAL = the twelve monthly debit budgets less the twelve credit budgets (empty counts 0).
void TPresupuestoCalcFields(data::Dataset& ds);

void TconceSARLAFTBeforePost(data::Dataset& ds);
void TconceSARLAFTAfterPost(data::Dataset& ds);
void TconceSARLAFTBeforeDelete(data::Dataset& ds);
void TconceSARLAFTAfterDelete(data::Dataset& ds);

}  // namespace qor
