// Speed of the item list's searches on the embedded engine: a company with N items (100 000
// by default) in 3 branches, with 30 000 additional bar codes and stock in 3 warehouses
// of each branch, then, as the item screen runs them, a code-prefix search, a bar-code
// search that only an additional bar code answers, a name-prefix search and "*" (every
// item of the branch). Prints the median of a few runs of each, timed until the dataset
// holds its rows.
//
//   item_search_bench [N]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_company.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/item_search.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

using namespace qor;

namespace {

constexpr int kCorridas = 5;


void llenar(db::Connection& c, int n)
{
    bench::ejecutarBloque(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                               "  WHILE (I <= 3) DO BEGIN "
                               "    INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (:I + 1, '0' || :I || '.', "
                               "      DECODE(:I, 1, 'BEBIDAS', 2, 'ASEO', 'GRANOS')); "
                               "    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (:I + 1, '0' || :I, 'B', 1); "
                               "    I = I + 1; "
                               "  END "
                               "END"));
    bench::ejecutarBloque(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S INTEGER; DECLARE NOMBRE VARCHAR(20); BEGIN "
                    "  WHILE (I < %1) DO BEGIN "
                    "    NOMBRE = DECODE(MOD(I, 10), 0, 'AGUA', 1, 'ARROZ', 2, 'BEBIDA', 3, 'CAFE', 4, 'DETERGENTE', "
                    "                    5, 'FRIJOL', 6, 'GASEOSA', 7, 'HARINA', 8, 'JABON', 'LECHE'); "
                    "    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, CODBARRA, TIPMAT, FACTOR) "
                    "    VALUES (:I + 100, 'P' || LPAD(:I, 6, '0'), :NOMBRE || ' ' || LPAD(MOD(:I * 7919, 100000), 6, '0'), "
                    "            MOD(:I, 3) + 2, '77' || LPAD(:I, 8, '0'), 'PT', 1); "
                    "    S = 1; "
                    "    WHILE (S <= 3) DO BEGIN "
                    "      INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, UBICACION) "
                    "      VALUES (:I + 100, :S, MOD(:I, 17), 1000 + MOD(:I, 500), 'E' || MOD(:I, 40)); "
                    "      INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (:I + 100, :S, 2, MOD(:I, 5)); "
                    "      INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (:I + 100, :S, 3, MOD(:I, 7)); "
                    "      INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (:I + 100, :S, 4, MOD(:I, 3)); "
                    "      S = S + 1; "
                    "    END "
                    "    IF (MOD(I, 10) < 3) THEN "
                    "      INSERT INTO DEMATBARRA (MATID, CODBARRA) VALUES (:I + 100, '99' || LPAD(:I, 8, '0')); "
                    "    I = I + 1; "
                    "  END "
                    "END")
                    .arg(n));
}


// The search as the screen runs it: milliseconds until the dataset holds its rows.
double buscar(ColumnaArticulos columna, const QString& texto, int& filas)
{
    data::Dataset& ds = DatosI().TMaterial;
    const ConsultaArticulos c = consultaArticulos({.columna = columna, .texto = texto}, opcionesListaArticulos({}));
    QElapsedTimer reloj;
    reloj.start();
    aplicarConsultaArticulos(ds, c);
    ds.last();  // every row read
    const double ms = reloj.nsecsElapsed() / 1e6;
    filas = ds.recordCount();
    return ms;
}

void medir(const char* nombre, ColumnaArticulos columna, const QString& texto, double objetivo)
{
    int filas = 0;
    buscar(columna, texto, filas);  // the first run warms the engine's cache
    std::vector<double> tiempos;
    for (int i = 0; i < kCorridas; ++i) tiempos.push_back(buscar(columna, texto, filas));
    std::printf("%s \"%s\": %d filas, %.1f ms (mediana de %d; objetivo < %.0f ms)\n", nombre, qPrintable(texto), filas,
                bench::mediana(tiempos), kCorridas, objetivo);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    bench::EmpresaDePrueba empresa;
    GlobalC().gsucursal = 2;

    QElapsedTimer reloj;
    reloj.start();
    llenar(empresa.conexion(), n);
    std::printf("%d artículos en 3 sucursales, %d códigos de barras adicionales, escritos en %.1f s\n", n,
                (n + 9) / 10 * 3, reloj.nsecsElapsed() / 1e9);

    medir("código por prefijo", ColumnaArticulos::Codigo, QStringLiteral("P0123"), 200);
    medir("código de barras adicional", ColumnaArticulos::Codigo, QStringLiteral("990001234"), 200);
    medir("nombre por prefijo", ColumnaArticulos::Nombre, QStringLiteral("CAFE 0012"), 200);
    medir("todos los artículos", ColumnaArticulos::Codigo, QStringLiteral("*"), 3000);
    return 0;
}
