#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "platform/report/layout_reader.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/sample_reports.h"
#include "platform/widgets/report/qt_report_renderer.h"
#include "platform/widgets/report/report_preview.h"

using namespace qor;

namespace {

// The Qt renderer in place for one test.
class QtRendererTest : public ::testing::Test {
protected:
    QtRendererTest() : previous_(report::setReportRenderer(std::make_shared<report::QtReportRenderer>())) {}
    ~QtRendererTest() override { report::setReportRenderer(previous_); }

    report::Report ventas(test::TestRows& rows)
    {
        report::Report r;
        r.setLayout(report::readLayout(test::ventasPorZonaXml(), QStringLiteral("ventas")));
        r.setDataset(QStringLiteral("Datos"), &rows);
        r.setVariable(QStringLiteral("vnomemp"), db::Value(QStringLiteral("COMERCIALIZADORA ÑANDÚ S.A.S.")));
        return r;
    }

    QTemporaryDir dir;

private:
    std::shared_ptr<report::ReportRenderer> previous_;
};

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST_F(QtRendererTest, PdfOfTwoGroupsWithSumsAndPageCountReadsBack)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "poppler-utils";
    test::TestRows rows = test::ventasPorZonaRows();
    report::Report r = ventas(rows);
    const QString pdf = dir.filePath(QStringLiteral("FACTURA-FV1.PDF"));
    r.exportPdf(pdf);

    const QString text = pdfText(pdf);
    const int pages = r.prepared().pageCount();
    ASSERT_GE(pages, 2);
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (int i = 0; i < pages; ++i)
        EXPECT_TRUE(pageTexts.at(i).contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(pages))) << pageTexts.at(i).toStdString();
    for (const char* expected : {"COMERCIALIZADORA ÑANDÚ S.A.S.", "Zona NORTE", "Cliente BETA-SUR", "Total cliente ALFA-NORTE: 6,003.00",
                                 "Total zona NORTE: 12,006.00", "Total zona SUR: 12,006.00",
                                 "Total general: 24,012.00 en 12 documentos", "3,001.50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(QtRendererTest, PdfIntoAFolderThatDoesNotExistFails)
{
    test::TestRows rows = test::ventasPorZonaRows();
    report::Report r = ventas(rows);
    EXPECT_THROW(r.exportPdf(dir.filePath(QStringLiteral("no/existe/x.pdf"))), report::ReportError);
}

TEST_F(QtRendererTest, PreviewOpensOffscreenAndPagesThrough)
{
    test::TestRows rows = test::ventasPorZonaRows();
    report::Report r = ventas(rows);
    r.setTitle(QStringLiteral("Ventas - RepPrueba.fr3"));
    const report::PreparedReport p = r.prepare();

    report::ReportPreview preview(p);
    preview.show();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Ventas - RepPrueba.fr3"));
    EXPECT_EQ(preview.lblPagina->text(), QStringLiteral("Página 1 de %1").arg(p.pageCount()));
    EXPECT_FALSE(preview.btnAnterior->isEnabled());
    preview.btnSiguiente->click();
    EXPECT_EQ(preview.currentPage(), 1);
    preview.btnUltima->click();
    EXPECT_FALSE(preview.btnSiguiente->isEnabled());
    ASSERT_FALSE(preview.pageView->pixmap().isNull());

    // something is drawn: the page is not all white
    const QImage page = preview.pageImage(0);
    bool ink = false;
    for (int y = 0; y < page.height() && !ink; y += 2)
        for (int x = 0; x < page.width() && !ink; x += 2) ink = page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(ink);
}

TEST_F(QtRendererTest, ShowPreviewIsModalUntilClosed)
{
    test::TestRows rows = test::ventasPorZonaRows();
    report::Report r = ventas(rows);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<report::ReportPreview*>(w); preview && preview->isVisible()) {
                seen = preview->isModal();
                preview->reject();
            }
        }
    });
    r.showPreview();
    EXPECT_TRUE(seen);
}

TEST_F(QtRendererTest, StretchedTextsMeasureWithRealFonts)
{
    report::QtTextMeasurer m;
    report::Font f;
    const double one = m.textHeight(QStringLiteral("corto"), f, 50, true);
    const double many = m.textHeight(QString(400, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("palabra ")), f, 50, true);
    EXPECT_GT(one, 2.5);
    EXPECT_LT(one, 6);
    EXPECT_GT(many, one * 10);
}
