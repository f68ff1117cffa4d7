// Money orders and offices on a fresh company database: the fee and service lines kept in step
// with what the screen leaves, the series of every branch moved under its locks, a new money
// order stored whole or not at all, a posted one kept; the city, office and item checks.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/money_order_rules.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/other_attachment.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class MoneyOrderTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        TGlobalC& g = GlobalC();
        g.gnomusuario = "ANA";
        g.gsucursal = 1;
        g.gtoken.clear();
        db::runSqlScript(c(), R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'REMITE', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN, CODCIUDADAPI)
              VALUES (11, '800', '800', 'RECIBE', 'N', '05001000');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN, INACTIVO) VALUES (12, '700', '700', 'VIEJO', 'N', 'S');
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (5, '05001', 'MEDELLIN');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (11, 'TARIFA', 'TARIFA GIRO', 1, 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (12, 'FAX', 'FAX', 1, 'N');
            INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (3, 'GIR');
            INSERT INTO OFICINA (OFICINAID, CODIGO, NOMBRE, CIUDANEID, MATID) VALUES (1, 'ORI', 'ORIGEN', 5, 11);
            INSERT INTO OFICINA (OFICINAID, CODIGO, NOMBRE, CIUDANEID, MATID) VALUES (2, 'DES', 'DESTINO', 5, 11);
            SET GENERATOR OFICINAID_GEN TO 10;
            INSERT INTO BANCO (BCOID, CODIGO) VALUES (4, 'CAJA');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', 'G', '5');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (2, 'FV', 'G', '5');
        )");
        SettingsStore::GrabaVar("GOFIORIGENANA", "ORI");
        SettingsStore::GrabaVar("GBANCOCON", "CAJA");
        abrirGiros(h);
        pantalla.textos = {{"EdRemitente", "900"}, {"EdDestinatario", "800"}, {"EdCiudadDest", "05001"},
                           {"EdOficinaDest", "DES"}, {"EdImporte", "1000"},    {"EdPorcIVA", "19"},
                           {"gvrIva", "190"}};
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    QString series() { return uno("SELECT LIST(CONSECUTIVO, ',') FROM (SELECT CONSECUTIVO FROM CONSECUTIVO "
                                  "WHERE CODCOMP = 'FV' AND CODPREFIJO = 'G' ORDER BY SUCID)"); }
    int giros() { return uno("SELECT COUNT(*) FROM KARDEX WHERE GIRO = 'S'").toInt(); }
    // "item:value+tax" of each line of the money order, in order.
    QString lineas(const QString& numero)
    {
        return uno("SELECT LIST(T, ' | ') FROM (SELECT D.MATID || ':' || CAST(D.PRECIOVTA AS INTEGER) || '+' || "
                   "CAST(D.PRECIOIVA AS INTEGER) || '=' || CAST(D.PARCVTA AS INTEGER) AS T FROM DEKARDEX D JOIN KARDEX K "
                   "ON K.KARDEXID = D.KARDEXID WHERE K.NUMERO = '" + numero + "' ORDER BY D.DEKARDEXID)");
    }

    // A new money order keyed in and saved; true when one was stored.
    bool nuevo(const QString& numero)
    {
        if (h.state() == DatasetState::Browse) {
            EXPECT_TRUE(h.append());
        }
        h.field("CODPREFIJO").setValue(QString("G"));
        h.field("NUMERO").setValue(numero);
        h.field("FECHA").setValue(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        const int antes = giros();
        EXPECT_FALSE(h.post());
        return giros() != antes;
    }
    void editar(const QString& numero)
    {
        abrirGiros(h);
        ASSERT_TRUE(h.locate("NUMERO", numero));
        ASSERT_TRUE(h.edit());
        EXPECT_TRUE(h.post());
    }

    TDatosI& d = DatosI();
    data::Dataset& h = d.TGiros;
    PantallaFalsa pantalla{&d.TGiros, &d.TOficina};
};

}  // namespace

TEST_F(MoneyOrderTest, TheFeeAndServiceLinesFollowTheScreen)
{
    ASSERT_TRUE(nuevo("9"));
    EXPECT_EQ(lineas("9"), "11:1000+190=1190");
    EXPECT_EQ(uno("SELECT K.CODCOMP || K.SUCID || K.GIRO || K.IMPORTADO || K.FORMAPAGO || K.PERIODO || '/' || K.CLIENTE "
                  "|| '/' || K.DESPACHAR_A || '/' || K.OFIORIGEN || K.OFIDESTINO || '/' || K.BCOID || '/' || S.CIUDANEID "
                  "|| COALESCE(S.CODCIUDADAPI, '-') FROM KARDEX K JOIN KARDEXSELF S ON S.KARDEXID = K.KARDEXID"),
              "FV1SSCO03/10/11/12/4/5-");
    EXPECT_TRUE(auditLines().join("\n").contains("Insertar Giro No. G9"));
    EXPECT_EQ(h.field("NUMERO").asString().trimmed(), "9");
    EXPECT_EQ(h.field("nombre").asString(), "REMITE");

    // an edit without a service keeps the fee line; a service adds the second; removing it
    // takes the second away
    pantalla.textos["EdImporte"] = "2000";
    editar("9");
    EXPECT_EQ(lineas("9"), "11:2000+190=2190");
    pantalla.textos["EdServFAX"] = "FAX";
    pantalla.textos["EdVrServicio"] = "300";
    pantalla.textos["gvrIvaArtServ"] = "57";
    editar("9");
    EXPECT_EQ(lineas("9"), "11:2000+190=2190 | 12:300+57=357");
    pantalla.textos["EdVrServicio"] = "400";
    editar("9");
    EXPECT_EQ(lineas("9"), "11:2000+190=2190 | 12:400+57=457");
    pantalla.textos["EdServFAX"] = "";
    editar("9");
    EXPECT_EQ(lineas("9"), "11:2000+190=2190");
    EXPECT_TRUE(pantalla.refrescos.contains("Act_Lookup"));

    // an empty fee box stores a fee line of 0; an office whose item is gone gives no fee line
    pantalla.textos["EdImporte"] = "";
    pantalla.textos["gvrIva"] = "";
    ASSERT_TRUE(nuevo("10"));
    EXPECT_EQ(lineas("10"), "11:0+0=0");
    db::runSqlScript(c(), "UPDATE OFICINA SET MATID = 99 WHERE OFICINAID = 1");
    ASSERT_TRUE(nuevo("11"));
    EXPECT_EQ(lineas("11"), "");
}

TEST_F(MoneyOrderTest, TheSeriesOfEveryBranchMovesUnderItsLocks)
{
    ASSERT_TRUE(nuevo("9"));
    EXPECT_EQ(series(), "6,6");
    ASSERT_TRUE(nuevo("3"));
    EXPECT_EQ(series(), "6,6");

    // another workstation saving 7 holds the series; then 7 is taken
    {
        OtraConexion otra{c()};
        db::Query(otra.c, "UPDATE CONSECUTIVO SET CONSECUTIVO = '7' WHERE CODCOMP = 'FV' AND CODPREFIJO = 'G'", &otra.tr)
            .exec();
        db::Query(otra.c, "INSERT INTO KARDEX (SUCID, CODCOMP, CODPREFIJO, NUMERO, GIRO) VALUES (1, 'FV', 'G', '7', 'S')",
                  &otra.tr)
            .exec();
        EXPECT_FALSE(nuevo("7"));
        EXPECT_EQ(dialogs->lastText(), "El consecutivo de FV G está bloqueado por otro usuario. Intente de nuevo.");
        otra.tr.commit();
    }
    EXPECT_FALSE(nuevo("7"));
    EXPECT_EQ(dialogs->lastText(), "Número de Giro YA EXISTE !!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE NUMERO = '7'"), "1");
    h.cancel();

    // deleting the series' last number steps every branch back and takes the lines and extension row
    ASSERT_TRUE(nuevo("8"));
    EXPECT_EQ(series(), "8,8");
    const QString id = uno("SELECT KARDEXID FROM KARDEX WHERE NUMERO = '8'");
    abrirGiros(h);
    ASSERT_TRUE(h.locate("NUMERO", QString("8")));
    dialogs->answerYes();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(series(), "7,7");
    EXPECT_EQ(uno("SELECT (SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = " + id +
                  ") + (SELECT COUNT(*) FROM KARDEXSELF WHERE KARDEXID = " + id + ") FROM RDB$DATABASE"),
              "0");
    EXPECT_TRUE(auditLines().join("\n").contains("Borrar Giro No. G8"));
    ASSERT_TRUE(h.locate("NUMERO", QString("3")));
    dialogs->answerNo();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE NUMERO = '3'"), "1");
}

TEST_F(MoneyOrderTest, NothingHalfWrittenAndAPostedMoneyOrderStays)
{
    db::runSqlScript(c(), R"(
        CREATE EXCEPTION E_LINEA 'linea rechazada';
        SET TERM ^ ;
        CREATE TRIGGER T_RECHAZA FOR DEKARDEX ACTIVE BEFORE INSERT AS
        BEGIN
          IF (NEW.MATID = 12) THEN EXCEPTION E_LINEA;
        END^
        SET TERM ; ^
    )");
    pantalla.textos["EdServFAX"] = "FAX";
    EXPECT_FALSE(nuevo("9"));
    EXPECT_FALSE(dialogs->lastText().isEmpty());
    EXPECT_EQ(uno("SELECT (SELECT COUNT(*) FROM KARDEX) + (SELECT COUNT(*) FROM KARDEXSELF) + (SELECT COUNT(*) FROM "
                  "DEKARDEX) FROM RDB$DATABASE"),
              "0");
    EXPECT_EQ(series(), "5,5");
    h.cancel();

    pantalla.textos["EdServFAX"] = "";
    ASSERT_TRUE(nuevo("9"));
    db::runSqlScript(c(), "UPDATE KARDEX SET FECASENTAD = '2024-03-16' WHERE NUMERO = '9'");
    EXPECT_TRUE(GlobalF().AsentadoGiro(uno("SELECT KARDEXID FROM KARDEX WHERE NUMERO = '9'")));
    pantalla.textos["EdImporte"] = "5000";
    abrirGiros(h);
    ASSERT_TRUE(h.locate("NUMERO", QString("9")));
    ASSERT_TRUE(h.edit());
    EXPECT_FALSE(h.post());
    EXPECT_EQ(dialogs->lastText(), "Giro asentado. No se puede Modificar");
    EXPECT_EQ(lineas("9"), "11:1000+190=1190");
    dialogs->answerYes();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Giro asentado. No se puede Eliminar");
    EXPECT_EQ(giros(), 1);
}

TEST_F(MoneyOrderTest, CityPartyAndOfficeChecks)
{
    const struct {
        const char* control;
        const char* valor;
        const char* token;
        const char* mensaje;
    } casos[] = {
        {"EdRemitente", "700", "", "Remitente Inactivo "},
        {"EdDestinatario", "700", "", "Destinatario Inactivo "},
        {"EdRemitente", "555", "", "El Remitente Asignado no Existe"},
        {"EdDestinatario", "555", "", "El Destinatario Asignado no Existe"},
        {"EdCiudadDest", "99999", "", "Debe Asignar Ciudad de Destino"},
        {"EdCiudadDest", "05001", "T", "El Destinatario no Existe !!!"},
        {"EdOficinaDest", "XX", "", "Debe Seleccionar la Oficina Destino!!!"},
        {"EdImporte", "1x", "", "Importe Inválido"},
        {"EdVrServicio", "abc", "", "Vr Servicio Inválido"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mensaje);
        const auto antes = pantalla.textos;
        pantalla.textos[k.control] = k.valor;
        GlobalC().gtoken = k.token;
        EXPECT_FALSE(nuevo("9"));
        EXPECT_EQ(dialogs->lastText(), k.mensaje);
        h.cancel();
        pantalla.textos = antes;
    }
    // with the web service's city codes the recipient's own code passes and is kept
    GlobalC().gtoken = "T";
    pantalla.textos["EdCiudadDest"] = "05001000";
    ASSERT_TRUE(nuevo("9"));
    EXPECT_EQ(uno("SELECT COALESCE(CIUDANEID, -1) || '/' || CODCIUDADAPI FROM KARDEXSELF"), "-1/05001000");
    GlobalC().gtoken.clear();
    pantalla.textos["EdCiudadDest"] = "05001";

    SettingsStore::GrabaVar("GOFIORIGENANA", "NADA");
    EXPECT_FALSE(nuevo("10"));
    EXPECT_EQ(dialogs->lastText(), "Debe Configurar la Oficina en Parametros de Usuario!!!");
    h.cancel();

    // offices
    data::Dataset& o = d.TOficina;
    o.setSql("SELECT * FROM OFICINA ORDER BY CODIGO");
    o.open();
    const auto oficina = [&](const char* ciudad, const char* articulo, const char* concepto) {
        pantalla.textos["EdCiudad"] = ciudad;
        pantalla.textos["EdArticulo"] = articulo;
        pantalla.textos["Edconcepto"] = concepto;
        if (o.state() == DatasetState::Browse) {
            EXPECT_TRUE(o.append());
        }
        o.field("CODIGO").setValue(QString("NUE"));
        o.field("NOMBRE").setValue(QString("NUEVA"));
        o.post();
    };
    oficina("05001", "", "GIR");
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Articulo a la Oficina");
    EXPECT_EQ(pantalla.enfocado, "EdArticulo");
    oficina("05001", "NADA", "GIR");
    EXPECT_EQ(dialogs->lastText(), "El Articulo Asignado no Existe !!!");
    oficina("11111", "TARIFA", "GIR");
    EXPECT_EQ(dialogs->lastText(), "La Ciudad Asignada no Existe !!!");
    oficina("05001", "TARIFA", "GIR");
    EXPECT_EQ(uno("SELECT CIUDANEID || '/' || MATID || '/' || CONCID FROM OFICINA WHERE CODIGO = 'NUE'"), "5/11/3");
    EXPECT_TRUE(auditLines().join("\n").contains("Insertar Oficina No. NUE"));
}
