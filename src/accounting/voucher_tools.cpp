#include "accounting/voucher_tools.h"

#include <exception>

#include "accounting/api/voucher_posting.h"
#include "accounting/summary_vouchers.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/permissions.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"

namespace qor::comprobantes {

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

const QString kNoSeGrabo =
    QStringLiteral("No se pudo grabar el Comprobante: está bloqueado por otro usuario. Intente de nuevo.");

struct Marca {
    QString nombre;  // type + " " + prefix + " " + number
    QString revisado, periodo;
    bool asentado = false;
};

std::optional<Marca> leer(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT CODCOMP, CODPREFIJO, NUMERO, REVISADO, PERIODO, FECASENT FROM MOVI "
                                          "WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    if (q.eof()) return std::nullopt;
    return Marca{q.field(0).asString().trimmed() + QLatin1Char(' ') + q.field(1).asString().trimmed() + QLatin1Char(' ') +
                     q.field(2).asString().trimmed(),
                 q.field(3).asString().trimmed(), q.field(4).asString().trimmed(), !q.field(5).isNull()};
}

// Writes the statement with retries; a failure (locked through every attempt, or an error)
// is reported and answers false.
bool escribir(db::Query& q, int intentos)
{
    try {
        if (Lib().ExecSQLConReintentos(q, intentos)) return true;
        ui::dialogs().warning(kNoSeGrabo);
    } catch (const db::DbError& e) {
        ui::dialogs().warning(kNoSeGrabo + QLatin1Char('\n') + e.text());
    }
    return false;
}

bool marcar(int movid, const QString& valor, const QString& auditoria, const Marca& m)
{
    db::Query q(empresa(), QStringLiteral("UPDATE MOVI SET REVISADO = :REVISADO, USUAREV = :USUARIO WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("REVISADO"), valor).bind(QStringLiteral("USUARIO"), GlobalC().gnomusuario);
    q.bind(QStringLiteral("MOVID"), movid);
    if (!escribir(q, 10)) return false;
    AuditLog::AddLog(QStringLiteral("000"), auditoria + m.nombre);
    return true;
}

}  // namespace

bool asignarRevisado(int movid)
{
    const auto m = leer(movid);
    if (!m) return false;
    if (m->revisado == QLatin1String("REVISADO")) {
        ui::dialogs().warning(QStringLiteral("Comprobante ") + m->nombre + QStringLiteral(" ya se encuentra revisado"));
        return false;
    }
    return marcar(movid, QStringLiteral("REVISADO"), QStringLiteral("Comprobante Revisado "), *m);
}

bool desasignarRevisado(int movid)
{
    if (!Permissions::Permiso(QStringLiteral("XH4"))) return false;
    const auto m = leer(movid);
    if (!m) return false;
    if (m->revisado != QLatin1String("REVISADO")) {
        ui::dialogs().warning(QStringLiteral("Comprobante ") + m->nombre + QStringLiteral(" No se encuentra revisado"));
        return false;
    }
    return marcar(movid, QString(), QStringLiteral("Comprobante No Revisado "), *m);
}

OrigenFondos leerOrigenFondos(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRMADO, NUMFIRMADO FROM MOVI WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    if (q.eof()) return {QStringLiteral("NA"), {}};
    const QString f = q.field(0).asString().trimmed();
    return {f == QLatin1String("SI") || f == QLatin1String("NO") ? f : QStringLiteral("NA"), q.field(1).asString()};
}

std::optional<Rechazo> confirmarOrigenFondos(int movid, const QString& firmado, const QString& numero)
{
    const QString f = firmado == QLatin1String("N.A") ? QStringLiteral("NA") : firmado;
    const bool conNumero = !numero.trimmed().isEmpty();
    if (f == QLatin1String("SI") && !conNumero) {
        ui::dialogs().warning(QStringLiteral("Digite Numero de Formulario"));
        return Rechazo{QStringLiteral("Digite Numero de Formulario"), QStringLiteral("EdNumFirmado")};
    }
    db::Query q(empresa(), QStringLiteral("UPDATE MOVI SET FIRMADO = :FIRMADO%1 WHERE MOVID = :MOVID")
                               .arg(conNumero ? QStringLiteral(", NUMFIRMADO = :NUMERO") : QString()));
    q.bind(QStringLiteral("FIRMADO"), f).bind(QStringLiteral("MOVID"), movid);
    if (conNumero) q.bind(QStringLiteral("NUMERO"), numero);
    if (!escribir(q, 3)) return Rechazo{kNoSeGrabo, QString()};
    return std::nullopt;
}

bool resumirComprobante(int movid)
{
    const auto m = leer(movid);
    if (!m) {
        ui::dialogs().warning(QStringLiteral("Debe escoger un comprobante para realizar el proceso."));
        return false;
    }
    if (periodoBloqueado(m->periodo)) {
        ui::dialogs().warning(QStringLiteral("Periodo bloqueado. No puede Resumir el comprobante!!!"));
        return false;
    }
    TGlobalC& g = GlobalC();
    TLib& lib = Lib();
    const QString id = QString::number(movid);
    const QString fallo = QStringLiteral("No se pudo Resumir el Comprobante ") + m->nombre +
                          QStringLiteral(". Quedó como estaba.");
    lib.StartTr(empresa(), g.IBCTD);
    try {
        bool ok = !m->asentado || VoucherPosting::Asentar(id, false, true, &g.IBCTD);
        if (ok) {
            SummaryVouchers::compres(id, QString(), QString(), QStringLiteral("1"), &g.IBCTD);
            SummaryVouchers::compres(id, QString(), QString(), QStringLiteral("2"), &g.IBCTD);
            // a voucher that was not posted is summarised and stays unposted
            ok = !m->asentado || VoucherPosting::Asentar(id, true, true, &g.IBCTD);
        }
        if (ok && lib.CommitTr(g.IBCTD, false)) return true;
        lib.RollbackTr(g.IBCTD, false);
        ui::dialogs().warning(fallo);
    } catch (const ui::SilentAbort&) {
        lib.RollbackTr(g.IBCTD, false);
        ui::dialogs().warning(fallo);
    } catch (const std::exception& e) {
        lib.RollbackTr(g.IBCTD, false);
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        ui::dialogs().warning(fallo + QLatin1Char('\n') + (dbe ? dbe->text() : QString::fromUtf8(e.what())));
    }
    return false;
}

bool tieneNotasInternas(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 1 FROM MOVINOTA WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    return !q.eof();
}

}  // namespace qor::comprobantes
