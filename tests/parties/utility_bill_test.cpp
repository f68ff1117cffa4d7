// The current utility bill of a subscriber computed headless on a seeded database: the
// line fields of its blocks, luxury consumption, the settings that cannot serve, the
// bound prefix lists, the history and chart, the receivables summary (overdue invoices,
// suspension, instalments, refinancing, advances) and the print through the report engine.

#include <gtest/gtest.h>

#include "app/report_fixture.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "parties/utility_bill.h"
#include "parties/utility_bill_report.h"
#include "platform/report/report.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"

using namespace qor;
using namespace qor::test;

namespace {

const QString CR = QString(QChar(13));

class UtilityBillTest : public ReportDbTest {
protected:
    void SetUp() override
    {
        ReportDbTest::SetUp();
        sql("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN')");
        sql("INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE, CR_CF, VRCOMERCIALIZACION, VRBARRIDO) "
            "VALUES (3, '03', 'ESTRATO 3', 1500, 700, 300)");
        sql("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CIUDANEID, CLASIFICAID, SN_ASEO2, CLIENTE) "
            "VALUES (100, 'S1', '9001', 'SUSCRIPTOR UNO', 7, 3, 'S', 'S')");
        int grupo = 901;
        for (const char* g : {"ACU", "ALC", "ASE", "OTR"})
            sql(QString("INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (%1, '%2', '%2')")
                    .arg(grupo++)
                    .arg(g));
        const char* items[][3] = {{"CF", "CARGO FIJO", "901"}, {"M3", "CONSUMO", "901"},
                                  {"INT", "INTERES", "901"},   {"ALC", "ALCANTARILLADO", "902"},
                                  {"ASE", "ASEO", "903"},      {"MED", "MEDIDOR", "904"}};
        int matid = 901;
        for (const auto& i : items)
            sql(QString("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID) VALUES (%1, '%2', '%3', %4)")
                    .arg(matid++)
                    .arg(i[0], i[1], i[2]));
        sql("INSERT INTO KARDEX (KARDEXID, CLIENTE, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, PERIODO, "
            "PERIODO_FACT, FECVENCE, LECTACT, CONSUMO, TOTAL) VALUES (200, 100, 'FV', 'SP', '00000077', "
            "'2026-05-15', '2026-05-15', '05', '202605', '2026-05-30', 1200, 20, 40501)");
        linea(901, 1, 5000, 5000);       // water fixed charge, quantity 1
        linea(902, 20, 1000, 20000);     // water consumption
        linea(904, 1, 8000.5, 8000.5);   // sewer: a half rounds to the even 8000
        linea(905, 2, 3000.75, 6001.5);  // cleaning: 6002
        linea(906, 1, 1500, 1500);       // another item
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, const char*>>{{"PERS_ACUEDUCTO", "ACU"},
                                                                        {"PERS_ALCANTARILLADO", "ALC"},
                                                                        {"PERS_ASEO", "ASE"},
                                                                        {"GFACTVENC_SP", "2"},
                                                                        {"GPERIODOSGRAFICO_SP", "4"},
                                                                        {"GSUSPENSION_SP", "SUSPENSION 5 DIAS"},
                                                                        {"GArtSP", "M3"},
                                                                        {"GCARGOFIJOACU", "CF"},
                                                                        {"GINTERESACU", "INT"}})
            SettingsStore::GrabaVar(k, v);
        concepto(1, "CAR", "CARTERA", "I");
        concepto(2, "REF", "REFINANCIACION", "I");
        concepto(3, "IA", "ANTICIPO", "I");
    }

    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static void linea(int matid, double cantidad, double precio, double valor)
    {
        sql(QString(
                "INSERT INTO DEKARDEX (KARDEXID, MATID, CANLISTA, PRECIOLISTA, PARCVTA) VALUES (200, %1, %2, %3, %4)")
                .arg(matid)
                .arg(cantidad)
                .arg(precio)
                .arg(valor));
    }
    static void concepto(int id, const char* codigo, const char* nombre, const char* tipo)
    {
        sql(QString("INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE) VALUES (%1, '%2', '%3', '%4')")
                .arg(id)
                .arg(codigo, nombre, tipo));
    }
    // A posted receivable document of the subscriber with its instalments (due date, balance).
    static void documento(int docuid, const char* prefijo, const char* fecha,
                          std::initializer_list<std::pair<const char*, double>> cuotas, int concid = 1)
    {
        sql(QString("INSERT INTO DOCUMENTO (DOCUID, TERID, CODPREFIJO, NUMERO, FECHA, FECASENT, TIPOIE, NROCUOTAS) "
                    "VALUES (%1, 100, '%2', '%1', '%3', '%3', 'I', %4)")
                .arg(docuid)
                .arg(prefijo, fecha)
                .arg(cuotas.size()));
        int item = 1;
        for (const auto& [vence, saldo] : cuotas)
            sql(QString("INSERT INTO DEDOCUM (DOCUID, TERID, CONCID, ITEM, FECVENCE, VALOR, SALVAL) "
                        "VALUES (%1, 100, %2, '%3', '%4', %5, %5)")
                    .arg(docuid)
                    .arg(concid)
                    .arg(item++, 3, 10, QChar('0'))
                    .arg(vence)
                    .arg(saldo));
    }
    FacturaCarteraActual factura()
    {
        std::optional<FacturaCarteraActual> f = UtilityBill::FacturaCarteraAct(100);
        EXPECT_TRUE(f.has_value()) << dialogs->lastText().toStdString();
        return f.value_or(FacturaCarteraActual());
    }
    static QStringList lineas(const QString& campo) { return campo.split(CR); }
};

}  // namespace

TEST_F(UtilityBillTest, BlocksKeepTheirFourLineFieldsInStepAndRoundTotalsHalfToEven)
{
    const FacturaCarteraActual f = factura();
    EXPECT_EQ(f.valor("NOMBRE"), "SUSCRIPTOR UNO");
    EXPECT_EQ(f.valor("CIUDAD"), "MEDELLIN");
    EXPECT_EQ(f.valor("ESTRATO"), "ESTRATO 3");
    EXPECT_EQ(f.valor("FECHA"), "15/05/2026");
    EXPECT_EQ(f.valor("CR_CF"), "1500");
    // the fixed charge (quantity 1) leaves its quantity and unit price lines empty
    EXPECT_EQ(f.valor("ACU1"), CR + "20" + CR);
    EXPECT_EQ(f.valor("ACU2"), "CARGO FIJO" + CR + "CONSUMO" + CR);
    EXPECT_EQ(f.valor("ACU3"), CR + TLib::Formatotxt("#,###,###,###.##", 1000) + CR);
    EXPECT_EQ(f.valor("ACU4"),
              TLib::Formatotxt("#,###,###,###", 5000) + CR + TLib::Formatotxt("#,###,###,###", 20000) + CR);
    for (const char* b : {"ACU", "ALC", "ASE", "OTR"})
        for (int i = 2; i <= 4; ++i)
            EXPECT_EQ(lineas(f.valor(QString(b) + "1")).size(), lineas(f.valor(QString(b) + QString::number(i))).size())
                << b << i;
    EXPECT_EQ(f.valor("ACU5"), "25000");
    EXPECT_EQ(f.valor("ALC5"), "8000");
    EXPECT_EQ(f.valor("ASE5"), "6002");
    EXPECT_EQ(f.valor("ASE1"), "2" + CR);
    EXPECT_EQ(f.valor("OTR2"), "MEDIDOR" + CR);
    EXPECT_EQ(f.valor("OTR5"), "0");  // other items count in no total outside luxury mode
    EXPECT_EQ(f.valor("SUBTOTAL1"), "39002");
    EXPECT_EQ(f.valor("TOTAL"), "39002");
    // the cleaning components the subscriber's flags take from his classification
    EXPECT_EQ(f.valor("VRCOMERCIALIZACION"), "700");
    EXPECT_EQ(f.valor("VRBARRIDO"), "0");
    EXPECT_EQ(f.valor("FECVENCE"), "30/05/2026");
    EXPECT_EQ(f.valor("FECSUSPE"), "");
    EXPECT_EQ(f.valor("NROFACTVENC"), "0");
    EXPECT_TRUE(dialogs->texts().empty());
}

TEST_F(UtilityBillTest, LuxuryModeSplitsConsumptionAtTheLimits)
{
    SettingsStore::GrabaVar("GCHKCONSUNTUARIO_SP", "S");
    SettingsStore::GrabaVar("GCONSBASICO_SP", "20");
    SettingsStore::GrabaVar("GCONSUNTUARIO_SP", "40");
    FacturaCarteraActual f = factura();  // 20 m3: exactly the basic limit
    EXPECT_EQ(f.valor("ACU11"), "20");
    EXPECT_EQ(f.valor("ACU42"), "20000.00");
    EXPECT_EQ(f.valor("ACU12"), "");
    EXPECT_EQ(f.valor("ACU13"), "");
    EXPECT_EQ(f.valor("ACU21"), "ACUEDUCTO");
    EXPECT_EQ(f.valor("ACU41"), "5000.00");
    // the other item joins the others total and the luxury lines
    EXPECT_EQ(f.valor("OTR21"), "MEDIDOR" + CR);
    EXPECT_EQ(f.valor("OTR41"), "1500.00" + CR);
    EXPECT_EQ(f.valor("OTR5"), "1500");

    sql("UPDATE DEKARDEX SET CANLISTA = 41, PARCVTA = 41000 WHERE MATID = 902");
    f = factura();  // one cubic metre above the complementary limit
    EXPECT_EQ(f.valor("ACU11"), "20");
    EXPECT_EQ(f.valor("ACU42"), "20000.00");
    EXPECT_EQ(f.valor("ACU12"), "20");  // the whole span between the limits
    EXPECT_EQ(f.valor("ACU43"), "20000.00");
    EXPECT_EQ(f.valor("ACU13"), "1");
    EXPECT_EQ(f.valor("ACU44"), "1000.00");

    SettingsStore::GrabaVar("GCONSUNTUARIO_SP", "cuarenta");
    EXPECT_FALSE(UtilityBill::FacturaCarteraAct(100));
    EXPECT_EQ(dialogs->lastText(), " Debe Asignar Consumo Basico y Consumo Suntuario en " + CR +
                                       " Configuraciones/Generales/Servicios Publicos !!!");
}

TEST_F(UtilityBillTest, SettingsThatCannotServeStopWithTheirMessage)
{
    struct Caso {
        const char* clave;
        const char* valor;
        const char* nombrado;
    };
    for (const Caso& c :
         {Caso{"GPERIODOSGRAFICO_SP", "7", "GPERIODOSGRAFICO_SP"},
          Caso{"GPERIODOSGRAFICO_SP", "", "GPERIODOSGRAFICO_SP"}, Caso{"GFACTVENC_SP", "dos", "GFACTVENC_SP"}}) {
        SettingsStore::GrabaVar("GPERIODOSGRAFICO_SP", "4");
        SettingsStore::GrabaVar("GFACTVENC_SP", "2");
        SettingsStore::GrabaVar(c.clave, c.valor);
        dialogs->clear();
        EXPECT_FALSE(UtilityBill::FacturaCarteraAct(100)) << c.clave << "=" << c.valor;
        EXPECT_TRUE(dialogs->lastText().contains(c.nombrado)) << dialogs->lastText().toStdString();
    }
    SettingsStore::GrabaVar("GPERIODOSGRAFICO_SP", "4");
    SettingsStore::GrabaVar("GCHKMOSINTERESMORA_SP", "S");
    EXPECT_FALSE(UtilityBill::FacturaCarteraAct(100));
    EXPECT_EQ(dialogs->lastText(), " Debes Asignar Algun Concepto de Interes En " + CR +
                                       " Configuraciones/Generales/Servicios Publicos !!!");
}

TEST_F(UtilityBillTest, HistoryAndChartFollowThePeriodsSetting)
{
    for (int m = 1; m <= 5; ++m)
        sql(QString("INSERT INTO LECTURA (TERID, ANO, PERIODO, CANT, VALOR) VALUES (100, '2026', '%1', %2, %3)")
                .arg(m, 2, 10, QChar('0'))
                .arg(10 + m)
                .arg(1000 + m));
    sql("INSERT INTO KARDEX (KARDEXID, CLIENTE, CODCOMP, FECHA, PERIODO_FACT, TOTAL) "
        "VALUES (150, 100, 'FV', '2026-04-15', '202604', 33000)");
    FacturaCarteraActual f = factura();
    ASSERT_EQ(f.grafico.size(), 4u);  // periods before the bill's
    EXPECT_EQ(f.grafico[0].mes, "ABRIL");
    EXPECT_EQ(f.grafico[3].mes, "ENERO");
    EXPECT_EQ(f.grafico[0].clave, "202604");
    EXPECT_EQ(f.valor("LECTURA1"), "1004");
    EXPECT_EQ(f.valor("CONSUMO1"), "14");
    EXPECT_EQ(f.valor("TOTAL1"), "33000");
    EXPECT_EQ(f.valor("CONSUMO4"), "11");
    EXPECT_EQ(f.valor("CONSUMO5"), "");

    SettingsStore::GrabaVar("GPERIODOSGRAFICO_SP", "5");
    SettingsStore::GrabaVar("GCHKCONSUMOACTUAL_SP", "S");  // the bill's own period joins
    f = factura();
    ASSERT_EQ(f.grafico.size(), 5u);
    EXPECT_EQ(f.grafico[0].mes, "MAY");
    EXPECT_EQ(f.valor("CONSUMO5"), "11");

    SettingsStore::GrabaVar("GPERIODOSGRAFICO_SP", "6");
    f = factura();
    EXPECT_TRUE(f.graficoConFecha);
    EXPECT_EQ(f.grafico[0].fecha, QDate(2026, 5, 1));
}

TEST_F(UtilityBillTest, PrefixListsAreBoundConditionsAndAnEmptyOneDropsIt)
{
    documento(301, "FA", "2026-03-01", {{"2026-03-30", 100}});
    documento(302, "RF", "2026-03-02", {{"2026-03-30", 200}});
    documento(303, "XX", "2026-03-03", {{"2026-03-30", 400}});
    EXPECT_EQ(factura().valor("NROFACTVENC"), "3");
    SettingsStore::GrabaVar("GPREFIJOSDOC_SP", "FA");
    EXPECT_EQ(factura().valor("NROFACTVENC"), "1");
    SettingsStore::GrabaVar("GPREFIJOSDOC_SP", "FA,X'X,");  // a quote is only part of a value
    FacturaCarteraActual f = factura();
    EXPECT_EQ(f.valor("NROFACTVENC"), "1");
    EXPECT_TRUE(f.valor("OTR2").startsWith("MEDIDOR" + CR + "FACTURAS VENCIDAS " + CR));
    EXPECT_EQ(lineas(f.valor("OTR4"))[1], "100");

    // refinancing on: the groups keep the documents outside the refinancing prefixes
    SettingsStore::GrabaVar("GCHKCONREFINANCIACION_SP", "S");
    const auto grupos = [&](const FacturaCarteraActual& fa) {
        QStringList l;
        for (const QString& s : lineas(fa.valor("OTR4")).mid(1))
            if (!s.isEmpty()) l << s.trimmed();
        return l;
    };
    SettingsStore::GrabaVar("GCONCEPTOSREF_SP", "RF");
    f = factura();
    // the overdue FA, then FA and XX grouped, then the RF summary
    EXPECT_EQ(grupos(f), QStringList({"100", "100", "400", "200"}));
    EXPECT_TRUE(f.valor("OTR2").contains("REFINANCIACION "));
    SettingsStore::GrabaVar("GCONCEPTOSREF_SP", "RF,XX");
    f = factura();
    EXPECT_EQ(grupos(f), QStringList({"100", "100", "600"}));  // FA alone, the summary over RF and XX
}

TEST_F(UtilityBillTest, OverdueInvoicesAndTheSuspensionNotice)
{
    documento(301, "FA", "2026-03-01", {{"2026-03-30", 100}});
    FacturaCarteraActual f = factura();
    EXPECT_EQ(f.valor("NROFACTVENC"), "1");
    EXPECT_EQ(f.valor("FECSUSPE"), "");
    EXPECT_EQ(f.valor("OTR6").left(1), CR);  // the overdue line's mark is empty
    documento(302, "FA", "2026-04-01", {{"2026-04-30", 50}});
    f = factura();  // exactly GFACTVENC_SP overdue invoices
    EXPECT_EQ(f.valor("NROFACTVENC"), "2");
    EXPECT_EQ(f.valor("FECSUSPE"), "SUSPENSION 5 DIAS");
    EXPECT_EQ(f.valor("FECVENCE"), "INMEDIATO");
    EXPECT_EQ(f.valor("SUBTOTAL2"), "300");  // 150 overdue + 150 of their instalments
    EXPECT_EQ(f.valor("OTR5"), "300");
    EXPECT_EQ(f.valor("TOTAL"), "39302");
}

TEST_F(UtilityBillTest, InstalmentsRefinancingAndAdvances)
{
    // a document of the bill date itself: not overdue, its instalment falls due on the bill date
    documento(310, "CU", "2026-05-15", {{"2026-05-15", 70}, {"2026-06-15", 30}});
    FacturaCarteraActual f = factura();
    EXPECT_EQ(f.valor("OTR2"), "MEDIDOR" + CR + "CARTERA (Saldo:30)" + CR);
    EXPECT_EQ(lineas(f.valor("OTR1"))[1], "1");
    SettingsStore::GrabaVar("GCHKCONREFINANCIACION_SP", "S");
    SettingsStore::GrabaVar("GCONCEPTOSREF_SP", "RF");
    f = factura();  // with refinancing on it is still to fall due
    EXPECT_FALSE(f.valor("OTR2").contains("CARTERA"));

    // two concepts and five instalments: 2.5 rounds away from zero to 3
    documento(320, "RF", "2026-01-01", {{"2026-02-01", 10}, {"2026-03-01", 10}, {"2026-04-01", 10}}, 1);
    documento(321, "RF", "2026-01-02", {{"2026-02-01", 5}, {"2026-03-01", 5}}, 2);
    sql("UPDATE DOCUMENTO SET FECHA = '2026-05-20' WHERE DOCUID IN (320, 321)");  // not overdue invoices
    f = factura();
    const QStringList d = lineas(f.valor("OTR2"));
    const int i = int(d.indexOf("REFINANCIACION "));
    ASSERT_GE(i, 0) << f.valor("OTR2").toStdString();
    EXPECT_EQ(lineas(f.valor("OTR1"))[i], "3");
    EXPECT_EQ(lineas(f.valor("OTR4"))[i], "40");

    // advances only: a receipt of concept IA before the bill
    sql("INSERT INTO RECIBO (RECIBOID, TERID, FECHA, FECASENT, NETO) VALUES (400, 100, '2026-05-01', '2026-05-01', "
        "900)");
    sql("INSERT INTO DERECIBO (RECIBOID, CONCID, VALOR) VALUES (400, 3, 900)");
    const qint64 antes = f.valor("TOTAL").toLongLong();
    f = factura();
    EXPECT_EQ(f.valor("SALDOFAVOR"), "-900");
    EXPECT_EQ(f.valor("VANTICIPOS"), "900");
    EXPECT_EQ(f.valor("TOTAL").toLongLong(), antes - 900);
    EXPECT_EQ(f.valor("FECPAGOANT"), "01/05/2026");
    EXPECT_EQ(f.valor("PAGOANT"), "900");
}

TEST_F(UtilityBillTest, NoPostedDocumentGetsAClearMessageAndPaymentsOnlyWarn)
{
    sql("INSERT INTO KARDEX (KARDEXID, CLIENTE, CODCOMP, FECHA) VALUES (250, 100, 'FV', '2026-06-15')");
    EXPECT_FALSE(UtilityBillReport::FacturaCarteraAct(100));
    EXPECT_EQ(
        dialogs->lastText(),
        "El Tercero SUSCRIPTOR UNO no tiene una factura asentada: no hay Factura de la Cartera Actual que imprimir");
    EXPECT_EQ(count(), 0u);
    sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (101, 'S2', 'SIN FACTURA')");
    EXPECT_FALSE(UtilityBill::FacturaCarteraAct(101));

    sql("DELETE FROM KARDEX WHERE KARDEXID = 250");
    sql("INSERT INTO RECIBO (RECIBOID, TERID, FECHA, FECASENT, NETO) VALUES (401, 100, '2026-05-20', '2026-05-20', "
        "5000)");
    dialogs->clear();
    EXPECT_TRUE(UtilityBillReport::FacturaCarteraAct(100));
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"El usuario Tiene Registro de Pagos ..."});
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().kind, report::RecordingReportRenderer::Output::Kind::Preview);
    EXPECT_TRUE(texts().join('\n').contains("SUSCRIPTOR UNO"));
}

TEST_F(UtilityBillTest, TheSeededBillRendersToPdf)
{
    const FacturaCarteraActual f = factura();
    UtilityBillReport::Datos d = UtilityBillReport::datos(f);
    report::Report rep;
    rep.loadFromFile(QString(QOR_SOURCE_LAYOUTS) + "/RepF_FacturaCarActual.fr3");
    rep.setDataset("Data", d.factura.get());
    rep.setDataset("Data1", d.grafico.get());
    rep.exportPdf(folder.file("factura.pdf"));
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(shown().kind, report::RecordingReportRenderer::Output::Kind::Pdf);
    const QString todo = texts().join('\n');
    for (const char* t : {"SUSCRIPTOR UNO", "CARGO FIJO", "CONSUMO", "MEDIDOR", "TOTAL A PAGAR: 39002"})
        EXPECT_TRUE(todo.contains(t)) << t << "\n" << todo.toStdString();
}

TEST_F(UtilityBillTest, ClaimsArrearsAndTheLastPaymentWithoutAdvances)
{
    concepto(4, "MORA", "INTERES DE MORA", "I");
    documento(301, "FA", "2026-03-01", {{"2026-03-30", 100}});
    documento(302, "FA", "2026-03-02", {{"2026-03-30", 60}});
    documento(303, "FA", "2026-03-03", {{"2026-03-30", 25}}, 4);
    sql("UPDATE DOCUMENTO SET FECRECLAMO = '2026-04-01' WHERE DOCUID = 302");
    SettingsStore::GrabaVar("GCHKMOSTRARRECLAMACION_SP", "S");
    SettingsStore::GrabaVar("GCHKMOSINTERESMORA_SP", "S");
    SettingsStore::GrabaVar("GCONCEPTOMORA_SP", "MORA");
    // receipts: one paid through the bank of adjustments, one of an advance, one plain
    sql("INSERT INTO BANCO (BCOID, CODIGO, NOMBRE) VALUES (801, 'AJU', 'AJUSTES')");
    sql("INSERT INTO BANCO (BCOID, CODIGO, NOMBRE) VALUES (802, 'B1', 'BANCO UNO')");
    const auto recibo = [](int id, const char* fecha, double neto, int bcoid, int concid) {
        sql(QString("INSERT INTO RECIBO (RECIBOID, TERID, NUMERO, FECHA, NETO) VALUES (%1, 100, '%1', '%2', %3)")
                .arg(id)
                .arg(fecha)
                .arg(neto));
        sql(QString("INSERT INTO DERECIFP (RECIBOID, BCOID, VALOR) VALUES (%1, %2, %3)").arg(id).arg(bcoid).arg(neto));
        sql(QString("INSERT INTO DERECIBO (RECIBOID, CONCID, VALOR) VALUES (%1, %2, %3)")
                .arg(id)
                .arg(concid)
                .arg(neto));
    };
    recibo(410, "2026-04-10", 111, 802, 1);
    recibo(411, "2026-04-20", 222, 801, 1);
    recibo(412, "2026-04-25", 333, 802, 3);
    FacturaCarteraActual f = factura();
    EXPECT_EQ(f.valor("NROFACTVENC"), "3");  // the claimed invoice still counts among the overdue
    EXPECT_EQ(f.valor("NROFACTREC"), "1");
    EXPECT_EQ(f.valor("TOTFACTREC"), "60");
    EXPECT_EQ(lineas(f.valor("OTR4"))[1], "125");  // the overdue balance leaves the claimed one out
    EXPECT_EQ(f.valor("MORA"), "25");
    EXPECT_EQ(f.valor("PAGOANT"), "333");  // the latest receipt with concept lines
    SettingsStore::GrabaVar("GCHKEXCLUIRANTICIPOS_SP", "S");
    SettingsStore::GrabaVar("GEXCLUIRBCOAJUSTES_SP", "AJU");
    f = factura();
    EXPECT_EQ(f.valor("PAGOANT"), "111");  // neither the advance nor the bank of adjustments
    EXPECT_EQ(f.valor("FECPAGOANT"), "10/04/2026");
}
