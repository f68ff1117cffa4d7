#include "app/menu/menu_processes.h"

#include "core/lib/lib.h"
#include "core/services/document_totals.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::menu {

void RecalcularApartados1Click()
{
    if (!ui::dialogs().confirm(QStringLiteral("Recalcular Saldos de Apartados"))) return;
    ui::ProgressScope barra(QStringLiteral("Actualizando Apartados ..."));
    ui::progress().setItem(QString());
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query limpiar(c, QStringLiteral("UPDATE kardex SET anticipoadic=0 WHERE codcomp='PV'"));
    Lib().ExecSQLConReintentos(limpiar, 10);

    db::Query sumas(c, QStringLiteral("SELECT SUM(coalesce(valor,0)) tanticipo,kardexid FROM cajamenor "
                                      "WHERE fecasent IS NOT NULL AND (kardexid IS NOT NULL OR kardexid<>0) "
                                      "GROUP BY kardexid"));
    sumas.open();
    ui::progress().setMaximum(sumas.recordCount());
    db::Query pedido(c, QStringLiteral("UPDATE kardex SET anticipoadic=:TANTICIPO WHERE kardexid=:KARDEXID "
                                       "AND codcomp='PV'"));
    for (; !sumas.eof(); sumas.next()) {
        barra.step();
        pedido.bind(QStringLiteral("TANTICIPO"), sumas.field(QStringLiteral("TANTICIPO")).asFloat());
        pedido.bind(QStringLiteral("KARDEXID"), sumas.field(QStringLiteral("KARDEXID")).asInteger());
        Lib().ExecSQLConReintentos(pedido, 10);
    }
}

void ReiniciarConsecutivosdemesas1Click()
{
    if (!ui::dialogs().confirm(QStringLiteral("Reiniciar Consecutivo de Mesas"))) return;
    TGlobalC& g = GlobalC();
    if (SettingsStore::LeeVar(QStringLiteral("GCONSEMESAUSU")) != QLatin1String("S"))
        SettingsStore::GrabaVar(QStringLiteral("GNUMCONSECUTIVOMESA"), QStringLiteral("1"));
    else
        SettingsStore::GrabaVar(QStringLiteral("GNUMCONMESA") + g.gnomusuario, QStringLiteral("1"));
}

void ActValoresFV1Click()
{
    if (!ui::dialogs().confirm(QStringLiteral("Recalcular Facturas De Ventas Sin Asentar"))) return;
    ui::ProgressScope barra(QStringLiteral("Actualizando Facturas De Ventas sin asentar ..."));
    ui::progress().setItem(QString());
    TGlobalC& g = GlobalC();
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT KARDEXID,CODCOMP,RETFTE,RETIVA,RETICA,RETCREE,COALESCE(FACTORCONV,1) FACTORCONV "
                               "FROM KARDEX WHERE FECASENTAD IS NULL AND PERIODO = :PERIODO AND SUCID = :SUCID "
                               "AND CODCOMP = 'FV' "));
    q.bind(QStringLiteral("PERIODO"), g.gperiodo).bind(QStringLiteral("SUCID"), g.gsucursal).open();
    ui::progress().setMaximum(q.recordCount());
    for (; !q.eof(); q.next()) {
        barra.step();
        const QString id = q.field(QStringLiteral("KARDEXID")).asString();
        double factor = q.field(QStringLiteral("FACTORCONV")).asFloat();
        if (factor == 0) factor = 1;
        DocumentTotals::CalcularTotDKdx(id, factor);
        DocumentTotals::CalcularTotKdx(
            id, q.field(QStringLiteral("CODCOMP")).asString(), q.field(QStringLiteral("RETFTE")).asFloat(),
            q.field(QStringLiteral("RETIVA")).asFloat(), q.field(QStringLiteral("RETICA")).asFloat(),
            q.field(QStringLiteral("RETCREE")).asFloat());
    }
}

}  // namespace qor::menu
