#pragma once
// The operating day: an area may refuse documents dated before the latest date already
// posted in it, and moving the area to a later day needs the user's double confirmation.

#include <QDate>
#include <QString>

namespace qor {

class OperatingDay {
public:
    // True when a document of the area (module code "CONT", "F", "I", "D", "R", "DT", "RT",
    // "H", "P", "CO", "PT", "CGR", "CGM", "CGF") may be posted with that date.
    static bool DiaOperativoF(const QString& modulo, const QDate& fecha);
    // " SIN DOP ", or " FEC:<date> DOP:<latest> MOD:<area>" when the document is dated before
    // the area's latest date (module codes "C", "F", "I", "D", "R", "DT", "RT", "DCF", "RCF",
    // "CGR", "CGM", "CGF").
    static QString DiaOperativo(const QString& modulo, const QDate& fecha);
    // The invoicing operating date follows the server's clock when GACTDIAFAC is "S": the
    // server's date, or the day before until the hour GHORAFAC.
    static void ActualizaDiaOperativo();
};

}  // namespace qor
