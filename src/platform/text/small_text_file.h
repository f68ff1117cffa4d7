#pragma once
// Small settings files read whole at start ("ADMINBD.inf", "TABLASQOR.inf"): read only up to
// a size no real one comes near, so that a wrong or damaged file is refused at once instead of
// holding the start for minutes.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qor::text {

struct SmallFileLimits {
    qint64 maxBytes = 64 * 1024;
    int maxLineLength = 4096;
};

// The bytes of the file; nullopt when it cannot be opened, is larger than the limits allow or
// has a longer line, with the reason, in Spanish, in *error.
std::optional<QByteArray> readSmallTextFile(const QString& path, QString* error, const SmallFileLimits& limits = {});

}  // namespace qor::text
