// Speed of the document totals on the embedded engine: N sales invoices of 10 and of 100
// lines (with a payment row and a concept row) have their totals recomputed through the
// document totals service, each in its own unit of work; then N more are valued line by line
// (CalValores) followed by their totals. Three rounds; prints documents per second of each
// round and the medians.
//
//   kardex_totals_bench [N]   (300 by default)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_company.h"
#include "core/services/document_totals.h"
#include "core/session/global_c.h"
#include "invoicing/line_values.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"

using namespace qor;

namespace {

// n invoices of `lineas` lines, numbered from `desde`.
void documentos(db::Connection& c, int desde, int n, int lineas)
{
    db::Transaction tr(c, QStringLiteral("CARGA"));
    tr.start();
    db::Query cab(c, QStringLiteral("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FORMAPAGO, "
                                    "FECHA, RETFTE, RETIVA, RETICA, RETCREE) VALUES (:ID, 1, 'FV', '00', :ID, 5, 'MU', "
                                    "'2024-05-10', 2.5, 15, 9.66, 0)"),
                  &tr);
    db::Query lin(c, QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, CANLISTA, PRECIOLISTA, PRECIOBASE, "
                                    "PRECIOIVA, PORCIVA, CANMAT) VALUES (:ID, 5, 1, 2, 1190, 1000, 190, 19, 2)"),
                  &tr);
    db::Query fp(c, QStringLiteral("INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (:ID, 5, 100)"), &tr);
    db::Query dto(c, QStringLiteral("INSERT INTO DEKARDEXDTO (KARDEXID, CONCID, VALORDTO) VALUES (:ID, 5, 10)"), &tr);
    for (int i = desde; i < desde + n; ++i) {
        cab.bind(QStringLiteral("ID"), i).exec();
        for (int j = 0; j < lineas; ++j) lin.bind(QStringLiteral("ID"), i).exec();
        fp.bind(QStringLiteral("ID"), i).exec();
        dto.bind(QStringLiteral("ID"), i).exec();
    }
    tr.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    bench::EmpresaDePrueba empresa(true);
    db::Connection& c = empresa.conexion();
    db::runSqlScript(c, R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, BASERETICA) VALUES (5, '900100', '900100', 'CLIENTE', 100);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (5, 'A5', 'ARTICULO');
        INSERT INTO MATERIALSUC (MATID, SUCID, COSTO) VALUES (5, 1, 700);
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, TIPO) VALUES (5, 'EF', '1');
        INSERT INTO CONCEPTO (CONCID, CODIGO, RETTIPO) VALUES (5, 'DT', 'D');
    )");
    GlobalC().gsucursal = 1;
    GlobalC().gnomusuario = QStringLiteral("BENCH");

    int siguiente = 1;
    bool completos = true;
    for (int lineas : {10, 100}) {
        std::vector<double> tasas, tasasValores;
        for (int ronda = 0; ronda < 3; ++ronda) {
            documentos(c, siguiente, n, lineas);
            QElapsedTimer reloj;
            reloj.start();
            for (int i = siguiente; i < siguiente + n; ++i)
                DocumentTotals::CalcularTotKdx(QString::number(i), QStringLiteral("FV"), 2.5, 15, 9.66, 0);
            const double s = reloj.nsecsElapsed() / 1e9;
            tasas.push_back(n / s);
            siguiente += n;

            documentos(c, siguiente, n, lineas);
            reloj.restart();
            for (int i = siguiente; i < siguiente + n; ++i)
                completos = LineValues::CalValores({.kardexId = QString::number(i), .codcomp = QStringLiteral("FV"),
                                                    .retfte = 2.5, .retiva = 15, .retica = 9.66},
                                                   false) &&
                            completos;
            const double sv = reloj.nsecsElapsed() / 1e9;
            tasasValores.push_back(n / sv);
            siguiente += n;
            std::printf("%3d lineas, ronda %d: CalcularTotKdx %8.1f documentos/s (%.3f s); "
                        "CalValores y totales %8.1f documentos/s (%.3f s)\n",
                        lineas, ronda + 1, n / s, s, n / sv, sv);
        }
        std::printf("%3d lineas: mediana CalcularTotKdx %8.1f documentos/s, CalValores y totales %8.1f documentos/s\n",
                    lineas, bench::mediana(tasas), bench::mediana(tasasValores));
    }
    return completos ? 0 : 1;
}
