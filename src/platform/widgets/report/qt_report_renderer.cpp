#include "platform/widgets/report/qt_report_renderer.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/printer_choice.h"
#include "platform/report/report_error.h"
#include "platform/widgets/report/report_painter.h"
#include "platform/widgets/report/report_preview.h"

namespace qor::report {

namespace {

constexpr int kMeasureDpi = 600;

QPageSize pageSize(const PreparedPage& page)
{
    return QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QPageLayout pageLayout(const PreparedPage& page)
{
    return QPageLayout(pageSize(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

double QtTextMeasurer::textHeight(const QString& text, const Font& font, double widthMm, bool wordWrap) const
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(int(kMeasureDpi / 0.0254));
        image.setDotsPerMeterY(int(kMeasureDpi / 0.0254));
        return image;
    }();
    const QFontMetricsF metrics(qtFont(font), &device);
    const double widthPx = widthMm * kMeasureDpi / 25.4;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, widthPx, 1e7), wordWrap ? Qt::TextWordWrap : 0, text);
    return bounds.height() * 25.4 / kMeasureDpi;
}

void QtReportRenderer::preview(const PreparedReport& report)
{
    ReportPreview dialog(report);
    dialog.exec();
}

bool QtReportRenderer::printOn(QPrinter& printer, const PreparedReport& report)
{
    if (report.pages.empty()) return true;
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(report.pages.front()));
    printer.setDocName(report.title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    int to = printer.toPage() > 0 ? printer.toPage() : report.pageCount();
    to = std::min(to, report.pageCount());
    for (int p = from; p <= to; ++p) {
        if (p > from) {
            printer.setPageLayout(pageLayout(report.pages[std::size_t(p - 1)]));
            if (!printer.newPage()) return false;
        }
        paintPage(painter, report.pages[std::size_t(p - 1)]);
    }
    return painter.end();
}

bool QtReportRenderer::print(const PreparedReport& report, const PrintOptions& options)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString chosen = print::choosePrinter(QPrinterInfo::availablePrinterNames(), options.printer);
    if (!chosen.isEmpty()) printer.setPrinterName(chosen);
    printer.setCopyCount(options.copies > 0 ? options.copies : report.copies);
    if (options.showDialog) {
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Imprimir"));
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    return printOn(printer, report);
}

void QtReportRenderer::exportPdf(const PreparedReport& report, const QString& path)
{
    const QString fail = QStringLiteral("No se pudo crear el archivo PDF %1").arg(path);
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kalmet QOR"));
        writer.setTitle(report.title);
        if (!report.pages.empty()) writer.setPageLayout(pageLayout(report.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) throw ReportError(fail);
        for (std::size_t p = 0; p < report.pages.size(); ++p) {
            if (p > 0) {
                writer.setPageLayout(pageLayout(report.pages[p]));
                writer.newPage();
            }
            paintPage(painter, report.pages[p]);
        }
        if (!painter.end()) throw ReportError(fail);
    }
    if (!QFileInfo(path).isFile()) throw ReportError(fail);
}

}  // namespace qor::report
