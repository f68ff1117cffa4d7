#pragma once
// The error of the spreadsheet layer: a bad cell reference, a file that cannot be read or
// written. Its text is in Spanish and ready to show to the user.

#include <QString>
#include <stdexcept>

namespace qor::sheet {

class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace qor::sheet
