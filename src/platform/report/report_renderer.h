#pragma once
// Where a prepared report goes: the preview, a printer, a PDF file. The program installs
// the Qt renderer at start-up (widgets/report/qt_report_renderer.h); headless runs keep the
// recording one, which keeps what it was given. The renderer also measures texts, so that
// stretching objects grow by what the output will really need.

#include <QString>
#include <memory>
#include <vector>

#include "platform/report/layout.h"
#include "platform/report/prepared_report.h"

namespace qor::report {

struct PrintOptions {
    // The printer: the first installed printer whose name contains this text (case
    // ignored), else the text itself; empty: the default printer.
    QString printer;
    int copies = 0;  // 0: the report's own number of copies
    bool showDialog = false;  // let the user choose printer and pages first
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The height in millimetres the text needs in a box of the width, wrapped when asked.
    virtual double textHeight(const QString& text, const Font& font, double widthMm, bool wordWrap) const;
};

class ReportRenderer {
public:
    virtual ~ReportRenderer() = default;
    virtual const TextMeasurer& measurer() const;
    // Shows the report and returns when the user closes the preview.
    virtual void preview(const PreparedReport& report) = 0;
    // Prints; false when the user cancelled the dialog or the printer refused.
    virtual bool print(const PreparedReport& report, const PrintOptions& options) = 0;
    // Writes a PDF file without asking anything. Throws ReportError when it cannot.
    virtual void exportPdf(const PreparedReport& report, const QString& path) = 0;
};

// Keeps every report it is given (batch and server modes; tests).
class RecordingReportRenderer : public ReportRenderer {
public:
    struct Output {
        enum class Kind { Preview, Print, Pdf } kind;
        PreparedReport report;
        PrintOptions options;
        QString path;
    };
    void preview(const PreparedReport& report) override;
    bool print(const PreparedReport& report, const PrintOptions& options) override;
    void exportPdf(const PreparedReport& report, const QString& path) override;

    const std::vector<Output>& outputs() const { return outputs_; }
    void clear() { outputs_.clear(); }

private:
    std::vector<Output> outputs_;
};

ReportRenderer& reportRenderer();
// Installs a renderer and returns the previous one.
std::shared_ptr<ReportRenderer> setReportRenderer(std::shared_ptr<ReportRenderer> renderer);

}  // namespace qor::report
