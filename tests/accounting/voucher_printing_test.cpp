// Printing posted vouchers: the datasets of a voucher (header-only row, summarised form, NIIF
// total, disbursement columns), the dispatcher's refusals, layout lookup and audit row, the
// character-printer voucher and its paging, the cheque preparation of a disbursement, the
// layout values, the equivalent invoices' numbers and the e-mail's PDF.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "accounting/voucher_print_data.h"
#include "accounting/voucher_print_positions.h"
#include "accounting/voucher_printing.h"
#include "accounting/voucher_report_values.h"
#include "core/services/settings_store.h"
#include "platform/data/record_source.h"
#include "platform/paths/program_folder.h"
#include "platform/print/raw_spooler.h"
#include "support/matrix_spooler.h"
#include "platform/report/report.h"
#include "platform/report/report_renderer.h"
#include "platform/text/win1252.h"
#include "platform/ui/silent_abort.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

using Spooler = EspoolerMatriz;

using Salida = report::RecordingReportRenderer::Output::Kind;

class VoucherPrintingTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        programa = folder.file(QStringLiteral("programa"));
        QDir().mkpath(programa + QStringLiteral("/layouts"));
        for (const QString& n : QDir(QStringLiteral(QOR_SOURCE_LAYOUTS)).entryList(QDir::Files))
            QFile::copy(QStringLiteral(QOR_SOURCE_LAYOUTS "/") + n, programa + QStringLiteral("/layouts/") + n);
        paths::setProgramFolder(programa);
        previo = report::setReportRenderer(renderer);
        previoSpooler = print::setRawSpooler(std::make_shared<Spooler>());
        SettingsStore::GrabaVar(QStringLiteral("GIMP64BITS"), QStringLiteral("S"));
        GlobalC().gmodoimp2 = 1;
        sql("UPDATE MOVI SET FECASENT = NULL");
    }
    void TearDown() override
    {
        paths::setProgramFolder({});
        report::setReportRenderer(previo);
        print::setRawSpooler(previoSpooler);
        setDialogoCheque({});
        setDialogoCorreo({});
    }
    int asentado(const QString& numero, const QString& tipo = "CC")
    {
        const int id = comprobante(numero, QDate(2024, 5, 10), "05", tipo);
        sql(QStringLiteral("UPDATE MOVI SET FECASENT = '2024-05-10', TOTDB = 500, OBS = 'PAGO DE PRUEBA' WHERE MOVID = %1")
                .arg(id));
        return id;
    }
    void imprimir(int movid, int modo)
    {
        GlobalC().gmodoimp = modo;
        try {
            impresion.ImprimirComp(QString::number(movid), QDate(2024, 5, 10));
        } catch (const ui::SilentAbort&) {
        }
    }
    int impresiones() const { return int(renderer->outputs().size()); }
    QString fuente() const
    {
        QFile f(folder.path() + QStringLiteral("/FteRep.txt"));
        return f.open(QIODevice::ReadOnly) ? text::fromWin1252(f.readAll()) : QString();
    }

    QString programa;
    ImpresionComprobante impresion;
    std::shared_ptr<report::RecordingReportRenderer> renderer = std::make_shared<report::RecordingReportRenderer>();
    std::shared_ptr<report::ReportRenderer> previo;
    std::shared_ptr<print::RawSpooler> previoSpooler;
};

}  // namespace

TEST_F(VoucherPrintingTest, RefusalsCancelAndTheAuditRow)
{
    const int id = comprobante("1");
    linea(id, 11, "D", 100);
    imprimir(id, 1);
    EXPECT_EQ(dialogs->lastText(), "Comprobante No Asentado. No se puede Imprimir!!!");
    EXPECT_EQ(impresiones(), 0);

    const int posted = asentado("2");
    linea(posted, 11, "D", 100);
    linea(posted, 12, "C", 100, 7);
    imprimir(posted, 0);  // Cancel in a dialog
    EXPECT_EQ(impresiones(), 0);
    EXPECT_FALSE(auditLines().join("\n").contains("Imprimir Comprobante"));
    imprimir(posted, 1);
    ASSERT_EQ(impresiones(), 1);
    EXPECT_EQ(renderer->outputs().back().kind, Salida::Preview);
    EXPECT_TRUE(auditado("Imprimir Comprobante de Contabilidad CC 00 2"));

    // a layout of the specific folder wins; one missing everywhere is told with a trailing blank
    EXPECT_EQ(renderer->outputs().back().report.title, "Comprobante de Contabilidad. RepC_CompCon.frf");
    EXPECT_FALSE(renderer->outputs().back().report.texts().join("|").contains("NOTA DE CONTABILIDAD"));
    QDir().mkpath(programa + "/ESPECIFICOS");
    QFile::copy(programa + "/layouts/RepC_NotaCon.frf", programa + "/ESPECIFICOS/RepC_CompCon.frf");
    imprimir(posted, 1);
    EXPECT_TRUE(renderer->outputs().back().report.texts().join("|").contains("NOTA DE CONTABILIDAD"));
    QFile::remove(programa + "/ESPECIFICOS/RepC_CompCon.frf");
    QFile::remove(programa + "/layouts/RepC_CompCon.frf");
    imprimir(posted, 1);
    EXPECT_EQ(dialogs->lastText(), "No se encuentra el archivo RepC_CompCon.frf ");
    EXPECT_EQ(impresiones(), 2);
}

TEST_F(VoucherPrintingTest, HeaderOnlyRowSummarisedFormAndNiifTotals)
{
    const int cero = asentado("3");
    linea(cero, 11, "D", 0, 5, 0);
    auto q = DatosImpresionComprobante::principal(cero, TipoImpresion::Comprobante);
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field("TERID").asInteger(), 1);
    EXPECT_EQ(q->field("NUMERO").asString().trimmed(), "3");
    EXPECT_EQ(q->field("VALORTRA").asFloat(), 0);

    const int a = asentado("4");
    linea(a, 15, "D", 100, 5, 110);
    linea(a, 15, "D", 50, 7, 60);
    linea(a, 12, "C", 150, 7, 170);
    ajuste("GCOMPRESUMIDO", "S");
    q = DatosImpresionComprobante::principal(a, TipoImpresion::Comprobante);
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_EQ(q->field("NOMTER").asString(), "Varios");
    double total = 0;
    for (q->first(); !q->eof(); q->next())
        if (q->field("CODIGO").asString().trimmed() == "5105.01") total = q->field("VALORTRA").asFloat();
    EXPECT_DOUBLE_EQ(total, 150);
    // the note is not summarised by the voucher's setting
    EXPECT_EQ(DatosImpresionComprobante::principal(a, TipoImpresion::Nota)->recordCount(), 3);

    const int b = asentado("5");
    linea(b, 11, "D", 10, 5, 15);
    linea(b, 12, "C", 10, 5, 15);
    imprimir(a, 1);
    EXPECT_DOUBLE_EQ(impresion.estado.gtotalniif, 340);
    imprimir(b, 1);
    EXPECT_DOUBLE_EQ(impresion.estado.gtotalniif, 30);
}

TEST_F(VoucherPrintingTest, TextVoucherContinuesOnTheNextPage)
{
    const int id = asentado("6");
    for (int i = 0; i < 57; ++i) linea(id, 15, i % 2 ? "C" : "D", 10 + i);
    GlobalC().gLongCC = 66;
    GlobalC().gmodoimp2 = 2;
    imprimir(id, 1);
    const QString f = fuente();
    EXPECT_TRUE(f.contains("   COMPROBANTE DE CONTABILIDAD ")) << f.left(400).toStdString();
    EXPECT_TRUE(f.contains(" VIENE DE  COMPROBANTE DE CONTABILIDAD Nº: CC-00-6"));
    EXPECT_TRUE(f.contains("PAG: 2"));
    EXPECT_TRUE(f.contains("TOTALES: "));
    EXPECT_EQ(impresiones(), 0);
    // the character printer writes no audit row
    EXPECT_FALSE(auditado("Imprimir Comprobante de Contabilidad CC 00 6"));
}

TEST_F(VoucherPrintingTest, DisbursementChequeAndColumns)
{
    sql(R"(
        INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, PUCID) VALUES (1, '01', 'CAJA GENERAL', 11);
        INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, PUCID, FVALOR, CVALOR) VALUES (2, '02', 'BANCO', 13, 5, 6);
    )");
    const int id = asentado("7", "CE");
    linea(id, 12, "D", 300, 7);
    linea(id, 11, "C", 300, 7);
    sql(QStringLiteral("UPDATE DEMOVI SET OBSTRA = 'PAGO FACTURA' WHERE MOVID = %1").arg(id));
    ajuste("GTIPOCOMPEGR", "3");
    ajuste("GCE_IMPCHEQUE", "S");
    int preguntas = 0;
    setDialogoCheque([&](DatosCheque&) { ++preguntas; });

    // one cash account "1105" with the standard graphic format: no cheque
    imprimir(id, 3);
    EXPECT_EQ(preguntas, 0);
    EXPECT_FALSE(impresion.estado.gconcheque);
    EXPECT_EQ(impresiones(), 1);
    EXPECT_TRUE(auditado("Imprimir Comprobante de Egreso CE 00 7"));
    // the bank got the default positions once
    EXPECT_EQ(uno("SELECT FFECHA || '/' || CVALOR || '/' || ANCHO FROM BANCO WHERE BCOID = 1"), "24/140/160");
    EXPECT_EQ(uno("SELECT COALESCE(FFECHA, 0) FROM BANCO WHERE BCOID = 2"), "0");

    ajuste("GFCCONTROL", "S");
    imprimir(id, 3);
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(impresion.estado.gconcheque);
    EXPECT_EQ(impresion.estado.gbeneficiario, "PROVEEDOR");

    // a cancelled cheque dialog prints nothing
    setDialogoCheque([](DatosCheque& d) { d.aceptado = false; });
    const int antes = impresiones();
    imprimir(id, 3);
    EXPECT_EQ(impresiones(), antes);

    // with the third party and the detail on extra lines each line takes three rows everywhere
    ajuste("GCE_CNITTER", "0");
    ajuste("GCE_CDETALLE", "0");
    auto q = DatosImpresionComprobante::principal(id, TipoImpresion::Egreso);
    data::QueryRecordSource r(*q);
    for (int tipo : {1, 3}) {
        const ColumnasComprobante c = DatosImpresionComprobante::columnasEgreso(r, tipo);
        for (const QString* col : {&c.codigo, &c.nomcta, &c.tipocd, &c.debitos})
            EXPECT_EQ(col->count('\r'), 6) << tipo;
        EXPECT_TRUE(c.nomcta.contains("PROVEEDOR\rPAGO FACTURA\r"));
    }
}

TEST_F(VoucherPrintingTest, LayoutValues)
{
    ajuste("GCE_FFECHA", "10");
    ajuste("GCE_CFECHA", "");
    EXPECT_EQ(ValoresComprobante::posicion("GCE_FFECHA"), 36);
    EXPECT_EQ(ValoresComprobante::posicion("GCE_CFECHA"), 0);
    EXPECT_EQ(ValoresComprobante::posicion("GCE_NOEXISTE"), 0);

    EstadoImpresion e;
    ValoresComprobante v(e);
    EXPECT_EQ(v.valor("ffecha", false)->asInteger(), 36);
    EXPECT_EQ(v.valor("cfecha", true)->asInteger(), 0);
    GlobalC().gnomemp = "EMPRESA";
    EXPECT_EQ(v.valor("vnomemp", true)->asString(), "EMPRESA");
    EXPECT_FALSE(v.valor("VNOMEMP", true).has_value());
    EXPECT_FALSE(v.valor("vnomemp2", false).has_value());
    EXPECT_EQ(ValoresComprobante::etiquetaRetencion("0", 10, "R"), "");
    EXPECT_EQ(ValoresComprobante::etiquetaRetencion("1000", 2.5, "R"), "Base: 1,000.00    Porcentaje: 2.5% ");
    EXPECT_EQ(ValoresComprobante::etiquetaRetencion("1000", 19, "I"), "Iva: 1,000.00    Porcentaje: 19% ");
    EXPECT_EQ(v.valor("vlblReten2", true)->asString(), "N");

    // the two routes differ where the value of a line is read
    const int id = asentado("8");
    linea(id, 11, "D", 100, 5, 40);
    auto q = DatosImpresionComprobante::principal(id, TipoImpresion::Comprobante);
    data::QueryRecordSource r(*q);
    e.principal = &r;
    e.tipo = TipoImpresion::Comprobante;
    e.cabecera = *DatosImpresionComprobante::cabecera(id);
    EXPECT_DOUBLE_EQ(v.valor("vdebe", false)->asFloat(), 100);
    EXPECT_DOUBLE_EQ(v.valor("vdebe", true)->asFloat(), 140);
    EXPECT_DOUBLE_EQ(v.valor("vhaber", true)->asFloat(), 0);
    EXPECT_EQ(v.valor("vncom", true)->asString(), "00-8");
    // the fixed-width fields belong to the ".frf" text layouts only
    EXPECT_EQ(v.valor("vcampo1", false)->asString(), "1105.01         ");
    EXPECT_EQ(v.valor("vcampo3", false)->asString(), "            100.00 D");
    EXPECT_FALSE(v.valor("vcampo1", true).has_value());
}

TEST_F(VoucherPrintingTest, EquivalentInvoicesAndInternalNotesTakeConsecutiveNumbers)
{
    sql(R"(
        INSERT INTO TERCEROS (TERID, NIT, NOMBRE, FECHACT) VALUES (8, '600600', 'SIMPLE DOS', CURRENT_DATE);
        UPDATE OR INSERT INTO TERCEROSSELF (TERID, REGSIMPLIF) VALUES (5, 'S') MATCHING (TERID);
        UPDATE OR INSERT INTO TERCEROSSELF (TERID, REGSIMPLIF) VALUES (7, 'S') MATCHING (TERID);
        UPDATE OR INSERT INTO TERCEROSSELF (TERID, REGSIMPLIF) VALUES (8, 'S') MATCHING (TERID);
    )");
    const int id = asentado("9");
    for (int terid : {5, 7, 8}) linea(id, 20, "C", 19, terid);
    sql(QStringLiteral("UPDATE DEMOVI SET BASERET = 100, PORCRET = 15, PORIVA = 19 WHERE MOVID = %1").arg(id));
    ajuste("GCONSFACTEQ", "000000000041");

    dialogs->answerInput("");
    impresion.impFactEquivalente(QString::number(id));
    EXPECT_EQ(dialogs->lastText(), "Debe Digitar el Número de la Factura Equivalente");
    EXPECT_EQ(uno(QStringLiteral("SELECT COALESCE(NROFACTEQ, '-') FROM MOVI WHERE MOVID = %1").arg(id)), "-");

    dialogs->answerInput("000000000042");
    impresion.impFactEquivalente(QString::number(id));
    EXPECT_EQ(impresiones(), 3);
    EXPECT_EQ(uno(QStringLiteral("SELECT NROFACTEQ FROM MOVI WHERE MOVID = %1").arg(id)), "000000000042");
    EXPECT_EQ(SettingsStore::LeeVar("GCONSFACTEQ"), "000000000044");
    EXPECT_EQ(impresion.estado.vconsecutivo, "000000000044");
    EXPECT_TRUE(auditado("Imprimir factura equivalente de ContabilidadCC009"));

    // a voucher with its number proposes it again and leaves the setting
    dialogs->answerInput("000000000042");
    impresion.impFactEquivalente(QString::number(id));
    EXPECT_EQ(SettingsStore::LeeVar("GCONSFACTEQ"), "000000000044");

    // internal notes to PDF: one number and one file per third party, kept when printed again
    ajuste("GNRONOTAINT", "0007");
    ajuste("GFORMATOCOMFR3", "S");
    ajuste("GENVIACOMPPDF", "S");
    impresion.estado.gmosrango = "S";
    renderer->clear();
    imprimir(id, 5);
    ASSERT_EQ(impresiones(), 3);
    EXPECT_EQ(uno(QStringLiteral("SELECT LIST(NRONOTA, ',') FROM (SELECT NRONOTA FROM MOVINOTA WHERE MOVID = %1 "
                                 "ORDER BY TERID)").arg(id)),
              "0008,0009,0010");
    EXPECT_EQ(SettingsStore::LeeVar("GNRONOTAINT"), "0010");
    EXPECT_TRUE(renderer->outputs()[0].path.endsWith("NOTA INTERNA -009-0008.PDF")) << renderer->outputs()[0].path.toStdString();
    EXPECT_NE(renderer->outputs()[0].path, renderer->outputs()[2].path);
    imprimir(id, 5);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM MOVINOTA WHERE MOVID = %1").arg(id)), "3");
    EXPECT_TRUE(auditado("Imprimir Notas de Internas de Contabilidad CC 00 9"));
}

TEST_F(VoucherPrintingTest, EmailWritesThePdfFromTheFr3Layout)
{
    const int id = asentado("10");
    linea(id, 11, "D", 100);
    linea(id, 12, "C", 100, 7);
    ajuste("GFORMATOCOMFR3", "N");
    CorreoComprobante visto;
    setDialogoCorreo([&](const CorreoComprobante& c) { visto = c; });
    const QString ruta = impresion.enviarCorreo(QString::number(id));
    EXPECT_TRUE(ruta.endsWith("COMPROBANTE DE CONTABILIDAD-0010.PDF")) << ruta.toStdString();
    ASSERT_EQ(impresiones(), 1);
    EXPECT_EQ(renderer->outputs().back().kind, Salida::Pdf);
    EXPECT_EQ(renderer->outputs().back().path, ruta);
    EXPECT_EQ(visto.adjunto, ruta);
    EXPECT_EQ(visto.asunto, "COMPROBANTE DE CONTABILIDAD-0010.PDF");
    EXPECT_FALSE(impresion.estado.vcomprobantemail);
}

TEST_F(VoucherPrintingTest, ReceiptFormatsAndThePersonalisedDisbursement)
{
    sql("INSERT INTO BANCO (BCOID, CODIGO, NOMBRE, PUCID, FVALOR, CVALOR) VALUES (1, '01', 'CAJA', 11, 5, 6)");
    const int id = asentado("11", "RC");
    linea(id, 11, "D", 250);
    linea(id, 22, "C", 250);

    // the standard graphic receipt by default, with its lines and cash lines
    imprimir(id, 4);
    EXPECT_EQ(SettingsStore::LeeVar("GTIPORECCAJ"), "3");
    ASSERT_EQ(impresiones(), 1);
    EXPECT_EQ(renderer->outputs().back().report.title, "Recibo de Caja. RepC_RecCaj.frf");
    EXPECT_DOUBLE_EQ(impresion.estado.gvalrecibo, 250);
    EXPECT_DOUBLE_EQ(impresion.estado.vvalorpri, 250);
    EXPECT_TRUE(auditado("Imprimir Recibo de Caja RC 00 11"));
    ajuste("GTIPORECCAJ", "4");
    ajuste("GTIPRCESP", "1");
    imprimir(id, 4);
    EXPECT_EQ(dialogs->lastText(), "Número de Formato específico no Existe.");

    // a bank's personalised format runs the user script, and says so when none ran
    sql("UPDATE BANCO SET FORMATOCE = '5'");
    ajuste("GTIPOCOMEGRPER", "MIEGRESO");
    imprimir(id, 3);
    EXPECT_EQ(GlobalC().gFsPar1, QString::number(id));
    EXPECT_EQ(dialogs->lastText(), "No se ejecutó el comprobante de egreso personalizado: MIEGRESO");
    EXPECT_EQ(impresiones(), 1);
    EXPECT_FALSE(auditado("Imprimir Comprobante de Egreso RC 00 11"));
}

TEST_F(VoucherPrintingTest, TheTextPositionsGetTheirDefaultsWhenTheNumberHasNone)
{
    // a cash receipt prints with the default receipt positions written first
    const int id = asentado("12", "RC");
    linea(id, 11, "D", 80);
    linea(id, 22, "C", 80);
    imprimir(id, 4);
    EXPECT_EQ(SettingsStore::LeeVar("GRC_FNRORECIBO"), "100");
    EXPECT_EQ(SettingsStore::LeeVar("GRC_CNRORECIBO"), "165");
    EXPECT_EQ(SettingsStore::LeeVar("GRC_FPAGOEFEC") + "/" + SettingsStore::LeeVar("GRC_CPAGOEFEC"), "150/85");
    EXPECT_EQ(SettingsStore::LeeVar("GRC_CVALCRE"), "0");

    // positions of the user's are kept; one missing key brings every default back
    ajuste("GCE_FNROCOMP", "12");
    ajuste("GCE_CNROCOMP", "34");
    ajuste("GCE_FCIUDAD", "7");
    PosicionesImpresion::asegurarComp();
    EXPECT_EQ(SettingsStore::LeeVar("GCE_FCIUDAD"), "7");
    ajuste("GCE_CNROCOMP", "");
    PosicionesImpresion::asegurarComp();
    EXPECT_EQ(SettingsStore::LeeVar("GCE_FCIUDAD") + "/" + SettingsStore::LeeVar("GCE_CNROCOMP") + "/" +
                  SettingsStore::LeeVar("GCE_FBENEFI") + "/" + SettingsStore::LeeVar("GCE_CLETRADC"),
              "100/165/160/205");
}
