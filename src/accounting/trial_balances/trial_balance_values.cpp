#include "accounting/trial_balances/trial_balance_values.h"

#include <cmath>

#include "core/lib/lib_dates.h"
#include "core/lib/report_filters.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"

namespace qor {

namespace {

// A column of the third party with that NIT (its first row), through a join when given.
QString datoTercero(const QString& nit, const QString& columna, const QString& join = {})
{
    if (nit.trimmed().isEmpty()) return {};
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT FIRST 1 %1 FROM TERCEROS t %2 WHERE t.NIT = :NIT").arg(columna, join));
    q.bind(QStringLiteral("NIT"), nit).open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

QString ciudadServicio(const QString& nit, bool departamento)
{
    const QString codigo = datoTercero(nit, QStringLiteral("t.CODCIUDADAPI"));
    for (const CiudadServicio& c : GlobalC().QCiudane)
        if (c.codigo == codigo) return departamento ? c.departamento : c.nombre;
    return {};
}

}  // namespace

db::Value campoFila(const data::RecordSource& filas, const QString& nombre)
{
    if (filas.eof()) return {};
    for (int i = 0; i < filas.fieldCount(); ++i)
        if (filas.fieldName(i).compare(nombre, Qt::CaseInsensitive) == 0) return filas.value(i);
    return {};
}

int VariablesBalance::vdigit(int digitos, const QString& texto)
{
    return (digitos % 2 == 0 || texto.trimmed() == QLatin1String("1")) ? digitos : digitos - 1;
}

bool VariablesBalance::sumaEnTotales(const QString& codigo, const QString& nomter, int vdigit)
{
    if (vdigit <= 6) return codigo.trimmed().size() == vdigit;
    return codigo.contains(QLatin1Char('.')) && nomter.trimmed().isEmpty();
}

TotalesBalance VariablesBalance::totales(data::RecordSource& filas) const
{
    TotalesBalance t;
    const int nivel = vdigit();
    const int antes = filas.recNo();
    for (filas.first(); !filas.eof(); filas.next()) {
        if (!sumaEnTotales(campoFila(filas, QStringLiteral("CODIGO")).asString(),
                           campoFila(filas, QStringLiteral("NOMTER")).asString(), nivel))
            continue;
        t.sumar(campoFila(filas, QStringLiteral("SALDOANT")).asFloat(), campoFila(filas, QStringLiteral("TOTALDB")).asFloat(),
                campoFila(filas, QStringLiteral("TOTALCR")).asFloat(), campoFila(filas, QStringLiteral("NUEVOSALDO")).asFloat());
    }
    if (antes >= 0 && antes < filas.recordCount()) filas.moveTo(antes);
    return t;
}

QString VariablesBalance::periodo() const
{
    if (t_.apertura) return QStringLiteral("FECHA ") + t_.fechaIni;
    if (o_.porFechas)
        return (QStringLiteral("Fecha Inicial ") + t_.fechaIni + QStringLiteral(" - ") + QStringLiteral(" Fecha Final ") +
                t_.fechaFin)
            .toUpper();
    const QString ano = QStringLiteral(" DE ") + QString::number(o_.anoFiscal);
    if (o_.periodoIni == o_.periodoFin) return LibDates::MesLetras(o_.periodoIni).toUpper() + ano;
    return (LibDates::MesLetras(o_.periodoIni) + QStringLiteral(" - ") + LibDates::MesLetras(o_.periodoFin)).toUpper() + ano;
}

QString VariablesBalance::sucursal() const
{
    if (!o_.sucursales)
        return RecordWriter::Lockup(QString::number(GlobalC().gsucursal), QStringLiteral("SUCURSAL"),
                                    QStringLiteral("SUCID"), QStringLiteral("NOMSUC"));
    if (rangoPorDefecto(o_.sucIni, o_.sucFin)) return QStringLiteral("TODAS");
    if (o_.sucIni.trimmed() == o_.sucFin.trimmed())
        return RecordWriter::Lockup(o_.sucIni.trimmed(), QStringLiteral("SUCURSAL"), QStringLiteral("CODSUC"),
                                    QStringLiteral("NOMSUC"));
    return o_.sucIni + QStringLiteral(" - ") + o_.sucFin;
}

QString VariablesBalance::areas() const
{
    if (!o_.areas || rangoPorDefecto(o_.areaIni, o_.areaFin)) return QStringLiteral("TODAS");
    if (o_.areaIni.trimmed() == o_.areaFin.trimmed()) return o_.areaIni + QLatin1Char(' ');
    return o_.areaIni + QStringLiteral("  - ") + o_.areaFin + QLatin1Char(' ');
}

QString VariablesBalance::centros() const
{
    return o_.centros ? textoRango(o_.cenIni, o_.cenFin) : QStringLiteral("TODAS");
}

QString VariablesBalance::titulo() const
{
    if (!t_.titulo.isEmpty()) return t_.titulo;
    if (t_.niif) return t_.tituloNiif.toUpper();
    return o_.porFechas ? QStringLiteral("BALANCE DE COMPROBACION ENTRE FECHAS") : QStringLiteral("BALANCE DE COMPROBACION");
}

QString VariablesBalance::importe(double valor)
{
    return text::formatNumber(QStringLiteral("###,###,###,##0.00"), valor).rightJustified(18, QLatin1Char(' '));
}

std::optional<db::Value> VariablesBalance::valor(const QString& n, const data::RecordSource* filas) const
{
    const TGlobalC& g = GlobalC();
    const auto fila = [&](const char* campo) {
        return filas ? campoFila(*filas, QString::fromLatin1(campo)) : db::Value();
    };
    const QString nit = fila("NIT").asString();
    if (n == QLatin1String("vnomemp")) return db::Value(g.gnomemp);
    if (n == QLatin1String("vnitemp")) return db::Value(g.gnitemp);
    if (n == QLatin1String("vMostrarNit")) return db::Value(t_.mostrarNit ? "S" : "N");
    if (n == QLatin1String("vperiodo")) return db::Value(periodo());
    if (n == QLatin1String("vsucursal")) return db::Value(sucursal());
    if (n == QLatin1String("vareas")) return db::Value(areas());
    if (n == QLatin1String("vcentros")) return db::Value(centros());
    if (n == QLatin1String("vdigit")) return db::Value(vdigit());
    if (n == QLatin1String("vtitu")) return db::Value(titulo());
    if (n == QLatin1String("vcodigo")) return db::Value(fila("CODIGO").asString().leftJustified(13, QLatin1Char(' '), true));
    if (n == QLatin1String("vdebito")) return db::Value(importe(fila("TOTALDB").asFloat()));
    if (n == QLatin1String("vcredito")) return db::Value(importe(fila("TOTALCR").asFloat()));
    if (n == QLatin1String("vsaldotexto")) return db::Value(importe(std::fabs(fila("SALDOANT").asFloat())));
    if (n == QLatin1String("vnuevosaldo")) return db::Value(importe(std::fabs(fila("NUEVOSALDO").asFloat())));
    // the three text columns of the character layouts, read from the row being printed
    if (n == QLatin1String("vnombret"))
        return db::Value(QLatin1Char(' ') + fila("NOMBRE").asString().leftJustified(28, QLatin1Char(' '), true));
    if (n == QLatin1String("vnit")) return db::Value(nit.leftJustified(13, QLatin1Char(' '), true));
    if (n == QLatin1String("vsaltextot")) return db::Value(importe(std::fabs(fila("SALDOANT").asFloat())));
    if (n == QLatin1String("vtipocomprobante")) return db::Value(o_.porFechas ? "FECHAS" : "PERIODOS");
    if (n == QLatin1String("vusuario")) return db::Value(g.gnomusuario);
    if (n == QLatin1String("vnomusuarioimp"))
        return db::Value(RecordWriter::Lockup(g.gnomusuario, QStringLiteral("USUARIOS"), QStringLiteral("NOMBRE"),
                                              QStringLiteral("DESCRIPCION")));
    if (n == QLatin1String("vtertel")) return db::Value(datoTercero(nit, QStringLiteral("t.TELEF1")));
    if (n == QLatin1String("vterdir")) return db::Value(datoTercero(nit, QStringLiteral("t.DIRECC1")));
    const QString ciudad = QStringLiteral("JOIN CIUDANE c ON c.CIUDANEID = t.CIUDANEID");
    if (n == QLatin1String("vterciu"))
        return db::Value(g.gtoken.isEmpty() ? datoTercero(nit, QStringLiteral("c.NOMBRE"), ciudad) : ciudadServicio(nit, false));
    if (n == QLatin1String("vterdep"))
        return db::Value(g.gtoken.isEmpty() ? datoTercero(nit, QStringLiteral("c.DEPARTAMENTO"), ciudad) : ciudadServicio(nit, true));
    const QString actividad = QStringLiteral("JOIN ACTCOMER a ON a.ACTCOMERID = t.ACTCOMERID");
    if (n == QLatin1String("vternomacteco")) return db::Value(datoTercero(nit, QStringLiteral("a.DESCRIP"), actividad));
    if (n == QLatin1String("vteracteco")) return db::Value(datoTercero(nit, QStringLiteral("a.CODIGO"), actividad));
    if (n == QLatin1String("vceros")) return db::Value(o_.sinCeros ? "S" : "N");
    // what a printed line shows: the detail's code and name when it has them, and the marks
    if (n == QLatin1String("vcuenta")) {
        const QString detalle = t_.mostrarNit && !fila("NITTRI").asString().isEmpty() ? fila("NITTRI").asString() : nit;
        return db::Value(detalle.isEmpty() ? fila("CODIGO").asString() : detalle);
    }
    if (n == QLatin1String("vnombrefila")) {
        const QString nomter = fila("NOMTER").asString(), concepto = fila("NOMNIIF").asString();
        if (!nomter.isEmpty()) return db::Value(nomter);
        return db::Value(t_.conConceptos && !concepto.isEmpty() ? concepto : fila("NOMBRE").asString());
    }
    if (t_.niif && n == QLatin1String("vtipo")) return db::Value(t_.vtipo);
    if (t_.niif && n == QLatin1String("vconcniif")) return db::Value(t_.conConceptos ? "S" : "N");
    // the column titles: the adjustments and opening balances relabel three of them
    if (n == QLatin1String("vtitant")) return db::Value(t_.vtipo == 1 ? "Total Local" : "SALDO ANTERIOR");
    if (n == QLatin1String("vtitdb")) return db::Value(t_.vtipo == 1 ? "Debito NIIF" : "DEBITO");
    if (n == QLatin1String("vtitcr")) return db::Value(t_.vtipo == 1 ? "Credito NIIF" : "CREDITO");
    if (n == QLatin1String("vmarcaant")) return db::Value(fila("SALDOANT").asFloat() >= 0 ? "D" : "C");
    if (n == QLatin1String("vmarcanuevo")) return db::Value(fila("NUEVOSALDO").asFloat() >= 0 ? "D" : "C");
    return std::nullopt;
}

}  // namespace qor
