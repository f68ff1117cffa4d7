// Reading .xlsx: a zip archive of XML parts. The workbook part lists the sheets and,
// through its relationships, where each one is; cells refer to the shared strings by
// number and to the styles, whose number format tells a date from a number.

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <vector>
#include <zip.h>

#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook_reader.h"

namespace qor::sheet {

namespace {

// A part larger than this is not a spreadsheet a user prepared by hand; refusing it keeps
// a damaged or hostile archive from exhausting the memory.
constexpr zip_uint64_t kMaxPartSize = 1024ull * 1024 * 1024;

class Archive {
public:
    explicit Archive(const QString& path) : path_(path)
    {
        int err = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
        if (!zip_) fail(QStringLiteral("no es un libro de Excel válido"));
    }
    ~Archive()
    {
        if (zip_) zip_discard(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool has(const QString& name) const { return zip_name_locate(zip_, name.toUtf8().constData(), 0) >= 0; }

    // The part parsed as XML; an empty document when the part is missing and optional.
    pugi::xml_document xml(const QString& name, bool required)
    {
        pugi::xml_document doc;
        const zip_int64_t index = zip_name_locate(zip_, name.toUtf8().constData(), 0);
        if (index < 0) {
            if (required) fail(QStringLiteral("no es un libro de Excel válido (le falta %1)").arg(name));
            return doc;
        }
        zip_stat_t st;
        if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fail(QStringLiteral("está dañado (%1)").arg(name));
        if (st.size > kMaxPartSize) fail(QStringLiteral("es demasiado grande para leerlo (%1)").arg(name));
        std::vector<char> data(st.size);
        zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (!f) fail(QStringLiteral("está dañado (%1)").arg(name));
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got < 0 || zip_uint64_t(got) != st.size) fail(QStringLiteral("está dañado (%1)").arg(name));
        if (!doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata))
            fail(QStringLiteral("está dañado (%1 no es XML válido)").arg(name));
        return doc;
    }

    [[noreturn]] void fail(const QString& why) const
    {
        throw SpreadsheetError(QStringLiteral("El archivo %1 %2").arg(path_, why));
    }

private:
    QString path_;
    zip_t* zip_ = nullptr;
};

QString text(const pugi::xml_node& n)
{
    return QString::fromUtf8(n.child_value());
}

// The text of a shared string or inline string: plain or in rich-text runs.
QString stringItem(const pugi::xml_node& si)
{
    if (const auto t = si.child("t")) return text(t);
    QString s;
    for (const auto& r : si.children("r")) s += text(r.child("t"));
    return s;
}

// Resolves a relationship target against the folder of the part that names it.
QString resolve(const QString& base, const QString& target)
{
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'));
    parts.removeLast();
    for (const QString& p : target.split(QLatin1Char('/'))) {
        if (p == QLatin1String("..")) {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (p != QLatin1String(".")) {
            parts << p;
        }
    }
    return parts.join(QLatin1Char('/'));
}

enum class DateKind { None, Date, DateTime, Time };

// What a number format shows: a date, a date and time, a time or a number.
DateKind dateKindOf(int id, const QString& code)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return id == 22 ? DateKind::DateTime : DateKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47) || id == 32 || id == 33) return DateKind::Time;
    if (code.isEmpty()) return DateKind::None;
    // leave out quoted texts, escaped characters and bracketed parts (colours, locales)
    static const QRegularExpression noise(QStringLiteral(R"("[^"]*"|\\.|_.|\*.|\[[^\]]*\])"));
    const QString plain = QString(code).remove(noise).toLower();
    const bool date = plain.contains(QLatin1Char('d')) || plain.contains(QLatin1Char('y')) ||
                      (plain.contains(QLatin1Char('m')) && !plain.contains(QLatin1Char('h')) &&
                       !plain.contains(QLatin1Char('s')));
    const bool time = plain.contains(QLatin1Char('h')) || plain.contains(QLatin1Char('s'));
    if (date && time) return DateKind::DateTime;
    if (date) return DateKind::Date;
    if (time) return DateKind::Time;
    return DateKind::None;
}

db::Value dateValue(double serial, DateKind kind, bool date1904)
{
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const qint64 days = qint64(std::floor(serial));
    const qint64 msecs = std::llround((serial - double(days)) * 86400000.0);
    QDateTime dt(base.addDays(days), QTime(0, 0));
    dt = dt.addMSecs(msecs);
    switch (kind) {
    case DateKind::Date: return dt.date();
    case DateKind::Time: return dt.time();
    default: return dt;
    }
}

CellRef refOf(const char* r, const CellRef& fallback)
{
    if (!r || !*r) return fallback;
    return parseCellRef(QString::fromLatin1(r));
}

}  // namespace

std::unique_ptr<Workbook> readXlsx(const QString& path)
{
    Archive zip(path);
    try {
        const QString wbPart = QStringLiteral("xl/workbook.xml");
        const pugi::xml_document wb = zip.xml(wbPart, true);
        const pugi::xml_document rels = zip.xml(QStringLiteral("xl/_rels/workbook.xml.rels"), true);
        const auto workbook = wb.child("workbook");
        const bool date1904 = QString::fromUtf8(workbook.child("workbookPr").attribute("date1904").value()) ==
                                  QLatin1String("1") ||
                              QString::fromUtf8(workbook.child("workbookPr").attribute("date1904").value()) ==
                                  QLatin1String("true");

        QString sharedPart = QStringLiteral("xl/sharedStrings.xml");
        QString stylesPart = QStringLiteral("xl/styles.xml");
        std::map<QString, QString> targets;
        for (const auto& rel : rels.child("Relationships").children("Relationship")) {
            const QString type = QString::fromUtf8(rel.attribute("Type").value());
            const QString target = resolve(wbPart, QString::fromUtf8(rel.attribute("Target").value()));
            targets[QString::fromUtf8(rel.attribute("Id").value())] = target;
            if (type.endsWith(QLatin1String("/sharedStrings"))) sharedPart = target;
            if (type.endsWith(QLatin1String("/styles"))) stylesPart = target;
        }

        std::vector<QString> shared;
        const pugi::xml_document sst = zip.xml(sharedPart, false);
        for (const auto& si : sst.child("sst").children("si")) shared.push_back(stringItem(si));

        // the date kind of each cell format
        std::vector<DateKind> xfKinds;
        const pugi::xml_document styles = zip.xml(stylesPart, false);
        std::map<int, QString> codes;
        for (const auto& nf : styles.child("styleSheet").child("numFmts").children("numFmt"))
            codes[nf.attribute("numFmtId").as_int()] = QString::fromUtf8(nf.attribute("formatCode").value());
        for (const auto& xf : styles.child("styleSheet").child("cellXfs").children("xf")) {
            const int id = xf.attribute("numFmtId").as_int();
            xfKinds.push_back(dateKindOf(id, codes.count(id) ? codes[id] : QString()));
        }

        auto book = std::make_unique<Workbook>(Workbook::Empty{});
        int activeTab = workbook.child("bookViews").child("workbookView").attribute("activeTab").as_int();
        for (const auto& sh : workbook.child("sheets").children("sheet")) {
            const QString name = QString::fromUtf8(sh.attribute("name").value());
            QString rid;
            for (const auto& a : sh.attributes())
                if (QByteArray(a.name()).endsWith(":id")) rid = QString::fromUtf8(a.value());
            if (!targets.count(rid)) zip.fail(QStringLiteral("está dañado (no se halla la hoja %1)").arg(name));
            Worksheet& ws = book->addSheet(name);
            const pugi::xml_document doc = zip.xml(targets[rid], true);
            CellRef previous{0, 0};
            for (const auto& row : doc.child("worksheet").child("sheetData").children("row")) {
                const int rowNumber = row.attribute("r") ? row.attribute("r").as_int() : previous.row + 1;
                previous = {rowNumber, 0};
                for (const auto& c : row.children("c")) {
                    const CellRef at = refOf(c.attribute("r").value(), {rowNumber, previous.column + 1});
                    previous = at;
                    const QString t = QString::fromUtf8(c.attribute("t").value());
                    const pugi::xml_node v = c.child("v");
                    db::Value value;
                    if (t == QLatin1String("s")) {
                        const std::size_t i = std::size_t(v.text().as_llong(-1));
                        if (!v || i >= shared.size()) zip.fail(QStringLiteral("está dañado (texto compartido inexistente)"));
                        value = shared[i];
                    } else if (t == QLatin1String("inlineStr")) {
                        value = stringItem(c.child("is"));
                    } else if (t == QLatin1String("str") || t == QLatin1String("e")) {
                        if (v) value = text(v);
                    } else if (t == QLatin1String("b")) {
                        if (v) value = v.text().as_int() != 0;
                    } else if (t == QLatin1String("d")) {
                        value = QDateTime::fromString(text(v), Qt::ISODate);
                    } else if (v) {
                        const double d = v.text().as_double();
                        const std::size_t s = std::size_t(c.attribute("s").as_int());
                        const DateKind kind = s < xfKinds.size() ? xfKinds[s] : DateKind::None;
                        value = kind == DateKind::None ? db::Value(d) : dateValue(d, kind, date1904);
                    }
                    ws.cellAt(at).value = value;
                    if (const auto f = c.child("f"); f && *f.child_value())
                        ws.setFormula(at, QLatin1Char('=') + text(f));
                }
            }
        }
        if (book->sheetCount() == 0) zip.fail(QStringLiteral("no tiene hojas"));
        if (activeTab >= 0 && activeTab < book->sheetCount()) book->activate(book->worksheets(activeTab + 1));
        book->markOpened(path, true);
        return book;
    } catch (const SpreadsheetError& e) {
        if (e.text().startsWith(QStringLiteral("El archivo"))) throw;
        zip.fail(QStringLiteral("está dañado: %1").arg(e.text()));
    }
}

}  // namespace qor::sheet
