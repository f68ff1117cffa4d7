#pragma once
// The renderer of the program: the preview window, printers through Qt Print Support and
// PDF files through QPdfWriter. Installed at start-up with report::setReportRenderer.

#include "platform/report/report_renderer.h"

class QPrinter;

namespace qor::report {

class QtTextMeasurer : public TextMeasurer {
public:
    double textHeight(const QString& text, const Font& font, double widthMm, bool wordWrap) const override;
};

class QtReportRenderer : public ReportRenderer {
public:
    const TextMeasurer& measurer() const override { return measurer_; }
    void preview(const PreparedReport& report) override;
    bool print(const PreparedReport& report, const PrintOptions& options) override;
    void exportPdf(const PreparedReport& report, const QString& path) override;

    // Prints on a printer already set up (the preview's print button uses it too).
    static bool printOn(QPrinter& printer, const PreparedReport& report);

private:
    QtTextMeasurer measurer_;
};

}  // namespace qor::report
