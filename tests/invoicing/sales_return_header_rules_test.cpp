// The sales return header's save rules over the screen's boxes: the period and fiscal year,
// the payment form that payment lines hold, the required parties, bank and reason, and the
// invoice returned, found by this save in this year's database or the previous year's; an
// edited return keeps its link to a previous year's invoice by its reference only.

#include <gtest/gtest.h>

#include "invoicing/sales_return_header_rules.h"
#include "sales_return_fixture.h"

using namespace qor;
using namespace qor::test;
using documentos::Rechazo;

namespace {

class SalesReturnHeaderTest : public SalesReturnFixture {
protected:
    std::optional<Rechazo> validar()
    {
        data::Dataset& ds = devoluciones();
        trabajo = {};
        return ventas::validarEncabezadoDevolucion(ds, ventas::entradasDevolucion(&pantalla),
                                                   ds.state() == data::DatasetState::Insert, trabajo);
    }
    QString mensaje()
    {
        const auto r = validar();
        return r ? r->mensaje : QString();
    }

    ventas::TrabajoDevolucion trabajo;
};

}  // namespace

TEST_F(SalesReturnHeaderTest, ANewReturnFollowsTheWorkingPeriodAnEditedOneRecomputesItsPeriod)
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
        nueva("1", "CO", QDate(ano, k.mes, 15));
        EXPECT_EQ(mensaje(), k.aceptada ? QString() : "Fecha no Corresponde al Periodo Actual");
    }
    // what an accepted header gets
    GlobalC().gperiodo = "00";
    data::Dataset& ds = nueva("1", "CO", QDate(ano, 1, 15));
    ds.field("FACTORCONV").setValue(0.0);
    ds.field("RETIVA").setValue(db::Value());
    pantalla.textos["EdDespachar"] = "NOESTA";
    EXPECT_EQ(mensaje(), "");
    EXPECT_DOUBLE_EQ(ds.field("FACTORCONV").asFloat(), 1.0);
    EXPECT_DOUBLE_EQ(ds.field("RETIVA").asFloat(), 0.0);
    EXPECT_EQ(ds.field("PERIODO").asString(), "01");
    EXPECT_EQ(ds.field("CLIENTE").asInteger(), 9);
    EXPECT_EQ(ds.field("VENDEDOR").asInteger(), 8);
    EXPECT_TRUE(ds.field("DESPACHAR_A").isNull());
    EXPECT_EQ(ds.field("MOTIVODEVID").asInteger(), 1);
    EXPECT_EQ(ds.field("BCOID").asInteger(), 3);
    EXPECT_EQ(trabajo.vigencia(), "");
    ds.cancel();

    // an edited return of another month is held to the fiscal year only, its period recomputed
    run(QString("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, CLIENTE, VENDEDOR, "
                "FORMAPAGO) VALUES (40, 1, 'DV', 'DV', '40', '%1-03-10', '05', 9, 8, 'CO')")
            .arg(ano));
    ds.close();
    ASSERT_TRUE(devoluciones().locate("KARDEXID", 40));
    ASSERT_TRUE(ds.edit());
    pantalla.textos["EdFecha"] = QDate(ano, 3, 10).toString("dd/MM/yyyy");
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(ds.field("PERIODO").asString(), "03");
    pantalla.textos["EdFecha"] = QDate(ano - 1, 3, 10).toString("dd/MM/yyyy");
    EXPECT_EQ(mensaje(), "Fecha no Corresponde al Año Fiscal de la Empresa");
    ds.cancel();
}

TEST_F(SalesReturnHeaderTest, RequiredBoxesAndThePaymentFormOfAReturnWithPaymentLines)
{
    struct Caso {
        const char* caja;
        const char* valor;
        const char* formaPago;
        QString mensaje;
    };
    const Caso casos[] = {
        {"EdMotivodev", "", "CO", "Motivo de Devolución NO EXISTE!!!"},
        {"EdMotivodev", "99", "CO", "Motivo de Devolución NO EXISTE!!!"},
        {"EdNitTer", "", "CO", "Cliente NO EXISTE!!!"},
        {"EdNitTer2", "", "CO", "Vendedor NO EXISTE!!!"},
        {"EdBanco", "", "CO", "Banco NO EXISTE!!!"},
        {"EdBanco", "", "CR", ""},  // a credit return needs no bank
        {"EdTipoFuente", "X9", "CO", "Tipo de Retención Fuente NO EXISTE!!!"},
        {"EdCodPrefijo", "ZZ", "CO", "Prefijo no Existe"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString("%1=%2 %3").arg(k.caja, k.valor, k.formaPago).toStdString());
        nueva("1", k.formaPago);
        pantalla.textos[k.caja] = k.valor;
        const auto r = validar();
        EXPECT_EQ(r ? r->mensaje : QString(), k.mensaje);
        if (r) EXPECT_EQ(r->control, k.caja);
    }
    devoluciones().cancel();
    pantalla.textos = cajas;

    // a stored return with payment lines keeps "MU" and cannot turn to cash or credit
    run(QString("INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO) VALUES (7, 'EF');"
                "INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, VENDEDOR, FORMAPAGO) "
                "VALUES (41, 1, 'DV', 'DV', '41', '%1', 9, 8, 'MU');"
                "INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (41, 7, 10);")
            .arg(hoy.toString("yyyy-MM-dd")));
    data::Dataset& ds = devoluciones();
    ds.close();
    ASSERT_TRUE(devoluciones().locate("KARDEXID", 41));
    ASSERT_TRUE(ds.edit());
    EXPECT_EQ(mensaje(), "");
    for (const char* forma : {"CO", "CR"}) {
        ds.field("FORMAPAGO").setValue(QString::fromLatin1(forma));
        ds.field("FECVENCE").setValue(QDateTime(hoy, QTime(0, 0)));
        EXPECT_EQ(mensaje(), "No puede Cambiar la forma de Pago porque ya existen detalles de pago") << forma;
    }
    ds.cancel();
}

TEST_F(SalesReturnHeaderTest, TheReturnedInvoiceIsTheCustomersInThisYearOrThePreviousOne)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD, FECHA, HORAASEN, CUFE)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP, '2024-05-02', '10:30', 'CUFE50');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (51, 1, 'FV', 'FV', '51', 7, 'MU', CURRENT_TIMESTAMP);
    )");
    auto devolucion = [&](const QString& factura, const QString& formaPago = "MU") -> data::Dataset& {
        pantalla.textos["EdNrofactura"] = factura;
        return nueva("1", formaPago);
    };
    data::Dataset& ds = devolucion("FV50");
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(trabajo.vigencia(), "AC");
    EXPECT_EQ(trabajo.factura, 50);
    EXPECT_EQ(trabajo.facturaTexto, "FV50");
    EXPECT_EQ(ds.field("CUFEFACTANT").asString(), "CUFE50");
    EXPECT_EQ(ds.field("PREFIJOFACTANT").asString(), "SETT");

    // no invoice: the electronic reference and the receivable are cleared
    devolucion("");
    ds.field("CUFEFACTANT").setValue("VIEJO");
    ds.field("DOCUID").setValue(5);
    EXPECT_EQ(mensaje(), "");
    EXPECT_TRUE(ds.field("CUFEFACTANT").isNull());
    EXPECT_TRUE(ds.field("DOCUID").isNull());
    EXPECT_FALSE(trabajo.factura);

    devolucion("FV51");
    EXPECT_EQ(mensaje(), "Factura no pertenece al tercero");
    devolucion("FV99");  // in neither database: no "AC" or "AN" to go by
    EXPECT_EQ(mensaje(), "Factura no Existe");
    EXPECT_EQ(trabajo.vigencia(), "");

    anoAnterior(R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
        INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (60, 1, 'FV', 'FV', '40', 30, 'CR', CURRENT_TIMESTAMP);
    )");
    // a credit invoice without a receivable in the comparative database asks before going on
    devolucion("FV40", "CR");
    dialogs->answerNo();
    auto r = validar();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "");
    EXPECT_EQ(dialogs->lastText(), "Factura Credito Ya fue Cancelado, Desea Continuar ");
    devolucion("FV40", "CR");
    dialogs->answerYes();
    EXPECT_EQ(mensaje(), "Factura Crédito no Existe en la Base de Datos ");
    run("INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SUCID, TIPOIE, SALDO, TERID) "
        "VALUES (77, 'FV', 'FV', '40', 1, 'I', 10, 9)");
    devolucion("FV40", "CR");
    dialogs->answerYes();
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(trabajo.vigencia(), "AN");
    EXPECT_EQ(trabajo.facturaActual(), std::nullopt);
    EXPECT_EQ(ds.field("DOCUID").asInteger(), 77);
    ds.cancel();
}

TEST_F(SalesReturnHeaderTest, AnEditedReturnOfAPreviousYearsInvoiceKeepsOnlyItsReferenceAndLogsItsChanges)
{
    anoAnterior(R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
        INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (60, 1, 'FV', 'FV', '43', 30, 'MU', CURRENT_TIMESTAMP);
    )");
    run(QString("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, VENDEDOR, FORMAPAGO, "
                "RETFTE, RETIVA, RETICA, RETCREE) VALUES (70, 1, 'DV', 'DV', '70', '%1', 7, 8, 'MU', 0, 0, 0, 0);"
                "INSERT INTO KARDEXSELF (KARDEXID, FACTID, NROFACTDEV) VALUES (70, 60, 'FV43');")
            .arg(hoy.toString("yyyy-MM-dd")));
    data::Dataset& ds = devoluciones();
    ASSERT_TRUE(ds.locate("KARDEXID", 70));
    ASSERT_TRUE(ds.edit());
    pantalla.textos["EdNrofactura"] = "FV43";
    const int antes = auditLines().size();
    EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
    EXPECT_FALSE(dialogs->pendingAnswers());
    EXPECT_EQ(q("SELECT COALESCE(FACTID, -1) || '|' || NROFACTDEV FROM KARDEXSELF WHERE KARDEXID = 70"), "-1|FV43");
    EXPECT_EQ(q("SELECT CLIENTE FROM KARDEX WHERE KARDEXID = 70"), "9");
    EXPECT_EQ(q("SELECT MOTIVODEVID FROM KARDEX WHERE KARDEXID = 70"), "1");
    const QStringList lineas = auditLines().mid(antes);
    EXPECT_EQ(lineas.filter("Cambia Cliente de la Devolución en Venta No. 70 de nit 700 a nit 900").size(), 1)
        << lineas.join(" / ").toStdString();
    EXPECT_EQ(lineas.filter("Cambia").size(), 1);
}

TEST_F(SalesReturnHeaderTest, AnEditedReturnWithoutLinesIsOfferedItsInvoicesAndAFailedLinkStopsTheSave)
{
    run(QString(R"(
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (4, '01', 'PRINCIPAL');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (20, 'A1', 'ARTICULO');
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, FECASENTAD)
          VALUES (50, 1, 'FV', 'FV', '50', 9, 'MU', CURRENT_TIMESTAMP);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, PRECIOBASE)
          VALUES (501, 50, 20, 4, 'D', '7', 2, 2, 100, 100);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, VENDEDOR, FORMAPAGO, OBSERV,
                            RETFTE, RETIVA, RETICA, RETCREE) VALUES (70, 1, 'DV', 'DV', '70', '%1', 9, 8, 'MU', 'ANTES', 0, 0, 0, 0);
    )")
            .arg(hoy.toString("yyyy-MM-dd")));
    GlobalF().gManBodPredDev = true;  // the edit's copy keeps each line's own warehouse
    data::Dataset& ds = devoluciones();
    pantalla.textos["EdNrofactura"] = "FV50";

    // the link to a refused invoice key: reported, and neither the header nor the link stays
    run("ALTER TABLE KARDEXSELF ADD CONSTRAINT CHK_PRUEBA CHECK (FACTID <> 50)");
    ASSERT_TRUE(ds.locate("KARDEXID", 70));
    ASSERT_TRUE(ds.edit());
    ds.field("OBSERV").setValue("DESPUES");
    dialogs->answerNo();
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Error);
    EXPECT_EQ(q("SELECT OBSERV FROM KARDEX WHERE KARDEXID = 70"), "ANTES");
    EXPECT_EQ(q("SELECT COUNT(*) FROM KARDEXSELF"), "0");
    ds.cancel();
    run("ALTER TABLE KARDEXSELF DROP CONSTRAINT CHK_PRUEBA");

    ASSERT_TRUE(ds.locate("KARDEXID", 70));
    ASSERT_TRUE(ds.edit());
    dialogs->answerYes();
    EXPECT_TRUE(ds.post()) << dialogs->lastText().toStdString();
    EXPECT_EQ(dialogs->lastText(), "Importar Articulos de la Factura a Devolver?");
    EXPECT_EQ(q("SELECT FACTID || '|' || NROFACTDEV FROM KARDEXSELF WHERE KARDEXID = 70"), "50|FV50");
    EXPECT_EQ(q("SELECT BODID || '|' || PRIORIDAD || '|' || CAST(CANMAT AS INTEGER) FROM DEKARDEX WHERE KARDEXID = 70"),
              "4|4|2");
    EXPECT_EQ(auditLines().filter("Insertar  Artículos automaticamente de la FV en Devolución en Venta No. DV70").size(), 1);

    // with lines, nothing more is asked or copied
    ASSERT_TRUE(ds.locate("KARDEXID", 70));
    ASSERT_TRUE(ds.edit());
    dialogs->clear();
    EXPECT_TRUE(ds.post());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 70"), "1");
}
