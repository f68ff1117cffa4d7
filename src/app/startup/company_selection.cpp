#include "app/startup/company_selection.h"

#include "app/schema/build_date.h"
#include "app/startup/company_opening.h"
#include "core/lib/lib_dates.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

void SeleccionEmpresa::crear(const QDate& hoy)
{
    TGlobalC& g = GlobalC();
    const QString ultima = !g.gCodEmp.isEmpty() ? g.gCodEmp : SettingsStore::LeeVarAd(QStringLiteral("ULTEMP"));
    if (!ultima.trimmed().isEmpty()) CompanyOpening::SeleccionarEmpresa(ultima);
    if (g.empresaActual.codigo.isEmpty()) {
        if (const std::optional<EmpresaRow> primera = EmpresaRow::primera(DatosCAux().IBCBDAdmin)) g.empresaActual = *primera;
    }
    if (hoy.year() > 2030)
        ui::dialogs().warning(QStringLiteral(
            "La Fecha del sistema es Incorrecta y puede causar inconsistencias de acceso al programa. "));
    g.gNomErrores = QStringLiteral("advertencias.log");
}

void SeleccionEmpresa::activar()
{
    GlobalC().gsalir = true;
}

QString SeleccionEmpresa::archivoCorto(const QString& archivo)
{
    if (archivo.size() <= 38) return archivo;
    // a path without backslashes (a server or Unix path) is cut at its slashes alike
    const QChar barra = archivo.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const int ini = archivo.indexOf(barra);
    const int fin = archivo.lastIndexOf(barra);
    if (ini < 0 || fin <= ini) return archivo;
    return archivo.left(ini + 1) + QStringLiteral("..") + archivo.mid(fin);
}

QString SeleccionEmpresa::servidor()
{
    const TGlobalC& g = GlobalC();
    return g.gpredet ? g.gservidor : g.empresaActual.rutalogo;
}

QString SeleccionEmpresa::fechaPrograma()
{
    return LibDates::FechaLetras(programBuildDate()).trimmed();
}

bool SeleccionEmpresa::elegir(const QString& codigo)
{
    TGlobalC& g = GlobalC();
    if (!CompanyOpening::SeleccionarEmpresa(codigo)) return false;
    SettingsStore::GrabaVarAd(QStringLiteral("ULTEMP"), g.empresaActual.codigo);
    return true;
}

bool SeleccionEmpresa::abrir()
{
    TGlobalC& g = GlobalC();
    g.gsalir = true;
    CompanyOpening::AbrirEmpresa();
    // a company that could not be connected is no opening
    if (!DatosCAux().IBCBDActual.isOpen()) g.gsalir = true;
    return !g.gsalir;
}

void SeleccionEmpresa::salir()
{
    GlobalC().gsalir = true;
}

}  // namespace qor
