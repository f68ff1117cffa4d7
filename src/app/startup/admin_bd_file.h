#pragma once
// "ADMINBD.inf": the text file, one KEY=value entry per line, through which every
// workstation finds the installation's data. Keys are case-insensitive; a line matches a
// key when, trimmed, it begins with the key and its "=". Values keep their case, so paths
// work on a case-sensitive file system; callers that compare codes upper-case them.

#include <QString>
#include <QStringList>
#include <optional>

namespace qor {

class AdminBdFile {
public:
    explicit AdminBdFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }
    bool exists() const;

    // The lines of the file (without their line ends); nullopt when it cannot be read or is
    // too large for a settings file, with the reason in error().
    std::optional<QStringList> lines();
    // The value of the last line of the key (empty when none): "SERVIDOR=".
    static QString lastValue(const QStringList& lines, const QString& key);
    // The value of the first line of the key that has one; nullopt when there is none.
    static std::optional<QString> firstValue(const QStringList& lines, const QString& key);
    // Replaces every line of the key by key + value, or adds that line at the end, and
    // replaces the file in one step (it is never left half-written). False on a write error.
    bool replace(const QString& key, const QString& value);

    QString error() const { return error_; }

private:
    QString path_;
    QString error_;
    bool utf8_ = true;  // the file's own encoding, kept when it is rewritten
    QByteArray lineEnd_ = "\n";
};

// A key as given by a caller ("empresa= "): trimmed and upper-cased.
QString normalizedKey(const QString& key);

}  // namespace qor
