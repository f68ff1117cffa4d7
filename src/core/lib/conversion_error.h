#pragma once
// The error raised when a text that should hold a number or a date does not. Screens
// catch it at their edge and show its text.

#include <QString>
#include <stdexcept>

namespace qor {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The whole text (blanks around it allowed) as a decimal integer; otherwise a
// ConversionError "'x' no es un valor entero válido".
int strToInt(const QString& s);

}  // namespace qor
