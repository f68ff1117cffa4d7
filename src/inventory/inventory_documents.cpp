#include "inventory/api/inventory_documents.h"

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

// Deeper than this a combo names itself through its components.
constexpr int kNivelesCombo = 10;

InventoryDocuments::Explosion& explosionInstalada()
{
    static InventoryDocuments::Explosion e;
    return e;
}

bool explotar(db::Transaction& tr, qint64 kardexid, int matid, double cantidad, int bodid, int nivel)
{
    if (nivel > kNivelesCombo)
        throw db::DbError(QStringLiteral("El combo del Artículo %1 se contiene a sí mismo").arg(matid));
    db::Connection& c = *tr.defaultConnection();
    db::Query comp(c,
                   QStringLiteral("SELECT C.MATIDHIJO, C.CANTIDAD, COALESCE(S.COSTO, 0) FROM COMBOMAT C "
                                  "LEFT JOIN MATERIALSUC S ON S.MATID = C.MATIDHIJO AND S.SUCID = :SUCID "
                                  "WHERE C.MATID = :MATID ORDER BY C.COMBOMATID"),
                   &tr);
    comp.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).bind(QStringLiteral("MATID"), matid).open();
    if (comp.eof()) return false;
    for (; !comp.eof(); comp.next()) {
        const int hijo = comp.field(0).asInteger();
        const double canHijo = comp.field(1).asFloat() * cantidad;
        if (explotar(tr, kardexid, hijo, canHijo, bodid, nivel + 1)) continue;
        db::Query ins(c,
                      QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, CANMAT, CANLISTA, "
                                     "PRECIOLISTA, PRECIOVTA, PARCOSTO, SALCAN, SALCOST, REMTOTFAC, DAJUSTEBASE, "
                                     "TIPUND) VALUES (:K, :M, :B, '8', :C, :C, 0, 0, :COSTO, 0, 0, 0, 0, 'D')"),
                      &tr);
        ins.bind(QStringLiteral("K"), kardexid)
            .bind(QStringLiteral("M"), hijo)
            .bind(QStringLiteral("B"), bodid)
            .bind(QStringLiteral("C"), canHijo)
            .bind(QStringLiteral("COSTO"), comp.field(2).asFloat() * canHijo)
            .exec();
    }
    return true;
}

}  // namespace

bool InventoryDocuments::Ins_ComboConsumo(db::Transaction& tr, qint64 kardexid, int matid, double cantidad, int bodid)
{
    if (const Explosion& e = explosionInstalada()) return e(tr, kardexid, matid, cantidad, bodid);
    return explosionBasica(tr, kardexid, matid, cantidad, bodid);
}

void InventoryDocuments::instalarExplosion(Explosion e)
{
    explosionInstalada() = std::move(e);
}

bool InventoryDocuments::explosionBasica(db::Transaction& tr, qint64 kardexid, int matid, double cantidad, int bodid)
{
    return explotar(tr, kardexid, matid, cantidad, bodid, 0);
}

void InventoryDocuments::CalTotConsumo(db::Transaction& tr, qint64 kardexid)
{
    db::Query q(*tr.defaultConnection(),
                QStringLiteral("UPDATE KARDEX SET TOTAL = COALESCE((SELECT SUM(PARCOSTO) FROM DEKARDEX "
                               "WHERE KARDEXID = :ID), 0) WHERE KARDEXID = :ID"),
                &tr);
    q.bind(QStringLiteral("ID"), kardexid).exec();
}

bool InventoryDocuments::AsentadoTraslado(qint64 traslaid)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT FECASENTAD FROM TRASLA WHERE TRASLAID = :ID"));
    q.bind(QStringLiteral("ID"), traslaid).open();
    return !q.eof() && !q.field(0).isNull();
}

}  // namespace qor
