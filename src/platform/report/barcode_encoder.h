#pragma once
// Bar codes and QR codes as filled rectangles in a box: QR codes through libqrencode, the
// other symbologies through libzint. The renderers only draw rectangles.

#include <QRectF>
#include <QString>
#include <vector>

namespace qor::report {

struct EncodedBars {
    std::vector<QRectF> bars;  // in the coordinates of the box given
    QRectF textBox;            // where the human-readable text goes (empty when none)
    QString text;
};

// A QR code filling the largest square of the box (top left), with error correction
// "L", "M", "Q" or "H". Throws ReportError when the data cannot be encoded.
EncodedBars encodeQr(const QString& data, const QRectF& box, const QString& level = QStringLiteral("M"));

// A bar code of the named symbology stretched over the box, the human-readable text under
// the bars when showText. Throws ReportError for an unknown symbology or data it refuses.
EncodedBars encodeBarcode(const QString& symbology, const QString& data, const QRectF& box, bool showText);

}  // namespace qor::report
