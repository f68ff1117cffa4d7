#pragma once
// Character printers (dot-matrix and ticket printers) are fed through one channel: a screen
// writes the print source "FteRep.txt" in the user's work folder as positioned texts and
// mode commands, and Imprimirtxt prints it, through the companion print program TOLPEX or,
// with setting GIMP64BITS at "S", raw through the print spooler. A copy of an invoice can
// follow on a second printer, and a plain text copy of a source can be kept as a file.
//
// Calling order: CrearFteRep (stop when false), n and the commands in page order,
// gFlog.close(), then Imprimirtxt(carpetaUsuario() + "FteRep.txt").

#include <QString>
#include <chrono>

#include "core/print/text_channel.h"

namespace qor {

class TextPrinting : public virtual TextChannel {
public:
    // The text printer: a port, a shared queue or a printer (or part of its name); read from
    // setting "GPTOTEXTO" + login name at every print without a printer of its own.
    QString gptotexto;
    // A printer set by a caller for one print, used instead of gptotexto when not blank.
    QString gpuertoimp;
    // The printer type handed to the print program (user setting "GTIPOIMPRESORA").
    int gTipoImpresora = 1;
    // The print program's window is shown (the Windows print program's option).
    bool gWinMax = false;
    // Print a raw copy after the print itself; cleared once the copy is sent.
    bool gImpCopia = false;
    // The printer of the copy (user setting "GPTOTXTCOPIA") and a printer for one copy.
    QString gptotxtCopia;
    QString gpuertoimpCopia;
    // One conversion only: the condensed command also feeds a line.
    bool glfddis = false;
    // How long to wait between the looks for the print program's "fin.txt" (200 looks).
    std::chrono::milliseconds esperaFin{50};

    // The user's work folder: setting "GRUTAUSU" + login name, ending with a separator
    // (empty when not set: the current folder).
    QString carpetaUsuario();

    // "FteRep.txt" of the work folder deleted and created empty, open on gFlog.
    bool CrearFteRep();
    // One positioned text: row 3, column 10, "TOTAL" writes 3,10,'TOTAL'.
    void n(int row, int column, const QString& text);
    void pr_enfa();
    void pr_noenfa();
    void pr_conden();
    void pr_normal();
    void pr_Extend();
    void pr_NoExtend();

    // Prints a source (see the header comment). A copy that cannot be sent ends the
    // operation with its message and a silent abort.
    void Imprimirtxt(const QString& path);
    // Raw print of a source to gptotexto; a failure shows its message and aborts silently.
    void genarchivoblk(const QString& path, const QString& unused = {});
    // The raw stream of a source with escapes; empty (and a warning) when it cannot be read.
    // A malformed line raises print::PrintSourceError.
    QString gencadena(const QString& path);
    // Sends an escaped stream raw to the printer named by (part of) its name, the default
    // printer when empty, as the document "Documento Kalmet QOR". False when an escape is
    // not a number (nothing is sent then) or the printer refuses.
    bool WriteRawDataToPrinter(const QString& printer, const QString& text);
    // The plain text copy of a source.
    void genarchivoTxt(const QString& source, const QString& copy);

private:
    bool writeSourceLine(const QString& line);
};

}  // namespace qor
