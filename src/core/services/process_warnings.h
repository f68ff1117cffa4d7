#pragma once
// Where a batch process writes what it could not do: by default a line of the warnings
// file that its caller opened (CrearErroresLog), which also marks TGlobalC's error flag so
// the caller opens the file for the user at the end. Tests install CollectedWarnings to
// read the lines.

#include <QString>
#include <QStringList>
#include <memory>

namespace qor {

class ProcessWarnings {
public:
    virtual ~ProcessWarnings() = default;
    virtual void warn(const QString& line) = 0;
};

// Collects the lines in memory.
class CollectedWarnings : public ProcessWarnings {
public:
    void warn(const QString& line) override { lines << line; }
    QStringList lines;
};

ProcessWarnings& processWarnings();
// Installs the sink and returns the previous one.
std::shared_ptr<ProcessWarnings> setProcessWarnings(std::shared_ptr<ProcessWarnings> sink);

}  // namespace qor
