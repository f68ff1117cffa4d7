// The counter sale's datasets: a new sale's defaults, the header checks over the screen's
// boxes (overdue receivables, the table already open), the insertion with its series and
// kitchen order in one unit, an edit that changes the seller, and the deletion of a line,
// which a script's "N" does not stop (unlike an invoice line).

#include <gtest/gtest.h>

#include <QDate>

#include "core/services/settings_store.h"
#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_seams.h"
#include "invoicing/counter_sale_datasets.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class CounterSaleTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (9, '900', '900', 'CLIENTE', 'S', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (8, '800', '800', 'VENDEDOR', 'N', 'S');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (7, '700', '700', 'OTRO VENDEDOR', 'N', 'S');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE) VALUES (21, 'M1', 'M1', 'MESA 1', 'S');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, UNIDAD) VALUES (7, 'A1', 'ARTICULO', 'UND');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO, NOFACTERCEROS, DIASMORA) VALUES ('FV', 'FACTURAS', 'S', 30);
            INSERT INTO CENTROS (CENID, NRO) VALUES (5, '500');
            INSERT INTO AREAD (AREADID, CODAREAD) VALUES (5, 'A5');
        )");
        TGlobalC& g = GlobalC();
        g.gsucursal = 1;
        g.gnomusuario = "CAJERO";
        g.gusuario = "5";
        g.ganofis = QString::number(QDate::currentDate().year());
        g.geninsert = false;
        GlobalF().gPrefijoPred = "FV";
        GlobalF().gVendPred = "800";  // the seller box of a new sale
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        scriptEventRunner() = [this](const QString& e, const QString&, const QString&, const QString& r) {
            eventos << e;
            return respuestas.contains(e) ? std::optional<QString>(respuestas.value(e)) : std::optional<QString>(r);
        };
        pantalla.textos = {{"EdFacturar", "900"}, {"EdNitTer", "900"}, {"EdNitTer2", "800"}};
    }
    void TearDown() override
    {
        scriptEventRunner() = {};
        ganchosVentas() = {};
        GlobalF().gMostrarDespa = false;
        GlobalF().gFactPorHoras = false;
        GlobalC().ganchoAutorizacion = {};
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }

    data::Dataset& ventas()
    {
        data::Dataset& ds = DatosF().TVtaRapida;
        if (!ds.active()) {
            ds.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'FV' ORDER BY KARDEXID");
            ds.open();
        }
        return ds;
    }
    // A new sale typed on the screen; the post always ends silently (inserted by statement).
    void nueva(const QString& numero, const QString& formaPago = "MU")
    {
        data::Dataset& ds = ventas();
        ASSERT_TRUE(ds.append());
        ds.field("NUMERO").setValue(numero);
        ds.field("FECHA").setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        ds.field("FORMAPAGO").setValue(formaPago);
        EXPECT_FALSE(ds.post());
    }
    // A receivable (I) or payable (E) of the customer, posted, due that many days ago.
    void documento(int id, const char* tipo, int diasVencido)
    {
        db::Query(c(), "INSERT INTO DOCUMENTO (DOCUID, TERID, TIPOIE, FECASENT, SALDO, FECVENCE) "
                       "VALUES (:ID, 9, :T, CURRENT_TIMESTAMP, 100, :F)")
            .bind("ID", id)
            .bind("T", QString::fromLatin1(tipo))
            .bind("F", QDateTime(QDate::currentDate().addDays(-diasVencido), QTime(0, 0)))
            .exec();
    }
    QString serie() { return q("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'FV' AND CODPREFIJO = 'FV'"); }

    PantallaFalsa pantalla{{&DatosF().TVtaRapida, &DatosF().TDVtaRapida}};
    QStringList eventos;
    QHash<QString, QString> respuestas;
};

}  // namespace

TEST_F(CounterSaleTest, ANewSaleTakesTheUsersDefaultsAndKnownCodesOnly)
{
    TGlobalF& f = GlobalF();
    f.gFPpred = 3;
    f.gFVcentro = "999";  // no such centre: centre 1, whose number the box shows
    f.gFVArea = "ZZ";     // no such area: none
    data::Dataset& ds = ventas();
    ASSERT_TRUE(ds.append());
    EXPECT_TRUE(ds.field("FORMAPAGO").isNull());
    EXPECT_EQ(ds.field("CENID").asInteger(), 1);
    EXPECT_EQ(pantalla.textos["EdCentro"], q("SELECT NRO FROM CENTROS WHERE CENID = 1").trimmed());
    EXPECT_TRUE(ds.field("AREADID").isNull());
    EXPECT_EQ(pantalla.textos["EdNitTer2"], "800");
    EXPECT_EQ(ds.field("CODPREFIJO").asString(), "FV");
    ds.cancel();

    f.gFPpred = 1;
    f.gFVcentro = "500";
    f.gFVArea = "A5";
    ASSERT_TRUE(ds.append());
    EXPECT_EQ(ds.field("FORMAPAGO").asString(), "CR");
    EXPECT_EQ(ds.field("CENID").asInteger(), 5);
    EXPECT_EQ(ds.field("AREADID").asInteger(), 5);
    ds.cancel();
    f.gFVcentro.clear();
    f.gFVArea.clear();
    f.gFPpred = 0;
}

TEST_F(CounterSaleTest, TheInsertionMovesTheSeriesOnlyForwardAndARepeatedNumberKeepsTheTypedRow)
{
    run("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', 'FV', '9')");
    GlobalF().gMostrarDespa = true;  // restaurant: the kitchen order number goes with the header
    pantalla.textos["Edcomanda"] = "C77";
    pantalla.textos["EdNitTer"] = "M1";
    nueva("10");
    EXPECT_EQ(dialogs->lastText(), "") << dialogs->lastText().toStdString();
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE NUMERO = '10'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(serie(), "10");  // "10" follows "9" as a number, not as a text
    EXPECT_EQ(q("SELECT NROCOMANDA FROM KARDEXSELF WHERE KARDEXID = " + id), "C77");
    EXPECT_EQ(ventas().field("KARDEXID").asString(), id);
    EXPECT_EQ(GlobalF().gNumConsec, "11");
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Venta Mostrador No. FV10"));
    EXPECT_TRUE(eventos.contains("EDIT_FACVTA"));
    EXPECT_FALSE(ventas().edit());  // refused once after the insertion
    GlobalF().gMostrarDespa = false;
    EXPECT_TRUE(pantalla.activos.value("EdNitTer") && pantalla.activos.value("BtnCliente"));

    // GDESPFIJO: the served party cannot be changed on the screen
    SettingsStore::GrabaVar("GDESPFIJO", "S");
    nueva("8");
    EXPECT_EQ(serie(), "10");
    EXPECT_FALSE(pantalla.activos.value("EdNitTer", true) || pantalla.activos.value("BtnCliente", true));
    SettingsStore::GrabaVar("GDESPFIJO", "N");

    dialogs->clear();
    data::Dataset& ds = ventas();
    ASSERT_TRUE(ds.append());
    ds.field("NUMERO").setValue("10");
    ds.field("FECHA").setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    ds.field("FORMAPAGO").setValue("MU");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Número de Venta YA EXISTE !!!");
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);  // the typed row is still shown
    EXPECT_EQ(ds.field("NUMERO").asString(), "10");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEX"), "2");
    EXPECT_EQ(serie(), "10");
    ds.cancel();
}

TEST_F(CounterSaleTest, OverdueReceivablesBeyondThePrefixDaysAreRefusedPayablesAreNot)
{
    const QString mora = "Tercero Sobrepasa los (30) días de Mora! ";
    struct Caso {
        const char* tipo;
        int dias;
        int diasMora;
        bool rechazada;
    };
    const Caso casos[] = {{"I", 30, 30, false}, {"I", 31, 30, true}, {"I", 400, 0, false}, {"E", 400, 30, false}};
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(n);
        run("DELETE FROM DOCUMENTO");
        run(QStringLiteral("UPDATE PREFIJO SET DIASMORA = %1").arg(k.diasMora));
        documento(1, k.tipo, k.dias);
        dialogs->clear();
        const QString numero = QString::number(100 + n++);
        nueva(numero);
        EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEX WHERE NUMERO = '" + numero + "'"), k.rechazada ? "0" : "1");
        if (k.rechazada) {
            EXPECT_EQ(dialogs->lastText(), QStringLiteral("Tercero Sobrepasa los (%1) días de Mora! ").arg(k.diasMora));
            EXPECT_EQ(pantalla.enfocado, "EdNitTer");
            ventas().cancel();
        }
    }
    (void)mora;
    // an unknown customer is refused before its receivables are read
    pantalla.textos["EdFacturar"] = "NOEXISTE";
    dialogs->clear();
    nueva("200");
    EXPECT_EQ(dialogs->lastText(), "Cliente NO EXISTE!!!");
    ventas().cancel();
}

TEST_F(CounterSaleTest, AnotherOpenSaleOnTheSameTableIsRefusedNamingItButTheCounterIsNot)
{
    GlobalF().gMostrarDespa = true;
    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, DESPACHAR_A) "
        "VALUES (50, 1, 'FV', 'FV', '50', 9, 21);"
        "INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, DESPACHAR_A) "
        "VALUES (51, 1, 'FV', 'FV', '51', 9, 1)");
    pantalla.textos["EdNitTer"] = "M1";
    nueva("60");
    EXPECT_EQ(dialogs->lastText(), "La Mesa se encuentra Abierta en Factura FV50");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEX WHERE NUMERO = '60'"), "0");
    ventas().cancel();

    pantalla.textos["EdNitTer"] = "00";  // the counter serves many at once
    dialogs->clear();
    nueva("61");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEX WHERE NUMERO = '61'"), "1");

    GlobalF().gMostrarDespa = false;
    GlobalF().gFactPorHoras = true;
    pantalla.textos["EdNitTer"] = "M1";
    nueva("62");
    EXPECT_EQ(dialogs->lastText(), "El servicio se encuentra Abierto en la Factura FV50");
    ventas().cancel();
}

TEST_F(CounterSaleTest, ANewSellerTakesOnlyTheLinesOfTheOldOneAndTheChangeIsLogged)
{
    nueva("10");
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE NUMERO = '10'");
    run(QStringLiteral("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (1, %1, 7, 1);"
                       "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (2, %1, 7, 1);"
                       "INSERT INTO DEKARDEXSELF (DEKARDEXID, VENREFID) VALUES (1, 8);"
                       "INSERT INTO DEKARDEXSELF (DEKARDEXID, VENREFID) VALUES (2, 7);")
            .arg(id));
    data::Dataset& ds = ventas();
    ds.refresh();
    ASSERT_TRUE(ds.locate("KARDEXID", id.toLongLong()));
    GlobalC().geninsert = false;
    ASSERT_TRUE(ds.edit());
    pantalla.textos["EdNitTer2"] = "700";
    ds.field("OBSERV").setValue("NUEVA");
    EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT VENDEDOR FROM KARDEX WHERE KARDEXID = " + id), "7");
    EXPECT_EQ(q("SELECT LIST(VENREFID, ',') FROM (SELECT VENREFID FROM DEKARDEXSELF ORDER BY DEKARDEXID)"), "7,7");
    const QStringList log = auditLines();
    EXPECT_TRUE(log.filter("Cambia Vendedor de Vta Rápida No. 10 de nit 800 a nit 700").size() == 1);
    EXPECT_TRUE(log.filter("Cambia Observaciones de Vta Rápida No. 10 de  a NUEVA").size() == 1);
}

TEST_F(CounterSaleTest, ACounterLineIsDeletedWhateverTheScriptSaysAndAPrintedOneNeedsTheSupervisor)
{
    nueva("10");
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE NUMERO = '10'");
    run(QStringLiteral("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, PRECIONETO, IMPRESO) "
                       "VALUES (1, %1, 7, 1, 2, 500, 'S');"
                       "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, PRECIONETO) "
                       "VALUES (2, %1, 7, 1, 1, 300)")
            .arg(id));
    data::Dataset& ds = ventas();
    ds.refresh();
    ASSERT_TRUE(ds.locate("KARDEXID", id.toLongLong()));
    data::Dataset& lineas = DatosF().TDVtaRapida;
    lineas.open();
    respuestas["FAC_BORRARART"] = "N";

    // printed to the kitchen, restaurant mode, no XB4: the supervisor refuses, nothing goes
    GlobalF().gMostrarDespa = true;
    GlobalF().gCancelarComan = true;
    QString pedido;
    GlobalC().ganchoAutorizacion = [&](const QString&, const QString&, const QString&, const QString& mensaje) {
        pedido = mensaje;
        return false;
    };
    ASSERT_TRUE(lineas.locate("DEKARDEXID", 1));
    EXPECT_FALSE(lineas.deleteRecord());
    EXPECT_EQ(pedido, "Borrar Articulo A1 en Vta Mostrador");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX"), "2");
    EXPECT_FALSE(pantalla.refrescos.contains("ComanServCancel"));

    // granted: deleted although the script answers "N"; the kitchen cancels it
    GlobalC().ganchoAutorizacion = [](const QString&, const QString&, const QString&, const QString&) { return true; };
    DatosF().gUsuaAtoriza = "JEFE";
    ASSERT_TRUE(lineas.locate("DEKARDEXID", 1));
    EXPECT_FALSE(lineas.deleteRecord());  // deleted by statement
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 1"), "0");
    EXPECT_EQ(q("SELECT USUARIOAUT FROM DEKARDEXEL"), "JEFE");
    EXPECT_TRUE(pantalla.refrescos.contains("ComanServCancel"));
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Art. A1 en Vta Mostrador No. FV10 Cant. 2"))
        << auditLines().last().toStdString();
    DatosF().gUsuaAtoriza.clear();
    GlobalF().gCancelarComan = false;
}

TEST_F(CounterSaleTest, ANewCounterLineWaitsForItsRules)
{
    nueva("10");
    data::Dataset& lineas = DatosF().TDVtaRapida;
    lineas.open();
    dialogs->clear();
    ASSERT_TRUE(lineas.append());
    EXPECT_EQ(lineas.field("PRIORIDAD").asString(), "7");
    EXPECT_EQ(lineas.field("TIPUND").asString(), "D");
    lineas.field("MATID").setValue(7);
    EXPECT_FALSE(lineas.post());
    EXPECT_TRUE(dialogs->lastText().contains("no está disponible"));
    lineas.cancel();

    int reglas = 0;  // installed: the rule decides
    ganchosVentas().lineaVtaRapida = [&](data::Dataset&) { ++reglas; };
    ASSERT_TRUE(lineas.append());
    lineas.field("MATID").setValue(7);
    lineas.field("BODID").setValue(1);
    lineas.post();
    EXPECT_EQ(reglas, 1);
}
