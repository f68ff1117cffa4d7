#pragma once
// The posting services of invoicing that other areas call by a document's id: the sales
// invoice, the sales order and the outgoing remission.
//
// The services are virtual so the tests of their callers can put recording doubles in place.
//
// INCOMPLETE: the postings themselves belong to invoicing and are not built yet; until
// then each one tells its caller (a dialog, or a warning line in a batch run) that the
// posting of that document is not available, and answers false.

#include <QString>

namespace qor {

class SalesPosting {
public:
    virtual ~SalesPosting() = default;

    // Set while a transfer or a discount note is being posted (the inventory note reads them).
    bool gasentandotr = false;
    bool gasentanNDcto = false;

    // vmodo: true posts, false reverses; vprog: a user at the screen, else a batch run;
    // vanular: the reversal voids the document; vcalval: the values are computed first.
    // True when the document was posted, reversed or voided.
    virtual bool AsentarVta(const QString& vkardexid, bool vmodo, bool vprog, bool vanular, bool vcalval);
    virtual bool AsentarPedVenta(const QString& vkardexid, bool vmodo, bool vprog, bool vanular);
    virtual bool AsentarRemSalida(const QString& vkardexid, bool vmodo, bool vprog, bool vanular);

    // The print routines of the sales invoice screen (in a range run: gmosrango "N") and of
    // the counter sale; a failure raises.
    virtual void ImprFactVentas(const QString& vkardexid, const QString& vnumero, const QString& vcodcomp,
                        const QString& vcodprefijo, const QString& vboton, const QString& venvia);
    virtual void ImprFactVtaRapida(const QString& vkardexid, const QString& vcodcomp, const QString& vcodprefijo,
                           const QString& vnumero, const QString& vboton, double vcambio, const QString& venvia);

    // A money order (KARDEX row of that key) is posted: its FECASENTAD, read from the
    // database, is set.
    bool AsentadoGiro(const QString& vkardexid) const;
};

}  // namespace qor
