#pragma once
// The dialog service of the desktop program: modal message boxes in Spanish.

#include <QString>

#include "platform/ui/dialog_service.h"

class QWidget;

namespace qor::ui {

class QtDialogService : public DialogService {
public:
    explicit QtDialogService(QString applicationTitle = QStringLiteral("Kalmet QOR"));

    void message(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text, bool defaultYes = false) override;
    std::optional<bool> confirmOrCancel(const QString& text, bool defaultYes = false) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& defaultValue = {}) override;

private:
    QString title_;
};

}  // namespace qor::ui
