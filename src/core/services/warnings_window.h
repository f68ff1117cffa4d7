#pragma once
// The warnings window: a batch run that the user asked to see on screen ("Mostrar Log en
// Campo de Texto") collects its warnings here, one line each, instead of the warnings file,
// and shows them modally. The program may install its own window; the default one shows the
// collected lines through the dialog service.

#include <QString>
#include <QStringList>
#include <memory>

namespace qor {

class WarningsWindow {
public:
    virtual ~WarningsWindow() = default;
    void addLine(const QString& line) { lines_ << line; }
    const QStringList& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Shows the lines collected so far, modally; they stay until cleared.
    virtual void showModal();

private:
    QStringList lines_;
};

WarningsWindow& warningsWindow();
// Installs a window and returns the previous one.
std::shared_ptr<WarningsWindow> setWarningsWindow(std::shared_ptr<WarningsWindow> window);

}  // namespace qor
