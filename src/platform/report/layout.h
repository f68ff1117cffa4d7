#pragma once
// The design of a report: page, bands and the objects placed on them. Read from a layout
// file (layout_reader.h; the format is described in layouts/README.md) and changed by the
// program before or while it prints (the hooks of Report). Positions and sizes are in
// millimetres, objects relative to their band.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace qor::report {

enum class BandType {
    Title,         // once, at the start of the report
    PageHeader,    // top of every page
    ColumnHeader,  // under the page header of every page
    Header,        // before the rows of a data band
    MasterData,    // once per row of its dataset
    DetailData,    // once per row of its dataset, for each row of its master
    GroupHeader,   // when its condition changes
    GroupFooter,   // after the last row of its group
    Footer,        // after the rows of a data band
    Child,         // right after the band it belongs to
    Summary,       // once, at the end of the report
    PageFooter,    // bottom of every page
};

enum class ObjectType { Text, Picture, Line, Rectangle, Barcode, QrCode };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct Font {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Frame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double width = 0.2;  // mm
    bool any() const { return left || top || right || bottom; }
};

// How an object looks: its text, lines and background.
struct Style {
    Font font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wordWrap = true;
    QString color = QStringLiteral("#000000");
    QString fill;         // background, empty for none
    Frame frame;          // texts
    double lineWidth = 0.2;  // lines and rectangles
};

struct ReportObject {
    ObjectType type = ObjectType::Text;
    QString name;
    QRectF rect;  // mm, relative to the band
    bool visible = true;

    Style style;

    // Text: literal text with [expressions]; the display format applies to their values.
    QString text;
    QString format;
    bool stretch = false;    // grows downwards to show all its lines
    bool hideZeros = false;  // a value of 0 prints as nothing

    // Picture: the program's picture (setPicture), else the file named by the expression.
    QString source;
    QByteArray picture;
    bool keepAspect = true;

    // Bar codes: "code128", "code39", "ean13", "ean8", "upca", "itf14", "interleaved2of5",
    // "pdf417", "datamatrix"; the data is the text (with expressions).
    QString symbology = QStringLiteral("code128");
    bool showText = true;
    // QR codes: error correction "L", "M", "Q" or "H".
    QString level = QStringLiteral("M");
};

struct Band {
    BandType type = BandType::MasterData;
    QString name;
    double height = 0;  // mm
    bool visible = true;
    bool stretch = false;     // grows with its stretching objects
    QString dataset;          // data bands: the dataset they run on
    QString condition;        // group headers: the expression whose change starts a group
    QString group;            // group footers: the name of their group header
    QString parent;           // the data band of a header, footer, group or detail; a child's band
    bool startNewPage = false;  // group headers: each group starts on a new page
    bool printOnFirstPage = true;  // page header and footer
    std::vector<ReportObject> objects;
};

struct PageSetup {
    double width = 215.9;  // Letter
    double height = 279.4;
    double marginLeft = 10;
    double marginTop = 10;
    double marginRight = 10;
    double marginBottom = 10;
};

struct ReportLayout {
    QString name;
    QString title;
    PageSetup page;
    std::vector<Band> bands;

    Band* findBand(const QString& name);
    ReportObject* findObject(const QString& name);
    const Band* firstOfType(BandType type) const;
};

QString bandTypeName(BandType type);

}  // namespace qor::report
