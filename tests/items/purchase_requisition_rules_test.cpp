// Purchase requisitions on a fresh company database: the header's date, parties and
// payment checks, its insertion with the series in one transaction (a number in use, or a
// series another workstation holds, writes nothing), its deletion with its lines; the
// lines' checks of item, warehouse, unit, values and VAT rate, the key of a new line, the
// auxiliary-unit dialog of a new line, the totals recomputed after every change, and the
// audit of a deleted line's serials.

#include <gtest/gtest.h>
#include <memory>

#include "core/services/document_numbering.h"
#include "core/services/document_totals.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/auxiliary_unit.h"
#include "items/api/datos_i.h"
#include "items/purchase_requisition_rules.h"
#include "platform/data/dataset.h"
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

// The invoicing totals as far as these rules need them: TOTAL is the sum of the lines'
// partial values; every call is kept.
class TotalesFalsos : public DocumentTotalsService {
public:
    void CalcularTotKdx(const QString& kardexId, const QString& codcomp, double r1, double r2, double r3,
                        double r4) override
    {
        llamadas << QStringLiteral("%1 %2 %3/%4/%5/%6").arg(kardexId, codcomp).arg(r1).arg(r2).arg(r3).arg(r4);
        db::Query(DatosCAux().IBCBDActual,
                  "UPDATE KARDEX SET TOTAL = (SELECT COALESCE(SUM(PARCVTA), 0) FROM DEKARDEX WHERE KARDEXID = :ID) "
                  "WHERE KARDEXID = :ID")
            .bind("ID", kardexId.toInt())
            .exec();
    }
    void CalcularTotDKdx(const QString&, double) override {}
    void CalcularTotDKdxFP(const QString&) override {}
    QStringList llamadas;
};

class PurchaseRequisitionTest : public DbTest {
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
        GlobalF().gPrefijoTC = "00";
        setDocumentTotalsService(totales);
        setAbridorUnidadAuxiliar([this](const QString& t, const QString& id) { dialogos << t + " " + id; });
        db::runSqlScript(c(), R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'PROVEEDOR', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (11, '800', '800', 'VENDEDOR', 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, NOMARTICULO, UNIDAD, UNIMAY, FACTOR, CHKUNIDADAUX)
              VALUES (11, 'A1', 'TORNILLO', 'TORNILLO', 'UNIDAD', 'CAJA', NULL, 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, NOMARTICULO, UNIDAD, UNIMAY, FACTOR, CHKUNIDADAUX)
              VALUES (12, 'A2', 'CABLE', 'CABLE', 'METRO', 'ROLLO', 100, 'S');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, NOMARTICULO, UNIDAD, UNIMAY, FACTOR, CHKUNIDADAUX)
              VALUES (13, 'A3', 'PINTURA', 'PINTURA', 'GALON', 'CUNETE', 5, 'N');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, INACTIVO) VALUES (11, 11, 1, 'N');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, INACTIVO) VALUES (12, 12, 1, 'N');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, INACTIVO) VALUES (13, 13, 1, 'S');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, INACTIVO) VALUES (14, 13, 2, 'N');
            INSERT INTO TIPOIVA (TIPOIVAID, CODIGO, PORCIVA, TIPO) VALUES (4, '19', 19.00, 'I');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'RQ', '00', '8');
        )");
        abrirRequisiciones(h);
        abrirLineasRequisicion(l, h);
        pantalla.textos["EdCodPrefijo"] = "00";
        pantalla.textos["EdNitTer"] = "900";
        pantalla.textos["EdNitTer2"] = "800";
        pantalla.textos["EdBodega"] = "00";
        pantalla.textos["edPorcIva"] = "19";
    }
    void TearDown() override
    {
        setDocumentTotalsService(nullptr);
        setAbridorUnidadAuxiliar(nullptr);
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    // A new requisition: the screen shows "00" in both NIT edits, then the user types the NITs
    // that were on it again.
    void nuevo()
    {
        const QString proveedor = pantalla.textos["EdNitTer"], vendedor = pantalla.textos["EdNitTer2"];
        ASSERT_TRUE(h.append());
        pantalla.textos["EdNitTer"] = proveedor;
        pantalla.textos["EdNitTer2"] = vendedor;
    }
    // A requisition keyed in and saved (the dataset's own post always stops); true when a
    // row was stored.
    bool requisicion(const QString& numero, QDate fecha = {2024, 1, 15}, const QString& forma = "CO")
    {
        if (h.state() == DatasetState::Browse) nuevo();
        h.field("NUMERO").setValue(numero);
        h.field("FECHA").setValue(QDateTime(fecha, QTime(0, 0)));
        h.field("FORMAPAGO").setValue(forma);
        const QString antes = uno("SELECT COUNT(*) FROM KARDEX");
        EXPECT_FALSE(h.post());
        return uno("SELECT COUNT(*) FROM KARDEX") != antes;
    }
    // Starts an edit of the stored header (the first one after an insertion is refused once).
    void editar()
    {
        if (!h.edit()) {
            ASSERT_TRUE(h.edit());
        }
    }
    bool linea(const QString& articulo, double cantidad, double valor, const QString& tipund = "D")
    {
        pantalla.textos["EdArticulo"] = articulo;
        if (l.state() == DatasetState::Browse) {
            EXPECT_TRUE(l.append());
        }
        l.field("TIPUND").setValue(tipund);
        if (cantidad >= 0) l.field("CANLISTA").setValue(cantidad);
        else l.field("CANLISTA").clear();
        if (valor >= 0) l.field("PRECIOLISTA").setValue(valor);
        else l.field("PRECIOLISTA").clear();
        l.field("PARCVTA").setValue(std::max(cantidad, 0.0) * std::max(valor, 0.0));
        return l.post();
    }
    QString serie() { return uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE SUCID = 1 AND CODCOMP = 'RQ' AND CODPREFIJO = '00'"); }

    TDatosI& d = DatosI();
    data::Dataset& h = d.TRequisicionCompra;
    data::Dataset& l = d.TDRequisicionCompra;
    PantallaFalsa pantalla{&d.TRequisicionCompra, &d.TDRequisicionCompra};
    std::shared_ptr<TotalesFalsos> totales = std::make_shared<TotalesFalsos>();
    QStringList dialogos;
};

}  // namespace

TEST_F(PurchaseRequisitionTest, TheDateBelongsToThePeriodWhenNewAndToTheFiscalYearAlways)
{
    GlobalC().gperiodo = "00";
    EXPECT_FALSE(requisicion("20", {2024, 2, 1}));
    EXPECT_EQ(dialogs->lastText(), "Fecha no Corresponde al Periodo Actual");
    EXPECT_EQ(pantalla.enfocado, "EdFecha");
    ASSERT_TRUE(requisicion("20", {2024, 1, 31}));
    EXPECT_EQ(uno("SELECT PERIODO || ' ' || USUACREA || ' ' || SUCID FROM KARDEX WHERE NUMERO = '20'"), "01 ANA 1");
    EXPECT_TRUE(auditLines().contains("Insertar Requisición de Compra No. 000020 Suc.: "));

    // listed in January (the opening period lists its own rows)
    GlobalC().gperiodo = "01";
    abrirRequisiciones(h);
    ASSERT_EQ(h.recordCount(), 1);

    // the first edit after the insertion is refused once, without a word
    const int avisos = int(dialogs->shown().size());
    EXPECT_FALSE(h.edit());
    EXPECT_EQ(int(dialogs->shown().size()), avisos);
    ASSERT_TRUE(h.edit());
    h.field("FECHA").setValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_TRUE(h.post());
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE NUMERO = '20'"), "03");
    GlobalC().gperiodo = "03";
    abrirRequisiciones(h);
    ASSERT_EQ(h.recordCount(), 1);

    ASSERT_TRUE(h.edit());
    h.field("FECHA").setValue(QDateTime(QDate(2023, 3, 5), QTime(0, 0)));
    EXPECT_FALSE(h.post());
    EXPECT_EQ(dialogs->lastText(), "Fecha no Corresponde al Año Fiscal de la Empresa");
    h.cancel();
    EXPECT_EQ(uno("SELECT EXTRACT(YEAR FROM FECHA) FROM KARDEX WHERE NUMERO = '20'"), "2024");

    // the closing period takes December only
    GlobalC().gperiodo = "13";
    EXPECT_FALSE(requisicion("21", {2024, 11, 30}));
    EXPECT_EQ(dialogs->lastText(), "Fecha no Corresponde al Periodo Actual");
    EXPECT_TRUE(requisicion("21", {2024, 12, 1}));
}

TEST_F(PurchaseRequisitionTest, PartiesPaymentFormAndTheFixedCentreAndArea)
{
    // a new requisition shows "00" in both NIT edits, no names and the cash payment form
    pantalla.textos["lblNomTer"] = "PROVEEDOR";
    pantalla.textos["lblNomTer2"] = "VENDEDOR";
    pantalla.indices["cmbFormapago"] = 1;
    ASSERT_TRUE(h.append());
    EXPECT_EQ(QStringList({pantalla.textos["EdNitTer"], pantalla.textos["EdNitTer2"], pantalla.textos["lblNomTer"],
                           pantalla.textos["lblNomTer2"]}),
              QStringList({"00", "00", "", ""}));
    EXPECT_EQ(pantalla.indices["cmbFormapago"], 0);
    h.cancel();
    pantalla.textos["EdNitTer2"] = "800";

    pantalla.textos["EdNitTer"] = "999";  // the seller is valid
    EXPECT_FALSE(requisicion("9"));
    EXPECT_EQ(dialogs->lastText(), "Cliente NO EXISTE!!!");
    EXPECT_EQ(pantalla.enfocado, "EdNitTer");
    pantalla.textos["EdNitTer"] = "900";
    pantalla.textos["EdNitTer2"] = "777";
    EXPECT_FALSE(requisicion("9"));
    EXPECT_EQ(dialogs->lastText(), "Vendedor NO EXISTE!!!");
    pantalla.textos["EdNitTer2"] = "800";

    EXPECT_FALSE(requisicion("9", {2024, 1, 15}, "CR"));
    EXPECT_EQ(dialogs->lastText(), "Debe asignar la Fecha de Vencimiento");
    EXPECT_EQ(pantalla.enfocado, "DBFecVen");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "0");

    h.field("CENID").setValue(7);
    h.field("AREADID").setValue(8);
    h.field("BCOID").setValue(4);
    ASSERT_TRUE(requisicion("9", {2024, 1, 15}, "CO"));
    EXPECT_EQ(uno("SELECT CLIENTE || ' ' || VENDEDOR || ' ' || BCOID || ' ' || CENID || ' ' || AREADID FROM KARDEX"),
              "10 11 1 1 1");

    // an edit that changes the supplier writes one audit line with both NITs; none when
    // nothing changes
    db::runSqlScript(c(), "INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (12, '700', '700', 'OTRO', 'N')");
    GlobalC().ginslog = false;
    editar();
    EXPECT_TRUE(GlobalC().ginslog);
    pantalla.textos["EdNitTer"] = "700";
    EXPECT_TRUE(h.post());
    EXPECT_EQ(auditLines().filter("Cambia").join("|"),
              "Cambia Cliente de la Requisición No. RQ-00 9 de nit 900 a nit 700 Suc.: ");
    ASSERT_TRUE(h.edit());
    EXPECT_TRUE(h.post());
    EXPECT_EQ(auditLines().filter("Cambia").size(), 1);
    EXPECT_EQ(uno("SELECT CLIENTE FROM KARDEX"), "12");
}

TEST_F(PurchaseRequisitionTest, TheSeriesFollowsTheSavedNumberAndANumberInUseWritesNothing)
{
    const struct {
        const char* numero;
        const char* serie;
    } casos[] = {{"9", "9"}, {"10", "10"}, {"5", "10"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.numero);
        EXPECT_TRUE(requisicion(k.numero));
        EXPECT_EQ(serie(), k.serie);
    }
    EXPECT_FALSE(requisicion("9"));
    EXPECT_EQ(dialogs->lastText(), "Número de Requisición YA EXISTE !!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "3");
    EXPECT_EQ(serie(), "10");
    h.cancel();

    // another workstation saving 11 holds the series: this one waits its turn, writes
    // nothing meanwhile, then meets 11 stored and saves 12
    OtraConexion otra{c()};
    ASSERT_TRUE(DocumentNumbering::alcanzarNumero(otra.c, otra.tr, 1, "RQ", "00", "11"));
    db::Query(otra.c, "INSERT INTO KARDEX (SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (1, 'RQ', '00', '11', 10)",
              &otra.tr)
        .exec();
    EXPECT_FALSE(requisicion("11"));
    EXPECT_EQ(dialogs->lastText(), "El consecutivo de RQ 00 está bloqueado por otro usuario. Intente de nuevo.");
    otra.tr.commit();
    EXPECT_FALSE(requisicion("11"));
    EXPECT_EQ(dialogs->lastText(), "Número de Requisición YA EXISTE !!!");
    EXPECT_TRUE(requisicion("12"));
    EXPECT_EQ(uno("SELECT LIST(NUMERO, ',') FROM (SELECT NUMERO FROM KARDEX ORDER BY KARDEXID)"), "9,10,5,11,12");
    EXPECT_EQ(serie(), "12");
}

TEST_F(PurchaseRequisitionTest, LineChecksOfItemWarehouseUnitValuesAndRate)
{
    ASSERT_TRUE(requisicion("9"));
    struct Caso {
        const char* articulo;
        double cantidad, valor;
        const char* tipund;
        const char* tasa;
        const char* bodega;
        const char* mensaje;  // empty: stored
        const char* foco;
    };
    const Caso casos[] = {
        {"", 1, 1, "D", "19", "00", "Debe asignar el Código del Artículo", "EdArticulo"},
        {"ZZ", 1, 1, "D", "19", "00", "El Artículo No. ZZ no existe", "EdArticulo"},
        {"A3", 1, 1, "D", "19", "00", "Artículo Inactivo. No permite Movimientos ", "EdArticulo"},
        {"A1", 1, 1, "D", "19", "", "Debe asignar el Código de la Bodega", "EdBodega"},
        {"A1", 1, 1, "D", "19", "99", "La Bodega No. 99 no existe", "EdBodega"},
        {"A1", 1, 1, "M", "19", "00", "El articulo no tiene factor para unidad mayor", "cmbTipund"},
        {"A1", 1, 0, "D", "19", "00", "El Valor Unitario del Artículo debe ser mayor a 0", "DBVrUnidad"},
        {"A1", 0, 1, "D", "19", "00", "La cantidad del Artículo debe ser mayor a 0", "DBCantidad"},
        {"A1", 1, 1, "D", "7", "00", "No existe un tipo de iva con porcentaje 7", "edPorcIva"},
        {"A1", -1, -1, "D", "19", "00", "", ""},  // empty value and quantity pass
        {"A2", 2, 10, "M", "19.00", "00", "", ""},
    };
    int guardadas = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.articulo) + " " + k.mensaje);
        pantalla.textos["edPorcIva"] = k.tasa;
        pantalla.textos["EdBodega"] = k.bodega;
        pantalla.enfocado.clear();
        EXPECT_FALSE(linea(k.articulo, k.cantidad, k.valor, k.tipund));
        if (*k.mensaje) {
            EXPECT_EQ(dialogs->lastText().toStdString(), k.mensaje);
            EXPECT_EQ(pantalla.enfocado.toStdString(), k.foco);
            EXPECT_EQ(l.state(), DatasetState::Insert);
        } else {
            ++guardadas;
            EXPECT_EQ(l.state(), DatasetState::Browse);
        }
        EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX").toInt(), guardadas);
    }
    EXPECT_EQ(uno("SELECT LIST(MATID || ' ' || BODID || ' ' || TIPUND || ' ' || CAST(REMTOTFAC AS INTEGER), ',') FROM DEKARDEX"),
              "11 1 D 0,12 1 M 0");
}

TEST_F(PurchaseRequisitionTest, ANewLineOpensTheAuxiliaryUnitOnceAndEveryChangeRecomputesTheTotals)
{
    ASSERT_TRUE(requisicion("9"));
    const QString kardexid = uno("SELECT KARDEXID FROM KARDEX");
    h.edit();  // spends the one refusal
    h.cancel();
    ASSERT_TRUE(h.edit());
    h.field("RETFTE").setValue(2.5);
    h.field("RETICA").setValue(4.14);
    ASSERT_TRUE(h.post());

    db::runSqlScript(c(), "ALTER SEQUENCE DEKARDEXID_GEN RESTART WITH 500");
    // with GINSAUTOART on the next line starts once the save has returned, not inside it
    GlobalF().gInsAutoArt = true;
    EXPECT_FALSE(linea("A1", 2, 100));
    EXPECT_TRUE(dialogos.isEmpty());
    EXPECT_EQ(l.state(), DatasetState::Browse);
    pantalla.terminar();
    EXPECT_EQ(l.state(), DatasetState::Insert);
    GlobalF().gInsAutoArt = false;
    // another requisition's line with a higher key does not take the new line's place
    db::runSqlScript(c(), "INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO) VALUES (900, 1, 'RQ', '00', '1');"
                          "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID) VALUES (9000, 900, 1)");
    EXPECT_FALSE(linea("A2", 3, 10));
    EXPECT_EQ(dialogos, QStringList{"dekardex 502"});
    EXPECT_EQ(l.field("DEKARDEXID").asInteger(), 502);
    EXPECT_EQ(h.field("TOTAL").asFloat(), 230.0);  // the header as read again
    EXPECT_EQ(totales->llamadas.last(), kardexid + " RQ 2.5/0/4.14/0");
    EXPECT_TRUE(auditLines().contains("Insertar Artículo en Requisición de Compra No. 009 Suc.: "));

    // an edit recomputes, and does not open the dialog
    ASSERT_TRUE(l.locate("DEKARDEXID", 501));
    ASSERT_TRUE(l.edit());
    l.field("PARCVTA").setValue(50.0);
    EXPECT_TRUE(l.post());
    EXPECT_EQ(dialogos.size(), 1);
    EXPECT_EQ(uno("SELECT PARCVTA FROM DEKARDEX WHERE DEKARDEXID = 501"), "50");
    EXPECT_EQ(h.field("TOTAL").asFloat(), 80.0);
    EXPECT_TRUE(auditLines().contains("Editar Artículo en Requisición No.009 Suc.: "));

    // a deleted line with serials names them
    db::runSqlScript(c(), "INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES) VALUES (502, 'S1,S2')");
    ASSERT_TRUE(l.locate("DEKARDEXID", 502));
    pantalla.textos["EdArticulo"] = "A2";
    dialogs->answerYes();
    EXPECT_TRUE(l.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = " + kardexid), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXSELF"), "0");
    EXPECT_EQ(h.field("TOTAL").asFloat(), 50.0);
    EXPECT_EQ(d.vserialeli, "S1,S2");
    EXPECT_TRUE(auditLines().contains("Borrar Artículo A2 con lote/Serial S1,S2 en Requisición No. 009 Suc.: "));
    EXPECT_EQ(totales->llamadas.size(), 4);
}

TEST_F(PurchaseRequisitionTest, ADeletedRequisitionTakesItsLines)
{
    ASSERT_TRUE(requisicion("9"));
    EXPECT_FALSE(linea("A1", 2, 100));
    EXPECT_FALSE(linea("A1", 1, 100));
    ASSERT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX"), "2");

    dialogs->answerNo();
    EXPECT_FALSE(h.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "1");

    // held by another user through every retry: told, and nothing is logged or deleted
    {
        OtraConexion otra{c()};
        db::Query(otra.c, "UPDATE KARDEX SET OBSERV = 'OTRO' WHERE CODCOMP = 'RQ'", &otra.tr).exec();
        dialogs->answerYes();
        EXPECT_FALSE(h.deleteRecord());
        EXPECT_TRUE(dialogs->lastText().startsWith("Ocurrió la siguiente advertencia al eliminar la Requisición: "));
        EXPECT_EQ(auditLines().filter("Borrar Requisición").size(), 0);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX"), "2");
    }

    dialogs->answerYes();
    EXPECT_FALSE(h.deleteRecord());  // deleted in the database, not by the dataset
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX"), "0");
    EXPECT_TRUE(auditLines().contains("Borrar Requisición de Compra No. 009 Suc.: "));
    EXPECT_TRUE(h.isEmpty());
}
