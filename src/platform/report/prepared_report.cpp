#include "platform/report/prepared_report.h"

namespace qor::report {

QStringList PreparedReport::texts(int page) const
{
    QStringList out;
    for (int p = 0; p < pageCount(); ++p) {
        if (page >= 0 && p != page) continue;
        for (const PreparedItem& item : pages[std::size_t(p)].items)
            if (item.kind == PreparedItem::Kind::Text) out << item.text;
    }
    return out;
}

}  // namespace qor::report
