#pragma once
// How the program opens a document or starts another program for the user. The engine
// never builds a command line: a program receives its arguments one by one. The program
// may install another launcher (the screens' desktop services); tests install a recorder.

#include <QString>
#include <QStringList>
#include <memory>

namespace qor {

class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    // Runs an executable file with the arguments, or opens any other file through the
    // desktop service (the desktop's default application); folder is the working folder.
    // True when started.
    virtual bool open(const QString& file, const QStringList& args, const QString& folder);
};

DesktopLauncher& desktopLauncher();
// Installs a launcher and returns the previous one.
std::shared_ptr<DesktopLauncher> setDesktopLauncher(std::shared_ptr<DesktopLauncher> launcher);

}  // namespace qor
