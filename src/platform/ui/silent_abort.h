#pragma once
// The silent abort: a check that has already told the user why stops the operation under
// way; whoever started it (a dataset operation, a screen's handler) catches this and shows
// nothing more.

#include <exception>

namespace qor::ui {

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operación cancelada"; }
};

[[noreturn]] inline void silentAbort()
{
    throw SilentAbort();
}

}  // namespace qor::ui
