#pragma once
// The desktop service of the desktop program: Qt's save dialog in Spanish, and documents
// opened with the program the desktop associates with them.

#include "platform/ui/desktop_service.h"

namespace qor::ui {

class QtDesktopService : public DesktopService {
public:
    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& defaultSuffix, const QString& suggestedName = {}) override;
    bool openDocument(const QString& path) override;
};

}  // namespace qor::ui
