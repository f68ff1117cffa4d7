#include "invoicing/document_rules.h"

#include <QStringList>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/global_f.h"
#include "invoicing/deleted_lines.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/unit_savepoint.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/db/catalog.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor::documentos {

namespace {

constexpr int kIntentos = 10;

const QString kYaExisteInsertar = QStringLiteral("Advertencia al Insertar.  Registro ya Existente.");
const QString kYaExisteGrabar = QStringLiteral("Advertencia al Grabar.  Registro ya Existente.");
const QString kBloqueado = QStringLiteral(
    "Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo.");
const QString kNoExiste = QStringLiteral(
    "Advertencia al Grabar. El registro ya no existe; otro usuario pudo haberlo eliminado.");

// The columns of the values, checked against the table, and their markers.
struct Columnas {
    QString tabla;
    QStringList nombres;
    QStringList marcas;
};

Columnas columnas(const QString& tabla, const Valores& valores)
{
    db::Catalog cat(empresa());
    Columnas out;
    out.tabla = cat.checkedTable(tabla);
    for (std::size_t i = 0; i < valores.size(); ++i) {
        out.nombres << cat.checkedColumn(tabla, valores[i].first);
        out.marcas << QStringLiteral(":P%1").arg(i + 1);
    }
    return out;
}

void bindValores(db::Query& q, const Valores& valores)
{
    for (std::size_t i = 0; i < valores.size(); ++i) q.bind(QStringLiteral("P%1").arg(i + 1), valores[i].second);
}

}  // namespace

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

QString texto(data::Dataset& ds, const char* campo)
{
    return ds.field(QString::fromLatin1(campo)).asString().trimmed();
}

void enfocar(data::Dataset& ds, const QString& control)
{
    if (PantallaDuena* p = pantallaDuena(ds); p && !control.isEmpty()) p->enfocar(control);
}

void rechazar(data::Dataset& ds, const Rechazo& r)
{
    if (!r.mensaje.isEmpty()) ui::dialogs().warning(r.mensaje);
    enfocar(ds, r.control);
    data::silentAbort();
}

QString buscar(const QString& valor, const char* tabla, const char* clave, const char* resultado)
{
    return RecordWriter::Lockup(valor.trimmed(), QString::fromLatin1(tabla), QString::fromLatin1(clave),
                                QString::fromLatin1(resultado))
        .trimmed();
}

std::optional<QList<db::Value>> fila(db::Connection& c, const QString& sql, const QList<db::Value>& valores)
{
    db::Query q(c, sql);
    for (int i = 0; i < valores.size(); ++i) q.bind(QStringLiteral("P%1").arg(i), valores[i]);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    QList<db::Value> r;
    for (int i = 0; i < int(q.columns().size()); ++i) r << q.field(i);
    return r;
}

QString dosDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

std::variant<Rechazo, qint64> insertarEncabezado(const Valores& valores, const std::optional<Identidad>& numerar,
                                                 const QString& tabla)
{
    try {
        const Columnas col = columnas(tabla, valores);
        db::UnitOfWork unidad(empresa(), QStringLiteral("INSERTAR_DOC"));
        db::Query q(empresa(),
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING KARDEXID")
                        .arg(col.tabla, col.nombres.join(QStringLiteral(", ")), col.marcas.join(QStringLiteral(", "))),
                    &unidad.transaction());
        bindValores(q, valores);
        ejecutar(q);
        const qint64 id = q.field(0).asLargeInt();
        if (numerar && !DocumentNumbering::alcanzarNumero(empresa(), unidad.transaction(), numerar->sucid,
                                                          numerar->codcomp, numerar->prefijo, numerar->numero))
            return Rechazo{kBloqueado, {}};
        unidad.commit();
        return id;
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation()) return Rechazo{kYaExisteInsertar, {}};
        return Rechazo{e.text(), {}};
    }
}

std::optional<Rechazo> grabarEncabezado(const QString& tabla, const QString& columnaClave, const db::Value& clave,
                                        const Valores& valores)
{
    try {
        const Columnas col = columnas(tabla, valores);
        const QString columnaLlave = db::Catalog(empresa()).checkedColumn(tabla, columnaClave);
        QStringList sets;
        for (int i = 0; i < col.nombres.size(); ++i) sets << col.nombres[i] + QStringLiteral(" = ") + col.marcas[i];
        db::UnitOfWork unidad(empresa(), QStringLiteral("GRABAR_DOC"));
        db::Query q(empresa(),
                    QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :CLAVE")
                        .arg(col.tabla, sets.join(QStringLiteral(", ")), columnaLlave),
                    &unidad.transaction());
        bindValores(q, valores);
        q.bind(QStringLiteral("CLAVE"), clave);
        if (!Lib().ExecSQLConReintentos(q, kIntentos)) return Rechazo{QStringLiteral("Advertencia al Grabar. ") + kBloqueado, {}};
        if (q.rowsAffected() == 0) return Rechazo{kNoExiste, {}};
        unidad.commit();
        return std::nullopt;
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation()) return Rechazo{kYaExisteGrabar, {}};
        return Rechazo{e.text(), {}};
    }
}

std::optional<QString> borrarEncabezado(const BorradoEncabezado& b)
{
    try {
        db::Catalog cat(empresa());
        const QString tabla = cat.checkedTable(b.tabla);
        const QString clave = cat.checkedColumn(b.tabla, b.columnaClave);
        db::UnitOfWork unidad(empresa(), QStringLiteral("BORRAR_DOC"));
        const Identidad& i = b.identidad;
        if (b.liberaNumero &&
            !DocumentNumbering::devolverNumero(empresa(), unidad.transaction(), i.sucid, i.codcomp, i.prefijo,
                                               i.numero))
            throw db::DbError(QStringLiteral("La numeración del documento está bloqueada por otro usuario (deadlock)"));
        db::Query q(empresa(), QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(tabla, clave),
                    &unidad.transaction());
        q.bind(QStringLiteral("ID"), b.id);
        ejecutar(q);
        unidad.commit();
        if (!b.lineaLog.isEmpty())
            AuditLog::AddLog(QStringLiteral("000"), b.lineaLog + i.prefijo.trimmed() + i.numero.trimmed());
        return std::nullopt;
    } catch (const db::DbError& e) {
        return e.text();
    }
}

std::optional<QString> eliminarLinea(db::Transaction& tr, const QString& dekardexId)
{
    try {
        db::Query q(*tr.defaultConnection(), QStringLiteral("DELETE FROM DEKARDEX WHERE DEKARDEXID = :ID"), &tr);
        q.bind(QStringLiteral("ID"), dekardexId.trimmed().toLongLong());
        ejecutar(q);
        return std::nullopt;
    } catch (const db::DbError& e) {
        return e.text();
    }
}

bool borrarLinea(const BorradoLinea& b)
{
    try {
        UnidadConPunto unidad(empresa(), QStringLiteral("BORRAR_LINEA"));
        if (!copiarAlDkdxEl(unidad.transaction(), b.dekardexId, b.motivo, b.usuarioAut, {}))
            throw db::DbError(QStringLiteral("No se pudo copiar el artículo a los artículos eliminados"));
        if (const auto error = eliminarLinea(unidad.transaction(), b.dekardexId)) {
            ui::dialogs().warning(QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Artículo: ") + *error);
            return false;
        }
        KardexTotals::CalcularTotKdx(unidad.transaction(), b.kardexId, b.codcomp, b.retfte, b.retiva, b.retica,
                                     b.retcree);
        unidad.commit();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return false;
    }
    if (!b.lineaLog.isEmpty()) AuditLog::AddLog(QStringLiteral("000"), b.lineaLog);
    return true;
}

bool asentado(const QString& kardexId)
{
    // a transaction of its own, begun now: it sees what other workstations committed
    db::Transaction lectura(empresa(), QStringLiteral("LEE_ASENTADO"));
    lectura.start();
    db::Query q(empresa(), QStringLiteral("SELECT FECASENTAD FROM KARDEX WHERE KARDEXID = :ID"), &lectura);
    q.bind(QStringLiteral("ID"), kardexId.trimmed().toLongLong()).open();
    const bool si = !q.isEmpty() && !q.field(0).isNull();
    lectura.commit();
    return si;
}

int limiteLineas(const QString& prefijo)
{
    db::Query q(empresa(), QStringLiteral("SELECT NUMLINFACXPRE FROM PREFIJO WHERE CODPREFIJO = :P"));
    q.bind(QStringLiteral("P"), prefijo.trimmed()).open();
    if (q.isEmpty() || q.field(0).isNull()) return GlobalF().gRengFact;
    return q.field(0).asInteger();
}

std::optional<Rechazo> validarNuevaLinea(const QString& kardexId, const QString& prefijo)
{
    const int limite = limiteLineas(prefijo);
    if (limite <= 0) return std::nullopt;
    db::Query q(empresa(), QStringLiteral("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = :ID"));
    q.bind(QStringLiteral("ID"), kardexId.trimmed().toLongLong()).open();
    if (q.field(0).asInteger() < limite) return std::nullopt;
    return Rechazo{QStringLiteral("No puede insertar más artículos porque sobrepasa el límite permitido de items."), {}};
}

bool grupovalido(const QString& codigo)
{
    for (int i = 0; i < codigo.size(); i += 3)
        if (codigo.mid(i, 2).trimmed().size() != 2) return false;
    return true;
}

ColumnasLinea columnasLinea(const db::Value& matid, const db::Value& bodid, const QString& tipund,
                            const QString& serial, bool referencia)
{
    ColumnasLinea out;
    if (matid.isNull() || bodid.isNull()) return out;
    try {
        db::Query q(empresa(), QStringLiteral("SELECT M.CODIGO, M.REFERENCIA, M.DESCRIP, M.UNIDAD, M.UNIMAY, "
                                              "M.TIPSERIAL, B.CODIGO AS CODBOD FROM MATERIAL M, BODEGA B "
                                              "WHERE M.MATID = :M AND B.BODID = :B"));
        q.bind(QStringLiteral("M"), matid).bind(QStringLiteral("B"), bodid).open();
        if (q.isEmpty()) return out;
        out.codarticulo = q.field(referencia ? "REFERENCIA" : "CODIGO").asString();
        out.nomarticulo = q.field("DESCRIP").asString();
        out.codbodega = q.field("CODBOD").asString();
        out.nomunidad = q.field(tipund.trimmed() != QLatin1String("D") ? "UNIMAY" : "UNIDAD").asString().left(3);
        if (q.field("TIPSERIAL").asString().trimmed() != QLatin1String("T")) return out;
        db::Query tc(empresa(), QStringLiteral("SELECT T.DESTALLA, C.DESCOLOR, D.CODBARRA FROM DEMATBARRA D "
                                               "JOIN TALLA T ON T.TALLAID = D.TALLAID "
                                               "JOIN COLOR C ON C.COLORID = D.COLORID "
                                               "WHERE D.MATID = :M AND T.CODTALLA = :T AND C.CODCOLOR = :C"));
        tc.bind(QStringLiteral("M"), matid).bind(QStringLiteral("T"), serial.left(2)).bind(QStringLiteral("C"), serial.mid(2, 2));
        tc.open();
        if (tc.isEmpty()) return out;
        out.destalla = tc.field("DESTALLA").asString();
        out.descolor = tc.field("DESCOLOR").asString();
        out.codbarra = tc.field("CODBARRA").asString();
    } catch (const std::exception&) {
        return {};  // display columns never report
    }
    return out;
}

QString codigoTallaColor(const QString& dekardexId, const QString& matid)
{
    db::Query q(empresa(), QStringLiteral(
        "SELECT B.CODBARRA FROM DEKARDEX D "
        "JOIN TALLA T ON T.CODTALLA = SUBSTRING(D.TALLACOLOR FROM 1 FOR 2) "
        "JOIN COLOR C ON C.CODCOLOR = SUBSTRING(D.TALLACOLOR FROM 3 FOR 2) "
        "JOIN DEMATBARRA B ON B.MATID = D.MATID AND B.TALLAID = T.TALLAID AND B.COLORID = C.COLORID "
        "WHERE D.DEKARDEXID = :ID AND D.MATID = :M"));
    q.bind(QStringLiteral("ID"), dekardexId.trimmed().toLongLong()).bind(QStringLiteral("M"), matid.trimmed().toLongLong());
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

}  // namespace qor::documentos
