#include "core/services/warnings_writer.h"

#include <QFile>

#include <sys/file.h>

#include "platform/text/win1252.h"

namespace qor {

WarningsWriter::WarningsWriter() : file_(std::make_unique<QFile>()) {}

WarningsWriter::~WarningsWriter()
{
    close();
}

bool WarningsWriter::create(const QString& path)
{
    close();
    file_->setFileName(path);
    // opened without truncating: a file that another run holds must stay as it is
    if (!file_->open(QIODevice::ReadWrite)) return false;
    if (::flock(file_->handle(), LOCK_EX | LOCK_NB) != 0 || !file_->resize(0)) {
        file_->close();
        return false;
    }
    return true;
}

void WarningsWriter::writeLine(const QString& line)
{
    if (!file_->isOpen()) return;
    file_->write(text::toWin1252(line) + "\r\n");
    file_->flush();
}

void WarningsWriter::close()
{
    if (file_->isOpen()) file_->close();  // closing the descriptor drops the lock
}

bool WarningsWriter::isOpen() const
{
    return file_->isOpen();
}

QString WarningsWriter::fileName() const
{
    return file_->fileName();
}

}  // namespace qor
