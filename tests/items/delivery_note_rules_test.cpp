// Delivery notes on a fresh company database and a comparative one: the date and invoice
// checks, the invoice sought in the comparative database first, a new note stored with its
// number, link and copied lines in one transaction (or nothing of it), the series moved and
// stepped back under its lock, a posted note kept; the copy of what an invoice still has
// pending; and the lines' checks, serials, batches and audit.

#include <gtest/gtest.h>

#include "core/services/document_numbering.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/api/item_tracking_dialogs.h"
#include "items/delivery_note_rules.h"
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

// Items, warehouses, third parties and invoices both databases hold (the comparative one
// under other keys: its items and warehouses are found by code).
const char* const kComunes = R"(
    INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (%1, '02', 'APARTADOS');
    INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'FERRETERIA');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'CLIENTE', 'N');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (11, '800', '800', 'VENDEDOR', 'N');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (12, '700', '700', 'OTRO', 'N');
    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (%2, 'A1', 'TORNILLO', 2, 'N');
    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (%3, 'SV', 'SERVICIO', 1, 'N');
)";

class DeliveryNoteTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        TGlobalC& g = GlobalC();
        g.gnomusuario = "ANA";
        g.ganofis = "2024";
        g.gperiodo = "01";
        g.gsucursal = 1;
        g.geninsert = false;
        GlobalF().gPreciosLote = false;
        db::runSqlScript(c(), QString::fromLatin1(kComunes).arg(2).arg(11).arg(12));
        db::runSqlScript(c(), R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (13, 'LT', 'JARABE', 2, 'L');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (14, 'SR', 'CELULAR', 2, 'S');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID) VALUES (11, 11, 1);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID) VALUES (12, 12, 1);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID) VALUES (13, 13, 1);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID) VALUES (14, 14, 1);
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'NE', '00', '8');
            -- the invoice 00500: 10 of A1 (4 delivered by a posted note, 3 by an unposted one),
            -- 5 of SV with a third party, 2 of A1 from a layaway order of warehouse 02
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
              VALUES (100, 1, 'FV', '00', '500', 10, '2024-01-05');
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA, PARCVTA, PARCOSTO, TIPUND)
              VALUES (1001, 100, 11, 1, 10, 10, 1000, 500, 'D');
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA, PARCVTA, PARCOSTO, CENID)
              VALUES (1002, 100, 12, 1, 5, 5, 50, 20, 1);
            INSERT INTO DEKARDEXSELF (DEKARDEXID, TERID, OBSMAT) VALUES (1002, 12, 'ENTREGAR EN PORTERIA');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, APARTADO) VALUES (200, 1, 'PV', '00', '1', 'S');
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (2001, 200, 11, 2, 2, 2);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (1003, 100, 11, 1, 2, 2);
            INSERT INTO DEKARDEXSELF (DEKARDEXID, PEDIDOID) VALUES (1003, 2001);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
              VALUES (300, 1, 'NE', '00', '1', 10, '2024-01-06');
            INSERT INTO KARDEXSELF (KARDEXID, FACTID) VALUES (300, 100);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (3001, 300, 11, 1, 4, 4);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (301, 1, 'NE', '00', '2', 10);
            INSERT INTO KARDEXSELF (KARDEXID, FACTID) VALUES (301, 100);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (3011, 301, 11, 1, 3, 3);
            -- invoices that are not found: another branch, unposted, another code
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
              VALUES (101, 2, 'FV', '00', '501', 10, '2024-01-05');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (102, 1, 'FV', '00', '502', 10);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
              VALUES (103, 1, 'FC', '00', '503', 10, '2024-01-05');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
              VALUES (104, 1, 'FV', '00', '504', 12, '2024-01-05');
        )");
        abrirNotasEntrega(h);
        abrirLineasNota(l, h);
        pantalla.textos["EdCodPrefijo"] = "00";
        pantalla.textos["EdNitTer"] = "900";
        pantalla.textos["EdNitTer2"] = "800";
        pantalla.textos["EdNrofactura"] = "00500";
        pantalla.textos["EdBodega"] = "00";
    }
    void TearDown() override
    {
        setDialogoSeriales(nullptr);
        setDialogoLotes(nullptr);
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    QString serie() { return uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE SUCID = 1 AND CODCOMP = 'NE' AND CODPREFIJO = '00'"); }
    int notas() { return uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'NE'").toInt(); }

    // A new note: the screen shows "00" in both NIT edits, then the user types the NITs
    // that were on it again.
    void nuevo()
    {
        const QString proveedor = pantalla.textos["EdNitTer"], vendedor = pantalla.textos["EdNitTer2"];
        ASSERT_TRUE(h.append());
        pantalla.textos["EdNitTer"] = proveedor;
        pantalla.textos["EdNitTer2"] = vendedor;
    }
    // A note keyed in and saved, the copy answered as asked (when it is asked); true when a
    // note was stored.
    bool nota(const QString& numero, QDate fecha = {2024, 1, 15}, bool copiar = false, bool pregunta = true)
    {
        if (h.state() == DatasetState::Browse) nuevo();
        h.field("NUMERO").setValue(numero);
        h.field("FECHA").setValue(QDateTime(fecha, QTime(0, 0)));
        const int antes = notas();
        if (pregunta) copiar ? dialogs->answerYes() : dialogs->answerNo();
        EXPECT_FALSE(h.post());
        return notas() != antes;
    }
    QString lineasDe(const QString& numero)
    {
        return uno("SELECT LIST(T, ' | ') FROM (SELECT D.MATID || ' b' || D.BODID || ' ' || CAST(D.CANMAT AS INTEGER) || '/' "
                   "|| CAST(D.CANLISTA AS INTEGER) || ' $' || COALESCE(CAST(D.PARCVTA AS INTEGER), 0) || '/' || "
                   "COALESCE(CAST(D.PARCOSTO AS INTEGER), 0) || ' p' || D.PRIORIDAD || IIF(S.DEKARDEXID IS NULL, '', "
                   "' self ' || COALESCE(S.TERID, '') || ' ' || COALESCE(S.OBSMAT, '')) AS T FROM DEKARDEX D "
                   "JOIN KARDEX K ON K.KARDEXID = D.KARDEXID LEFT JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID "
                   "WHERE K.CODCOMP = 'NE' AND K.NUMERO = '" + numero + "' ORDER BY D.DEKARDEXID)");
    }
    QString enlace(const QString& numero)
    {
        return uno("SELECT S.FACTID || '/' || COALESCE(S.BDANTERIOR, '') FROM KARDEXSELF S JOIN KARDEX K ON "
                   "K.KARDEXID = S.KARDEXID WHERE K.CODCOMP = 'NE' AND K.NUMERO = '" + numero + "'");
    }

    TDatosI& d = DatosI();
    data::Dataset& h = d.TNotaEntrega;
    data::Dataset& l = d.TDNotaEntrega;
    PantallaFalsa pantalla{&d.TNotaEntrega, &d.TDNotaEntrega};
};

}  // namespace

TEST_F(DeliveryNoteTest, TheMonthCheckAndTheInvoiceLookup)
{
    const struct {
        const char* periodo;
        int mes;
        bool pasa;
    } meses[] = {{"00", 1, true}, {"13", 12, true}, {"00", 2, false}, {"05", 4, false}};
    int n = 9;
    for (const auto& k : meses) {
        SCOPED_TRACE(k.periodo);
        GlobalC().gperiodo = k.periodo;
        EXPECT_EQ(nota(QString::number(++n), {2024, k.mes, 10}, false, k.pasa), k.pasa);
        if (!k.pasa) {
            EXPECT_EQ(dialogs->lastText(), "Fecha no Corresponde al Periodo Actual");
        }
    }
    // an edit may move the note to another month of the year
    GlobalC().gperiodo = "01";
    h.cancel();
    abrirNotasEntrega(h);
    ASSERT_TRUE(h.locate("NUMERO", QString("10")));
    GlobalC().ginslog = false;
    ASSERT_TRUE(h.edit());
    EXPECT_TRUE(GlobalC().ginslog);
    h.field("FECHA").setValue(QDateTime(QDate(2024, 2, 3), QTime(0, 0)));
    dialogs->answerNo();
    EXPECT_TRUE(h.post());
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'NE' AND NUMERO = '10'"), "02");

    // a new note shows "00" in both NIT edits and no names
    pantalla.textos["lblNomTer"] = "CLIENTE";
    pantalla.textos["lblNomTer2"] = "VENDEDOR";
    ASSERT_TRUE(h.append());
    EXPECT_EQ(QStringList({pantalla.textos["EdNitTer"], pantalla.textos["EdNitTer2"], pantalla.textos["lblNomTer"],
                           pantalla.textos["lblNomTer2"]}),
              QStringList({"00", "00", "", ""}));
    pantalla.textos["EdNitTer"] = "900";
    pantalla.textos["EdNitTer2"] = "800";
    const struct {
        const char* factura;
        const char* mensaje;
    } facturas[] = {{"", "Debe Asignar Factura a la Nota de Entrega"},
                    {"00501", "Factura no Existe"},
                    {"00502", "Factura no Existe"},
                    {"00503", "Factura no Existe"},
                    {"00504", "Factura no pertenece al tercero"}};
    for (const auto& k : facturas) {
        SCOPED_TRACE(k.factura);
        pantalla.textos["EdNrofactura"] = k.factura;
        EXPECT_FALSE(nota("20", {2024, 1, 15}, false, false));
        EXPECT_EQ(dialogs->lastText().toStdString(), k.mensaje);
        EXPECT_EQ(pantalla.enfocado, "EdNrofactura");
    }
}

TEST_F(DeliveryNoteTest, TheSeriesMovesUnderItsLockAndStepsBackOnDelete)
{
    EXPECT_TRUE(nota("10"));
    EXPECT_EQ(serie(), "10");
    EXPECT_TRUE(nota("5"));
    EXPECT_EQ(serie(), "10");
    EXPECT_EQ(enlace("10"), "100/");
    EXPECT_EQ(h.field("NROFACTVEN").asString(), "00500");
    EXPECT_TRUE(auditLines().contains("Insertar Nota de Entrega No. 0010 Suc.: "));

    // another workstation saving 11 holds the series; then 11 is in use
    {
        OtraConexion otra{c()};
        ASSERT_TRUE(DocumentNumbering::alcanzarNumero(otra.c, otra.tr, 1, "NE", "00", "11"));
        db::Query(otra.c, "INSERT INTO KARDEX (SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (1, 'NE', '00', '11', 10)",
                  &otra.tr)
            .exec();
        EXPECT_FALSE(nota("11"));
        EXPECT_EQ(dialogs->lastText(), "El consecutivo de NE 00 está bloqueado por otro usuario. Intente de nuevo.");
        otra.tr.commit();
    }
    EXPECT_FALSE(nota("11"));
    EXPECT_EQ(dialogs->lastText(), "Número de Nota de Entrega YA EXISTE !!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'NE' AND NUMERO = '11'"), "1");
    h.cancel();
    EXPECT_EQ(serie(), "11");

    // deleting the series' last number steps it back; another note leaves it; a posted note stays
    db::runSqlScript(c(), "DELETE FROM KARDEX WHERE CODCOMP = 'NE' AND NUMERO = '11'");
    abrirNotasEntrega(h);
    ASSERT_TRUE(h.locate("NUMERO", QString("5")));
    dialogs->answerYes();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(serie(), "11");
    db::runSqlScript(c(), "UPDATE CONSECUTIVO SET CONSECUTIVO = '10' WHERE CODCOMP = 'NE'");
    ASSERT_TRUE(h.locate("NUMERO", QString("10")));
    dialogs->answerYes();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(serie().toInt(), 9);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEXSELF WHERE KARDEXID NOT IN (300, 301)"), "0");
    EXPECT_TRUE(auditLines().contains("Borrar Nota de Entrega No. 0010 Suc.: "));

    db::runSqlScript(c(), "UPDATE KARDEX SET PERIODO = '01' WHERE KARDEXID = 300");
    abrirNotasEntrega(h);
    ASSERT_TRUE(h.locate("KARDEXID", 300));
    dialogs->answerYes();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Nota de Entrega Asentada. No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 300"), "1");
}

TEST_F(DeliveryNoteTest, TheCopyTakesWhatIsStillPending)
{
    ASSERT_TRUE(nota("10", {2024, 1, 15}, true));
    // 10 less the 4 posted (the unposted 3 do not count), scaled; the service line with its
    // third party and observation; the layaway line from the order's warehouse
    EXPECT_EQ(lineasDe("10"), "11 b1 6/6 $600/300 p4 | 12 b1 5/5 $50/20 p4 self 12 ENTREGAR EN PORTERIA | 11 b2 2/2 $0/0 p4");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXSELF D JOIN DEKARDEX K ON K.DEKARDEXID = D.DEKARDEXID JOIN KARDEX N ON "
                  "N.KARDEXID = K.KARDEXID WHERE N.NUMERO = '10' AND N.CODCOMP = 'NE'"),
              "1");
    EXPECT_TRUE(auditLines().contains("Insertar  Artículos automaticamente de la FV en Nota de Entrega No. 0010 Suc.: "));

    // delivered in full by posted notes: nothing left, and the user is told
    db::runSqlScript(c(), "UPDATE KARDEX SET FECASENTAD = '2024-01-16' WHERE CODCOMP = 'NE' AND NUMERO = '10'");
    EXPECT_TRUE(nota("11", {2024, 1, 15}, true));
    EXPECT_EQ(lineasDe("11"), "");
    EXPECT_EQ(dialogs->lastText(), "La Factura Digitada no tiene Articulos por Entregar !!! ");

    // the edit variant of a note without lines copies what is pending too
    db::runSqlScript(c(), "UPDATE KARDEX SET FECASENTAD = NULL WHERE CODCOMP = 'NE' AND NUMERO = '10'");
    abrirNotasEntrega(h);
    ASSERT_TRUE(h.locate("NUMERO", QString("11")));
    ASSERT_TRUE(h.edit());
    dialogs->answerYes();
    EXPECT_TRUE(h.post());
    EXPECT_EQ(lineasDe("11"), "11 b1 6/6 $600/300 p4 | 12 b1 5/5 $50/20 p4 self 12 ENTREGAR EN PORTERIA | 11 b2 2/2 $0/0 p4");
}

TEST_F(DeliveryNoteTest, AnInvoiceOfTheComparativeDatabase)
{
    const db::ConnectParams anterior = newDatabase(DatabaseKind::Company, "ANTERIOR.FDB");
    db::Connection comp{"COMP"};
    comp.setParams(anterior);
    comp.open();
    // the same invoice number, and items and warehouses under other keys
    db::runSqlScript(comp, QString::fromLatin1(kComunes).arg(7).arg(51).arg(52));
    db::runSqlScript(comp, R"(
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (53, 'ZZ', 'SOLO ALLA', 2, 'N');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
          VALUES (700, 1, 'FV', '00', '500', 10, '2023-12-05');
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA, PARCVTA) VALUES (7001, 700, 51, 7, 8, 8, 80);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECASENTAD)
          VALUES (701, 1, 'FV', '00', '600', 10, '2023-12-05');
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (7011, 701, 51, 7, 1, 1);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (7012, 701, 53, 7, 1, 1);
    )");
    comp.close();

    SettingsStore::GrabaVar("GCONBDCOMPARATIVO", folder.file("NO_ESTA.FDB"));
    EXPECT_FALSE(nota("10", {2024, 1, 15}, false, false));
    EXPECT_EQ(dialogs->lastText(), "Base de Datos: " + folder.file("NO_ESTA.FDB") + " No Existe!!!");
    EXPECT_EQ(notas(), 2);

    // found in both: the comparative one is taken, its lines with this database's keys
    SettingsStore::GrabaVar("GCONBDCOMPARATIVO", " " + anterior.database + " ");
    EXPECT_TRUE(nota("10", {2024, 1, 15}, true));
    EXPECT_EQ(enlace("10"), "700/S");
    EXPECT_EQ(h.field("NROFACTVEN").asString(), "00500");  // read there
    EXPECT_EQ(lineasDe("10"), "11 b2 8/8 $80/0 p4");

    // a copied line whose item this database lacks: nothing of the note stays
    pantalla.textos["EdNrofactura"] = "00600";
    EXPECT_FALSE(nota("11", {2024, 1, 15}, true));
    EXPECT_EQ(dialogs->lastText(), "Articulo ZZ no Existe!!");
    EXPECT_EQ(notas(), 3);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEXSELF"), "3");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE MATID = 11 AND CANMAT = 1"), "0");
    EXPECT_EQ(serie(), "10");
}

TEST_F(DeliveryNoteTest, LineChecksSerialsBatchesAndTheirAudit)
{
    ASSERT_TRUE(nota("10"));
    GlobalC().gperiodo = "01";
    const auto linea = [&](const QString& articulo, double cantidad) {
        pantalla.textos["EdArticulo"] = articulo;
        if (l.state() == DatasetState::Browse) {
            EXPECT_TRUE(l.append());
        }
        l.field("CANLISTA").setValue(cantidad);
        l.field("CANMAT").setValue(cantidad);
        return l.post();
    };
    // a negative quantity only for an item of a "00" group
    EXPECT_FALSE(linea("A1", -1));
    EXPECT_EQ(dialogs->lastText(), "La cantidad del Artículo no debe ser menor a 0");
    EXPECT_EQ(pantalla.enfocado, "DBCantidad");
    // with GINSAUTOART on the next line starts once the save has returned, not inside it
    GlobalF().gInsAutoArt = true;
    EXPECT_FALSE(linea("SV", -1));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE MATID = 12 AND CANLISTA = -1 AND PRIORIDAD = '4'"), "1");
    EXPECT_EQ(l.state(), DatasetState::Browse);
    pantalla.terminar();
    EXPECT_EQ(l.state(), DatasetState::Insert);
    GlobalF().gInsAutoArt = false;

    // a batch item goes through the batch step with GPRECIOSLOTE off
    EXPECT_FALSE(linea("LT", 1));
    EXPECT_EQ(dialogs->lastText(), "El Artículo maneja Lote!!! por favor verificar el Administrador del sistema.");
    setDialogoLotes([] { return true; });
    EXPECT_FALSE(linea("LT", 1));
    EXPECT_EQ(dialogs->lastText(), "Debe asignar el Número del Lote del Artículo");
    d.gcadserial = "L-77";
    d.gfechalote = "31/12/2025";
    EXPECT_FALSE(linea("LT", 1));
    EXPECT_EQ(uno("SELECT S.SERIALES || ' ' || CAST(S.FECVENLOTE AS DATE) FROM DEKARDEXSELF S JOIN DEKARDEX D ON "
                  "D.DEKARDEXID = S.DEKARDEXID WHERE D.MATID = 13"),
              "L-77 2025-12-31");
    EXPECT_TRUE(d.gcadserial.isEmpty());

    // serials only with GPRECIOSLOTE on: three for two refused, two joined across lines kept
    GlobalF().gPreciosLote = true;
    QString tecleados = "S1,S2,S3";
    setDialogoSeriales([&](const QString& tabla, const QString&, const QString& titulo) {
        EXPECT_EQ(tabla, "K");
        EXPECT_EQ(titulo, "Seriales Artículo SR");
        return tecleados;
    });
    EXPECT_FALSE(linea("SR", 2));
    EXPECT_EQ(dialogs->lastText(), "La Cantidad de Seriales (3) no es la misma Cantidad del Artículo (2)");
    tecleados = "S1,\r\nS2";
    EXPECT_FALSE(linea("SR", 2));
    const QString id = uno("SELECT DEKARDEXID FROM DEKARDEX WHERE MATID = 14");
    EXPECT_EQ(uno("SELECT SERIALES FROM DEKARDEXSELF WHERE DEKARDEXID = " + id), "S1,S2");
    EXPECT_TRUE(auditLines().contains("Insertar Lote/Serial S1,S2 del Artículo SR en Nota de Entrega No. 0010 Suc.: "));

    ASSERT_TRUE(l.locate("DEKARDEXID", id.toInt()));
    dialogs->answerYes();
    EXPECT_TRUE(l.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE MATID = 14"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXSELF WHERE DEKARDEXID = " + id), "0");
    EXPECT_TRUE(auditLines().contains("Borrar Artículo SR con lote/Serial S1,S2 en Nota de Entrega No. 0010 Suc.: "));

    // a size-and-colour item: the variant must exist, and the item gets its bar code row
    db::runSqlScript(c(), R"(
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (15, 'TC', 'CAMISA', 2, 'T');
        INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID) VALUES (15, 15, 1);
        INSERT INTO TALLA (TALLAID, CODTALLA, DESTALLA) VALUES (5, 'S1', 'PEQUENA');
        INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, 'RJ', 'ROJO');
    )");
    d.gcadlote = "S1AZ";
    EXPECT_FALSE(linea("TC", 1));
    EXPECT_EQ(dialogs->lastText(), "El Color AZ no Existe!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE MATID = 15"), "0");
    d.gcadlote = "S1RJ";
    EXPECT_FALSE(linea("TC", 1));
    EXPECT_EQ(uno("SELECT D.TALLACOLOR || ' ' || S.SERIALES FROM DEKARDEX D JOIN DEKARDEXSELF S ON "
                  "S.DEKARDEXID = D.DEKARDEXID WHERE D.MATID = 15"),
              "S1RJ S1RJ");
    EXPECT_EQ(uno("SELECT CODBARRA || ' ' || TALLAID || ' ' || COLORID FROM DEMATBARRA WHERE MATID = 15"), "TCS1RJ 5 5");
    EXPECT_EQ(l.field("destalla").asString(), "PEQUENA");  // the grid's fields of the variant
    EXPECT_EQ(l.field("codarticulo").asString(), "TC");
}
