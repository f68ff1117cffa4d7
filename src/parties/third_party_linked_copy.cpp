#include "parties/third_party_linked_copy.h"

#include <QStringList>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/catalog.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// A column holding the key of another table, carried by that table's code.
struct LlaveAjena {
    const char* columna;
    const char* tabla;
    const char* llave;
    const char* codigo;
};

const LlaveAjena kLlavesTerceros[] = {
    {"ZONA1", "ZONAS", "ZONAID", "CODIGO"},
    {"ZONA2", "ZONAS", "ZONAID", "CODIGO"},
    {"CIUDANEID", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"CIUDANEID1", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"CIUDADEXP", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"BARRIOINID", "BARRIOIN", "BARRIOINID", "CODIGO"},
    {"CLASIFICAID", "CLASIFICA", "CLASIFICAID", "CODIGO"},
    {"ACTCOMERID", "ACTCOMER", "ACTCOMERID", "CODIGO"},
    {"OCUPID", "OCUPACION", "OCUPID", "CODIGO"},
    {"RUTASID", "RUTAS", "RUTASID", "CODIGO"},
    {"EMPBEEPER", "EMPCOMUNICA", "EMPCOMUNICAID", "CODIGO"},
    {"EMPCELULAR", "EMPCOMUNICA", "EMPCOMUNICAID", "CODIGO"},
    {"LISTAPRECIOID", "LISTAPRECIO", "LISTAPRECIOID", "CODIGO"},
    {"LISTAPRECIOINV", "LISTAPRECIO", "LISTAPRECIOID", "CODIGO"},
    {"BCOID", "BANCO", "BCOID", "CODIGO"},
    {"CTACLI", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTARETCLI", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTARETSCLI", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTACLASDEUDOR", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTACLASDEUDORSUB", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTAPRO", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTARETPRO", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTARETSPRO", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"CTACLASACREEDOR", "PLANCUENTAS", "PUCID", "CODIGO"},
    {"PORCRICAC", "TIPOICA2", "TIPOICA2ID", "CODICA"},
    {"PORCRICAV", "TIPOICA2", "TIPOICA2ID", "CODICA"},
    {"TIPOCREEC", "TIPOCREE", "TIPOCREEID", "CODCREE"},
    {"TIPOCREEV", "TIPOCREE", "TIPOCREEID", "CODCREE"},
};

const LlaveAjena kLlavesPropios[] = {
    {"VENDEDOR1", "TERCEROS", "TERID", "NIT"},
    {"VENDEDOR2", "TERCEROS", "TERID", "NIT"},
    {"COBRADOR1", "TERCEROS", "TERID", "NIT"},
    {"CONDUCTOR", "TERCEROS", "TERID", "NIT"},
    {"FIADOR1", "TERCEROS", "TERID", "NIT"},
    {"FIADOR2", "TERCEROS", "TERID", "NIT"},
    {"EMPRESA", "TERCEROS", "TERID", "NIT"},
    {"REFPERSONAL1", "TERCEROS", "TERID", "NIT"},
    {"REFPERSONAL2", "TERCEROS", "TERID", "NIT"},
    {"REFEMPRESARIAL1", "TERCEROS", "TERID", "NIT"},
    {"REFEMPRESARIAL2", "TERCEROS", "TERID", "NIT"},
    {"CIUDANEID2", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"CIUDANEIDPER", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"CIUDANEIDFAMI", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"CIUDANEIDCOMER", "CIUDANE", "CIUDANEID", "CODIGO"},
    {"CLASIFICAID", "CLASIFICA", "CLASIFICAID", "CODIGO"},
    {"LISTAPRECIOID", "LISTAPRECIO", "LISTAPRECIOID", "CODIGO"},
    {"BCOID", "BANCO", "BCOID", "CODIGO"},
    {"PAISID", "PAIS", "PAISID", "CODIGO"},
    {"SMERID", "SMERCADO", "SMERID", "CODIGO"},
};

template <std::size_t N>
const LlaveAjena* llaveAjena(const LlaveAjena (&lista)[N], const QString& columna)
{
    for (const LlaveAjena& l : lista)
        if (columna == QLatin1String(l.columna)) return &l;
    return nullptr;
}

// Columns that look like keys of other tables but have no known code: left out.
bool pareceLlave(const QString& columna)
{
    return columna == QLatin1String("TERID") || columna.endsWith(QLatin1String("ID")) ||
           columna.startsWith(QLatin1String("CTA")) || columna.startsWith(QLatin1String("CIUDANEID"));
}

// The first column of the row of tabla whose columna equals valor; NULL when the table is
// missing or no row has it.
db::Value buscar(db::Connection& c, db::Transaction& tr, const LlaveAjena& l, const char* columna, const char* respuesta,
                 const db::Value& valor)
{
    const QString tabla = QString::fromLatin1(l.tabla);
    if (!db::Catalog(c).hasTable(tabla)) return {};
    db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = :V").arg(QLatin1String(respuesta), tabla,
                                                                                   QLatin1String(columna)),
                &tr);
    q.bind(QStringLiteral("V"), valor).open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

// A key of this database as the key of the row with the same code in the target.
db::Value traducir(const LlaveAjena& l, const db::Value& llave, const DestinoCopia& d)
{
    if (llave.isNull() || llave.asString().trimmed().isEmpty()) return {};
    bool numero = false;
    const qlonglong id = llave.asString().trimmed().toLongLong(&numero);
    if (!numero) return {};
    const db::Value codigo = buscar(DatosCAux().IBCBDActual, d.origen, l, l.llave, l.codigo, db::Value(id));
    if (codigo.isNull()) return {};
    const db::Value destino = buscar(d.conexion, d.tr, l, l.codigo, l.llave, codigo);
    // a text column keeps the key as text
    if (destino.isNull() || !llave.isText()) return destino;
    return destino.asString();
}

// Writes the values whose columns the target table has: an UPDATE of the row of terid, or
// an INSERT (returning the new TERID) when terid is null.
template <std::size_t N>
db::Value escribir(const DestinoCopia& d, const QString& tabla, const std::map<QString, db::Value>& valores,
                   const LlaveAjena (&llaves)[N], const db::Value& terid, bool insertar)
{
    const QStringList propias = db::Catalog(d.conexion).columns(tabla);
    QStringList columnas;
    std::vector<db::Value> datos;
    for (const auto& [columna, valor] : valores) {
        if (!propias.contains(columna)) continue;
        if (const LlaveAjena* l = llaveAjena(llaves, columna)) {
            columnas << columna;
            datos.push_back(traducir(*l, valor, d));
        } else if (!pareceLlave(columna)) {
            columnas << columna;
            datos.push_back(valor);
        }
    }
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral(":P%1").arg(i);
    QString sql;
    if (insertar) {
        const bool conTerid = !terid.isNull();
        sql = QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4%5) RETURNING TERID")
                  .arg(tabla, conTerid ? QStringLiteral("TERID, ") : QString(), columnas.join(QStringLiteral(", ")),
                       conTerid ? QStringLiteral(":TERID, ") : QString(), marcas.join(QStringLiteral(", ")));
    } else {
        QStringList asignaciones;
        for (int i = 0; i < columnas.size(); ++i) asignaciones << columnas[i] + QStringLiteral(" = ") + marcas[i];
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE TERID = :TERID RETURNING TERID")
                  .arg(tabla, asignaciones.join(QStringLiteral(", ")));
    }
    db::Query q(d.conexion, sql, &d.tr);
    if (!terid.isNull()) q.bind(QStringLiteral("TERID"), terid);
    for (int i = 0; i < columnas.size(); ++i) q.bind(QStringLiteral("P%1").arg(i), datos[std::size_t(i)]);
    q.open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

db::Value teridPor(const DestinoCopia& d, const QString& columna, const db::Value& valor)
{
    if (valor.isNull() || valor.asString().trimmed().isEmpty()) return {};
    db::Query q(d.conexion, QStringLiteral("SELECT FIRST 1 TERID FROM TERCEROS WHERE %1 = :V").arg(columna), &d.tr);
    q.bind(QStringLiteral("V"), valor).open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

db::Value valorDe(const std::map<QString, db::Value>& m, const char* columna)
{
    const auto it = m.find(QString::fromLatin1(columna));
    return it == m.end() ? db::Value() : it->second;
}

}  // namespace

void copiarTerceroPorDefecto(const TerceroACopiar& t, const DestinoCopia& d)
{
    db::Value terid = teridPor(d, QStringLiteral("NIT"), valorDe(t.terceros, "NIT"));
    if (terid.isNull()) terid = teridPor(d, QStringLiteral("NITTRI"), valorDe(t.terceros, "NITTRI"));
    const QString terceros = QStringLiteral("TERCEROS");
    if (terid.isNull())
        terid = escribir(d, terceros, t.terceros, kLlavesTerceros, {}, true);
    else
        escribir(d, terceros, t.terceros, kLlavesTerceros, terid, false);
    const QString propios = QStringLiteral("TERCEROSSELF");
    if (escribir(d, propios, t.propios, kLlavesPropios, terid, false).isNull())
        escribir(d, propios, t.propios, kLlavesPropios, terid, true);
}

CopiaTerceroEnlazada& copiaTerceroEnlazada()
{
    static CopiaTerceroEnlazada copia = &copiarTerceroPorDefecto;
    return copia;
}

// A linked database: the connection opened for the save and the copy's transaction there.
struct EnlaceTercero::Destino {
    std::unique_ptr<db::Connection> conexion;
    std::unique_ptr<db::Transaction> tr;
};

EnlaceTercero::EnlaceTercero() = default;

bool EnlaceTercero::abrirDestino(db::ConnectParams p)
{
    p.forcedWrites.reset();
    auto d = std::make_unique<Destino>();
    d->conexion = std::make_unique<db::Connection>(QStringLiteral("IBCBDTercero"));
    d->conexion->setParams(p);
    try {
        d->conexion->open();
    } catch (const db::DbError&) {
        descartar();
        destinos_.clear();
        ui::dialogs().warning(QStringLiteral("Base de Datos: ") + p.database + QStringLiteral(" de Kalmet NO EXISTE!!!"));
        return false;
    }
    d->tr = std::make_unique<db::Transaction>(*d->conexion, QStringLiteral("COPIATERCERO"));
    d->tr->start();
    destinos_.push_back(std::move(d));
    return true;
}

bool EnlaceTercero::abrir()
{
    db::ConnectParams p = DatosCAux().IBCBDActual.params();
    p.database = SettingsStore::LeeVar(QStringLiteral("GRUTATERCERO"));
    if (SettingsStore::LeeVar(QStringLiteral("GFACINTTER")) == QLatin1String("S") && !p.database.trimmed().isEmpty() &&
        !abrirDestino(p))
        return false;
    // the official books: the official connection's database when it is open, else the
    // database the settings name on its server
    const QString servidor = SettingsStore::LeeVar(QStringLiteral("GCF_SERVIDORCONTA"));
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("GCF_RUTACONTA"));
    if (servidor.trimmed().isEmpty() || ruta.trimmed().isEmpty()) return true;
    db::Connection& oficial = DatosCAux().IBCBDOficial;
    if (oficial.isOpen()) return abrirDestino(oficial.params());
    p.server = servidor.trimmed();
    p.database = ruta.trimmed();
    return abrirDestino(p);
}

void EnlaceTercero::copiar(const TerceroACopiar& t, db::Transaction& origen)
{
    for (const auto& d : destinos_) copiaTerceroEnlazada()(t, {*d->conexion, *d->tr, origen});
}

void EnlaceTercero::confirmar()
{
    for (const auto& d : destinos_)
        if (d->tr->isActive()) d->tr->commit();
}

void EnlaceTercero::descartar()
{
    for (const auto& d : destinos_)
        if (d->tr && d->tr->isActive()) d->tr->rollback();
}

EnlaceTercero::~EnlaceTercero()
{
    descartar();
    for (auto& d : destinos_) {
        d->tr.reset();
        d->conexion->close();
    }
}

}  // namespace qor
