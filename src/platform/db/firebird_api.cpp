#include "platform/db/firebird_api.h"

#include <ibase.h>

#include <vector>

#include "platform/db/engine_error_text.h"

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
    std::vector<EngineStatusItem> items;
    for (const intptr_t* p = v; p && *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds) {
            codes.push_back(long(*p));
            items.push_back({long(*p++), {}, {}, 0});
            continue;
        }
        EngineStatusItem* item = items.empty() ? nullptr : &items.back();
        if (kind == isc_arg_cstring) {
            const auto length = int(*p++);
            const char* s = reinterpret_cast<const char*>(*p++);
            if (item && s) item->texts << QString::fromUtf8(s, length);
        } else if (kind == isc_arg_string || kind == isc_arg_interpreted) {
            const char* s = reinterpret_cast<const char*>(*p++);
            if (item && s) item->texts << QString::fromUtf8(s);
        } else if (kind == isc_arg_number) {
            if (item) item->numbers.push_back(long(*p));
            ++p;
        } else if (kind == isc_arg_unix) {
            if (item) item->osError = int(*p);
            ++p;
        } else {
            ++p;
        }
    }
    const int sqlcode = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(v)));
    char state[6] = {0};
    fb_sqlstate(state, reinterpret_cast<const ISC_STATUS*>(v));
    const QString plain = plainEngineMessage(items);
    return DbError(plain.isEmpty() ? text : plain, sqlcode, std::move(codes), QString::fromLatin1(state), text);
}

}  // namespace qor::db::fb
