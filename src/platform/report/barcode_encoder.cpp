#include "platform/report/barcode_encoder.h"

#include <qrencode.h>
#include <zint.h>

#include <memory>

#include "platform/report/report_error.h"

namespace qor::report {

namespace {

QRecLevel qrLevel(const QString& level)
{
    if (level == QLatin1String("L")) return QR_ECLEVEL_L;
    if (level == QLatin1String("Q")) return QR_ECLEVEL_Q;
    if (level == QLatin1String("H")) return QR_ECLEVEL_H;
    return QR_ECLEVEL_M;
}

int zintSymbology(const QString& name)
{
    static const std::pair<const char*, int> known[] = {
        {"code128", BARCODE_CODE128}, {"code39", BARCODE_CODE39},   {"ean13", BARCODE_EANX},
        {"ean8", BARCODE_EANX},       {"upca", BARCODE_UPCA},       {"itf14", BARCODE_ITF14},
        {"interleaved2of5", BARCODE_C25INTER}, {"pdf417", BARCODE_PDF417}, {"datamatrix", BARCODE_DATAMATRIX},
    };
    for (const auto& [n, id] : known)
        if (name == QLatin1String(n)) return id;
    return 0;
}

constexpr double kTextHeight = 3.5;  // mm under the bars for the human-readable text

}  // namespace

EncodedBars encodeQr(const QString& data, const QRectF& box, const QString& level)
{
    EncodedBars out;
    const QByteArray utf8 = data.toUtf8();
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, qrLevel(level)), QRcode_free);
    if (!code) throw ReportError(QStringLiteral("No se pudo generar el código QR de \"%1\"").arg(data.left(40)));
    const int n = code->width;
    const double side = std::min(box.width(), box.height());
    const double module = side / n;
    for (int y = 0; y < n; ++y) {
        int x = 0;
        while (x < n) {
            if (!(code->data[y * n + x] & 1)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < n && (code->data[y * n + x] & 1)) ++x;
            out.bars.emplace_back(box.left() + start * module, box.top() + y * module, (x - start) * module, module);
        }
    }
    return out;
}

EncodedBars encodeBarcode(const QString& symbology, const QString& data, const QRectF& box, bool showText)
{
    const int id = zintSymbology(symbology);
    if (!id) throw ReportError(QStringLiteral("Tipo de código de barras desconocido: %1").arg(symbology));
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
    sym->symbology = id;
    sym->input_mode = UNICODE_MODE;
    sym->show_hrt = 0;
    sym->whitespace_width = 0;
    sym->border_width = 0;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                                     int(utf8.size()), 0);
    if (rc >= ZINT_ERROR || !sym->vector)
        throw ReportError(QStringLiteral("No se pudo generar el código de barras de \"%1\": %2")
                              .arg(data.left(40), QString::fromLatin1(sym->errtxt)));
    EncodedBars out;
    const bool text = showText && box.height() > kTextHeight * 2;
    const double barsHeight = text ? box.height() - kTextHeight : box.height();
    const double sx = box.width() / sym->vector->width;
    const double sy = barsHeight / sym->vector->height;
    for (const zint_vector_rect* r = sym->vector->rectangles; r; r = r->next) {
        if (r->colour != -1 && r->colour != 7) continue;  // foreground only
        out.bars.emplace_back(box.left() + r->x * sx, box.top() + r->y * sy, r->width * sx, r->height * sy);
    }
    if (text) {
        out.textBox = QRectF(box.left(), box.top() + barsHeight, box.width(), kTextHeight);
        out.text = QString::fromUtf8(reinterpret_cast<const char*>(sym->text));
        if (out.text.isEmpty()) out.text = data;
    }
    return out;
}

}  // namespace qor::report
