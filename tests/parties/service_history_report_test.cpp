// The printable service history of a utility subscriber: its nine datasets bound by the
// subscriber and the user's branch, rendered to PDF with the shipped layout, and the empty
// subscriber block of one without a classification or a first zone.

#include <gtest/gtest.h>

#include "app/report_fixture.h"
#include "core/session/global_c.h"
#include "parties/service_history_report.h"
#include "platform/data/dataset.h"
#include "platform/report/report.h"

using namespace qor;
using namespace qor::test;

namespace {

class ServiceHistoryReportTest : public ReportDbTest {
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        GlobalC().gsucursal = 1;
        run("INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (5, 'RES', 'RESIDENCIAL')");
        run("INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (6, 'Z1', 'ZONA NORTE')");
        run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, CLASIFICAID, ZONA1, SN_ACUEDUCTO, HOGARICBF, UBICACION, PREDIO) "
            "VALUES (100, 'S1', 'SUSCRIPTOR UNO', 5, 6, 'S', '1', '2', 'P-77')");
        run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, CLASIFICAID) VALUES (101, 'S2', 'SIN ZONA', 5)");
        run("INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (7, '01', 'FALTA DE PAGO')");
        run("INSERT INTO HISTOSUSP (TERID, FECHA, MOTIVODEVID, ESTADOSUSP) VALUES (100, '2026-05-03', 7, 'S')");
        run("INSERT INTO HISTOMEDIDOR (TERID, FECHA, MEDIDOR, MARCA, MOTIVODEVID) VALUES (100, '2026-05-04', 'MED-9', "
            "'ACME', 7)");
        run("INSERT INTO DESVIACION (TERID, FECHA, PERIODO, CANT, PROMED_ACT, TIPO, VARIACION) VALUES (100, "
            "'2026-05-05', '05', 40, 20, 'AUMENTO', 100)");
        run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, SUCID, CLIENTE, "
            "DESPACHAR_A, NETO) VALUES (300, 'FV', 'SP', '041', '2026-05-06', '2026-05-06', 1, 100, 100, 27500)");
        run("INSERT INTO DEKARDEX (KARDEXID, CANLISTA, PRECIOVTA) VALUES (300, 1, 27500)");
        // another branch's invoice stays out
        run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, SUCID, CLIENTE, NETO) "
            "VALUES (301, 'FV', 'SP', '042', '2026-05-06', '2026-05-06', 2, 100, 99)");
        run("INSERT INTO DEKARDEX (KARDEXID, CANLISTA, PRECIOVTA) VALUES (301, 1, 99)");
    }
};

TEST_F(ServiceHistoryReportTest, ASeededSubscriberRendersToPdf)
{
    ServiceHistoryReport::Consultas c;
    ServiceHistoryReport::abrir(c, 100);
    EXPECT_EQ(c.ds[4]->recordCount(), 1);  // the invoice of the user's branch alone
    report::Report rep;
    rep.loadFromFile(QString(QOR_SOURCE_LAYOUTS) + "/" + ServiceHistoryReport::kLayout);
    ServiceHistoryReport::enlazar(rep, c);
    rep.exportPdf(folder.file("historia.pdf"));
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().kind, report::RecordingReportRenderer::Output::Kind::Pdf);
    const QString todo = texts().join('\n');
    for (const char* t : {"SUSCRIPTOR UNO", "RESIDENCIAL", "ZONA NORTE", "Urbano", "Suspendido", "FALTA DE PAGO", "MED-9",
                          "AUMENTO", "FVSP041", "27,500.00"})
        EXPECT_TRUE(todo.contains(t)) << t << "\n" << todo.toStdString();
    EXPECT_FALSE(todo.contains("FVSP042"));
}

TEST_F(ServiceHistoryReportTest, ASubscriberWithoutAFirstZonePrintsAnEmptySubscriberBlock)
{
    ServiceHistoryReport::Consultas c;
    ServiceHistoryReport::abrir(c, 101);
    EXPECT_TRUE(c.ds[0]->isEmpty());
    report::Report rep;
    rep.loadFromFile(QString(QOR_SOURCE_LAYOUTS) + "/" + ServiceHistoryReport::kLayout);
    ServiceHistoryReport::enlazar(rep, c);
    rep.exportPdf(folder.file("vacia.pdf"));
    EXPECT_FALSE(texts().join('\n').contains("SIN ZONA"));
}

TEST_F(ServiceHistoryReportTest, TheMenuActionPreviewsItUnderItsName)
{
    ServiceHistoryReport::HistoricoServiciosPublicos(100);
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().kind, report::RecordingReportRenderer::Output::Kind::Preview);
    EXPECT_TRUE(texts().join('\n').contains("SUSCRIPTOR UNO"));
}

}  // namespace
