#pragma once
// A desktop launcher that records the files it is asked to open instead of opening them,
// installed for the life of the object.

#include <QStringList>
#include <memory>

#include "core/lib/desktop_launcher.h"

namespace qor::test {

class RecordingLauncher : public DesktopLauncher {
public:
    bool open(const QString& file, const QStringList&, const QString&) override
    {
        opened << file;
        return true;
    }
    QStringList opened;
};

class ScopedRecordingLauncher {
public:
    ScopedRecordingLauncher() : previous_(setDesktopLauncher(launcher_)) {}
    ~ScopedRecordingLauncher() { setDesktopLauncher(previous_); }
    ScopedRecordingLauncher(const ScopedRecordingLauncher&) = delete;
    ScopedRecordingLauncher& operator=(const ScopedRecordingLauncher&) = delete;
    const QStringList& opened() const { return launcher_->opened; }

private:
    std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
    std::shared_ptr<DesktopLauncher> previous_;
};

}  // namespace qor::test
