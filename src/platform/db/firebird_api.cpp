#include "platform/db/firebird_api.h"

#include <ibase.h>

#include <vector>

namespace qor::db::fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider* provider()
{
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

DbError toDbError(const Firebird::IStatus* status)
{
    char buf[4096];
    util()->formatStatus(buf, sizeof buf, const_cast<Firebird::IStatus*>(status));
    const QString text = QString::fromUtf8(buf).trimmed();

    const intptr_t* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    std::vector<long> codes;
    for (const intptr_t* p = v; p && *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds) {
            codes.push_back(long(*p++));
        } else if (kind == isc_arg_cstring) {
            p += 2;
        } else {
            ++p;
        }
    }
    const int sqlcode = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(v)));
    char state[6] = {0};
    fb_sqlstate(state, reinterpret_cast<const ISC_STATUS*>(v));
    return DbError(text, sqlcode, std::move(codes), QString::fromLatin1(state));
}

}  // namespace qor::db::fb
