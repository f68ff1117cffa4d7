#include "accounting/trial_balances/ledger_book_values.h"

#include "accounting/trial_balances/trial_balance_values.h"
#include "core/lib/lib_dates.h"
#include "core/lib/report_filters.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"

namespace qor {

void VariablesMayor::leerTotales(const data::RecordSource& fila)
{
    const auto v = [&](const char* n) { return campoFila(fila, QString::fromLatin1(n)).asFloat(); };
    t_ = {v("SALDOANT"), v("TOTALDB"), v("TOTALCR"), v("ANTSALDB"), v("ANTSALCR")};
}

QString VariablesMayor::periodo() const
{
    return LibDates::MesLetras(o_.periodo).toUpper() + QStringLiteral(" DE ") + QString::number(ano_);
}

QString VariablesMayor::sucursal() const
{
    // with the box off every branch is counted, and the header says so
    if (!o_.sucursales || rangoPorDefecto(o_.sucIni, o_.sucFin)) return QStringLiteral("TODAS");
    if (o_.sucIni.trimmed() == o_.sucFin.trimmed())
        return RecordWriter::Lockup(o_.sucIni.trimmed(), QStringLiteral("SUCURSAL"), QStringLiteral("CODSUC"),
                                    QStringLiteral("NOMSUC"));
    return o_.sucIni + QStringLiteral(" - ") + o_.sucFin;
}

QString VariablesMayor::areas() const
{
    return o_.areas ? textoRango(o_.areaIni, o_.areaFin) : QStringLiteral("TODAS");
}

QString VariablesMayor::nomCuenta(const QString& codigo, const QString& nombre)
{
    return codigo.contains(QLatin1Char('.')) ? QStringLiteral("   ") + nombre : nombre;
}

bool VariablesMayor::seImprime(const QString& codigo) const
{
    return !imp_.sinMayores || codigo.trimmed().size() == o_.digitos;
}

std::optional<db::Value> VariablesMayor::valor(const QString& n, const data::RecordSource* filas) const
{
    const TGlobalC& g = GlobalC();
    if (n == QLatin1String("vnomemp")) return db::Value(g.gnomemp);
    if (n == QLatin1String("vnitemp")) return db::Value(g.gnitemp);
    if (n == QLatin1String("vperiodo")) return db::Value(periodo());
    if (n == QLatin1String("vnomcuenta")) {
        if (!filas) return db::Value(QString());
        return db::Value(nomCuenta(campoFila(*filas, QStringLiteral("CODIGO")).asString(),
                                   campoFila(*filas, QStringLiteral("NOMBRE")).asString()));
    }
    if (n == QLatin1String("vareas")) return db::Value(areas());
    if (n == QLatin1String("vsucursal")) return db::Value(sucursal());
    if (n == QLatin1String("vsalant")) return db::Value(t_.saldoAnt);
    if (n == QLatin1String("vtotaldebitos")) return db::Value(t_.debito);
    if (n == QLatin1String("vtotalcreditos")) return db::Value(t_.credito);
    if (n == QLatin1String("vnuevosal")) return db::Value(t_.saldoAnt + t_.debito - t_.credito);
    // the company block of the page header, left out of the official book
    if (n == QLatin1String("vempresa"))
        return db::Value(imp_.libroOficial ? QString() : g.gnomemp + QStringLiteral("  NIT ") + g.gnitemp);
    if (n == QLatin1String("vimprimir")) return db::Value(imp_.libroOficial ? "N" : "S");
    if (n == QLatin1String("vdigitos")) return db::Value(o_.digitos);
    if (n == QLatin1String("vmayores")) return db::Value(imp_.sinMayores ? "N" : "S");
    if (n == QLatin1String("vimpfechor")) return db::Value(g.gfechor ? "S" : "N");
    if (o_.detalle && n == QLatin1String("vtotaldbsalant")) return db::Value(t_.antSalDb);
    if (o_.detalle && n == QLatin1String("vtotalcrsalant")) return db::Value(t_.antSalCr);
    return std::nullopt;
}

}  // namespace qor
