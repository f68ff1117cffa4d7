#include "app/menu/invoicing_console_commands.h"

#include <QSet>

#include "app/menu/console_command.h"
#include "core/services/audit_log.h"
#include "core/services/settings_store.h"
#include "core/services/supervisor_authorisation.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/catalog.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::menu {

namespace {

const QString kExito = QStringLiteral("Proceso Finalizado con Exito!!!");

// What a third party's or an item's own rows are: they go with it.
const QStringList kPropiasTercero{QStringLiteral("TERCEROS"), QStringLiteral("TERCEROSSELF"),
                                  QStringLiteral("TERMERCADEO"), QStringLiteral("DETERSUC")};
// Columns that name a third party by another name than its key.
const QStringList kOtrasTercero{QStringLiteral("KARDEX.CLIENTE"), QStringLiteral("KARDEX.VENDEDOR"),
                                QStringLiteral("DOCUMENTO.VENDEDOR"), QStringLiteral("TERCEROSSELF.VENDEDOR1"),
                                QStringLiteral("TERCEROSSELF.VENDEDOR2")};
const QStringList kPropiasArticulo{QStringLiteral("MATERIAL"), QStringLiteral("MATERIALSUC"),
                                   QStringLiteral("DEMATBARRA")};

// Deletes the rows of the table that the condition picks and nothing refers to, each with
// its own detail rows, in one transaction, under the progress message.
void borrarSinReferencias(const QString& mensaje, const QString& tabla, const QString& clave,
                          const QStringList& propias, const QStringList& otras, const QString& condicion)
{
    ui::ProgressScope barra(mensaje);
    TrabajoComando t;
    const QString libres = sinReferencias(t.conexion(), t.transaccion(), QStringLiteral("R"), clave, propias, otras);
    db::Query elegidas = t.consulta(
        QStringLiteral("SELECT R.%1 FROM %2 R WHERE (%3) AND %4 ORDER BY R.%1").arg(clave, tabla, condicion, libres));
    elegidas.open();
    ui::progress().setMaximum(elegidas.recordCount());
    std::vector<db::Query> borrar;
    db::Catalog catalogo(t.conexion());
    for (const QString& propia : propias.mid(1))
        if (catalogo.hasTable(propia))
            borrar.push_back(t.consulta(QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(propia, clave)));
    borrar.push_back(t.consulta(QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(tabla, clave)));
    for (; !elegidas.eof(); elegidas.next()) {
        barra.step();
        for (db::Query& q : borrar) {
            q.bind(QStringLiteral("ID"), elegidas.field(0));
            t.ejecutar(q);
        }
    }
    t.commit();
}

// BORRARMAT: of the items that share a code, the one with the lowest key stays, and so
// does every other one that documents or other rows refer to.
void borrarArticulosRepetidos()
{
    if (!ui::dialogs().confirm(QStringLiteral("Se eliminarán los artículos de código repetido que no tienen "
                                              "movimiento. ¿Desea continuar?")))
        return;
    borrarSinReferencias(
        QStringLiteral("Borrando Artículos Repetidos ..."), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
        kPropiasArticulo, {},
        QStringLiteral("EXISTS (SELECT 1 FROM MATERIAL O WHERE O.CODIGO = R.CODIGO AND O.MATID < R.MATID)"));
    ui::dialogs().information(kExito);
}

// BORRARTERREP: the same for the third parties that share a NIT.
void borrarTercerosRepetidos()
{
    if (!ui::dialogs().confirm(QStringLiteral("Se eliminarán los terceros de NIT repetido que no tienen "
                                              "movimiento. ¿Desea continuar?")))
        return;
    borrarSinReferencias(QStringLiteral("Borrando Terceros Repetidos ..."), QStringLiteral("TERCEROS"),
                         QStringLiteral("TERID"), kPropiasTercero, kOtrasTercero,
                         QStringLiteral("EXISTS (SELECT 1 FROM TERCEROS O WHERE O.NIT = R.NIT AND O.TERID < R.TERID)"));
    ui::dialogs().information(kExito);
}

// BORRARTER: every third party nothing refers to.
void borrarTercerosSinMovimiento()
{
    if (!ui::dialogs().confirm(QStringLiteral("Se eliminarán todos los terceros que no tienen movimiento. "
                                              "¿Desea continuar?")))
        return;
    borrarSinReferencias(QStringLiteral("Borrando Terceros sin movimiento ..."), QStringLiteral("TERCEROS"),
                         QStringLiteral("TERID"), kPropiasTercero, kOtrasTercero, QStringLiteral("1 = 1"));
}

// ACTMATERIALSUC: the items of the current branch, created from nothing or from the items
// and prices of another branch. The branch is asked by its code; a code that is no branch
// counts as none.
void actualizarArticulosSucursal()
{
    const std::optional<QString> codigo =
        ui::dialogs().input(QStringLiteral("Sucursal Origen"), QStringLiteral("Código de la Sucursal Origen"));
    if (!codigo) return;
    TrabajoComando t;
    std::optional<int> origen;
    if (!codigo->trimmed().isEmpty()) {
        db::Query q =
            t.consulta(QStringLiteral("SELECT SUCID FROM SUCURSAL WHERE CODSUC = CAST(:CODSUC AS VARCHAR(100))"));
        q.bind(QStringLiteral("CODSUC"), codigo->trimmed()).open();
        if (!q.eof()) origen = q.field(0).asInteger();
    }
    const bool actPrecios = origen && ui::dialogs().confirm(QStringLiteral("Actualizar Precios"));
    const int sucursal = GlobalC().gsucursal;
    ui::ProgressScope barra(QStringLiteral("Actualizando Articulos ..."));

    if (!origen) {
        db::Query alta = t.consulta(QStringLiteral(
            "INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) SELECT M.MATID, CAST(:SUCID AS INTEGER), 0 FROM MATERIAL "
            "M "
            "WHERE NOT EXISTS (SELECT 1 FROM MATERIALSUC S WHERE S.MATID = M.MATID AND S.SUCID = :SUCID)"));
        alta.bind(QStringLiteral("SUCID"), sucursal);
        t.ejecutar(alta);
        t.commit();
        return;
    }

    static const QStringList precios{
        QStringLiteral("PRECIO1"),  QStringLiteral("PRECIO2"),  QStringLiteral("PRECIO3"),
        QStringLiteral("PRECIO4"),  QStringLiteral("PRECIO5"),  QStringLiteral("PRECIOM1"),
        QStringLiteral("PRECIOM2"), QStringLiteral("PRECIOM3"), QStringLiteral("PRECIOM4"),
        QStringLiteral("PRECIOM5"), QStringLiteral("IMPCONS"),  QStringLiteral("PORIMPCONS")};
    db::Query filas =
        t.consulta(QStringLiteral("SELECT MATID, %1 FROM MATERIALSUC WHERE SUCID = :ORIGEN ORDER BY MATID")
                       .arg(precios.join(QStringLiteral(", "))));
    filas.bind(QStringLiteral("ORIGEN"), *origen).open();
    ui::progress().setMaximum(filas.recordCount());

    QStringList asignaciones, marcas;
    for (const QString& p : precios) {
        asignaciones << p + QStringLiteral(" = :") + p;
        marcas << QLatin1Char(':') + p;
    }
    db::Query existe =
        t.consulta(QStringLiteral("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID = :MATID AND SUCID = :SUCID"));
    db::Query escribir = t.consulta(
        actPrecios
            ? QStringLiteral("UPDATE MATERIALSUC SET %1 WHERE MATID = :MATID AND SUCID = :SUCID")
                  .arg(asignaciones.join(QStringLiteral(", ")))
            : QStringLiteral("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, %1) VALUES (:MATID, :SUCID, 0, %2)")
                  .arg(precios.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    for (; !filas.eof(); filas.next()) {
        barra.step();
        const int matid = filas.field(QStringLiteral("MATID")).asInteger();
        if (!actPrecios) {
            // rows already in the branch are left as they are
            existe.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), sucursal).open();
            if (existe.field(0).asInteger() > 0) continue;
        }
        escribir.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), sucursal);
        for (const QString& p : precios) escribir.bind(p, filas.field(p));
        t.ejecutar(escribir);
    }
    t.commit();
}

// SETCOMANDAS: the kitchen-order numbers of every item group start again, after a
// supervisor's authorisation.
void reiniciarComandas()
{
    if (!SupervisorAuthorisation::autorizar(QStringLiteral("Inicializar Consecutivos de las Comandas"),
                                            QStringLiteral("Contraseña"), QStringLiteral("T"),
                                            QStringLiteral("borrar los consecutivos de las comandas")))
        return;
    TrabajoComando t;
    t.ejecutar(QStringLiteral("UPDATE grupmat SET consecoman='0000'"));
    t.commit();
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Borra consecutivos de comanda "));
    ui::dialogs().information(QStringLiteral("Consecutivo de comandas Inicializado"));
}

// MODIPREC: prices may be changed until the settings are loaded again.
void permitirModificarPrecios()
{
    if (!SupervisorAuthorisation::autorizar(QStringLiteral("Permitir Modificar Precios"), QStringLiteral("Contraseña"),
                                            QStringLiteral("T"), QStringLiteral("Modificar Precios")))
        return;
    ui::dialogs().information(
        QStringLiteral("Puede Modificar Precios solo para esta Sesión. \n"
                       "Al reiniciar la aplicación volverá a la configuración original."));
    GlobalF().gPrecFijos = false;
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Autorización para Modificar Precios. "));
}

// ACTGRUPSER: the item group of the services, by its code.
void grupoServicios()
{
    const std::optional<QString> codigo =
        ui::dialogs().input(QStringLiteral("Grupo Servicios"), QStringLiteral("Digite el Código"));
    if (!codigo) return;
    QString grupo;
    if (!codigo->trimmed().isEmpty()) {
        db::Query q(DatosCAux().IBCBDActual,
                    QStringLiteral("SELECT GRUPMATID FROM GRUPMAT WHERE CODIGO = CAST(:CODIGO AS VARCHAR(100))"));
        q.bind(QStringLiteral("CODIGO"), codigo->trimmed()).open();
        if (!q.eof()) grupo = q.field(0).asString();
    }
    SettingsStore::GrabaVar(QStringLiteral("GCODGRUPSER"), grupo);
}

// CHILKAT, IMPRESIONSP: the command word is the setting; "S" the first time, then it turns
// between "S" and "N".
void alternarAjuste(const QString& clave)
{
    if (!SettingsStore::ExisteVar(clave)) {
        if (SettingsStore::GrabaVar(clave, QStringLiteral("S")))
            ui::dialogs().information(QStringLiteral("Comando Activado Correctamente."));
        return;
    }
    const QString nuevo =
        SettingsStore::LeeVar(clave) == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    if (!SettingsStore::GrabaVar(clave, nuevo)) return;
    ui::dialogs().information(nuevo == QLatin1String("S") ? QStringLiteral("Comando Activado.")
                                                          : QStringLiteral("Comando Desactivado."));
}

// RSIMPRESA: the posted outgoing remissions whose printing the audit log recorded are
// marked as printed.
void marcarRemisionesImpresas()
{
    AuditLog::TrasladarPendientes();  // the lines units of work left waiting are read as well
    // the printing's audit lines, read once
    QSet<QString> impresas;
    db::Query log(DatosCAux().IBCBDLog,
                  QStringLiteral("SELECT DOCUMENTO FROM LOGAUDI WHERE DOCUMENTO STARTING WITH :TEXTO"));
    log.bind(QStringLiteral("TEXTO"), QStringLiteral("Imprimir Remisión de Salida "));
    log.forEach([&](const db::Row& r) {
        impresas.insert(r[0].asString().trimmed());
        return true;
    });

    TrabajoComando t;
    db::Query rem = t.consulta(QStringLiteral(
        "SELECT K.KARDEXID, K.CODPREFIJO, K.NUMERO, S.CODSUC FROM KARDEX K LEFT JOIN SUCURSAL S ON S.SUCID = K.SUCID "
        "WHERE K.CODCOMP = 'RS' AND K.FECASENTAD IS NOT NULL AND COALESCE(K.IMPRESA, 'N') <> 'S' ORDER BY K.FECHA"));
    rem.open();
    ui::ProgressScope barra(QStringLiteral("Actualizando Impresión de Remisiones de Salida..."), rem.recordCount());
    db::Query marcar = t.consulta(QStringLiteral("UPDATE KARDEX SET IMPRESA = 'S' WHERE KARDEXID = :KARDEXID"));
    for (; !rem.eof(); rem.next()) {
        const QString prefijo = rem.field(QStringLiteral("CODPREFIJO")).asString();
        const QString numero = rem.field(QStringLiteral("NUMERO")).asString();
        barra.step(QStringLiteral("Factura:") + prefijo + numero);
        const QString texto = QStringLiteral("Imprimir Remisión de Salida ") + prefijo + QLatin1Char(' ') + numero +
                              QStringLiteral(" Suc.:");
        const QString sucursal = rem.field(QStringLiteral("CODSUC")).asString();
        // the audit service writes a blank after the colon; older lines have none
        if (!impresas.contains(texto + QLatin1Char(' ') + sucursal) && !impresas.contains(texto + sucursal)) continue;
        marcar.bind(QStringLiteral("KARDEXID"), rem.field(QStringLiteral("KARDEXID")));
        t.ejecutar(marcar);
    }
    t.commit();
}

}  // namespace

bool ejecutarComandoFacturacion(const QString& comando)
{
    return ejecutarComandoDe(
        {
            {"ACTVALDK", [] { SettingsStore::GrabaVar(QStringLiteral("VACTVAL"), QStringLiteral("S")); }},
            {"DESACTVALDK", [] { SettingsStore::GrabaVar(QStringLiteral("VACTVAL"), QStringLiteral("N")); }},
            {"BORRARMAT", &borrarArticulosRepetidos},
            {"BORRARTERREP", &borrarTercerosRepetidos},
            {"BORRARTER", &borrarTercerosSinMovimiento},
            {"ACTMATERIALSUC", &actualizarArticulosSucursal},
            // the stock rows of every warehouse and the bases per item line are work of the
            // stock posting, which this version does not have yet
            {"CREARMATBOD", [] { comandoNoDisponible(QStringLiteral("CREARMATBOD")); }},
            {"WINMAX", &ventanasMaximizadas},
            {"ACTBASELINEA", [] { comandoNoDisponible(QStringLiteral("ACTBASELINEA")); }},
            {"SETCOMANDAS", &reiniciarComandas},
            {"MODIPREC", &permitirModificarPrecios},
            {"ACTGRUPSER", &grupoServicios},
            {"ENCRIPTA",
             [] { abrirPantallaDeComando(QStringLiteral("TEncriptarArchivo"), QStringLiteral("ENCRIPTA")); }},
            {"CAUSACION",
             [] { abrirPantallaDeComando(QStringLiteral("TFecUltimaCausa"), QStringLiteral("CAUSACION")); }},
            {"CHILKAT", [] { alternarAjuste(QStringLiteral("CHILKAT")); }},
            {"IMPRESIONSP", [] { alternarAjuste(QStringLiteral("IMPRESIONSP")); }},
            {"RSIMPRESA", &marcarRemisionesImpresas},
        },
        comando);
}

void MenuItem15Click()
{
    if (const std::optional<QString> comando = pedirComando()) ejecutarComandoFacturacion(*comando);
}

}  // namespace qor::menu
