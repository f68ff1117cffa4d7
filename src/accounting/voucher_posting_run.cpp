#include "accounting/voucher_posting_run.h"

#include <exception>

#include "accounting/api/voucher_posting.h"
#include "accounting/posting_messages.h"
#include "accounting/voucher_entry_rules.h"
#include "accounting/voucher_rules.h"
#include "core/lib/lib.h"
#include "core/services/operating_day.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"

namespace qor::comprobantes {

namespace {

constexpr int kIntentos = 10;

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

struct Comprobante {
    QString tipo, prefijo, numero, periodo, usuario, importado, revisado;
    QDate fecha;
    bool asentado = false;
};

std::optional<Comprobante> leer(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT CODCOMP, CODPREFIJO, NUMERO, PERIODO, USUARIO, IMPORTADO, REVISADO, "
                                          "FECHA, FECASENT FROM MOVI WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    if (q.eof()) return std::nullopt;
    Comprobante c{q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                  q.field(3).asString().trimmed(),  q.field(4).asString(),          q.field(5).asString().trimmed(),
                  q.field(6).asString().trimmed(), q.field(7).asDate(),            !q.field(8).isNull()};
    return c;
}

RechazoAsiento rechazo(const QString& mensaje, Alcance a, bool informacion = false)
{
    return RechazoAsiento{{mensaje}, informacion, a};
}

// The inactive accounts of the voucher's lines, in code order.
QStringList cuentasInactivas(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT DISTINCT P.CODIGO FROM DEMOVI D JOIN PLANCUENTAS P ON P.PUCID = D.PUCID "
                                          "WHERE D.MOVID = :MOVID AND P.INACTIVA = 'S' ORDER BY P.CODIGO"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    QStringList l;
    for (; !q.eof(); q.next()) l << q.field(0).asString();
    return l;
}

// The first inactive third party of the voucher's lines, empty when none.
QString terceroInactivo(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 T.NOMBRE FROM DEMOVI D JOIN TERCEROS T ON T.TERID = D.TERID "
                                          "WHERE D.MOVID = :MOVID AND T.INACTIVO = 'S' ORDER BY D.DMVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    return q.eof() ? QString() : q.field(0).asString();
}

bool ajeno(const Comprobante& c)
{
    const TGlobalC& g = GlobalC();
    EstadoComprobante e;
    e.usuarioComprobante = c.usuario;
    e.usuario = g.gnomusuario;
    e.administrador = g.gadmin;
    e.bloqueoPorUsuario = SettingsStore::LeeVar(QStringLiteral("GBLOQDOCXUSUARIO")) == QLatin1String("S");
    return usuarioAjeno(e);
}

QString importado(const QString& tipo)
{
    if (tipo == QLatin1String("FC")) return QStringLiteral("Comprobante Importado de \nCompras - Inventario. No se puede Reversar!!!");
    if (tipo == QLatin1String("FV")) return QStringLiteral("Comprobante Importado de Ventas - Facturación. No se puede Reversar!!!");
    if (tipo == QLatin1String("RC"))
        return QStringLiteral("Comprobante Importado de Recibos de \nCaja - Cartera. No se puede Reversar!!!");
    if (tipo == QLatin1String("RE"))
        return QStringLiteral("Comprobante Importado de Remisiones de Entrada - Inventario. No se puede Reversar!!!");
    if (tipo == QLatin1String("RS"))
        return QStringLiteral("Comprobante Importado de Remisiones de \nSalida - Facturación. No se puede Reversar!!!");
    return QStringLiteral("Comprobante Importado de Otro Módulo. No se puede Reversar!!!");
}

// Takes the voucher's row in the posting's transaction before anything is written, so that
// another workstation holding it (after every retry) ends the unit of work as an error.
void tomarFila(int movid, bool reversar, db::Transaction& tr)
{
    db::Query q(empresa(), QStringLiteral("SELECT MOVID FROM MOVI WHERE MOVID = :MOVID WITH LOCK"), &tr);
    q.bind(QStringLiteral("MOVID"), movid);
    if (Lib().ExecSQLConReintentos(q, kIntentos)) return;
    const std::optional<Comprobante> c = leer(movid);
    const QString documento =
        c ? c->tipo + QLatin1Char(' ') + c->prefijo + QLatin1Char(' ') + c->numero : QString::number(movid);
    throw db::DbError(asiento::comprobanteBloqueado(documento, !reversar));
}

}  // namespace

std::optional<RechazoAsiento> rechazoAntesDeAsentar(int movid, bool reversar)
{
    const TGlobalC& g = GlobalC();
    if (!Permissions::Permiso(reversar ? QStringLiteral("528") : QStringLiteral("527")))
        return RechazoAsiento{{}, false, Alcance::Abandona};  // the permission showed its own message
    const std::optional<Comprobante> c = leer(movid);
    if (!c) return RechazoAsiento{{}, false, Alcance::Abandona};
    const auto prefijo = [&]() -> std::optional<RechazoAsiento> {
        if (!g.gPrefPerSist.isEmpty() && !Permissions::prefijoPermitidoSistema(c->prefijo))
            return rechazo(QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), Alcance::Detiene);
        return std::nullopt;
    };
    const auto diaOperativo = [&]() -> std::optional<RechazoAsiento> {
        if (g.gResDiaOperCont && !OperatingDay::DiaOperativoF(QStringLiteral("CONT"), c->fecha))
            return rechazo(QStringLiteral("Transacción Restringida al Dia Operativo"), Alcance::Abandona);
        return std::nullopt;
    };
    const auto inactivas = [&]() -> std::optional<RechazoAsiento> {
        const QStringList cuentas = cuentasInactivas(movid);
        if (cuentas.isEmpty()) return std::nullopt;
        const QString accion = reversar ? QStringLiteral("Reversar") : QStringLiteral("Asentar");
        return RechazoAsiento{{QStringLiteral("El Comprobante tiene Cuentas Inactivas. \n") + cuentas.join(QLatin1Char('\n')) +
                                   QStringLiteral("\n No se puede ") + accion,
                               QStringLiteral("El Comprobante tiene Cuentas Inactivas. No se puede ") + accion},
                              false, Alcance::Detiene};
    };
    const auto dueno = [&]() -> std::optional<RechazoAsiento> {
        if (ajeno(*c)) return rechazo(kNoCorrespondeUsuario, Alcance::Abandona, true);
        return std::nullopt;
    };
    const auto bloqueado = [&](const char* verbo) -> std::optional<RechazoAsiento> {
        if (periodoBloqueado(c->periodo))
            return rechazo(QStringLiteral("Periodo bloqueado. No puede %1 el comprobante!!!").arg(QLatin1String(verbo)),
                           Alcance::Abandona);
        return std::nullopt;
    };

    std::optional<RechazoAsiento> r;
    if (!reversar) {
        if ((r = prefijo())) return r;
        if (c->asentado) return rechazo(QStringLiteral("Comprobante YA ASENTADO!!!"), Alcance::Abandona);
        if ((r = bloqueado("asentar"))) return r;
        if ((r = diaOperativo())) return r;
        if (c->fecha.year() != g.ganofis.trimmed().toInt())
            return rechazo(QStringLiteral("Fecha no corresponde al Año Fiscal de la Empresa!!!"), Alcance::Detiene);
        if (g.gperiodo != QLatin1String("00") && g.gperiodo != QLatin1String("13")) {
            const QString tercero = terceroInactivo(movid);
            if (!tercero.isEmpty())
                return rechazo(QStringLiteral("El Tercero ") + tercero +
                                   QStringLiteral(" Registrado en el Detalle del Comprobante esta Inactivo. No se Puede Asentar!!!"),
                               Alcance::Detiene, true);
        }
        if ((r = dueno())) return r;
        return inactivas();
    }
    if ((r = prefijo())) return r;
    if (!c->asentado) return rechazo(QStringLiteral("Comprobante YA REVERSADO!!!"), Alcance::Abandona);
    if ((r = diaOperativo())) return r;
    if ((r = inactivas())) return r;
    if (c->importado == QLatin1String("S")) return rechazo(importado(c->tipo), Alcance::Abandona);
    if (c->revisado == QLatin1String("REVISADO") && g.gnomusuario.trimmed() != QLatin1String("ADMIN"))
        return rechazo(QStringLiteral("Comprobante Revisado. No puede revesar el comprobante. Debe Desasignar el Revisado!!!"),
                       Alcance::Abandona);
    if ((r = bloqueado("revesar"))) return r;
    return dueno();
}

FinAsiento asentarComprobante(int movid, bool reversar, const Confirmacion& confirmar)
{
    if (const auto r = rechazoAntesDeAsentar(movid, reversar)) {
        for (const QString& m : r->mensajes) r->informacion ? ui::dialogs().information(m) : ui::dialogs().warning(m);
        return r->alcance == Alcance::Abandona ? FinAsiento::Abandonar : FinAsiento::Detener;
    }
    TGlobalC& g = GlobalC();
    const QString id = QString::number(movid);
    if (!reversar) {
        const std::optional<Comprobante> c = leer(movid);
        if (c && c->fecha > QDate::currentDate() &&
            !ui::dialogs().confirm(QStringLiteral("La Fecha del Documento es mayor a la Fecha Actual, ¿Deseas Continuar?"), false))
            return FinAsiento::Detener;
        g.gFsPar1 = id;
        // the script's answer; "S" when no script ran
        if (ejecutarEventoScript(QStringLiteral("ASEN_MOVI"), id, {}, QStringLiteral("S")).trimmed() == QLatin1String("N"))
            return FinAsiento::Detener;
    }
    TLib& lib = Lib();
    FinAsiento fin = FinAsiento::Fallido;
    lib.StartTr(empresa(), g.IBCTD);
    try {
        tomarFila(movid, reversar, g.IBCTD);
        if (!VoucherPosting::Asentar(id, !reversar, true, &g.IBCTD)) {
            lib.RollbackTr(g.IBCTD, false);  // the posting said why
        } else if (!(confirmar ? confirmar(g.IBCTD) : lib.CommitTr(g.IBCTD, false))) {
            throw db::DbError(QStringLiteral("No se pudo confirmar la transacción: los registros están bloqueados por otro usuario."));
        } else {
            fin = FinAsiento::Hecho;
        }
    } catch (const ui::SilentAbort&) {
        lib.RollbackTr(g.IBCTD, false);
    } catch (const db::DbError& e) {
        lib.RollbackTr(g.IBCTD, false);
        ui::dialogs().error(QStringLiteral("Aborta Transaccion.\n\r") + e.text());
    } catch (const std::exception& e) {
        lib.RollbackTr(g.IBCTD, false);
        ui::dialogs().error(QStringLiteral("Aborta Transaccion.\n\r") + QString::fromUtf8(e.what()));
    }
    if (!reversar && fin == FinAsiento::Hecho) {
        g.gFsPar1 = id;
        ejecutarEventoScript(QStringLiteral("ASEN_MOVIDES"), id);
    }
    return fin;
}

}  // namespace qor::comprobantes
