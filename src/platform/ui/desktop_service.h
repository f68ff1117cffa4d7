#pragma once
// What the program asks of the desktop: a file name from the save dialog, and opening a
// document with the program the desktop gives its kind (a workbook with the spreadsheet
// program). The desktop program installs the Qt service at start-up; without one, the
// headless service answers: it chooses the paths it was given and opens nothing.

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/installed_service.h"

namespace qor::ui {

class DesktopService {
public:
    virtual ~DesktopService() = default;

    // The save dialog. filter as "Archivos de Excel (*.xls)"; defaultSuffix is added to
    // a name typed without one. nullopt when the user cancels.
    virtual std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                                const QString& defaultSuffix,
                                                const QString& suggestedName = {}) = 0;
    // Opens the document for the user; false when the desktop cannot.
    virtual bool openDocument(const QString& path) = 0;
};

DesktopService& desktop();
// Installs a service and returns the previous one.
std::shared_ptr<DesktopService> setDesktopService(std::shared_ptr<DesktopService> service);

// Batch runs and tests: the save dialog takes the next queued path (cancelled when none
// is queued); documents are only recorded.
class HeadlessDesktopService : public DesktopService {
public:
    void chooseFile(const QString& path) { choices_.push_back(path.isNull() ? QStringLiteral("") : path); }
    void cancelChoice() { choices_.push_back(QString()); }

    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& defaultSuffix, const QString& suggestedName = {}) override;
    bool openDocument(const QString& path) override;

    // The captions of the save dialogs asked for, and the documents opened, in order.
    const std::vector<QString>& asked() const { return asked_; }
    const std::vector<QString>& opened() const { return opened_; }

private:
    std::deque<QString> choices_;  // a null text: the dialog is cancelled
    std::vector<QString> asked_;
    std::vector<QString> opened_;
};

using ScopedDesktopService = ScopedService<DesktopService, HeadlessDesktopService>;

}  // namespace qor::ui
