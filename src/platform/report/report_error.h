#pragma once
// A report that cannot be read, prepared or written out. The text is for the user.

#include <QString>
#include <stdexcept>

namespace qor::report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace qor::report
