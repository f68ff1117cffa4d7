#include "platform/report/report_renderer.h"

#include <cmath>

namespace qor::report {

double TextMeasurer::textHeight(const QString& text, const Font& font, double widthMm, bool wordWrap) const
{
    // Without the fonts at hand: an average glyph of half the point size, lines of 1.2.
    constexpr double kMmPerPoint = 25.4 / 72.0;
    const double charWidth = font.size * kMmPerPoint * 0.5;
    const double lineHeight = font.size * kMmPerPoint * 1.2;
    const int perLine = std::max(1, int(widthMm / charWidth));
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        lines += wordWrap ? std::max(1, int(std::ceil(double(paragraph.size()) / perLine))) : 1;
    }
    return lines * lineHeight;
}

const TextMeasurer& ReportRenderer::measurer() const
{
    static const TextMeasurer plain;
    return plain;
}

void RecordingReportRenderer::preview(const PreparedReport& report)
{
    outputs_.push_back({Output::Kind::Preview, report, {}, {}});
}

bool RecordingReportRenderer::print(const PreparedReport& report, const PrintOptions& options)
{
    outputs_.push_back({Output::Kind::Print, report, options, {}});
    return true;
}

void RecordingReportRenderer::exportPdf(const PreparedReport& report, const QString& path)
{
    outputs_.push_back({Output::Kind::Pdf, report, {}, path});
}

namespace {
std::shared_ptr<ReportRenderer>& current()
{
    static std::shared_ptr<ReportRenderer> r = std::make_shared<RecordingReportRenderer>();
    return r;
}
}  // namespace

ReportRenderer& reportRenderer()
{
    return *current();
}

std::shared_ptr<ReportRenderer> setReportRenderer(std::shared_ptr<ReportRenderer> renderer)
{
    if (!renderer) renderer = std::make_shared<RecordingReportRenderer>();
    std::swap(current(), renderer);
    return renderer;
}

}  // namespace qor::report
