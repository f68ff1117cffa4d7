#pragma once
// Posting, reversing, voiding and printing a document knowing only its id: each method
// reads the document's type and hands the id to the service of that type (invoicing,
// inventory, receivables, treasury). User scripts reach them through the functions of the
// script library; the generation of utility-collection receipts posts its receipts through
// asentarDocumentoCar. They open no screen and, but for asentarDocuTesoreria, no
// transaction: the services called show their own messages. An id that is not found or a
// type without a service answers false without a message.

#include <QString>

namespace qor {

class DocumentPostingEntryPoints {
public:
    // A stock document (KARDEX) by its id; vmodo true posts, false reverses.
    static bool asentarDocumento(const QString& vdocid, bool vmodo);
    // The same, found by its code, prefix and number (first match).
    static bool asentarDocumento(const QString& vcodcomp, const QString& vcodprefijo, const QString& vnumero,
                                 bool vmodo);
    // Voids a sales invoice, sales order or purchase order.
    static bool anularDocumento(const QString& vdocid);
    // Prints a sales invoice: the sales invoice routine, the counter-sale one when that fails.
    static void ImprimirFact(const QString& vkarxid);
    // Prints through the counter-sale routine; its errors are ignored.
    static void ImprimirFactMos(const QString& vkarxid);
    // A cash receipt ("RC") or payment voucher ("CE") by RECIBOID.
    static bool asentarDocumentoCar(const QString& vdocid, bool vmodo);
    // A receivable ("I") or payable ("E") document by DOCUID.
    static bool asentarDocCar(const QString& vdocid, bool vmodo);
    // A payable document, in its own transaction "TD": its totals are computed again from
    // its lines and withholdings, the treasury checks run, then the payables posting. The
    // new totals are kept only when the posting (or reversal) is committed. True when it was.
    static bool asentarDocuTesoreria(const QString& vdocid, bool vmodo);
};

}  // namespace qor
