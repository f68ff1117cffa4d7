#include "items/delivery_note_copy.h"

#include "core/lib/lib.h"
#include "platform/data/abort.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

// The columns taken from the invoice line as they are.
const char* const kComunes[] = {"TIPUND",         "PORCIVA",     "DESCUENTO",     "PRECIOLISTA", "PRECIOVTA",
                                "PRECIOBASE",     "PRECIOIVA",   "PRECIOEXCENTO", "TALLACOLOR",  "PRECIOICONSUMO",
                                "PRECIONETO",     "DCTOADIC",    "DESCUENTO3",    "DESCUENTO4",  "EXCLUIDO",
                                "DAJUSTEBASE"};

QString columnasComunes(const QString& alias)
{
    QStringList l;
    for (const char* c : kComunes) l << alias + QString::fromLatin1(c);
    return l.join(QStringLiteral(", "));
}

// The key of a code in the company database, or nothing.
std::optional<int> llavePorCodigo(db::Connection& c, db::Transaction* tr, const QString& tabla, const QString& llave,
                                  const QString& codigo)
{
    db::Query q(c, QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO = :CODIGO").arg(llave, tabla), tr);
    q.bind(QStringLiteral("CODIGO"), codigo).open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asInteger();
}

void ejecutar(db::Query& q)
{
    if (!Lib().ExecSQLConReintentos(q, kIntentos))
        throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo copiar la factura."));
}

}  // namespace

CopiaNotaEntrega::Entregado CopiaNotaEntrega::entregado(db::Connection& c, db::Transaction* tr, int factura, int matid,
                                                        int bodid, bool facturaComparativa)
{
    db::Query q(c,
                QStringLiteral("SELECT COALESCE(SUM(D.CANMAT), 0), COALESCE(SUM(D.CANLISTA), 0) FROM DEKARDEX D "
                               "JOIN KARDEX K ON K.KARDEXID = D.KARDEXID JOIN KARDEXSELF S ON S.KARDEXID = K.KARDEXID "
                               "JOIN MATERIAL M ON M.MATID = D.MATID "
                               "WHERE K.CODCOMP = 'NE' AND K.FECASENTAD IS NOT NULL AND S.FACTID = :FACTURA "
                               "AND D.MATID = :MATID AND D.BODID = :BODID AND %1")
                    .arg(facturaComparativa ? QStringLiteral("S.BDANTERIOR = 'S'")
                                            : QStringLiteral("COALESCE(S.BDANTERIOR, '') <> 'S'")),
                tr);
    q.bind(QStringLiteral("FACTURA"), factura).bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("BODID"), bodid);
    q.open();
    return {q.field(0).asFloat(), q.field(1).asFloat()};
}

int CopiaNotaEntrega::copiar(const CopiaFacturaNota& k)
{
    db::Connection& actual = *k.actual;
    const bool comparativa = k.comparativa != nullptr;
    db::Connection& origen = comparativa ? *k.comparativa : actual;
    db::Transaction* trOrigen = comparativa ? nullptr : k.tr;
    db::Query lineas(origen,
                     QStringLiteral("SELECT D.MATID, D.CANMAT, D.CANLISTA, D.PARCOSTO, D.PARCVTA, D.CENID, S.TERID, "
                                    "S.VENREFID, S.OBSMAT, S.SERIALES, S.FECVENLOTE, M.CODIGO, "
                                    "COALESCE(P.BODID, D.BODID), COALESCE(BP.CODIGO, B.CODIGO), %1 "
                                    "FROM DEKARDEX D LEFT JOIN DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID "
                                    "LEFT JOIN MATERIAL M ON M.MATID = D.MATID LEFT JOIN BODEGA B ON B.BODID = D.BODID "
                                    "LEFT JOIN DEKARDEX P ON P.DEKARDEXID = S.PEDIDOID AND EXISTS (SELECT 1 FROM KARDEX "
                                    "PK WHERE PK.KARDEXID = P.KARDEXID AND PK.APARTADO = 'S') "
                                    "LEFT JOIN BODEGA BP ON BP.BODID = P.BODID "
                                    "WHERE D.KARDEXID = :FACTURA ORDER BY D.DEKARDEXID")
                         .arg(columnasComunes(QStringLiteral("D."))),
                     trOrigen);
    lineas.bind(QStringLiteral("FACTURA"), k.factura).open();

    const int comunes = int(std::size(kComunes));
    QStringList marcas;
    for (const char* c : kComunes) marcas << QStringLiteral(":") + QString::fromLatin1(c);
    const QString insertLinea =
        QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, CANLISTA, CANMAT, PARCOSTO, PARCVTA, "
                       "CENID, %1) VALUES (:NOTA, :MATID, :BODID, '4', :CANLISTA, :CANMAT, :PARCOSTO, :PARCVTA, :CENID, "
                       "%2) RETURNING DEKARDEXID")
            .arg(columnasComunes({}), marcas.join(QStringLiteral(", ")));

    int copiadas = 0;
    for (lineas.first(); !lineas.eof(); lineas.next()) {
        const auto f = [&](int i) { return lineas.field(i); };
        int matid = f(0).asInteger();
        int bodid = f(12).asInteger();
        Entregado hecho;
        if (comparativa) {
            const QString codMat = f(11).asString().trimmed(), codBod = f(13).asString().trimmed();
            const std::optional<int> m = llavePorCodigo(actual, k.tr, QStringLiteral("MATERIAL"), QStringLiteral("MATID"), codMat);
            if (!m) {
                ui::dialogs().warning(QStringLiteral("Articulo ") + codMat + QStringLiteral(" no Existe!!"));
                data::silentAbort();
            }
            const std::optional<int> b = llavePorCodigo(actual, k.tr, QStringLiteral("BODEGA"), QStringLiteral("BODID"), codBod);
            if (!b) {
                ui::dialogs().warning(QStringLiteral("Bodega ") + codBod + QStringLiteral(" no Existe!!"));
                data::silentAbort();
            }
            const Entregado alla = entregado(origen, nullptr, k.factura, matid, bodid, false);
            const Entregado aca = entregado(actual, k.tr, k.factura, *m, *b, true);
            hecho = {alla.canmat + aca.canmat, alla.canlista + aca.canlista};
            matid = *m;
            bodid = *b;
        } else {
            hecho = entregado(actual, k.tr, k.factura, matid, bodid, false);
        }
        const double canmat = f(1).asFloat(), pendiente = canmat - hecho.canmat;
        if (pendiente <= 0) continue;
        // the line totals follow the quantity copied
        const double escala = canmat > 0 ? pendiente / canmat : 1.0;

        const QString seriales = f(9).asString().trimmed();
        const bool extension = !seriales.isEmpty() || !f(6).isNull() || !f(7).isNull() ||
                               !f(8).asString().trimmed().isEmpty() || !f(5).isNull();
        db::Query ins(actual, insertLinea, k.tr);
        ins.bind(QStringLiteral("NOTA"), k.nota)
            .bind(QStringLiteral("MATID"), matid)
            .bind(QStringLiteral("BODID"), bodid)
            .bind(QStringLiteral("CANLISTA"), f(2).asFloat() - hecho.canlista)
            .bind(QStringLiteral("CANMAT"), pendiente)
            .bind(QStringLiteral("PARCOSTO"), f(3).isNull() ? db::Value() : db::Value(f(3).asFloat() * escala))
            .bind(QStringLiteral("PARCVTA"), f(4).isNull() ? db::Value() : db::Value(f(4).asFloat() * escala))
            .bind(QStringLiteral("CENID"), extension ? f(5) : db::Value());
        for (int i = 0; i < comunes; ++i) ins.bind(QString::fromLatin1(kComunes[i]), f(14 + i));
        ejecutar(ins);
        ++copiadas;
        if (!extension) continue;
        db::Query self(actual,
                       QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, TERID, VENREFID, OBSMAT, CENID, SERIALES, "
                                      "FECVENLOTE) VALUES (:ID, :TERID, :VENREFID, :OBSMAT, :CENID, :SERIALES, :FECVENLOTE)"),
                       k.tr);
        self.bind(QStringLiteral("ID"), ins.field(0))
            .bind(QStringLiteral("TERID"), f(6))
            .bind(QStringLiteral("VENREFID"), f(7))
            .bind(QStringLiteral("OBSMAT"), f(8))
            .bind(QStringLiteral("CENID"), f(5))
            .bind(QStringLiteral("SERIALES"), f(9))
            .bind(QStringLiteral("FECVENLOTE"), f(10));
        ejecutar(self);
    }
    return copiadas;
}

}  // namespace qor
