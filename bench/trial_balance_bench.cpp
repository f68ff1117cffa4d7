// Speed of the trial balance and of the general ledger and balances book over a large
// company on the embedded engine. The company is created as the program creates one
// (schema, upgrade, triggers) with a chart of 2,000 auxiliary accounts under their upper
// levels, third parties and cost centres, and 1,000,000 posted lines in 100,000 vouchers of
// periods 01 to 12 plus the opening vouchers of period "00", written with prepared inserts
// in large transactions (the balances table is not kept while they are written: neither
// report reads it). Then, three runs each (the median printed), with the plan:
//   - the trial balance from 1 July to 31 December (every line read, half as opening, half
//     as movement), plain, "Digitos" 16, the working branch: as the screen opens it (the two
//     windows summed at the same time on two attachments) and as the single statement, in
//     alternation;
//   - the ledger of one account (its code to that code + "ZZ", 4 digits, period "06") with
//     its totals statement.
// Target: under 2 s each.
//
//   trial_balance_bench [folder]   (a folder keeps the database and reuses it)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "accounting/trial_balances/ledger_book_query.h"
#include "accounting/trial_balances/trial_balance_query.h"
#include "accounting/trial_balances/trial_balance_windows.h"
#include "app/schema/database_creator.h"
#include "app/startup/global_objects.h"
#include "bench_company.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/catalog.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

using namespace qor;

namespace {

constexpr int kComprobantes = 100000;
constexpr int kLineas = 10;
constexpr int kAuxiliares = 2000;
constexpr int kTerceros = 500;
constexpr int kCentros = 20;

// The chart: 5 classes x 4 groups x 5 accounts x 5 sub-accounts x 4 auxiliaries.
std::vector<int> plan(db::Connection& c, db::Transaction& tr)
{
    db::Query ins(c, QStringLiteral("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, TIPOC) "
                                    "VALUES (:P, :C, :N, :M, 'A')"),
                  &tr);
    int pucid = 1000;
    std::vector<int> auxiliares;
    const auto cuenta = [&](const QString& codigo, bool auxiliar) {
        ins.bind("P", ++pucid).bind("C", codigo).bind("N", QStringLiteral("CUENTA ") + codigo);
        ins.bind("M", auxiliar && pucid % 3 == 0 ? "S" : "N").exec();
        if (auxiliar) auxiliares.push_back(pucid);
    };
    for (int clase = 1; clase <= 5; ++clase) {
        const QString c1 = QString::number(clase);
        cuenta(c1, false);
        for (int g = 1; g <= 4; ++g) {
            const QString c2 = c1 + QString::number(g);
            cuenta(c2, false);
            for (int a = 1; a <= 5; ++a) {
                const QString c4 = c2 + QStringLiteral("0") + QString::number(a);
                cuenta(c4, false);
                for (int s = 1; s <= 5; ++s) {
                    const QString c6 = c4 + QStringLiteral("0") + QString::number(s);
                    cuenta(c6, false);
                    for (int x = 1; x <= 4; ++x) cuenta(c6 + QStringLiteral(".0") + QString::number(x), true);
                }
            }
        }
    }
    return auxiliares;
}

void generar(db::Connection& c)
{
    QElapsedTimer reloj;
    reloj.start();
    db::runSqlScript(c, QStringLiteral("ALTER TRIGGER SALCUENTAS_DEMOVI_AIUD INACTIVE;"));
    db::Transaction tr(c, QStringLiteral("GENERAR"));
    tr.start();
    const std::vector<int> auxiliares = plan(c, tr);
    {
        db::Query ter(c, QStringLiteral("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, FECHACT) "
                                        "VALUES (:T, :N, :N, :NOM, CURRENT_DATE)"),
                      &tr);
        for (int i = 0; i < kTerceros; ++i)
            ter.bind("T", 1000 + i).bind("N", QString::number(800000000 + i)).bind("NOM", QStringLiteral("TERCERO %1").arg(i)).exec();
        db::Query cen(c, QStringLiteral("INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (:C, :N, :D)"), &tr);
        for (int i = 0; i < kCentros; ++i)
            cen.bind("C", 100 + i).bind("N", QStringLiteral("%1").arg(10 + i)).bind("D", QStringLiteral("CENTRO %1").arg(i)).exec();
        db::runSqlScript(c, QStringLiteral("INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');"));
    }
    tr.commit();
    std::printf("plan de cuentas: %zu auxiliares\n", auxiliares.size());

    db::Query cab(c, QStringLiteral("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID, FECASENT) "
                                    "VALUES (:M, 'CC', '00', :N, :F, :PER, :S, 1, :F)"),
                  &tr);
    db::Query lin(c, QStringLiteral("INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA, VALORTRANIIF, TERID, CENID, "
                                    "AREADID, FUENTERECID) VALUES (:D, :M, :P, :T, :V, 0, :TER, :CEN, 1, 1)"),
                  &tr);
    quint32 semilla = 12345;
    const auto azar = [&](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return int((semilla >> 8) % quint32(n));
    };
    int dmvid = 0;
    constexpr int kPorTransaccion = 10000;
    for (int v = 0; v < kComprobantes; ++v) {
        if (v % kPorTransaccion == 0) tr.start();
        // about one voucher in 120 is an opening voucher of the 1st of January
        const bool apertura = v % 120 == 0;
        const int mes = apertura ? 1 : 1 + v % 12;
        const QDate fecha = apertura ? QDate(2024, 1, 1) : QDate(2024, mes, 1 + azar(28));
        cab.bind("M", v + 1).bind("N", QString::number(v + 1)).bind("F", QDateTime(fecha, QTime(0, 0)));
        cab.bind("PER", apertura ? QStringLiteral("00") : QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
        cab.bind("S", v % 10 == 9 ? 2 : 1).exec();
        for (int l = 0; l < kLineas; l += 2) {
            const double valor = double(1 + azar(1000000)) / 100;
            for (int lado = 0; lado < 2; ++lado) {
                lin.bind("D", ++dmvid).bind("M", v + 1).bind("P", auxiliares[std::size_t(azar(int(auxiliares.size())))]);
                lin.bind("T", lado == 0 ? "D" : "C").bind("V", valor).bind("TER", 1000 + azar(kTerceros));
                lin.bind("CEN", 100 + azar(kCentros)).exec();
            }
        }
        if ((v + 1) % kPorTransaccion == 0 || v + 1 == kComprobantes) tr.commit();
    }
    db::runSqlScript(c, QStringLiteral("ALTER TRIGGER SALCUENTAS_DEMOVI_AIUD ACTIVE;"));
    db::runSqlScript(c, QStringLiteral("ALTER SEQUENCE MOVID_GEN RESTART WITH %1; ALTER SEQUENCE DMVID_GEN RESTART WITH %2;")
                            .arg(kComprobantes + 1)
                            .arg(dmvid + 1));
    std::printf("generacion: %d comprobantes, %d lineas en %.1f s\n", kComprobantes, dmvid, reloj.nsecsElapsed() / 1e9);
}

struct Medida {
    double segundos;
    int filas;
    QString plan;
};

template <typename S>
Medida medir(db::Connection& c, const S& sentencia)
{
    db::Query q(c);
    q.setSql(sentencia.sql);
    for (const auto& [n, v] : sentencia.parametros) q.bind(n, v);
    Medida m{0, 0, q.plan()};
    std::vector<double> tiempos;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        q.open();
        tiempos.push_back(reloj.nsecsElapsed() / 1e9);
        m.filas = q.recordCount();
    }
    std::sort(tiempos.begin(), tiempos.end());
    m.segundos = tiempos[1];
    return m;
}

// The trial balance as the screen opens it and as the single statement, one after the other.
std::pair<Medida, Medida> medirBalance(db::Connection& c, const OpcionesBalance& o)
{
    const SentenciaBalance unica = TrialBalanceQuery::construir(o);
    db::Query q(c);
    Medida paralelo{0, 0, QStringLiteral("(dos ventanas en paralelo, luego BALANCEVENTANA)")};
    Medida sola{0, 0, QString()};
    std::vector<double> tParalelo, tSola;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        TrialBalanceWindows::abrir(q, o);
        tParalelo.push_back(reloj.nsecsElapsed() / 1e9);
        paralelo.filas = q.recordCount();

        q.clear();
        q.setSql(unica.sql);
        for (const auto& [n, v] : unica.parametros) q.bind(n, v);
        if (sola.plan.isEmpty()) sola.plan = q.plan();
        reloj.restart();
        q.open();
        tSola.push_back(reloj.nsecsElapsed() / 1e9);
        sola.filas = q.recordCount();
    }
    paralelo.segundos = bench::mediana(tParalelo);
    sola.segundos = bench::mediana(tSola);
    return {paralelo, sola};
}

bool informar(const char* nombre, const Medida& m)
{
    std::printf("%s: %.3f s (mediana de 3), %d filas\n  %s\n", nombre, m.segundos, m.filas, qPrintable(m.plan));
    return m.segundos < 2.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporal;
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporal.path();
    QDir().mkpath(carpeta);
    GlobalObjects globales;
    ui::ScopedDialogService dialogos(std::make_shared<ui::SilentDialogService>());

    const QString ruta = QDir(carpeta).filePath(QStringLiteral("BALANCES.FDB"));
    const bool existe = QFileInfo::exists(ruta);
    db::ConnectParams p(ruta);
    p.forcedWrites = false;
    if (!existe) createDatabase(DatabaseKind::Company, p);
    db::Connection& c = DatosCAux().IBCBDActual;
    c.setParams(p);
    c.open();
    if (!existe) generar(c);
    else std::printf("base reutilizada: %s\n", qPrintable(ruta));

    OpcionesBalance b;
    b.porFechas = true;
    b.fechaIni = QDate(2024, 7, 1);
    b.fechaFin = QDate(2024, 12, 31);
    b.periodoActual = QStringLiteral("07");
    b.anoFiscal = 2024;
    b.sucursalActual = 1;
    // a database made before the windows' table had it: add it as the upgrade does
    if (!db::Catalog(c).hasTable(QStringLiteral("BALANCEVENTANA"))) {
        QFile script(QStringLiteral(":/schema/company/127_trial_balance_windows.sql"));
        script.open(QIODevice::ReadOnly);
        db::runSqlScript(c, QString::fromUtf8(script.readAll()));
    }
    const auto [paralelo, sola] = medirBalance(c, b);
    const bool balanceOk = informar("balance de comprobacion 01/07 a 31/12 (pantalla)", paralelo);
    informar("balance de comprobacion 01/07 a 31/12 (sentencia unica)", sola);

    OpcionesMayor m;
    m.ctaIni = QStringLiteral("1101");
    m.ctaFin = QStringLiteral("1101ZZ");
    m.digitos = 4;
    m.periodo = 6;
    const bool mayorOk = informar("mayor y balances, una cuenta", medir(c, LedgerBookQuery::principal(m)));
    const bool totalesOk = informar("mayor y balances, totales", medir(c, LedgerBookQuery::totales(m)));
    return balanceOk && mayorOk && totalesOk ? 0 : 1;
}
