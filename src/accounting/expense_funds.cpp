#include "accounting/expense_funds.h"

#include <QDate>

#include "accounting/api/voucher_posting.h"
#include "accounting/posting_messages.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/operating_day.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

// The fund as the posting reads it; tercero is false when its third party no longer exists.
struct Fondo {
    bool existe = false;
    bool tercero = false;
    QString codcomp, codprefijo, numero, periodo, observ;
    QDate fecha;
    db::Value sucid, terid, ctad, ctac, movid;
    double valcausar = 0;

    QString documento() const { return codcomp + QLatin1Char(' ') + codprefijo + QLatin1Char(' ') + numero; }
};

class PosteoFondo {
public:
    PosteoFondo(TGlobalC& g, db::Transaction& tr, const QString& fondoid, bool prog)
        : g_(g), c_(DatosCAux().IBCBDActual), tr_(tr), fondoid_(fondoid.trimmed().toInt()), prog_(prog)
    {
    }

    bool asentar();
    bool reversar();

private:
    void leer();
    bool periodoBloqueado() const;
    // A statement retried on lock conflicts; one still locked after its attempts stops the
    // posting (the caller rolls back) instead of leaving it half written.
    void ejecutar(db::Query& q)
    {
        Lib().ExecSQLConReintentosOError(
            q, kIntentos, QStringLiteral("Otro usuario tiene bloqueado el Fondo %1. Intente de nuevo.").arg(f_.documento()));
    }
    void insertarLinea(int movid, const db::Value& pucid, bool debito, bool niif);
    void auditar(const QString& codigo, const QString& accion);

    TGlobalC& g_;
    db::Connection& c_;
    db::Transaction& tr_;
    int fondoid_;
    bool prog_;
    Fondo f_;
};

void PosteoFondo::leer()
{
    db::Query q(c_, QStringLiteral("SELECT F.CODCOMP, F.CODPREFIJO, F.NUMERO, F.PERIODO, F.OBSERV, F.FECHA, F.SUCID, "
                                   "F.TERID, F.CTAD, F.CTAC, F.MOVID, F.VALCAUSAR, T.TERID "
                                   "FROM FONDOS F LEFT JOIN TERCEROS T ON T.TERID = F.TERID WHERE F.FONDOID = :ID"),
                &tr_);
    q.bind(QStringLiteral("ID"), fondoid_).open();
    if (q.eof()) return;
    f_.existe = true;
    f_.codcomp = q.field(0).asString().trimmed();
    f_.codprefijo = q.field(1).asString().trimmed();
    f_.numero = q.field(2).asString().trimmed();
    f_.periodo = q.field(3).asString().trimmed();
    f_.observ = q.field(4).asString();
    f_.fecha = q.field(5).asDate();
    f_.sucid = q.field(6);
    f_.terid = q.field(7);
    f_.ctad = q.field(8);
    f_.ctac = q.field(9);
    f_.movid = q.field(10);
    f_.valcausar = q.field(11).asFloat();
    f_.tercero = !q.field(12).isNull();
}

// The accounting lock of the current branch: periods before PERBLOQ are closed.
bool PosteoFondo::periodoBloqueado() const
{
    db::Query q(c_, QStringLiteral("SELECT PERBLOQ FROM SUCURSAL WHERE SUCID = :SUCID"), &tr_);
    q.bind(QStringLiteral("SUCID"), g_.gsucursal).open();
    const QString perbloq = q.eof() ? QString() : q.field(0).asString().trimmed();
    return !perbloq.isEmpty() && f_.periodo < perbloq;
}

// One line of the voucher: the amount to accrue in the local (VALORTRA) or NIIF
// (VALORTRANIIF) ledger, the other ledger's amount 0.
void PosteoFondo::insertarLinea(int movid, const db::Value& pucid, bool debito, bool niif)
{
    db::Query q(c_, QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, SIGNO, VALORTRA, VALORTRANIIF, TERID, OBSTRA, "
                                   "CENID, FUENTERECID, AREADID, TIPDOCUM, NRODOCUM) VALUES (:MOVID, :PUCID, :TIPOCD, "
                                   ":SIGNO, :VALORTRA, :VALORTRANIIF, :TERID, :OBSTRA, 1, :FUENTE, 1, '', :NRODOCUM)"),
                &tr_);
    const QString fuente = g_.gidfuen00.trimmed();
    q.bind(QStringLiteral("MOVID"), movid)
        .bind(QStringLiteral("PUCID"), pucid)
        .bind(QStringLiteral("TIPOCD"), debito ? QStringLiteral("D") : QStringLiteral("C"))
        .bind(QStringLiteral("SIGNO"), debito ? 1 : -1)
        .bind(QStringLiteral("VALORTRA"), niif ? 0.0 : f_.valcausar)
        .bind(QStringLiteral("VALORTRANIIF"), niif ? f_.valcausar : 0.0)
        .bind(QStringLiteral("TERID"), f_.terid)
        .bind(QStringLiteral("OBSTRA"), QStringLiteral("Proyección de Gastos # "))
        .bind(QStringLiteral("FUENTE"), fuente.isEmpty() ? db::Value() : db::Value(fuente.toInt()))
        .bind(QStringLiteral("NRODOCUM"), f_.numero);
    ejecutar(q);
}

void PosteoFondo::auditar(const QString& codigo, const QString& accion)
{
    AuditLog::AddLog(codigo, accion + f_.documento() + OperatingDay::DiaOperativo(QStringLiteral("DT"), f_.fecha));
}

bool PosteoFondo::asentar()
{
    leer();
    if (!f_.existe) {
        const QString texto = QStringLiteral("No existe el Fondo %1").arg(fondoid_);
        asiento::reportar(texto, texto, prog_);
        return false;
    }
    // A fund of the opening or closing period, or one whose third party is gone, would give
    // a voucher without period or without lines: it is refused, never posted empty.
    if (f_.periodo == QLatin1String("00") || f_.periodo == QLatin1String("13")) {
        asiento::reportar(QStringLiteral("Fondo en el Periodo %1. No puede asentar el Fondo!!").arg(f_.periodo),
                          QStringLiteral("Fondo %1: Periodo %2 no permitido.").arg(f_.documento(), f_.periodo), prog_);
        return false;
    }
    if (!f_.tercero) {
        asiento::reportar(QStringLiteral("El Tercero del Fondo no existe. No puede asentar el Fondo!!"),
                          QStringLiteral("Fondo %1: el Tercero no existe.").arg(f_.documento()), prog_);
        return false;
    }
    if (periodoBloqueado()) {
        asiento::reportar(QStringLiteral("Periodo bloqueado en Contablidad. No puede asentar el Fondo!!"),
                          QStringLiteral("Fondo %1: Periodo bloqueado en Contabilidad.").arg(f_.documento()), prog_);
        return false;
    }

    db::Query cab(c_, QStringLiteral("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, FECHA, OBS, PERIODO, SUCID, AREADID, "
                                     "IMPORTADO, USUARIO) VALUES (:CODCOMP, :CODPREFIJO, :NUMERO, :FECHA, :OBS, :PERIODO, "
                                     ":SUCID, 1, 'S', :USUARIO) RETURNING MOVID"),
                  &tr_);
    cab.bind(QStringLiteral("CODCOMP"), f_.codcomp)
        .bind(QStringLiteral("CODPREFIJO"), f_.codprefijo)
        .bind(QStringLiteral("NUMERO"), f_.numero)
        .bind(QStringLiteral("FECHA"), f_.fecha)
        .bind(QStringLiteral("OBS"), f_.observ)
        .bind(QStringLiteral("PERIODO"), f_.periodo)
        .bind(QStringLiteral("SUCID"), f_.sucid)
        .bind(QStringLiteral("USUARIO"), g_.gnomusuario.left(10));
    cab.open();
    const int movid = int(cab.field(0).asInteger());

    if (g_.glocalniif) {
        insertarLinea(movid, f_.ctad, true, false);
        insertarLinea(movid, f_.ctac, false, false);
        insertarLinea(movid, f_.ctac, true, true);
        insertarLinea(movid, f_.ctad, false, true);
    } else {
        insertarLinea(movid, f_.ctac, false, true);
        insertarLinea(movid, f_.ctad, true, true);
    }
    // the posting stores the voucher's totals from these lines first
    if (!VoucherPosting::Asentar(QString::number(movid), true, prog_, &tr_)) return false;

    db::Query marca(c_, QStringLiteral("UPDATE FONDOS SET FECASENTAD = :HOY, MOVID = :MOVID "
                                       "WHERE FONDOID = :ID AND FECASENTAD IS NULL"),
                    &tr_);
    marca.bind(QStringLiteral("HOY"), QDate::currentDate())
        .bind(QStringLiteral("MOVID"), movid)
        .bind(QStringLiteral("ID"), fondoid_);
    ejecutar(marca);
    // posted meanwhile by another workstation: this voucher must not stay
    if (marca.rowsAffected() != 1) {
        asiento::reportar(QStringLiteral("Fondo Asentado por otro Usuario"),
                          QStringLiteral("Fondo %1: Asentado por otro Usuario.").arg(f_.documento()), prog_);
        return false;
    }
    auditar(QStringLiteral("777"), QStringLiteral("Asentar Documento No. "));
    return true;
}

bool PosteoFondo::reversar()
{
    leer();
    const QString documento = f_.codprefijo + QLatin1Char(' ') + f_.numero;
    if (!f_.existe || f_.movid.isNull()) {
        const QString texto = QStringLiteral("No existe comprobante de Contabilidad para el Documento ") + documento +
                              QStringLiteral("!!");
        asiento::reportar(texto, texto, prog_);
        return false;
    }
    if (periodoBloqueado()) {
        // told as a message even to a batch run
        const QString texto = QStringLiteral("Periodo bloqueado en Contablidad. No puede reversar el Documento!!");
        asiento::reportar(texto, texto, true);
        return false;
    }
    const QString noPuede = QStringLiteral(" No puede reversar el Documento ") + documento + QStringLiteral("!!");
    const QString movid = f_.movid.asString();
    if (!VoucherPosting::Asentar(movid, false, prog_, &tr_)) {
        asiento::reportar(noPuede, noPuede, prog_);
        return false;
    }
    // the fund lets go of its voucher before the voucher goes
    db::Query suelta(c_, QStringLiteral("UPDATE FONDOS SET FECASENTAD = NULL, MOVID = NULL WHERE FONDOID = :ID"), &tr_);
    suelta.bind(QStringLiteral("ID"), fondoid_);
    ejecutar(suelta);
    try {
        db::Query borra(c_, QStringLiteral("DELETE FROM MOVI WHERE MOVID = :MOVID"), &tr_);
        borra.bind(QStringLiteral("MOVID"), f_.movid);
        ejecutar(borra);
    } catch (const db::DbError&) {
        asiento::reportar(noPuede, noPuede, prog_);
        return false;
    }
    auditar(QStringLiteral("778"), QStringLiteral("Reversar Documento No. "));
    return true;
}

}  // namespace

bool ExpenseFunds::AsentarFon(const QString& vfondoid, bool vmodo, bool vprog, db::Transaction* tr)
{
    db::Transaction& t = tr ? *tr : GlobalC().IBCTD;
    if (!t.isActive() || t.defaultConnection() != &DatosCAux().IBCBDActual)
        throw db::DbError(QStringLiteral("El Fondo %1 solo se asienta dentro de la transacción de quien lo asienta")
                              .arg(vfondoid.trimmed()));
    PosteoFondo p(GlobalC(), t, vfondoid, vprog);
    return vmodo ? p.asentar() : p.reversar();
}

}  // namespace qor
