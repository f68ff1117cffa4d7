#include "platform/report/layout_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "platform/report/report_error.h"

namespace qor::report {

namespace {

const QString kRoot = QStringLiteral("qor-report");

class Reader {
public:
    Reader(const QByteArray& xml, const QString& source) : xml_(xml), source_(source) {}

    ReportLayout read()
    {
        ReportLayout layout;
        if (!xml_.readNextStartElement() || xml_.name() != kRoot) {
            if (xml_.hasError()) fail(xml_.errorString());
            throw ReportError(QStringLiteral("El archivo %1 no es un diseño de reporte de Kalmet QOR").arg(source_));
        }
        layout.name = text(QStringLiteral("name"));
        layout.title = text(QStringLiteral("title"));
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("page")) {
                readPage(layout.page);
            } else if (xml_.name() == QLatin1String("band")) {
                layout.bands.push_back(readBand());
            } else {
                fail(QStringLiteral("elemento desconocido <%1>").arg(xml_.name().toString()));
            }
        }
        if (xml_.hasError()) fail(xml_.errorString());
        return layout;
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        throw ReportError(QStringLiteral("Error en el diseño de reporte %1, línea %2: %3")
                              .arg(source_)
                              .arg(xml_.lineNumber())
                              .arg(what));
    }

    bool has(const QString& name) const { return xml_.attributes().hasAttribute(name); }
    QString text(const QString& name, const QString& def = {}) const
    {
        return has(name) ? xml_.attributes().value(name).toString() : def;
    }
    double number(const QString& name, double def = 0) const
    {
        if (!has(name)) return def;
        bool ok = false;
        const double v = xml_.attributes().value(name).toString().trimmed().toDouble(&ok);
        if (!ok) fail(QStringLiteral("el atributo %1 no es un número").arg(name));
        return v;
    }
    bool flag(const QString& name, bool def) const
    {
        if (!has(name)) return def;
        const QString v = xml_.attributes().value(name).toString().trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("s")) return true;
        if (v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("n")) return false;
        fail(QStringLiteral("el atributo %1 debe ser true o false").arg(name));
    }

    void readPage(PageSetup& p)
    {
        const QString size = text(QStringLiteral("size")).toLower();
        if (size == QLatin1String("a4")) {
            p.width = 210;
            p.height = 297;
        } else if (size == QLatin1String("legal")) {
            p.width = 215.9;
            p.height = 355.6;
        } else if (size == QLatin1String("letter") || size.isEmpty()) {
            p.width = 215.9;
            p.height = 279.4;
        } else {
            fail(QStringLiteral("tamaño de página desconocido: %1").arg(size));
        }
        p.width = number(QStringLiteral("width"), p.width);
        p.height = number(QStringLiteral("height"), p.height);
        if (text(QStringLiteral("orientation")).toLower() == QLatin1String("landscape") && p.width < p.height)
            std::swap(p.width, p.height);
        p.marginLeft = number(QStringLiteral("left"), p.marginLeft);
        p.marginTop = number(QStringLiteral("top"), p.marginTop);
        p.marginRight = number(QStringLiteral("right"), p.marginRight);
        p.marginBottom = number(QStringLiteral("bottom"), p.marginBottom);
        if (p.width <= p.marginLeft + p.marginRight || p.height <= p.marginTop + p.marginBottom)
            fail(QStringLiteral("la página no deja espacio entre márgenes"));
        xml_.skipCurrentElement();
    }

    BandType bandType(const QString& t) const
    {
        static const std::pair<const char*, BandType> types[] = {
            {"title", BandType::Title},           {"pageheader", BandType::PageHeader},
            {"columnheader", BandType::ColumnHeader}, {"header", BandType::Header},
            {"masterdata", BandType::MasterData}, {"detaildata", BandType::DetailData},
            {"groupheader", BandType::GroupHeader}, {"groupfooter", BandType::GroupFooter},
            {"footer", BandType::Footer},         {"child", BandType::Child},
            {"summary", BandType::Summary},       {"pagefooter", BandType::PageFooter},
        };
        for (const auto& [name, type] : types)
            if (t.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return type;
        fail(QStringLiteral("tipo de banda desconocido: %1").arg(t));
    }

    Band readBand()
    {
        Band b;
        b.type = bandType(text(QStringLiteral("type")));
        b.name = text(QStringLiteral("name"));
        b.height = number(QStringLiteral("height"));
        b.visible = flag(QStringLiteral("visible"), true);
        b.stretch = flag(QStringLiteral("stretch"), false);
        b.dataset = text(QStringLiteral("dataset"));
        b.condition = text(QStringLiteral("condition"));
        b.group = text(QStringLiteral("group"));
        b.parent = text(QStringLiteral("parent"));
        b.startNewPage = flag(QStringLiteral("new-page"), false);
        b.printOnFirstPage = flag(QStringLiteral("first-page"), true);
        if ((b.type == BandType::MasterData || b.type == BandType::DetailData) && b.dataset.isEmpty())
            fail(QStringLiteral("la banda %1 no dice su conjunto de datos").arg(b.name));
        if (b.type == BandType::GroupHeader && b.condition.isEmpty())
            fail(QStringLiteral("el grupo %1 no tiene condición").arg(b.name));
        while (xml_.readNextStartElement()) b.objects.push_back(readObject());
        return b;
    }

    void readFrame(Frame& f)
    {
        const QString sides = text(QStringLiteral("frame")).toLower();
        for (const QString& s : sides.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
            if (s == QLatin1String("all")) f.left = f.top = f.right = f.bottom = true;
            else if (s == QLatin1String("left")) f.left = true;
            else if (s == QLatin1String("top")) f.top = true;
            else if (s == QLatin1String("right")) f.right = true;
            else if (s == QLatin1String("bottom")) f.bottom = true;
            else if (s != QLatin1String("none")) fail(QStringLiteral("borde desconocido: %1").arg(s));
        }
        f.width = number(QStringLiteral("frame-width"), f.width);
    }

    ReportObject readObject()
    {
        ReportObject o;
        const QString kind = xml_.name().toString();
        if (kind == QLatin1String("text")) o.type = ObjectType::Text;
        else if (kind == QLatin1String("picture")) o.type = ObjectType::Picture;
        else if (kind == QLatin1String("line")) o.type = ObjectType::Line;
        else if (kind == QLatin1String("rect")) o.type = ObjectType::Rectangle;
        else if (kind == QLatin1String("barcode")) o.type = ObjectType::Barcode;
        else if (kind == QLatin1String("qr")) o.type = ObjectType::QrCode;
        else fail(QStringLiteral("objeto desconocido <%1>").arg(kind));

        o.name = text(QStringLiteral("name"));
        o.rect = QRectF(number(QStringLiteral("x")), number(QStringLiteral("y")), number(QStringLiteral("w")),
                        number(QStringLiteral("h")));
        o.visible = flag(QStringLiteral("visible"), true);
        o.format = text(QStringLiteral("format"));
        o.style.font.family = text(QStringLiteral("font"), o.style.font.family);
        o.style.font.size = number(QStringLiteral("size"), o.style.font.size);
        o.style.font.bold = flag(QStringLiteral("bold"), false);
        o.style.font.italic = flag(QStringLiteral("italic"), false);
        o.style.font.underline = flag(QStringLiteral("underline"), false);
        const QString align = text(QStringLiteral("align")).toLower();
        if (align == QLatin1String("center")) o.style.align = HAlign::Center;
        else if (align == QLatin1String("right")) o.style.align = HAlign::Right;
        else if (!align.isEmpty() && align != QLatin1String("left")) fail(QStringLiteral("alineación desconocida: %1").arg(align));
        const QString valign = text(QStringLiteral("valign")).toLower();
        if (valign == QLatin1String("center")) o.style.valign = VAlign::Center;
        else if (valign == QLatin1String("bottom")) o.style.valign = VAlign::Bottom;
        else if (!valign.isEmpty() && valign != QLatin1String("top")) fail(QStringLiteral("alineación vertical desconocida: %1").arg(valign));
        o.style.wordWrap = flag(QStringLiteral("wrap"), true);
        o.stretch = flag(QStringLiteral("stretch"), false);
        o.hideZeros = flag(QStringLiteral("hide-zeros"), false);
        o.style.color = text(QStringLiteral("color"), o.style.color);
        o.style.fill = text(QStringLiteral("fill"));
        readFrame(o.style.frame);
        o.style.lineWidth = number(QStringLiteral("width"), o.style.lineWidth);
        o.source = text(QStringLiteral("source"));
        o.keepAspect = flag(QStringLiteral("keep-aspect"), true);
        o.symbology = text(QStringLiteral("type"), o.symbology).toLower();
        o.showText = flag(QStringLiteral("show-text"), true);
        o.level = text(QStringLiteral("level"), o.level).toUpper();
        o.text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError()) fail(xml_.errorString());
        return o;
    }

    QXmlStreamReader xml_;
    QString source_;
};

}  // namespace

ReportLayout readLayout(const QByteArray& xml, const QString& sourceName)
{
    return Reader(xml, sourceName).read();
}

ReportLayout readLayoutFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("No se pudo abrir el archivo %1").arg(path));
    return readLayout(f.readAll(), QFileInfo(path).fileName());
}

}  // namespace qor::report
