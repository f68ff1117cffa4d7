#include "app/menu/console_command.h"

#include "app/menu/global_m.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor::menu {

namespace {

const QString kBloqueo = QStringLiteral(
    "Otro usuario tiene bloqueados los registros que el comando debe modificar. No se modificó nada; "
    "intente de nuevo más tarde.");

}  // namespace

std::optional<QString> pedirComando()
{
    const std::optional<QString> respuesta =
        ui::dialogs().input(QStringLiteral("Ejecutar Comando"), QStringLiteral("Digite un Comando"));
    if (!respuesta) return std::nullopt;
    const QString comando = respuesta->trimmed().toUpper();
    if (comando.isEmpty()) return std::nullopt;
    return comando;
}

bool ejecutarComandoDe(std::initializer_list<ComandoConsola> comandos, const QString& comando)
{
    for (const auto& [palabra, correr] : comandos) {
        if (comando != QLatin1String(palabra)) continue;
        correr();
        return true;
    }
    return false;
}

void ventanasMaximizadas()
{
    GlobalC().gWinMax = true;
    ui::dialogs().information(QStringLiteral("WINMAX Activado en True.  Las Ventanas DOS se ejecutaran Maximizadas"));
}

TrabajoComando::TrabajoComando() : c_(DatosCAux().IBCBDActual), uow_(c_, QStringLiteral("CONSOLA")) {}

void TrabajoComando::ejecutar(db::Query& q)
{
    if (!Lib().ExecSQLConReintentos(q, 10)) throw db::DbError(kBloqueo);
}

void TrabajoComando::ejecutar(const QString& sql)
{
    db::Query q = consulta(sql);
    ejecutar(q);
}

void TrabajoComando::commit()
{
    if (!uow_.ownsTransaction()) return;  // the caller's unit of work commits
    if (!Lib().CommitTr(uow_.transaction(), false)) throw db::DbError(kBloqueo);
}

QString sinReferencias(db::Connection& c, db::Transaction& tr, const QString& alias, const QString& clave,
                       const QStringList& propias, const QStringList& otras)
{
    // the tables (not views) that hold a column named like the key or one of the others
    QStringList columnas{clave.toUpper()};
    for (const QString& o : otras) columnas << o.section(QLatin1Char('.'), 1).toUpper();
    columnas.removeDuplicates();
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral(":C%1").arg(i);
    db::Query q(c,
                QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                               "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                               "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
                               "AND RF.RDB$FIELD_NAME IN (%1) ORDER BY 1, 2")
                    .arg(marcas.join(QLatin1Char(','))),
                &tr);
    for (int i = 0; i < columnas.size(); ++i) q.bind(QStringLiteral("C%1").arg(i), columnas[i]);
    q.open();

    QStringList excluidas;
    for (const QString& p : propias) excluidas << p.toUpper();
    QStringList otrasMayus;
    for (const QString& o : otras) otrasMayus << o.toUpper();

    QStringList condiciones;
    for (; !q.eof(); q.next()) {
        const QString tabla = q.field(0).asString();
        const QString columna = q.field(1).asString();
        const bool esClave = columna == clave.toUpper();
        if (esClave ? excluidas.contains(tabla) : !otrasMayus.contains(tabla + QLatin1Char('.') + columna)) continue;
        condiciones << QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 X WHERE X.%2 = %3.%4)")
                           .arg(db::Catalog::quoted(tabla), db::Catalog::quoted(columna), alias, clave.toUpper());
    }
    return condiciones.isEmpty() ? QStringLiteral("1 = 1") : condiciones.join(QStringLiteral(" AND "));
}

ArchivoDeAdvertencias::~ArchivoDeAdvertencias()
{
    TGlobalC& g = GlobalC();
    if (g.gFlogAdvertencias.isOpen()) g.gFlogAdvertencias.close();
}

void comandoNoDisponible(const QString& comando)
{
    ui::dialogs().information(QStringLiteral("El comando ") + comando +
                              QStringLiteral(" no está disponible en esta versión."));
}

void abrirPantallaDeComando(const QString& clase, const QString& comando)
{
    const MenuActions& acciones = GlobalM().acciones;
    if (!acciones.hasScreen(clase)) {
        comandoNoDisponible(comando);
        return;
    }
    acciones.openScreen(clase, Opening::Modal);
}

}  // namespace qor::menu
