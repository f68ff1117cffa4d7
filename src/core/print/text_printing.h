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

namespace qor {

class TextPrinting {
public:
    // The user's work folder: setting "GRUTAUSU" + login name, ending with a separator
    // (empty when not set: the current folder).
    static QString carpetaUsuario();

    // "FteRep.txt" of the work folder deleted and created empty, open on gFlog.
    static bool CrearFteRep();
    // One positioned text: row 3, column 10, "TOTAL" writes 3,10,'TOTAL'.
    static void n(int row, int column, const QString& text);
    static void pr_enfa();
    static void pr_noenfa();
    static void pr_conden();
    static void pr_normal();
    static void pr_Extend();
    static void pr_NoExtend();

    // Prints a source (see the header comment). A copy that cannot be sent ends the
    // operation with its message and a silent abort.
    static void Imprimirtxt(const QString& path);
    // Raw print of a source to gptotexto; a failure shows its message and aborts silently.
    static void genarchivoblk(const QString& path, const QString& unused = {});
    // The raw stream of a source with escapes; empty (and a warning) when it cannot be read.
    // A malformed line raises print::PrintSourceError.
    static QString gencadena(const QString& path);
    // Sends an escaped stream raw to the printer named by (part of) its name, the default
    // printer when empty, as the document "Documento Kalmet QOR". False when an escape is
    // not a number (nothing is sent then) or the printer refuses.
    static bool WriteRawDataToPrinter(const QString& printer, const QString& text);
    // The plain text copy of a source.
    static void genarchivoTxt(const QString& source, const QString& copy);

private:
    static bool writeSourceLine(const QString& line);
};

}  // namespace qor
