#include "accounting/voucher_totals.h"

#include "accounting/datos_c.h"
#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

void ejecutar(db::Connection& c, db::Transaction* tr, const QString& sql,
              std::initializer_list<std::pair<const char*, db::Value>> valores)
{
    db::Query q(c, sql, tr);
    for (const auto& [nombre, valor] : valores) q.bind(QString::fromLatin1(nombre), valor);
    Lib().ExecSQLConReintentos(q, kIntentos);
}

}  // namespace

bool TotalesComprobante::cuadrado() const
{
    return LibRounding::montosIguales(db, cr) && LibRounding::montosIguales(dbNiif, crNiif);
}

TotalesComprobante actualizarTotalesComprobante(db::Connection& c, db::Transaction* tr, const QString& movid,
                                                bool prefijoImpresion)
{
    const db::Value id(movid.trimmed());
    db::Query sumas(c,
                    QStringLiteral("SELECT COALESCE(SUM(CASE WHEN TIPOCD = 'D' THEN VALORTRA * 100 END), 0) / 100, "
                                   "COALESCE(SUM(CASE WHEN TIPOCD = 'C' THEN VALORTRA * 100 END), 0) / 100, "
                                   "COALESCE(SUM(CASE WHEN TIPOCD = 'D' THEN VALORTRANIIF * 100 END), 0) / 100, "
                                   "COALESCE(SUM(CASE WHEN TIPOCD = 'C' THEN VALORTRANIIF * 100 END), 0) / 100 "
                                   "FROM DEMOVI WHERE MOVID = :MOVID"),
                    tr);
    sumas.bind(QStringLiteral("MOVID"), id).open();
    TotalesComprobante t;
    t.db = sumas.field(0).asFloat();
    t.cr = sumas.field(1).asFloat();
    t.dbNiif = sumas.field(2).asFloat();
    t.crNiif = sumas.field(3).asFloat();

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
    ejecutar(c, tr,
             QStringLiteral("UPDATE MOVI SET TOTDB = :DB, TOTCR = :CR, TOTDBNIIF = :DBNIIF, TOTCRNIIF = :CRNIIF, "
                            "DIFERENCIA = :DIF, DIFERENCIANIIF = :DIFNIIF, PREIMP = :PREIMP WHERE MOVID = :MOVID"),
             {{"DB", t.db},
              {"CR", t.cr},
              {"DBNIIF", t.dbNiif},
              {"CRNIIF", t.crNiif},
              {"DIF", t.db - t.cr},
              {"DIFNIIF", t.dbNiif - t.crNiif},
              {"PREIMP", prefijo},
              {"MOVID", id}});
    return t;
}

bool TDatosC::ActualizarDBCR(const QString& movid, db::Transaction* tr)
{
    return actualizarTotalesComprobante(BDActual(), tr, movid, GlobalC().gManCodprefimpresion).cuadrado();
}

}  // namespace qor
