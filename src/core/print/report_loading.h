#pragma once
// Report layouts: where a layout file is found (the folder of specific layouts,
// then the program's "layouts" folder), loading it and printing or previewing it, and the
// variables the system answers while its reports print.

#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace qor::data {
class RecordSource;
}
namespace qor::report {
class Report;
}

namespace qor {

class ReportLoading {
public:
    // The folder of specific layouts: setting GCARPESPUSU + login name, else
    // GNOMESPECIFICOS + branch number, else "ESPECIFICOS"; inside the program folder
    // unless the setting names a full path.
    static QString carpetaEspecificos();
    // The folder of specific layouts of the user and branch, into gNomEspecificos:
    // GCARPESPUSU + login name, else GNOMESPECIFICOS + branch number, else "ESPECIFICOS".
    static void AsignaNomEspecificos();
    // The path of a layout file. Missing everywhere: the warning "No se encuentra el
    // archivo " + file name + fin, and a silent abort.
    static QString BuscarReporte(const QString& fileName, const QString& fin = {});
    // Loads the layout into the report, then prints it without a dialog when setting
    // GFVIMPDIRECTA is "S", else shows the preview. A missing layout: the warning and a
    // silent abort; a layout or data error: its message and a silent abort.
    static void cargarreporte(const QString& fileName, report::Report& report, const QString& fin = {});
    // Shows (or prints directly, as above) a report whose layout is loaded.
    static void mostrarReporte(report::Report& report);
    // Loads the layout as cargarreporte does and always shows the preview.
    static void previsualizarReporte(const QString& fileName, report::Report& report, const QString& fin = {});
    // The variables of the system's reports; nullopt for a name that is not one of them.
    static std::optional<db::Value> frReport1GetValue(const QString& name);

private:
    static void cargarLayout(const QString& fileName, report::Report& report, const QString& fin);
};

}  // namespace qor
