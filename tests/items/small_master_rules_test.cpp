// The save rules of the catalogues deleted directly in the database, the vehicles, the
// route programming and sellers of a customer, and the other small masters of the inventory
// data module, on a fresh company database through a stand-in of the owning screen.

#include <gtest/gtest.h>

#include "core/session/global_c.h"
#include "items/master_rules_fixture.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"

using namespace qor;
using namespace qor::test;

namespace {

class SmallMasterRulesTest : public ReglasMaestrosTest {
protected:
    void SetUp() override
    {
        ReglasMaestrosTest::SetUp();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, VENDED) VALUES (31, '800', '800', 'CLIENTE', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, VENDED) VALUES (32, '900', '900', 'VENDEDOR', 'S');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, VENDED) VALUES (33, '901', '901', 'OTRO VENDEDOR', 'S');
        )");
    }
    QString grabar(data::Dataset& ds) { return ReglasMaestrosTest::grabar(ds, pantalla); }

    PantallaFalsa pantalla{{&d.TActComer, &d.TMotivoDev, &d.TCausal, &d.TConsPromedio, &d.TMarca, &d.TLinea,
                            &d.TVehiculo, &d.TUsuRuta, &d.TCliVend, &d.TBarrioin, &d.TOcupacion, &d.TFamiliar,
                            &d.TTipoComi, &d.TCodSerPub}};
};

}  // namespace

TEST_F(SmallMasterRulesTest, ACommercialActivityInUseOrLockedElsewhereStaysAndIsNotLogged)
{
    db::runSqlScript(c(), R"(
        INSERT INTO ACTCOMER (ACTCOMERID, CODIGO, DESCRIP) VALUES (1, '4711', 'COMERCIO');
        INSERT INTO ACTCOMER (ACTCOMERID, CODIGO, DESCRIP) VALUES (2, '0111', 'CULTIVO');
        UPDATE TERCEROS SET ACTCOMERID = 1 WHERE TERID = 31;
    )");
    data::Dataset& ds = d.TActComer;
    abrir(ds, "SELECT * FROM actcomer ORDER BY codigo");
    ASSERT_TRUE(ds.locate("CODIGO", QString("4711")));
    EXPECT_FALSE(borrar(ds));
    const QString prefijo = QString::fromUtf8("Ocurrió la siguiente advertencia al eliminar la Actividad Comercial: ");
    EXPECT_TRUE(dialogs->lastText().startsWith(prefijo));
    EXPECT_GT(dialogs->lastText().size(), prefijo.size());  // the database's own text follows
    EXPECT_TRUE(ds.locate("CODIGO", QString("4711")));

    db::Connection otra(QStringLiteral("OTRA"));
    otra.setParams(c().params());
    otra.open();
    db::Transaction bloqueo(QStringLiteral("BLOQUEO"));
    bloqueo.setDefaultConnection(&otra);
    bloqueo.start();
    db::Query(otra, "UPDATE ACTCOMER SET DESCRIP = 'OCUPADA' WHERE ACTCOMERID = 2", &bloqueo).exec();
    ASSERT_TRUE(ds.locate("CODIGO", QString("0111")));
    EXPECT_FALSE(borrar(ds));
    EXPECT_TRUE(dialogs->lastText().startsWith(prefijo));
    bloqueo.rollback();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ACTCOMER"), "2");
    EXPECT_TRUE(textos("Borrar").empty());

    // an edit logs its start (raising ginslog) and, once stored, the store
    ASSERT_TRUE(ds.locate("CODIGO", QString("0111")));
    GlobalC().ginslog = false;
    ASSERT_TRUE(ds.edit());
    EXPECT_TRUE(GlobalC().ginslog);
    ds.field("DESCRIP").setValue("AGRO");
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(uno("SELECT DESCRIP FROM ACTCOMER WHERE ACTCOMERID = 2"), "AGRO");
    EXPECT_EQ(textos("Actividad Comercial"),
              "Editar Actividad Comercial No. 0111 | Grabar Actividad Comercial No. 0111");
}

TEST_F(SmallMasterRulesTest, UtilityCausesConsumptionsAndReturnReasonsWriteTheirTexts)
{
    db::runSqlScript(c(), "INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (7, 'E3', 'ESTRATO 3');");
    data::Dataset& consumos = d.TConsPromedio;
    abrir(consumos, "SELECT * FROM conspromedio WHERE clasificaid=7");
    ASSERT_TRUE(consumos.append());
    consumos.field("ANO").setValue("2024");
    consumos.field("PERIODO").setValue("03");
    EXPECT_EQ(grabar(consumos), "Debe asignar Cantidad al Consumo Promedio Estrato");
    consumos.field("CANTIDAD").setValue(12.5);
    pantalla.textos["vclasificaid"] = "7";
    EXPECT_TRUE(grabar(consumos).isEmpty());
    ASSERT_TRUE(consumos.edit());
    consumos.field("CANTIDAD").setValue(13.0);
    EXPECT_TRUE(grabar(consumos).isEmpty());
    EXPECT_EQ(textos("Consumo Promedio"),
              "Insertar Consumo Promedio Estrato 032024 | Editar Consumo Promedio No. 032024 | Grabar Consumo Promedio Clasificacion: E3 .Periodo: 032024. Cantidad: 13");

    data::Dataset& causales = d.TCausal;
    abrir(causales, "SELECT * FROM CAUSAL ORDER BY CODIGO");
    ASSERT_TRUE(causales.append());
    causales.field("CODIGO").setValue("C1");
    causales.field("NOMBRE").setValue("MEDIDOR DANADO");
    EXPECT_TRUE(grabar(causales).isEmpty());
    EXPECT_EQ(GlobalC().gFsPar1, uno("SELECT CAUSALID FROM CAUSAL WHERE CODIGO = 'C1'"));
    ASSERT_TRUE(causales.edit());
    causales.field("NOMBRE").setValue("MEDIDOR ROTO");
    EXPECT_TRUE(grabar(causales).isEmpty());
    EXPECT_EQ(textos("Causal"), "Insertar Causal  C1 | Editar Causal C1%");

    // a return reason with a correction concept that does not exist is refused
    data::Dataset& motivos = d.TMotivoDev;
    abrir(motivos, "SELECT * FROM motivodev ORDER BY codigo");
    ASSERT_TRUE(motivos.append());
    motivos.field("CODIGO").setValue("DV1");
    motivos.field("DESCRIPCION").setValue("DEVOLUCION");
    pantalla.textos["EdConceptoCorreccion"] = "9";
    EXPECT_EQ(grabar(motivos), QString::fromUtf8("El Concepto de Corrección 9 no Existe!!"));
    EXPECT_EQ(pantalla.enfocado, "EdConceptoCorreccion");
    pantalla.textos["EdConceptoCorreccion"] = "2";
    EXPECT_TRUE(grabar(motivos).isEmpty());
    EXPECT_EQ(uno("SELECT C.CODIGO FROM MOTIVODEV M JOIN CONCEPTOCORRECCION C ON C.CONCEPTOCORRECCIONID = "
                  "M.CONCEPTOCORRECCIONID WHERE M.CODIGO = 'DV1'"),
              "2");
}

TEST_F(SmallMasterRulesTest, VehiclesTakeTheirCodesAndLogEachChangedValue)
{
    db::runSqlScript(c(), R"(
        INSERT INTO MARCA (MARCAID, CODMARCA, DESMARCA) VALUES (1, 'CH', 'CHEVROLET');
        INSERT INTO LINEA (LINEAID, CODLINEA, DESLINEA, MARCAID) VALUES (1, 'NPR', 'NPR', 1);
        ALTER SEQUENCE LINEAID_GEN RESTART WITH 10;
        INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, 'RJ', 'ROJO');
        INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (6, 'AZ', 'AZUL');
    )");
    data::Dataset& ds = d.TVehiculo;
    abrir(ds, "SELECT v.*,m.desmarca,l.deslinea,c.descolor,t.destipocar FROM vehiculo v , linea l, marca m, color c, "
              "tipocar t WHERE  v.lineaid=l.lineaid and l.marcaid=m.marcaid and v.colorid=c.colorid  and "
              "v.tipocarid=t.tipocarid ORDER BY placa");
    // a new vehicle starts with its codes at "00" and no owner, whatever the screen held
    pantalla.textos["edlinea"] = "NPR";
    pantalla.textos["edpropietario"] = "800";
    ASSERT_TRUE(ds.append());
    for (const char* control : {"edlinea", "edcolor", "edempresa", "edtenedor", "edconductor"})
        EXPECT_EQ(pantalla.textos[control], "00") << control;
    EXPECT_EQ(pantalla.textos["edpropietario"], "");
    ds.field("PLACA").setValue("ABC123");
    EXPECT_EQ(grabar(ds), "Linea de Vehiculo NO EXISTE!!!");
    EXPECT_EQ(pantalla.enfocado, "edlinea");
    EXPECT_EQ(pantalla.indices["paginadatos"], 0);
    pantalla.textos["edlinea"] = "NPR";
    pantalla.textos["edcolor"] = "RJ";
    for (const char* control : {"edempresa", "edpropietario", "edtenedor", "edconductor"})
        pantalla.textos[control] = "800";
    EXPECT_TRUE(grabar(ds).isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT PLACA || ' ' || LINEAID || ' ' || COLORID || ' ' || PROPIETARIO || ' ' || TIPOCARID FROM VEHICULO"),
              "ABC123 1 5 31 1");
    EXPECT_EQ(ds.field("descolor").asString(), "ROJO");

    // only the colour changes: one line, with the descriptions; the edit raises ginslog
    GlobalC().ginslog = false;
    ASSERT_TRUE(ds.edit());
    EXPECT_TRUE(GlobalC().ginslog);
    pantalla.textos["edcolor"] = "AZ";
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(textos("Cambia"), "Cambia Color del Vehículo con Placa. ABC123 de ROJO a AZUL");

    // a new plate and owner: the plate first, the later lines with the new plate
    ASSERT_TRUE(ds.edit());
    ds.field("PLACA").setValue("XYZ789");
    pantalla.textos["edpropietario"] = "900";
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(textos("Cambia"), "Cambia Color del Vehículo con Placa. ABC123 de ROJO a AZUL | Cambia vehículo ABC123 a "
                                "XYZ789 | Cambia Propietario de vehículo. XYZ789 de código 800 a código 900");
    EXPECT_EQ(textos("Grabar Vehiculo"), "Grabar Vehiculo No. ABC123 | Grabar Vehiculo No. XYZ789");

    // a line takes its brand from the brand's code
    data::Dataset& lineas = d.TLinea;
    abrir(lineas, "SELECT * FROM LINEA ORDER BY CODLINEA");
    ASSERT_TRUE(lineas.append());
    lineas.field("CODLINEA").setValue("DMAX");
    lineas.field("DESLINEA").setValue("D-MAX");
    pantalla.textos["edmarca"] = "XX";
    EXPECT_EQ(grabar(lineas), "Marca de Vehiculo NO EXISTE!!!");
    pantalla.textos["edmarca"] = "CH";
    const QString mensajeLinea = grabar(lineas);
    EXPECT_TRUE(mensajeLinea.isEmpty()) << mensajeLinea.toStdString();
    EXPECT_EQ(lineas.field("desmarca").asString(), "CHEVROLET");

    // a brand that lines use is not deleted
    data::Dataset& marcas = d.TMarca;
    abrir(marcas, "SELECT * FROM Marca order by codmarca");
    EXPECT_FALSE(borrar(marcas));
    EXPECT_EQ(dialogs->lastText(), "Marca de Vehiculo tiene movimiento. No se puede Eliminar!!!");
    EXPECT_TRUE(marcas.locate("CODMARCA", QString("CH")));
    EXPECT_TRUE(textos("Borrar Marca").empty());
}

TEST_F(SmallMasterRulesTest, ARouteProgrammingConflictsOnlyOnTheSameDateAndWholeZoneCodes)
{
    db::runSqlScript(c(), R"(
        INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (50, 'ANA');
        INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (51, 'LUIS');
        INSERT INTO USURUTA (USURUTAID, USUID, FECHA, ZONAS) VALUES (1, 50, '2025-06-02', '01,02,11,');
        ALTER SEQUENCE USURUTAID_GEN RESTART WITH 10;
    )");
    data::Dataset& ds = d.TUsuRuta;
    abrir(ds, "SELECT * FROM USURUTA ORDER BY FECHA");
    pantalla.textos["edtUsuario"] = "LUIS";
    const QString conflicto = QString::fromUtf8("Ya existen Zonas con Programación de ruta para la fecha.");
    struct Caso {
        const char* zonas;
        const char* fecha;
        bool choca;
    };
    // "1," is stored beside "11,"; then "1" meets it, typed without its comma
    const Caso casos[] = {{"01,02", "02/06/2025", true}, {"01,02,", "02/06/2025", true}, {"05,02,", "02/06/2025", true},
                          {"1,", "02/06/2025", false},  {"1", "02/06/2025", true},      {"01,", "03/06/2025", false}};
    for (const Caso& caso : casos) {
        ASSERT_TRUE(ds.append());
        ds.field("ZONAS").setValue(caso.zonas);
        pantalla.textos["edfecha"] = caso.fecha;
        const QString mensaje = grabar(ds);
        EXPECT_EQ(mensaje == conflicto, caso.choca) << caso.zonas << " " << caso.fecha << " " << mensaje.toStdString();
        EXPECT_TRUE(caso.choca || mensaje.isEmpty()) << mensaje.toStdString();
        if (caso.choca) ds.cancel();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM USURUTA"), "3");

    // the programming edited as it was is accepted
    abrir(ds, "SELECT * FROM USURUTA ORDER BY USURUTAID");
    ASSERT_TRUE(ds.locate("USURUTAID", 1));
    pantalla.textos["edtUsuario"] = "ANA";
    pantalla.textos["edfecha"] = "02/06/2025";
    ASSERT_TRUE(ds.edit());
    ds.field("OBSERVACION").setValue("SIN CAMBIOS");
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(uno("SELECT OBSERVACION FROM USURUTA WHERE USURUTAID = 1"), "SIN CAMBIOS");
    EXPECT_EQ(ds.field("NOMBRE").asString(), "ANA");

    ASSERT_TRUE(ds.locate("USURUTAID", 1));
    EXPECT_FALSE(borrar(ds));
    EXPECT_EQ(textos("Programación"),
              "Borrar Programación de Ruta del usuario ANA del 02/06/2025 zonas 01,02,11,");
}

TEST_F(SmallMasterRulesTest, ASellerOfACustomerMustBeASellerAndOnlyOnce)
{
    db::runSqlScript(c(), "INSERT INTO CLIVEND (CLIENTEID, VENDEDORID) VALUES (31, 33);");
    data::Dataset& ds = d.TCliVend;
    abrir(ds, "SELECT c.*, t.nit codvendedor, t.nombre nomvendedor FROM clivend c, terceros t WHERE "
              "c.vendedorid = t.terid AND c.clienteid = 31");
    pantalla.textos["terid"] = "31";
    int escrituras = 0;
    c().setMonitor([&](const QString& sql) { escrituras += sql.contains("INSERT") || sql.contains("UPDATE"); });
    struct Caso {
        const char* nit;
        QString mensaje;
    };
    for (const Caso& caso : {Caso{"800", "Tercero 800 no es tipo Vendedor!!"}, Caso{"777", "Vendedor 777 no existe"},
                             Caso{"901", "Vendedor 901 ya esta Registrado!! "}}) {
        ASSERT_TRUE(ds.append());
        pantalla.textos["EdVendedor"] = caso.nit;
        EXPECT_EQ(grabar(ds), caso.mensaje);
        EXPECT_EQ(pantalla.enfocado, "EdVendedor");
        ds.cancel();
    }
    EXPECT_EQ(escrituras, 0);
    c().setMonitor({});
    ASSERT_TRUE(ds.append());
    pantalla.textos["EdVendedor"] = "900";
    EXPECT_FALSE(ds.post());  // written by the rule
    EXPECT_EQ(uno("SELECT LIST(VENDEDORID, ',') FROM (SELECT VENDEDORID FROM CLIVEND ORDER BY 1)"), "32,33");
    EXPECT_EQ(ds.field("VENDEDORID").asInteger(), 32);
    EXPECT_EQ(textos("Vendedor"), "Inserta Vendedor 900 del tercero 800");

    EXPECT_FALSE(borrar(ds));
    EXPECT_EQ(uno("SELECT LIST(VENDEDORID, ',') FROM CLIVEND"), "33");
    EXPECT_EQ(textos("Eliminaron"), "Eliminaron Vendedor con Codigo 900 del Tercero 800)");
}

TEST_F(SmallMasterRulesTest, NeighbourhoodsOccupationsAndFamilyMembersAsTheirRulesSay)
{
    db::runSqlScript(c(), R"(
        INSERT INTO BARRIOIN (BARRIOINID, CODIGO, NOMBRE, CIUDANEID) VALUES (1, 'B1', 'CENTRO', 1);
        INSERT INTO OCUPACION (OCUPID, CODIGO, DESCRIPCION) VALUES (5, 'DOC', 'DOCENTE');
        UPDATE TERCEROS SET OCUPID = 5 WHERE TERID = 31;
        INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (8, 'N', 'NORTE');
        INSERT INTO FAMILIAR (FAMILIARID, TERID, NIUP, PARENTESCO, NOMBRE, ZONA1, DESAFILIADO, FECDESAFILIA)
          VALUES (1, 31, '1001', '02', 'HIJO UNO', 8, 'S', '2020-01-01');
    )");
    data::Dataset& barrios = d.TBarrioin;
    abrir(barrios, "SELECT * FROM BARRIOIN ORDER BY CODIGO");
    ASSERT_TRUE(barrios.append());
    barrios.field("CODIGO").setValue("B1");
    barrios.field("NOMBRE").setValue("OTRO CENTRO");
    barrios.field("CIUDANEID").setValue(1);
    EXPECT_EQ(grabar(barrios), "Codigo ya Existe");
    barrios.cancel();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM BARRIOIN"), "1");

    data::Dataset& ocupaciones = d.TOcupacion;
    abrir(ocupaciones, "SELECT * FROM OCUPACION ORDER BY CODIGO");
    ASSERT_TRUE(ocupaciones.locate("CODIGO", QString("DOC")));
    EXPECT_FALSE(ocupaciones.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Ocupacion tiene movimiento. No se puede Eliminar!!!");
    EXPECT_TRUE(ocupaciones.locate("CODIGO", QString("DOC")));

    // a member kept disaffiliated moves to the day of the save; an empty zone box keeps the zone
    data::Dataset& familia = d.TFamiliar;
    abrir(familia, "SELECT * FROM FAMILIAR WHERE TERID = 31");
    EXPECT_EQ(familia.field("nomparentes").asString(), "HIJO");
    ASSERT_TRUE(familia.edit());
    pantalla.marcas["chkDesafiliado"] = true;
    pantalla.marcas["chkinhabil"] = true;
    EXPECT_TRUE(grabar(familia).isEmpty());
    EXPECT_EQ(uno("SELECT DESAFILIADO || INHABIL || ZONA1 || ' ' || CAST(FECDESAFILIA AS DATE) FROM FAMILIAR"),
              "SS8 " + QDate::currentDate().toString("yyyy-MM-dd"));
    ASSERT_TRUE(familia.edit());
    pantalla.textos["EdZona2"] = "Q";
    EXPECT_EQ(grabar(familia), "La Zona No. Q no existe");
    EXPECT_EQ(pantalla.enfocado, "EdZona2");
    familia.cancel();
    EXPECT_EQ(textos("Familiar"),
              "Se edito Familiar 1001 del tercero 800 | Edita Familiar No. 1001 del Tercero");
}

TEST_F(SmallMasterRulesTest, CommissionPercentagesStayWithinAHundredAndServiceCodesLeaveTheirKey)
{
    data::Dataset& ds = d.TTipoComi;
    abrir(ds, "SELECT * FROM TIPOCOMI ORDER BY CODIGO");
    struct Caso {
        const char* codigo;
        double porcentaje;
        bool valido;
    };
    for (const Caso& caso : {Caso{"A", 100.01, false}, Caso{"B", -0.5, false}, Caso{"C", 0, true}, Caso{"D", 100, true}}) {
        ASSERT_TRUE(ds.append());
        ds.field("CODIGO").setValue(caso.codigo);
        ds.field("DESCRIP").setValue("COMISION");
        ds.field("PORCCOMI").setValue(caso.porcentaje);
        const QString mensaje = grabar(ds);
        if (caso.valido) {
            EXPECT_TRUE(mensaje.isEmpty()) << caso.codigo;
        } else {
            EXPECT_EQ(dialogs->shown().size(), 1u);
            EXPECT_EQ(mensaje, QString::fromUtf8("Debe asignar un Porcentaje de Comisión válido"));
            ds.cancel();
        }
    }
    EXPECT_EQ(uno("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM TIPOCOMI ORDER BY 1)"), "C,D");

    data::Dataset& servicios = d.TCodSerPub;
    abrir(servicios, "SELECT * FROM CODSERPUB ORDER BY CODIGO");
    ASSERT_TRUE(servicios.append());
    servicios.field("CODIGO").setValue("ALC");
    EXPECT_TRUE(grabar(servicios).isEmpty());
    EXPECT_EQ(GlobalC().gFsPar1, uno("SELECT CODSERPUBID FROM CODSERPUB WHERE CODIGO = 'ALC'"));
    EXPECT_EQ(textos("Servicio"), "Insertar Código de Servicio Publicos  ALC");

    // updates find the row by its code, and a code two rows share changes only the edited one
    db::runSqlScript(c(), "INSERT INTO CODSERPUB (CODIGO, NOMBRE) VALUES ('ALC', 'OTRO');");
    abrir(servicios, "SELECT * FROM CODSERPUB ORDER BY CODSERPUBID");
    EXPECT_EQ(servicios.keyFields(), QStringList{"CODIGO"});
    ASSERT_TRUE(servicios.edit());
    servicios.field("CODIGO").setValue("ACU");
    servicios.field("NOMBRE").setValue("ACUEDUCTO");
    EXPECT_TRUE(grabar(servicios).isEmpty());
    EXPECT_EQ(uno("SELECT LIST(TRIM(CODIGO) || ' ' || COALESCE(TRIM(NOMBRE), '-'), ',') FROM "
                  "(SELECT CODIGO, NOMBRE FROM CODSERPUB ORDER BY CODSERPUBID)"),
              "ACU ACUEDUCTO,ALC OTRO");
    EXPECT_EQ(textos("Editar C"), "Editar Código de Servicios Publicos No. ACU");
}
