#include "parties/third_party_activation.h"

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

constexpr int kIntentos = 3;

QString leer(const QString& sql, const char* parametro, const db::Value& valor)
{
    db::Query q(DatosCAux().IBCBDActual, sql);
    q.bind(QString::fromLatin1(parametro), valor).open();
    return q.isEmpty() ? QString() : q.field(0).asString().trimmed();
}

db::Value nuevaMarca(const CambioActividad& c, const char* alActivar)
{
    if (c.accion == QLatin1String("Inactivar")) return QStringLiteral("S");
    return alActivar ? db::Value(QString::fromLatin1(alActivar)) : db::Value();
}

}  // namespace

QString ThirdPartyActivation::marcaGuardada(int terid)
{
    return leer(QStringLiteral("SELECT INACTIVO FROM TERCEROS WHERE TERID = :TERID"), "TERID", terid);
}

QString ThirdPartyActivation::accionPara(const QString& marca)
{
    return marca == QLatin1String("S") ? QStringLiteral("Activar") : QStringLiteral("Inactivar");
}

bool ThirdPartyActivation::requiereAdministrador(int terid)
{
    if (marcaGuardada(terid) != QLatin1String("S")) return false;
    return leer(QStringLiteral("SELECT M.PERMANENTE FROM TERCEROS T JOIN MOTIVODEV M ON M.MOTIVODEVID = T.MOTIVODEVID "
                               "WHERE T.TERID = :TERID"),
                "TERID", terid) == QLatin1String("S");
}

std::optional<int> ThirdPartyActivation::motivoPorCodigo(const QString& codigo)
{
    const QString id = leer(QStringLiteral("SELECT MOTIVODEVID FROM MOTIVODEV WHERE CODIGO = :CODIGO"), "CODIGO",
                            codigo.trimmed());
    if (id.isEmpty() || codigo.trimmed().isEmpty()) return std::nullopt;
    return id.toInt();
}

void ThirdPartyActivation::aplicarDesdeMenu(const CambioActividad& c)
{
    db::Transaction tr(DatosCAux().IBCBDActual, QStringLiteral("ActivarTercero"));
    tr.start();
    try {
        db::Query q(DatosCAux().IBCBDActual,
                    QStringLiteral("UPDATE TERCEROS SET MOTIVODEVID = :MOTIVO, FECHINACTIVO = :FECHA, "
                                   "INACTIVO = :INACTIVO WHERE TERID = :TERID"),
                    &tr);
        q.bind(QStringLiteral("MOTIVO"), c.motivoId)
            .bind(QStringLiteral("FECHA"), QDateTime(c.fecha, QTime(0, 0)))
            .bind(QStringLiteral("INACTIVO"), nuevaMarca(c, nullptr))
            .bind(QStringLiteral("TERID"), c.terid);
        Lib().ExecSQLConReintentosOError(q, kIntentos);
        escribirHistoria(tr, c);
        tr.commit();
    } catch (...) {
        if (tr.isActive()) tr.rollback();
        throw;
    }
    AuditLog::AddLog(QString(), lineaAuditoria(c));
}

void ThirdPartyActivation::aplicarEnEdicion(data::Dataset& terceros, const CambioActividad& c)
{
    terceros.field(QStringLiteral("MOTIVODEVID")).setValue(c.motivoId);
    terceros.field(QStringLiteral("FECHINACTIVO")).setValue(QDateTime(c.fecha, QTime(0, 0)));
    terceros.field(QStringLiteral("INACTIVO")).setValue(nuevaMarca(c, "N"));
}

void ThirdPartyActivation::escribirHistoria(db::Transaction& tr, const CambioActividad& c)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("INSERT INTO HISTOTERINAC (TERID, MOTIVODEVID, FECHAINAC, USUARIO, ACCION) "
                               "VALUES (:TERID, :MOTIVO, :FECHA, :USUARIO, :ACCION)"),
                &tr);
    q.bind(QStringLiteral("TERID"), c.terid)
        .bind(QStringLiteral("MOTIVO"), c.motivoId)
        .bind(QStringLiteral("FECHA"), QDateTime(c.fecha, QTime(0, 0)))
        .bind(QStringLiteral("USUARIO"), GlobalC().gnomusuario)
        .bind(QStringLiteral("ACCION"), c.accion);
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

QString ThirdPartyActivation::lineaAuditoria(const CambioActividad& c)
{
    return c.accion + QStringLiteral(" por ") + c.codigoMotivo + QStringLiteral(" a ") + c.nit;
}

QString ThirdPartyActivation::consultaHistorial()
{
    return QStringLiteral("SELECT H.FECHAINAC, M.DESCRIPCION, H.ACCION, H.USUARIO FROM HISTOTERINAC H "
                          "JOIN TERCEROS T ON T.TERID = H.TERID LEFT JOIN MOTIVODEV M ON M.MOTIVODEVID = H.MOTIVODEVID "
                          "WHERE H.TERID = :TERID ORDER BY H.FECHAINAC, H.HISTOTERINACID");
}

}  // namespace qor
