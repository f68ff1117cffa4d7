// The rules every document family shares: the header insert and save by statement and the
// one-shot edit refusal, the posted state read fresh, the header deletion with its number
// release and cascades, the line deletion with its copy, the line limit, the item-group code
// and the display columns; and the keys the document tables carry.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_families.h"
#include "invoicing/document_rules.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using namespace qor::documentos;

namespace {

class DocumentRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, UNIDAD, UNIMAY, TIPSERIAL) VALUES (7, 'A1', 'ARTICULO', 'UNIDAD', 'CAJA', 'T');
            INSERT INTO TALLA (TALLAID, CODTALLA, DESTALLA) VALUES (5, '01', 'PEQUEÑA');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (3, '03', 'ROJO');
            INSERT INTO DEMATBARRA (DEMATBARRAID, MATID, CODBARRA, TALLAID, COLORID) VALUES (7, 7, '7701', 5, 3);
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (7, 'EF');
            INSERT INTO CONCEPTO (CONCID, CODIGO) VALUES (7, 'RF');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gnomusuario = "ADMIN";
        // the sales invoice's header rules: this year's dates, in the working period
        GlobalC().ganofis = QString::number(QDate::currentDate().year());
        GlobalC().gperiodo = QString::number(QDate::currentDate().month()).rightJustified(2, QLatin1Char('0'));
        GlobalC().geninsert = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        other.setParams(c().params());
        other.open();
        eventos.clear();
        scriptEventRunner() = [this](const QString& e, const QString&, const QString&, const QString&) {
            eventos << e;
            return std::optional<QString>(QStringLiteral("S"));
        };
    }
    void TearDown() override { scriptEventRunner() = {}; }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }
    void runOther(const QString& sql)
    {
        db::Transaction tr(other, "OTRA");
        tr.start();
        db::Query(other, sql, &tr).exec();
        tr.commit();
    }

    // A sales invoice with a line (and its extension), a payment and a concept row.
    qint64 factura(const QString& numero, int id)
    {
        run(QStringLiteral("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, VENDEDOR, FECHA, "
                           "FORMAPAGO, RETFTE, RETIVA, RETICA, RETCREE) "
                           "VALUES (%1, 1, 'FV', 'FV', '%2', 9, 9, CURRENT_DATE, 'MU', 0, 0, 0, 0);"
                           "INSERT INTO KARDEXSELF (KARDEXID) VALUES (%1);"
                           "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANLISTA, TALLACOLOR) "
                           "VALUES (%1, %1, 7, 1, 1, '0103');"
                           "INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES) VALUES (%1, 'S1');"
                           "INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (%1, 7, 10);"
                           "INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (%1, 7, 1);")
                .arg(id)
                .arg(numero));
        return id;
    }
    int filasDe(qint64 id)
    {
        int n = 0;
        for (const char* t : {"KARDEX", "KARDEXSELF", "DEKARDEX", "DEKARDEXFP", "DEKARDEXDTO"})
            n += q(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KARDEXID = %2").arg(QLatin1String(t)).arg(id)).toInt();
        return n + q(QStringLiteral("SELECT COUNT(*) FROM DEKARDEXSELF WHERE DEKARDEXID = %1").arg(id)).toInt();
    }
    QString serie() { return q("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'FV' AND CODPREFIJO = 'FV'"); }

    // The sales invoice header dataset as a screen opens it.
    data::Dataset& abrirVentas()
    {
        data::Dataset& ds = DatosF().TVentas;
        ds.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'FV'");
        ds.open();
        return ds;
    }

    db::Connection other{"OTRA"};
    QStringList eventos;
};

}  // namespace

TEST_F(DocumentRulesTest, AHeaderInsertedByStatementRefusesTheFirstEditAndIsReadPostedFresh)
{
    data::Dataset& ds = abrirVentas();
    ASSERT_TRUE(ds.append());
    ds.field("SUCID").setValue(1);
    ds.field("CODCOMP").setValue("FV");
    ds.field("CODPREFIJO").setValue("FV");
    ds.field("NUMERO").setValue("FV0001");
    ds.field("CLIENTE").setValue(9);
    ds.field("VENDEDOR").setValue(9);
    ds.field("FORMAPAGO").setValue("MU");
    ds.field("FECHA").setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_FALSE(ds.post());  // written by the statement, the dataset's own post abandoned
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    const QString id = q("SELECT KARDEXID FROM KARDEX WHERE NUMERO = 'FV0001'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(ds.field("KARDEXID").asString(), id);  // the dataset stands on the new row
    EXPECT_EQ(serie(), "FV0001");                     // the series reached the number

    EXPECT_FALSE(ds.edit());  // refused once, silently
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_TRUE(ds.edit());
    ds.cancel();

    runOther("UPDATE KARDEX SET FECASENTAD = CURRENT_TIMESTAMP WHERE KARDEXID = " + id);
    EXPECT_TRUE(ds.field("FECASENTAD").isNull());
    EXPECT_TRUE(asentado(id));
    EXPECT_FALSE(asentado("0"));
}

TEST_F(DocumentRulesTest, ASecondDocumentWithTheSameIdentityIsRefusedAndNothingIsWritten)
{
    const Valores v{{"SUCID", 1}, {"CODCOMP", "FV"}, {"CODPREFIJO", "FV"}, {"NUMERO", "FV0007"}, {"CLIENTE", 9}};
    const auto primero = insertarEncabezado(v, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<qint64>(primero));
    const auto segundo = insertarEncabezado(v, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<Rechazo>(segundo));
    EXPECT_EQ(std::get<Rechazo>(segundo).mensaje, "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEX WHERE NUMERO = 'FV0007'"), "1");
    // another branch, another prefix or a document without a number are other documents
    for (const Valores& otro : {Valores{{"SUCID", 2}, {"CODCOMP", "FV"}, {"CODPREFIJO", "FV"}, {"NUMERO", "FV0007"}},
                                Valores{{"SUCID", 1}, {"CODCOMP", "FV"}, {"CODPREFIJO", "00"}, {"NUMERO", "FV0007"}},
                                Valores{{"SUCID", 1}, {"CODCOMP", "FV"}, {"CODPREFIJO", "FV"}, {"NUMERO", ""}},
                                Valores{{"SUCID", 1}, {"CODCOMP", "FV"}, {"CODPREFIJO", "FV"}, {"NUMERO", ""}}})
        EXPECT_TRUE(std::holds_alternative<qint64>(insertarEncabezado(otro, std::nullopt)));
}

TEST_F(DocumentRulesTest, AHeaderSaveThatWritesNothingKeepsTheRowAsTypedAndRunsNoEvent)
{
    const qint64 id = factura("FV0001", 1);
    // deleted by another workstation meanwhile: told, nothing written
    const auto r = grabarEncabezado("KARDEX", "KARDEXID", 99, {{"OBSERV", "X"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "Advertencia al Grabar. El registro ya no existe; otro usuario pudo haberlo eliminado.");

    data::Dataset& ds = abrirVentas();
    ASSERT_TRUE(ds.edit());
    ds.field("OBSERV").setValue("NUEVA");
    runOther(QStringLiteral("DELETE FROM KARDEX WHERE KARDEXID = %1").arg(id));
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(),
              "Advertencia al Grabar. El registro ya no existe; otro usuario pudo haberlo eliminado.");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    EXPECT_EQ(ds.field("OBSERV").asString(), "NUEVA");
    EXPECT_TRUE(eventos.isEmpty());
    ds.cancel();

    // refused by the database: the typed value stays, no event
    factura("FV0002", 2);
    run("CREATE EXCEPTION NO_GRABAR 'Documento bloqueado';"
        "SET TERM ^ ; CREATE TRIGGER NO_GRABAR_KDX FOR KARDEX BEFORE UPDATE AS BEGIN "
        "IF (NEW.OBSERV = 'NO') THEN EXCEPTION NO_GRABAR; END^ SET TERM ; ^");
    ds.refresh();
    ASSERT_TRUE(ds.locate("KARDEXID", 2));
    dialogs->clear();
    ASSERT_TRUE(ds.edit());
    ds.field("OBSERV").setValue("NO");
    EXPECT_FALSE(ds.post());
    EXPECT_TRUE(dialogs->lastText().contains("Documento bloqueado")) << dialogs->lastText().toStdString();
    EXPECT_EQ(ds.field("OBSERV").asString(), "NO");
    EXPECT_TRUE(eventos.isEmpty());

    // accepted: stored, shown as stored, the edit event runs
    ds.field("OBSERV").setValue("SI");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(q("SELECT OBSERV FROM KARDEX WHERE KARDEXID = 2"), "SI");
    EXPECT_EQ(ds.field("OBSERV").asString(), "SI");
    EXPECT_EQ(eventos, QStringList{"EDIT_FACVTA"});
    EXPECT_FALSE(ds.updatesPending());
}

TEST_F(DocumentRulesTest, DeletingAHeaderReleasesTheLastNumberAndTakesItsLinesAndCompanions)
{
    struct Caso {
        const char* serie;
        const char* numero;
        const char* queda;
    };
    const Caso casos[] = {{"FV0010", "FV0010", "FV0009"}, {"0000", "0000", "0000"}, {"FV0010", "FV0004", "FV0010"}};
    int id = 1;
    for (const Caso& k : casos) {
        run(QStringLiteral("UPDATE OR INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) "
                           "VALUES (1, 'FV', 'FV', '%1') MATCHING (SUCID, CODCOMP, CODPREFIJO)")
                .arg(k.serie));
        factura(k.numero, id);
        BorradoEncabezado b{.id = id, .identidad = {1, "FV", "FV", k.numero}, .liberaNumero = true,
                            .lineaLog = "Borrar Venta No. "};
        EXPECT_FALSE(borrarEncabezado(b)) << k.numero;
        EXPECT_EQ(serie(), k.queda) << k.numero;
        EXPECT_EQ(filasDe(id), 0) << k.numero;
        ++id;
    }
    EXPECT_TRUE(auditLines().contains("Borrar Venta No. FVFV0010 Suc.: 01") ||
                auditLines().join("|").contains("Borrar Venta No. FVFV0010"));

    // a deletion that fails keeps the number, the header and its lines
    run("UPDATE CONSECUTIVO SET CONSECUTIVO = 'FV0010' WHERE CODCOMP = 'FV' AND CODPREFIJO = 'FV'");
    factura("FV0010", 9);
    run("CREATE EXCEPTION NO_BORRAR 'No se borra';"
        "SET TERM ^ ; CREATE TRIGGER NO_BORRAR_KDX FOR KARDEX BEFORE DELETE AS BEGIN EXCEPTION NO_BORRAR; END^ "
        "SET TERM ; ^");
    const auto error = borrarEncabezado({.id = 9, .identidad = {1, "FV", "FV", "FV0010"}, .liberaNumero = true});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("No se borra")) << error->toStdString();
    EXPECT_EQ(serie(), "FV0010");
    EXPECT_EQ(filasDe(9), 6);
}

TEST_F(DocumentRulesTest, TheInvoiceDatasetAsksBeforeDeletingAndWarnsWhenTheDeletionFails)
{
    run("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', 'FV', 'FV0002')");
    factura("FV0001", 1);
    factura("FV0002", 2);
    data::Dataset& ds = abrirVentas();
    ASSERT_TRUE(ds.locate("KARDEXID", 2));
    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(filasDe(2), 6);
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(filasDe(2), 0);
    EXPECT_EQ(serie(), "FV0001");
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_FALSE(ds.locate("KARDEXID", 2));
}

TEST_F(DocumentRulesTest, ALineDeletionIsCopiedDeletedAndCommittedAsOneUnit)
{
    factura("FV0001", 1);
    factura("FV0002", 2);
    factura("FV0003", 3);
    auto copias = [&] { return q("SELECT COUNT(*) FROM DEKARDEXEL").toInt(); };

    // alone: copied (with its serials) and deleted, committed
    ASSERT_TRUE(borrarLinea({.kardexId = "1", .dekardexId = "1", .codcomp = "FV", .usuarioAut = "JEFE",
                             .lineaLog = "Borrar Artículo A1 en Venta No. FVFV0001"}));
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 1"), "0");
    EXPECT_EQ(q("SELECT NUMKDX || CODMAT || CODBOD || CODDEV || USUARIO || USUARIOAUT FROM DEKARDEXEL"),
              "FVFVFV0001A10000ADMINJEFE");
    EXPECT_EQ(q("SELECT SERIALES FROM DEKARDEXELSELF"), "S1");
    EXPECT_EQ(scalar(other, "SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 1"), "0");

    // a deletion the database refuses leaves no copy
    run("CREATE EXCEPTION NO_BORRAR_LINEA 'Linea protegida';"
        "SET TERM ^ ; CREATE TRIGGER NO_BORRAR_DK FOR DEKARDEX BEFORE DELETE AS BEGIN "
        "IF (OLD.DEKARDEXID = 2) THEN EXCEPTION NO_BORRAR_LINEA; END^ SET TERM ; ^");
    dialogs->clear();
    EXPECT_FALSE(borrarLinea({.kardexId = "2", .dekardexId = "2", .codcomp = "FV"}));
    EXPECT_TRUE(dialogs->lastText().startsWith("Ocurrió la siguiente advertencia al eliminar el Artículo: "));
    EXPECT_EQ(copias(), 1);
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 2"), "1");

    // inside an outer unit: the same failure takes back only its own copy, and EliminarArt
    // commits nothing of the caller's
    TGlobalC& g = GlobalC();
    c().setWorkTransaction(&g.IBCTD);
    Lib().StartTr(c(), g.IBCTD);
    db::Query(c(), "UPDATE KARDEX SET OBSERV = 'EXTERNA' WHERE KARDEXID = 3", &g.IBCTD).exec();
    EXPECT_FALSE(borrarLinea({.kardexId = "2", .dekardexId = "2", .codcomp = "FV"}));
    EXPECT_TRUE(g.IBCTD.isActive());
    EXPECT_EQ(scalar(c(), "SELECT COUNT(*) FROM DEKARDEXEL"), "1");
    EXPECT_TRUE(TDatosF::EliminarArt("3"));
    EXPECT_TRUE(g.IBCTD.isActive());
    EXPECT_EQ(scalar(other, "SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 3"), "1");
    g.IBCTD.rollback();
    c().setWorkTransaction(nullptr);
    c().setAutoCommit(true);
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 3"), "1");
    EXPECT_EQ(q("SELECT COALESCE(OBSERV, '') FROM KARDEX WHERE KARDEXID = 3"), "");

    // alone EliminarArt commits; failing it warns and answers false
    EXPECT_TRUE(TDatosF::EliminarArt("3"));
    EXPECT_EQ(scalar(other, "SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 3"), "0");
    EXPECT_FALSE(TDatosF::EliminarArt("2"));
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE DEKARDEXID = 2"), "1");
}

TEST_F(DocumentRulesTest, WhatADocumentNamesCannotBeDeletedAndTheRefusalNamesTheTable)
{
    factura("FV0001", 1);
    struct Caso {
        const char* sql;
        const char* restriccion;
    };
    const Caso casos[] = {{"DELETE FROM MATERIAL WHERE MATID = 7", "REL_MAT_DEKARDEX"},
                          {"DELETE FROM TERCEROS WHERE TERID = 9", "REL_TERCEROS_KARDEX"},
                          {"DELETE FROM FORMAPAGO WHERE FORMAPAGOID = 7", "REL_FORMAPAGO_DEKARDEXFP"}};
    for (const Caso& k : casos) {
        try {
            run(k.sql);
            ADD_FAILURE() << k.sql;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.contains(k.restriccion)) << e.text().toStdString();
        }
    }
}

TEST_F(DocumentRulesTest, TheLineLimitComesFromThePrefixOrTheDefault)
{
    factura("FV0001", 1);
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (101, 1, 7, 1);"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (102, 1, 7, 1)");  // three lines
    GlobalF().gRengFact = 5;
    struct Caso {
        const char* limite;
        int esperado;
        bool rechaza;
    };
    const Caso casos[] = {{"NULL", 5, false}, {"0", 0, false}, {"3", 3, true}, {"4", 4, false}};
    for (const Caso& k : casos) {
        run(QStringLiteral("UPDATE PREFIJO SET NUMLINFACXPRE = %1 WHERE CODPREFIJO = 'FV'").arg(k.limite));
        EXPECT_EQ(limiteLineas("FV"), k.esperado) << k.limite;
        const auto r = validarNuevaLinea("1", "FV");
        EXPECT_EQ(bool(r), k.rechaza) << k.limite;
        if (r) {
            EXPECT_EQ(r->mensaje, "No puede insertar más artículos porque sobrepasa el límite permitido de items.");
        }
    }
    GlobalF().gRengFact = 3;
    run("UPDATE PREFIJO SET NUMLINFACXPRE = NULL WHERE CODPREFIJO = 'FV'");
    EXPECT_TRUE(validarNuevaLinea("1", "FV"));

    // the invoice lines refuse the fourth line with the warning
    data::Dataset& ds = abrirVentas();
    data::Dataset& lineas = DatosF().TDVentas;
    lineas.open();
    ASSERT_TRUE(ds.locate("KARDEXID", 1));
    EXPECT_EQ(lineas.recordCount(), 3);
    dialogs->clear();
    EXPECT_FALSE(lineas.append());
    EXPECT_EQ(dialogs->lastText(), "No puede insertar más artículos porque sobrepasa el límite permitido de items.");
}

TEST_F(DocumentRulesTest, ItemGroupCodesAreMadeOfTwoCharacterParts)
{
    for (const char* valido : {"01.02.03", "", "01", "01.02."}) EXPECT_TRUE(TDatosF::grupovalido(valido)) << valido;
    for (const char* invalido : {"01.2.03", "1", "01.02.3"}) EXPECT_FALSE(TDatosF::grupovalido(invalido)) << invalido;
}

TEST_F(DocumentRulesTest, DisplayColumnsAndSizeAndColourOfALine)
{
    factura("FV0001", 1);
    const ColumnasLinea c = columnasLinea(7, 1, "M", "0103", false);
    EXPECT_EQ(c.codarticulo, "A1");
    EXPECT_EQ(c.nomunidad, "CAJ");
    EXPECT_EQ(c.codbodega, "00");
    EXPECT_EQ(c.destalla + "/" + c.descolor + "/" + c.codbarra, "PEQUEÑA/ROJO/7701");
    EXPECT_EQ(columnasLinea(7, 1, "D", "", false).nomunidad, "UNI");
    // an item no longer there: empty columns, no error
    const ColumnasLinea vacia = columnasLinea(99, 1, "D", "0103", false);
    EXPECT_TRUE(vacia.codarticulo.isEmpty() && vacia.nomarticulo.isEmpty() && vacia.codbarra.isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());

    DatosF().BuscarTC("1", "7");
    EXPECT_EQ(DatosF().gtallacolor, "7701");
    DatosF().BuscarTC("1", "2");
    EXPECT_EQ(DatosF().gtallacolor, "");
}

TEST_F(DocumentRulesTest, TheInvoiceLinesAreDeletedByStatementWithTheirCopyAndTheTotals)
{
    factura("FV0001", 1);
    run("UPDATE DEKARDEX SET PRECIOLISTA = 10, PRECIOBASE = 10 WHERE DEKARDEXID = 1;"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANLISTA, PRECIOLISTA, PRECIOBASE) "
        "VALUES (2, 1, 7, 1, 1, 5, 5)");
    data::Dataset& ds = abrirVentas();
    data::Dataset& lineas = DatosF().TDVentas;
    lineas.open();
    ASSERT_TRUE(ds.locate("KARDEXID", 1));
    ASSERT_TRUE(lineas.locate("DEKARDEXID", 1));

    dialogs->answerNo();  // not confirmed: nothing happens
    EXPECT_FALSE(lineas.deleteRecord());
    EXPECT_EQ(lineas.recordCount(), 2);

    // a script that answers "N" stops it
    scriptEventRunner() = [](const QString&, const QString&, const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("N"));
    };
    dialogs->answerYes();
    EXPECT_FALSE(lineas.deleteRecord());
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 1"), "2");

    scriptEventRunner() = {};
    dialogs->answerYes();
    EXPECT_FALSE(lineas.deleteRecord());  // the dataset never deletes it itself: it is read again
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 1"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEXEL"), "1");
    EXPECT_EQ(lineas.recordCount(), 1);
    // the remaining line's 5 less the invoice's concept row of 1
    EXPECT_EQ(q("SELECT TOTAL FROM KARDEX WHERE KARDEXID = 1"), "4");
    EXPECT_EQ(ds.field("TOTAL").asString(), "4");
}

TEST_F(DocumentRulesTest, LinesDeletedInTheCacheAskTheirFamilysQuestionAndLogOnceStored)
{
    struct Caso {
        data::Dataset* encabezado;
        data::Dataset* lineas;
        const char* codcomp;
        const char* seriales;
        const char* pregunta;
        const char* log;
    };
    TDatosF& f = DatosF();
    const Caso casos[] = {
        {&f.TCotizacion, &f.TDCotizacion, "CT", "S1", "Eliminar Artículo de la Cotización",
         "Borrar Artículo A1 con lote/Serial S1 en Cotización No. CT0001"},
        {&f.TCotizaCompra, &f.TDCotizaCompra, "TC", "S1", "Eliminar Artículo de la Cotización",
         "Borrar Artículo A1  con lote/Serial S1 en Cotización No. TC0001"},
        {&f.TCompras, &f.TDCompras, "FC", "", "Eliminar Artículo de la Compra",
         "Borrar Artículo A1 en Compra No. FC0001"},
        {&f.TDevVentas, &f.TDDevVentas, "DV", "L7", "Eliminar Artículo de Devolución en Venta",
         "Borrar Artículo A1 con lote/Serial L7 en Devolución en Venta No. DV0001"},
        {&f.TPedVentas, &f.TDPedVentas, "PV", "", "Eliminar Artículo del Pedido de Venta",
         "Borrar Artículo A1 en Pedido de Venta No. PV0001"},
        {&f.TPedCompras, &f.TDPedCompras, "PC", "", "Eliminar Artículo del Pedido de Compra",
         "Borrar Artículo A1 en Pedido de Compra No. PC0001"},
        {&f.TDevCompras, &f.TDDevCompras, "DC", "", "Eliminar Artículo de la Devolución en Compra",
         "Borrar Artículo A1 en Devolución en Compra No. DC0001"},
        {&f.TConsumos, &f.TDConsumos, "CO", "", "Eliminar Artículo del Consumo",
         "Borrar Artículo A1 en Consumo No. CO0001"},
        {&f.TNotasInv, &f.TDNotasInv, "NI", "S9", "Eliminar Artículo de la Nota de Inventario",
         "Borrar Artículo A1 con lote/Serial S9 en Nota Inv. No. NI0001"},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codcomp);
        ++id;
        run(QStringLiteral("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) "
                           "VALUES (%1, 1, '%2', '%2', '0001', 9);"
                           "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANLISTA) "
                           "VALUES (%1, %1, 7, 1, 1);")
                .arg(id)
                .arg(QLatin1String(c.codcomp)));
        if (*c.seriales)
            run(QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES) VALUES (%1, '%2')")
                    .arg(id)
                    .arg(QLatin1String(c.seriales)));
        c.encabezado->setSql(QStringLiteral("SELECT * FROM KARDEX WHERE KARDEXID = %1").arg(id));
        c.encabezado->open();
        c.lineas->open();
        ASSERT_EQ(c.lineas->recordCount(), 1);
        dialogs->clear();
        dialogs->answerNo();
        EXPECT_FALSE(c.lineas->deleteRecord());
        ASSERT_FALSE(dialogs->shown().empty());
        EXPECT_EQ(dialogs->shown().back().text, QString::fromUtf8(c.pregunta));
        dialogs->answerYes();
        EXPECT_TRUE(c.lineas->deleteRecord());
        EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = %1").arg(id)), "0");
        EXPECT_EQ(DatosF().vserialeli, QString::fromLatin1(c.seriales));
        ASSERT_FALSE(auditLines().isEmpty());
        // the audit service adds the branch after the text
        EXPECT_TRUE(auditLines().last().startsWith(QString::fromUtf8(c.log) + " Suc."))
            << auditLines().last().toStdString();
        c.lineas->close();
        c.encabezado->close();
    }

    // a line another workstation deleted first: the warning, and no audit line of a deletion
    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) "
        "VALUES (50, 1, 'CT', 'CT', '0002', 9);"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANLISTA) VALUES (50, 50, 7, 1, 1)");
    f.TCotizacion.setSql("SELECT * FROM KARDEX WHERE KARDEXID = 50");
    f.TCotizacion.open();
    f.TDCotizacion.open();
    runOther("DELETE FROM DEKARDEX WHERE DEKARDEXID = 50");
    const int antes = auditLines().size();
    dialogs->answerYes();
    EXPECT_FALSE(f.TDCotizacion.deleteRecord());
    EXPECT_TRUE(dialogs->shown().back().text.startsWith("Posiblemente otro usuario"));
    EXPECT_EQ(auditLines().size(), antes);
}

TEST_F(DocumentRulesTest, PaymentAndConceptRowsAskTheirQuestionAndLogTheirDeletion)
{
    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) "
        "VALUES (1, 1, 'FC', 'FC', '0001', 9);"
        "INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (1, 7, 10);"
        "INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (1, 7, 1);"
        "INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) "
        "VALUES (2, 1, 'DV', 'DV', '0001', 9);"
        "INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (2, 7, 1);");
    TDatosF& f = DatosF();
    f.TCompras.setSql("SELECT * FROM KARDEX WHERE KARDEXID = 1");
    f.TCompras.open();
    struct Caso {
        data::Dataset* filas;
        const char* pregunta;
        const char* log;  // empty: no audit line
    };
    const Caso casos[] = {
        {&f.TDComprasFP, "Eliminar Forma de Pago de la Compra", "Borrar Forma de Pago EF en Compra No. FC0001"},
        {&f.TDComprasDto, "Eliminar  Retención ", "Borrar Retención en Compra No. FC0001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pregunta);
        c.filas->open();
        dialogs->answerYes();
        EXPECT_TRUE(c.filas->deleteRecord());
        EXPECT_EQ(dialogs->shown().back().text, QString::fromUtf8(c.pregunta));
        // the audit service adds the branch after the text
        EXPECT_TRUE(auditLines().last().startsWith(QString::fromUtf8(c.log) + " Suc."))
            << auditLines().last().toStdString();
    }
    EXPECT_EQ(q("SELECT (SELECT COUNT(*) FROM DEKARDEXFP) + (SELECT COUNT(*) FROM DEKARDEXDTO WHERE KARDEXID = 1) "
                "FROM RDB$DATABASE"),
              "0");

    // the sales return's concept row: its question, no audit line
    f.TDevVentas.setSql("SELECT * FROM KARDEX WHERE KARDEXID = 2");
    f.TDevVentas.open();
    f.TDDevVentasDto.open();
    const int antes = auditLines().size();
    dialogs->answerYes();
    EXPECT_TRUE(f.TDDevVentasDto.deleteRecord());
    EXPECT_EQ(dialogs->shown().back().text, "Eliminar  Retención ");
    EXPECT_EQ(auditLines().size(), antes);
}

TEST_F(DocumentRulesTest, DisplayColumnsAreComputedOnlyWithTheBrowseGridHidden)
{
    factura("FV0001", 1);
    data::Dataset& ds = abrirVentas();
    data::Dataset& lineas = DatosF().TDVentas;
    PantallaFalsa pantalla{&ds, &lineas};
    pantalla.marcas["DBGdDatos"] = true;  // the list of documents is shown
    lineas.open();
    EXPECT_EQ(lineas.field("Nomarticulo").asString(), "");
    lineas.close();
    pantalla.marcas["DBGdDatos"] = false;
    lineas.open();
    EXPECT_EQ(lineas.field("Nomarticulo").asString(), "ARTICULO");
    // DEKARDEX stores columns of the same names as some display columns: read the calculated one
    const auto calculada = [&](const QString& nombre) {
        for (int i = lineas.fieldCount() - 1; i >= 0; --i)
            if (!lineas.fieldDef(i).isData() && lineas.fieldDef(i).name == nombre) return lineas.field(i).asString();
        return QStringLiteral("(no existe)");
    };
    EXPECT_EQ(calculada("destalla") + "/" + calculada("codbarra") + "/" + calculada("codarticulo"), "PEQUEÑA/7701/A1");
    EXPECT_TRUE(lineas.field("CODARTICULO").isNull());  // the stored column stays as it was
    pantalla.mostrada = false;
    lineas.close();
    lineas.open();
    EXPECT_EQ(lineas.field("Nomarticulo").asString(), "");
}

TEST_F(DocumentRulesTest, TheReasonOfADeletedInvoiceLineIsPickedByItsDescriptionAndStoredAsItsCode)
{
    factura("FV0001", 1);
    run("INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (1, '01', 'DAÑADO');"
        "INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (2, '02', 'NO LO QUISO')");
    struct Picker : SelectionForms {
        void mostrarSeleccion(const ListaSeleccion& lista) override
        {
            columnas.clear();
            for (const ColumnaSeleccion& c : lista.columnas) columnas << c.campo + "/" + c.titulo;
            GlobalC().gexporta = respuesta;
        }
        void mostrarCuentasTercero(const ListaSeleccion&) override {}
        QStringList columnas;
        QString respuesta;
    };
    auto picker = std::make_shared<Picker>();
    auto previous = setSelectionForms(picker);
    GlobalF().gPregMotEliArt = true;
    data::Dataset& ds = abrirVentas();
    data::Dataset& lineas = DatosF().TDVentas;
    lineas.open();
    ASSERT_TRUE(ds.locate("KARDEXID", 1));

    dialogs->answerYes();  // nothing picked: refused, nothing copied or deleted
    EXPECT_FALSE(lineas.deleteRecord());
    EXPECT_EQ(dialogs->shown().back().text, "No se puede eliminar Articulo,<br> no tiene motivo de eliminacion");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 1"), "1");

    picker->respuesta = "NO LO QUISO";
    dialogs->answerYes();
    EXPECT_FALSE(lineas.deleteRecord());
    GlobalF().gPregMotEliArt = false;
    setSelectionForms(previous);
    EXPECT_EQ(picker->columnas, QStringList({"DESCRIPCION/descripcion", "CODIGO/Codigo"}));
    EXPECT_EQ(q("SELECT CODDEV FROM DEKARDEXEL"), "02");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 1"), "0");
    // the invoice's line carried serials: they are named in its audit line
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Artículo A1 con lote/Serial S1 en Venta No. FV"));
}
