#pragma once
// The bases of the receivables rebuilt from the sales documents, commands of the
// receivables console:
//   ACTBASEPP  the prompt-payment base of the instalments of every document with a
//              balance: the base of its sales document, less the bases of the sales
//              returns that affect it;
//   ACTBASECR  the base and initial value of the receivable sales invoices: the base of
//              the credit sales invoice of the same prefix and number (of the previous
//              year's company for older ones), the warnings in the warnings file.

namespace qor::menu {

void actualizarBasesProntoPago();
void actualizarBasesCredito();

}  // namespace qor::menu
