// The rules of the prefixes' dataset with a stand-in for the prefix screen: the lists and
// check boxes turned into columns, the arrears rule, the account and warehouse codes, the
// electronic prefixes, the script event after a save, stale edits and refused deletions.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "accounting/prefix_screen_link.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PantallaFalsa : public PantallaPrefijo {
public:
    SeleccionPrefijo seleccionPrefijo() const override { return sel; }
    void enfocarCampo(CampoPrefijo campo) override { enfocado = campo; }
    SeleccionPrefijo sel;
    std::optional<CampoPrefijo> enfocado;
};

class PrefixRecordsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (40, '130505', 'CLIENTES NACIONALES');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (3, '01', 'PRINCIPAL');
        )");
        GlobalC().gcodsuc = "01";
        datos.pantallaPrefijo = &pantalla;
        ds.setSql("SELECT * FROM Prefijo ORDER BY codprefijo");
        ds.open();
    }
    void TearDown() override
    {
        datos.pantallaPrefijo = nullptr;
        scriptEventRunner() = nullptr;
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    // A new prefix with the screen's choices; true when the save went through.
    bool grabar(const QString& codigo, const std::function<void()>& llenar = {})
    {
        EXPECT_TRUE(ds.append());
        ds.field("CODPREFIJO").setValue(codigo);
        ds.field("DESPREFIJO").setValue("PRUEBA");
        if (llenar) llenar();
        return ds.post();
    }

    TDatosC& datos = DatosC();
    data::Dataset& ds = DatosC().TPrefijo;
    PantallaFalsa pantalla;
};

}  // namespace

TEST_F(PrefixRecordsTest, ListsAndCheckBoxesBecomeTheirCodes)
{
    // "Ninguno" is -1 for the invoice but 0 for the receipt
    EXPECT_TRUE(grabar("P1"));
    EXPECT_EQ(uno("SELECT FORMATOFACVTA || '/' || FORMATORECAJA || '/' || FORMATODV || '/' || FORMATOTRAS || '/' || "
                  "FORMATOCAJAMENOR || '/' || FORMATOFACTHOS || '/' || FORMAPAGO || '/' || CAJOMONE || "
                  "NOFACTERCEROS || COALESCE(DIASMORA, 'nulo') FROM PREFIJO WHERE CODPREFIJO = 'P1'"),
              "-1/0/-1/-1/-1/-1/NI/NNnulo");
    EXPECT_TRUE(auditLines().contains("Grabar Prefijo No. P1 Suc.: 01"));

    pantalla.sel = {.formatoFactura = 3, .formatoEnvio = 10, .formatoRecibo = 4, .formatoTraslado = 2, .formaPago = 2,
                    .formatoDevolucion = 1, .formatoCajaMenor = 2, .formatoFacturaHosp = 8, .formatoServiciosHosp = 1,
                    .sinCajonMonedero = true, .prefijoNiif = true, .noEnviarFe = true, .noEnviarDevFe = false,
                    .cuentaDeudores = "130505", .bodega = "01"};
    EXPECT_TRUE(grabar("P2"));
    EXPECT_EQ(uno("SELECT FORMATOFACVTA || '/' || FORMENVFACVTA || '/' || FORMATORECAJA || '/' || FORMATOTRAS || '/' || "
                  "FORMAPAGO || '/' || FORMATODV || '/' || FORMATOCAJAMENOR || '/' || FORMATOFACTHOS || '/' || "
                  "FORMATOPSHOS || '/' || CAJOMONE || SOLONIIF || NOENVIARFE || NOENVIARDEVFE || '/' || CTACLIDEU || "
                  "'/' || BODEGA FROM PREFIJO WHERE CODPREFIJO = 'P2'"),
              "2/9/4/1/CR/0/1/7/0/SSSN/40/3");
}

TEST_F(PrefixRecordsTest, RefusedSavesKeepTheRecordAndStoreNothing)
{
    struct Caso {
        const char* codigo;
        std::function<void()> llenar;
        const char* mensaje;
        CampoPrefijo campo;
    };
    SettingsStore::GrabaVar("GNOVALIDAPREFEL", "N");
    const std::vector<Caso> casos = {
        {"", {}, "Debe asignar un Código al Prefijo", CampoPrefijo::Codigo},
        {"ABC", {}, "El Código del Prefijo debe tener máximo 2 caracteres", CampoPrefijo::Codigo},
        {"P3", [&] { pantalla.sel.noFacturarMora = true; }, "Debe parametrizar los Dias de Mora!!", CampoPrefijo::DiasMora},
        {"P3", [&] { pantalla.sel.cuentaDeudores = "9999"; }, "La Cuenta 9999 no Existe!!", CampoPrefijo::CuentaDeudores},
        {"P3", [&] { pantalla.sel.bodega = "77"; }, "La Bodega 77 no Existe!!", CampoPrefijo::Bodega},
        {"P3", [&] { ds.field("PREFE").setValue("VALIDA"); pantalla.sel.noEnviarFe = true; },
         "Check NO Enviar Prefijo al Facturar Activado, NO Permitido Cuando el Prefijo es VALIDA ", CampoPrefijo::Codigo},
        {"P3", [&] { ds.field("PREFE").setValue("FE1"); }, "Prefijo de Facturación Electrónica no Valido", CampoPrefijo::PrefijoFe},
        {"P3", [&] { ds.field("PREFEDV").setValue("NC 9 "); }, "Prefijo de Devolución Electrónica no Valido", CampoPrefijo::PrefijoFeDv},
        {"P3", [&] { ds.field("PREFEND").setValue("ND0"); }, "Prefijo de Nota Débito Electrónica no Valido", CampoPrefijo::PrefijoFeNd},
    };
    for (const Caso& k : casos) {
        pantalla.sel = {};
        pantalla.enfocado.reset();
        EXPECT_FALSE(grabar(k.codigo, k.llenar)) << k.mensaje;
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(k.mensaje));
        EXPECT_EQ(pantalla.enfocado, k.campo) << k.mensaje;
        EXPECT_EQ(ds.state(), data::DatasetState::Insert);
        ds.cancel();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PREFIJO WHERE CODPREFIJO IN ('AB', 'P3')"), "0");
}

TEST_F(PrefixRecordsTest, ArrearsDaysGoWithTheirFlag)
{
    // refused: the flag is put back and the days emptied before the message
    pantalla.sel.noFacturarMora = true;
    ASSERT_TRUE(ds.append());
    ds.field("CODPREFIJO").setValue("P4");
    ds.field("DIASMORA").setValue(0);
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(ds.field("NOFACTERCEROS").asString(), "N");
    EXPECT_TRUE(ds.field("DIASMORA").isNull());
    ds.field("DIASMORA").setValue(30);
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT NOFACTERCEROS || DIASMORA FROM PREFIJO WHERE CODPREFIJO = 'P4'"), "S30");

    // unticking the box empties the days
    ASSERT_TRUE(ds.locate("CODPREFIJO", QString("P4")));
    ASSERT_TRUE(ds.edit());
    pantalla.sel.noFacturarMora = false;
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT NOFACTERCEROS || COALESCE(DIASMORA, 'nulo') FROM PREFIJO WHERE CODPREFIJO = 'P4'"), "Nnulo");
}

TEST_F(PrefixRecordsTest, ElectronicPrefixesThatPass)
{
    EXPECT_TRUE(grabar("P5", [&] { ds.field("PREFE").setValue("SETT"); }));
    EXPECT_TRUE(grabar("P6", [&] { ds.field("PREFE").setValue("VALIDA"); }));  // the box not ticked
    EXPECT_TRUE(grabar("P7", [&] { ds.field("PREFE").setValue("   "); }));      // empty: not tested
    SettingsStore::GrabaVar("GNOVALIDAPREFEL", "S");
    EXPECT_TRUE(grabar("P8", [&] { ds.field("PREFE").setValue("FE1"); }));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PREFIJO WHERE CODPREFIJO IN ('P5', 'P6', 'P7', 'P8')"), "4");
}

TEST_F(PrefixRecordsTest, EverySaveRunsTheScriptEventWithTheCode)
{
    QStringList eventos;
    scriptEventRunner() = [&](const QString& evento, const QString& par1, const QString&,
                              const QString&) -> std::optional<QString> {
        eventos << evento + ":" + par1;
        db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE PREFIJO SET CAJA = 'DEL SCRIPT' WHERE CODPREFIJO = 'P9';");
        return QString();
    };
    EXPECT_TRUE(grabar("P9"));
    EXPECT_EQ(eventos, QStringList{"EDIT_PREFIJO:P9"});
    ASSERT_TRUE(ds.locate("CODPREFIJO", QString("P9")));
    EXPECT_EQ(ds.field("CAJA").asString(), "DEL SCRIPT");  // a script ran: the list is read again
}

TEST_F(PrefixRecordsTest, StaleEditsAndPrefixesInUse)
{
    db::runSqlScript(c(), R"(
        INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('P1', 'UNO');
        ALTER TABLE MOVI ADD CONSTRAINT TEST_MOVI_PREF FOREIGN KEY (CODPREFIJO) REFERENCES PREFIJO (CODPREFIJO);
        INSERT INTO MOVI (MOVID, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID) VALUES (1, 'P1', '1', '2024-01-10', '01', 1);
    )");
    ds.refresh();
    ASSERT_TRUE(ds.locate("CODPREFIJO", QString("P1")));
    ASSERT_TRUE(ds.edit());
    db::runSqlScript(c(), "UPDATE PREFIJO SET DESPREFIJO = 'DE OTRO' WHERE CODPREFIJO = 'P1';");
    ds.field("DESPREFIJO").setValue("MIA");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Los datos han sido modificados por otro usuario");
    EXPECT_EQ(ds.field("DESPREFIJO").asString(), "DE OTRO");

    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Prefijo tiene movimiento. No se puede Eliminar!!!");
    EXPECT_TRUE(ds.locate("CODPREFIJO", QString("P1")));
    EXPECT_TRUE(auditLines().contains("Borrar Prefijo No. P1 Suc.: 01"));
    EXPECT_FALSE(auditLines().contains("Grabar Prefijo No. P1 Suc.: 01"));
}
