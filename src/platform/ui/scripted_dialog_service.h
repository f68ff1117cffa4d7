#pragma once
// The dialog service of tests (dialog_service.h): answers are queued beforehand and every
// message is recorded.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/ui/dialog_service.h"

namespace qor::ui {

// Tests: answers are queued in order (a question takes the next yes/no, an input box the
// next text); every message is recorded. A prompt with no queued answer fails loudly so a
// test never passes on an unexpected question.
class ScriptedDialogService : public DialogService {
public:
    struct Shown {
        MessageKind kind;
        QString text;
    };
    void answerYes() { answers_.push_back({Answer::Yes, {}}); }
    void answerNo() { answers_.push_back({Answer::No, {}}); }
    void answerInput(const QString& text) { answers_.push_back({Answer::Text, text}); }
    void answerCancel() { answers_.push_back({Answer::Cancel, {}}); }

    void message(const QString& text) override { shown_.push_back({MessageKind::Plain, text}); }
    void information(const QString& text) override { shown_.push_back({MessageKind::Information, text}); }
    void warning(const QString& text) override { shown_.push_back({MessageKind::Warning, text}); }
    void error(const QString& text) override { shown_.push_back({MessageKind::Error, text}); }
    bool confirm(const QString& text, bool defaultYes = false) override;
    // The next yes, no or cancel.
    std::optional<bool> confirmOrCancel(const QString& text, bool defaultYes = false) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& defaultValue = {}) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // Texts shown, of every kind, in order.
    std::vector<QString> texts() const;
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().text; }
    bool pendingAnswers() const { return !answers_.empty(); }
    void clear()
    {
        shown_.clear();
        answers_.clear();
    }

private:
    struct Answer {
        enum Kind { Yes, No, Text, Cancel } kind;
        QString text;
    };
    Answer take(const QString& prompt);
    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};

}  // namespace qor::ui
