// Speed of the screen of third parties on the embedded engine: a company with N third
// parties (100 000 by default, a tenth of them named "CARLOS ..."), then the search by
// name prefix "CARLOS" as the screen runs it, timed until its first packet of 1000 rows is
// in the dataset. Prints the median of a few runs, and for comparison the same search
// reading every matching row at once.
//
//   third_party_search_bench [N]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/schema/database_creator.h"
#include "app/startup/global_objects.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "parties/third_party_search.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

using namespace qor;

namespace {

constexpr int kCorridas = 5;

void llenar(db::Connection& c, int n)
{
    db::Query q(c, QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE NOMBRE VARCHAR(20); BEGIN "
                       "  WHILE (I < %1) DO BEGIN "
                       "    NOMBRE = DECODE(MOD(I, 10), 0, 'CARLOS', 1, 'ANA', 2, 'BEATRIZ', 3, 'DIEGO', 4, 'ELENA', "
                       "                    5, 'FABIO', 6, 'GLORIA', 7, 'HUGO', 8, 'IRENE', 'JORGE'); "
                       "    INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, DIRECC1, TELEF1, CLIENTE, PROVEED, ZONA1) "
                       "    VALUES ('B' || :I, '9' || :I, :NOMBRE || ' ' || LPAD(MOD(:I * 7919, 100000), 6, '0'), "
                       "            'CALLE ' || MOD(:I, 300), '604' || :I, 'S', 'N', 1); "
                       "    I = I + 1; "
                       "  END "
                       "END")
                       .arg(n));
    q.setParamCheck(false);  // the block's own variables
    q.exec();
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The search as the screen runs it; milliseconds until the dataset holds its first rows.
double buscar(data::Dataset& ds, int paquete, int& filas)
{
    ds.setPacketRecords(paquete);
    const ConsultaTerceros c = consultaBusquedaTerceros({.orden = OrdenTerceros::Nombre, .texto = QStringLiteral("CARLOS")});
    QElapsedTimer reloj;
    reloj.start();
    aplicarConsultaTerceros(ds, c);
    const double ms = reloj.nsecsElapsed() / 1e6;
    filas = ds.recordCount();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    QTemporaryDir dir;
    GlobalObjects globales;
    ui::ScopedDialogService dialogos(std::make_shared<ui::SilentDialogService>());
    TDatosCAux& aux = DatosCAux();
    db::ConnectParams p(dir.filePath(QStringLiteral("EMPRESA.FDB")));
    p.forcedWrites = false;
    createDatabase(DatabaseKind::Company, p);
    aux.IBCBDActual.setParams(p);
    aux.IBCBDActual.open();

    QElapsedTimer reloj;
    reloj.start();
    llenar(aux.IBCBDActual, n);
    std::printf("%d terceros escritos en %.1f s\n", n, reloj.nsecsElapsed() / 1e9);

    data::Dataset& ds = DatosF().TTerceros;
    int filas = 0;
    buscar(ds, 1000, filas);  // the first run warms the engine's cache
    std::vector<double> paquete, todo;
    for (int i = 0; i < kCorridas; ++i) paquete.push_back(buscar(ds, 1000, filas));
    const int filasPaquete = filas;
    for (int i = 0; i < kCorridas; ++i) todo.push_back(buscar(ds, 0, filas));
    std::printf("búsqueda por nombre \"CARLOS\", primer paquete de %d filas: %.1f ms (mediana de %d; objetivo < 200 ms)\n",
                filasPaquete, mediana(paquete), kCorridas);
    std::printf("la misma búsqueda leyendo sus %d filas de una vez: %.1f ms\n", filas, mediana(todo));
    return 0;
}
