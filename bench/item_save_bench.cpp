// Speed of saving a new item on the embedded engine: a company with 10 branches and 10
// warehouses, then new items saved through the item save rules as the item screen posts
// them (its controls stood in for), each with its 10 branch rows and 100 stock rows.
// Prints the median of a few saves.
//
//   item_save_bench

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_company.h"
#include "core/services/owning_screen.h"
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

constexpr int kCorridas = 7;

// The item screen's controls as a user leaves them for a new item.
class Pantalla : public PantallaDuena {
public:
    QString texto(const QString& c) const override { return textos.value(c); }
    bool marcado(const QString&) const override { return false; }
    int indice(const QString& c) const override { return c == QLatin1String("CmbTipoMaterial") ? 4 : 0; }
    void fijarIndice(const QString&, int) override {}
    void fijarTexto(const QString& c, const QString& t) override { textos[c] = t; }
    void mostrarPagina(const QString&) override {}
    QByteArray bytes(const QString&) const override { return {}; }
    void enfocar(const QString&) override {}
    data::NavigatorButtons* navegador() override { return nullptr; }
    void refrescar(const QString&) override {}
    bool visible() const override { return true; }
    QHash<QString, QString> textos;
};



}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::EmpresaDePrueba empresa;
    bench::ejecutarBloque(empresa.conexion(),
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 2; BEGIN "
                            "  WHILE (I <= 10) DO BEGIN "
                            "    INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (:I, LPAD(:I, 2, '0'), 'S'); "
                            "    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (:I, LPAD(:I, 2, '0'), 'B'); "
                            "    I = I + 1; "
                            "  END "
                            "  INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.01.01', 'G'); "
                            "  INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (1, 'M1', 'M'); "
                            "END"));
    GlobalC().gsucursal = 1;

    Pantalla pantalla;
    data::Dataset& ds = DatosI().TMaterial;
    RegistroPantalla registro(ds, pantalla);
    aplicarConsultaArticulos(ds, consultaArticulos({.modo = ModoListaArticulos::Inicial}, opcionesListaArticulos({})));
    std::vector<double> tiempos;
    for (int i = 0; i <= kCorridas; ++i) {
        const QString codigo = QStringLiteral("N%1").arg(i);
        pantalla.textos = {{QStringLiteral("EdCampo1"), codigo},   {QStringLiteral("EdGrupo"), QStringLiteral("01.01.01")},
                           {QStringLiteral("EdIva"), QStringLiteral("00")},     {QStringLiteral("EdLinea"), QStringLiteral("00")},
                           {QStringLiteral("EdGrupoCont"), QStringLiteral("00")}, {QStringLiteral("EdDptoArt"), QStringLiteral("00")},
                           {QStringLiteral("edmarca"), QStringLiteral("M1")},   {QStringLiteral("EdPrecio1"), QStringLiteral("1,000")}};
        ds.insert();
        ds.field(QStringLiteral("CODIGO")).setValue(codigo);
        ds.field(QStringLiteral("DESCRIP")).setValue(QStringLiteral("ARTICULO ") + codigo);
        QElapsedTimer reloj;
        reloj.start();
        ds.post();
        if (i > 0) tiempos.push_back(reloj.nsecsElapsed() / 1e6);  // the first save warms the engine's cache
    }
    db::Query q(empresa.conexion(), QStringLiteral("SELECT COUNT(*) FROM SALMATERIAL"));
    q.open();
    std::printf("artículo nuevo con 10 sucursales y 10 bodegas (%s filas de existencias en total): %.1f ms "
                "(mediana de %d; objetivo < 300 ms)\n",
                qPrintable(q.field(0).asString()), bench::mediana(tiempos), kCorridas);
    return 0;
}
