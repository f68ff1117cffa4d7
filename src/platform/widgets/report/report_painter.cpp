#include "platform/widgets/report/report_painter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace qor::report {

QFont qtFont(const Font& font)
{
    QFont f(font.family);
    f.setPointSizeF(font.size > 0 ? font.size : 9);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

namespace {

class Scale {
public:
    explicit Scale(const QPaintDevice* d) : x_(d->logicalDpiX() / 25.4), y_(d->logicalDpiY() / 25.4) {}
    double x(double mm) const { return mm * x_; }
    double y(double mm) const { return mm * y_; }
    QRectF rect(const QRectF& mm) const { return QRectF(x(mm.left()), y(mm.top()), x(mm.width()), y(mm.height())); }

private:
    double x_, y_;
};

QColor color(const QString& text, const QColor& fallback)
{
    const QColor c = QColor::fromString(text);
    return c.isValid() ? c : fallback;
}

QPen pen(const Scale& s, const QString& c, double widthMm)
{
    QPen p(color(c, Qt::black));
    p.setWidthF(std::max(0.5, s.x(widthMm)));
    return p;
}

void paintText(QPainter& painter, const Scale& s, const PreparedItem& item)
{
    const QRectF box = s.rect(item.rect);
    if (!item.style.fill.isEmpty()) painter.fillRect(box, color(item.style.fill, Qt::white));
    if (item.style.frame.any()) {
        painter.setPen(pen(s, item.style.color, item.style.frame.width));
        if (item.style.frame.left) painter.drawLine(box.topLeft(), box.bottomLeft());
        if (item.style.frame.top) painter.drawLine(box.topLeft(), box.topRight());
        if (item.style.frame.right) painter.drawLine(box.topRight(), box.bottomRight());
        if (item.style.frame.bottom) painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
    if (item.text.isEmpty()) return;
    int flags = item.style.align == HAlign::Right ? Qt::AlignRight : item.style.align == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= item.style.valign == VAlign::Bottom ? Qt::AlignBottom : item.style.valign == VAlign::Center ? Qt::AlignVCenter : Qt::AlignTop;
    if (item.style.wordWrap) flags |= Qt::TextWordWrap;
    painter.setFont(qtFont(item.style.font));
    painter.setPen(color(item.style.color, Qt::black));
    const QRectF inner = box.adjusted(s.x(kTextPadding), s.y(kTextPadding / 2), -s.x(kTextPadding), -s.y(kTextPadding / 2));
    painter.drawText(inner, flags, item.text);
}

}  // namespace

void paintPage(QPainter& painter, const PreparedPage& page)
{
    const Scale s(painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PreparedItem& item : page.items) {
        switch (item.kind) {
        case PreparedItem::Kind::Text:
            paintText(painter, s, item);
            break;
        case PreparedItem::Kind::Line:
            painter.setPen(pen(s, item.style.color, item.style.lineWidth));
            painter.drawLine(QPointF(s.x(item.rect.left()), s.y(item.rect.top())),
                             QPointF(s.x(item.rect.right()), s.y(item.rect.bottom())));
            break;
        case PreparedItem::Kind::Rectangle:
            painter.setPen(pen(s, item.style.color, item.style.lineWidth));
            painter.setBrush(item.style.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(color(item.style.fill, Qt::white)));
            painter.drawRect(s.rect(item.rect));
            painter.setBrush(Qt::NoBrush);
            break;
        case PreparedItem::Kind::Picture: {
            QImage image = QImage::fromData(item.picture);
            if (image.isNull()) break;
            QRectF target = s.rect(item.rect);
            if (item.keepAspect) {
                const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
                target.setSize(fitted);
            }
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(target, image);
            break;
        }
        case PreparedItem::Kind::Bars: {
            const QColor c = color(item.style.color, Qt::black);
            for (const QRectF& bar : item.bars) painter.fillRect(s.rect(bar), c);
            break;
        }
        }
    }
    painter.restore();
}

}  // namespace qor::report
