#pragma once
// The error of a file that cannot be read or written, with the file system's reason.

#include <QString>
#include <stdexcept>

namespace qor {

class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace qor
