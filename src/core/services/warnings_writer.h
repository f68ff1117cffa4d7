#pragma once
// The open warnings file of a run (TGlobalC.gFlogAdvertencias): Windows-1252 text, one line
// per warning, lines ended by CR LF. While open, it holds an exclusive lock, so another run
// sees the file as busy. The warnings file service (warnings_file.h) names and opens it.

#include <QString>
#include <memory>

class QFile;

namespace qor {

class WarningsWriter {
public:
    WarningsWriter();
    ~WarningsWriter();
    WarningsWriter(const WarningsWriter&) = delete;
    WarningsWriter& operator=(const WarningsWriter&) = delete;

    // Creates the file empty and keeps it open; false when it is busy or cannot be written
    // (a busy file is left as it was).
    bool create(const QString& path);
    void writeLine(const QString& line);
    void close();
    bool isOpen() const;
    QString fileName() const;

private:
    std::unique_ptr<QFile> file_;
};

}  // namespace qor
