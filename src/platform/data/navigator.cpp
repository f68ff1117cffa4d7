#include "platform/data/navigator.h"

#include "platform/data/dataset.h"

namespace qor::data {

bool runNavAction(Dataset& ds, NavButton button)
{
    if (!ds.active()) return false;
    switch (button) {
    case NavButton::First: ds.first(); return true;
    case NavButton::Prior: ds.prior(); return true;
    case NavButton::Next: ds.next(); return true;
    case NavButton::Last: ds.last(); return true;
    case NavButton::Insert: return ds.insert();
    case NavButton::Delete: return ds.isEmpty() ? false : ds.deleteRecord();
    case NavButton::Edit: return ds.edit();
    case NavButton::Post: return ds.post();
    case NavButton::Cancel: return ds.cancel();
    case NavButton::Refresh: ds.refresh(); return true;
    }
    return false;
}

}  // namespace qor::data
