#include "items/unused_items.h"

#include <QStringList>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// The columns that keep an item, each compared by its index.
QString sentenciaBorrado()
{
    QStringList condiciones;
    for (const char* tabla : {"DEFACSER", "DEFISICO", "DEKARDEX", "DEKARDEXSELF", "DEKDXCOMBO", "DENTALMA", "DESERMAT",
                              "DETRASLA", "DLISTPREC", "FACAUTO", "INIINVEDAD", "SECUENCIAS", "SERIAL", "SERVICIO",
                              "UNITARIO"})
        condiciones << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 X WHERE X.MATID = M.MATID)").arg(QLatin1String(tabla));
    condiciones << QStringLiteral("NOT EXISTS (SELECT 1 FROM REMESA X WHERE X.SEGURO = M.MATID)");
    // the money orders keep the item as text
    for (const char* columna : {"OTRO1", "OTRO2"})
        condiciones << QStringLiteral("NOT EXISTS (SELECT 1 FROM REMESA X WHERE TRIM(X.%1) = TRIM(CAST(M.MATID AS VARCHAR(20))))")
                           .arg(QLatin1String(columna));
    for (const char* tabla : {"COMBOMAT", "COMBOMATINV"})
        condiciones << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 X WHERE X.MATIDHIJO = M.MATID)").arg(QLatin1String(tabla));
    return QStringLiteral("DELETE FROM MATERIAL M WHERE M.MATID IS NOT NULL AND M.MATID <> 1 AND ") +
           condiciones.join(QStringLiteral(" AND "));
}

}  // namespace

std::optional<int> ArticulosSinMovimiento::ElimArtSinMov()
{
    const QString bloqueo = QStringLiteral("Otro usuario está usando los artículos. Intente más tarde.");
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Transaction& tr = GlobalC().IBCTD;
    TLib& lib = Lib();
    try {
        lib.StartTr(c, tr);
        db::Query q(c, sentenciaBorrado(), &tr);
        if (!lib.ExecSQLConReintentos(q, 10)) throw db::DbError(bloqueo);
        const int borrados = int(q.rowsAffected());
        db::Query stock(c, QStringLiteral("DELETE FROM SALMATERIAL S WHERE S.MATID IS NOT NULL AND"
                                          " NOT EXISTS (SELECT 1 FROM MATERIAL M WHERE M.MATID = S.MATID)"),
                        &tr);
        if (!lib.ExecSQLConReintentos(stock, 10)) throw db::DbError(bloqueo);
        if (!lib.CommitTr(tr, false)) throw db::DbError(bloqueo);
        ui::dialogs().information(QStringLiteral("El proceso ha finalizado con Exito !!!, Se han eliminado ") +
                                  QString::number(borrados) + QStringLiteral(" Articulos"));
        return borrados;
    } catch (const db::DbError& e) {
        lib.HacerRollback(tr);
        ui::dialogs().warning(QStringLiteral("No se eliminaron los artículos sin movimiento: ") + e.text());
        return std::nullopt;
    }
}

}  // namespace qor
