#pragma once
// A ready-to-use installation for trying the program: "ADMINBD.inf", the administration
// database and one demo company with its log database, all on the embedded engine.

#include <QString>

namespace qor {

struct Installation {
    QString folder;       // where "ADMINBD.inf" lies
    QString adminPath;    // administration database
    QString companyPath;  // the demo company's database
    QString logPath;      // its log database
};

// Creates whatever of the demo installation is missing in the folder and returns its paths.
Installation ensureDemoInstallation(const QString& folder);

}  // namespace qor
