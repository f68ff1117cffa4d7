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

// Columns that hold keys of other tables (their values are ids of this database).
bool esLlaveAjena(const QString& columna)
{
    static const QStringList kLlaves = {"ZONA1", "ZONA2", "VENDEDOR1", "VENDEDOR2", "COBRADOR1", "CONDUCTOR",
                                        "FIADOR1", "FIADOR2", "EMPRESA", "CIUDADEXP", "PORCRICAC", "PORCRICAV",
                                        "TIPOCREEC", "TIPOCREEV", "LISTAPRECIOINV"};
    return columna == QLatin1String("TERID") || columna.endsWith(QLatin1String("ID")) || columna.startsWith("CTA") ||
           columna.startsWith(QLatin1String("CIUDANEID")) || columna.startsWith(QLatin1String("REF")) ||
           kLlaves.contains(columna);
}

// Writes the values whose columns the target table has: an UPDATE of the row of terid, or
// an INSERT (returning the new TERID) when terid is null.
db::Value escribir(db::Connection& c, db::Transaction& tr, const QString& tabla, const std::map<QString, db::Value>& valores,
                   const db::Value& terid, bool insertar)
{
    const QStringList propias = db::Catalog(c).columns(tabla);
    QStringList columnas;
    std::vector<db::Value> datos;
    for (const auto& [columna, valor] : valores)
        if (propias.contains(columna) && !esLlaveAjena(columna)) {
            columnas << columna;
            datos.push_back(valor);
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
    db::Query q(c, sql, &tr);
    if (!terid.isNull()) q.bind(QStringLiteral("TERID"), terid);
    for (int i = 0; i < columnas.size(); ++i) q.bind(QStringLiteral("P%1").arg(i), datos[std::size_t(i)]);
    q.open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

db::Value teridPor(db::Connection& c, db::Transaction& tr, const QString& columna, const db::Value& valor)
{
    if (valor.isNull() || valor.asString().trimmed().isEmpty()) return {};
    db::Query q(c, QStringLiteral("SELECT FIRST 1 TERID FROM TERCEROS WHERE %1 = :V").arg(columna), &tr);
    q.bind(QStringLiteral("V"), valor).open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

db::Value valorDe(const std::map<QString, db::Value>& m, const char* columna)
{
    const auto it = m.find(QString::fromLatin1(columna));
    return it == m.end() ? db::Value() : it->second;
}

}  // namespace

void copiarTerceroPorDefecto(const TerceroACopiar& t, db::Connection& destino, db::Transaction& tr)
{
    db::Value terid = teridPor(destino, tr, QStringLiteral("NIT"), valorDe(t.terceros, "NIT"));
    if (terid.isNull()) terid = teridPor(destino, tr, QStringLiteral("NITTRI"), valorDe(t.terceros, "NITTRI"));
    const QString terceros = QStringLiteral("TERCEROS");
    if (terid.isNull())
        terid = escribir(destino, tr, terceros, t.terceros, {}, true);
    else
        escribir(destino, tr, terceros, t.terceros, terid, false);
    const QString propios = QStringLiteral("TERCEROSSELF");
    if (escribir(destino, tr, propios, t.propios, terid, false).isNull())
        escribir(destino, tr, propios, t.propios, terid, true);
}

CopiaTerceroEnlazada& copiaTerceroEnlazada()
{
    static CopiaTerceroEnlazada copia = &copiarTerceroPorDefecto;
    return copia;
}

bool EnlaceTercero::abrir()
{
    if (SettingsStore::LeeVar(QStringLiteral("GFACINTTER")) != QLatin1String("S")) return true;
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("GRUTATERCERO"));
    if (ruta.trimmed().isEmpty()) return true;
    db::ConnectParams p = DatosCAux().IBCBDActual.params();
    p.database = ruta;
    p.forcedWrites.reset();
    conexion_ = std::make_unique<db::Connection>(QStringLiteral("IBCBDTercero"));
    conexion_->setParams(p);
    try {
        conexion_->open();
    } catch (const db::DbError&) {
        conexion_.reset();
        ui::dialogs().warning(QStringLiteral("Base de Datos: ") + ruta + QStringLiteral(" de Kalmet NO EXISTE!!!"));
        return false;
    }
    tr_ = std::make_unique<db::Transaction>(*conexion_, QStringLiteral("COPIATERCERO"));
    tr_->start();
    return true;
}

void EnlaceTercero::copiar(const TerceroACopiar& t)
{
    if (tr_) copiaTerceroEnlazada()(t, *conexion_, *tr_);
}

void EnlaceTercero::confirmar()
{
    if (tr_ && tr_->isActive()) tr_->commit();
}

void EnlaceTercero::descartar()
{
    if (tr_ && tr_->isActive()) tr_->rollback();
}

EnlaceTercero::~EnlaceTercero()
{
    descartar();
    tr_.reset();
    if (conexion_) conexion_->close();
}

}  // namespace qor
