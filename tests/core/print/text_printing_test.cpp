#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "core/print/text_printing.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/paths/program_folder.h"
#include "platform/print/print_source.h"
#include "platform/print/raw_spooler.h"
#include "platform/ui/silent_abort.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;

namespace {

// Keeps what would have gone to the spooler.
class RecordingSpooler : public print::RawSpooler {
public:
    struct Job {
        QString printer, document;
        QByteArray data;
    };
    QStringList installed{QStringLiteral("PDF"), QStringLiteral("IMPRESORA CAJA 2")};
    bool accept = true;
    std::vector<Job> jobs;

    QStringList printers() override { return installed; }
    QString defaultPrinter() override { return QStringLiteral("PDF"); }
    bool send(const QString& printer, const QString& document, const QByteArray& data) override
    {
        if (!accept) return false;
        jobs.push_back({printer, document, data});
        return true;
    }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TextPrintingTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = QStringLiteral("ANA");
        work = folder.file(QStringLiteral("trabajo"));
        QDir().mkpath(work);
        SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUANA"), work);  // without the closing separator
        SettingsStore::GrabaVar(QStringLiteral("GPTOTEXTO") + QStringLiteral("ANA"), QStringLiteral("caja"));
        GlobalC().esperaFin = std::chrono::milliseconds(1);
        previous = print::setRawSpooler(spooler);
    }
    void TearDown() override
    {
        print::setRawSpooler(previous);
        paths::setProgramFolder({});
    }

    // A two-row source written the way screens write it.
    void writeSource()
    {
        TGlobalC& g = GlobalC();
        ASSERT_TRUE(TextPrinting::CrearFteRep());
        TextPrinting::n(0, 0, QString());
        TextPrinting::pr_conden();
        TextPrinting::n(1, 0, QStringLiteral("AÑO"));
        TextPrinting::n(1, 10, QStringLiteral("TOTAL"));
        TextPrinting::pr_normal();
        g.gFlog.close();
    }

    QString work;
    std::shared_ptr<RecordingSpooler> spooler = std::make_shared<RecordingSpooler>();
    std::shared_ptr<print::RawSpooler> previous;
};

TEST_F(TextPrintingTest, SourceIsWrittenInTheWorkFolderAsAnsiLines)
{
    writeSource();
    EXPECT_EQ(TextPrinting::carpetaUsuario(), work + QLatin1Char('/'));
    EXPECT_EQ(readAll(work + QStringLiteral("/FteRep.txt")),
              QByteArray("0,0,''\r\npr_conden()\r\n1,0,'A\xD1O'\r\n1,10,'TOTAL'\r\npr_normal()\r\n"));
    // a second source replaces the first
    ASSERT_TRUE(TextPrinting::CrearFteRep());
    GlobalC().gFlog.close();
    EXPECT_TRUE(readAll(work + QStringLiteral("/FteRep.txt")).isEmpty());
}

TEST_F(TextPrintingTest, SourceThatCannotBeReplacedOrCreatedIsRefused)
{
    // a folder in the way of the file cannot be deleted
    QDir().mkpath(work + QStringLiteral("/FteRep.txt/ocupado"));
    EXPECT_FALSE(TextPrinting::CrearFteRep());
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se puede Borrar el Archivo FteRep.txt\nPosiblemente se está procesando un "
                                                  "Reporte Anterior\nPor Favor espere un momento y vuelva a Intentarlo"));
    SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUANA"), folder.file(QStringLiteral("no-existe")));
    EXPECT_FALSE(TextPrinting::CrearFteRep());
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se pudo Crear el Archivo FteRep.txt"));
}

TEST_F(TextPrintingTest, RawPrintConvertsAndSendsToThePrinterNamedByPartOfItsName)
{
    SettingsStore::GrabaVar(QStringLiteral("GIMP64BITS"), QStringLiteral("S"));
    writeSource();
    TextPrinting::Imprimirtxt(TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt"));
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_EQ(spooler->jobs[0].printer, QStringLiteral("IMPRESORA CAJA 2"));
    EXPECT_EQ(spooler->jobs[0].document, QStringLiteral("Documento Kalmet QOR"));
    EXPECT_EQ(spooler->jobs[0].data, QByteArray("\x0F" "A\xA5O       TOTAL") + QByteArray(5, '\x12'));
    EXPECT_EQ(GlobalC().gptotexto, QStringLiteral("caja"));

    // a printer for one print, then the setting again
    GlobalC().gpuertoimp = QStringLiteral("PDF");
    GlobalC().gptotexto = QStringLiteral("anterior");
    TextPrinting::Imprimirtxt(TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt"));
    EXPECT_EQ(spooler->jobs.back().printer, QStringLiteral("PDF"));
    EXPECT_EQ(GlobalC().gptotexto, QStringLiteral("anterior"));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(TextPrintingTest, FailedRawPrintWarnsAbortsAndLeavesTheInvoiceAlone)
{
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO KARDEX (KARDEXID, CUFE) VALUES (7, 'cufe-de-la-factura');");
    SettingsStore::GrabaVar(QStringLiteral("GIMP64BITS"), QStringLiteral("S"));
    writeSource();
    spooler->accept = false;
    EXPECT_THROW(TextPrinting::Imprimirtxt(TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt")),
                 ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(),
              QStringLiteral("Advertencia de Impresión. Verifique la conexión y el nombre de la Impresora: caja"));
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDActual, QStringLiteral("SELECT CUFE FROM KARDEX WHERE KARDEXID = 7")),
              QStringLiteral("cufe-de-la-factura"));

    // a stream with an escape that is not a number sends nothing at all
    spooler->accept = true;
    EXPECT_FALSE(TextPrinting::WriteRawDataToPrinter(QStringLiteral("caja"), QStringLiteral("ABC\\9Z9")));
    EXPECT_TRUE(spooler->jobs.empty());
    EXPECT_TRUE(TextPrinting::WriteRawDataToPrinter(QStringLiteral("caja"), QStringLiteral("\\x1B\\027")));
    EXPECT_EQ(spooler->jobs.back().data, QByteArray("\x1B\x1B"));
}

TEST_F(TextPrintingTest, InvoiceCopyGoesToTheCopyPrinterOrWaits)
{
    SettingsStore::GrabaVar(QStringLiteral("GIMP64BITS"), QStringLiteral("S"));
    writeSource();
    const QString source = TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt");
    TGlobalC& g = GlobalC();

    g.gImpCopia = true;  // no copy printer: the request stays for the next print
    TextPrinting::Imprimirtxt(source);
    EXPECT_EQ(spooler->jobs.size(), 1u);
    EXPECT_TRUE(g.gImpCopia);

    g.gptotxtCopia = QStringLiteral("PDF");
    TextPrinting::Imprimirtxt(source);
    ASSERT_EQ(spooler->jobs.size(), 3u);
    EXPECT_EQ(spooler->jobs[2].printer, QStringLiteral("PDF"));
    EXPECT_EQ(spooler->jobs[2].data, spooler->jobs[1].data);
    EXPECT_FALSE(g.gImpCopia);

    // a copy that cannot be sent: the message, the abort, and the request stays
    struct RefuseCopies : RecordingSpooler {
        bool send(const QString& p, const QString& d, const QByteArray& b) override
        {
            if (p == QLatin1String("COPIAS")) return false;
            return RecordingSpooler::send(p, d, b);
        }
    };
    auto refuse = std::make_shared<RefuseCopies>();
    print::setRawSpooler(refuse);
    g.gImpCopia = true;
    g.gpuertoimpCopia = QStringLiteral("COPIAS");
    EXPECT_THROW(TextPrinting::Imprimirtxt(source), ui::SilentAbort);
    EXPECT_EQ(refuse->jobs.size(), 1u);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("Advertencia de Impresión de la copia de la Factura. Verifique la conexión y el "
                                                  "nombre de la Impresora: COPIAS"));
    EXPECT_TRUE(g.gImpCopia);
}

TEST_F(TextPrintingTest, PrintProgramGetsItsArgumentsAsAList)
{
    // a stand-in for the print program: it writes its arguments one per line and ends
    const QString program = folder.file(QStringLiteral("programa"));
    QDir().mkpath(program);
    paths::setProgramFolder(program);
    QFile script(program + QStringLiteral("/TOLPEX"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$4/argumentos.tmp\"\n"
                 "mv \"$4/argumentos.tmp\" \"$4/argumentos.txt\"\ntouch \"$4/fin.txt\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    writeSource();
    // the answer files of an earlier print are deleted first, whatever their case
    QFile(work + QStringLiteral("/FIN.TXT")).open(QIODevice::WriteOnly);
    QFile(work + QStringLiteral("/ErrGen.txt")).open(QIODevice::WriteOnly);
    GlobalC().gpuertoimp = QStringLiteral("IMPRESORA CAJA 2; rm -rf /");
    GlobalC().gTipoImpresora = 3;
    const QString source = TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt");
    TextPrinting::Imprimirtxt(source);
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("/FIN.TXT")));
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("/ErrGen.txt")));

    QElapsedTimer t;
    t.start();
    while (!QFile::exists(work + QStringLiteral("/argumentos.txt")) && t.elapsed() < 10000) QThread::msleep(10);
    const QStringList args = QString::fromUtf8(readAll(work + QStringLiteral("/argumentos.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(args, (QStringList{source, QStringLiteral("3"), QStringLiteral("IMPRESORA CAJA 2; rm -rf /"), work + QLatin1Char('/')}));
    EXPECT_TRUE(spooler->jobs.empty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(TextPrintingTest, MissingPrintProgramOrBusyAnswerFilesAreReported)
{
    paths::setProgramFolder(folder.file(QStringLiteral("sin-programa")));
    writeSource();
    const QString source = TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt");
    TextPrinting::Imprimirtxt(source);
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("No se pudo ejecutar el programa de impresión TOLPEX")));

    dialogs->clear();
    QDir().mkpath(work + QStringLiteral("/fin.txt/ocupado"));
    TextPrinting::Imprimirtxt(source);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se puede Borrar Archivo Fin.txt\n\nPosiblemente se está procesando un Reporte "
                                                  "Anterior\nPor Favor espere un momento y vuelva a Intentarlo"));
    // unattended: no message at all
    dialogs->clear();
    GlobalC().gmodoProcesoBack = true;
    TextPrinting::Imprimirtxt(source);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(TextPrintingTest, PlainCopyAndConversionOfASource)
{
    writeSource();
    const QString source = TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt");
    GlobalC().glfddis = true;
    EXPECT_TRUE(TextPrinting::gencadena(source).startsWith(QStringLiteral("\\x0F\\x0AA\\165O")));
    EXPECT_FALSE(GlobalC().glfddis);  // one conversion only

    const QString copy = folder.file(QStringLiteral("copia.txt"));
    TextPrinting::genarchivoTxt(source, copy);
    EXPECT_EQ(readAll(copy), QByteArray("\x0F\r\n\r\nA\xD1O       TOTAL\r\n\r\n\r\n\r\n\x1Bi\x12\r\n"));

    EXPECT_EQ(TextPrinting::gencadena(folder.file(QStringLiteral("no-hay.txt"))), QString());
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se pudo Abrir el Archivo FteRep.txt"));
    QFile bad(folder.file(QStringLiteral("mala.txt")));
    bad.open(QIODevice::WriteOnly);
    bad.write("1,0,'A'\r\nfila,0,'B'\r\n");
    bad.close();
    EXPECT_THROW(TextPrinting::gencadena(bad.fileName()), print::PrintSourceError);
}

}  // namespace
