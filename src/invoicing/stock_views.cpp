#include "invoicing/api/stock_views.h"

#include <QStringList>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "items/api/item_stock_rows.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

constexpr int kPeriodos = 13;  // 00 (opening) to 12

QString periodo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// "[sum(]entcan00[)] as coentcan00, ..." for the 13 periods.
QString columnasTotales(bool sumar)
{
    QStringList out;
    for (int n = 0; n < kPeriodos; ++n)
        for (const char* c : {"ENTCAN", "ENTVAL", "SALCAN", "SALVAL"}) {
            const QString col = QString::fromLatin1(c) + periodo(n);
            out << (sumar ? QStringLiteral("SUM(%1)").arg(col) : col) + QStringLiteral(" AS CO") + col;
        }
    return out.join(QStringLiteral(", "));
}

// The stock rows of an item's warehouses: matid, bodid, codigo, nombre, valor (3 decimals).
const QString kColumnasExistencia =
    QStringLiteral("SELECT S.MATID, S.BODID, B.CODIGO, B.NOMBRE, CAST(S.EXISTENC AS NUMERIC(15,3)) AS VALOR");

}  // namespace

void StockViews::declararSaldos(Dataset& ds)
{
    for (int n = 0; n < kPeriodos; ++n)
        for (const char* c : {"COSACCAN", "COSACVAL"})
            ds.addField({.name = QString::fromLatin1(c) + periodo(n),
                         .type = data::FieldType::Float,
                         .kind = data::FieldKind::Calculated,
                         .displayFormat = QStringLiteral("#,###,###,###,##0.00")});
}

void StockViews::calcularSaldos(Dataset& ds)
{
    double cantidad = 0, valor = 0;
    const auto leer = [&](const QString& campo) { return ds.field(campo).asFloat(); };  // null: 0
    for (int n = 0; n < kPeriodos; ++n) {
        const QString p = periodo(n);
        cantidad += leer(QStringLiteral("COENTCAN") + p) - leer(QStringLiteral("COSALCAN") + p);
        ds.field(QStringLiteral("COSACCAN") + p).setValue(cantidad);
        valor += leer(QStringLiteral("COENTVAL") + p) - leer(QStringLiteral("COSALVAL") + p);
        ds.field(QStringLiteral("COSACVAL") + p).setValue(valor);
    }
}

void StockViews::TotalMes(int matid, std::optional<int> bodid)
{
    TDatosF& d = DatosF();
    QString sql =
        QStringLiteral("SELECT ") + columnasTotales(!bodid) + QStringLiteral(" FROM SALMATERIAL WHERE MATID = :MATID");
    if (bodid) sql += QStringLiteral(" AND BODID = :BODID");
    for (Dataset* ds : {static_cast<Dataset*>(&d.TTotalesMes), static_cast<Dataset*>(&d.TTotalesMesSuc)}) {
        ds->close();
        const bool sucursal = ds == &d.TTotalesMesSuc;
        ds->setSql(sucursal ? sql + QStringLiteral(" AND SUCID = :SUCID") : sql);
        ds->clearParams();
        ds->bind(QStringLiteral("MATID"), matid);
        if (bodid) ds->bind(QStringLiteral("BODID"), *bodid);
        if (sucursal) ds->bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
        ds->open();
    }
}

void StockViews::ExisArt(int matid)
{
    Dataset& ds = DatosF().TExisBod;
    ds.close();
    try {
        // the columns of the rows, which the item area's stock rules add
        ds.setSql(kColumnasExistencia + QStringLiteral(", CAST(NULL AS VARCHAR(200)) AS UBICACION FROM SALMATERIAL S "
                                                       "JOIN BODEGA B ON B.BODID = S.BODID WHERE 1 = 0"));
        ds.clearParams();
        ds.open();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        return;
    }
    agregarExistenciasBodega(ds, matid);
}

bool StockViews::ExisArtAnt(const QString& codigoArticulo)
{
    TDatosF& d = DatosF();
    Dataset& ds = d.TExisBodAnt;
    ds.close();
    const QString servidor = SettingsStore::LeeVar(QStringLiteral("SIN_SERVIDORSINCRONIZA")).trimmed();
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("SIN_RUTASINCRONIZA")).trimmed();
    // the installation's credentials, as every connection of the program
    db::ConnectParams p = DatosCAux().IBCBDActual.params();
    p.server = servidor;
    p.database = ruta;
    // kept while the program runs: the dataset that read its rows still names it
    static db::Connection c(QStringLiteral("BDREMOTA"));
    c.close();
    c.setParams(p);
    try {
        c.open();
    } catch (const db::DbError&) {
        ui::dialogs().warning(QStringLiteral("No se puede Conectar a ") + servidor + QStringLiteral(":") + ruta);
        return false;
    }
    bool cargado = false;
    try {
        ds.setConnection(&c);
        ds.setSql(kColumnasExistencia +
                  QStringLiteral(" FROM SALMATERIAL S JOIN BODEGA B ON B.BODID = S.BODID JOIN MATERIAL M ON M.MATID = "
                                 "S.MATID JOIN SUCURSAL U ON U.SUCID = S.SUCID WHERE M.CODIGO = :CODIGO AND U.CODSUC = "
                                 ":CODSUC AND S.EXISTENC > 0 ORDER BY B.CODIGO"));
        ds.clearParams();
        ds.bind(QStringLiteral("CODIGO"), codigoArticulo.trimmed());
        ds.bind(QStringLiteral("CODSUC"), GlobalC().gcodsuc.trimmed());
        ds.open();
        cargado = true;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
    }
    c.close();  // the dataset keeps the rows it read
    return cargado;
}

}  // namespace qor
