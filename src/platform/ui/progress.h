#pragma once
// The progress of a long process: a message, a detail line and a bar. Business code
// reports through progress(); the program installs the progress window, headless runs
// keep the silent one.

#include <QString>
#include <memory>

namespace qor::ui {

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    virtual void show(const QString& message) { (void)message; }
    virtual void setMessage(const QString& message) { (void)message; }
    virtual void setItem(const QString& item) { (void)item; }
    virtual void setMaximum(int maximum) { (void)maximum; }
    virtual void setPosition(int position) { (void)position; }
    virtual void close() {}
};

ProgressReporter& progress();
std::shared_ptr<ProgressReporter> setProgressReporter(std::shared_ptr<ProgressReporter> reporter);

// Shows the progress for the life of a scope and closes it on the way out, errors included.
class ProgressScope {
public:
    explicit ProgressScope(const QString& message, int maximum = 0);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void step(const QString& item = {});
    void setPosition(int position);

private:
    int position_ = 0;
};

}  // namespace qor::ui
