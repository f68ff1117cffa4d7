// Speed of the item screen's stock views on the embedded engine: a company with N items
// (100 000 by default) in 3 warehouses of the branch, half of them with stock and the rest
// only with locations, and M document lines (1 000 000 by default, ten per posted
// document of the year). Prints the median of a few runs of the warehouse view of an
// item with stock, of one without (the fallback to its last movement's location) and of
// the monthly totals.
//
//   item_stock_bench [N] [M]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_company.h"
#include "core/session/global_c.h"
#include "items/item_stock.h"

using namespace qor;

namespace {

constexpr int kCorridas = 5;

void llenar(db::Connection& c, int n, int lineas)
{
    bench::ejecutarBloque(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 2; BEGIN "
                                            "  INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'G'); "
                                            "  WHILE (I <= 4) DO BEGIN "
                                            "    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (:I, '0' || :I, 'B', 1); "
                                            "    I = I + 1; "
                                            "  END "
                                            "END"));
    bench::ejecutarBloque(c, QStringLiteral(
                                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE B INTEGER; BEGIN "
                                 "  WHILE (I < %1) DO BEGIN "
                                 "    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPOIVAID, TIPMAT, FACTOR) "
                                 "    VALUES (:I + 100, 'P' || LPAD(:I, 6, '0'), 'ARTICULO ' || :I, 2, 1, 'PT', 1); "
                                 "    B = 2; "
                                 "    WHILE (B <= 4) DO BEGIN "
                                 "      INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC, ENTCAN00, SALCAN00, ENTCAN01) "
                                 "      VALUES (:I + 100, 1, :B, IIF(MOD(:I, 2) = 0, MOD(:I, 7) + 1, 0), 5, 1, 2); "
                                 "      INSERT INTO UBICACIONXBOD (MATID, BODID, UBICACION) VALUES (:I + 100, :B, 'E' || :B); "
                                 "      B = B + 1; "
                                 "    END "
                                 "    I = I + 1; "
                                 "  END "
                                 "END")
                                 .arg(n));
    bench::ejecutarBloque(c, QStringLiteral(
                                 "EXECUTE BLOCK AS DECLARE K INTEGER = 0; DECLARE L INTEGER; BEGIN "
                                 "  WHILE (K < %2 / 10) DO BEGIN "
                                 "    INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD) "
                                 "    VALUES (:K + 1, 'FV', '00', :K + 1, 1, DATEADD(MOD(:K, 360) DAY TO DATE '2026-01-01'), "
                                 "            DATE '2026-12-31'); "
                                 "    L = 0; "
                                 "    WHILE (L < 10) DO BEGIN "
                                 "      INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, CANMAT) "
                                 "      VALUES (:K + 1, MOD(:K * 10 + :L, %1) + 100, MOD(:L, 3) + 2, '1', 1); "
                                 "      L = L + 1; "
                                 "    END "
                                 "    K = K + 1; "
                                 "  END "
                                 "END")
                                 .arg(n)
                                 .arg(lineas));
}

void medir(const char* nombre, const std::function<int()>& vista)
{
    vista();  // the first run warms the engine's cache
    std::vector<double> tiempos;
    int filas = 0;
    for (int i = 0; i < kCorridas; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        filas = vista();
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::printf("%s: %d filas, %.2f ms (mediana de %d; objetivo < 200 ms)\n", nombre, filas, bench::mediana(tiempos),
                kCorridas);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    const int lineas = argc > 2 ? std::max(1000, atoi(argv[2])) : 1000000;
    bench::EmpresaDePrueba empresa;
    GlobalC().gsucursal = 1;
    GlobalC().ganofis = QStringLiteral("2026");

    QElapsedTimer reloj;
    reloj.start();
    llenar(empresa.conexion(), n, lineas);
    std::printf("%d artículos en 3 bodegas, %d líneas de documentos, escritos en %.1f s\n", n, lineas,
                reloj.nsecsElapsed() / 1e9);

    const int conExistencia = 100 + n / 2 - (n / 2) % 2;  // an even item: stock in every warehouse
    const int sinExistencia = conExistencia + 1;           // an odd one: the location of its last movement
    medir("existencia por bodega", [&] { return int(ExistenciasArticulo::ExisArt(conExistencia)->size()); });
    medir("existencia por bodega sin existencia (ubicación)",
          [&] { return int(ExistenciasArticulo::ExisArt(sinExistencia)->size()); });
    medir("totales por mes", [&] {
        const TotalesMesArticulo t = ExistenciasArticulo::TotalMes(conExistencia, QString());
        return int(t.todas.size() + t.sucursal.size());
    });
    return 0;
}
