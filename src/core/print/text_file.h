#pragma once
// A text file written line by line in WIN1252 with CR LF line ends: the channel through
// which the print source and the warnings file are written. assign() names the file,
// rewrite() creates it empty and opens it; nothing is written while it is closed.

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

namespace qor {

class TextFile {
public:
    TextFile();
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void assign(const QString& path);
    const QString& path() const { return path_; }
    // Creates the file empty and opens it for writing; false when it cannot.
    bool rewrite();
    bool isOpen() const;
    // Writes the line and its line end; false when the file is closed or the write failed.
    bool writeLine(const QString& line);
    bool write(const QByteArray& bytes);
    // Closes the file; never fails.
    void close();

private:
    QString path_;
    std::unique_ptr<QFile> file_;
};

}  // namespace qor
