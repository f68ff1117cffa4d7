#pragma once
// The one road by which the system asks or tells the user something. Business code calls
// the global dialogs(); the program installs the Qt implementation at start-up, tests
// install a scripted one, batch and server modes a silent one.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/installed_service.h"

namespace qor::ui {

enum class MessageKind { Plain, Information, Warning, Error, Question, Input };

class DialogService {
public:
    virtual ~DialogService() = default;

    // A plain message box (the texts of exceptions and simple notices).
    virtual void message(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // A yes/no question; the default button is No unless defaultYes.
    virtual bool confirm(const QString& text, bool defaultYes = false) = 0;
    // A yes/no question with a third way out: true for yes, false for no, nullopt when the
    // user cancels. Where nobody can answer it takes confirm's answer.
    virtual std::optional<bool> confirmOrCancel(const QString& text, bool defaultYes = false)
    {
        return confirm(text, defaultYes);
    }
    // An input box; nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& defaultValue = {}) = 0;
};

// The service in use. Without one installed, the silent service answers.
DialogService& dialogs();
// Installs a service and returns the previous one (so a scope can put it back).
std::shared_ptr<DialogService> setDialogService(std::shared_ptr<DialogService> service);

// Batch and server modes: nothing is shown; questions take their default answer and input
// boxes are cancelled. What would have been shown is kept for the warnings file and logs.
class SilentDialogService : public DialogService {
public:
    struct Shown {
        MessageKind kind;
        QString text;
    };
    void message(const QString& text) override { shown_.push_back({MessageKind::Plain, text}); }
    void information(const QString& text) override { shown_.push_back({MessageKind::Information, text}); }
    void warning(const QString& text) override { shown_.push_back({MessageKind::Warning, text}); }
    void error(const QString& text) override { shown_.push_back({MessageKind::Error, text}); }
    bool confirm(const QString& text, bool defaultYes = false) override
    {
        shown_.push_back({MessageKind::Question, text});
        return defaultYes;
    }
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& defaultValue = {}) override
    {
        shown_.push_back({MessageKind::Input, prompt});
        return std::nullopt;
    }
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
};

// Puts a service in place for the life of a scope (tests, batch runs).
using ScopedDialogService = ScopedService<DialogService, SilentDialogService>;

}  // namespace qor::ui
