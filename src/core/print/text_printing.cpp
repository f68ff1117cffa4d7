#include "core/print/text_printing.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "core/lib/desktop_launcher.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/global_c.h"
#include "platform/paths/program_folder.h"
#include "platform/print/raw_conversion.h"
#include "platform/print/raw_spooler.h"
#include "platform/text/win1252.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"
#include "platform/ui/silent_abort.h"

namespace qor {

namespace {

const QString kFuente = QStringLiteral("FteRep.txt");
const QString kEspera = QStringLiteral("Posiblemente se está procesando un Reporte Anterior");
const QString kIntente = QStringLiteral("Por Favor espere un momento y vuelva a Intentarlo");

// Deletes the file when present; false when it is there and stays.
bool removeIfPresent(const QString& folder, const QString& name)
{
    const QString path = paths::entryIgnoringCase(folder, name);
    return path.isEmpty() || QFile::remove(path);
}

std::optional<QStringList> readSource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = text::fromWin1252(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

QString TextPrinting::carpetaUsuario()
{
    return WarningsFile::carpetaTrabajo();
}

bool TextPrinting::CrearFteRep()
{
    TGlobalC& g = GlobalC();
    const QString path = carpetaUsuario() + kFuente;
    g.gFlog.close();
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        ui::dialogs().warning(QStringLiteral("No se puede Borrar el Archivo FteRep.txt\n") + kEspera + QLatin1Char('\n') + kIntente);
        return false;
    }
    g.gFlog.assign(path);
    if (!g.gFlog.rewrite()) {
        ui::dialogs().warning(QStringLiteral("No se pudo Crear el Archivo FteRep.txt"));
        return false;
    }
    return true;
}

bool TextPrinting::writeSourceLine(const QString& line)
{
    return GlobalC().gFlog.writeLine(line);
}

void TextPrinting::n(int row, int column, const QString& text)
{
    writeSourceLine(print::positionedText(row, column, text));
}

void TextPrinting::pr_enfa() { writeSourceLine(print::commandLine(print::SourceCommand::Bold)); }
void TextPrinting::pr_noenfa() { writeSourceLine(print::commandLine(print::SourceCommand::NoBold)); }
void TextPrinting::pr_conden() { writeSourceLine(print::commandLine(print::SourceCommand::Condensed)); }
void TextPrinting::pr_normal() { writeSourceLine(print::commandLine(print::SourceCommand::Normal)); }
void TextPrinting::pr_Extend() { writeSourceLine(print::commandLine(print::SourceCommand::Expanded)); }
void TextPrinting::pr_NoExtend() { writeSourceLine(print::commandLine(print::SourceCommand::NoExpanded)); }

void TextPrinting::Imprimirtxt(const QString& path)
{
    TGlobalC& g = GlobalC();
    const QString folder = carpetaUsuario();
    const bool silent = g.gmodoProcesoBack;

    // 1. the printer of this print
    const bool override = !g.gpuertoimp.trimmed().isEmpty();
    const QString saved = g.gptotexto;
    if (override)
        g.gptotexto = g.gpuertoimp;
    else
        g.gptotexto = SettingsStore::LeeVar(QStringLiteral("GPTOTEXTO") + g.gnomusuario);
    auto restore = [&] {
        if (override) g.gptotexto = saved;
    };

    // 2. the answer files of an earlier print must go
    if (!removeIfPresent(folder, QStringLiteral("fin.txt"))) {
        if (!silent) ui::dialogs().warning(QStringLiteral("No se puede Borrar Archivo Fin.txt\n\n") + kEspera + QLatin1Char('\n') + kIntente);
        return restore();
    }
    if (!removeIfPresent(folder, QStringLiteral("ErrGen.txt"))) {
        if (!silent)
            ui::dialogs().warning(QStringLiteral("No se puede Borrar Archivo ") + folder + QStringLiteral("ErrGen.txt\n\n") + kEspera +
                                  QLatin1Char('\n') + kIntente);
        return restore();
    }
    if (!removeIfPresent(folder, QStringLiteral("tempo.txt"))) {
        if (!silent)
            ui::dialogs().warning(QStringLiteral("Advertencia de Impresión. No puede Borrar ") + folder +
                                  QStringLiteral("tempo.txt\n\nReinicie el Equipo y Configure el puerto de la Impresora con "
                                                 "Trabajos de Impresión MS-DOS en Cola y Activar Cola de Impresión"));
        return restore();
    }

    // 3. the print program, or raw through the spooler
    if (SettingsStore::LeeVar(QStringLiteral("GIMP64BITS")) == QLatin1String("S")) {
        try {
            genarchivoblk(path);
        } catch (...) {
            restore();
            throw;
        }
    } else {
        QString program = paths::entryIgnoringCase(paths::programFolder(), QStringLiteral("TOLPEX"));
        if (program.isEmpty()) program = paths::entryIgnoringCase(paths::programFolder(), QStringLiteral("TOLPEX.exe"));
        const QStringList arguments{path, QString::number(g.gTipoImpresora), g.gptotexto, folder};
        if (program.isEmpty() || !desktopLauncher().open(program, arguments, folder)) {
            if (!silent)
                ui::dialogs().error(QStringLiteral("No se pudo ejecutar el programa de impresión TOLPEX de la carpeta ") +
                                    paths::programFolder());
            return restore();
        }

        // 4. the print program failed at once
        if (!paths::entryIgnoringCase(folder, QStringLiteral("ERRGEN.txt")).isEmpty()) {
            if (!silent) ui::dialogs().error(QStringLiteral("Advertencia de TOLPEX al procesar Reporte."));
            return restore();
        }

        // 5. wait for its end
        if (paths::entryIgnoringCase(folder, QStringLiteral("fin.txt")).isEmpty()) {
            ui::ProgressScope progress(QStringLiteral("Procesando Reporte"), 200);
            ui::progress().setItem(QStringLiteral("Un momento por favor..."));
            for (int look = 1; look < 200 && paths::entryIgnoringCase(folder, QStringLiteral("fin.txt")).isEmpty(); ++look) {
                QThread::msleep(static_cast<unsigned long>(g.esperaFin.count()));
                progress.step();
            }
        }
    }

    // 6.
    restore();

    // 7. the copy of an invoice
    if (!g.gImpCopia) return;
    const QString printer = !g.gpuertoimpCopia.trimmed().isEmpty() ? g.gpuertoimpCopia : g.gptotxtCopia;
    if (printer.trimmed().isEmpty()) return;  // the request stays for the next print
    if (!WriteRawDataToPrinter(printer, gencadena(folder + kFuente))) {
        ui::dialogs().error(QStringLiteral("Advertencia de Impresión de la copia de la Factura. Verifique la conexión y el "
                                           "nombre de la Impresora: ") +
                            printer);
        throw ui::SilentAbort();
    }
    g.gImpCopia = false;
}

void TextPrinting::genarchivoblk(const QString& path, const QString&)
{
    const QString printer = GlobalC().gptotexto;
    if (!WriteRawDataToPrinter(printer, gencadena(path))) {
        // The print failed: the document stays as it is (its electronic-invoice code too).
        ui::dialogs().error(QStringLiteral("Advertencia de Impresión. Verifique la conexión y el nombre de la Impresora: ") + printer);
        throw ui::SilentAbort();
    }
}

QString TextPrinting::gencadena(const QString& path)
{
    const bool lineFeed = GlobalC().glfddis;
    GlobalC().glfddis = false;
    const std::optional<QStringList> lines = readSource(path);
    if (!lines) {
        ui::dialogs().warning(QStringLiteral("No se pudo Abrir el Archivo FteRep.txt"));
        return {};
    }
    return print::rawStream(print::parseSource(*lines), lineFeed);
}

bool TextPrinting::WriteRawDataToPrinter(const QString& printer, const QString& text)
{
    const std::optional<QByteArray> bytes = print::decodeEscapes(text);
    if (!bytes) return false;
    return print::sendRaw(printer.trimmed(), QStringLiteral("Documento Kalmet QOR"), *bytes);
}

void TextPrinting::genarchivoTxt(const QString& source, const QString& copy)
{
    TGlobalC& g = GlobalC();
    const std::optional<QStringList> lines = readSource(source);
    if (!lines) {
        ui::dialogs().warning(QStringLiteral("No se pudo Abrir el Archivo FteRep.txt"));
        return;
    }
    const QByteArray bytes = print::plainCopy(print::parseSource(*lines));
    g.gFlog.assign(copy);
    if (!g.gFlog.rewrite()) {
        ui::dialogs().warning(QStringLiteral("No se pudo Crear el Archivo tempo.txt"));
        return;
    }
    g.gFlog.write(bytes);
    g.gFlog.close();
}

}  // namespace qor
