// Speed of the deletion of items without movement on the embedded engine: a company with
// N items (100 000 by default), each with its branch row and a stock row, of which the
// document lines (1 000 000 by default, ten per document) name every other one, and a
// combo every hundredth. Prints the time of the run that deletes and of a second run that
// finds nothing left to delete.
//
//   unused_items_bench [N] [M]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "bench_company.h"
#include "items/unused_items.h"

using namespace qor;

namespace {

void llenar(db::Connection& c, int n, int lineas)
{
    bench::ejecutarBloque(c, QStringLiteral(
                                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                                 "  WHILE (I < %1) DO BEGIN "
                                 "    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID, TIPMAT, FACTOR) "
                                 "    VALUES (:I + 100, 'P' || LPAD(:I, 6, '0'), 'ARTICULO ' || :I, 1, 'PT', 1); "
                                 "    INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (:I + 100, 1, 0); "
                                 "    INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (:I + 100, 1, 1, 0); "
                                 "    IF (MOD(I, 100) = 1) THEN "
                                 "      INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (:I + 99, :I + 100, 1, 1); "
                                 "    I = I + 1; "
                                 "  END "
                                 "END")
                                 .arg(n));
    bench::ejecutarBloque(c, QStringLiteral(
                                 "EXECUTE BLOCK AS DECLARE K INTEGER = 0; DECLARE L INTEGER; BEGIN "
                                 "  WHILE (K < %2 / 10) DO BEGIN "
                                 "    INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA) "
                                 "    VALUES (:K + 1, 'FV', '00', :K + 1, 1, DATE '2026-01-01'); "
                                 "    L = 0; "
                                 "    WHILE (L < 10) DO BEGIN "
                                 "      INSERT INTO DEKARDEX (KARDEXID, MATID, CANMAT) "
                                 "      VALUES (:K + 1, MOD((:K * 10 + :L) * 2, %1) + 100, 1); "
                                 "      L = L + 1; "
                                 "    END "
                                 "    K = K + 1; "
                                 "  END "
                                 "END")
                                 .arg(n)
                                 .arg(lineas));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    const int lineas = argc > 2 ? std::max(1000, atoi(argv[2])) : 1000000;
    bench::EmpresaDePrueba empresa(true);

    QElapsedTimer reloj;
    reloj.start();
    llenar(empresa.conexion(), n, lineas);
    std::printf("%d artículos, %d líneas de documentos, escritos en %.1f s\n", n, lineas, reloj.nsecsElapsed() / 1e9);

    for (const char* corrida : {"borrado de artículos sin movimiento", "segunda corrida (nada que borrar)"}) {
        reloj.restart();
        const std::optional<int> borrados = ArticulosSinMovimiento::ElimArtSinMov();
        std::printf("%s: %d artículos, %.2f s (objetivo < 20 s)\n", corrida, borrados.value_or(-1),
                    reloj.nsecsElapsed() / 1e9);
    }
    return 0;
}
