// The reports of the bottom bar of the screen of third parties, headless: the "XH2" guard,
// the movement reports over fake movement services (no movement, a missing layout, the
// unlinking on every path, the preview), the variables of the payable layout and the
// sales report of the fiscal year.

#include <gtest/gtest.h>

#include "app/report_fixture.h"
#include "core/session/global_c.h"
#include "parties/api/third_party_movement_reports.h"
#include "parties/third_party_reports.h"
#include "parties/value_rows.h"
#include "platform/db/sql_script.h"
#include "platform/paths/program_folder.h"
#include "platform/ui/silent_abort.h"

using namespace qor;
using namespace qor::test;

namespace {

// A movement service that fills the five datasets with the rows given.
struct MovimientoFalso {
    // the fields the movement layouts print
    FilasValores documentos{{"CODCOMP", "CODPREFIJO", "NUMERO", "FECHA", "VALOR", "SALDO", "NETO"}};
    FilasValores pagos{{"NUMERO", "FECHA", "VALOR", "TIPOIE", "INTERES"}};
    FilasValores terceros{{"TERID", "NIT", "NOMBRE", "ZONA1", "CLASIFICAID"}};
    FilasValores anticipos{{"NUMERO", "ABONO"}};
    FilasValores otros{{"DETALLE", "ABONO", "TIPOIE"}};
    int llamadas = 0;
    int desvinculadas = 0;
    QString nit;

    std::function<MovimientoTercero(const QString&)> servicio()
    {
        return [this](const QString& n) {
            ++llamadas;
            nit = n;
            return MovimientoTercero{&documentos, &pagos, &terceros, &anticipos, &otros, [this] { ++desvinculadas; }};
        };
    }
};

class ThirdPartyReportsTest : public ReportDbTest {
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (77, 'PEDRO')");
        sql("INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (5, 'N', 'NORTE')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, ZONA1, OBSERV) VALUES (100, 'P1', '9001', 'ANA', 5, "
            "'LINEA 1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'LINEA 2')");
        TGlobalC& g = GlobalC();
        g.gadmin = false;
        g.gusuario = "77";
        g.gnomusuario = "PEDRO";
        g.ganofis = "2026";
        g.gsucursal = 1;
        serviciosMovimiento() = {};
    }
    void TearDown() override
    {
        serviciosMovimiento() = {};
        ReportDbTest::TearDown();
    }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    ThirdPartyReports::Pantalla pantalla()
    {
        return {[this] { pasos << "ocultar"; }, [this] { pasos << "mostrar"; }};
    }
    QStringList pasos;
};

}  // namespace

TEST_F(ThirdPartyReportsTest, XH2RefusesTheReportsToANonAdministratorOnly)
{
    EXPECT_TRUE(ThirdPartyReports::informesPermitidos());
    sql("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('77', 'XH2')");
    EXPECT_FALSE(ThirdPartyReports::informesPermitidos());
    EXPECT_EQ(dialogs->lastText(), "Este Usuario No tiene Permiso para ver Informes del Tercero");
    GlobalC().gadmin = true;
    dialogs->clear();
    EXPECT_TRUE(ThirdPartyReports::informesPermitidos());
    EXPECT_TRUE(dialogs->texts().empty());
}

TEST_F(ThirdPartyReportsTest, NoMovementWarnsAndTheScreenComesBackUnlinked)
{
    MovimientoFalso cartera, tesoreria;
    serviciosMovimiento().movimientoCliente = cartera.servicio();
    serviciosMovimiento().movimientoProveedor = tesoreria.servicio();
    ThirdPartyReports::BtnRepMov("P1", pantalla());
    EXPECT_EQ(cartera.nit, "P1");
    EXPECT_EQ(dialogs->lastText(), "Cliente ANA No Tiene Movimiento a la Fecha");
    EXPECT_EQ(cartera.desvinculadas, 1);
    EXPECT_EQ(pasos, QStringList({"ocultar", "mostrar"}));
    // the payable movement speaks of customers too
    ThirdPartyReports::BtnRepMovPro("P1", pantalla());
    EXPECT_EQ(dialogs->lastText(), "Cliente ANA No Tiene Movimiento a la Fecha");
    EXPECT_EQ(tesoreria.desvinculadas, 1);
    ThirdPartyReports::BtnRepMovPro("NADIE", pantalla());
    EXPECT_EQ(dialogs->lastText(), "Ningún Cliente Tiene Movimiento a la Fecha");
    EXPECT_EQ(count(), 0u);
}

TEST_F(ThirdPartyReportsTest, AMissingLayoutStopsBeforeTheScreenStepsAsideAndStillUnlinks)
{
    MovimientoFalso cartera;
    serviciosMovimiento().movimientoCliente = cartera.servicio();
    paths::setProgramFolder(folder.path());
    EXPECT_THROW(ThirdPartyReports::BtnRepMov("P1", pantalla()), ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), "No se encuentra el archivo RepCar_MovCli.fr3 ");
    EXPECT_TRUE(pasos.isEmpty());
    EXPECT_EQ(cartera.desvinculadas, 1);
}

TEST_F(ThirdPartyReportsTest, WithoutItsServiceTheReportIsNotInThisVersion)
{
    ThirdPartyReports::BtnRepMov("P1", pantalla());
    EXPECT_EQ(dialogs->lastText(), "El informe Movimiento del Cliente no está disponible en esta versión");
    EXPECT_EQ(count(), 0u);
}

TEST_F(ThirdPartyReportsTest, MovementIsPreviewedWithTheLayoutsVariables)
{
    MovimientoFalso m;
    m.terceros.agregar({100, "P1", "ANA", 5, db::Value()});
    m.documentos.agregar({"CC", "A", "0001", QDate(2026, 2, 1), 500.0, 400.0, 500.0});
    m.pagos.agregar({"R1", QDate(2026, 2, 5), 100.0, "I", -5.0});
    serviciosMovimiento().movimientoProveedor = m.servicio();
    EXPECT_NO_THROW(ThirdPartyReports::BtnRepMovPro("P1", pantalla())) << dialogs->lastText().toStdString();
    ASSERT_EQ(count(), 1u) << dialogs->lastText().toStdString();
    EXPECT_EQ(shown().kind, report::RecordingReportRenderer::Output::Kind::Preview);
    EXPECT_EQ(m.desvinculadas, 1);
    EXPECT_EQ(pasos, QStringList({"ocultar", "mostrar"}));
    EXPECT_TRUE(texts().join('\n').contains("ANA (P1)"));

    m.terceros.first();
    m.pagos.first();
    m.otros.agregar({"OTRO", 40.0, "E"});
    m.otros.first();
    const auto v = [&](const char* n) {
        return ThirdPartyReports::variableMovProveedor(
            n, MovimientoTercero{&m.documentos, &m.pagos, &m.terceros, &m.anticipos, &m.otros, {}}, 100, "P1", "ANA");
    };
    EXPECT_EQ(v("vtotalabono")->asFloat(), 100.0);  // a negative interest does not lower it
    m.pagos.agregar({"R2", QDate(2026, 2, 6), 100.0, "E", 5.0});
    m.pagos.next();
    EXPECT_EQ(v("vtotalabono")->asFloat(), -95.0);
    EXPECT_EQ(v("vtotalabono2")->asFloat(), 105.0);
    EXPECT_EQ(v("valor")->asFloat(), -40.0);
    EXPECT_EQ(v("valor2")->asFloat(), 40.0);
    EXPECT_EQ(v("vimprimir")->asInteger(), 0);
    EXPECT_EQ(v("vimprimir1")->asInteger(), 1);
    EXPECT_EQ(v("vcodzona")->asString(), "N");
    EXPECT_EQ(v("vnomzona")->asString(), "NORTE");
    EXPECT_EQ(v("vcodclasi")->asString(), "");
    EXPECT_EQ(v("vobserv")->asString(), "LINEA 1LINEA 2");
    EXPECT_EQ(v("vfecini")->asString(), "01/01/2026");
    EXPECT_EQ(v("vdespachara")->asString(), "Todos");
    EXPECT_FALSE(v("desconocida").has_value());
}

TEST_F(ThirdPartyReportsTest, OpeningBalanceIsOfTheBranchBeforeTheFiscalYear)
{
    sql("INSERT INTO CONCEPTO (CONCID, CODIGO, TIPOIE) VALUES (1, 'I', 'I')");
    sql("INSERT INTO CONCEPTO (CONCID, CODIGO, TIPOIE) VALUES (2, 'E', 'E')");
    const auto doc = [](int id, int suc, const char* fecha, const char* asentado, int concid, double valor) {
        sql(QString("INSERT INTO DOCUMENTO (DOCUID, TERID, SUCID, NUMERO, FECHA, FECASENT) VALUES (%1, 100, %2, '%1', "
                    "'%3', %4)")
                .arg(id)
                .arg(suc)
                .arg(fecha, asentado));
        sql(QString("INSERT INTO DEDOCUM (DOCUID, TERID, CONCID, VALOR) VALUES (%1, 100, %2, %3)")
                .arg(id)
                .arg(concid)
                .arg(valor));
    };
    doc(10, 1, "2025-06-01", "'2025-06-01'", 1, 1000);
    doc(11, 1, "2025-07-01", "'2025-07-01'", 2, 300);   // an expense concept lowers it
    doc(12, 2, "2025-07-01", "'2025-07-01'", 1, 5000);  // another branch
    doc(13, 1, "2026-01-01", "'2026-01-01'", 1, 7000);  // within the year
    doc(14, 1, "2025-08-01", "NULL", 1, 9000);          // not posted
    EXPECT_DOUBLE_EQ(ThirdPartyReports::saldoInicial(100), 700.0);
}

TEST_F(ThirdPartyReportsTest, SalesReportListsThePostedLinesOfTheYear)
{
    sql("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, UNIDAD) VALUES (901, 'A1', 'ARTICULO UNO', 'UND')");
    const auto fac = [](int id, const char* comp, const char* fecha, const char* anulado) {
        sql(QString(
                "INSERT INTO KARDEX (KARDEXID, CLIENTE, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, FECANULADO) "
                "VALUES (%1, 100, '%2', 'A', '%1', '%3', '%3', %4)")
                .arg(id)
                .arg(comp, fecha, anulado));
        sql(QString("INSERT INTO DEKARDEX (KARDEXID, MATID, CANLISTA, PRECIOBASE, PRECIOIVA, PARCVTA) "
                    "VALUES (%1, 901, 2, 100, 119, %1)")
                .arg(id));
    };
    fac(501, "FV", "2026-02-01", "NULL");
    fac(502, "DV", "2026-03-01", "NULL");
    fac(503, "FV", "2026-04-01", "'2026-04-02'");  // voided
    fac(504, "FV", "2025-12-31", "NULL");          // another year
    fac(505, "RM", "2026-04-01", "NULL");          // not an invoice or return
    ThirdPartyReports::BtnPrint1("P1");
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().kind, report::RecordingReportRenderer::Output::Kind::Preview);
    const QString todo = texts().join('\n');
    EXPECT_TRUE(todo.contains("FV A 501")) << todo.toStdString();
    EXPECT_TRUE(todo.contains("DV A 502"));
    for (const char* fuera : {"503", "504", "505"}) EXPECT_FALSE(todo.contains(QString("A ") + fuera)) << fuera;
    EXPECT_TRUE(todo.contains("Total: 1,003.00"));
}
