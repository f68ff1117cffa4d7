// The numbering series: the statement of the numbering screen's list and the after-save
// rules of the two series datasets, which apply a corrected number and audit it.

#include "accounting/numbering_series.h"

#include "accounting/datos_c.h"
#include "core/lib/catalogue_query.h"
#include "core/services/master_save_protocol.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

QStringList codigosDeLista(const QString& lista)
{
    QStringList codigos;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString c = parte.trimmed().left(2);
        if (!c.isEmpty()) codigos << c;
    }
    return codigos;
}

void abrirSeries(Dataset& ds, int sucid, const QStringList& codigos, const QString& columna, const QString& texto)
{
    QString sql = QStringLiteral("SELECT * FROM CONSECUTIVO WHERE SUCID = :SUCID");
    QStringList marcas;
    for (int i = 0; i < codigos.size(); ++i) marcas << QStringLiteral(":C%1").arg(i);
    if (!marcas.isEmpty()) sql += QStringLiteral(" AND CODCOMP IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    // the column is one of the two the screen offers, never typed text
    const bool porColumna = columna == QLatin1String("CODCOMP") || columna == QLatin1String("CODPREFIJO");
    const bool filtrar = porColumna && !texto.isEmpty() && texto != QLatin1String("*");
    if (filtrar) sql = consultaFiltrada(sql, columna);
    else if (porColumna) sql = consultaOrdenada(sql, columna);
    ds.close();
    ds.clearParams();
    ds.setSql(sql);
    ds.bind(QStringLiteral("SUCID"), sucid);
    // a document code has two characters: a longer one matches nothing
    for (int i = 0; i < codigos.size(); ++i) ds.bind(QStringLiteral("C%1").arg(i), codigos[i].left(2));
    if (filtrar) ds.bind(QStringLiteral("BUSCAR"), parametroBusqueda(texto.toUpper().left(kLargoBusqueda)));
    ds.open();
}

void TDatosC::enlazarConsecutivos()
{
    TConsecutivo.afterPost = [this](Dataset& d) { TConsecutivoAfterPost(d); };
    TConsecutivoUnico.setKeyFields(QStringLiteral("CODCOMP;CODPREFIJO"));  // its unique index
    TConsecutivoUnico.afterPost = [this](Dataset& d) { TConsecutivoUnicoAfterPost(d); };
}

namespace {
QString serie(Dataset& ds)
{
    return ds.field(QStringLiteral("CODCOMP")).asString() + QStringLiteral(" Prefijo ") +
           ds.field(QStringLiteral("CODPREFIJO")).asString();
}
}  // namespace

void TDatosC::TConsecutivoAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Grabar Consecutivo del Tipo ") + serie(ds));
}

void TDatosC::TConsecutivoUnicoAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Grabar Consecutivo Unico del Tipo ") + serie(ds));
}

}  // namespace qor
