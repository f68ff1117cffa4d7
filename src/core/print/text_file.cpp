#include "core/print/text_file.h"

#include <QFile>

#include "platform/text/win1252.h"

namespace qor {

TextFile::TextFile() = default;
TextFile::~TextFile()
{
    close();
}

void TextFile::assign(const QString& path)
{
    close();
    path_ = path;
}

bool TextFile::rewrite()
{
    close();
    if (path_.isEmpty()) return false;
    auto f = std::make_unique<QFile>(path_);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file_ = std::move(f);
    return true;
}

bool TextFile::isOpen() const
{
    return file_ && file_->isOpen();
}

bool TextFile::writeLine(const QString& line)
{
    return write(text::toWin1252(line) + QByteArrayLiteral("\r\n"));
}

bool TextFile::write(const QByteArray& bytes)
{
    if (!isOpen()) return false;
    return file_->write(bytes) == bytes.size();
}

void TextFile::close()
{
    if (file_) file_->close();
    file_.reset();
}

}  // namespace qor
