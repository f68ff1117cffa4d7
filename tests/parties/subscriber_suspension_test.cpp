// Suspending and reinstating a utility subscriber without a window: the history row, the
// date and flag in one unit of work with the audit line after it, the latest action as the
// dialog shows it, the charge invoice (checked before it is written, numbered under the
// series lock, the user's branch, a refused posting reported) and the history lists.

#include <gtest/gtest.h>

#include <thread>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/subscriber_histories.h"
#include "parties/subscriber_suspension.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/posting_doubles.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class SubscriberSuspensionTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Lib().retryPolicy().pause = std::chrono::milliseconds(5);
        GlobalC().gsucursal = 3;
        GlobalC().gnomusuario = "ANA";
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (100, 'S1', 'SUSCRIPTOR UNO')");
        sql("INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (7, '01', 'FALTA DE PAGO')");
        sql("INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (8, '02', 'SOLICITUD')");
        sql("INSERT INTO PREFIJO (CODPREFIJO) VALUES ('SP')");
        sql("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (50, 'SUSP', 'CARGO SUSPENSION')");
    }

    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }

    static AccionSuspension accion(bool suspender, const char* motivo = "01")
    {
        return {.terid = 100,
                .suspender = suspender,
                .fecha = QDate(2026, 5, 3),
                .motivo = motivo,
                .lectura = "1234",
                .observacion = "CORTE EN LA LLAVE"};
    }
    static const inline CargoFactura kCargo{"SP", "SUSP", "12,500.00"};
};

TEST_F(SubscriberSuspensionTest, ASuspensionAndItsReinstatementLeaveHistoryDateFlagAndAudit)
{
    EXPECT_FALSE(SubscriberSuspension::ultima(100).existe);
    EXPECT_TRUE(SubscriberSuspension::ultima(100).informacion.isEmpty());

    ASSERT_TRUE(SubscriberSuspension::registrar(accion(true)));
    EXPECT_EQ(uno("SELECT TERID || '|' || FECHA || '|' || MOTIVODEVID || '|' || ESTADOSUSP || '|' || LECTURA || '|' || "
                  "OBSERVACION || '|' || USUARIO FROM HISTOSUSP"),
              "100|2026-05-03|7|S|1234|CORTE EN LA LLAVE|ANA");
    EXPECT_EQ(uno("SELECT CAST(FECSUSPEND AS VARCHAR(10)) FROM TERCEROSSELF WHERE TERID = 100"), "2026-05-03");
    EXPECT_EQ(uno("SELECT SN_SUSPEND FROM TERCEROS WHERE TERID = 100"), "S");
    ASSERT_FALSE(auditLines().isEmpty());
    EXPECT_TRUE(auditLines().back().startsWith("03/05/2026 Suspender por Motivo: 01 a Tercero: S1"));

    const UltimaSuspension u = SubscriberSuspension::ultima(100);
    EXPECT_EQ(u.informacion, "SUSPENDIDO el 03/05/2026 por Motivo: 01");
    EXPECT_EQ(u.lectura, "1234");
    EXPECT_EQ(u.observacion, "CORTE EN LA LLAVE");

    ASSERT_TRUE(SubscriberSuspension::registrar(accion(false, "02")));
    EXPECT_EQ(uno("SELECT COALESCE(CAST(FECSUSPEND AS VARCHAR(10)), 'NULO') FROM TERCEROSSELF WHERE TERID = 100"), "NULO");
    EXPECT_EQ(uno("SELECT SN_SUSPEND FROM TERCEROS WHERE TERID = 100"), "N");
    EXPECT_EQ(SubscriberSuspension::ultima(100).informacion, "REINSTALADO el 03/05/2026 por Motivo: 02");
    EXPECT_TRUE(auditLines().back().startsWith("03/05/2026 Reinstalar por Motivo: 02 a Tercero: S1"));
}

TEST_F(SubscriberSuspensionTest, AnUnknownOrEmptyReasonWritesNothing)
{
    for (const char* motivo : {"99", ""}) {
        dialogs->clear();
        EXPECT_FALSE(SubscriberSuspension::registrar(accion(true, motivo)));
        EXPECT_EQ(dialogs->lastText(), "Motivo no Existe");
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOSUSP"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROSSELF"), "0");
    EXPECT_EQ(uno("SELECT COALESCE(SN_SUSPEND, '') FROM TERCEROS WHERE TERID = 100"), "");
}

TEST_F(SubscriberSuspensionTest, TheSettingsOfTheChargesComeBackAndAnEmptyFeeReadsZero)
{
    SubscriberSuspension::grabarCargos({{"SP", "SUSP", "12,500.00"}, {"RC", "", ""}});
    const CargosSuspension c = SubscriberSuspension::leerCargos();
    EXPECT_EQ(c.suspension.valor, "12,500.00");
    EXPECT_EQ(c.reconexion.prefijo, "RC");
    EXPECT_EQ(c.reconexion.valor, "0");
}

TEST_F(SubscriberSuspensionTest, TheChargeInvoiceIsNumberedInTheUsersBranchAndPosted)
{
    PostingCalls calls;
    RecordingF posting(calls);
    const FacturaCargo f = SubscriberSuspension::facturar(accion(true), kCargo);
    EXPECT_EQ(f.numero, "001");  // a prefix without a series row starts it
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE SUCID = 3 AND CODCOMP = 'FV' AND CODPREFIJO = 'SP'"), "001");
    const QString id = QString::number(f.kardexid);
    EXPECT_EQ(uno("SELECT CODCOMP || '|' || CODPREFIJO || '|' || NUMERO || '|' || SUCID || '|' || CLIENTE || '|' || "
                  "VENDEDOR || '|' || DESPACHAR_A || '|' || FORMAPAGO || '|' || PERIODO || '|' || CENID || '|' || "
                  "AREADID || '|' || OBSERV FROM KARDEX WHERE KARDEXID = " + id),
              "FV|SP|001|3|100|100|100|CR|05|1|1| FACTURA - SUSPENSION DEL SERVICIO ");
    EXPECT_EQ(uno("SELECT MATID || '|' || CAST(PRECIOVTA AS INTEGER) || '|' || CAST(PARCVTA AS INTEGER) || '|' || "
                  "CAST(PRECIOIVA AS INTEGER) || '|' || TIPUND || '|' || PRIORIDAD FROM DEKARDEX WHERE KARDEXID = " + id),
              "50|12500|12500|0|D|5");
    EXPECT_EQ(calls.calls, QStringList{"AsentarVta " + id + " 1 1 0 1"});
    EXPECT_TRUE(dialogs->texts().empty());

    const FacturaCargo g = SubscriberSuspension::facturar(accion(false), kCargo);
    EXPECT_EQ(g.numero, "002");
    EXPECT_EQ(uno("SELECT OBSERV FROM KARDEX WHERE KARDEXID = " + QString::number(g.kardexid)),
              " FACTURA - RECONEXION DEL SERVICIO ");
}

TEST_F(SubscriberSuspensionTest, ARefusedPostingLeavesTheInvoiceUnpostedAndSaysSo)
{
    const FacturaCargo f = SubscriberSuspension::facturar(accion(true), kCargo);  // posting not available yet
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE FECASENTAD IS NULL AND KARDEXID = " + QString::number(f.kardexid)),
              "1");
    EXPECT_EQ(dialogs->lastText(), "La Factura con N° 001 quedó guardada sin asentar: asiéntela desde la facturación");
}

TEST_F(SubscriberSuspensionTest, AWrongPrefixItemOrFeeIsRefusedBeforeAnythingIsWritten)
{
    const CargoFactura malos[] = {{"XX", "SUSP", "100"}, {"", "SUSP", "100"}, {"SP", "NOEXISTE", "100"}, {"SP", "SUSP", "doce"}};
    for (const CargoFactura& c : malos)
        EXPECT_THROW(SubscriberSuspension::facturar(accion(true), c), db::DbError) << c.prefijo.toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CONSECUTIVO WHERE CODCOMP = 'FV'"), "0");
}

TEST_F(SubscriberSuspensionTest, TwoWorkstationsChargingTogetherGetDistinctNumbers)
{
    Lib().retryPolicy().pause = std::chrono::milliseconds(50);  // the other workstation's charge is waited out
    std::vector<QString> numeros(2);
    std::vector<std::thread> puestos;
    for (int i = 0; i < 2; ++i)
        puestos.emplace_back([&, i] {
            db::Connection c("PUESTO" + QString::number(i));
            c.setParams(DatosCAux().IBCBDActual.params());
            c.open();
            for (int n = 0; n < 3; ++n) numeros[std::size_t(i)] += SubscriberSuspension::crearFactura(c, accion(true), kCargo).numero + ",";
        });
    for (auto& p : puestos) p.join();
    EXPECT_EQ(uno("SELECT COUNT(DISTINCT NUMERO) || '|' || MAX(NUMERO) FROM KARDEX"), "6|006") << numeros[0].toStdString()
                                                                                            << numeros[1].toStdString();
}

TEST_F(SubscriberSuspensionTest, TheListsOrderByDateThenKeyAndLeaveOutMissingReasons)
{
    sql("INSERT INTO HISTOSUSP (HISTOSUSPID, TERID, FECHA, MOTIVODEVID, ESTADOSUSP) VALUES (3, 100, '2026-05-02', 7, 'S')");
    sql("INSERT INTO HISTOSUSP (HISTOSUSPID, TERID, FECHA, MOTIVODEVID, ESTADOSUSP) VALUES (2, 100, '2026-05-02', 8, 'R')");
    sql("INSERT INTO HISTOSUSP (HISTOSUSPID, TERID, FECHA, MOTIVODEVID, ESTADOSUSP) VALUES (1, 100, '2026-05-09', 7, 'X')");
    sql("INSERT INTO HISTOSUSP (HISTOSUSPID, TERID, FECHA, MOTIVODEVID, ESTADOSUSP) VALUES (4, 100, '2026-05-01', 99, 'S')");
    sql("INSERT INTO HISTOMEDIDOR (HISTOMEDIDORID, TERID, FECHA, MEDIDOR, MOTIVODEVID) VALUES (6, 100, '2026-05-02', 'B', 7)");
    sql("INSERT INTO HISTOMEDIDOR (HISTOMEDIDORID, TERID, FECHA, MEDIDOR, MOTIVODEVID) VALUES (5, 100, '2026-05-02', 'A', 7)");
    sql("INSERT INTO HISTOMEDIDOR (HISTOMEDIDORID, TERID, FECHA, MEDIDOR, MOTIVODEVID) VALUES (9, 101, '2026-05-02', 'Z', 7)");

    data::QueryDataset ds(DatosCAux().IBCBDActual, QString());
    SubscriberHistories::abrirSuspensiones(ds, 100);
    QStringList filas;
    for (ds.first(); !ds.eof(); ds.next())
        filas << ds.field("HISTOSUSPID").asString() + ds.field("ACCION").asString() + ds.field("MOTIVO").asString();
    EXPECT_EQ(filas, (QStringList{"2REINSTALARSOLICITUD", "3SUSPENDERFALTA DE PAGO", "1FALTA DE PAGO"}));

    SubscriberHistories::abrirMedidores(ds, 100);
    filas.clear();
    for (ds.first(); !ds.eof(); ds.next()) filas << ds.field("MEDIDOR").asString();
    EXPECT_EQ(filas, (QStringList{"A", "B"}));
    SubscriberHistories::abrirMedidores(ds, 102);
    EXPECT_TRUE(ds.isEmpty());
}

TEST_F(SubscriberSuspensionTest, EditingTheObservationChangesOnlyTheLatestRow)
{
    ASSERT_TRUE(SubscriberSuspension::registrar(accion(true)));
    ASSERT_TRUE(SubscriberSuspension::registrar(accion(false)));
    EXPECT_EQ(SubscriberSuspension::ultimaObservacion(100).first, SubscriberSuspension::ultima(100).histosuspid);
    SubscriberSuspension::editarObservacion(SubscriberSuspension::ultimaObservacion(100).first, "NUEVA");
    EXPECT_EQ(uno("SELECT LIST(OBSERVACION, '|') FROM (SELECT OBSERVACION FROM HISTOSUSP ORDER BY HISTOSUSPID)"),
              "CORTE EN LA LLAVE|NUEVA");
    EXPECT_EQ(SubscriberSuspension::ultimaObservacion(101).first, 0);  // no history: nothing to change
}

}  // namespace
