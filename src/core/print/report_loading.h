#pragma once
// Report layouts of TGlobalC: where a layout file is found (the folder of specific layouts,
// then the program's "layouts" folder), loading it and printing or previewing it, and the
// variables TGlobalC answers while its reports print.

#include <QString>
#include <optional>

#include "core/services/global_state.h"
#include "platform/db/value.h"

namespace qor::data {
class RecordSource;
}
namespace qor::report {
class Report;
}

namespace qor {

class ReportLoading : public virtual GlobalCState {
public:
    // The file name of a QR-code picture some layouts show (variable "vNomImageQR").
    QString vNomImageQR;
    // The rows of the report query while one of TGlobalC's reports prints; the variables
    // "vcostopar", "vsaldo" and "vdiasxvencer" read its current row.
    data::RecordSource* QInforme = nullptr;

    // The folder of specific layouts: setting GCARPESPUSU + login name, else
    // GNOMESPECIFICOS + branch number, else "ESPECIFICOS"; inside the program folder
    // unless the setting names a full path.
    QString carpetaEspecificos();
    // The path of a layout file. Missing everywhere: the warning "No se encuentra el
    // archivo " + file name + fin, and a silent abort.
    QString BuscarReporte(const QString& fileName, const QString& fin = {});
    // Loads the layout into the report, then prints it without a dialog when setting
    // GFVIMPDIRECTA is "S", else shows the preview. A missing layout: the warning and a
    // silent abort; a layout or data error: its message and a silent abort.
    void cargarreporte(const QString& fileName, report::Report& report, const QString& fin = {});
    // Shows (or prints directly, as above) a report whose layout is loaded.
    void mostrarReporte(report::Report& report);
    // Loads the layout as cargarreporte does and always shows the preview.
    void previsualizarReporte(const QString& fileName, report::Report& report, const QString& fin = {});
    // The variables of TGlobalC's reports; nullopt for a name that is not one of them.
    std::optional<db::Value> frReport1GetValue(const QString& name);

private:
    void cargarLayout(const QString& fileName, report::Report& report, const QString& fin);
};

}  // namespace qor
