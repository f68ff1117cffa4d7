#pragma once
// Writing an accounting voucher by hand: its header MOVI, its lines DEMOVI and its internal
// note numbers MOVINOTA, each save checked by the rules of voucher_rules.h and written in a
// transaction of its own on the company database, so a refused or failed save leaves nothing
// behind. The voucher screen hands what its boxes hold; an unattended caller its own values.
// Refusals come back with the box to correct; questions and warnings go through the dialog
// service; every change leaves its audit line. A posted voucher's header and lines change only
// through its reversal, and nothing is written into a period below the branch's accounting
// lock or outside the fiscal year (escrituraNegada, voucher_rules.h); the test runs under a
// lock of the header row, so a posting from another workstation cannot slip in meanwhile.

#include <QString>
#include <optional>

#include "accounting/voucher_rules.h"

namespace qor::comprobantes {

// The outcome of a save: the refusal (shown already, with the box to correct), or the key of
// the row written.
struct Guardado {
    std::optional<Rechazo> rechazo;
    int id = 0;
    bool ok() const { return !rechazo; }
};

// --- Header --------------------------------------------------------------------------------

// What a new header starts with: type "CC", the user's default prefix ("00" without one),
// the current period and branch, the area "00" and the user.
struct EncabezadoInicial {
    QString tipo, prefijo, periodo, usuario;
    int sucid = 0;
    int areadid = 0;
};
EncabezadoInicial encabezadoNuevo();

// Saves the header: e.nuevo inserts it (and brings the numbering series up to its number,
// under the series' lock), otherwise voucher `movid` is rewritten and each change of its
// type, prefix or number is audited. An IFRS adjustment whose date moves is told so.
Guardado guardarEncabezado(const Encabezado& e, int movid = 0);

// The start of an edit of voucher `movid`: an unposted voucher writes "Edita Comprobante No.".
// False when the voucher is posted (its header is left as it is).
bool empezarEdicion(int movid);

// Deletes voucher `movid` with its lines and notes after the question "Eliminar Comprobante".
// A posted voucher is refused until it is reversed, as is one of a locked period. When it holds the last number of its
// series the series steps back by one. False when nothing was deleted.
bool borrarEncabezado(int movid);

// --- Lines ---------------------------------------------------------------------------------

// What a new line of voucher `movid` offers: the amount that balances the voucher, and the
// description and supporting document of the line the user stands on (`actual`, when any),
// else the header's.
struct LineaPropuesta {
    LineaQueCuadra valores;
    QString obs, tipdocum, nrodocum;
};
LineaPropuesta lineaNueva(int movid, std::optional<int> actual = std::nullopt);

// Saves a line of voucher `movid`: dmvid 0 inserts it, otherwise line `dmvid` is rewritten.
// The header's totals are stored again; when a cheque of bank `bancoCheque` is being written
// the bank's cheque counter takes the line's document number; the user script "EDIT_DECOM"
// runs with gFsPar1 and gFsPar2 set to the voucher and the line.
Guardado guardarLinea(int movid, const Linea& l, int dmvid = 0, const QString& bancoCheque = {});

// Deletes line `dmvid` after the question "Eliminar Asiento" and stores the header's totals.
bool borrarLinea(int dmvid);

// --- Internal note numbers -----------------------------------------------------------------

// Saves the note number of voucher `movid` and third party `terid`: movinotaid 0 inserts it.
Guardado guardarNota(int movid, const QString& nronota, int terid, int movinotaid = 0);
// Deletes a note after the question "Eliminar Nro Nota Interna!".
bool borrarNota(int movinotaid);

}  // namespace qor::comprobantes
