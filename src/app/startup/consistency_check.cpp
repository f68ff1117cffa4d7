#include "app/startup/consistency_check.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

bool existe(db::Connection& c, const QString& sql)
{
    db::Query q(c, sql);
    return q.open().field(0).asInteger() > 0;
}

// A key recorded more than once; rows without a key (an empty NIT or number) are not
// documents of their own and never count.
bool repetido(db::Connection& c, const QString& tabla, const QString& clave, const QString& grupo)
{
    db::Query q(c, QStringLiteral("SELECT FIRST 1 %2 FROM %1 WHERE COALESCE(TRIM(%2), '') <> '' "
                                  "GROUP BY %3 HAVING COUNT(*) > 1")
                       .arg(tabla, clave, grupo));
    return !q.open().isEmpty();
}

}  // namespace

bool revisarInconsistencias(db::Connection& empresa)
{
    const QString aviso = QStringLiteral("ADVERTENCIA!!!\n\n");
    bool hallazgo = false;
    {
        ui::ProgressScope barra(QStringLiteral("Chequeando Inconsistencias...."), 7);
        ui::progress().setItem(QStringLiteral("Un momento por favor..."));
        try {
            if (!existe(empresa, QStringLiteral("SELECT COUNT(*) FROM DOCUMENTO WHERE DOCUID = 1"))) {
                ui::dialogs().warning(aviso + QStringLiteral("No existe el Documento 00 con ID 1. Contactar a QOR "
                                                             "para solucionar esta inconsistencia"));
                hallazgo = true;
            }
            barra.step();
            if (!existe(empresa, QStringLiteral("SELECT COUNT(*) FROM DEDOCUM WHERE DEDOCUMID = 1 AND "
                                                "ITEM = '000' AND DOCUID = 1"))) {
                ui::dialogs().warning(aviso + QStringLiteral("No existe el Detalle de Documento 00 con ID 1. "
                                                             "Contactar a QOR para solucionar esta inconsistencia"));
                hallazgo = true;
            }
            barra.step();
            const QString documento = QStringLiteral("CODCOMP, CODPREFIJO, NUMERO, SUCID");
            const QString conTipo = QStringLiteral("TIPOIE, ") + documento;
            const struct {
                const char* tabla;
                const char* clave;
                QString grupo;
            } duplicados[] = {
                {"TERCEROS", "NIT", QStringLiteral("NIT")},
                {"MOVI", "NUMERO", documento},
                {"KARDEX", "NUMERO", documento},
                {"DOCUMENTO", "NUMERO", conTipo},
                {"RECIBO", "NUMERO", conTipo},
            };
            for (const auto& d : duplicados) {
                if (repetido(empresa, QLatin1String(d.tabla), QLatin1String(d.clave), d.grupo)) hallazgo = true;
                barra.step();
            }
        } catch (const db::DbError&) {
            hallazgo = true;
        }
    }
    if (hallazgo)
        ui::dialogs().warning(aviso + QStringLiteral("La Base de Datos presenta Inconsistencias en la Información.\n"
                                                     "Se hace necesario Optimizarla Inmediatamente para evitar "
                                                     "perdida de información"));
    return !hallazgo;
}

}  // namespace qor
