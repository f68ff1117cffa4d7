#pragma once
// Printing a posted voucher as one of five kinds (TGlobalC.gmodoimp: 1 accounting voucher,
// 2 accounting note, 3 disbursement voucher, 4 cash receipt, 5 internal notes of the
// simplified-regime third parties), in a layout (".frf" or ".fr3", preview, direct print or
// PDF) or on the character printer; the equivalent invoices of the simplified-regime third
// parties; the voucher as a PDF for e-mail.
//
// The voucher screen keeps one ImpresionComprobante and calls ImprimirComp after its two
// dialogs (the kind, and for kinds 1 and 2 the print mode); the range print (gmosrango "S")
// calls it for each voucher. The datasets come from voucher_print_data.h, the layout values
// from voucher_report_values.h, the character-printer formats from voucher_text_formats.h.
//
// The audit row is written only when something was printed or exported. A note number
// (GNRONOTAINT with its MOVINOTA row) and an equivalent-invoice number (NROFACTEQ with
// GCONSFACTEQ) are each stored in one unit of work.

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "accounting/voucher_report_values.h"

namespace qor::report {
class Report;
}

namespace qor {

// What the cheque dialogs (TChequeCon of a disbursement, TChequeConRC of a receipt) are
// given and leave.
struct DatosCheque {
    int movid = 0;
    bool recibo = false;
    QDate fecha;
    QString beneficiario, documento, banco;
    // What the user leaves: confirmed (gimp) and the print options.
    bool aceptado = true;
    bool soloCheque = false, sinCheque = false, sinAnexo = false, totBancaja = false, totalBanco = false,
         totalCaja = false, pagoEfectivo = false;
    QString bancoChequeId, banPucid;
};
// The cheque dialogs: until installed, the proposed date and beneficiary are accepted with no
// print options.
using DialogoCheque = std::function<void(DatosCheque&)>;
DialogoCheque setDialogoCheque(DialogoCheque dialogo);
// Shows the installed cheque dialog (nothing changes without one).
void mostrarDialogoCheque(DatosCheque& d);

// The mail dialog (TEnviarEmail) with its title, subject, body and attachment; until
// installed it is not shown.
struct CorreoComprobante {
    QString titulo, asunto, cuerpo, adjunto;
};
using DialogoCorreo = std::function<void(const CorreoComprobante&)>;
DialogoCorreo setDialogoCorreo(DialogoCorreo dialogo);
void mostrarDialogoCorreo(const CorreoComprobante& c);
bool hayDialogoCorreo();

class ImpresionComprobante {
public:
    ImpresionComprobante();
    ~ImpresionComprobante();

    // Prints the voucher of that MOVID as the kind in gmodoimp (gmodoimp2 for the mode of
    // kinds 1 and 2). The screen's date ("fechaPantalla") stands for a cheque without record.
    void ImprimirComp(const QString& movid, const QDate& fechaPantalla = QDate::currentDate());
    // The equivalent invoices of the voucher's simplified-regime third parties.
    void impFactEquivalente(const QString& movid);
    // The voucher as "COMPROBANTE DE CONTABILIDAD-" + prefix + number + ".PDF" in the work
    // folder, from "RepC_CompCon.fr3", handed to the mail dialog. The path, or empty.
    QString enviarCorreo(const QString& movid);

    // The state the callbacks and the range print read (gmosrango, cheque options...).
    EstadoImpresion estado;

private:
    struct Impresion;
    // The preparation of the disbursement voucher (ReporteCompEgre) and of the cash receipt of
    // format 1 (ReporteRecCaja); false when the print was stopped.
    bool ReporteCompEgre(Impresion& i, const QDate& fechaPantalla);
    bool ReporteRecCaja(Impresion& i, const QDate& fechaPantalla);

    bool imprimirComprobante(Impresion& i);
    bool imprimirEgreso(Impresion& i, const QDate& fechaPantalla);
    bool imprimirRecibo(Impresion& i, const QDate& fechaPantalla);
    bool imprimirNotasInternas(Impresion& i);
    // Loads a layout (the route follows its name) and sends it out; false when nothing went out.
    bool salida(Impresion& i, const QString& layout, const QString& prefijoPdf, bool texto = false,
                bool condensado = false);

    std::unique_ptr<Impresion> actual_;
    std::unique_ptr<report::Report> reporte_;
};

}  // namespace qor
