#pragma once
// Internal helpers over Firebird's OO API: the master interface, the status wrapper and
// the translation of Firebird's exceptions into DbError. Only the database layer
// includes this header.

#include <firebird/Interface.h>

#include "platform/db/db_error.h"

namespace qor::db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Turns a Firebird status into our error, keeping the formatted text and the codes.
DbError toDbError(const Firebird::IStatus* status);

// Runs a call that takes a ThrowStatusWrapper and rethrows Firebird's exception as DbError.
template <typename F>
auto call(F&& f) -> decltype(f(static_cast<Firebird::ThrowStatusWrapper*>(nullptr)))
{
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(f(&status))>) {
            f(&status);
            status.dispose();
        } else {
            auto r = f(&status);
            status.dispose();
            return r;
        }
    } catch (const Firebird::FbException& e) {
        DbError err = toDbError(e.getStatus());
        status.dispose();
        throw err;
    } catch (...) {
        status.dispose();
        throw;
    }
}

}  // namespace qor::db::fb
