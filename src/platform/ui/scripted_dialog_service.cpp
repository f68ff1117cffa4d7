#include "platform/ui/scripted_dialog_service.h"

#include <stdexcept>

namespace qor::ui {

ScriptedDialogService::Answer ScriptedDialogService::take(const QString& prompt)
{
    if (answers_.empty()) throw std::logic_error(("sin respuesta preparada para: " + prompt).toStdString());
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

bool ScriptedDialogService::confirm(const QString& text, bool)
{
    shown_.push_back({MessageKind::Question, text});
    const Answer a = take(text);
    if (a.kind == Answer::Yes) return true;
    if (a.kind == Answer::No) return false;
    throw std::logic_error(("se esperaba sí o no para: " + text).toStdString());
}

std::optional<bool> ScriptedDialogService::confirmOrCancel(const QString& text, bool)
{
    shown_.push_back({MessageKind::Question, text});
    const Answer a = take(text);
    if (a.kind == Answer::Yes) return true;
    if (a.kind == Answer::No) return false;
    if (a.kind == Answer::Cancel) return std::nullopt;
    throw std::logic_error(("se esperaba sí, no o cancelar para: " + text).toStdString());
}

std::optional<QString> ScriptedDialogService::input(const QString&, const QString& prompt, const QString&)
{
    shown_.push_back({MessageKind::Input, prompt});
    const Answer a = take(prompt);
    if (a.kind == Answer::Cancel) return std::nullopt;
    if (a.kind != Answer::Text) throw std::logic_error(("se esperaba un texto para: " + prompt).toStdString());
    return a.text;
}

std::vector<QString> ScriptedDialogService::texts() const
{
    std::vector<QString> out;
    for (const auto& s : shown_) out.push_back(s.text);
    return out;
}

}  // namespace qor::ui
