#pragma once
// Resolution 4505 patient records (TGlobalC.Regen4505, the script function
// QOR_GE_GENRES4505): the history of each patient's records kept from the health-service
// invoices. Invoicing a service of a program contract carries the settings of its template
// into a new record of the patient; laboratory results given by a script go into the
// patient's current record; the records an invoice produced can be removed.

#include <QString>

namespace qor {

// The laboratory results a script passes, each for the variable of the same name
// (CREATININA for CREATINA); empty: not given. Dates month/day/year.
struct Resultados4505 {
    QString FECANTIGENO, RESANTIGENO, FECSEROL, RESULSEROL, FECTOMAVIH, RESULVIH, FECTSH, FECHEMO, HEMO,
        FECGLICE, FECCREA, CREATININA, FECHEMOGLI, HEMOGLICO, FECMICROAL, FECTOMAHDL, FECTOMABAC, BACILOSCOPIA;
};

class Regeneracion4505 {
public:
    // VFid: the invoice (FACTSERID). VModo true regenerates, false deletes the invoice's
    // records. vprog true shows problems in message boxes, false writes them to the warnings
    // file. A patient in vusuario records laboratory results for the contract vcontrato on
    // the date vfecha instead of reading an invoice. True when the work was done; false when
    // a record could not be saved, deleted or found (the problem has been reported). The
    // work of one call is written in one unit of work: a call that fails leaves nothing half
    // written (inside a caller's transaction, the caller decides).
    static bool Regen4505(const QString& VFid, bool VModo, bool vprog, const QString& vusuario = {},
                          const QString& vcontrato = {}, const QString& vfecha = {},
                          const Resultados4505& resultados = {});
};

}  // namespace qor
