#pragma once
// A report laid out on pages: what the renderers draw, the text export writes and tests
// read. Everything is in millimetres from the top-left corner of the page.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/layout.h"

namespace qor::report {

// The inner margin between a text's box and its letters.
constexpr double kTextPadding = 0.5;

struct PreparedItem {
    enum class Kind { Text, Line, Rectangle, Picture, Bars };
    Kind kind = Kind::Text;
    QString objectName;
    QRectF rect;

    // Text, and the look of texts, lines (from the top-left to the bottom-right corner of
    // rect), rectangles and bars
    QString text;
    Style style;

    // Picture: the encoded image (PNG, JPEG, ...)
    QByteArray picture;
    bool keepAspect = true;

    // Bars of a bar code or the dark modules of a QR code: filled rectangles
    std::vector<QRectF> bars;
};

struct PreparedPage {
    double width = 215.9;
    double height = 279.4;
    std::vector<PreparedItem> items;
};

struct PreparedReport {
    QString title;
    int copies = 1;
    std::vector<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The texts of a page (or of every page, -1), in the order they were laid out.
    QStringList texts(int page = -1) const;
};

}  // namespace qor::report
