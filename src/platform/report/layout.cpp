#include "platform/report/layout.h"

namespace qor::report {

Band* ReportLayout::findBand(const QString& name)
{
    for (Band& b : bands)
        if (b.name.compare(name, Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

ReportObject* ReportLayout::findObject(const QString& name)
{
    for (Band& b : bands)
        for (ReportObject& o : b.objects)
            if (o.name.compare(name, Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

const Band* ReportLayout::firstOfType(BandType type) const
{
    for (const Band& b : bands)
        if (b.type == type) return &b;
    return nullptr;
}

QString bandTypeName(BandType type)
{
    switch (type) {
    case BandType::Title: return QStringLiteral("title");
    case BandType::PageHeader: return QStringLiteral("pageheader");
    case BandType::ColumnHeader: return QStringLiteral("columnheader");
    case BandType::Header: return QStringLiteral("header");
    case BandType::MasterData: return QStringLiteral("masterdata");
    case BandType::DetailData: return QStringLiteral("detaildata");
    case BandType::GroupHeader: return QStringLiteral("groupheader");
    case BandType::GroupFooter: return QStringLiteral("groupfooter");
    case BandType::Footer: return QStringLiteral("footer");
    case BandType::Child: return QStringLiteral("child");
    case BandType::Summary: return QStringLiteral("summary");
    case BandType::PageFooter: return QStringLiteral("pagefooter");
    }
    return {};
}

}  // namespace qor::report
