#pragma once
// The user's work folder, where the workbooks the program hands to the user are saved.
// The core installs the resolver that reads it from the settings; until then (and when
// the setting is empty) the user's documents folder serves.

#include <QString>
#include <functional>

namespace qor::sheet {

QString workFolder();
// nullptr restores the default.
void setWorkFolderResolver(std::function<QString()> resolver);
// A file named relative to a folder, as settings and callers write it ("BIT\clientes.xlsx"):
// backslashes are folder separators and one separator joins the two.
QString pathInFolder(const QString& folder, const QString& relative);

}  // namespace qor::sheet
