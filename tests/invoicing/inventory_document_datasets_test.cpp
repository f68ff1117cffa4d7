// The inventory documents of the invoicing data module on a fresh company database, with
// scripted dialogs and a stand-in screen: the period a note, consumption or transfer date
// puts it in; a note tied to a purchase invoice with its discount lines (and nothing of it
// when a line fails); the serials of a line, of any length; transfers refused or warned by
// branch, minimum stock and serials; consumption lines with their tracking row and combos
// exploded (or nothing of them); counts and the capture of their next line.

#include <gtest/gtest.h>

#include <deque>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "inventory/api/inventory_documents.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/document_tracking_dialogs.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_document_datasets.h"
#include "invoicing/inventory_documents_shared.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

// The serials the dialog answers, one text per line saved.
class SerialesGuion : public DialogosRastreo {
public:
    QString seriales(const LineaRastreada& l, bool seleccionar) override
    {
        pedidos.push_back({l.tabla, seleccionar});
        if (textos.empty()) return {};
        QString t = textos.front();
        textos.pop_front();
        return t;
    }
    std::optional<LoteElegido> lote(const LineaRastreada&, bool, bool) override { return std::nullopt; }
    TallaColorElegida tallaColor(const LineaRastreada&) override { return {}; }

    std::deque<QString> textos;
    std::vector<std::pair<QString, bool>> pedidos;
};

// n serials "S0001", "S0002", ... separated by commas.
QString seriales(int n, int ancho = 5)
{
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("S%1").arg(i, ancho - 1, 10, QLatin1Char('0'));
    return l.join(QLatin1Char(','));
}

class InventoryDocumentsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        TGlobalC& g = GlobalC();
        g.gnomusuario = "ANA";
        g.ganofis = "2024";
        g.gperiodo = "03";
        g.gsucursal = 1;
        g.geninsert = false;
        g.gmancen = g.gmanarea = false;
        g.gPrefSist.clear();
        g.gPrefPerSist.clear();
        GlobalF().gPrefijoPred = "00";
        GlobalF().gPreciosLote = true;
        GlobalF().gInsAutoArt = false;
        GlobalF().gEcoArtInvFi = false;
        GlobalI().gInvFisicoPOS = false;
        guion = std::make_shared<SerialesGuion>();
        instalarDialogosRastreo(guion);
        db::runSqlScript(c(), R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (2, '02', 'NORTE', 2);
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (3, '03', 'TRANSITO');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'PROVEEDOR', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (11, '800', '800', 'OTRO', 'N');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP) VALUES (5, 'C1', 'CONSUMO INTERNO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (11, 'A1', 'TORNILLO', 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (12, 'SR', 'CELULAR', 'S');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (13, 'CB', 'COMBO', 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (14, 'KT', 'KIT', 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL) VALUES (15, 'B1', 'BROCA', 'N');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, COSTO) VALUES (11, 11, 1, 100);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, COSTO) VALUES (12, 12, 1, 500);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, COSTO) VALUES (15, 15, 1, 7);
            -- the combo CB: 2 of A1 and 1 kit KT, itself 1 of A1 and 3 of B1
            INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (1, 13, 11, 2);
            INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (2, 13, 14, 1);
            INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (3, 14, 11, 1);
            INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (4, 14, 15, 3);
        )");
    }
    void TearDown() override
    {
        instalarDialogosRastreo(nullptr);
        InventoryDocuments::instalarExplosion(nullptr);
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString ultimo() { return dialogs->shown().empty() ? QString() : dialogs->shown().back().text; }

    // The inventory notes of the branch, and their lines.
    void abrirNotas()
    {
        f.TNotasInv.setSql(
            "SELECT k.*, t.nit, t.nombre FROM KARDEX k, TERCEROS t WHERE k.cliente = t.terid "
            "AND k.CODCOMP = 'NI' ORDER BY k.CODPREFIJO, k.NUMERO");
        f.TNotasInv.open();
        abrirLineasInventario(f.TDNotasInv, f.TNotasInv);
    }
    // A new note keyed in on its screen and saved; true when it was stored.
    bool nota(PantallaFalsa& p, const QString& numero, QDate fecha, const QString& factura = {}, double porcentaje = 0)
    {
        EXPECT_TRUE(f.TNotasInv.append());
        p.textos["EdCodPrefijo"] = "00";
        p.textos["EdNitTer"] = "900";
        p.textos["EdNrofactura"] = factura;
        f.TNotasInv.field("NUMERO").setValue(numero);
        f.TNotasInv.field("FECHA").setValue(QDateTime(fecha, QTime(0, 0)));
        f.TNotasInv.field("PORPORPAG").setValue(porcentaje);
        const QString antes = uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'NI'");
        EXPECT_FALSE(f.TNotasInv.post());  // a new note is written by statement: the post always stops
        if (f.TNotasInv.state() != DatasetState::Browse) f.TNotasInv.cancel();
        GlobalC().geninsert = false;
        return uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'NI'") != antes;
    }
    // A line of the current note; true when stored.
    bool lineaNota(PantallaFalsa& p, const QString& articulo, double canmat)
    {
        EXPECT_TRUE(f.TDNotasInv.append());
        p.textos["EdArticulo"] = articulo;
        p.textos["EdBodega"] = "00";
        f.TDNotasInv.field("CANMAT").setValue(canmat);
        f.TDNotasInv.field("CANLISTA").setValue(canmat);
        const QString antes = uno("SELECT COUNT(*) FROM DEKARDEX");
        f.TDNotasInv.post();
        if (f.TDNotasInv.state() != DatasetState::Browse) f.TDNotasInv.cancel();
        return uno("SELECT COUNT(*) FROM DEKARDEX") != antes;
    }

    TDatosF& f = DatosF();
    std::shared_ptr<SerialesGuion> guion;
};

}  // namespace

TEST_F(InventoryDocumentsTest, PeriodOfADocumentDateByDocument)
{
    struct Caso {
        const char* actual;
        QDate fecha;
        bool nuevo;
        bool anoAnterior;
        const char* esperado;  // the period, or the start of the refusal
    };
    const Caso casos[] = {
        {"00", {2024, 1, 10}, true, false, "00"},
        {"00", {2024, 2, 10}, true, false, "Fecha no Corresponde al Periodo Actual"},
        {"13", {2024, 12, 5}, true, false, "13"},
        {"13", {2024, 11, 5}, true, false, "Fecha no Corresponde al Periodo Actual"},
        {"03", {2024, 3, 5}, true, false, "03"},
        {"03", {2024, 7, 5}, false, false, "07"},  // an edited document follows its date
        {"03", {2023, 3, 5}, true, false, "Fecha no Corresponde al Año"},
        {"00", {2023, 1, 5}, true, false, "Fecha no Corresponde al Año"},  // a consumption or note
        {"00", {2023, 1, 5}, true, true, "00"},                            // a transfer
        {"00", {2022, 1, 5}, true, true, "Fecha no Corresponde al Año"},
        {"03", {2023, 3, 5}, true, true, "Fecha no Corresponde al Año"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.actual), k.fecha.toString(Qt::ISODate)).toStdString());
        GlobalC().gperiodo = k.actual;
        const auto r = inventario::periodoDeDocumento(k.fecha, k.nuevo, k.anoAnterior, "DBFecha");
        if (const auto* x = std::get_if<inventario::Rechazo>(&r))
            EXPECT_TRUE(x->mensaje.startsWith(QString::fromUtf8(k.esperado))) << x->mensaje.toStdString();
        else
            EXPECT_EQ(std::get<QString>(r), QLatin1String(k.esperado));
    }
}

TEST_F(InventoryDocumentsTest, NoteStoresItsPeriodNumberAndMovesWithAnEditedDate)
{
    PantallaFalsa p{&f.TNotasInv, &f.TDNotasInv};
    abrirNotas();
    GlobalC().gperiodo = "00";
    EXPECT_FALSE(nota(p, "1", {2024, 2, 1}));
    EXPECT_EQ(ultimo(), "Fecha no Corresponde al Periodo Actual");
    EXPECT_EQ(p.enfocado, "DBFecha");
    ASSERT_TRUE(nota(p, "1", {2024, 1, 20}));
    EXPECT_EQ(uno("SELECT PERIODO || '/' || CLIENTE FROM KARDEX WHERE CODCOMP = 'NI' AND NUMERO = '1'"), "00/10");
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE SUCID = 1 AND CODCOMP = 'NI' AND CODPREFIJO = '00'"), "1");
    EXPECT_EQ(f.TNotasInv.field("NUMERO").asString().trimmed(), "1");  // the dataset shows the new note
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Nota Inv. No. 001"));

    // the first edit after the insert is refused once; the next one moves the note to its month
    GlobalC().geninsert = true;
    EXPECT_FALSE(f.TNotasInv.edit());
    ASSERT_TRUE(f.TNotasInv.edit());
    f.TNotasInv.field("FECHA").setValue(QDateTime(QDate(2024, 4, 2), QTime(0, 0)));
    EXPECT_TRUE(f.TNotasInv.post());
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'NI' AND NUMERO = '1'"), "04");
    ASSERT_TRUE(f.TNotasInv.edit());
    f.TNotasInv.field("FECHA").setValue(QDateTime(QDate(2023, 4, 2), QTime(0, 0)));
    EXPECT_FALSE(f.TNotasInv.post());
    EXPECT_EQ(ultimo(), "Fecha no Corresponde al Año Fiscal de la Empresa");
    f.TNotasInv.cancel();

    GlobalC().gperiodo = "13";
    EXPECT_FALSE(nota(p, "2", {2024, 1, 20}));
    ASSERT_TRUE(nota(p, "2", {2024, 12, 20}));
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'NI' AND NUMERO = '2'"), "13");
}

TEST_F(InventoryDocumentsTest, NoteCopiesTheDiscountOfAPurchaseStillInStock)
{
    // the invoice 00500 of the supplier 900: 100 units at a base price of 1 000; a posted sale
    // takes part of them before the notes
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (100, 1, 'FC', '00', '500', 10, '2024-03-01', '2024-03-01');
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA, PRECIOBASE, TIPUND)
          VALUES (1001, 100, 11, 1, 100, 100, 1000, 'D');
        INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES) VALUES (1001, 'L-77');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (200, 1, 'FV', '00', '1', 11, '2024-03-02', '2024-03-02');
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA) VALUES (2001, 200, 11, 1, 60, 60);
        -- invoices a note may not take: another supplier, unposted, another branch, dated later
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (101, 1, 'FC', '00', '501', 11, '2024-03-01', '2024-03-01');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA)
          VALUES (102, 1, 'FC', '00', '502', 10, '2024-03-01');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (103, 2, 'FC', '00', '503', 10, '2024-03-01', '2024-03-01');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (104, 1, 'FC', '00', '504', 10, '2024-03-25', '2024-03-25');
    )");
    PantallaFalsa p{&f.TNotasInv, &f.TDNotasInv};
    abrirNotas();
    const struct {
        const char* factura;
        const char* mensaje;
    } rechazos[] = {{"00501", "Factura no pertenece al Proveedor"},
                    {"00502", "Factura de Compra no Existe"},
                    {"00503", "Factura de Compra no Existe"},
                    {"00504", "Factura de Compra no Existe"}};
    for (const auto& r : rechazos) {
        SCOPED_TRACE(r.factura);
        EXPECT_FALSE(nota(p, "9", {2024, 3, 20}, r.factura, 10));
        EXPECT_EQ(ultimo(), QString::fromUtf8(r.mensaje));
        EXPECT_EQ(p.enfocado, "EdNrofactura");
    }

    const struct {
        double vendido;  // sold before the note
        const char* costo;
    } casos[] = {{60, "-4000"}, {0, "-10000"}, {-20, "-10000"}, {100, "0"}, {150, "0"}};
    int numero = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.vendido);
        run(QStringLiteral("UPDATE DEKARDEX SET CANMAT = %1 WHERE DEKARDEXID = 2001").arg(k.vendido));
        const QString n = QString::number(++numero);
        ASSERT_TRUE(nota(p, n, {2024, 3, 20}, "00500", 10));
        const QString id = uno("SELECT KARDEXID FROM KARDEX WHERE CODCOMP = 'NI' AND NUMERO = '" + n + "'");
        EXPECT_EQ(uno("SELECT FACTID FROM KARDEXSELF WHERE KARDEXID = " + id), "100");
        EXPECT_EQ(uno("SELECT CAST(PRECIOTASA AS INTEGER) || '/' || CAST(PARCOSTO AS INTEGER) || '/' || CAST(CANMAT AS "
                      "INTEGER) || '/' || "
                      "PRIORIDAD FROM DEKARDEX WHERE KARDEXID = " +
                      id),
                  QStringLiteral("-10000/%1/0/5").arg(QLatin1String(k.costo)));
        EXPECT_EQ(uno("SELECT CAST(TOTAL AS INTEGER) FROM KARDEX WHERE KARDEXID = " + id), QLatin1String(k.costo));
        EXPECT_EQ(uno("SELECT S.SERIALES FROM DEKARDEXSELF S JOIN DEKARDEX D ON D.DEKARDEXID = S.DEKARDEXID "
                      "WHERE D.KARDEXID = " +
                      id),
                  "L-77");
    }
    EXPECT_TRUE(
        auditLines().last().startsWith("Insertar Artículos automaticamente de la FC en la Nota de Inventario No. 005"));
}

TEST_F(InventoryDocumentsTest, AFailedCopiedLineLeavesNoNoteNorLinkNorNumber)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (100, 1, 'FC', '00', '500', 10, '2024-03-01', '2024-03-01');
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA, PRECIOBASE) VALUES (1001, 100, 11, 1, 5, 5, 10);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, CANLISTA, PRECIOBASE) VALUES (1002, 100, 15, 1, 5, 5, 10);
        INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'NI', '00', '4');
        CREATE EXCEPTION E_SEGUNDA 'segunda linea rechazada';
    )");
    run("SET TERM ^ ;\nCREATE TRIGGER T_SEGUNDA FOR DEKARDEX BEFORE INSERT AS BEGIN "
        "IF (NEW.MATID = 15 AND NEW.PRIORIDAD = '5') THEN EXCEPTION E_SEGUNDA; END^\nSET TERM ; ^\n");
    PantallaFalsa p{&f.TNotasInv, &f.TDNotasInv};
    abrirNotas();
    EXPECT_FALSE(nota(p, "7", {2024, 3, 20}, "00500", 10));
    EXPECT_TRUE(ultimo().contains("segunda linea rechazada")) << ultimo().toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'NI'"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEXSELF"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID <> 100"), "0");
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'NI'"), "4");
}

TEST_F(InventoryDocumentsTest, SerialsOfANoteLineAndTextsOfAnyLength)
{
    PantallaFalsa p{&f.TNotasInv, &f.TDNotasInv};
    abrirNotas();
    ASSERT_TRUE(nota(p, "7", {2024, 3, 20}));
    // an exit of 2 needs 2 serials, picked among those in stock
    guion->textos = {seriales(1), seriales(2)};
    EXPECT_FALSE(lineaNota(p, "SR", -2));
    EXPECT_EQ(ultimo(), "La Cantidad de Seriales (1) no es la misma Cantidad del Artículo (2)");
    EXPECT_EQ(p.enfocado, "DBCantidad");
    ASSERT_TRUE(lineaNota(p, "SR", -2));
    EXPECT_TRUE(guion->pedidos.back().second);
    EXPECT_EQ(uno("SELECT SERIALES FROM DEKARDEXSELF"), "S0001,S0002");
    EXPECT_TRUE(
        auditLines().last().startsWith("Insertar Lote/Serial S0001,S0002 del Artículo SR en Nota Inv. No. 007"));
    // a serial of 41 characters
    guion->textos = {seriales(1, 41)};
    EXPECT_FALSE(lineaNota(p, "SR", 1));
    EXPECT_TRUE(ultimo().startsWith("La longitud de los seriales no debe ser mayor a 40 caracteres.\n\nHay 1 Serial"));

    // a note numbered AJSER takes any count; 45 000 characters are stored and read back whole
    ASSERT_TRUE(nota(p, "AJSER1", {2024, 3, 20}));
    QString largo = seriales(5001, 8);
    largo.truncate(45000);
    ASSERT_EQ(largo.size(), 45000);
    guion->textos = {largo};
    ASSERT_TRUE(lineaNota(p, "SR", 3));
    EXPECT_EQ(uno("SELECT S.SERIALES FROM DEKARDEXSELF S JOIN DEKARDEX D ON D.DEKARDEXID = S.DEKARDEXID "
                  "JOIN KARDEX K ON K.KARDEXID = D.KARDEXID WHERE K.NUMERO = 'AJSER1'"),
              largo);
}

TEST_F(InventoryDocumentsTest, TransferChecksBranchMinimumStockAndSerials)
{
    PantallaFalsa p{&f.TTrasla, &f.TDeTrasla};
    f.TTrasla.setSql(
        "SELECT t.*, a.codigo codbodini, b.codigo codbodfin FROM trasla t, bodega a, bodega b "
        "WHERE t.bodini = a.bodid AND t.bodfin = b.bodid ORDER BY t.NUMERO");
    f.gswactivo = false;
    f.TTrasla.open();
    // the first scroll of the shown list puts the focus on its grid, once
    EXPECT_EQ(p.enfocado, "DBGdDatos");
    EXPECT_TRUE(f.gswactivo);
    p.enfocado.clear();
    f.TTrasla.refresh();
    EXPECT_EQ(p.enfocado, "");
    abrirLineasInventario(f.TDeTrasla, f.TTrasla);
    const auto traslado = [&](const QString& numero, QDate fecha, const QString& sucfin, const QString& bodfin) {
        EXPECT_TRUE(f.TTrasla.append());
        p.textos["EdCodPrefijo"] = "00";
        p.textos["EdBodini"] = "00";
        p.textos["EdBodfin"] = bodfin;
        p.textos["Edsucfin"] = sucfin;
        f.TTrasla.field("NUMERO").setValue(numero);
        f.TTrasla.field("FECHA").setValue(QDateTime(fecha, QTime(0, 0)));
        const QString antes = uno("SELECT COUNT(*) FROM TRASLA");
        EXPECT_FALSE(f.TTrasla.post());
        if (f.TTrasla.state() != DatasetState::Browse) f.TTrasla.cancel();
        GlobalC().geninsert = false;
        return uno("SELECT COUNT(*) FROM TRASLA") != antes;
    };
    EXPECT_FALSE(traslado("1", {2024, 3, 5}, "01", "03"));
    EXPECT_EQ(ultimo(),
              "La Sucursal Destino No puede ser igual a la Sucursal Actual. \nSi el traslado es entre la misma "
              "Sucursal No debe digitar Ningun valor en este campo");
    EXPECT_FALSE(traslado("1", {2024, 3, 5}, "", "02"));
    EXPECT_EQ(ultimo(), "La Bodega No. 02 no Pertenece a la Sucursal 01");
    GlobalC().gperiodo = "00";
    ASSERT_TRUE(traslado("1", {2023, 1, 5}, "02", "02"));  // the opening period takes the previous year
    EXPECT_EQ(uno("SELECT PERIODO || '/' || SUCFIN || '/' || BODFIN FROM TRASLA"), "00/2/2");
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'TR'"), "1");

    const auto linea = [&](const QString& articulo, double cantidad) {
        EXPECT_TRUE(f.TDeTrasla.append());
        p.textos["EdArticulo"] = articulo;
        f.TDeTrasla.field("CANTIDAD").setValue(cantidad);
        const QString antes = uno("SELECT COUNT(*) FROM DETRASLA");
        f.TDeTrasla.post();
        if (f.TDeTrasla.state() != DatasetState::Browse) f.TDeTrasla.cancel();
        return uno("SELECT COUNT(*) FROM DETRASLA") != antes;
    };
    // no stock row in the origin warehouse: stock 0, below the minimum 0 once it leaves
    dialogs->clear();
    ASSERT_TRUE(linea("A1", 2));
    EXPECT_EQ(dialogs->shown().front().text, "La existencia del Material va a quedar Menor que la Existencia Mínima");
    run("INSERT INTO SALMATERIAL (SALMATERIALID, MATID, SUCID, BODID, EXISTENC) VALUES (1, 11, 1, 1, 10);"
        "UPDATE MATERIALSUC SET EXISTMIN = 5 WHERE MATID = 11");
    dialogs->clear();
    ASSERT_TRUE(linea("A1", 5));
    EXPECT_TRUE(dialogs->shown().empty());
    SettingsStore::GrabaVar("GTRASBODEXIS", "S");
    EXPECT_FALSE(linea("A1", 6));
    EXPECT_EQ(ultimo(), "La existencia del Material va a quedar Menor que la Existencia Mínima");
    EXPECT_EQ(p.enfocado, "EdArticulo");
    // the serials must be as many as the quantity itself
    guion->textos = {seriales(3)};
    EXPECT_FALSE(linea("SR", -3));
    EXPECT_EQ(ultimo(), "La Cantidad de Seriales (3) no es la misma Cantidad del Artículo (-3)");
    SettingsStore::GrabaVar("GTRASBODEXIS", "N");
    guion->textos = {seriales(3)};
    ASSERT_TRUE(linea("SR", 3));
    EXPECT_EQ(guion->pedidos.back().first, "T");
    EXPECT_EQ(uno("SELECT SERIALES FROM DETRASLASELF"), "S0001,S0002,S0003");

    // deleting the transfer takes its lines and their serials
    dialogs->answerYes();
    EXPECT_FALSE(f.TTrasla.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TRASLA") + uno("SELECT COUNT(*) FROM DETRASLA") +
                  uno("SELECT COUNT(*) FROM DETRASLASELF"),
              "000");
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Traslado No. 001"));
}

TEST_F(InventoryDocumentsTest, ConsumptionLinesTrackingRowsAndCombos)
{
    PantallaFalsa p{&f.TConsumos, &f.TDConsumos};
    f.TConsumos.setSql("SELECT k.*, t.nombre FROM KARDEX k, TERCEROS t WHERE k.cliente = t.terid AND k.CODCOMP = 'CO'");
    f.TConsumos.open();
    abrirLineasInventario(f.TDConsumos, f.TConsumos);
    const auto consumo = [&](const QString& nit, const QString& concepto) {
        EXPECT_TRUE(f.TConsumos.append());
        p.textos["EdCodPrefijo"] = "00";
        p.textos["EdNitTer"] = nit;
        p.textos["Edconcepto"] = concepto;
        f.TConsumos.field("NUMERO").setValue("1");
        f.TConsumos.field("FECHA").setValue(QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        EXPECT_FALSE(f.TConsumos.post());
        if (f.TConsumos.state() != DatasetState::Browse) f.TConsumos.cancel();
        GlobalC().geninsert = false;
    };
    consumo("", "C1");
    EXPECT_EQ(ultimo(), "Debe asignar el Tercero al Consumo");
    consumo("900", "");
    EXPECT_EQ(ultimo(), "Debe asignar el Concepto al Consumo");
    consumo("900", "C1");
    ASSERT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'CO'"), "1");
    const QString id = uno("SELECT KARDEXID FROM KARDEX WHERE CODCOMP = 'CO'");

    const auto linea = [&](const QString& articulo, double cantidad) {
        EXPECT_TRUE(f.TDConsumos.append());
        p.textos["EdArticulo"] = articulo;
        p.textos["EdBodega"] = "00";
        f.TDConsumos.field("CANMAT").setValue(cantidad);
        f.TDConsumos.post();
        if (f.TDConsumos.state() != DatasetState::Browse) f.TDConsumos.cancel();
    };
    linea("A1", 1);
    EXPECT_EQ(uno("SELECT COUNT(*) || '/' || COALESCE(MAX(S.VENREFID), -1) FROM DEKARDEX D JOIN DEKARDEXSELF S "
                  "ON S.DEKARDEXID = D.DEKARDEXID WHERE D.KARDEXID = " +
                  id),
              "1/-1");
    run("DELETE FROM DEKARDEX WHERE KARDEXID = " + id);

    // a failure while exploding leaves neither the combo line nor any component
    InventoryDocuments::instalarExplosion([](db::Transaction& tr, qint64 k, int m, double c, int b) -> bool {
        InventoryDocuments::explosionBasica(tr, k, m, c, b);
        throw db::DbError("sin costo del componente");
    });
    linea("CB", 2);
    EXPECT_EQ(ultimo(), "sin costo del componente");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = " + id), "0");

    // the combo of 2: 4 + 2 of A1 at 100 and 6 of B1 at 7, and no line of the combo itself
    InventoryDocuments::instalarExplosion(nullptr);
    linea("CB", 2);
    EXPECT_EQ(uno("SELECT LIST(MATID || 'x' || CAST(CANMAT AS INTEGER) || '$' || CAST(PARCOSTO AS INTEGER), ' ') FROM "
                  "(SELECT MATID, CANMAT, PARCOSTO FROM DEKARDEX WHERE KARDEXID = " +
                  id + " ORDER BY DEKARDEXID)"),
              "11x4$400 11x2$200 15x6$42");
    EXPECT_EQ(uno("SELECT CAST(TOTAL AS INTEGER) FROM KARDEX WHERE KARDEXID = " + id), "642");
    EXPECT_EQ(f.TDConsumos.recordCount(), 3);
}

TEST_F(InventoryDocumentsTest, CountLinesQuantitiesSerialsAndTheNextLine)
{
    PantallaFalsa p{&f.TInvFisico, &f.TDInvFisico};
    f.TInvFisico.setSql("SELECT f.*, b.codigo codbodega FROM fisico f, bodega b WHERE f.bodid = b.bodid");
    f.TInvFisico.open();
    abrirLineasInventario(f.TDInvFisico, f.TInvFisico);
    ASSERT_TRUE(f.TInvFisico.append());
    p.textos["EdBodega"] = "02";
    f.TInvFisico.field("NUMERO").setValue("C-1");
    f.TInvFisico.field("FECHA").setValue(QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
    EXPECT_FALSE(f.TInvFisico.post());
    EXPECT_EQ(ultimo(), "La Bodega No. 02 no Pertenece a la Sucursal 01");
    p.textos["EdBodega"] = "00";
    EXPECT_FALSE(f.TInvFisico.post());
    GlobalC().geninsert = false;
    ASSERT_EQ(uno("SELECT NUMERO || '/' || BODID || '/' || SUCID FROM FISICO"), "C-1/1/1");

    const auto linea = [&](const QString& articulo, const db::Value& cantidad) {
        if (f.TDInvFisico.state() == DatasetState::Browse) {
            EXPECT_TRUE(f.TDInvFisico.append());
        }
        p.textos["EdArticulo"] = articulo;
        f.TDInvFisico.field("CANMAT").setValue(cantidad);
        const QString antes = uno("SELECT COUNT(*) FROM DEFISICO");
        f.TDInvFisico.post();
        return uno("SELECT COUNT(*) FROM DEFISICO") != antes;
    };
    EXPECT_FALSE(linea("A1", -1.0));
    EXPECT_EQ(ultimo(), "La cantidad del Artículo no debe ser menor a 0");
    EXPECT_EQ(p.enfocado, "EdCampo1De");
    EXPECT_TRUE(linea("A1", 0.0));
    // a serial item counted 3 needs exactly 3, whatever the inventory settings
    GlobalF().gPreciosLote = false;
    guion->textos = {seriales(2), seriales(3)};
    EXPECT_FALSE(linea("SR", 3.0));
    EXPECT_EQ(ultimo(), "La Cantidad de Seriales (2) no es la misma Cantidad del Artículo (3)");
    EXPECT_TRUE(linea("SR", 3.0));
    EXPECT_EQ(uno("SELECT NUMSERIALES FROM DEFISICO WHERE MATID = 12"), "S0001,S0002,S0003");

    // GINVFISPOS off, GECOARTINVFI on: the next line starts with the same item typed
    GlobalF().gEcoArtInvFi = true;
    p.terminar();
    EXPECT_TRUE(linea("A1", 4.0));
    p.textos["EdArticulo"].clear();
    p.terminar();
    EXPECT_EQ(f.TDInvFisico.state(), DatasetState::Insert);
    EXPECT_EQ(p.textos["EdArticulo"], "A1");
    f.TDInvFisico.cancel();
}
