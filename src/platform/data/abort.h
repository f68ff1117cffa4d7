#pragma once
// The silent abort and the dataset layer's own errors.
//
// A before-event (BeforePost, BeforeEdit, BeforeDelete, ...) that refuses an operation
// shows its message and calls silentAbort(); the dataset then cancels the operation in
// progress without a second message and the operation returns false. Any code may raise
// it to end what the user started, as the screens do after a refusal.

#include <QString>
#include <stdexcept>

#include "platform/ui/silent_abort.h"

namespace qor::data {

using Abort = ui::SilentAbort;
using ui::silentAbort;

// A misuse of a dataset or a value that does not fit its field (Spanish text for the user).
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace qor::data
