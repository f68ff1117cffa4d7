#include "invoicing/previous_year_translation.h"

#include "core/services/settings_store.h"
#include "invoicing/api/datos_f.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/value.h"

namespace qor::documentos {

namespace {

struct Tabla {
    const char* tabla;
    const char* id;
    const char* codigo;
};

// Fixed names, never taken from a row.
Tabla tablaDe(Maestro m)
{
    switch (m) {
    case Maestro::Sucursal: return {"SUCURSAL", "SUCID", "CODSUC"};
    case Maestro::Tercero: return {"TERCEROS", "TERID", "NIT"};
    case Maestro::Cobertura: return {"COBERTURA", "COBERTURAID", "CODIGO"};
    case Maestro::Bodega: return {"BODEGA", "BODID", "CODIGO"};
    case Maestro::Articulo: return {"MATERIAL", "MATID", "CODIGO"};
    case Maestro::Centro: return {"CENTROS", "CENID", "NRO"};
    case Maestro::FormaPago: return {"FORMAPAGO", "FORMAPAGOID", "CODIGO"};
    case Maestro::Concepto: return {"CONCEPTO", "CONCID", "CODIGO"};
    }
    return {"", "", ""};
}

QString clave(Maestro m, const QString& valor)
{
    return QString::number(int(m)) + QLatin1Char('|') + valor;
}

}  // namespace

std::unique_ptr<db::Connection> abrirAnoAnterior(QString& error)
{
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("GCONBDCOMPARATIVO")).trimmed();
    if (ruta.isEmpty()) return nullptr;
    auto c = std::make_unique<db::Connection>(QStringLiteral("ANOANTERIOR"));
    db::ConnectParams p = DatosF().BDActual().params();
    p.database = ruta;
    c->setParams(p);
    try {
        c->open();
    } catch (const db::DbError&) {
        error = QStringLiteral("Base de Datos Anterior: ") + ruta + QStringLiteral(" No Existe!!!");
        return nullptr;
    }
    return c;
}

TraduccionAnoAnterior::TraduccionAnoAnterior(db::Connection& anterior, db::Connection& actual,
                                             db::Transaction* unidad)
    : anterior_(anterior), actual_(actual), unidad_(unidad)
{
}

QString TraduccionAnoAnterior::codigo(Maestro m, const db::Value& idAnterior)
{
    const QString id = idAnterior.isNull() ? QString() : idAnterior.asString().trimmed();
    if (id.isEmpty() || id == QLatin1String("0")) return {};
    const QString k = clave(m, id);
    const auto hecho = codigos_.constFind(k);
    if (hecho != codigos_.constEnd()) return *hecho;
    const Tabla t = tablaDe(m);
    db::Query q(anterior_, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID")
                               .arg(QLatin1String(t.codigo), QLatin1String(t.tabla), QLatin1String(t.id)));
    q.bind(QStringLiteral("ID"), idAnterior).open();
    const QString codigo = q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString().trimmed();
    codigos_.insert(k, codigo);
    return codigo;
}

std::optional<qint64> TraduccionAnoAnterior::idDeCodigo(Maestro m, const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return std::nullopt;
    const QString k = clave(m, c);
    const auto hecho = ids_.constFind(k);
    if (hecho != ids_.constEnd()) return *hecho;
    const Tabla t = tablaDe(m);
    db::Query q(actual_,
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODIGO")
                    .arg(QLatin1String(t.id), QLatin1String(t.tabla), QLatin1String(t.codigo)),
                unidad_);
    q.bind(QStringLiteral("CODIGO"), c).open();
    const std::optional<qint64> id =
        q.isEmpty() || q.field(0).isNull() ? std::nullopt : std::optional<qint64>(q.field(0).asLargeInt());
    ids_.insert(k, id);
    return id;
}

std::optional<qint64> TraduccionAnoAnterior::id(Maestro m, const db::Value& idAnterior)
{
    return idDeCodigo(m, codigo(m, idAnterior));
}

db::Value TraduccionAnoAnterior::valor(Maestro m, const db::Value& idAnterior)
{
    const auto i = id(m, idAnterior);
    return i ? db::Value(static_cast<long long>(*i)) : db::Value();
}

std::variant<qint64, QString> TraduccionAnoAnterior::requerido(Maestro m, const db::Value& idAnterior)
{
    const QString c = codigo(m, idAnterior);
    if (const auto i = idDeCodigo(m, c)) return *i;
    return noExiste(m, c);
}

QString TraduccionAnoAnterior::noExiste(Maestro m, const QString& codigo)
{
    QString que;
    switch (m) {
    case Maestro::Bodega: que = QStringLiteral("Bodega "); break;
    case Maestro::Articulo: que = QStringLiteral("Articulo "); break;
    case Maestro::Concepto: que = QStringLiteral("Concepto de Retenciones "); break;
    case Maestro::Sucursal: que = QStringLiteral("Sucursal "); break;
    case Maestro::Tercero: que = QStringLiteral("Tercero "); break;
    case Maestro::Cobertura: que = QStringLiteral("Cobertura "); break;
    case Maestro::Centro: que = QStringLiteral("Centro de Costo "); break;
    case Maestro::FormaPago: que = QStringLiteral("Forma de Pago "); break;
    }
    return que + codigo + QStringLiteral(" NO EXISTE, No se inserto Detalle!!!");
}

}  // namespace qor::documentos
