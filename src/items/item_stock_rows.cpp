#include "items/api/item_stock_rows.h"

#include <QStringList>

#include "items/item_stock.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

namespace {

const QString kFormatoTotales = QStringLiteral("#,###,###,###,##0.00");

// Opens the dataset on a statement that reads no row, for its columns.
void abrirVacio(Dataset& ds, const QString& columnasYOrigen)
{
    ds.close();
    ds.setSql(QStringLiteral("SELECT ") + columnasYOrigen + QStringLiteral(" WHERE 1 = 0"));
    ds.clearParams();
    ds.open();
}

// The rows added as local ones: nothing to apply.
void cerrarCarga(Dataset& ds)
{
    ds.mergeChangeLog();
    ds.first();
}

bool cargarFilas(Dataset& ds, const std::optional<std::vector<ExistenciaBodega>>& filas, bool conUbicacion)
{
    if (!filas) return false;
    abrirVacio(ds, QStringLiteral("S.MATID, S.BODID, B.CODIGO, B.NOMBRE, CAST(S.EXISTENC AS NUMERIC(15,3)) AS VALOR") +
                       (conUbicacion ? QStringLiteral(", CAST(NULL AS VARCHAR(200)) AS UBICACION") : QString()) +
                       QStringLiteral(" FROM SALMATERIAL S JOIN BODEGA B ON B.BODID = S.BODID"));
    for (const ExistenciaBodega& f : *filas) {
        ds.append();
        ds.field(QStringLiteral("MATID")).setValue(f.matid);
        ds.field(QStringLiteral("BODID")).setValue(f.bodid);
        ds.field(QStringLiteral("CODIGO")).setValue(f.codigo);
        ds.field(QStringLiteral("NOMBRE")).setValue(f.nombre);
        ds.field(QStringLiteral("VALOR")).setValue(f.valor);
        if (conUbicacion) ds.field(QStringLiteral("UBICACION")).setValue(f.ubicacion);
        ds.post();
    }
    cerrarCarga(ds);
    return true;
}

void cargarTotales(Dataset& ds, const std::vector<TotalesMes>& filas)
{
    QStringList columnas;
    for (int k = 0; k < TotalesMes::kSeries; ++k)
        for (int n = 0; n < TotalesMes::kPeriodos; ++n)
            columnas << QStringLiteral("%1 AS CO%1").arg(TotalesMes::columna(k, n));
    abrirVacio(ds, columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM SALMATERIAL"));
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.fieldDef(i).isData()) ds.fieldDefRef(i).displayFormat = kFormatoTotales;
    for (const TotalesMes& t : filas) {
        ds.append();
        for (int k = 0; k < TotalesMes::kSeries; ++k)
            for (int n = 0; n < TotalesMes::kPeriodos; ++n)
                ds.field(QStringLiteral("CO") + TotalesMes::columna(k, n)).setValue(t.serie(k)[std::size_t(n)]);
        ds.post();
    }
    cerrarCarga(ds);
}

QString saldo(const char* serie, int periodo)
{
    return QString::fromLatin1(serie) + TotalesMes::periodo(periodo);
}

}  // namespace

bool cargarExistenciasBodega(Dataset& ds, int matid)
{
    ds.close();
    return cargarFilas(ds, ExistenciasArticulo::ExisArt(matid), true);
}

bool cargarExistenciasRemotas(Dataset& ds, int matid)
{
    ds.close();
    return cargarFilas(ds, ExistenciasArticulo::ExisArtAnt(matid), false);
}

void cargarTotalesMes(Dataset& todas, Dataset& sucursal, int matid, std::optional<int> bodid)
{
    todas.close();
    sucursal.close();
    const TotalesMesArticulo t = ExistenciasArticulo::TotalMes(matid, bodid ? QString::number(*bodid) : QString());
    cargarTotales(todas, t.todas);
    cargarTotales(sucursal, t.sucursal);
}

void declararSaldosMes(Dataset& ds)
{
    for (int n = 0; n < TotalesMes::kPeriodos; ++n)
        for (const char* serie : {"COSACCAN", "COSACVAL"})
            ds.addField({.name = saldo(serie, n),
                         .type = data::FieldType::Float,
                         .kind = data::FieldKind::Calculated,
                         .displayFormat = kFormatoTotales});
}

void calcularSaldosMes(Dataset& ds)
{
    TotalesMes t;
    for (int k = 0; k < TotalesMes::kSeries; ++k)
        for (int n = 0; n < TotalesMes::kPeriodos; ++n)
            t.serie(k)[std::size_t(n)] = ds.field(QStringLiteral("CO") + TotalesMes::columna(k, n)).asFloat();
    t.saldos();
    for (int n = 0; n < TotalesMes::kPeriodos; ++n) {
        ds.field(saldo("COSACCAN", n)).setValue(t.sacCan[std::size_t(n)]);
        ds.field(saldo("COSACVAL", n)).setValue(t.sacVal[std::size_t(n)]);
    }
}

}  // namespace qor
