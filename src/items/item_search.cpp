#include "items/item_search.h"

#include <algorithm>

#include "core/lib/catalogue_query.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/data/dataset.h"
#include "platform/db/catalog.h"

namespace qor {

namespace {

bool esS(const QString& clave)
{
    return SettingsStore::LeeVar(clave) == QLatin1String("S");
}

// The MATERIAL columns a list shows as they are stored: all but the prices, which come
// from the branch under the same names.
QStringList columnasMaterial()
{
    QStringList cols;
    for (const QString& c : db::Catalog(DatosCAux().IBCBDActual).columns(QStringLiteral("MATERIAL"))) {
        const bool precio = c.startsWith(QLatin1String("PRECIO")) && c.size() <= 8 &&
                            (c.back().isDigit() && (c.size() == 7 || c.at(6) == QLatin1Char('M')));
        if (!precio) cols << QStringLiteral("M.") + c;
    }
    return cols;
}

// "(:BOD0, :BOD1, ...)" for the warehouse keys, bound into the statement's parameters.
QString listaBodegas(const std::vector<int>& bodegas, std::vector<std::pair<QString, db::Value>>& params)
{
    QStringList marcas;
    for (std::size_t i = 0; i < bodegas.size(); ++i) {
        const QString nombre = QStringLiteral("BOD%1").arg(i);
        marcas << QLatin1Char(':') + nombre;
        params.emplace_back(nombre, bodegas[i]);
    }
    return QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The search text as a parameter as long as it may be (with the "%" added), whatever the
// width of the column it is compared with.
QString comparacion(const QString& expresion, const QString& parametro, const QString& texto)
{
    const bool comodin = texto.contains(QLatin1Char('%'));
    return expresion + (comodin ? QStringLiteral(" LIKE ") : QStringLiteral(" STARTING WITH ")) +
           QStringLiteral("CAST(:%1 AS VARCHAR(%2))").arg(parametro).arg(std::max(kLargoBusqueda, int(texto.size())) + 1);
}

db::Value valorBuscado(const QString& texto)
{
    return texto.contains(QLatin1Char('%')) ? parametroBusqueda(texto) : texto;
}

}  // namespace

const std::vector<ColumnaBusquedaArticulos>& columnasBusquedaArticulos()
{
    static const std::vector<ColumnaBusquedaArticulos> columnas{
        {ColumnaArticulos::Codigo, QStringLiteral("Código"), QStringLiteral("CODIGO")},
        {ColumnaArticulos::Nombre, QStringLiteral("Nombre"), QStringLiteral("DESCRIP")},
        {ColumnaArticulos::GrupoArticulo, QStringLiteral("Grupo:Articulo"), QStringLiteral("CODGRUPO;DESCRIP")},
        {ColumnaArticulos::Referencia, QStringLiteral("Referencia"), QStringLiteral("REFERENCIA")},
        {ColumnaArticulos::Marca, QStringLiteral("Marca"), QStringLiteral("NOMMARCA")},
        {ColumnaArticulos::Ubicacion, QStringLiteral("Ubicación"), QStringLiteral("UBICACION")},
    };
    return columnas;
}

std::vector<int> bodegasListaArticulos()
{
    const TGlobalF& f = GlobalF();
    std::vector<int> bodegas;
    const auto agregar = [&](const QString& codigo) {
        bool ok = false;
        const int id = RecordWriter::Lockup(codigo, QStringLiteral("BODEGA"), QStringLiteral("CODIGO"),
                                            QStringLiteral("BODID"))
                           .toInt(&ok);
        if (ok && std::find(bodegas.begin(), bodegas.end(), id) == bodegas.end()) bodegas.push_back(id);
    };
    if (f.gExisBodPred && !f.gBodegaPred.trimmed().isEmpty()) agregar(f.gBodegaPred.trimmed());
    if (esS(QStringLiteral("GEXISBODPERM")))
        for (const QString& codigo : f.gbodper.split(QLatin1Char(',')))
            if (!codigo.contains(QLatin1Char('@')) && !codigo.trimmed().isEmpty()) agregar(codigo.trimmed());
    return bodegas;
}

OpcionesListaArticulos opcionesListaArticulos(const QString& vmod)
{
    const TGlobalF& f = GlobalF();
    const TGlobalC& g = GlobalC();
    OpcionesListaArticulos o;
    o.sucursal = g.gsucursal;
    o.unidadMayor = f.gUnidadPred == 1;
    o.precioConDcto = esS(QStringLiteral("GPRECONDCTO"));
    o.reempCombos = esS(QStringLiteral("GREEMPCOMBOS"));
    o.stockPorBodegas = f.gExisBodPred || esS(QStringLiteral("GEXISBODPERM"));
    if (o.stockPorBodegas) o.bodegas = bodegasListaArticulos();
    const bool picker = vmod == QLatin1String("F") || vmod == QLatin1String("FV");
    o.soloConExistencia = !esS(QStringLiteral("GVERTODOSART") + g.gnomusuario) && f.gArtConExist && picker;
    o.exisBodPred = f.gExisBodPred;
    o.soloTerminados = f.gMostProdTerm && vmod == QLatin1String("FV");
    o.soloActivos = g.gmoduloactivo == QLatin1String("FACTURACION") && f.gArtActivos;
    return o;
}

ConsultaArticulos consultaArticulos(const PedidoArticulos& p, const OpcionesListaArticulos& o)
{
    ConsultaArticulos c;
    c.parametros.emplace_back(QStringLiteral("SUC"), o.sucursal);
    const bool busqueda = p.modo == ModoListaArticulos::Busqueda;
    const bool todo = busqueda && p.texto == QLatin1String("*");

    // the stock: the branch's, or the sum over the warehouses of the set
    const bool porBodegas = o.stockPorBodegas && !o.bodegas.empty();
    const QString bodegas = porBodegas ? listaBodegas(o.bodegas, c.parametros) : QString();
    const QString existBodegas =
        QStringLiteral("COALESCE((select SUM(S.EXISTENC) from SALMATERIAL S WHERE S.MATID = M.MATID AND S.SUCID = :SUC"
                       " AND S.BODID IN %1), 0)")
            .arg(bodegas);
    const QString exist = porBodegas ? existBodegas : QStringLiteral("COALESCE(MS.EXISTENC, 0)");
    const QString factor = QStringLiteral("COALESCE(NULLIF(M.FACTOR, 0), 1)");
    QString existencia = QStringLiteral("CAST(CASE WHEN %1 = 0 THEN 0 ELSE %1 / %2 END AS NUMERIC(18, %3))")
                             .arg(exist, o.unidadMayor ? factor : QStringLiteral("1"), busqueda ? "2" : "3");
    if (o.reempCombos) {
        // a combo item's stock is its component's (the one valued 1), over the same warehouses
        existencia = QStringLiteral(
                         "CASE WHEN G.CODIGO STARTING WITH '00.' THEN COALESCE((select CAST(SUM(S.EXISTENC / %1) AS "
                         "NUMERIC(18, 3)) from COMBOMAT CB JOIN SALMATERIAL S ON S.MATID = CB.MATIDHIJO WHERE CB.MATID "
                         "= M.MATID AND CB.PRECIOC = 1 AND S.SUCID = :SUC AND S.EXISTENC > 0%2), 0) ELSE %3 END")
                         .arg(factor, porBodegas ? QStringLiteral(" AND S.BODID IN ") + bodegas : QString(), existencia);
    }

    QStringList cols = columnasMaterial();
    for (int n = 1; n <= 5; ++n) {
        const QString detal = QStringLiteral("MS.PRECIO%1").arg(n);
        const QString mayor = QStringLiteral("MS.PRECIOM%1").arg(n);
        const QString dcto = QStringLiteral(" * (1 - COALESCE(MS.DESCUENTO%1, 0) / 100)").arg(n);
        const QString lista = o.unidadMayor ? mayor : detal;
        cols << (o.precioConDcto ? QStringLiteral("CAST(%1%2 AS NUMERIC(18, 2))").arg(lista, dcto) : lista) +
                    QStringLiteral(" AS PRECIO%1").arg(n);
        cols << (o.precioConDcto ? QStringLiteral("CAST(%1%2 AS NUMERIC(18, 2))").arg(mayor, dcto) : mayor) +
                    QStringLiteral(" AS PRECIOM%1").arg(n);
    }
    cols << QStringLiteral("MS.UBICACION AS UBICACION") << existencia + QStringLiteral(" AS EXISTENC")
         << QStringLiteral("G.CODIGO AS CODGRUPO") << QStringLiteral("G.DESCRIP AS NOMGRUPO")
         << QStringLiteral("MA.DESCRIP AS NOMMARCA");

    // An item without brand is listed too (its brand's name is empty). Only the main FROM is
    // written in capitals: the insert service takes the table it writes to from the first
    // upper-case FROM of the list's statement.
    QString desde = QStringLiteral(" FROM MATERIAL M");
    const QString joins = QStringLiteral(
        " JOIN MATERIALSUC MS ON MS.MATID = M.MATID AND MS.SUCID = :SUC JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID"
        " LEFT JOIN MARCAART MA ON MA.MARCAARTID = M.MARCAARTID");
    QStringList condiciones;
    QString orden;
    if (p.modo == ModoListaArticulos::Inicial) {
        condiciones << QStringLiteral("M.MATID = 1");
    } else if (p.modo == ModoListaArticulos::Codigo) {
        condiciones << QStringLiteral("M.CODIGO = CAST(:CODIGO AS VARCHAR(%1))").arg(std::max(25, int(p.texto.size())));
        c.parametros.emplace_back(QStringLiteral("CODIGO"), p.texto);
    } else {
        const auto it = std::find_if(columnasBusquedaArticulos().begin(), columnasBusquedaArticulos().end(),
                                     [&](const ColumnaBusquedaArticulos& b) { return b.columna == p.columna; });
        c.filtro = it->indice + QLatin1Char('=') + p.texto;
        switch (p.columna) {
        case ColumnaArticulos::Codigo:
            if (!todo) {
                // each of the three codes through its own index, the items found once
                desde = QStringLiteral(" FROM MATERIAL M JOIN (select MATID from MATERIAL where %1 union select MATID"
                                       " from MATERIAL where %2 union select MATID from DEMATBARRA where %3) K ON"
                                       " K.MATID = M.MATID")
                            .arg(comparacion(QStringLiteral("CODIGO"), QStringLiteral("BUSCAR"), p.texto),
                                 comparacion(QStringLiteral("CODBARRA"), QStringLiteral("BUSCAR"), p.texto),
                                 comparacion(QStringLiteral("CODBARRA"), QStringLiteral("BUSCAR"), p.texto));
                c.parametros.emplace_back(QStringLiteral("BUSCAR"), valorBuscado(p.texto));
            }
            orden = QStringLiteral("M.CODIGO");
            break;
        case ColumnaArticulos::GrupoArticulo: {
            if (!todo) {
                const qsizetype dos = p.texto.indexOf(QLatin1Char(':'));
                const QString grupo = dos < 0 ? p.texto : p.texto.left(dos);
                const QString nombre = dos < 0 ? QString() : p.texto.mid(dos + 1);
                condiciones << comparacion(QStringLiteral("G.DESCRIP"), QStringLiteral("GRUPO"), grupo)
                            << comparacion(QStringLiteral("M.DESCRIP"), QStringLiteral("NOMBRE"), nombre);
                c.parametros.emplace_back(QStringLiteral("GRUPO"), valorBuscado(grupo));
                c.parametros.emplace_back(QStringLiteral("NOMBRE"), valorBuscado(nombre));
            }
            orden = todo ? QStringLiteral("G.CODIGO, M.DESCRIP") : QStringLiteral("G.DESCRIP, M.DESCRIP");
            break;
        }
        case ColumnaArticulos::Nombre:
        case ColumnaArticulos::Referencia:
        case ColumnaArticulos::Marca:
        case ColumnaArticulos::Ubicacion: {
            const QString campo = p.columna == ColumnaArticulos::Nombre       ? QStringLiteral("M.DESCRIP")
                                  : p.columna == ColumnaArticulos::Referencia ? QStringLiteral("M.REFERENCIA")
                                  : p.columna == ColumnaArticulos::Marca      ? QStringLiteral("MA.DESCRIP")
                                                                              : QStringLiteral("MS.UBICACION");
            if (!todo) {
                const bool ubicacion = p.columna == ColumnaArticulos::Ubicacion;
                condiciones << comparacion(ubicacion ? QStringLiteral("UPPER(MS.UBICACION)") : campo,
                                           QStringLiteral("BUSCAR"), p.texto);
                c.parametros.emplace_back(QStringLiteral("BUSCAR"), valorBuscado(p.texto));
            }
            // every item of the branch by location comes in no order of its own
            if (!(todo && p.columna == ColumnaArticulos::Ubicacion)) orden = campo;
            break;
        }
        }
        // the restrictions of the settings
        if (o.soloConExistencia)
            condiciones << (o.exisBodPred ? QStringLiteral("COALESCE(MS.EXISTENC, 0) > 0 AND %1 > 0").arg(exist)
                                          : QStringLiteral("(COALESCE(MS.EXISTENC, 0) > 0 OR G.CODIGO STARTING WITH '00.')"));
        if (o.soloTerminados) condiciones << QStringLiteral("M.TIPMAT = 'PT'");
        if (o.soloActivos) condiciones << QStringLiteral("COALESCE(MS.INACTIVO, 'N') <> 'S'");
    }
    c.sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + desde + joins;
    if (!condiciones.isEmpty()) c.sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    if (!orden.isEmpty()) c.sql += QStringLiteral(" ORDER BY ") + orden;
    return c;
}

void aplicarConsultaArticulos(data::Dataset& ds, const ConsultaArticulos& c)
{
    ds.close();
    ds.clearParams();
    ds.setSql(c.sql);
    for (const auto& [nombre, valor] : c.parametros) ds.bind(nombre, valor);
    ds.open();
}

}  // namespace qor
