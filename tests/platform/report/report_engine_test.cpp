#include <gtest/gtest.h>

#include "platform/report/display_format.h"
#include "platform/report/expression.h"
#include "platform/report/layout_reader.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/sample_reports.h"
#include "platform/report/test_rows.h"

using namespace qor;
using qor::report::Report;

namespace {

Report ventasPorZona(test::TestRows& rows)
{
    Report r;
    r.setLayout(report::readLayout(test::ventasPorZonaXml(), QStringLiteral("ventas.xml")));
    r.setDataset(QStringLiteral("Datos"), &rows);
    r.setValueCallback([](const QString& name) -> std::optional<db::Value> {
        if (name == QLatin1String("vnomemp")) return db::Value(QStringLiteral("EMPRESA DE PRUEBA S.A.S."));
        return std::nullopt;
    });
    return r;
}

int indexOf(const QStringList& texts, const QString& text)
{
    return int(texts.indexOf(text));
}

}  // namespace

TEST(ReportEngine, GroupsPrintHeadersFootersAndSumsInOrder)
{
    test::TestRows rows = test::ventasPorZonaRows();
    Report r = ventasPorZona(rows);
    const report::PreparedReport p = r.prepare();
    const QStringList t = p.texts();

    EXPECT_EQ(t.first(), QStringLiteral("EMPRESA DE PRUEBA S.A.S."));
    EXPECT_EQ(t.count(QStringLiteral("Zona NORTE")), 1);
    EXPECT_EQ(t.count(QStringLiteral("Cliente ALFA-NORTE")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Total cliente ALFA-NORTE: 6,003.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total cliente BETA-SUR: 6,003.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total zona NORTE: 12,006.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total zona SUR: 12,006.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total general: 24,012.00 en 12 documentos")));
    EXPECT_TRUE(t.contains(QStringLiteral("3,001.50")));

    // the inner footer closes before the outer one, each after its last row
    const int lastRowNorte = indexOf(t, QStringLiteral("Doc FV6"));
    EXPECT_LT(lastRowNorte, indexOf(t, QStringLiteral("Total cliente BETA-NORTE: 6,003.00")));
    EXPECT_LT(indexOf(t, QStringLiteral("Total cliente BETA-NORTE: 6,003.00")), indexOf(t, QStringLiteral("Total zona NORTE: 12,006.00")));
    EXPECT_LT(indexOf(t, QStringLiteral("Total zona NORTE: 12,006.00")), indexOf(t, QStringLiteral("Zona SUR")));
}

TEST(ReportEngine, PageFooterShowsPageOfPageCount)
{
    test::TestRows rows = test::ventasPorZonaRows();
    Report r = ventasPorZona(rows);
    const report::PreparedReport p = r.prepare();
    ASSERT_GE(p.pageCount(), 2);
    for (int i = 0; i < p.pageCount(); ++i) {
        const QStringList t = p.texts(i);
        EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(p.pageCount()))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("Ventas por zona y cliente"))) << "page header on page " << i;
    }
    // the title only on the first page; nothing printed below the page footer's top
    EXPECT_FALSE(p.texts(1).contains(QStringLiteral("EMPRESA DE PRUEBA S.A.S.")));
    for (const report::PreparedPage& page : p.pages)
        for (const report::PreparedItem& item : page.items)
            if (!item.text.startsWith(QStringLiteral("Página"))) {
                EXPECT_LE(item.rect.bottom(), 120 - 10 - 6 + 1e-6) << item.text.toStdString();
            }
}

TEST(ReportEngine, HooksHideBandsAndMoveObjectsByName)
{
    test::TestRows rows = test::ventasPorZonaRows();
    Report r = ventasPorZona(rows);
    int detailCalls = 0;
    r.setBeforePrint([&](report::PrintEvent& e) {
        if (e.name == QLatin1String("GroupFooter2")) e.setVisible(false);
        if (e.name == QLatin1String("MasterData1")) {
            ++detailCalls;
            // the data band is shown for customer ALFA only: the hook reads the current row
            e.setVisible(rows.value(QStringLiteral("CLIENTE")).asString().startsWith(QLatin1String("ALFA")));
        }
        if (e.name == QLatin1String("TituloZona")) e.object->rect.moveLeft(40);
    });
    const report::PreparedReport p = r.prepare();
    const QStringList t = p.texts();
    EXPECT_FALSE(t.join(QLatin1Char('|')).contains(QStringLiteral("Total cliente")));
    EXPECT_TRUE(t.contains(QStringLiteral("Doc FV1")));
    EXPECT_FALSE(t.contains(QStringLiteral("Doc FV4")));  // a BETA row
    // hidden rows are not summed
    EXPECT_TRUE(t.contains(QStringLiteral("Total zona NORTE: 6,003.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total general: 12,006.00 en 6 documentos")));
    EXPECT_EQ(detailCalls % 12, 0);
    for (const report::PreparedItem& item : p.pages.front().items)
        if (item.objectName == QLatin1String("TituloZona")) {
            EXPECT_DOUBLE_EQ(item.rect.left(), 10 + 40);
        }
    // the hooks changed a copy: the layout itself is as loaded
    EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("TituloZona"))->rect.left(), 0);
}

TEST(ReportEngine, VariablesComeFromCallbackThenFromTheReport)
{
    test::TestRows rows({QStringLiteral("N")}, {{db::Value(2)}, {db::Value(3)}});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="v">
      <band type="masterdata" name="M" dataset="Datos" height="5">
        <text x="0" y="0" w="100" h="5">[vdoble] [vfijo] [vnada]|</text>
      </band></qor-report>)", QStringLiteral("v")));
    r.setDataset(QStringLiteral("Datos"), &rows);
    r.setVariable(QStringLiteral("vfijo"), db::Value(QStringLiteral("F")));
    r.setVariable(QStringLiteral("vdoble"), db::Value(QStringLiteral("no usado")));
    r.setValueCallback([&](const QString& name) -> std::optional<db::Value> {
        if (name == QLatin1String("vdoble")) return db::Value(rows.value(QStringLiteral("N")).asInteger() * 2);
        return std::nullopt;
    });
    EXPECT_EQ(r.prepare().texts(), (QStringList{QStringLiteral("4 F |"), QStringLiteral("6 F |")}));
}

TEST(ReportEngine, ChildBandsStretchingTextAndPictures)
{
    test::TestRows rows({QStringLiteral("OBS")}, {{db::Value(QString(300, QLatin1Char('x')))}});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="c">
      <band type="masterdata" name="M" dataset="Datos" height="5" stretch="true">
        <text name="Obs" x="0" y="0" w="40" h="5" stretch="true">[Datos."OBS"]</text>
        <picture name="Logo" x="50" y="0" w="10" h="10"/>
      </band>
      <band type="child" name="Hijo" parent="M" height="5"><text x="0" y="0" w="40" h="5">debajo</text></band>
      </qor-report>)", QStringLiteral("c")));
    r.setDataset(QStringLiteral("Datos"), &rows);
    r.setPicture(QStringLiteral("Logo"), QByteArray("imagen"));
    const report::PreparedReport p = r.prepare();
    const auto& items = p.pages.front().items;
    const auto obs = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.objectName == QLatin1String("Obs"); });
    const auto child = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.text == QLatin1String("debajo"); });
    ASSERT_NE(obs, items.end());
    ASSERT_NE(child, items.end());
    EXPECT_GT(obs->rect.height(), 10);
    EXPECT_GE(child->rect.top(), obs->rect.bottom() - 1e-6);
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) {
        return i.kind == report::PreparedItem::Kind::Picture && i.picture == "imagen";
    }));
    EXPECT_THROW(r.setPicture(QStringLiteral("NoExiste"), {}), report::ReportError);
}

TEST(ReportEngine, QrAndBarcodesBecomeBars)
{
    test::TestRows rows({QStringLiteral("CUFE"), QStringLiteral("COD")}, {{db::Value(QStringLiteral("abc123")), db::Value(QStringLiteral("7701234567897"))}});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="q">
      <band type="masterdata" name="M" dataset="Datos" height="40">
        <qr name="QR" x="0" y="0" w="30" h="30" level="M">https://dian/[Datos."CUFE"]</qr>
        <barcode name="Barras" x="40" y="0" w="50" h="20" type="ean13">[Datos."COD"]</barcode>
      </band></qor-report>)", QStringLiteral("q")));
    r.setDataset(QStringLiteral("Datos"), &rows);
    const report::PreparedReport p = r.prepare();
    int bars = 0;
    for (const auto& item : p.pages.front().items) {
        if (item.kind != report::PreparedItem::Kind::Bars) continue;
        ++bars;
        EXPECT_GT(item.bars.size(), 20u);
        for (const QRectF& b : item.bars) EXPECT_TRUE(item.rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(b)) << item.objectName.toStdString();
    }
    EXPECT_EQ(bars, 2);
    EXPECT_TRUE(p.texts().contains(QStringLiteral("7701234567897")));  // the human-readable line

    r.findObject(QStringLiteral("Barras"))->symbology = QStringLiteral("inventado");
    EXPECT_THROW(r.prepare(), report::ReportError);
}

TEST(ReportEngine, LayoutAndDataErrorsSayWhatIsWrong)
{
    EXPECT_THROW(report::readLayout("<Report><Page/></Report>", QStringLiteral("otro.fr3")), report::ReportError);
    try {
        report::readLayout("<qor-report><band type=\"cuerpo\"/></qor-report>", QStringLiteral("x.fr3"));
        FAIL();
    } catch (const report::ReportError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("x.fr3")));
        EXPECT_TRUE(e.text().contains(QStringLiteral("cuerpo")));
    }
    EXPECT_THROW(report::readLayout("<qor-report><band type=\"masterdata\" name=\"M\"/></qor-report>", QStringLiteral("y")),
                 report::ReportError);

    test::TestRows rows({QStringLiteral("A")}, {{db::Value(1)}});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="e"><band type="masterdata" name="M" dataset="Datos" height="5">
        <text x="0" y="0" w="10" h="5">[Datos."B"]</text></band></qor-report>)", QStringLiteral("e")));
    EXPECT_THROW(r.prepare(), report::ReportError);  // no dataset given
    r.setDataset(QStringLiteral("Datos"), &rows);
    try {
        r.prepare();
        FAIL();
    } catch (const report::ReportError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("\"B\"")));
    }
}

TEST(ReportEngine, EmptyDatasetPrintsNoDataBands)
{
    test::TestRows rows({QStringLiteral("A")}, {});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="e">
        <band type="header" name="H" height="5"><text x="0" y="0" w="10" h="5">encabezado</text></band>
        <band type="masterdata" name="M" dataset="Datos" height="5"><text x="0" y="0" w="10" h="5">[Datos."A"]</text></band>
        <band type="summary" name="S" height="5"><text x="0" y="0" w="10" h="5">[SUM(Datos."A")]</text></band>
        </qor-report>)", QStringLiteral("e")));
    r.setDataset(QStringLiteral("Datos"), &rows);
    EXPECT_EQ(r.prepare().texts(), QStringList{QStringLiteral("0")});
}

TEST(ReportEngine, TextExportPutsTextsOnACharacterGrid)
{
    test::TestRows rows({QStringLiteral("N"), QStringLiteral("V")}, {{db::Value(QStringLiteral("UNO")), db::Value(5.0)},
                                                                     {db::Value(QStringLiteral("DOS")), db::Value(12.5)}});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="t">
        <page width="100" height="60" left="0" top="0" right="0" bottom="0"/>
        <band type="masterdata" name="M" dataset="Datos" height="4.2333">
          <text x="0" y="0" w="25.4" h="4">[Datos."N"]</text>
          <text x="25.4" y="0" w="25.4" h="4" align="right" format="0.00">[Datos."V"]</text>
        </band></qor-report>)", QStringLiteral("t")));
    r.setDataset(QStringLiteral("Datos"), &rows);
    const QString text = report::exportText(r.prepare());
    // the amounts end at column 20 (50.8 mm at 2.54 mm a character)
    EXPECT_EQ(text, QStringLiteral("UNO") + QString(13, QLatin1Char(' ')) + QStringLiteral("5.00\r\nDOS") +
                        QString(12, QLatin1Char(' ')) + QStringLiteral("12.50\r\n\f"));
}

TEST(ReportEngine, TextObjectsShowValuesWithTheirFormatByKind)
{
    EXPECT_EQ(report::displayText(db::Value(1234.5), QStringLiteral("#,##0.00")), QStringLiteral("1,234.50"));
    EXPECT_EQ(report::displayText(db::Value(QDate(2024, 3, 5)), QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(report::displayText(db::Value(QDate(2024, 3, 5)), {}), QStringLiteral("05/03/2024"));
    EXPECT_EQ(report::displayText(db::Value(), QStringLiteral("#,##0.00")), QString());
    EXPECT_EQ(report::displayText(db::Value(QStringLiteral("texto")), QStringLiteral("#,##0.00")), QStringLiteral("texto"));
}

TEST(ReportExpressions, ArithmeticTextsAndErrors)
{
    struct Ctx : report::EvalContext {
        db::Value variable(const QString& n) override { return n == QLatin1String("a") ? db::Value(10) : db::Value(); }
        db::Value field(const QString& d, const QString& f) override { return db::Value(d + QLatin1Char('.') + f); }
        db::Value call(const report::Expr&) override { return db::Value(0); }
    } ctx;
    auto eval = [&](const char* e) { return report::evaluate(report::parseExpression(QString::fromUtf8(e)), ctx); };
    EXPECT_DOUBLE_EQ(eval("a * (2 + 3) - -1").asFloat(), 51);
    EXPECT_DOUBLE_EQ(eval("a / 0").asFloat(), 0);
    EXPECT_EQ(eval("'Sr. ' + Datos.\"NOM BRE\"").asString(), QStringLiteral("Sr. Datos.NOM BRE"));
    EXPECT_EQ(eval("<Datos.\"X\">").asString(), QStringLiteral("Datos.X"));
    EXPECT_THROW(report::parseExpression(QStringLiteral("a +")), report::ReportError);
    EXPECT_THROW(report::parseExpression(QStringLiteral("Datos.\"abierto")), report::ReportError);

    const report::TextTemplate t = report::parseTemplate(QStringLiteral("Total: [a|#,##0.00] [sin cerrar"));
    ASSERT_EQ(t.parts.size(), 3u);
    EXPECT_EQ(t.parts[1].format, QStringLiteral("#,##0.00"));
    EXPECT_EQ(t.parts[2].literal, QStringLiteral(" [sin cerrar"));
}

TEST(ReportEngine, DetailBandsRunTheirDatasetForEachMasterRow)
{
    test::TestRows facturas({QStringLiteral("NUMERO")}, {{db::Value(QStringLiteral("FV1"))}, {db::Value(QStringLiteral("FV2"))}});
    test::TestRows lineas({QStringLiteral("ITEM")}, {{db::Value(QStringLiteral("A"))}, {db::Value(QStringLiteral("B"))}});
    Report r;
    r.setLayout(report::readLayout(R"(<qor-report name="d">
        <band type="masterdata" name="Facturas" dataset="Datos" height="5"><text x="0" y="0" w="30" h="5">[Line]. [Datos."NUMERO"]</text></band>
        <band type="detaildata" name="Lineas" dataset="Datos1" parent="Facturas" height="5">
          <text x="5" y="0" w="30" h="5">[Datos."NUMERO"]-[Datos1."ITEM"] ([Line])</text></band>
        <band type="footer" name="PieLineas" parent="Lineas" height="5"><text x="5" y="0" w="30" h="5">[COUNT()] líneas</text></band>
        </qor-report>)", QStringLiteral("d")));
    r.setDataset(QStringLiteral("Datos"), &facturas);
    r.setDataset(QStringLiteral("Datos1"), &lineas);
    EXPECT_EQ(r.prepare().texts(), (QStringList{QStringLiteral("1. FV1"), QStringLiteral("FV1-A (1)"), QStringLiteral("FV1-B (2)"),
                                                QStringLiteral("2 líneas"), QStringLiteral("2. FV2"), QStringLiteral("FV2-A (1)"),
                                                QStringLiteral("FV2-B (2)"), QStringLiteral("2 líneas")}));
}
