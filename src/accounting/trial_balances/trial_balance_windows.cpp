#include "accounting/trial_balances/trial_balance_windows.h"

#include <array>
#include <exception>
#include <thread>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

void ligar(db::Query& q, const SentenciaBalance& s)
{
    for (const auto& [nombre, valor] : s.parametros) q.bind(nombre, valor);
}

// Both windows of the run, each on its own attachment and thread, committed when they end.
void sumarVentanas(const db::ConnectParams& params, const OpcionesBalance& o, qint64 corrida)
{
    const VentanasBalance v = TrialBalanceQuery::ventanas(o);
    std::array<std::exception_ptr, 2> fallas;
    std::vector<std::thread> hilos;
    for (int n = 1; n <= 2; ++n)
        hilos.emplace_back([&, n] {
            try {
                db::Connection c(QStringLiteral("BALANCEVENTANA%1").arg(n));
                c.setParams(params);
                c.open();
                const SentenciaBalance s = TrialBalanceQuery::guardarVentana(o, v, n, corrida);
                db::Query q(c, s.sql);  // the connection commits the statement's own transaction
                ligar(q, s);
                q.exec();
            } catch (...) {
                fallas[std::size_t(n - 1)] = std::current_exception();
            }
        });
    for (std::thread& h : hilos) h.join();
    for (const std::exception_ptr& f : fallas)
        if (f) std::rethrow_exception(f);
}

void borrarCorrida(db::Connection& c, qint64 corrida)
{
    db::Transaction tr(c, QStringLiteral("BALANCEVENTANA"));
    tr.start();
    db::Query borrar(c, QStringLiteral("DELETE FROM BALANCEVENTANA WHERE RUNID = :RUNID"), &tr);
    borrar.bind(QStringLiteral("RUNID"), corrida).exec();
    tr.commit();
}

}  // namespace

SentenciaBalance TrialBalanceWindows::abrir(db::Query& q, const OpcionesBalance& o)
{
    db::Connection& c = q.connection();
    db::Query numero(c, QStringLiteral("SELECT GEN_ID(BALANCEVENTANA_GEN, 1) FROM RDB$DATABASE"));
    const qint64 corrida = numero.open().field(0).asLargeInt();
    try {
        sumarVentanas(c.params(), o, corrida);
        const SentenciaBalance s = TrialBalanceQuery::sobreVentanas(o, corrida);
        q.clear();
        q.setSql(s.sql);
        ligar(q, s);
        q.open();
        borrarCorrida(c, corrida);
        return s;
    } catch (...) {
        try {
            borrarCorrida(c, corrida);
        } catch (const db::DbError&) {
            // the failure that brought us here is the one to report
        }
        throw;
    }
}

}  // namespace qor
