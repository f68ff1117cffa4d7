#pragma once
// Listings that menu items print or show themselves instead of opening a report screen.
// The menus call these functions; each runs one query and hands it to a layout.

#include <QStringList>

namespace qor::menu {

// Cartera, "Bancos": every bank with its accounting account (empty when it has none).
void Bancos2Click();
// Cartera, "Conceptos": the receivables concepts whose value account exists.
void Conceptos2Click();
// Cartera, "Documentos Vencidos": posted receivable documents due before today with their
// open balance.
void mniDocumentosVencidos1Click();
// Tesorería, "Cuentas Por Pagar ": the payables-due report, whatever its once-a-day rule.
void CuentasPorPagar1Click();
// Contabilidad, "Validar Nits": the lines of the warnings file of the check of tax
// identifications: a heading, an empty line, then one line per suspicious third party
// (NITTRI padded to 20 characters, then NOMBRE). Only the heading lines when none is.
QStringList lineasValidarNits();
// Contabilidad, "Validar Nits": those lines into the warnings file (the heading alone is no
// warning); then "Se Produjeron Advertencias al Validar los Nits." and the file opened, or
// "Proceso Finalizado" when no third party was suspicious.
void ValidarNits1Click();

}  // namespace qor::menu
