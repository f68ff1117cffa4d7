// The save rules of the promotions (special and fair discounts, gifts, loyalty points) and
// of the small sales catalogues on a fresh company database, driven through a stand-in of
// the owning screen: what each checks, what it stores, and the audit texts it writes.

#include <gtest/gtest.h>

#include "core/session/global_c.h"
#include "items/master_rules_fixture.h"
#include "platform/db/sql_script.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class PromotionRulesTest : public ReglasMaestrosTest {
protected:
    void SetUp() override
    {
        ReglasMaestrosTest::SetUp();
        db::runSqlScript(c(), R"(
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (5, '01.', 'BEBIDAS');
            INSERT INTO LINEAMAT (LINEAMATID, CODIGO, DESCRIP) VALUES (5, 'L1', 'LINEA 1');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (21, 'GASEOSA', 'GASEOSA');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (22, 'VASO', 'VASO');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (31, '800', '800', 'CLIENTE UNO');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (32, '900', '900', 'CLIENTE DOS');
            INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (7, 'C7', 'MAYORISTA');
        )");
    }
    QString grabar(data::Dataset& ds) { return ReglasMaestrosTest::grabar(ds, pantalla); }

    PantallaFalsa pantalla{{&d.TDescEsp, &d.TDescFerias, &d.TObsequio, &d.TPuntos, &d.TCajas, &d.TCodCP, &d.TZonas,
                            &d.TClasifica}};
};

// A new special rule with its defaults, a code and a discount.
void nuevaRegla(data::Dataset& ds, const QString& codigo)
{
    ASSERT_TRUE(ds.append());
    ds.field("CODIGO").setValue(codigo);
    ds.field("DESCUENTO").setValue(10.0);
}

}  // namespace

TEST_F(PromotionRulesTest, ASpecialRuleNeedsItsUpperBoundsAndOneAmount)
{
    data::Dataset& ds = d.TDescEsp;
    abrir(ds, "SELECT * FROM DescEsp ");
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensaje;  // nullptr: stored
        const char* control;
    };
    const Caso casos[] = {
        {"ARTICULOFIN", QString(), "Codigo del Articulo Final no Valido", "DBArticuloFin"},
        {"GRUPOFIN", QString(), "Codigo del Grupo del Articulo final no Valido", "DBGrupoFin"},
        {"LINEAFIN", QString(), "Codigo de la Linea del Articulo final no Valido", "DBLinFin"},
        {"ARTICULOINI", QString("NADA"), "Codigo del Articulo Inicial no Valido", "DBArticuloIni"},
        {"ZONA", QString("ZX"), "Zona  no valida", "DBZona"},
        {"CLASIFIC2", QString("C9"), "Clasificacion 2  no valida", "DBClasific2"},
        {"DESCUENTO", QVariant(), "Debe ingresar el porcentaje de Descuento, Porcentaje Pago de Contado o Precio Sugerido ",
         "DBDescuento"},
        {"GRUPOFIN", QString("01."), nullptr, nullptr},  // an existing code bounds the range
    };
    int codigo = 0;
    for (const Caso& caso : casos) {
        nuevaRegla(ds, QString("R%1").arg(++codigo));
        ds.field(caso.campo).setValue(db::Value::fromVariant(caso.valor));
        const QString mensaje = grabar(ds);
        if (caso.mensaje) {
            EXPECT_EQ(mensaje, QString::fromUtf8(caso.mensaje)) << caso.campo;
            EXPECT_EQ(pantalla.enfocado, caso.control);
            ds.cancel();
        } else {
            EXPECT_TRUE(mensaje.isEmpty()) << mensaje.toStdString();
        }
    }
    // the defaults of a new rule with a discount of 0 pass: empty lower bounds, "ZZ" upper ones
    nuevaRegla(ds, "R0");
    ds.field("DESCUENTO").setValue(0.0);
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(uno("SELECT COALESCE(ARTICULOINI, '') || '|' || ARTICULOFIN || '|' || GRUPOFIN || '|' || LINEAFIN || '|' || "
                  "CAST(DESCUENTO AS INTEGER) FROM DESCESP WHERE CODIGO = 'R0'"),
              "|ZZ|ZZ|ZZ|0");
    EXPECT_EQ(textos("Descuento Especial"),
              "Insertar Descuento Especial No. R8 | Insertar Descuento Especial No. R0");
    EXPECT_EQ(pantalla.refrescos.count("Actualizalookup"), 2);
}

TEST_F(PromotionRulesTest, DatesAndHoursOfASpecialRuleComeInPairsInOrder)
{
    data::Dataset& ds = d.TDescEsp;
    abrir(ds, "SELECT * FROM DescEsp ");
    struct Caso {
        const char* fechaIni;
        const char* fechaFin;
        const char* horaIni;
        const char* horaFin;
        const char* mensaje;
        const char* control;
    };
    const Caso casos[] = {
        {"99/99/9999", "31/01/2025", "  :  ", "  :  ", "Debe ingresar la fecha en que inicia el Descuento", "DBFechaini"},
        {"01/01/2025", "99/99/9999", "  :  ", "  :  ", "Debe ingresar la fecha en que vence el Descuento", "DBFechafin"},
        {"02/01/2025", "01/01/2025", "  :  ", "  :  ", "Fecha Inicial debe ser menor que la fecha Final !!!", "DBFechaini"},
        {"31/02/2025", "  /  /    ", "  :  ", "  :  ", "Fecha Inicial NO válida !!!", "DBFechaini"},
        {"  /  /    ", "  /  /    ", "08:00", "  :  ", "Debe ingresar la hora en que vence el Descuento", "DBhorafin"},
        {"  /  /    ", "  /  /    ", "99:99", "10:00", "Debe ingresar la hora en que inicia el Descuento", "DBhoraini"},
        {"  /  /    ", "  /  /    ", "10:00", "09:59", "Hora Inicial debe ser menor que la hora Final !!!", "DBhoraini"},
        {"  /  /    ", "  /  /    ", "25:00", "26:00", "Hora Inicial NO válida !!!", "DBhoraini"},
    };
    for (const Caso& caso : casos) {
        nuevaRegla(ds, "F1");
        pantalla.textos["DBFechaini"] = caso.fechaIni;
        pantalla.textos["DBFechafin"] = caso.fechaFin;
        pantalla.textos["DBhoraini"] = caso.horaIni;
        pantalla.textos["DBhorafin"] = caso.horaFin;
        EXPECT_EQ(grabar(ds), QString::fromUtf8(caso.mensaje)) << caso.fechaIni << " " << caso.horaIni;
        EXPECT_EQ(pantalla.enfocado, caso.control);
        ds.cancel();
    }
    // equal dates and equal hours pass, and the fields take the controls' values
    nuevaRegla(ds, "F2");
    pantalla.textos["DBFechaini"] = pantalla.textos["DBFechafin"] = "15/03/2025";
    pantalla.textos["DBhoraini"] = pantalla.textos["DBhorafin"] = "08:30";
    // a date typed into a field is not stored there: the save takes both from the controls
    d.TDescEspFECHAINISetText("01/01/2030");
    d.TDescEspFECHAFINSetText("02/01/2030");
    d.TDescEspFECHAINIChange();
    EXPECT_TRUE(ds.field("FECHAINI").isNull());
    EXPECT_TRUE(ds.field("FECHAFIN").isNull());
    EXPECT_EQ(pantalla.textos["DBFechaini"], "15/03/2025");
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(uno("SELECT CAST(FECHAINI AS DATE) || ' ' || FECHAFIN || ' ' || HORAINI || ' ' || HORAFIN FROM DESCESP "
                  "WHERE CODIGO = 'F2'"),
              "2025-03-15 2025-03-15 08:30 08:30");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DESCESP"), "1");
}

TEST_F(PromotionRulesTest, ARenamedSpecialRuleLogsBothCodesAndACustomerFillsItsName)
{
    db::runSqlScript(c(), "INSERT INTO DESCESP (DESCESPID, CODIGO, ARTICULOFIN, GRUPOFIN, LINEAFIN, DESCUENTO) "
                          "VALUES (1, 'A1', 'ZZ', 'ZZ', 'ZZ', 5);");
    data::Dataset& ds = d.TDescEsp;
    abrir(ds, "SELECT * FROM DescEsp ");
    ASSERT_TRUE(ds.edit());
    ds.field("CODIGO").setValue("B2");
    ds.field("CLIENTE").setValue("800");
    EXPECT_TRUE(grabar(ds).isEmpty());
    ASSERT_TRUE(ds.edit());
    ds.field("CLIENTE").setValue("999");
    EXPECT_EQ(grabar(ds), "NIT del Cliente no Valido");
    ds.cancel();
    ASSERT_TRUE(ds.edit());
    ds.field("DESCUENTO").setValue(6.0);
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(textos("Editar Descuento Especial"),
              "Editar Descuento Especial A1 como B2 | Editar Descuento Especial B2");
    EXPECT_EQ(uno("SELECT CODIGO || ' ' || NOMCLIENTE FROM DESCESP"), "B2 CLIENTE UNO");
}

TEST_F(PromotionRulesTest, AFairDiscountNeedsAGroupOrItemsAndAnAppliedOneStays)
{
    data::Dataset& ds = d.TDescFerias;
    abrir(ds, "SELECT * FROM DescFerias ");
    ASSERT_TRUE(ds.append());
    ds.field("CODIGO").setValue("FE1");
    ds.field("GRUPOINI").setValue("01.");
    ds.field("PORCDESC").setValue(0.0);
    ds.field("GRUPOFIN").setValue(QString());
    EXPECT_EQ(grabar(ds), "No puede Crear un Descuento con Grupo y Articulos Vacios");
    EXPECT_EQ(pantalla.enfocado, "DBArtInicial");
    ds.field("GRUPOFIN").setValue("ZZ");
    ds.field("FECHAFIN").setValue(QDate(2025, 1, 1));
    EXPECT_EQ(grabar(ds), "Debe ingresar la fecha en que inicia el Descuento");
    ds.field("FECHAINI").setValue(QDate(2025, 1, 2));
    EXPECT_EQ(grabar(ds), "Fecha Inicial es mayor que la Fecha Final");
    ds.field("FECHAINI").setValue(QDate(2025, 1, 1));
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(textos("Ferias"), "Insertar Descuento De Ferias No. FE1");

    db::runSqlScript(c(), "UPDATE DESCFERIAS SET APLICADO = 'S';");
    abrir(ds, "SELECT * FROM DescFerias ");
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "No puede Eliminar el Descuento por que se encuentra Activo\r Debe Desactivarlo con Click derecho");
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Warning);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DESCFERIAS"), "1");
    db::runSqlScript(c(), "UPDATE DESCFERIAS SET APLICADO = 'N';");
    abrir(ds, "SELECT * FROM DescFerias ");
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DESCFERIAS"), "0");
    EXPECT_EQ(textos("Borrar Descuento De Ferias"), "Borrar Descuento De Ferias FE1");
}

TEST_F(PromotionRulesTest, PointsAreStoredWithTheirSignAndListedWithoutALookupPerRow)
{
    data::Dataset& ds = d.TPuntos;
    abrir(ds, "Select p.*, t.nombre, t.nit FROM puntos p, terceros t where p.terid=t.terid order by t.nit ");
    struct Caso {
        bool redime;
        double puntos;
        const char* guardado;
    };
    for (const Caso& caso : {Caso{true, 50, "-50"}, Caso{false, -50, "50"}, Caso{true, -20, "-20"}}) {
        ASSERT_TRUE(ds.append());
        pantalla.textos["Edtercero"] = "800";
        pantalla.marcas["optredime"] = caso.redime;
        ds.field("PUNTOS").setValue(caso.puntos);
        ds.field("FECHA").setValue(QDate(2025, 5, 1));
        EXPECT_TRUE(grabar(ds).isEmpty()) << dialogs->lastText().toStdString();
        EXPECT_EQ(uno("SELECT PUNTOS FROM PUNTOS WHERE PUNTOSID = (SELECT MAX(PUNTOSID) FROM PUNTOS)"), caso.guardado);
    }
    EXPECT_EQ(ds.field("nombre").asString(), "CLIENTE UNO");  // shown again with the customer
    ASSERT_TRUE(ds.append());
    pantalla.textos["Edtercero"] = "777";
    EXPECT_EQ(grabar(ds), "Cliente No Existe");
    EXPECT_EQ(pantalla.enfocado, "Edtercero");
    ds.cancel();

    // a deletion the database refuses is shown and the row stays
    db::runSqlScript(c(), R"(
        CREATE EXCEPTION PUNTOS_ASENTADOS 'Puntos asentados';
        SET TERM ^ ;
        CREATE TRIGGER PUNTOS_NO_BORRAR FOR PUNTOS BEFORE DELETE AS
        BEGIN
          IF (OLD.PUNTOS = -20) THEN EXCEPTION PUNTOS_ASENTADOS;
        END^
        SET TERM ; ^
    )");
    c().clearStatementCache();
    abrir(ds, "Select p.*, t.nombre, t.nit FROM puntos p, terceros t where p.terid=t.terid order by t.nit ");
    ASSERT_TRUE(ds.locate("PUNTOS", -20.0));
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_TRUE(dialogs->lastText().startsWith(
        QString::fromUtf8("Ocurrió la siguiente advertencia al eliminar los Puntos del Cliente: ")));
    EXPECT_TRUE(dialogs->lastText().contains("Puntos asentados"));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PUNTOS"), "3");
    EXPECT_TRUE(textos("Puntos").empty());

    // a thousand rows: one statement reads them with their customers
    db::runSqlScript(c(), R"(
        SET TERM ^ ;
        EXECUTE BLOCK AS DECLARE I INTEGER = 0;
        BEGIN
          WHILE (I < 1000) DO BEGIN
            INSERT INTO PUNTOS (TERID, PUNTOS, TIPORA, FECHA) VALUES (32, :I, 'A', CURRENT_DATE);
            I = I + 1;
          END
        END^
        SET TERM ; ^
    )");
    int consultasTerceros = 0;
    c().setMonitor([&](const QString& sql) { consultasTerceros += sql.contains("terceros", Qt::CaseInsensitive); });
    abrir(ds, "Select p.*, t.nombre, t.nit FROM puntos p, terceros t where p.terid=t.terid order by t.nit ");
    ds.last();
    c().setMonitor({});
    EXPECT_EQ(ds.recordCount(), 1003);
    EXPECT_EQ(ds.field("nit").asString(), "900");
    EXPECT_EQ(ds.field("nombre").asString(), "CLIENTE DOS");
    EXPECT_LE(consultasTerceros, 1);
}

TEST_F(PromotionRulesTest, AGiftTakesItsItemsAndCustomerFromTheScreenAndIsDeletedByItsKey)
{
    data::Dataset& ds = d.TObsequio;
    const QString sql = " SELECT o.*, mp.codigo matpri, mo.codigo matobs FROM obsequio o  inner join material mp on "
                        "o.matpriid = mp.matid  inner join material mo on o.matobsid = mo.matid ORDER BY o.codigo ";
    abrir(ds, sql);
    ASSERT_TRUE(ds.append());
    ds.field("CODIGO").setValue("OB1");
    ds.field("CANTPARAOBS").setValue(6.0);
    ds.field("CANTIDAD").setValue(1.0);
    pantalla.textos["EdArticuloPri"] = "NADA";
    pantalla.textos["EdArticuloObs"] = "VASO";
    EXPECT_EQ(grabar(ds), "El Codigo del Articulo Principal no Existe");
    EXPECT_EQ(pantalla.enfocado, "EdArticuloPri");
    pantalla.textos["EdArticuloPri"] = "GASEOSA";
    pantalla.textos["edtEdNitTer"] = "800";
    pantalla.marcas["ChkActivo"] = true;
    EXPECT_TRUE(grabar(ds).isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT ACTIVO || MATPRIID || '/' || MATOBSID || '/' || TERID FROM OBSEQUIO"), "S21/22/31");
    EXPECT_EQ(ds.field("matpri").asString(), "GASEOSA");

    // the customer box emptied on an edit: the gift is for every customer
    ASSERT_TRUE(ds.edit());
    pantalla.textos["edtEdNitTer"] = "";
    EXPECT_TRUE(grabar(ds).isEmpty());
    EXPECT_EQ(uno("SELECT COALESCE(TERID, 0) FROM OBSEQUIO"), "0");

    const QString llave = uno("SELECT OBSEQUIOID FROM OBSEQUIO");
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());  // gone by its own statement
    EXPECT_EQ(uno("SELECT COUNT(*) FROM OBSEQUIO"), "0");
    EXPECT_EQ(textos("Obsequio"), "Insertar Obsequio No. OB1 | Editar Obsequio No. OB1 | Grabar Obsequio No. OB1 | Borrar Obsequio No. " +
                                      llave.toStdString());
}

TEST_F(PromotionRulesTest, ZonesClassificationsCashRegistersAndSubHeadingsAsTheirRulesSay)
{
    db::runSqlScript(c(), R"(
        INSERT INTO CODSERPUB (CODSERPUBID, CODIGO, NOMBRE) VALUES (3, 'ACU', 'ACUEDUCTO');
        UPDATE CLASIFICA SET CODSERPUBID = 3, CODSERPUBALCID = 3, CODSERPUBASEOID = 3 WHERE CLASIFICAID = 7;
        INSERT INTO CODCP (CODCPID, CODIGO, NOMBRE) VALUES (4, '8471', 'COMPUTADORES');
        INSERT INTO MATERIAL (MATID, CODIGO, CODCPID) VALUES (23, 'PC', 4);
    )");
    // a zone: an unknown shortage account is named, an empty one clears it
    data::Dataset& zonas = d.TZonas;
    abrir(zonas, "SELECT * FROM Zonas order by codigo");
    ASSERT_TRUE(zonas.append());
    zonas.field("CODIGO").setValue("Z1");
    pantalla.textos["EdctaFal"] = "4135X";
    EXPECT_EQ(grabar(zonas), "La Cuenta 4135X no Existe!!");
    pantalla.textos["EdctaFal"] = "";
    EXPECT_TRUE(grabar(zonas).isEmpty());
    EXPECT_EQ(uno("SELECT COALESCE(CTAFALTANTE, -1) FROM ZONAS WHERE CODIGO = 'Z1'"), "-1");

    // a classification whose three service boxes are empty keeps its service codes
    data::Dataset& clasificaciones = d.TClasifica;
    abrir(clasificaciones, "SELECT * FROM Clasifica order by codigo");
    ASSERT_TRUE(clasificaciones.locate("CODIGO", QString("C7")));
    ASSERT_TRUE(clasificaciones.edit());
    clasificaciones.field("NOMBRE").setValue("MINORISTA");
    EXPECT_TRUE(grabar(clasificaciones).isEmpty());
    EXPECT_EQ(uno("SELECT NOMBRE || CODSERPUBID || CODSERPUBALCID || CODSERPUBASEOID FROM CLASIFICA WHERE CODIGO = 'C7'"),
              "MINORISTA333");

    // a cash register marked inactive stores "S"
    data::Dataset& cajas = d.TCajas;
    abrir(cajas, "SELECT * FROM Caja order by codigo");
    ASSERT_TRUE(cajas.append());
    cajas.field("CODIGO").setValue("C01");
    EXPECT_EQ(grabar(cajas), "Debe asignar una Ruta a la Caja");
    EXPECT_EQ(pantalla.enfocado, "EdRuta");
    cajas.field("RUTA").setValue("/datos/caja1.fdb");
    pantalla.marcas["chkinactiva"] = true;
    EXPECT_TRUE(grabar(cajas).isEmpty());
    EXPECT_EQ(uno("SELECT INACTIVA FROM CAJA WHERE CODIGO = 'C01'"), "S");

    // a sub-heading that items use is not deleted
    data::Dataset& codcp = d.TCodCP;
    abrir(codcp, "SELECT * FROM CODCP order by CODIGO");
    ASSERT_TRUE(codcp.locate("CODIGO", QString("8471")));
    dialogs->answerYes();
    EXPECT_FALSE(codcp.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Concepto No se puede Eliminar!!!");
    EXPECT_TRUE(codcp.locate("CODIGO", QString("8471")));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CODCP"), "1");
    EXPECT_TRUE(textos("Caja").empty());
    EXPECT_TRUE(textos("Concepto").empty());
}
