#include "parties/meter_history.h"

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

GanchoHistoMedidor& MeterHistory::gancho()
{
    static GanchoHistoMedidor g;
    return g;
}

std::optional<QString> MeterHistory::alGuardar(data::Dataset& ds, db::Transaction& tr)
{
    if (!GlobalC().gServPub) return std::nullopt;
    const int terid = ds.field(QStringLiteral("TERID")).asInteger();
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT MEDIDOR, SN_MEDIDOR, NIT FROM TERCEROS WHERE TERID = :TERID"),
                &tr);
    q.bind(QStringLiteral("TERID"), terid).open();
    const CambioMedidor c{terid, ds.field(QStringLiteral("MEDIDOR")).asString(),
                          ds.field(QStringLiteral("MARCA")).asString(), ds.field(QStringLiteral("DIAMETRO")).asString()};
    if (q.eof()) return std::nullopt;
    if (c.medidor == q.field(0).asString() &&
        ds.field(QStringLiteral("SN_MEDIDOR")).asString() == q.field(1).asString())
        return std::nullopt;
    if (!gancho()) return std::nullopt;
    const std::optional<RegistroMedidor> r = gancho()(c);
    if (!r) return std::nullopt;
    db::Query ins(DatosCAux().IBCBDActual,
                  QStringLiteral("INSERT INTO HISTOMEDIDOR (TERID, FECHA, MEDIDOR, MARCA, DIAMETRO, MOTIVODEVID) "
                                 "VALUES (:TERID, :FECHA, :MEDIDOR, :MARCA, :DIAMETRO, :MOTIVO)"),
                  &tr);
    ins.bind(QStringLiteral("TERID"), terid)
        .bind(QStringLiteral("FECHA"), r->fecha)
        .bind(QStringLiteral("MEDIDOR"), c.medidor)
        .bind(QStringLiteral("MARCA"), c.marca)
        .bind(QStringLiteral("DIAMETRO"), c.diametro)
        .bind(QStringLiteral("MOTIVO"), r->motivodevid);
    Lib().ExecSQLConReintentosOError(ins, 3);
    return r->fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Registra Historial de Medidor por Motivo: ") +
           r->motivo + QStringLiteral(" a Tercero: ") + q.field(2).asString().trimmed();
}

}  // namespace qor
