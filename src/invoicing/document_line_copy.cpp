#include "invoicing/document_line_copy.h"

#include <QStringList>

#include "core/lib/lib_rounding.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_rules.h"
#include "invoicing/previous_year_translation.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor::ventas {

using documentos::ejecutar;
using documentos::empresa;
using documentos::Maestro;
using documentos::TraduccionAnoAnterior;

namespace {

// A table of document rows: its columns after KARDEXID (the first one the master's id) and
// those a previous year's empty value is written 0 in.
struct TablaFilas {
    QString tabla;
    QString clave;
    QStringList columnas;
    Maestro maestro;
    QStringList ceros;
};

const TablaFilas& tablaDe(FilasDocumento f)
{
    static const TablaFilas pagos{
        QStringLiteral("DEKARDEXFP"),
        QStringLiteral("DEKARDEXFPID"),
        {QStringLiteral("FORMAPAGOID"), QStringLiteral("VALOR"), QStringLiteral("PLAZO"), QStringLiteral("FECVENCE"),
         QStringLiteral("FACTORCONV"), QStringLiteral("TIPODOC"), QStringLiteral("DOCUMENTO"), QStringLiteral("TERID"),
         QStringLiteral("VRIVA")},
        Maestro::FormaPago,
        {QStringLiteral("PLAZO"), QStringLiteral("FACTORCONV"), QStringLiteral("VRIVA")}};
    static const TablaFilas conceptos{
        QStringLiteral("DEKARDEXDTO"),
        QStringLiteral("DEKARDEXDTOID"),
        {QStringLiteral("CONCID"), QStringLiteral("VALORDTO"), QStringLiteral("BASERETD"), QStringLiteral("PORCRETD"),
         QStringLiteral("PORIVAD"), QStringLiteral("TERID")},
        Maestro::Concepto,
        {QStringLiteral("VALORDTO"), QStringLiteral("BASERETD"), QStringLiteral("PORCRETD"),
         QStringLiteral("PORIVAD")}};
    return f == FilasDocumento::Pagos ? pagos : conceptos;
}

}  // namespace

bool enBlanco(const db::Value& v)
{
    return v.isNull() || v.asString().trimmed().isEmpty();
}

OrigenCopia::OrigenCopia(db::Transaction& unidad, qint64 documento, db::Connection* anterior)
    : unidad_(unidad), documento_(documento), anterior_(anterior)
{
    if (anterior) traduccion_ = std::make_unique<TraduccionAnoAnterior>(*anterior, empresa(), &unidad);
}

OrigenCopia::~OrigenCopia() = default;

std::unique_ptr<db::Query> OrigenCopia::leer(const QString& sql) const
{
    auto q = anterior_ ? std::make_unique<db::Query>(*anterior_, sql)
                       : std::make_unique<db::Query>(empresa(), sql, &unidad_);
    if (q->hasParam(QStringLiteral("K"))) q->bind(QStringLiteral("K"), documento_);
    return q;
}

db::Value OrigenCopia::valor(Maestro m, const db::Value& v) const
{
    return traduccion_ ? traduccion_->valor(m, v) : v;
}

db::Value OrigenCopia::exigir(Maestro m, const db::Value& v) const
{
    if (!traduccion_) return v;
    const auto r = traduccion_->requerido(m, v);
    if (const auto* mensaje = std::get_if<QString>(&r)) throw CopiaDetenida{*mensaje};
    return db::Value(static_cast<long long>(std::get<qint64>(r)));
}

BodegaPredeterminada bodegaPredeterminada(db::Transaction& unidad)
{
    const QString propia = GlobalF().gBodegaPred.trimmed();
    BodegaPredeterminada b{propia.isEmpty() ? QStringLiteral("00") : propia, {}};
    db::Query q(empresa(), QStringLiteral("SELECT BODID FROM BODEGA WHERE CODIGO = :C"), &unidad);
    q.bind(QStringLiteral("C"), b.codigo).open();
    if (!q.isEmpty()) b.bodid = q.field(0);
    return b;
}

void copiarCompanero(const OrigenCopia& o, const db::Query& fuente, const db::Value& linea, bool remision)
{
    QStringList columnas{QStringLiteral("TERID"), QStringLiteral("VENREFID"), QStringLiteral("OBSMAT"),
                         QStringLiteral("CENID"), QStringLiteral("SERIALES")};
    if (remision) columnas << QStringLiteral("REMISIONID");
    bool lleva = false;
    for (const QString& c : columnas) lleva = lleva || !enBlanco(fuente.field(c));
    if (!lleva) return;
    db::Query q(empresa(),
                QStringLiteral("UPDATE OR INSERT INTO DEKARDEXSELF (DEKARDEXID, FECVENLOTE, %1) "
                               "VALUES (:ID, :FECVENLOTE, :%2) MATCHING (DEKARDEXID)")
                    .arg(columnas.join(QStringLiteral(", ")), columnas.join(QStringLiteral(", :"))),
                &o.unidad());
    q.bind(QStringLiteral("ID"), linea).bind(QStringLiteral("FECVENLOTE"), fuente.field(QStringLiteral("FECVENLOTE")));
    for (const QString& c : columnas) q.bind(c, fuente.field(c));
    q.bind(QStringLiteral("TERID"), o.valor(Maestro::Tercero, fuente.field(QStringLiteral("TERID"))))
        .bind(QStringLiteral("VENREFID"), o.valor(Maestro::Tercero, fuente.field(QStringLiteral("VENREFID"))))
        .bind(QStringLiteral("CENID"), o.valor(Maestro::Centro, fuente.field(QStringLiteral("CENID"))));
    ejecutar(q);
}

void copiarComponentes(const OrigenCopia& o, const db::Value& lineaOrigen, const db::Value& linea)
{
    auto fuente = o.leer(QStringLiteral("SELECT MATID, CANTIDAD, PRECIOC FROM DEKDXCOMBO WHERE DEKARDEXID = :D "
                                        "ORDER BY DEKDXCOMBOID"));
    fuente->bind(QStringLiteral("D"), lineaOrigen).open();
    for (; !fuente->eof(); fuente->next()) {
        const db::Value matid = o.exigir(Maestro::Articulo, fuente->field(0));
        db::Query costo(empresa(), QStringLiteral("SELECT COSTO FROM MATERIALSUC WHERE MATID = :M AND SUCID = :S"),
                        &o.unidad());
        costo.bind(QStringLiteral("M"), matid).bind(QStringLiteral("S"), GlobalC().gsucursal).open();
        const double unitario = costo.isEmpty() || costo.field(0).isNull() ? 0.0 : costo.field(0).asFloat();
        const double cantidad = fuente->field(1).isNull() ? 0.0 : fuente->field(1).asFloat();
        db::Query q(empresa(),
                    QStringLiteral("INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) "
                                   "VALUES (:D, :M, :C, :P, :COSTO)"),
                    &o.unidad());
        q.bind(QStringLiteral("D"), linea)
            .bind(QStringLiteral("M"), matid)
            .bind(QStringLiteral("C"), fuente->field(1))
            .bind(QStringLiteral("P"), fuente->field(2))
            .bind(QStringLiteral("COSTO"), LibRounding::redondea(cantidad * unitario, 2));
        ejecutar(q);
    }
}

bool copiarFilas(const OrigenCopia& o, qint64 destino, FilasDocumento filas, const OpcionesFilas& op)
{
    const TablaFilas& t = tablaDe(filas);
    const auto fuente = o.leer(QStringLiteral("SELECT %2 FROM %1 WHERE KARDEXID = :K ORDER BY %3")
                                   .arg(t.tabla, t.columnas.join(QStringLiteral(", ")), t.clave));
    fuente->open();
    const QString alta =
        QStringLiteral("INSERT INTO %1 (KARDEXID, %2) VALUES (:KARDEXID, :%3)")
            .arg(t.tabla, t.columnas.join(QStringLiteral(", ")), t.columnas.join(QStringLiteral(", :")));
    const bool ceros = op.cerosAnterior && !o.actual();
    bool copiadas = false;
    for (; !fuente->eof(); fuente->next()) {
        db::Value maestro = o.exigir(t.maestro, fuente->field(0));
        if (op.maestro) maestro = op.maestro(maestro);
        const db::Value& tercero = fuente->field(QStringLiteral("TERID"));
        const db::Value terid = op.terceroExigido && !enBlanco(tercero) ? o.exigir(Maestro::Tercero, tercero)
                                                                         : o.valor(Maestro::Tercero, tercero);
        db::Query q(empresa(), alta, &o.unidad());
        q.bind(QStringLiteral("KARDEXID"), destino);
        for (const QString& c : t.columnas) {
            const db::Value& v = fuente->field(c);
            q.bind(c, ceros && v.isNull() && t.ceros.contains(c) ? db::Value(0.0) : v);
        }
        q.bind(t.columnas.first(), maestro).bind(QStringLiteral("TERID"), terid);
        ejecutar(q);
        copiadas = true;
    }
    return copiadas;
}

}  // namespace qor::ventas
