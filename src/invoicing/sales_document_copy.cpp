#include "invoicing/sales_document_copy.h"

#include <QStringList>
#include <memory>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/audit_log.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/previous_year_translation.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/value.h"

namespace qor::ventas {

using documentos::Maestro;
using documentos::TraduccionAnoAnterior;

namespace {

constexpr int kIntentos = 10;

// The values of a source line copied as they are.
const char* const kColumnasLinea[] = {
    "TIPUND", "PORCIVA", "DESCUENTO", "CANLISTA", "CANMAT", "PRECIOLISTA", "PRECIOVTA", "PRECIOBASE", "PRECIOIVA",
    "PRECIOEXCENTO", "TALLACOLOR", "PRECIOICONSUMO", "PRECIONETO", "PARCOSTO", "PARCVTA", "DCTOADIC", "DESCUENTO3",
    "DESCUENTO4", "EXCLUIDO", "DAJUSTEBASE", "IMPADVA"};

db::Connection& empresa()
{
    return DatosF().BDActual();
}

bool enBlanco(const db::Value& v)
{
    return v.isNull() || v.asString().trimmed().isEmpty();
}

void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// One copy: where the source is read, and how its references become this year's ids.
class Copiador {
public:
    Copiador(db::Transaction& tr, const CopiaDocumento& c) : tr_(tr), c_(c)
    {
        if (c.anterior) traduccion_ = std::make_unique<TraduccionAnoAnterior>(*c.anterior, empresa(), &tr);
    }

    std::optional<QString> copiar(ResultadoCopia& hecho)
    {
        if (c_.lineas) {
            if (auto m = lineas(hecho)) return m;
            if (!c_.lineaLog.isEmpty()) AuditLog::AddLogEnTransaccion(QStringLiteral("000"), c_.lineaLog, tr_);
        }
        if (!c_.pagosYDescuentos) return std::nullopt;
        if (c_.ventaMixta)
            if (auto m = filas(kPagos, hecho.pagos)) return m;
        return filas(kDescuentos, hecho.descuentos);
    }

private:
    // The source's statement: on this year's connection inside the unit, on the previous
    // year's on its own.
    db::Query origen(const QString& sql)
    {
        return c_.anterior ? db::Query(*c_.anterior, sql) : db::Query(empresa(), sql, &tr_);
    }

    // A reference of a source row as an id of this database: as stored for this year's source,
    // carried over by code for the previous year's (null when it has no counterpart).
    db::Value referencia(Maestro m, const db::Value& v)
    {
        if (!traduccion_) return enBlanco(v) ? db::Value() : v;
        return traduccion_->valor(m, v);
    }

    // A reference the row cannot do without: its id here, or the message that stops the copy.
    std::optional<QString> requerida(Maestro m, const db::Value& v, db::Value& id)
    {
        if (!traduccion_) {
            id = v;
            return std::nullopt;
        }
        const auto r = traduccion_->requerido(m, v);
        if (const auto* mensaje = std::get_if<QString>(&r)) return *mensaje;
        id = db::Value(static_cast<long long>(std::get<qint64>(r)));
        return std::nullopt;
    }

    // The user's default warehouse (GMANBODPREDDV), which must exist.
    std::optional<QString> bodegaPredeterminada(db::Value& id)
    {
        const QString propia = GlobalF().gBodegaPred.trimmed();
        const QString codigo = propia.isEmpty() ? QStringLiteral("00") : propia;
        db::Query q(empresa(), QStringLiteral("SELECT BODID FROM BODEGA WHERE CODIGO = :C"), &tr_);
        q.bind(QStringLiteral("C"), codigo).open();
        if (q.isEmpty())
            return QStringLiteral("Bodega Predeterminada ") + codigo + QStringLiteral(" NO EXISTE, No se inserto Detalle!!!");
        id = q.field(0);
        return std::nullopt;
    }

    std::optional<QString> lineas(ResultadoCopia& hecho)
    {
        QStringList columnas;
        for (const char* c : kColumnasLinea) columnas << QStringLiteral("D.") + QLatin1String(c);
        db::Query fuente =
            origen(QStringLiteral("SELECT D.DEKARDEXID, D.MATID, D.BODID, "
                                  "IIF((SELECT K.APARTADO FROM KARDEX K INNER JOIN DEKARDEX DK ON K.KARDEXID = DK.KARDEXID "
                                  "WHERE DK.DEKARDEXID = S.PEDIDOID) = 'S', "
                                  "(SELECT BODID FROM DEKARDEX WHERE DEKARDEXID = S.PEDIDOID), D.BODID) BODAPARTADO, "
                                  "S.TERID, S.VENREFID, REPLACE(S.OBSMAT, '''', '') OBSMAT, S.CENID, S.SERIALES, "
                                  "S.FECVENLOTE, D.PRECIOTASA, COALESCE(D.DVRINC, 0) DVRINC, ") +
                   columnas.join(QStringLiteral(", ")) +
                   QStringLiteral(" FROM DEKARDEX D LEFT JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID "
                                  "WHERE D.KARDEXID = :K ORDER BY D.DEKARDEXID"));
        fuente.bind(QStringLiteral("K"), c_.origen).open();
        db::Value predeterminada;
        if (GlobalF().gManBodPredDev && !c_.bodegaDeOrigen && !fuente.isEmpty())
            if (auto m = bodegaPredeterminada(predeterminada)) return m;
        QStringList nombres{QStringLiteral("KARDEXID"), QStringLiteral("MATID"), QStringLiteral("BODID"),
                            QStringLiteral("PRIORIDAD"), QStringLiteral("PRECIOTASA"), QStringLiteral("DVRINC")};
        for (const char* c : kColumnasLinea) nombres << QLatin1String(c);
        QStringList marcas;
        for (const QString& n : nombres) marcas << QLatin1Char(':') + n;
        const QString alta = QStringLiteral("INSERT INTO DEKARDEX (%1) VALUES (%2) RETURNING DEKARDEXID")
                                 .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        for (; !fuente.eof(); fuente.next()) {
            db::Value bodega = predeterminada;
            if (bodega.isNull()) {
                const db::Value& suya = fuente.field(c_.bodegaDeOrigen ? QStringLiteral("BODID") : QStringLiteral("BODAPARTADO"));
                if (auto m = requerida(Maestro::Bodega, suya, bodega)) return m;
            }
            db::Value articulo;
            if (auto m = requerida(Maestro::Articulo, fuente.field(QStringLiteral("MATID")), articulo)) return m;
            db::Query q(empresa(), alta, &tr_);
            q.bind(QStringLiteral("KARDEXID"), c_.destino)
                .bind(QStringLiteral("MATID"), articulo)
                .bind(QStringLiteral("BODID"), bodega)
                .bind(QStringLiteral("PRIORIDAD"), QStringLiteral("4"))
                .bind(QStringLiteral("PRECIOTASA"), c_.precioTasa ? fuente.field(QStringLiteral("PRECIOTASA")) : db::Value())
                .bind(QStringLiteral("DVRINC"), fuente.field(QStringLiteral("DVRINC")));
            for (const char* c : kColumnasLinea) q.bind(QLatin1String(c), fuente.field(QLatin1String(c)));
            ejecutar(q);
            const db::Value nueva = q.field(0);
            ++hecho.lineas;
            companero(fuente, nueva);
            if (auto m = componentes(fuente.field(QStringLiteral("DEKARDEXID")), nueva)) return m;
        }
        return std::nullopt;
    }

    // The line's companion row, when the source line carries anything.
    void companero(const db::Query& fuente, const db::Value& nueva)
    {
        bool lleva = false;
        for (const char* c : {"TERID", "VENREFID", "OBSMAT", "CENID", "SERIALES"})
            lleva = lleva || !enBlanco(fuente.field(QLatin1String(c)));
        if (!lleva) return;
        db::Query q(empresa(),
                    QStringLiteral("UPDATE OR INSERT INTO DEKARDEXSELF (DEKARDEXID, TERID, VENREFID, OBSMAT, CENID, SERIALES, "
                                   "FECVENLOTE) VALUES (:ID, :T, :V, :O, :C, :S, :F) MATCHING (DEKARDEXID)"),
                    &tr_);
        q.bind(QStringLiteral("ID"), nueva)
            .bind(QStringLiteral("T"), referencia(Maestro::Tercero, fuente.field(QStringLiteral("TERID"))))
            .bind(QStringLiteral("V"), referencia(Maestro::Tercero, fuente.field(QStringLiteral("VENREFID"))))
            .bind(QStringLiteral("O"), fuente.field(QStringLiteral("OBSMAT")))
            .bind(QStringLiteral("C"), referencia(Maestro::Centro, fuente.field(QStringLiteral("CENID"))))
            .bind(QStringLiteral("S"), fuente.field(QStringLiteral("SERIALES")))
            .bind(QStringLiteral("F"), fuente.field(QStringLiteral("FECVENLOTE")));
        ejecutar(q);
    }

    // The components of the source line (a combo), each with its own item and its cost at the
    // working branch's current cost.
    std::optional<QString> componentes(const db::Value& lineaOrigen, const db::Value& nueva)
    {
        db::Query fuente = origen(QStringLiteral("SELECT MATID, CANTIDAD, PRECIOC FROM DEKDXCOMBO WHERE DEKARDEXID = :D "
                                                 "ORDER BY DEKDXCOMBOID"));
        fuente.bind(QStringLiteral("D"), lineaOrigen).open();
        for (; !fuente.eof(); fuente.next()) {
            db::Value articulo;
            if (auto m = requerida(Maestro::Articulo, fuente.field(0), articulo)) return m;
            db::Query costo(empresa(), QStringLiteral("SELECT COSTO FROM MATERIALSUC WHERE MATID = :M AND SUCID = :S"), &tr_);
            costo.bind(QStringLiteral("M"), articulo).bind(QStringLiteral("S"), GlobalC().gsucursal).open();
            const double unitario = costo.isEmpty() || costo.field(0).isNull() ? 0.0 : costo.field(0).asFloat();
            const double cantidad = fuente.field(1).isNull() ? 0.0 : fuente.field(1).asFloat();
            db::Query q(empresa(),
                        QStringLiteral("INSERT INTO DEKDXCOMBO (DEKARDEXID, MATID, CANTIDAD, PRECIOC, COSTO) "
                                       "VALUES (:D, :M, :C, :P, :K)"),
                        &tr_);
            q.bind(QStringLiteral("D"), nueva)
                .bind(QStringLiteral("M"), articulo)
                .bind(QStringLiteral("C"), fuente.field(1))
                .bind(QStringLiteral("P"), fuente.field(2))
                .bind(QStringLiteral("K"), LibRounding::redondea(cantidad * unitario, 2));
            ejecutar(q);
        }
        return std::nullopt;
    }

    // The payment-form or discount rows of the source: this year's copied by one statement,
    // the previous year's row by row with their references carried over.
    struct Filas {
        const char* tabla;
        const char* clave;
        const char* columnas;  // after KARDEXID; the first one is the master's id
        Maestro maestro;
    };
    static constexpr Filas kPagos{"DEKARDEXFP", "DEKARDEXFPID",
                                  "FORMAPAGOID, VALOR, PLAZO, FECVENCE, FACTORCONV, TIPODOC, DOCUMENTO, TERID, VRIVA",
                                  Maestro::FormaPago};
    static constexpr Filas kDescuentos{"DEKARDEXDTO", "DEKARDEXDTOID", "CONCID, VALORDTO, BASERETD, PORCRETD, PORIVAD, TERID",
                                       Maestro::Concepto};

    std::optional<QString> filas(const Filas& f, bool& copiadas)
    {
        const QString tabla = QLatin1String(f.tabla);
        const QString columnas = QLatin1String(f.columnas);
        if (!traduccion_) {
            db::Query q(empresa(),
                        QStringLiteral("INSERT INTO %1 (KARDEXID, %2) SELECT :N, %2 FROM %1 WHERE KARDEXID = :O")
                            .arg(tabla, columnas),
                        &tr_);
            q.bind(QStringLiteral("N"), c_.destino).bind(QStringLiteral("O"), c_.origen);
            ejecutar(q);
            copiadas = q.rowsAffected() > 0;
            return std::nullopt;
        }
        db::Query fuente = origen(QStringLiteral("SELECT %2 FROM %1 WHERE KARDEXID = :K ORDER BY %3")
                                     .arg(tabla, columnas, QLatin1String(f.clave)));
        fuente.bind(QStringLiteral("K"), c_.origen).open();
        const QStringList nombres = columnas.split(QStringLiteral(", "));
        QStringList marcas;
        for (const QString& n : nombres) marcas << QLatin1Char(':') + n;
        for (; !fuente.eof(); fuente.next()) {
            db::Value maestro;
            if (auto m = requerida(f.maestro, fuente.field(0), maestro)) return m;
            db::Query q(empresa(),
                        QStringLiteral("INSERT INTO %1 (KARDEXID, %2) VALUES (:KARDEXID, %3)")
                            .arg(tabla, columnas, marcas.join(QStringLiteral(", "))),
                        &tr_);
            q.bind(QStringLiteral("KARDEXID"), c_.destino);
            for (int i = 0; i < nombres.size(); ++i) q.bind(nombres[i], fuente.field(i));
            q.bind(nombres[0], maestro)
                .bind(QStringLiteral("TERID"), referencia(Maestro::Tercero, fuente.field(QStringLiteral("TERID"))));
            ejecutar(q);
            copiadas = true;
        }
        return std::nullopt;
    }

    db::Transaction& tr_;
    const CopiaDocumento& c_;
    std::unique_ptr<TraduccionAnoAnterior> traduccion_;
};

}  // namespace

std::optional<QString> copiarDocumento(db::Transaction& tr, const CopiaDocumento& c, ResultadoCopia* hecho)
{
    ResultadoCopia propio;
    return Copiador(tr, c).copiar(hecho ? *hecho : propio);
}

}  // namespace qor::ventas
