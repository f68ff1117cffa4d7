#pragma once
// The posting services of receivables that other areas call by an id: the cash receipt
// and the receivable document.
//
// The services are virtual so the tests of their callers can put recording doubles in place.
//
// INCOMPLETE: the postings themselves belong to receivables and are not built yet; until
// then each one tells its caller (a dialog, or a warning line in a batch run) that the
// posting is not available, and answers false.

#include <QString>

namespace qor {

class ReceivablePosting {
public:
    virtual ~ReceivablePosting() = default;

    // A receivable document is being edited on its screen (the batch posting waits for it).
    bool geditdoc = false;

    // vmodo: true posts, false reverses; vprog: a user at the screen, else a batch run;
    // vregenera: the accounting voucher is being generated again. True when done.
    virtual bool AsentarRec(const QString& vreciboid, bool vmodo, bool vprog, bool vregenera);
    virtual bool AsentarDoc(const QString& vdocuid, bool vmodo, bool vprog);
};

}  // namespace qor
