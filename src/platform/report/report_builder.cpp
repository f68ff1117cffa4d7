#include "platform/report/report_builder.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <algorithm>

#include "platform/data/record_source.h"
#include "platform/report/barcode_encoder.h"
#include "platform/report/display_format.h"
#include "platform/report/report_error.h"

namespace qor::report {

namespace {

bool isAggregate(const QString& name)
{
    return name == QLatin1String("SUM") || name == QLatin1String("COUNT") || name == QLatin1String("AVG") ||
           name == QLatin1String("MIN") || name == QLatin1String("MAX");
}

bool sameName(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool showsText(ObjectType t)
{
    return t == ObjectType::Text || t == ObjectType::Barcode || t == ObjectType::QrCode;
}

}  // namespace

ReportBuilder::ReportBuilder(const Inputs& in) : in_(in), lay_(*in.layout)
{
    buildStructure();
    registerAggregates();
}

// --- structure -------------------------------------------------------------------------

void ReportBuilder::buildStructure()
{
    auto first = [&](BandType t) -> Band* {
        for (Band& b : lay_.bands)
            if (b.type == t) return &b;
        return nullptr;
    };
    title_ = first(BandType::Title);
    pageHeader_ = first(BandType::PageHeader);
    columnHeader_ = first(BandType::ColumnHeader);
    pageFooter_ = first(BandType::PageFooter);
    summary_ = first(BandType::Summary);
    for (int i = 0; i < int(lay_.bands.size()); ++i)
        if (lay_.bands[std::size_t(i)].type == BandType::MasterData) sections_.push_back(makeSection(&lay_.bands[std::size_t(i)], i));
}

ReportBuilder::Section ReportBuilder::makeSection(Band* data, int index)
{
    const bool master = data->type == BandType::MasterData;
    const int n = int(lay_.bands.size());
    // the stretch of the layout that belongs to this data band when bands do not name it
    int from = index, to = index;
    if (master) {
        while (from > 0 && lay_.bands[std::size_t(from - 1)].type != BandType::MasterData) --from;
        while (to + 1 < n && lay_.bands[std::size_t(to + 1)].type != BandType::MasterData) ++to;
    }
    auto belongs = [&](const Band& b, int i, bool before) {
        if (!b.parent.isEmpty()) return sameName(b.parent, data->name);
        return master && (before ? (i >= from && i < index) : (i > index && i <= to));
    };

    Section s;
    s.data = data;
    for (int i = 0; i < n; ++i) {
        Band& b = lay_.bands[std::size_t(i)];
        if (b.type == BandType::GroupHeader && belongs(b, i, true)) s.groups.push_back(&b);
        if (b.type == BandType::Header && !s.header && belongs(b, i, true)) s.header = &b;
        if (b.type == BandType::Footer && !s.footer && belongs(b, i, false)) s.footer = &b;
        if (b.type == BandType::DetailData &&
            (sameName(b.parent, data->name) || (b.parent.isEmpty() && master && i > index && i <= to)))
            s.details.push_back(makeSection(&b, i));
    }
    // group footers: by their group's name, else the unnamed ones after the data band,
    // innermost group first
    s.groupFooters.assign(s.groups.size(), nullptr);
    std::vector<Band*> unnamed;
    for (int i = 0; i < n; ++i) {
        Band& b = lay_.bands[std::size_t(i)];
        if (b.type != BandType::GroupFooter) continue;
        bool matched = false;
        for (std::size_t g = 0; g < s.groups.size(); ++g)
            if (sameName(b.group, s.groups[g]->name)) {
                s.groupFooters[g] = &b;
                matched = true;
            }
        if (!matched && b.group.isEmpty() && belongs(b, i, false)) unnamed.push_back(&b);
    }
    std::size_t next = 0;
    for (std::size_t g = s.groups.size(); g-- > 0 && next < unnamed.size();)
        if (!s.groupFooters[g]) s.groupFooters[g] = unnamed[next++];
    return s;
}

Band* ReportBuilder::childOf(const Band* band)
{
    for (std::size_t i = 0; i < lay_.bands.size(); ++i) {
        Band& b = lay_.bands[i];
        if (b.type != BandType::Child) continue;
        if (sameName(b.parent, band->name)) return &b;
        if (b.parent.isEmpty() && i > 0 && &lay_.bands[i - 1] == band) return &b;
    }
    return nullptr;
}

Band* ReportBuilder::rootOf(Band* band)
{
    for (int guard = 0; band && band->type == BandType::Child && guard < 100; ++guard) {
        Band* owner = nullptr;
        for (std::size_t i = 0; i < lay_.bands.size() && !owner; ++i) {
            if (sameName(band->parent, lay_.bands[i].name)) owner = &lay_.bands[i];
            else if (band->parent.isEmpty() && i + 1 < lay_.bands.size() && &lay_.bands[i + 1] == band) owner = &lay_.bands[i];
        }
        if (!owner) break;
        band = owner;
    }
    return band;
}

Band* ReportBuilder::defaultDataBand(Band* owner)
{
    owner = rootOf(owner);
    if (owner->type == BandType::MasterData || owner->type == BandType::DetailData) return owner;
    std::function<Band*(const std::vector<Section>&)> find = [&](const std::vector<Section>& list) -> Band* {
        for (const Section& s : list) {
            if (s.header == owner || s.footer == owner) return s.data;
            for (std::size_t g = 0; g < s.groups.size(); ++g)
                if (s.groups[g] == owner || s.groupFooters[g] == owner) return s.data;
            if (Band* d = find(s.details)) return d;
        }
        return nullptr;
    };
    if (Band* d = find(sections_)) return d;
    return sections_.empty() ? nullptr : sections_.front().data;
}

void ReportBuilder::registerAggregates()
{
    for (Band& b : lay_.bands) {
        for (const ReportObject& o : b.objects) {
            const QString text = o.type == ObjectType::Picture ? o.source : showsText(o.type) ? o.text : QString();
            if (!text.contains(QLatin1Char('['))) continue;
            for (const TextTemplate::Part& p : templateOf(text).parts) {
                if (!p.isExpression) continue;
                forEachCall(p.expr, [&](const Expr& call) {
                    if (!isAggregate(call.name)) return;
                    Band* data = defaultDataBand(&b);
                    if (call.args.size() > 1 && call.args[1].kind == Expr::Kind::Variable) data = lay_.findBand(call.args[1].name);
                    if (!data) throw ReportError(QStringLiteral("El total %1 de la banda %2 no tiene banda de datos").arg(call.source, b.name));
                    aggregates_.push_back({&b, rootOf(&b), data, call});
                });
            }
        }
    }
    accumulators_.assign(aggregates_.size(), Accumulator{});
}

// --- values ----------------------------------------------------------------------------

data::RecordSource* ReportBuilder::source(const QString& name) const
{
    data::RecordSource* s = in_.datasets->value(name.toUpper(), nullptr);
    if (!s) throw ReportError(QStringLiteral("El reporte usa el conjunto de datos \"%1\", que no se le asignó").arg(name));
    return s;
}

db::Value ReportBuilder::variable(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("PAGE") || upper == QLatin1String("PAGE#")) return db::Value(int(out_.pages.size()));
    if (upper == QLatin1String("TOTALPAGES") || upper == QLatin1String("TOTALPAGES#")) return db::Value(in_.totalPages);
    if (upper == QLatin1String("LINE") || upper == QLatin1String("LINE#")) return db::Value(line_);
    if (upper == QLatin1String("DATE")) return db::Value(QDate::currentDate());
    if (upper == QLatin1String("TIME")) return db::Value(QTime::currentTime());
    if (*in_.callback)
        if (std::optional<db::Value> v = (*in_.callback)(name)) return *v;
    return in_.variables->value(upper);
}

db::Value ReportBuilder::field(const QString& dataset, const QString& fieldName)
{
    data::RecordSource* s = source(dataset);
    const int i = s->fieldIndex(fieldName);
    if (i < 0) throw ReportError(QStringLiteral("El conjunto de datos \"%1\" no tiene el campo \"%2\"").arg(dataset, fieldName));
    if (s->eof()) return {};
    return s->value(i);
}

db::Value ReportBuilder::call(const Expr& e)
{
    if (!isAggregate(e.name)) throw ReportError(QStringLiteral("Función desconocida en el reporte: %1").arg(e.name));
    Band* scope = current_ ? rootOf(current_) : nullptr;
    for (std::size_t i = 0; i < aggregates_.size(); ++i) {
        const Aggregate& a = aggregates_[i];
        if (a.scope != scope || a.call.source != e.source) continue;
        const Accumulator& acc = accumulators_[i];
        if (e.name == QLatin1String("COUNT")) return db::Value(acc.count);
        if (e.name == QLatin1String("SUM")) return db::Value(acc.sum);
        if (e.name == QLatin1String("AVG")) return db::Value(acc.count ? acc.sum / acc.count : 0.0);
        if (e.name == QLatin1String("MIN")) return db::Value(acc.min);
        return db::Value(acc.max);
    }
    return db::Value(0);
}

void ReportBuilder::accumulate(Band* data)
{
    for (std::size_t i = 0; i < aggregates_.size(); ++i) {
        const Aggregate& a = aggregates_[i];
        if (a.data != data) continue;
        Accumulator& acc = accumulators_[i];
        const double v = a.call.args.empty() ? 0 : evaluate(a.call.args.front(), *this).asFloat();
        if (acc.count == 0) acc.min = acc.max = v;
        acc.min = std::min(acc.min, v);
        acc.max = std::max(acc.max, v);
        acc.sum += v;
        ++acc.count;
    }
}

void ReportBuilder::resetAggregates(Band* scope)
{
    if (!scope) return;
    for (std::size_t i = 0; i < aggregates_.size(); ++i)
        if (aggregates_[i].scope == scope) accumulators_[i] = Accumulator{};
}

const TextTemplate& ReportBuilder::templateOf(const QString& text)
{
    auto it = templates_.find(text);
    if (it == templates_.end()) it = templates_.insert(text, parseTemplate(text));
    return *it;
}

QString ReportBuilder::evalText(const ReportObject& o, const QString& text)
{
    if (!text.contains(QLatin1Char('['))) return text;
    QString out;
    for (const TextTemplate::Part& p : templateOf(text).parts) {
        if (!p.isExpression) {
            out += p.literal;
            continue;
        }
        const db::Value v = evaluate(p.expr, *this);
        if (o.hideZeros && v.isNumber() && v.asFloat() == 0) continue;
        out += displayText(v, p.format.isEmpty() ? o.format : p.format);
    }
    return out;
}

// A condition or a source: one expression, with or without its brackets.
db::Value ReportBuilder::evalSingle(const QString& text)
{
    const QString t = text.trimmed();
    const TextTemplate& tpl = templateOf(t.startsWith(QLatin1Char('[')) ? t : QLatin1Char('[') + t + QLatin1Char(']'));
    if (tpl.parts.size() == 1 && tpl.parts.front().isExpression) return evaluate(tpl.parts.front().expr, *this);
    QString out;
    for (const TextTemplate::Part& p : tpl.parts) out += p.isExpression ? evaluate(p.expr, *this).asString() : p.literal;
    return db::Value(out);
}

// --- pages -----------------------------------------------------------------------------

void ReportBuilder::startPage()
{
    PreparedPage page;
    page.width = lay_.page.width;
    page.height = lay_.page.height;
    out_.pages.push_back(std::move(page));
    y_ = lay_.page.marginTop;
    resetAggregates(pageHeader_);
    resetAggregates(columnHeader_);
    resetAggregates(pageFooter_);
}

void ReportBuilder::finishPage()
{
    if (!pageFooter_ || (out_.pages.size() == 1 && !pageFooter_->printOnFirstPage)) return;
    y_ = lay_.page.height - lay_.page.marginBottom - pageFooter_->height;
    inPageFrame_ = true;
    printBand(pageFooter_);
    inPageFrame_ = false;
}

void ReportBuilder::newPage()
{
    finishPage();
    startPage();
    inPageFrame_ = true;
    printBand(pageHeader_);
    printBand(columnHeader_);
    inPageFrame_ = false;
}

bool ReportBuilder::printBand(Band* band)
{
    if (!band) return false;
    if (*in_.hook) {
        PrintEvent e{band->name, band, nullptr};
        (*in_.hook)(e);
    }
    if (!band->visible) return false;
    Band* previous = current_;
    current_ = band;

    struct Placed {
        ReportObject object;
        QString text;
        QByteArray picture;
    };
    std::vector<Placed> placed;
    double height = band->height;
    for (ReportObject& o : band->objects) {
        if (*in_.hook && !o.name.isEmpty()) {
            PrintEvent e{o.name, band, &o};
            (*in_.hook)(e);
        }
        if (!o.visible) continue;
        Placed p{o, {}, {}};
        if (showsText(o.type)) p.text = evalText(o, o.text);
        if (o.type == ObjectType::Text && o.stretch) {
            const double need = in_.measurer->textHeight(p.text, o.style.font, o.rect.width() - 2 * kTextPadding, o.style.wordWrap) +
                                2 * kTextPadding;
            p.object.rect.setHeight(std::max(o.rect.height(), need));
        }
        if (o.type == ObjectType::Picture) {
            p.picture = o.picture;
            if (p.picture.isEmpty() && !o.source.isEmpty()) {
                const db::Value v = evalSingle(o.source);
                if (v.type() == db::Value::Type::Blob) {
                    p.picture = v.asBytes();
                } else if (!v.asString().isEmpty()) {
                    QFile f(v.asString());
                    if (f.open(QIODevice::ReadOnly)) p.picture = f.readAll();
                }
            }
        }
        if (band->stretch) height = std::max(height, p.object.rect.bottom());
        placed.push_back(std::move(p));
    }

    const double contentTop = lay_.page.marginTop;
    const double bottom = lay_.page.height - lay_.page.marginBottom - (pageFooter_ ? pageFooter_->height : 0);
    if (!inPageFrame_ && y_ + height > bottom + 1e-6 && y_ > contentTop + 1e-6) newPage();
    current_ = band;

    const double ox = lay_.page.marginLeft;
    const double oy = y_;
    std::vector<PreparedItem>& items = out_.pages.back().items;
    for (const Placed& p : placed) {
        const ReportObject& o = p.object;
        PreparedItem item;
        item.objectName = o.name;
        item.rect = o.rect.translated(ox, oy);
        item.style = o.style;
        switch (o.type) {
        case ObjectType::Text:
            item.kind = PreparedItem::Kind::Text;
            item.text = p.text;
            items.push_back(std::move(item));
            break;
        case ObjectType::Line:
            item.kind = PreparedItem::Kind::Line;
            items.push_back(std::move(item));
            break;
        case ObjectType::Rectangle:
            item.kind = PreparedItem::Kind::Rectangle;
            items.push_back(std::move(item));
            break;
        case ObjectType::Picture:
            if (p.picture.isEmpty()) break;
            item.kind = PreparedItem::Kind::Picture;
            item.picture = p.picture;
            item.keepAspect = o.keepAspect;
            items.push_back(std::move(item));
            break;
        case ObjectType::Barcode:
        case ObjectType::QrCode: {
            if (p.text.isEmpty()) break;
            const EncodedBars bars = o.type == ObjectType::QrCode ? encodeQr(p.text, item.rect, o.level)
                                                                  : encodeBarcode(o.symbology, p.text, item.rect, o.showText);
            item.kind = PreparedItem::Kind::Bars;
            item.bars = bars.bars;
            items.push_back(item);
            if (!bars.text.isEmpty()) {
                PreparedItem t;
                t.kind = PreparedItem::Kind::Text;
                t.objectName = o.name;
                t.rect = bars.textBox;
                t.text = bars.text;
                t.style.font = o.style.font;
                t.style.font.size = std::min(o.style.font.size, 8.0);
                t.style.align = HAlign::Center;
                t.style.wordWrap = false;
                items.push_back(std::move(t));
            }
            break;
        }
        }
    }
    y_ += height;
    if (Band* child = childOf(band)) printBand(child);
    current_ = previous;
    return true;
}

// --- the run ---------------------------------------------------------------------------

void ReportBuilder::runSection(Section& s)
{
    data::RecordSource* src = source(s.data->dataset);
    resetAggregates(s.header);
    resetAggregates(s.footer);
    src->first();
    if (src->eof()) return;
    printBand(s.header);
    line_ = 0;

    const std::size_t groups = s.groups.size();
    std::vector<db::Value> values(groups);
    std::vector<bool> started(groups, false);
    std::size_t level = 0;  // the outermost group that starts with the current row
    while (!src->eof()) {
        for (std::size_t g = level; g < groups; ++g) {
            resetAggregates(s.groups[g]);
            resetAggregates(s.groupFooters[g]);
            if (s.groups[g]->startNewPage && started[g]) newPage();
            started[g] = true;
            current_ = s.groups[g];
            values[g] = evalSingle(s.groups[g]->condition);
            printBand(s.groups[g]);
        }
        ++line_;
        if (printBand(s.data)) {
            current_ = s.data;
            accumulate(s.data);
        } else {
            --line_;
        }
        current_ = nullptr;
        const int savedLine = line_;
        for (Section& d : s.details) runSection(d);
        line_ = savedLine;

        // look at the next row to know which groups end here
        const int row = src->recNo();
        src->next();
        std::size_t next = groups;
        if (src->eof()) {
            next = 0;
        } else {
            for (std::size_t g = 0; g < groups; ++g) {
                current_ = s.groups[g];
                if (evalSingle(s.groups[g]->condition) != values[g]) {
                    next = g;
                    break;
                }
            }
        }
        current_ = nullptr;
        if (next < groups) {
            bool footers = false;
            for (std::size_t g = next; g < groups; ++g) footers = footers || s.groupFooters[g];
            if (footers) {
                src->moveTo(row);  // footers show the last row of their group
                for (std::size_t g = groups; g-- > next;) printBand(s.groupFooters[g]);
                src->moveTo(row + 1);
            }
        }
        level = next;
    }
    if (src->recordCount() > 0) src->moveTo(src->recordCount() - 1);
    printBand(s.footer);
}

PreparedReport ReportBuilder::run()
{
    out_ = PreparedReport{};
    for (data::RecordSource* s : *in_.datasets)
        if (s) s->first();
    startPage();
    inPageFrame_ = true;
    printBand(title_);
    if (pageHeader_ && pageHeader_->printOnFirstPage) printBand(pageHeader_);
    printBand(columnHeader_);
    inPageFrame_ = false;
    for (Section& s : sections_) runSection(s);
    printBand(summary_);
    finishPage();
    return std::move(out_);
}

}  // namespace qor::report
