#pragma once
// Where a batch process writes what it could not do: a line of the warnings file that its
// caller opened (CrearErroresLog). The warnings-file service installs the real one, which
// also marks TGlobalC's error flag so the caller opens the file for the user at the end;
// until then, and in tests, the lines are collected in memory.

#include <QString>
#include <QStringList>
#include <memory>

namespace qor {

class ProcessWarnings {
public:
    virtual ~ProcessWarnings() = default;
    virtual void warn(const QString& line) = 0;
};

// Collects the lines (the default, and what tests install to read them).
class CollectedWarnings : public ProcessWarnings {
public:
    void warn(const QString& line) override { lines << line; }
    QStringList lines;
};

ProcessWarnings& processWarnings();
// Installs the sink and returns the previous one.
std::shared_ptr<ProcessWarnings> setProcessWarnings(std::shared_ptr<ProcessWarnings> sink);

}  // namespace qor
