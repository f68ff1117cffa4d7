#include "core/print/report_loading.h"

#include <QDir>

#include "core/lib/lib.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/paths/program_folder.h"
#include "platform/report/layout_lookup.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"

namespace qor {

namespace {

// A layout or data error of a report: its message, then the operation stops.
template <typename F>
void withMessages(F&& work)
{
    try {
        work();
    } catch (const report::ReportError& e) {
        ui::dialogs().error(e.text());
        throw ui::SilentAbort();
    }
}

}  // namespace

QString ReportLoading::carpetaEspecificos()
{
    QString name = SettingsStore::LeeVar(QStringLiteral("GCARPESPUSU") + GlobalC().gnomusuario).trimmed();
    if (name.isEmpty())
        name =
            SettingsStore::LeeVar(QStringLiteral("GNOMESPECIFICOS") + QString::number(GlobalC().gsucursal)).trimmed();
    if (name.isEmpty()) name = QStringLiteral("ESPECIFICOS");
    if (QDir::isAbsolutePath(name)) return name;
    return paths::joinPath(paths::programFolder(), name);
}

QString ReportLoading::BuscarReporte(const QString& fileName, const QString& fin)
{
    const QString path = report::findLayoutFile(fileName, {carpetaEspecificos()});
    if (path.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("No se encuentra el archivo ") + fileName + fin);
        throw ui::SilentAbort();
    }
    return path;
}

void ReportLoading::cargarLayout(const QString& fileName, report::Report& report, const QString& fin)
{
    const QString path = BuscarReporte(fileName, fin);
    withMessages([&] { report.loadFromFile(path); });
}

void ReportLoading::mostrarReporte(report::Report& report)
{
    withMessages([&] {
        if (SettingsStore::LeeVar(QStringLiteral("GFVIMPDIRECTA")) == QLatin1String("S"))
            report.print();
        else
            report.showPreview();
    });
}

void ReportLoading::cargarreporte(const QString& fileName, report::Report& report, const QString& fin)
{
    cargarLayout(fileName, report, fin);
    mostrarReporte(report);
}

void ReportLoading::previsualizarReporte(const QString& fileName, report::Report& report, const QString& fin)
{
    cargarLayout(fileName, report, fin);
    withMessages([&] { report.showPreview(); });
}

std::optional<db::Value> ReportLoading::frReport1GetValue(const QString& name)
{
    TGlobalC& g = GlobalC();
    if (name == QLatin1String("vnomemp")) return db::Value(g.gnomemp);
    if (name == QLatin1String("vnitemp")) return db::Value(g.gnitemp);
    if (name == QLatin1String("vsucursal")) {
        return db::Value(RecordWriter::Lockup(QString::number(g.gsucursal), QStringLiteral("SUCURSAL"),
                                              QStringLiteral("SUCID"), QStringLiteral("NOMSUC")));
    }
    if (name == QLatin1String("vmostrar")) return db::Value(100);
    if (name == QLatin1String("vfecha")) return db::Value(QStringLiteral("01/04/2014"));
    if (name == QLatin1String("vNomImageQR")) return db::Value(g.vNomImageQR);
    if (name == QLatin1String("vrangodv")) {
        const QDate today = QDate::currentDate();
        const int days = SettingsStore::LeeVar(QStringLiteral("GDIASDEALERTADEV")).trimmed().toInt();
        return db::Value(TLib::Fecha_mda(today) + QStringLiteral("  Al  ") + TLib::Fecha_mda(today.addDays(days)));
    }
    if (!g.QInforme || g.QInforme->eof()) return std::nullopt;
    if (name == QLatin1String("vsaldo"))
        return db::Value(g.QInforme->value(QStringLiteral("CANMAT")).asFloat() -
                         g.QInforme->value(QStringLiteral("REMTOTFAC")).asFloat());
    if (name == QLatin1String("vcostopar")) {
        const double canmat = g.QInforme->value(QStringLiteral("CANMAT")).asFloat();
        if (canmat == 0) return db::Value(0.0);
        return db::Value(g.QInforme->value(QStringLiteral("PARCOSTO")).asFloat() / canmat *
                         (canmat - g.QInforme->value(QStringLiteral("REMTOTFAC")).asFloat()));
    }
    if (name == QLatin1String("vdiasxvencer")) {
        // the days from today to the due date
        const QDate due = g.QInforme->value(QStringLiteral("FECVENCE")).asDate();
        return db::Value(due.isValid() ? int(QDate::currentDate().daysTo(due)) : 0);
    }
    return std::nullopt;
}

void ReportLoading::AsignaNomEspecificos()
{
    TGlobalC& g = GlobalC();
    const QString usuario = SettingsStore::LeeVar(QStringLiteral("GCARPESPUSU") + g.gnomusuario).trimmed();
    const QString sucursal =
        SettingsStore::LeeVar(QStringLiteral("GNOMESPECIFICOS") + QString::number(g.gsucursal)).trimmed();
    g.gNomEspecificos = !usuario.isEmpty() ? usuario : !sucursal.isEmpty() ? sucursal : QStringLiteral("ESPECIFICOS");
}

}  // namespace qor
