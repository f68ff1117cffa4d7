#include "parties/third_party_search.h"

#include <algorithm>
#include <stdexcept>

#include "core/lib/catalogue_query.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

// How a search column is searched: the join it needs, the expression compared, the order
// of the rows and the name in the title.
struct PlanBusqueda {
    QString join;
    QStringList comparadas;
    QString orden;
    QString filtro;
};

PlanBusqueda planDe(OrdenTerceros o)
{
    switch (o) {
    case OrdenTerceros::Codigo: return {{}, {QStringLiteral("T.NIT")}, QStringLiteral("T.NIT"), QStringLiteral("CODIGO")};
    case OrdenTerceros::Nit:
        return {{}, {QStringLiteral("T.NITTRI")}, QStringLiteral("T.NITTRI"), QStringLiteral("NITTRI")};
    case OrdenTerceros::Nombre:
        return {{}, {QStringLiteral("T.NOMBRE")}, QStringLiteral("T.NOMBRE"), QStringLiteral("NOMBRE")};
    case OrdenTerceros::Zona:
        return {QStringLiteral(" JOIN ZONAS Z ON Z.ZONAID = T.ZONA1"), {QStringLiteral("Z.CODIGO")},
                QStringLiteral("T.ZONA1"), QStringLiteral("ZONA")};
    case OrdenTerceros::Direccion:
        return {{}, {QStringLiteral("T.DIRECC1")}, QStringLiteral("T.DIRECC1"), QStringLiteral("DIRECC1")};
    case OrdenTerceros::NitCodigo:
        return {{}, {QStringLiteral("T.NITTRI"), QStringLiteral("T.NIT")}, QStringLiteral("T.NIT"),
                QStringLiteral("CODIGO")};
    case OrdenTerceros::Clasificacion:
        return {QStringLiteral(" JOIN CLASIFICA C ON C.CLASIFICAID = T.CLASIFICAID"), {QStringLiteral("C.NOMBRE")},
                QStringLiteral("T.CLASIFICAID"), QStringLiteral("CLASIFICACION")};
    case OrdenTerceros::ZonaRuta:
        return {{}, {QStringLiteral("ZR.CODIGO || COALESCE(T.CONSRUTA, '')")}, QStringLiteral("ZR.CODIGO, T.CONSRUTA"),
                QStringLiteral("ZONA:CONSRUTA")};
    }
    return {};
}

// Every column of TERCEROS and ZONACONSEC: the zone's code followed by the route
// consecutive when it is in use (a third party without zone keeps its place), else null.
// The search by zone and consecutive takes only the third parties that have a zone.
QString seleccion(bool conRuta, bool soloConZona = false)
{
    if (!conRuta) return QStringLiteral("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T");
    return QStringLiteral("SELECT T.*, ZR.CODIGO || COALESCE(T.CONSRUTA, '') AS ZONACONSEC FROM TERCEROS T") +
           (soloConZona ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN")) +
           QStringLiteral(" ZONAS ZR ON ZR.ZONAID = T.ZONA1");
}

QString indiceEnSql(const QString& indice)
{
    QStringList columnas = indice.split(QLatin1Char(';'));
    for (QString& c : columnas) c = QStringLiteral("T.") + c;
    return columnas.join(QStringLiteral(", "));
}

}  // namespace

const std::vector<ColumnaBusquedaTerceros>& columnasBusquedaTerceros()
{
    static const std::vector<ColumnaBusquedaTerceros> columnas{
        {OrdenTerceros::Codigo, QStringLiteral("Código"), QStringLiteral("NIT")},
        {OrdenTerceros::Nit, QStringLiteral("NIT"), QStringLiteral("NITTRI")},
        {OrdenTerceros::Nombre, QStringLiteral("Nombre"), QStringLiteral("NOMBRE")},
        {OrdenTerceros::Zona, QStringLiteral("Zona"), QStringLiteral("ZONA1")},
        {OrdenTerceros::Direccion, QStringLiteral("Dirección"), QStringLiteral("DIRECC1")},
        {OrdenTerceros::NitCodigo, QStringLiteral("NIT-Código"), QStringLiteral("NIT")},
        {OrdenTerceros::Clasificacion, QStringLiteral("Clasificación"), QStringLiteral("CLASIFICAID")},
        {OrdenTerceros::ZonaRuta, QStringLiteral("Zona-Cons. Ruta"), QStringLiteral("ZONA1;CONSRUTA")},
    };
    return columnas;
}

bool consRutaTerceros()
{
    return SettingsStore::LeeVar(QStringLiteral("GCHKFACTURARCONSRUTA_SP")) == QLatin1String("S");
}

ConsultaTerceros consultaInicialTerceros(bool conRuta)
{
    return {seleccion(conRuta) + QStringLiteral(" WHERE T.TERID = 1"), {}, {}};
}

ConsultaTerceros consultaTerceroPorId(const db::Value& terid, bool conRuta)
{
    return {seleccion(conRuta) + QStringLiteral(" WHERE T.TERID = :TERID"), {{QStringLiteral("TERID"), terid}}, {}};
}

ConsultaTerceros consultaBusquedaTerceros(const BusquedaTerceros& b)
{
    const PlanBusqueda plan = planDe(b.orden);
    ConsultaTerceros c;
    c.filtro = plan.filtro + QLatin1Char('=') + b.texto;
    c.sql = seleccion(b.conRuta || b.orden == OrdenTerceros::ZonaRuta, b.orden == OrdenTerceros::ZonaRuta) + plan.join;
    QStringList condiciones;
    if (b.texto != QLatin1String("*")) {
        // a text with its own wildcards is a LIKE; otherwise a prefix the indexes serve
        const bool comodin = b.texto.contains(QLatin1Char('%'));
        // as long as the text may be (with the "%" added), whatever the column's width
        const QString parametro =
            QStringLiteral("CAST(:BUSCAR AS VARCHAR(%1))").arg(std::max(kLargoBusqueda, int(b.texto.size())) + 1);
        QStringList alternativas;
        for (const QString& col : plan.comparadas)
            alternativas << col + (comodin ? QStringLiteral(" LIKE ") : QStringLiteral(" STARTING WITH ")) + parametro;
        condiciones << (alternativas.size() == 1 ? alternativas.front()
                                                 : QLatin1Char('(') + alternativas.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
        c.parametros.emplace_back(QStringLiteral("BUSCAR"), comodin ? parametroBusqueda(b.texto) : b.texto);
    }
    if (!b.ciudades.isEmpty()) {
        QString ciudades = b.ciudades.text.trimmed();
        if (ciudades.startsWith(QLatin1String("AND "), Qt::CaseInsensitive)) ciudades = ciudades.mid(4);
        condiciones << ciudades;
        c.parametros.insert(c.parametros.end(), b.ciudades.params.begin(), b.ciudades.params.end());
    }
    if (b.soloActivos) condiciones << QStringLiteral("COALESCE(T.INACTIVO, 'N') <> 'S'");
    if (!condiciones.isEmpty()) c.sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    c.sql += QStringLiteral(" ORDER BY ") + plan.orden;
    return c;
}

db::SqlCondition filtroCiudadesTerceros(const QString& codigos, bool portal)
{
    db::SqlCondition f;
    QStringList marcas;
    for (const QString& codigo : codigos.split(QLatin1Char(','))) {
        if (codigo.trimmed().isEmpty()) continue;
        // as long as the code given, whatever the width of the city's code
        marcas << QStringLiteral("CAST(%1 AS VARCHAR(%2))")
                      .arg(f.add(QStringLiteral("CIUDAD"), codigo.trimmed()))
                      .arg(std::max(10, int(codigo.trimmed().size())));
    }
    if (marcas.isEmpty()) return f;
    const QString lista = marcas.join(QStringLiteral(", "));
    f.text = portal ? QStringLiteral(" AND T.CODCIUDADAPI IN (%1)").arg(lista)
                    : QStringLiteral(" AND T.CIUDANEID IN (SELECT CI.CIUDANEID FROM CIUDANE CI WHERE CI.CODIGO IN (%1))")
                          .arg(lista);
    return f;
}

db::SqlCondition filtroCiudadesUsuario()
{
    return filtroCiudadesTerceros(GlobalF().gfiltrociudades, !GlobalC().gtoken.isEmpty());
}

bool soloTercerosActivos()
{
    return SettingsStore::LeeVar(QStringLiteral("GTERACT") + GlobalC().gnomusuario) == QLatin1String("S");
}

const std::vector<TipoTercero>& tiposTercero()
{
    static const std::vector<TipoTercero> tipos{
        {QStringLiteral("Cliente"), QStringLiteral("CLIENTE"), QStringLiteral("D85")},
        {QStringLiteral("Cobrador"), QStringLiteral("COBRA"), QStringLiteral("D86")},
        {QStringLiteral("Proveedor"), QStringLiteral("PROVEED"), QStringLiteral("D87")},
        {QStringLiteral("Vendedor"), QStringLiteral("VENDED"), QStringLiteral("D88")},
        {QStringLiteral("Empleado"), QStringLiteral("EMPLEADO"), QStringLiteral("D89")},
        {QStringLiteral("Fiador"), QStringLiteral("FIADOR"), QStringLiteral("D90")},
        {QStringLiteral("Tenedor"), QStringLiteral("TOMADOR"), QStringLiteral("D99")},
        {QStringLiteral("Conductor"), QStringLiteral("CONDUCTOR"), QStringLiteral("N01")},
        {QStringLiteral("Propietario"), QStringLiteral("PROPIETARIO"), QStringLiteral("N02")},
        {QStringLiteral("Otro"), QStringLiteral("OTRO"), QStringLiteral("D91")},
    };
    return tipos;
}

ConsultaTerceros consultaPorTipoTerceros(const QStringList& columnas, OrdenTerceros orden, bool conRuta)
{
    QStringList condiciones;
    for (const QString& col : columnas) {
        bool conocida = false;
        for (const TipoTercero& t : tiposTercero()) conocida = conocida || t.columna == col;
        if (!conocida) throw std::invalid_argument("columna de tipo de tercero no válida: " + col.toStdString());
        condiciones << QStringLiteral("T.%1 = 'S'").arg(col);
    }
    QString indice;
    for (const ColumnaBusquedaTerceros& c : columnasBusquedaTerceros())
        if (c.orden == orden) indice = c.indice;
    ConsultaTerceros c;
    c.sql = seleccion(conRuta);
    if (!condiciones.isEmpty()) c.sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    c.sql += QStringLiteral(" ORDER BY ") + indiceEnSql(indice);
    return c;
}

void aplicarConsultaTerceros(data::Dataset& ds, const ConsultaTerceros& c)
{
    ds.close();
    ds.clearParams();
    ds.setSql(c.sql);
    for (const auto& [nombre, valor] : c.parametros) ds.bind(nombre, valor);
    ds.open();
}

}  // namespace qor
