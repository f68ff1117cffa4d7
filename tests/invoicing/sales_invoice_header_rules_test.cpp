// The sales invoice header's save rules over the screen's boxes: the period and fiscal year,
// overdue receivables, credit rights and limits, exit passes, the resolution and AIU checks,
// the debit note's invoice in this year or the previous one, and the insertion with its
// series and companion row in one unit.

#include <gtest/gtest.h>

#include <QDate>

#include "core/lib/lib.h"
#include "core/services/allowed_lists.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/sales_invoice_header_rules.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using documentos::Rechazo;

namespace {

QString caja(const QDate& d)
{
    return d.toString("dd/MM/yyyy");
}

class SalesInvoiceHeaderTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (9, '900', '900', 'CLIENTE', 'S', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (8, '800', '800', 'VENDEDOR', 'N', 'S');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (7, '700', '700', 'OTRO', 'S', 'N');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO, NOFACTERCEROS, DIASMORA, PREFE) VALUES ('FV', 'FACTURAS', 'S', 30, 'SETT');
        )");
        TGlobalC& g = GlobalC();
        g.gsucursal = 1;
        g.gnomusuario = "CAJERO";
        g.gadmin = false;
        g.ganofis = QString::number(hoy.year());
        g.gperiodo = QString("%1").arg(hoy.month(), 2, 10, QChar('0'));
        g.geninsert = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        scriptEventRunner() = [this](const QString& e, const QString&, const QString&, const QString& r) {
            eventos << e;
            return std::optional<QString>(r);
        };
        g.ganchoAutorizacion = [this](const QString&, const QString&, const QString&, const QString& m) {
            autorizaciones << m;
            return autorizar;
        };
        pantalla.textos = {{"EdCodPrefijo", "FV"}, {"EdNitTer", "900"}, {"EdNitTer2", "800"},
                           {"EdDespachar", "900"}, {"EdFecha", caja(hoy)}};
    }
    void TearDown() override
    {
        scriptEventRunner() = {};
        TGlobalF& f = GlobalF();
        f.gcontrolmaxcredito = f.galmacenadora = f.gActConsecImp = f.gConsecUnicoFac = false;
        GlobalC().ganchoAutorizacion = {};
        GlobalC().gadmin = false;
        f.gManBodPredDev = false;
        f.gBodegaPred.clear();
        f.gFiltroPrefijos.clear();
        ListasPermitidasF::get().gcadPrefijos.clear();
        if (DatosF().TVentas.active()) DatosF().TVentas.cancel();
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }

    data::Dataset& ventas()
    {
        data::Dataset& ds = DatosF().TVentas;
        if (!ds.active()) {
            ds.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'FV' ORDER BY KARDEXID");
            ds.open();
        }
        return ds;
    }
    // A new header as typed on the screen, left in insert state.
    data::Dataset& nueva(const QString& numero, const QString& formaPago = "MU", const QString& prefijo = "FV",
                         const QDate& fecha = QDate())
    {
        data::Dataset& ds = ventas();
        if (ds.state() != data::DatasetState::Browse) ds.cancel();
        EXPECT_TRUE(ds.append());
        const QDate f = fecha.isValid() ? fecha : hoy;
        ds.field("CODPREFIJO").setValue(prefijo);
        ds.field("NUMERO").setValue(numero);
        ds.field("FECHA").setValue(QDateTime(f, QTime(0, 0)));
        ds.field("FORMAPAGO").setValue(formaPago);
        if (formaPago == "CR") ds.field("FECVENCE").setValue(QDateTime(f.addDays(30), QTime(0, 0)));
        pantalla.textos["EdCodPrefijo"] = prefijo;
        pantalla.textos["EdFecha"] = caja(f);
        return ds;
    }
    // The checks alone over the current row.
    std::optional<Rechazo> validar()
    {
        data::Dataset& ds = ventas();
        trabajo = {};
        return ventas::validarEncabezadoVenta(ds, ventas::entradasVentas(&pantalla),
                                              ds.state() == data::DatasetState::Insert, trabajo);
    }
    QString mensaje()
    {
        const auto r = validar();
        return r ? r->mensaje : QString();
    }
    void documento(int id, const char* tipo, int diasVencido)
    {
        db::Query(c(), "INSERT INTO DOCUMENTO (DOCUID, TERID, TIPOIE, FECASENT, SALDO, FECVENCE) "
                       "VALUES (:ID, 9, :T, CURRENT_TIMESTAMP, 100, :F)")
            .bind("ID", id)
            .bind("T", QString::fromLatin1(tipo))
            .bind("F", QDateTime(hoy.addDays(-diasVencido), QTime(0, 0)))
            .exec();
    }
    // The previous year's database (GCONBDCOMPARATIVO) with those rows.
    void anoAnterior(const QString& script)
    {
        const db::ConnectParams anterior = newDatabase(DatabaseKind::Company, "ANTERIOR.FDB");
        db::Connection ant{"ANT"};
        ant.setParams(anterior);
        ant.open();
        db::runSqlScript(ant, script);
        ant.close();
        SettingsStore::GrabaVar("GCONBDCOMPARATIVO", anterior.database);
    }
    QString serie(const char* prefijo = "FV")
    {
        return q(QString("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'FV' AND CODPREFIJO = '%1'").arg(prefijo));
    }

    const QDate hoy = QDate::currentDate();
    PantallaFalsa pantalla{{&DatosF().TVentas, &DatosF().TDVentas}};
    ventas::TrabajoVenta trabajo;
    QStringList eventos;
    QStringList autorizaciones;
    bool autorizar = false;
};

}  // namespace

TEST_F(SalesInvoiceHeaderTest, ANewInvoiceFollowsTheWorkingPeriodAnEditedOneTheFiscalYearOnly)
{
    const int ano = hoy.year();
    struct Caso {
        const char* periodo;
        int mes;
        bool aceptada;
    };
    for (const Caso& k : {Caso{"00", 1, true}, Caso{"00", 2, false}, Caso{"13", 12, true}, Caso{"13", 11, false}}) {
        SCOPED_TRACE(QString("%1 %2").arg(k.periodo).arg(k.mes).toStdString());
        GlobalC().gperiodo = k.periodo;
        nueva("1", "MU", "FV", QDate(ano, k.mes, 15));
        EXPECT_EQ(mensaje(), k.aceptada ? QString() : "Fecha no Corresponde al Periodo Actual");
    }
    // the defaults of an accepted header
    GlobalC().gperiodo = "01";
    data::Dataset& ds = nueva("1", "MU", "FV", QDate(ano, 1, 15));
    ds.field("FACTORCONV").setValue(0.0);
    ds.field("RETCREE").setValue(db::Value());
    EXPECT_EQ(mensaje(), "");
    EXPECT_DOUBLE_EQ(ds.field("FACTORCONV").asFloat(), 1.0);
    EXPECT_DOUBLE_EQ(ds.field("RETCREE").asFloat(), 0.0);
    EXPECT_EQ(ds.field("PERIODO").asString(), "01");
    EXPECT_EQ(ds.field("CLIENTE").asInteger(), 9);
    EXPECT_EQ(ds.field("VENDEDOR").asInteger(), 8);
    ds.cancel();

    // an edited invoice of another month is compared with the fiscal year only
    run(QString("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, VENDEDOR, FORMAPAGO) "
                "VALUES (40, 1, 'FV', 'FV', '40', '%1-03-10', 9, 8, 'MU')")
            .arg(ano));
    ds.close();
    ASSERT_TRUE(ventas().locate("KARDEXID", 40));
    ASSERT_TRUE(ds.edit());
    pantalla.textos["EdFecha"] = caja(QDate(ano, 3, 10));
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(ds.field("PERIODO").asString(), "03");
    pantalla.textos["EdFecha"] = caja(QDate(ano - 1, 3, 10));
    EXPECT_EQ(mensaje(), "Fecha no Corresponde al Año Fiscal de la Empresa");
}

TEST_F(SalesInvoiceHeaderTest, OverdueReceivablesBeyondThePrefixDaysAreRefusedPayablesAndUnknownCustomersAreNot)
{
    struct Caso {
        const char* tipo;
        int dias;
        int diasMora;
        bool rechazada;
    };
    for (const Caso& k : {Caso{"I", 30, 30, false}, Caso{"I", 31, 30, true}, Caso{"I", 400, 0, false},
                          Caso{"E", 400, 30, false}}) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(k.tipo).arg(k.dias).arg(k.diasMora).toStdString());
        run("DELETE FROM DOCUMENTO");
        run(QString("UPDATE PREFIJO SET DIASMORA = %1 WHERE CODPREFIJO = 'FV'").arg(k.diasMora));
        documento(1, k.tipo, k.dias);
        nueva("1");
        const auto r = validar();
        EXPECT_EQ(r.has_value(), k.rechazada);
        if (r) {
            EXPECT_EQ(r->mensaje, "Tercero Sobrepasa los (30) días de Mora! ");
            EXPECT_EQ(r->control, "EdNitTer");
        }
    }
    pantalla.textos["EdNitTer"] = "999";
    nueva("1");
    const auto r = validar();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "Cliente NO EXISTE!!!");
    EXPECT_EQ(r->control, "EdNitTer");
}

TEST_F(SalesInvoiceHeaderTest, CreditRightsTermsExitPassesResolutionAndAiu)
{
    // a restricted user's credit sale: administrators are never asked
    SettingsStore::GrabaVar("GNOFACCREDADMIN", "S");
    SettingsStore::GrabaVar("GNOFACCREDCAJERO", "S");
    GlobalC().gnomusuario = "ADMIN";
    nueva("1", "CR");
    EXPECT_EQ(mensaje(), "");
    GlobalC().gnomusuario = "CAJERO";
    GlobalC().gadmin = true;
    nueva("1", "CR");
    EXPECT_EQ(mensaje(), "");
    EXPECT_TRUE(autorizaciones.isEmpty());
    GlobalC().gadmin = false;
    nueva("1", "CR");
    auto r = validar();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "");
    EXPECT_EQ(r->control, "cmbFormapago");
    EXPECT_EQ(dialogs->lastText(), "Forma de Pago No es permitida para el Usuario!!!");
    EXPECT_EQ(autorizaciones, QStringList{"Autorizar Facturar con Forma de Pago a Credito."});
    SettingsStore::GrabaVar("GNOFACCREDCAJERO", "N");

    // the maximum term: a customer without its extension row has none
    GlobalF().gcontrolmaxcredito = true;
    data::Dataset& ds = nueva("1", "CR");
    ds.field("PLAZODIAS").setValue(10);
    EXPECT_EQ(mensaje(), "Máximo días de plazo debe ser menor o igual a los asignados al tercero!!!");
    run("INSERT INTO TERCEROSSELF (TERID, MAXPLAZO) VALUES (9, 10)");
    EXPECT_EQ(mensaje(), "");
    GlobalF().gcontrolmaxcredito = false;

    // exit passes: each number a posted remission of the customer carrying one
    GlobalF().galmacenadora = true;
    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD) "
        "VALUES (30, 1, 'RS', '00', '12', 9, CURRENT_TIMESTAMP)");
    run("INSERT INTO KARDEXALM (KARDEXID, PASESALID) VALUES (30, 'P1')");
    pantalla.textos["edpase"] = "12, 15";
    nueva("1");
    r = validar();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "Número del Pase de Salida:15 NO Existe  !!!! ");
    EXPECT_EQ(r->control, "edpase");
    pantalla.textos["edpase"] = "12";
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(trabajo.pases, "12");
    pantalla.textos["edpase"].clear();

    // the resolution's expiry: "día." for exactly one day
    for (const auto& [dias, texto] : {std::pair{1, "próximo a vencer en 1 día."}, std::pair{0, "próximo a vencer en 0 días."},
                                      std::pair{2, "próximo a vencer en 2 días."}, std::pair{-1, "vencida en 1 día."}}) {
        db::Query(c(), "UPDATE PREFIJO SET CHKALERTA = 'S', DIASVENDIAN = 5, FECHARESO_VEN = :F WHERE CODPREFIJO = 'FV'")
            .bind("F", QDateTime(hoy.addDays(dias), QTime(0, 0)))
            .exec();
        dialogs->clear();
        nueva("1");
        EXPECT_EQ(mensaje(), "");
        EXPECT_EQ(dialogs->lastText(), QString("La fecha de la resolución de la DIAN está ") + texto);
    }
    run("UPDATE PREFIJO SET CHKALERTA = 'N'");

    // an AIU invoice needs its percentage
    data::Dataset& aiu = nueva("1");
    aiu.field("TIPOFACTURA").setValue(1);
    aiu.field("PORCUTIAIU").setValue(0.0);
    EXPECT_EQ(mensaje(), "Factura Tipo AIU, El Porcentaje debe ser Mayor a cero");
    aiu.field("PORCUTIAIU").setValue(10.0);
    EXPECT_EQ(mensaje(), "");
}

TEST_F(SalesInvoiceHeaderTest, ADebitNoteFindsItsCustomersInvoiceInThisYearOrThePreviousOne)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD, FECHA, HORAASEN, CUFE)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP, '2024-05-02', '10:30', 'CUFE50');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (51, 1, 'FV', 'FV', '51', 7, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (52, 1, 'FV', 'FV', '52', 9, 'CR', CURRENT_TIMESTAMP);
    )");
    auto nota = [&](const QString& referida, const QString& formaPago = "MU") -> data::Dataset& {
        pantalla.textos["EdNrofactura"] = referida;
        return nueva("1", formaPago, "ND");
    };
    data::Dataset& ds = nota("");
    ds.field("DOCUID").setValue(5);
    EXPECT_EQ(mensaje(), "");
    EXPECT_TRUE(ds.field("DOCUID").isNull());
    EXPECT_FALSE(trabajo.factura);

    nota("FV50");
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(trabajo.factura, 50);
    EXPECT_FALSE(trabajo.facturaAnoAnterior);
    EXPECT_EQ(ds.field("CUFEFACTANT").asString(), "CUFE50");
    EXPECT_EQ(ds.field("FECHAFACTANT").asString(), "02/05/2024 10:30");
    EXPECT_EQ(ds.field("NUMEROFACTANT").asString(), "50");
    EXPECT_EQ(ds.field("PREFIJOFACTANT").asString(), "SETT");
    run("UPDATE PREFIJO SET NOENVIARFE = 'S' WHERE CODPREFIJO = 'FV'");
    nota("FV50");
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(ds.field("PREFIJOFACTANT").asString(), "");

    nota("FV51");
    EXPECT_EQ(mensaje(), "Factura no pertenece al tercero");
    nota("FV52", "CO");  // a cash note corrects cash or mixed invoices only
    pantalla.textos["EdBanco"] = "";
    EXPECT_EQ(mensaje(), "Factura no Existe");

    // the previous year, a second database: ids of its own, the customer by NIT
    const db::ConnectParams anterior = newDatabase(DatabaseKind::Company, "ANTERIOR.FDB");
    db::Connection ant{"ANT"};
    ant.setParams(anterior);
    ant.open();
    db::runSqlScript(ant, R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (31, '700', '700', 'OTRO');
        INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (60, 1, 'FV', 'FV', '40', 30, 'CR', CURRENT_TIMESTAMP);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (61, 1, 'FV', 'FV', '41', 31, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (62, 1, 'FV', 'FV', '42', 30, 'CR', CURRENT_TIMESTAMP);
        INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SUCID, TIPOIE, SALDO, TERID)
          VALUES (77, 'FV', 'FV', '40', 1, 'I', 0, 30);
        INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SUCID, TIPOIE, SALDO, TERID)
          VALUES (78, 'FV', 'FV', '42', 1, 'I', 100, 30);
    )");
    ant.close();
    SettingsStore::GrabaVar("GCONBDCOMPARATIVO", anterior.database);

    nota("FV40", "CR");
    dialogs->answerNo();
    auto r = validar();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "");
    EXPECT_EQ(dialogs->lastText(), "Factura Credito Ya fue Cancelado, Desea Continuar ");

    nota("FV40", "CR");
    dialogs->answerYes();
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(trabajo.factura, 60);
    EXPECT_TRUE(trabajo.facturaAnoAnterior);
    EXPECT_TRUE(ds.field("DOCUID").isNull());  // paid, and not in this year's receivables

    nota("FV42", "CR");
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(ds.field("DOCUID").asInteger(), 78);

    nota("FV41");
    EXPECT_EQ(mensaje(), "Factura no Pertenece al Tercero");
    ds.cancel();
}

TEST_F(SalesInvoiceHeaderTest, TheInsertionMovesTheSeriesForwardOnlyAndKeepsNothingWhenACompanionFails)
{
    run("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', 'FV', '000124')");
    auto grabar = [&](const QString& numero) {
        nueva(numero);
        EXPECT_FALSE(ventas().post());  // inserted by statement, the dataset's own save cancelled
        return q("SELECT KARDEXID FROM KARDEX WHERE NUMERO = '" + numero + "'");
    };
    const QString id = grabar("000130");
    ASSERT_FALSE(id.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(serie(), "000130");
    EXPECT_EQ(ventas().field("KARDEXID").asString(), id);
    EXPECT_EQ(GlobalF().gNumConsec, "000131");
    EXPECT_TRUE(auditLines().filter("Insertar Venta No. FV000130").size() == 1);
    EXPECT_TRUE(eventos.contains("EDIT_FACVTA"));
    EXPECT_TRUE(GlobalC().geninsert);
    GlobalC().geninsert = false;

    EXPECT_FALSE(grabar("000120").isEmpty());
    EXPECT_EQ(serie(), "000130");

    GlobalF().gActConsecImp = true;
    EXPECT_FALSE(grabar("000200").isEmpty());
    EXPECT_EQ(serie(), "000130");
    GlobalF().gActConsecImp = false;

    GlobalF().gConsecUnicoFac = true;
    EXPECT_FALSE(grabar("000300").isEmpty());
    EXPECT_EQ(serie("00"), "000300");
    EXPECT_EQ(serie(), "000130");
    GlobalF().gConsecUnicoFac = false;

    // a companion row the database refuses: neither the header nor the series move stays
    run("ALTER TABLE KARDEXSELF ADD CONSTRAINT CHK_PRUEBA CHECK (CONTRATOHOS <> 'FALLA')");
    pantalla.marcas["PnContrato"] = true;
    pantalla.textos["EdContrato"] = "FALLA";
    dialogs->clear();
    EXPECT_TRUE(grabar("000400").isEmpty());
    EXPECT_FALSE(dialogs->lastText().isEmpty());
    EXPECT_EQ(serie(), "000130");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF"), "0");
    EXPECT_EQ(ventas().state(), data::DatasetState::Insert);
    ventas().cancel();

    // a contract and an order number go in one companion row
    pantalla.textos["EdContrato"] = "C-1";
    pantalla.marcas["pnPedido"] = true;
    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD) "
        "VALUES (90, 1, 'PV', 'PV', '1', 9, 'MU', CURRENT_TIMESTAMP)");
    pantalla.textos["Edpedido"] = "PV1";
    dialogs->answerNo();  // the order's lines are not asked for
    const QString conPedido = grabar("000401");
    ASSERT_FALSE(conPedido.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT CONTRATOHOS || '|' || FACTID || '|' || NROFACTDEV || '|' || PEDIDO FROM KARDEXSELF WHERE KARDEXID = " +
                conPedido),
              "C-1|90|PV1|PV1");
}

TEST_F(SalesInvoiceHeaderTest, ADebitNoteThatAlsoNamesAnOrderGetsOneCompanionRowLinkedToItsInvoice)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (90, 1, 'PV', 'PV', '1', 9, 'MU', CURRENT_TIMESTAMP);
    )");
    pantalla.textos["EdNrofactura"] = "FV50";
    pantalla.textos["Edpedido"] = "PV1";
    pantalla.marcas["pnPedido"] = true;
    nueva("7", "MU", "ND");
    dialogs->answerNo();
    EXPECT_FALSE(ventas().post());
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE CODPREFIJO = 'ND' AND NUMERO = '7'");
    ASSERT_FALSE(id.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF"), "1");
    EXPECT_EQ(q("SELECT FACTID || '|' || NROFACTDEV || '|' || PEDIDO FROM KARDEXSELF WHERE KARDEXID = " + id), "50|FV50|PV1");
}

TEST_F(SalesInvoiceHeaderTest, AnEditWritesOneLinePerChangeAndKeepsTheOrderLink)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, VENDEDOR, DESPACHAR_A, FORMAPAGO, FECHA,
                            OBSERV, PRONTOPAGO, FACTORCONV, RETFTE, RETIVA, RETICA, RETCREE, TIPOFACTURA)
          VALUES (40, 1, 'FV', 'FV', '40', 9, 8, 9, 'MU', CURRENT_DATE, 'ANTES', 'N', 1, 0, 0, 0, 0, 0);
        INSERT INTO KARDEXSELF (KARDEXID, FACTID, NROFACTDEV) VALUES (40, 90, 'PV1');
    )");
    data::Dataset& ds = ventas();
    ASSERT_TRUE(ds.locate("KARDEXID", 40));
    const int antes = auditLines().size();
    ASSERT_TRUE(ds.edit());
    ds.field("OBSERV").setValue("DESPUES");
    EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
    const QStringList lineas = auditLines().mid(antes);
    EXPECT_EQ(lineas.filter("Cambia").size(), 1) << lineas.join(" / ").toStdString();
    EXPECT_EQ(lineas.filter("Cambia Observaciones de la Factura No. 40 de ANTES a DESPUES").size(), 1);
    EXPECT_EQ(q("SELECT OBSERV FROM KARDEX WHERE KARDEXID = 40"), "DESPUES");
    EXPECT_EQ(q("SELECT FACTID FROM KARDEXSELF WHERE KARDEXID = 40"), "90");  // the order link stays

    ASSERT_TRUE(ds.locate("KARDEXID", 40));
    ASSERT_TRUE(ds.edit());
    pantalla.textos["EdNitTer"] = "700";
    pantalla.textos["EdDespachar"] = "700";
    EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
    EXPECT_EQ(auditLines().filter("Cambia Cliente de la Factura No. 40 de nit 900 a nit 700").size(), 1);
    EXPECT_EQ(q("SELECT CLIENTE FROM KARDEX WHERE KARDEXID = 40"), "7");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF"), "1");
}

TEST_F(SalesInvoiceHeaderTest, ADebitNoteTakesItsInvoicesLinesOnYesAndItsPaymentsAndDiscountsEitherWay)
{
    run(R"(
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A1', 'UNO');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (7, 'EF');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (7, 'RF');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOVTA,
                              PRECIOBASE, PRECIONETO, PARCVTA)
          VALUES (501, 50, 7, 1, 'D', '7', 1, 1, 100, 100, 100, 100, 100);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOVTA,
                              PRECIOBASE, PRECIONETO, PARCVTA)
          VALUES (502, 50, 7, 1, 'D', '7', 2, 2, 100, 100, 100, 100, 200);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOVTA,
                              PRECIOBASE, PRECIONETO, PARCVTA)
          VALUES (503, 50, 7, 1, 'D', '7', 3, 3, 100, 100, 100, 100, 300);
        INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT) VALUES (502, 'ENTREGA ''YA''');
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (50, 7, 600);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (50, 7, 6);
    )");
    pantalla.textos["EdNrofactura"] = "FV50";
    auto nota = [&](const QString& numero, bool lineas) {
        nueva(numero, "MU", "ND");
        lineas ? dialogs->answerYes() : dialogs->answerNo();
        EXPECT_FALSE(ventas().post());
        EXPECT_FALSE(dialogs->pendingAnswers());
        return q("SELECT KARDEXID FROM KARDEX WHERE CODPREFIJO = 'ND' AND NUMERO = '" + numero + "'");
    };
    const QString si = nota("1", true);
    ASSERT_FALSE(si.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT COUNT(*) || '|' || MIN(PRIORIDAD) || '|' || MAX(PRIORIDAD) || '|' || CAST(SUM(CANMAT) AS INTEGER) "
                "FROM DEKARDEX WHERE KARDEXID = " + si),
              "3|4|4|6");
    const QString selfDe = "FROM DEKARDEXSELF S JOIN DEKARDEX D ON D.DEKARDEXID = S.DEKARDEXID WHERE D.KARDEXID = " + si;
    EXPECT_EQ(q("SELECT COUNT(*) " + selfDe), "1");  // only the line that carries something
    EXPECT_EQ(q("SELECT S.OBSMAT " + selfDe), "ENTREGA YA");
    EXPECT_EQ(q("SELECT CAST(VALOR AS INTEGER) FROM DEKARDEXFP WHERE KARDEXID = " + si), "600");
    EXPECT_EQ(q("SELECT CAST(VALORDTO AS INTEGER) FROM DEKARDEXDTO WHERE KARDEXID = " + si), "6");
    EXPECT_NE(q("SELECT COALESCE(CAST(TOTAL AS INTEGER), 0) FROM KARDEX WHERE KARDEXID = " + si), "0");
    EXPECT_EQ(auditLines().filter("Insertar  Artículos automaticamente de la FV en Venta No. ND1").size(), 1);
    EXPECT_TRUE(pantalla.refrescos.contains("MostrarTotalFP"));

    const QString no = nota("2", false);
    ASSERT_FALSE(no.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = " + no), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEXFP WHERE KARDEXID = " + no), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEXDTO WHERE KARDEXID = " + no), "1");

    // edited without lines, it is offered its invoice's lines; once it has lines, never again
    GlobalC().geninsert = false;
    data::Dataset& ds = ventas();
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(ds.locate("KARDEXID", no.toLongLong()));
        ASSERT_TRUE(ds.edit());
        if (vez == 0) dialogs->answerYes();
        EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
        EXPECT_FALSE(dialogs->pendingAnswers());
        EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = " + no), "3");
    }
}

namespace {

// A posted mixed invoice of the branch and a line of it (one unit at 100).
QString factura(int id, const char* numero, int cliente, const char* formaPago = "MU")
{
    return QString("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD) "
                   "VALUES (%1, 1, 'FV', 'FV', '%2', %3, '%4', CURRENT_TIMESTAMP);\n")
        .arg(id)
        .arg(numero)
        .arg(cliente)
        .arg(formaPago);
}
QString linea(int id, int kardex, int matid, int bodid, const char* extra = "", const char* valorExtra = "")
{
    return QString("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, "
                   "PRECIOLISTA, PRECIOVTA, PRECIOBASE, PRECIONETO, PARCVTA%5) "
                   "VALUES (%1, %2, %3, %4, 'D', '7', 1, 1, 100, 100, 100, 100, 100%6);\n")
        .arg(id)
        .arg(kardex)
        .arg(matid)
        .arg(bodid)
        .arg(extra)
        .arg(valorExtra);
}

// Last year's invoice FV40 of customer 900, with ids of its own: a combo line whose two
// components are items of their own, a line carrying a party and a centre, a mixed payment
// and a withholding; FV41 names an item, FV42 a warehouse and FV43 a payment form that this
// year's database no longer has.
QString anoAnteriorFilas()
{
    return QString(R"(
        INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (40, '01', 'PRINCIPAL');
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (41, '09', 'CERRADA');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (200, 'K1', 'COMBO');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (201, 'B7', 'RETIRADO');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (210, 'C1', 'COMPONENTE 1');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (211, 'C2', 'COMPONENTE 2');
        INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (30, '10', 'VENTAS');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (70, 'EF');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (71, 'TC');
        INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (70, 'RF');
    )") + factura(60, "40", 30) + linea(601, 60, 200, 40, ", PRECIOTASA", ", 3.5") + linea(602, 60, 200, 40) +
           factura(61, "41", 30) + linea(611, 61, 200, 40) + linea(612, 61, 201, 40) + factura(62, "42", 30) +
           linea(621, 62, 200, 41) + factura(63, "43", 30) + R"(
        INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) VALUES (601, 210, 2, 10, 1);
        INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) VALUES (601, 211, 3, 20, 1);
        INSERT INTO DEKARDEXSELF (DEKARDEXID, TERID, CENID) VALUES (602, 30, 30);
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR, TERID) VALUES (60, 70, 300, 30);
        INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (60, 70, 6);
        INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (63, 71, 100);
    )";
}

// This year's counterparts of the same codes, under other ids.
constexpr const char* kEsteAno = R"(
    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (4, '01', 'PRINCIPAL');
    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (20, 'K1', 'COMBO');
    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (21, 'C1', 'COMPONENTE 1');
    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (22, 'C2', 'COMPONENTE 2');
    INSERT INTO MATERIALSUC (MATID, SUCID, COSTO) VALUES (21, 1, 2.5);
    INSERT INTO MATERIALSUC (MATID, SUCID, COSTO) VALUES (22, 1, 4);
    INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (3, '10', 'VENTAS');
    INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (7, 'EF');
    INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (7, 'RF');
)";

}  // namespace

TEST_F(SalesInvoiceHeaderTest, ADebitNoteOnLastYearsInvoiceTakesItsRowsWithThisYearsIdsByCode)
{
    run(kEsteAno);
    anoAnterior(anoAnteriorFilas());
    pantalla.textos["EdNrofactura"] = "FV40";
    pantalla.textos["EdCodPrefijo"] = "ND";
    nueva("1", "MU", "ND");
    dialogs->answerYes();
    EXPECT_FALSE(ventas().post());
    EXPECT_FALSE(dialogs->pendingAnswers());
    EXPECT_TRUE(dialogs->texts() == std::vector<QString>{"Importar Articulos de la Factura a Devolver?"})
        << dialogs->lastText().toStdString();
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE CODPREFIJO = 'ND' AND NUMERO = '1'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(q("SELECT FACTID || '|' || NROFACTDEV FROM KARDEXSELF WHERE KARDEXID = " + id), "60|FV40");

    // the lines: this year's item and warehouse, priority 4, no foreign-currency price
    EXPECT_EQ(q("SELECT LIST(MATID || '/' || BODID || '/' || PRIORIDAD || '/' || CAST(COALESCE(PRECIOTASA, -1) AS INTEGER), ' ') FROM "
                "(SELECT * FROM DEKARDEX WHERE KARDEXID = " + id + " ORDER BY DEKARDEXID)"),
              "20/4/4/-1 20/4/4/-1");
    // the combo's components keep their own items, at this year's cost of the branch
    EXPECT_EQ(q("SELECT LIST(C.MATID || '/' || CAST(C.CANTIDAD AS INTEGER) || '/' || CAST(C.PRECIOC AS INTEGER) || '/' || "
                "CAST(C.COSTO * 100 AS INTEGER), ' ') FROM (SELECT C.* FROM DEKDXCOMBO C JOIN DEKARDEX D "
                "ON D.DEKARDEXID = C.DEKARDEXID WHERE D.KARDEXID = " + id + " ORDER BY C.MATID) C"),
              "21/2/10/500 22/3/20/1200");
    EXPECT_EQ(q("SELECT S.TERID || '|' || S.CENID FROM DEKARDEXSELF S JOIN DEKARDEX D ON D.DEKARDEXID = S.DEKARDEXID "
                "WHERE D.KARDEXID = " + id),
              "9|3");
    // payments and withholdings by their codes, and the totals recomputed
    EXPECT_EQ(q("SELECT FORMAPAGOID || '|' || TERID || '|' || CAST(VALOR AS INTEGER) FROM DEKARDEXFP WHERE KARDEXID = " + id),
              "7|9|300");
    EXPECT_EQ(q("SELECT CONCID || '|' || CAST(VALORDTO AS INTEGER) FROM DEKARDEXDTO WHERE KARDEXID = " + id), "7|6");
    EXPECT_NE(q("SELECT COALESCE(CAST(TOTAL AS INTEGER), 0) FROM KARDEX WHERE KARDEXID = " + id), "0");
    EXPECT_EQ(auditLines().filter("Insertar  Artículos Automaticamente de la FV en Devolución en Venta No. ND1").size(), 1);
    EXPECT_TRUE(pantalla.refrescos.contains("MostrarTotalFP"));
}

TEST_F(SalesInvoiceHeaderTest, AMasterMissingThisYearStopsTheCopyAndNothingOfTheSaveIsKept)
{
    run(kEsteAno);
    anoAnterior(anoAnteriorFilas());
    pantalla.textos["EdCodPrefijo"] = "ND";
    struct Caso {
        const char* factura;
        bool lineas;
        const char* bodegaPredeterminada;  // with GMANBODPREDDV
        const char* mensaje;
    };
    const Caso casos[] = {
        {"FV41", true, nullptr, "Articulo B7 NO EXISTE, No se inserto Detalle!!!"},
        {"FV42", true, nullptr, "Bodega 09 NO EXISTE, No se inserto Detalle!!!"},
        {"FV40", true, "77", "Bodega Predeterminada 77 NO EXISTE, No se inserto Detalle!!!"},
        {"FV43", false, nullptr, "Forma de Pago TC NO EXISTE, No se inserto Detalle!!!"},  // payments go either way
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.factura);
        GlobalF().gManBodPredDev = k.bodegaPredeterminada != nullptr;
        GlobalF().gBodegaPred = k.bodegaPredeterminada ? k.bodegaPredeterminada : "";
        pantalla.textos["EdNrofactura"] = k.factura;
        pantalla.enfocado.clear();
        nueva("1", "MU", "ND");
        dialogs->clear();
        k.lineas ? dialogs->answerYes() : dialogs->answerNo();
        EXPECT_FALSE(ventas().post());
        EXPECT_EQ(dialogs->lastText(), k.mensaje);
        EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Warning);
        EXPECT_EQ(pantalla.enfocado, "EdNrofactura");
        EXPECT_EQ(ventas().state(), data::DatasetState::Insert);
        for (const char* tabla : {"KARDEX WHERE CODPREFIJO = 'ND'", "CONSECUTIVO WHERE CODPREFIJO = 'ND'", "KARDEXSELF",
                                  "DEKARDEX", "DEKARDEXFP", "DEKARDEXDTO", "DEKDXCOMBO"})
            EXPECT_EQ(q(QString("SELECT COUNT(*) FROM ") + tabla), "0") << tabla;
        ventas().cancel();
    }
}

TEST_F(SalesInvoiceHeaderTest, AnEditedDebitNoteWithoutLinesTakesLastYearsLinesMappedOrNothingAtAll)
{
    run(kEsteAno);
    anoAnterior(anoAnteriorFilas());
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, VENDEDOR, DESPACHAR_A, FORMAPAGO, FECHA,
                            OBSERV, PRONTOPAGO, FACTORCONV, RETFTE, RETIVA, RETICA, RETCREE, TIPOFACTURA)
          VALUES (45, 1, 'FV', 'ND', '45', 9, 8, 9, 'MU', CURRENT_DATE, 'ANTES', 'N', 1, 0, 0, 0, 0, 0);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, VENDEDOR, DESPACHAR_A, FORMAPAGO, FECHA,
                            OBSERV, PRONTOPAGO, FACTORCONV, RETFTE, RETIVA, RETICA, RETCREE, TIPOFACTURA)
          VALUES (46, 1, 'FV', 'ND', '46', 9, 8, 9, 'MU', CURRENT_DATE, 'ANTES', 'N', 1, 0, 0, 0, 0, 0);
    )");
    pantalla.textos["EdCodPrefijo"] = "ND";
    GlobalF().gManBodPredDev = true;  // an edited note keeps each line's own warehouse all the same
    data::Dataset& ds = ventas();
    auto editar = [&](int id, const char* factura) {
        pantalla.textos["EdNrofactura"] = factura;
        EXPECT_TRUE(ds.locate("KARDEXID", id));
        EXPECT_TRUE(ds.edit());
        ds.field("OBSERV").setValue("DESPUES");
        dialogs->clear();
        dialogs->answerYes();
        const bool grabada = ds.post();
        EXPECT_FALSE(dialogs->pendingAnswers());
        return grabada;
    };
    EXPECT_TRUE(editar(45, "FV40")) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT LIST(MATID || '/' || BODID || '/' || CAST(COALESCE(PRECIOTASA, 0) * 10 AS INTEGER), ' ') FROM "
                "(SELECT * FROM DEKARDEX WHERE KARDEXID = 45 ORDER BY DEKARDEXID)"),
              "20/4/35 20/4/0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKDXCOMBO C JOIN DEKARDEX D ON D.DEKARDEXID = C.DEKARDEXID WHERE D.KARDEXID = 45"), "2");
    EXPECT_EQ(q("SELECT S.TERID || '|' || S.CENID FROM DEKARDEXSELF S JOIN DEKARDEX D ON D.DEKARDEXID = S.DEKARDEXID "
                "WHERE D.KARDEXID = 45"),
              "9|3");
    EXPECT_NE(q("SELECT COALESCE(CAST(TOTAL AS INTEGER), 0) FROM KARDEX WHERE KARDEXID = 45"), "0");
    EXPECT_EQ(auditLines().filter("Insertar  Artículos automaticamente de la FV en Venta No. ND45").size(), 1);

    // an item without its counterpart: neither the lines nor the companion nor the edit stay
    EXPECT_FALSE(editar(46, "FV41"));
    EXPECT_EQ(dialogs->lastText(), "Articulo B7 NO EXISTE, No se inserto Detalle!!!");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    EXPECT_EQ(q("SELECT OBSERV FROM KARDEX WHERE KARDEXID = 46"), "ANTES");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF WHERE KARDEXID = 46"), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 46"), "0");
    ds.cancel();
}

TEST_F(SalesInvoiceHeaderTest, EachCopiedComboLineTakesItsOwnComponentsAtTodaysCost)
{
    run(kEsteAno);
    run(factura(50, "50", 9, "CO") + linea(501, 50, 20, 1) + linea(502, 50, 20, 1) + R"(
        INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) VALUES (501, 21, 2, 10, 1);
        INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) VALUES (502, 22, 3, 20, 1);
        INSERT INTO BANCO (BCOID, CODIGO, NOMBRE) VALUES (1, '01', 'CAJA');
    )");
    pantalla.textos["EdNrofactura"] = "FV50";
    pantalla.textos["EdBanco"] = "01";
    nueva("1", "CO", "ND");
    dialogs->answerYes();
    EXPECT_FALSE(ventas().post());
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE CODPREFIJO = 'ND' AND NUMERO = '1'");
    ASSERT_FALSE(id.isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT LIST(C.MATID || '/' || CAST(C.COSTO * 100 AS INTEGER), ' ') FROM (SELECT C.* FROM DEKDXCOMBO C "
                "JOIN DEKARDEX D ON D.DEKARDEXID = C.DEKARDEXID WHERE D.KARDEXID = " + id + " ORDER BY D.DEKARDEXID) C"),
              "21/500 22/1200");
    EXPECT_FALSE(pantalla.refrescos.contains("MostrarTotalFP"));  // a cash note takes no payment rows
}

TEST_F(SalesInvoiceHeaderTest, TheNewInvoiceIsReadAgainAloneOnTheScreensStatementAndStaysInSight)
{
    const QDate otroDia = hoy.day() > 1 ? hoy.addDays(-1) : hoy.addDays(1);
    GlobalF().gFiltroPrefijos = "K.CODPREFIJO IN ('FV', 'F2')";
    ListasPermitidasF::get().gcadPrefijos = "FV,F2";
    pantalla.indices["cboxPeriodo"] = 2;  // "Día Actual"
    data::Dataset& ds = nueva("000500", "MU", "FV", otroDia);
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(pantalla.indices["cboxPeriodo"], 1);
    EXPECT_EQ(pantalla.textos["gfilperp"], " AND periodo = '" + GlobalC().gperiodo + "' ");
    ASSERT_EQ(ds.recordCount(), 1) << dialogs->lastText().toStdString();
    EXPECT_EQ(ds.field("NUMERO").asString(), "000500");
    EXPECT_EQ(ds.field("NIT").asString().trimmed(), "900");
    EXPECT_EQ(ds.state(), data::DatasetState::Browse);

    // today's invoice on today's filter: the filter stays
    pantalla.indices["cboxPeriodo"] = 2;
    nueva("000501");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(pantalla.indices["cboxPeriodo"], 2);
    ASSERT_EQ(ds.recordCount(), 1) << dialogs->lastText().toStdString();
    EXPECT_EQ(ds.field("NUMERO").asString(), "000501");
}
