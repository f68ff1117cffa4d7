// Posting speed of accounting vouchers on the embedded engine: N vouchers of 10 lines are
// written and posted through VoucherPosting::Asentar, each in its unit of work, then N more all in
// one unit, and the same rows are written into a second company database with plain prepared
// INSERTs in one transaction. The postings' audit lines are carried to the log at the end of each
// loop, inside its time. Three rounds; prints vouchers per second of each round and the
// median of each ratio.
//
//   voucher_posting_bench [N]   (200 by default)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "accounting/api/voucher_posting.h"
#include "app/schema/database_creator.h"
#include "app/startup/global_objects.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

using namespace qor;

namespace {

constexpr int kLineas = 10;

db::ConnectParams base(const QString& path, DatabaseKind kind)
{
    db::ConnectParams p(path);
    p.forcedWrites = false;
    createDatabase(kind, p);
    return p;
}

void catalogos(db::Connection& c)
{
    db::runSqlScript(c, R"(
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (10, '11', 'DISPONIBLE', 'A', 'N');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (11, '1105', 'CAJA', 'A', 'N');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (12, '1105.01', 'CAJA GENERAL', 'A', 'N');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (20, '41', 'INGRESOS', 'A', 'N');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (21, '4135', 'VENTAS', 'A', 'S');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, TIPOC, MANEJATERC) VALUES (22, '4135.01', 'VENTAS', 'A', 'S');
        INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (5, '900100', 'CLIENTE');
    )");
}

// One voucher: its header and 10 lines (5 debits to cash, 5 credits to sales).
int escribir(db::Connection& c, db::Transaction& tr, db::Query& cab, db::Query& lin, int n)
{
    cab.bind(QStringLiteral("NUMERO"), QString::number(n)).exec();
    const int movid = cab.field(0).asInteger();
    for (int i = 0; i < kLineas; ++i) {
        const bool debito = i % 2 == 0;
        lin.bind(QStringLiteral("MOVID"), movid)
            .bind(QStringLiteral("PUCID"), debito ? 12 : 22)
            .bind(QStringLiteral("TIPOCD"), debito ? QStringLiteral("D") : QStringLiteral("C"))
            .bind(QStringLiteral("VALOR"), 1000.0 + i / 2)
            .exec();
    }
    (void)c;
    (void)tr;
    return movid;
}

const char* kCabecera =
    "INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID) "
    "VALUES ('CC', '00', :NUMERO, '2024-05-10', '05', 1, 1) RETURNING MOVID";
const char* kLinea =
    "INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, VALORTRANIIF, TERID, CENID, FUENTERECID, AREADID) "
    "VALUES (:MOVID, :PUCID, :TIPOCD, :VALOR, :VALOR, 5, 1, 1, 1)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir dir;
    GlobalObjects globales;
    ui::ScopedDialogService dialogos(std::make_shared<ui::SilentDialogService>());

    TDatosCAux& aux = DatosCAux();
    aux.IBCBDActual.setParams(base(dir.filePath(QStringLiteral("EMPRESA.FDB")), DatabaseKind::Company));
    aux.IBCBDActual.open();
    aux.IBCBDLog.setParams(base(dir.filePath(QStringLiteral("EMPRESA.LOG")), DatabaseKind::Log));
    aux.IBCBDLog.open();
    db::Connection plano;
    plano.setParams(base(dir.filePath(QStringLiteral("PLANO.FDB")), DatabaseKind::Company));
    plano.open();
    catalogos(aux.IBCBDActual);
    catalogos(plano);

    TGlobalC& g = GlobalC();
    g.ganofis = QStringLiteral("2024");
    g.gperiodo = QStringLiteral("05");
    g.gsucursal = 1;
    g.gperbloq = QStringLiteral("00");
    g.gnomusuario = QStringLiteral("BENCH");

    db::Connection& c = aux.IBCBDActual;
    constexpr int kRondas = 3;
    std::vector<double> razones, razonesUna;
    bool completos = true;
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        const int base = ronda * 2 * n;  // the numbers of this round's vouchers

        // posting: each voucher written and posted in its own unit of work, as the areas do
        QElapsedTimer reloj;
        reloj.start();
        int asentados = 0;
        qint64 tEscritura = 0, tSoloAsentar = 0, tCommit = 0;  // the three steps of each voucher
        {
            db::Query cab(c, QString::fromLatin1(kCabecera), &g.IBCTD);
            db::Query lin(c, QString::fromLatin1(kLinea), &g.IBCTD);
            for (int i = base + 1; i <= base + n; ++i) {
                QElapsedTimer paso;
                paso.start();
                Lib().StartTr(c, g.IBCTD);
                const int movid = escribir(c, g.IBCTD, cab, lin, i);
                tEscritura += paso.nsecsElapsed();
                paso.restart();
                const bool ok = VoucherPosting::Asentar(QString::number(movid), true, false);
                tSoloAsentar += paso.nsecsElapsed();
                paso.restart();
                if (ok) {
                    Lib().CommitTr(g.IBCTD, false);
                    tCommit += paso.nsecsElapsed();
                    ++asentados;
                } else {
                    Lib().RollbackTr(g.IBCTD, false);
                }
            }
            AuditLog::TrasladarPendientes();
        }
        const double tAsentar = reloj.nsecsElapsed() / 1e9;

        // the same work with every voucher in one unit of work, like the plain inserts below: what
        // the posting's checks and balances cost beside the commits of a unit per voucher
        reloj.restart();
        int asentadosUna = 0;
        {
            db::Query cab(c, QString::fromLatin1(kCabecera), &g.IBCTD);
            db::Query lin(c, QString::fromLatin1(kLinea), &g.IBCTD);
            Lib().StartTr(c, g.IBCTD);
            for (int i = base + n + 1; i <= base + 2 * n; ++i)
                if (VoucherPosting::Asentar(QString::number(escribir(c, g.IBCTD, cab, lin, i)), true, false))
                    ++asentadosUna;
            Lib().CommitTr(g.IBCTD, false);
            AuditLog::TrasladarPendientes();
        }
        const double tUna = reloj.nsecsElapsed() / 1e9;

        // plain inserts of the same rows in one transaction
        reloj.restart();
        {
            db::Transaction tr(plano, QStringLiteral("PLANO"));
            tr.start();
            db::Query cab(plano, QString::fromLatin1(kCabecera), &tr);
            db::Query lin(plano, QString::fromLatin1(kLinea), &tr);
            for (int i = base + 1; i <= base + n; ++i) escribir(plano, tr, cab, lin, i);
            tr.commit();
        }
        const double tPlano = reloj.nsecsElapsed() / 1e9;

        std::printf("ronda %d: comprobantes: %d de %d lineas (asentados %d)\n", ronda + 1, n, kLineas, asentados);
        std::printf("Asentar:           %8.1f comprobantes/s  (%.3f s)\n", n / tAsentar, tAsentar);
        std::printf("INSERT preparados: %8.1f comprobantes/s  (%.3f s)\n", n / tPlano, tPlano);
        std::printf("razon Asentar/INSERT: %.2fx\n", tAsentar / tPlano);
        std::printf("  de ello: escritura %.3f s, Asentar %.3f s, commit %.3f s\n", tEscritura / 1e9,
                    tSoloAsentar / 1e9, tCommit / 1e9);
        std::printf("Asentar en una transaccion: %8.1f comprobantes/s  (%.3f s, asentados %d), razon %.2fx\n",
                    n / tUna, tUna, asentadosUna, tUna / tPlano);
        razones.push_back(tAsentar / tPlano);
        razonesUna.push_back(tUna / tPlano);
        completos = completos && asentados == n && asentadosUna == n;
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("mediana de %d rondas: razon Asentar/INSERT %.2fx, en una transaccion %.2fx\n", kRondas,
                mediana(razones), mediana(razonesUna));
    return completos ? 0 : 1;
}
