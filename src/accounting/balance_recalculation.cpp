#include "accounting/balance_recalculation.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "accounting/datos_c.h"
#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/audit_log.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

const QString kDesbalanceado = QStringLiteral("DESBALANCEADO!!!  SUCURSAL ");
const QString kDesbalanceadoBalance = QStringLiteral("DESBALANCEADO EN CUENTAS DE BALANCE!!!  SUCURSAL ");
const QString kCuentasMayores = QStringLiteral("TIENE ASIENTOS CON CUENTAS MAYORES!!!  SUCURSAL ");
const QString kOtroAno = QStringLiteral("PERTENECE A OTRO AÑOS FISCAL!!!  SUCURSAL ");

// The columns that identify a voucher in a warning line, with its branch's name.
const QString kComprobante = QStringLiteral("M.MOVID, M.CODCOMP, M.CODPREFIJO, M.NUMERO, S.NOMSUC");
const QString kConSucursal = QStringLiteral(" LEFT JOIN SUCURSAL S ON S.SUCID = M.SUCID");

QString lineaComprobante(const db::Row& r, const QString& texto)
{
    return QStringLiteral("COMPROBANTE ") + r.at(1).asString() + QLatin1Char(' ') + r.at(2).asString() +
           QLatin1Char(' ') + r.at(3).asString() + QLatin1Char(' ') + texto + r.at(4).asString();
}

// One run of the recalculation: the steps after the question, in their order.
class Recalculo {
public:
    // The area setting is the database's own, as its balance procedures read it (and read
    // before the transaction starts: a statement outside it would open a stray one).
    explicit Recalculo(TGlobalC& g)
        : g_(g), c_(DatosCAux().IBCBDActual), tr_(g.IBCTD),
          multinivel_(SettingsStore::LeeVar(QStringLiteral("GAREAADMMULNIVEL")) == QLatin1String("S"))
    {
    }

    void repararPeriodos();
    void ejecutar();

private:
    // A statement of the rebuild: a lock that outlasts its attempts stops the whole run,
    // since going on without it would leave the balances half rebuilt.
    void ejecutarSql(db::Query& q)
    {
        Lib().ExecSQLConReintentosOError(q, kIntentos, BalanceRecalculation::textoBloqueados());
    }
    void ejecutarSql(const QString& sql)
    {
        db::Query q(c_, sql, &tr_);
        ejecutarSql(q);
    }
    void etapa(const QString& mensaje, int maximo)
    {
        ui::ProgressReporter& p = ui::progress();
        p.setMessage(mensaje);
        p.setItem(QString());
        p.setMaximum(maximo);
        p.setPosition(0);
    }
    void advertir(const QString& linea) { WarningsFile::EscribirAdvertencia(linea); }

    void estructuraDelPlan();
    void areasDeLineas();
    void signos();
    void desbalanceados(bool soloBalance);
    void cuentasMayores();
    void otroAnoFiscal();
    void reconstruirSaldos();
    void mayorizarPresupuesto();
    void desasentar(const QString& movid);

    TGlobalC& g_;
    db::Connection& c_;
    db::Transaction& tr_;
    bool multinivel_;
};

void Recalculo::repararPeriodos()
{
    ui::ProgressScope barra(QStringLiteral("Verificando Periodo de los movimientos..."));
    ui::progress().setItem(QStringLiteral("Un momento por favor..."));
    db::Query q(c_, QStringLiteral("SELECT MOVID, FECHA, PERIODO FROM MOVI WHERE FECASENT IS NOT NULL AND FECHA IS NOT NULL "
                                   "AND PERIODO NOT IN ('00', '13') ORDER BY NUMERO"));
    q.open();
    for (const db::Row& r : q.rows()) {
        const QString mes = periodoDePosicion(r.at(1).asDate().month());
        if (r.at(2).asString().trimmed() == mes) continue;
        // each repair is committed on its own, before the rebuild's transaction
        db::Query upd(c_, QStringLiteral("UPDATE MOVI SET PERIODO = :PERIODO WHERE MOVID = :MOVID"));
        upd.bind(QStringLiteral("PERIODO"), mes).bind(QStringLiteral("MOVID"), r.at(0));
        Lib().ExecSQLConReintentos(upd, kIntentos);
    }
}

void Recalculo::ejecutar()
{
    ui::ProgressScope barra(QStringLiteral("Verificando Estructura del Plan de Cuentas..."));
    estructuraDelPlan();
    if (multinivel_) areasDeLineas();
    signos();
    desbalanceados(false);
    desbalanceados(true);
    cuentasMayores();
    otroAnoFiscal();
    reconstruirSaldos();
    mayorizarPresupuesto();
}

void Recalculo::estructuraDelPlan()
{
    db::Query q(c_, QStringLiteral("SELECT TRIM(CODIGO) FROM PLANCUENTAS WHERE CODIGO IS NOT NULL ORDER BY CODIGO"), &tr_);
    q.open();
    QSet<QString> existentes;
    for (const db::Row& r : q.rows()) existentes.insert(r.at(0).asString());
    etapa(QStringLiteral("Verificando Estructura del Plan de Cuentas..."), q.recordCount());
    int n = 0;
    for (const db::Row& r : q.rows()) {
        const QString codigo = r.at(0).asString();
        ui::progress().setItem(codigo);
        ui::progress().setPosition(++n);
        for (const QString& mayor : BalanceRecalculation::cadenaDeMayores(codigo))
            if (!existentes.contains(mayor)) advertir(QStringLiteral("LA CUENTA ") + mayor + QStringLiteral(" NO EXISTE "));
    }
}

void Recalculo::areasDeLineas()
{
    etapa(QStringLiteral("Actualizando Areas Administrativas Multinivel..."), 0);
    ejecutarSql(QStringLiteral("UPDATE DEMOVI D SET D.AREADID = (SELECT M.AREADID FROM MOVI M WHERE M.MOVID = D.MOVID) "
                               "WHERE D.AREADID IS NULL"));
}

void Recalculo::signos()
{
    etapa(QStringLiteral("Consultando Movimientos ..."), 11);
    ejecutarSql(QStringLiteral("UPDATE DEMOVI SET SIGNO = 1 WHERE TIPOCD = 'D' AND SIGNO IS DISTINCT FROM 1"));
    ui::progress().setPosition(4);
    ejecutarSql(QStringLiteral("UPDATE DEMOVI SET SIGNO = -1 WHERE TIPOCD = 'C' AND SIGNO IS DISTINCT FROM -1"));
    ui::progress().setPosition(8);
    ejecutarSql(QStringLiteral("UPDATE DEMOVI SET VALORTRA = 0 WHERE VALORTRA IS NULL"));
    ui::progress().setPosition(11);
}

void Recalculo::desasentar(const QString& movid)
{
    db::Query q(c_, QStringLiteral("UPDATE MOVI SET FECASENT = NULL WHERE MOVID = :MOVID"), &tr_);
    q.bind(QStringLiteral("MOVID"), movid.toInt());
    ejecutarSql(q);
}

// Steps 7 and 8: the posted vouchers whose lines (those of classes 1 to 7 alone, with
// soloBalance) do not add up to zero, to the cent, leave the balances.
void Recalculo::desbalanceados(bool soloBalance)
{
    const QString diferencia = QStringLiteral("SUM(D.VALORTRA * 100 * D.SIGNO)");
    QString sql = QStringLiteral("SELECT ") + kComprobante + QStringLiteral(", ") + diferencia +
                  QStringLiteral(" / 100 FROM MOVI M JOIN DEMOVI D ON D.MOVID = M.MOVID");
    if (soloBalance)
        sql += QStringLiteral(" JOIN PLANCUENTAS C ON C.PUCID = D.PUCID AND C.CODIGO >= '1' AND C.CODIGO < '8'");
    sql += kConSucursal + QStringLiteral(" WHERE M.FECASENT IS NOT NULL GROUP BY ") + kComprobante +
           QStringLiteral(" HAVING ") + diferencia + QStringLiteral(" <> 0 ORDER BY M.NUMERO, M.MOVID");
    db::Query q(c_, sql, &tr_);
    q.open();
    etapa(soloBalance ? QStringLiteral("Verificando Comprobantes Desbalanceados en Cuentas de Balance...")
                      : QStringLiteral("Verificando Comprobantes Desbalanceados..."),
          q.recordCount());
    for (const db::Row& r : q.rows()) {
        ui::progress().setItem(r.at(3).asString());
        if (std::fabs(TLib::redondea(r.at(5).asFloat(), 2)) < 0.01) continue;
        const QString movid = r.at(0).asString();
        desasentar(movid);
        DatosC().ActualizarDBCR(movid, &tr_);
        advertir(lineaComprobante(r, soloBalance ? kDesbalanceadoBalance : kDesbalanceado));
    }
}

void Recalculo::cuentasMayores()
{
    db::Query q(c_, QStringLiteral("SELECT ") + kComprobante +
                        QStringLiteral(" FROM MOVI M JOIN DEMOVI D ON D.MOVID = M.MOVID "
                                       "JOIN PLANCUENTAS C ON C.PUCID = D.PUCID") +
                        kConSucursal + QStringLiteral(" WHERE C.CODIGO NOT CONTAINING '.' ORDER BY M.NUMERO, M.MOVID"),
                &tr_);
    q.open();
    etapa(QStringLiteral("Verificando Asientos en Cuentas Mayores..."), q.recordCount());
    for (const db::Row& r : q.rows()) {
        desasentar(r.at(0).asString());
        advertir(lineaComprobante(r, kCuentasMayores));
    }
}

void Recalculo::otroAnoFiscal()
{
    bool ok = false;
    const int ano = g_.ganofis.trimmed().toInt(&ok);
    if (!ok) return;
    db::Query q(c_, QStringLiteral("SELECT ") + kComprobante + QStringLiteral(" FROM MOVI M") + kConSucursal +
                        QStringLiteral(" WHERE EXTRACT(YEAR FROM M.FECHA) <> :ANO ORDER BY M.NUMERO, M.MOVID"),
                &tr_);
    q.bind(QStringLiteral("ANO"), ano).open();
    for (const db::Row& r : q.rows()) advertir(lineaComprobante(r, kOtroAno));
}

// Steps 11 to 13: the balances go, and every auxiliary account's posted lines are added
// again through the database's own balance procedure, which also fills the major accounts.
void Recalculo::reconstruirSaldos()
{
    ejecutarSql(QStringLiteral("DELETE FROM SALCUENTAS"));
    db::Query cuentas(c_, QStringLiteral("SELECT PUCID, TRIM(CODIGO) FROM PLANCUENTAS WHERE CODIGO CONTAINING '.' "
                                         "ORDER BY CODIGO"),
                      &tr_);
    cuentas.open();
    etapa(QStringLiteral("Totalizando Cuentas Auxiliares..."), cuentas.recordCount());
    db::Query suma(c_, QStringLiteral("EXECUTE PROCEDURE SALCUENTAS_RECALCULAR_CUENTA(:PUCID)"), &tr_);
    int n = 0;
    for (const db::Row& r : cuentas.rows()) {
        ui::progress().setItem(r.at(1).asString());
        ui::progress().setPosition(++n);
        suma.bind(QStringLiteral("PUCID"), r.at(0));
        ejecutarSql(suma);
    }
}

// Step 14: the budget of the current branch rolls up from the auxiliary accounts of classes
// 4 to 7 into each major account's row of the same area (or cost centre). A major account
// without a budget row for a unit gets none.
void Recalculo::mayorizarPresupuesto()
{
    const bool porArea = g_.gtipopresu == 1;
    const QString unidad = porArea ? QStringLiteral("AREADID") : QStringLiteral("CENID");
    const QString otra = porArea ? QStringLiteral("CENID") : QStringLiteral("AREADID");
    QStringList sets;
    for (const char* lado : {"PRDB", "PRCR"})
        for (int m = 1; m <= 12; ++m) {
            const QString col = QString::fromLatin1(lado) + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            sets << col + QStringLiteral(" = (SELECT COALESCE(SUM(X.") + col +
                        QStringLiteral("), 0) FROM PRESUPUESTO X JOIN PLANCUENTAS C ON C.PUCID = X.PUCID "
                                       "WHERE X.SUCID = P.SUCID AND X.") +
                        unidad + QStringLiteral(" = P.") + unidad +
                        QStringLiteral(" AND C.CODIGO STARTING WITH :CODIGO AND C.CODIGO CONTAINING '.')");
        }
    db::Query mayores(c_, QStringLiteral("SELECT PUCID, TRIM(CODIGO) FROM PLANCUENTAS WHERE CODIGO NOT CONTAINING '.' "
                                         "AND CODIGO >= '4' AND CODIGO < '8' ORDER BY CODIGO"),
                      &tr_);
    mayores.open();
    etapa(porArea ? QStringLiteral("Mayorizando Presupuesto por Area Administrativa...")
                  : QStringLiteral("Mayorizando Presupuesto por Centro de Costo..."),
          mayores.recordCount());
    db::Query upd(c_, QStringLiteral("UPDATE PRESUPUESTO P SET ") + sets.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE P.PUCID = :PUCID AND P.SUCID = :SUCID AND P.") + otra +
                          QStringLiteral(" = 1"),
                  &tr_);
    int n = 0;
    for (const db::Row& r : mayores.rows()) {
        ui::progress().setItem(r.at(1).asString());
        ui::progress().setPosition(++n);
        upd.bind(QStringLiteral("PUCID"), r.at(0))
            .bind(QStringLiteral("CODIGO"), r.at(1).asString())
            .bind(QStringLiteral("SUCID"), g_.gsucursal);
        ejecutarSql(upd);
    }
}

}  // namespace

QStringList BalanceRecalculation::cadenaDeMayores(const QString& codigo)
{
    QString actual = codigo.trimmed();
    const int punto = actual.indexOf(QLatin1Char('.'));
    if (punto >= 0) actual = actual.left(punto);
    QStringList cadena;
    while (!actual.isEmpty()) {
        cadena << actual;
        actual.chop(actual.size() <= 2 ? 1 : 2);
    }
    return cadena;
}

QString BalanceRecalculation::textoBloqueados()
{
    return QStringLiteral("Otro usuario tiene bloqueados los datos de contabilidad. Intente de nuevo más tarde.");
}

void BalanceRecalculation::RecalcularContDesdeMenu()
{
    if (ui::dialogs().confirm(QStringLiteral("Recalcular Contabilidad"), false)) RecalcularCont();
}

void BalanceRecalculation::RecalcularCont()
{
    TGlobalC& g = GlobalC();
    if (!ui::dialogs().confirm(QStringLiteral("Recalcular Contabilidad"), false)) return;
    Recalculo recalculo(g);
    recalculo.repararPeriodos();

    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return;
    g.gFlogAdvertencias.writeLine(QStringLiteral("Resultados de Recalcular Contabilidad:"));
    TLib& lib = Lib();
    try {
        lib.StartTr(DatosCAux().IBCBDActual, g.IBCTD);
        recalculo.ejecutar();
        AuditLog::AddLog(QStringLiteral("951"), QStringLiteral("Recalcular Contabilidad"));
        if (!lib.CommitTr(g.IBCTD, false))
            throw db::DbError(textoBloqueados());
    } catch (const std::exception& e) {
        lib.HacerRollback(g.IBCTD);
        ui::progress().close();
        g.gerror = true;
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        ui::dialogs().error(QStringLiteral("Aborta Transaccion ") + (dbe ? dbe->text() : QString::fromUtf8(e.what())));
    }
    ui::progress().close();
    if (g.gerror)
        WarningsFile::CerrarErroresLog(
            QStringLiteral("Se Produjeron Advertencias o Inconsistencias al Recalcular Contabilidad."));
    else {
        g.gFlogAdvertencias.close();
        ui::dialogs().information(QStringLiteral("Proceso de Recalculo Finalizado"));
    }
}

}  // namespace qor
