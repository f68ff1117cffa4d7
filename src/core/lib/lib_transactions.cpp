#include "core/lib/lib_transactions.h"

#include <QCoreApplication>
#include <QThread>

#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {
void audit(const QString& text)
{
    if (TGlobalC::instance()) AuditLog::AddLog(QStringLiteral("000"), text);
}
}  // namespace

void LibTransactions::pausaReintento()
{
    QThread::msleep(static_cast<unsigned long>(retry_.pause.count()));
    if (retry_.afterPause) retry_.afterPause();
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

namespace {

// The end of a unit of work: the connection commits each statement again. A statement that ran
// without a transaction during the unit (a lookup, a setting read) started the connection's
// own transaction and left it open; it ends here, so later statements commit as they run and
// see the unit's work.
void backToAutoCommit(db::Connection& c, db::Transaction& unidad)
{
    c.setAutoCommit(true);
    db::Transaction& propia = c.defaultTransaction();
    if (&propia != &unidad && propia.isActive()) propia.commit();
}

}  // namespace

void LibTransactions::StartTr(db::Connection& C, db::Transaction& Tr)
{
    C.setAutoCommit(false);
    if (Tr.defaultConnection() != &C) Tr.setDefaultConnection(&C);
    if (!HasTr(C, Tr)) C.attachTransaction(&Tr);
    if (!Tr.isActive()) Tr.start();
}

bool LibTransactions::HasTr(db::Connection& C, db::Transaction& Tr) const
{
    return C.hasTransaction(&Tr);
}

bool LibTransactions::HacerCommit(db::Transaction& Tr, bool IsRet, int MaxReintentos)
{
    if (!Tr.isActive()) {
        audit(QStringLiteral("Commit: No había transacción activa"));
        return true;
    }
    bool result = false;
    int attempt = 0;
    int lineas = 0;  // the unit's own audit lines, which its commit makes final
    while (attempt < MaxReintentos) {
        // A unit that carries a posting's line carries its success line too, written inside
        // it before the attempt: the line then exists exactly when the attempt commits, and a
        // failed attempt takes it back.
        const bool lineaEnLaUnidad = !IsRet && TGlobalC::instance() && AuditLog::LogEnLaUnidad(Tr);
        const QString exito = QStringLiteral("Commit exitoso después de %1 intento(s)").arg(attempt + 1);
        try {
            if (lineaEnLaUnidad) AuditLog::AddLogProvisional(QStringLiteral("000"), exito, Tr);
            lineas = Tr.cuentaDeLineas();
            if (Tr.isActive()) {
                if (IsRet) {
                    Tr.commitRetaining();
                    Tr.cuentaDeLineas() = 0;  // committed: the unit goes on without lines of its own
                    if (db::Connection* c = Tr.defaultConnection()) backToAutoCommit(*c, Tr);
                } else {
                    GetBookMarksForCommit(Tr);
                    Tr.commit();
                    // back in auto-commit first, so reading the datasets again opens no new unit of work
                    if (db::Connection* c = Tr.defaultConnection()) backToAutoCommit(*c, Tr);
                    SetBookMarksAfterCommit();
                }
            }
            if (!lineaEnLaUnidad) audit(exito);
            result = true;
            break;
        } catch (const db::DbError& e) {
            if (!e.isLockConflict()) throw;
            if (lineaEnLaUnidad) AuditLog::RetirarLogProvisional(Tr);
            ++attempt;
            pausaReintento();
            if (attempt < MaxReintentos) {
                audit(QStringLiteral("Reintento %1 de commit falló - %2").arg(attempt).arg(e.text()));
            } else {
                // The transaction is left as the last attempt left it and the connection as it
                // is: the caller rolls back. Nothing is reconnected, so no line says so.
                audit(QStringLiteral("Error: No se pudo hacer commit después de %1 intentos - %2")
                          .arg(MaxReintentos)
                          .arg(e.text()));
            }
        }
    }
    if (result) AuditLog::LineasConfirmadas(lineas);
    return result;
}

bool LibTransactions::CommitTr(db::Transaction& ATr, bool IsRet)
{
    return HacerCommit(ATr, IsRet, 10);
}

void LibTransactions::RollbackTr(db::Transaction& ATr, bool /*IsRet: always a full rollback*/)
{
    if (!ATr.isActive()) return;
    GetBookMarksForCommit(ATr);
    ATr.rollback();
    if (db::Connection* c = ATr.defaultConnection()) backToAutoCommit(*c, ATr);
    SetBookMarksAfterCommit();
}

bool LibTransactions::HacerRollback(db::Transaction& Tr)
{
    try {
        if (Tr.isActive()) RollbackTr(Tr, false);
        return true;
    } catch (const std::exception& e) {
        try {
            audit(QStringLiteral("Inconsistencia en rollback: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
        }
        return false;
    }
}

bool LibTransactions::ExecSQLConReintentos(db::Query& Query, int MaxReintentos)
{
    int i = 0;
    while (i < MaxReintentos) {
        try {
            Query.exec();
            return true;
        } catch (const db::DbError& e) {
            if (!e.isLockConflict()) throw;
            ++i;
            pausaReintento();
        }
    }
    return false;
}

void LibTransactions::ExecSQLConReintentosOError(db::Query& Query, int MaxReintentos, const QString& mensaje)
{
    if (ExecSQLConReintentos(Query, MaxReintentos)) return;
    if (!mensaje.isEmpty()) throw db::DbError(mensaje);
    throw db::DbError(QStringLiteral("Los registros siguen bloqueados por otro usuario después de %1 intentos "
                                     "(deadlock). La operación no se completó.")
                          .arg(MaxReintentos));
}

void LibTransactions::LimpiarCon(db::Query& consulta)
{
    consulta.clear();
}

bool LibTransactions::ExisteCampoBD(const QString& vTabla, const QString& vCampo)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT RF.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS RF "
                               "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                               "WHERE R.RDB$SYSTEM_FLAG = 0 AND RF.RDB$RELATION_NAME = :TABLA "
                               "AND RF.RDB$FIELD_NAME = :CAMPO"));
    q.bind(QStringLiteral("TABLA"), vTabla).bind(QStringLiteral("CAMPO"), vCampo).open();
    return !q.isEmpty();
}

}  // namespace qor
