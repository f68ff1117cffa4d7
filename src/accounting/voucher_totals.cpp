#include "accounting/voucher_totals.h"

#include "accounting/datos_c.h"
#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

}  // namespace

bool TotalesComprobante::cuadrado() const
{
    return LibRounding::montosIguales(db, cr) && LibRounding::montosIguales(dbNiif, crNiif);
}

QString sumasDeLineas()
{
    return QStringLiteral("COALESCE(SUM(CASE WHEN TIPOCD = 'D' THEN VALORTRA * 100 END), 0) / 100, "
                          "COALESCE(SUM(CASE WHEN TIPOCD = 'C' THEN VALORTRA * 100 END), 0) / 100, "
                          "COALESCE(SUM(CASE WHEN TIPOCD = 'D' THEN VALORTRANIIF * 100 END), 0) / 100, "
                          "COALESCE(SUM(CASE WHEN TIPOCD = 'C' THEN VALORTRANIIF * 100 END), 0) / 100");
}

TotalesComprobante totalesDeCampos(const db::Query& q, int desde)
{
    TotalesComprobante t;
    t.db = q.field(desde).asFloat();
    t.cr = q.field(desde + 1).asFloat();
    t.dbNiif = q.field(desde + 2).asFloat();
    t.crNiif = q.field(desde + 3).asFloat();
    return t;
}

TotalesComprobante sumarLineasComprobante(db::Connection& c, db::Transaction* tr, const QString& movid)
{
    db::Query q(c, QStringLiteral("SELECT ") + sumasDeLineas() + QStringLiteral(" FROM DEMOVI WHERE MOVID = :MOVID"), tr);
    q.bind(QStringLiteral("MOVID"), db::Value(movid.trimmed())).open();
    return totalesDeCampos(q, 0);
}

QString asignacionesTotales()
{
    return QStringLiteral("TOTDB = :DB, TOTCR = :CR, TOTDBNIIF = :DBNIIF, TOTCRNIIF = :CRNIIF, "
                          "DIFERENCIA = :DIF, DIFERENCIANIIF = :DIFNIIF, PREIMP = :PREIMP");
}

void enlazarTotales(db::Query& q, const TotalesComprobante& t, const QString& prefijo)
{
    q.bind(QStringLiteral("DB"), t.db)
        .bind(QStringLiteral("CR"), t.cr)
        .bind(QStringLiteral("DBNIIF"), t.dbNiif)
        .bind(QStringLiteral("CRNIIF"), t.crNiif)
        .bind(QStringLiteral("DIF"), t.db - t.cr)
        .bind(QStringLiteral("DIFNIIF"), t.dbNiif - t.crNiif)
        .bind(QStringLiteral("PREIMP"), prefijo);
}

TotalesComprobante actualizarTotalesComprobante(db::Connection& c, db::Transaction* tr, const QString& movid,
                                                bool prefijoImpresion)
{
    const db::Value id(movid.trimmed());
    const TotalesComprobante t = sumarLineasComprobante(c, tr, movid);

    QString prefijo = QStringLiteral("00");
    if (prefijoImpresion) {
        db::Query q(c,
                    QStringLiteral("SELECT P.PREIMP FROM MOVI M JOIN PREFIJO P ON P.CODPREFIJO = M.CODPREFIJO "
                                   "WHERE M.MOVID = :MOVID"),
                    tr);
        q.bind(QStringLiteral("MOVID"), id).open();
        prefijo = q.isEmpty() ? QString() : q.field(0).asString().trimmed();
    }
    // one write of the header: the totals of both books, their differences and the prefix
    db::Query q(c, QStringLiteral("UPDATE MOVI SET ") + asignacionesTotales() + QStringLiteral(" WHERE MOVID = :MOVID"), tr);
    enlazarTotales(q, t, prefijo);
    q.bind(QStringLiteral("MOVID"), id);
    Lib().ExecSQLConReintentos(q, kIntentos);
    return t;
}

bool TDatosC::ActualizarDBCR(const QString& movid, db::Transaction* tr)
{
    return actualizarTotalesComprobante(BDActual(), tr, movid, GlobalC().gManCodprefimpresion).cuadrado();
}

}  // namespace qor
