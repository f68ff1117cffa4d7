#pragma once
// The batch posting of pending items (those whose posting date FECASENT is empty) of one
// kind, of the current period or of every open period: accounting vouchers (C22),
// receivable documents (A22), cash receipts (A23) and payment vouchers (T22). Each item is
// posted in its own transaction on the company database; items that fail a check or raise
// are rolled back alone and written to the warnings file, which the user gets at the end.

namespace qor::menu {

class MenuActions;

enum class Pendientes { Comprobantes, DocumentosCartera, RecibosCaja, ComprobantesEgreso };

// The whole run: the period dialog, the question, the items, the warnings file.
void asentarPendientes(Pendientes clase);

// The menu handlers: "Asentar Pendientes" of accounting, "Asentar Documentos Pendientes"
// and "Asentar Recibos Pendientes" of receivables, "Asentar C. Egreso Pendientes" of
// treasury; available once their period dialog is registered.
void registrarAsentarPendientes(MenuActions& acciones);

}  // namespace qor::menu
