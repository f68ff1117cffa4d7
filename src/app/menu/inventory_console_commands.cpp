#include "app/menu/inventory_console_commands.h"

#include "app/menu/console_command.h"
#include "app/menu/statistics_rebuild.h"
#include "core/lib/lib.h"
#include "core/services/tax_id_check_digit.h"
#include "core/services/warnings_file.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor::menu {

namespace {

const QString kUnMomento = QStringLiteral("Un momento por favor");
const QString kActualizacionExitosa = QStringLiteral("Proceso de Actualización Culminado con Exito");

// The priority of the lines of a document by its code; documents of other codes keep the
// priority their lines have.
const std::pair<const char*, const char*> kPrioridades[] = {
    {"RE", "1"}, {"FC", "2"}, {"PT", "3"}, {"DV", "4"}, {"NI", "5"}, {"TR", "5"},
    {"RS", "6"}, {"FV", "7"}, {"PS", "7"}, {"CO", "8"}, {"OC", "8"}, {"DC", "9"},
};

// ACTPARCOSTO: the line cost of the purchases, incoming remissions and purchase returns of
// the branch: the base price times the list quantity, or the base price itself on a line
// without list price and quantity.
void costosDeLinea()
{
    {
        ui::ProgressScope barra(QStringLiteral("Actualizando Parcosto ..."));
        ui::progress().setItem(QString());
        TrabajoComando t;
        db::Query lineas = t.consulta(QStringLiteral(
            "SELECT D.DEKARDEXID, D.PRECIOBASE, D.CANLISTA, D.PRECIOLISTA FROM DEKARDEX D "
            "JOIN KARDEX K ON K.KARDEXID = D.KARDEXID WHERE K.CODCOMP IN ('FC', 'RE', 'DC') AND K.SUCID = :SUCID"));
        lineas.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
        ui::progress().setMaximum(lineas.recordCount());
        db::Query costo = t.consulta(QStringLiteral("UPDATE DEKARDEX SET PARCOSTO = :PARCOSTO WHERE DEKARDEXID = :ID"));
        for (; !lineas.eof(); lineas.next()) {
            barra.step();
            const double base = lineas.field(QStringLiteral("PRECIOBASE")).asFloat();
            const double cantidad = lineas.field(QStringLiteral("CANLISTA")).asFloat();
            const bool sinLista =
                TLib::esCero(lineas.field(QStringLiteral("PRECIOLISTA")).asFloat()) && TLib::esCero(cantidad);
            costo.bind(QStringLiteral("PARCOSTO"), TLib::redondea(sinLista ? base : base * cantidad, 2));
            costo.bind(QStringLiteral("ID"), lineas.field(QStringLiteral("DEKARDEXID")));
            t.ejecutar(costo);
        }
        t.commit();
    }
    ui::dialogs().information(QStringLiteral("Actualización Finalizada"));
}

// PRIORIDAD: the lines without a delivered quantity get 0, and the lines of every document
// the priority of its code.
void prioridades()
{
    {
        ui::ProgressScope barra(QStringLiteral("Consultando Movimientos ..."));
        ui::progress().setItem(QString());
        TrabajoComando t;
        t.ejecutar(QStringLiteral("UPDATE DEKARDEX SET REMTOTFAC = 0 WHERE REMTOTFAC IS NULL"));
        ui::progress().setMessage(QStringLiteral("Asignando Prioridades ..."));
        ui::progress().setItem(kUnMomento + QStringLiteral("..."));
        ui::progress().setMaximum(int(std::size(kPrioridades)));
        db::Query asignar = t.consulta(QStringLiteral(
            "UPDATE DEKARDEX D SET D.PRIORIDAD = :PRIORIDAD WHERE D.PRIORIDAD IS DISTINCT FROM :PRIORIDAD "
            "AND EXISTS (SELECT 1 FROM KARDEX K WHERE K.KARDEXID = D.KARDEXID AND K.CODCOMP = :CODCOMP)"));
        for (const auto& [codigo, prioridad] : kPrioridades) {
            barra.step();
            asignar.bind(QStringLiteral("PRIORIDAD"), prioridad).bind(QStringLiteral("CODCOMP"), codigo);
            t.ejecutar(asignar);
        }
        t.commit();
    }
    ui::dialogs().information(QStringLiteral("Proceso de Asignación Culminado con Exito"));
}

// ACTCANMAT: the quantity in base units of the lines in the main unit is the list quantity
// times the item's factor (1 when it has none): document lines, production-order lines of
// its production units and the detail of its price-list rows.
void cantidadesBase()
{
    {
        ui::ProgressScope barra(QStringLiteral("Recalculando Cantidades ..."));
        ui::progress().setItem(kUnMomento + QStringLiteral("..."));
        const QString factor = QStringLiteral("COALESCE(NULLIF(M.FACTOR, 0), 1)");
        TrabajoComando t;
        t.ejecutar(QStringLiteral("UPDATE DEKARDEX D SET D.CANMAT = D.CANLISTA * "
                                  "(SELECT %1 FROM MATERIAL M WHERE M.MATID = D.MATID) "
                                  "WHERE D.TIPUND = 'M' AND EXISTS (SELECT 1 FROM MATERIAL M WHERE M.MATID = D.MATID)")
                       .arg(factor));
        t.ejecutar(QStringLiteral("UPDATE DORDPRO D SET D.CANMAT = D.CANLISTA * "
                                  "(SELECT FIRST 1 %1 FROM UNITARIO U JOIN MATERIAL M ON M.MATID = U.MATID "
                                  "WHERE U.UNITID = D.UNITID) "
                                  "WHERE D.TIPUND = 'M' AND EXISTS (SELECT 1 FROM UNITARIO U JOIN MATERIAL M "
                                  "ON M.MATID = U.MATID WHERE U.UNITID = D.UNITID)")
                       .arg(factor));
        t.ejecutar(QStringLiteral("UPDATE DEUNITARIO D SET D.CANMAT = D.CANLISTA * "
                                  "(SELECT FIRST 1 %1 FROM DLISTPREC L JOIN MATERIAL M ON M.MATID = L.MATID "
                                  "WHERE L.DLISTPRECID = D.DLISTPRECID) "
                                  "WHERE D.TIPUND = 'M' AND EXISTS (SELECT 1 FROM DLISTPREC L JOIN MATERIAL M "
                                  "ON M.MATID = L.MATID WHERE L.DLISTPRECID = D.DLISTPRECID)")
                       .arg(factor));
        t.commit();
    }
    ui::dialogs().information(kActualizacionExitosa);
}

// ACTPERIODO: every document outside the opening period takes the month of its date.
void periodos()
{
    {
        ui::ProgressScope barra(QStringLiteral("Asignando Periodo ..."));
        ui::progress().setItem(kUnMomento + QStringLiteral("..."));
        TrabajoComando t;
        t.ejecutar(
            QStringLiteral("UPDATE KARDEX SET PERIODO = LPAD(EXTRACT(MONTH FROM FECHA), 2, '0') "
                           "WHERE PERIODO IS DISTINCT FROM '00' AND FECHA IS NOT NULL"));
        t.commit();
    }
    ui::dialogs().information(kActualizacionExitosa);
}

// ACTTOTNI: the total of an inventory note or consumption is the sum of its line costs.
void totalesDeNotas()
{
    {
        ui::ProgressScope barra(QStringLiteral("Actualizando Totales de Notas y Consumos ..."));
        ui::progress().setItem(kUnMomento);
        TrabajoComando t;
        db::Query sumas =
            t.consulta(QStringLiteral("SELECT K.KARDEXID, SUM(COALESCE(D.PARCOSTO, 0)) TOTAL FROM KARDEX K JOIN "
                                      "DEKARDEX D ON D.KARDEXID = K.KARDEXID "
                                      "WHERE K.CODCOMP IN ('NI', 'CO') GROUP BY K.KARDEXID"));
        sumas.open();
        ui::progress().setMaximum(sumas.recordCount());
        db::Query total = t.consulta(QStringLiteral("UPDATE KARDEX SET TOTAL = :TOTAL WHERE KARDEXID = :ID"));
        for (; !sumas.eof(); sumas.next()) {
            barra.step();
            total.bind(QStringLiteral("TOTAL"), TLib::redondea(sumas.field(QStringLiteral("TOTAL")).asFloat(), 2));
            total.bind(QStringLiteral("ID"), sumas.field(QStringLiteral("KARDEXID")));
            t.ejecutar(total);
        }
        t.commit();
    }
    ui::dialogs().information(QStringLiteral("Proceso de Actualización de Notas Culminado con Exito"));
}

// ACN + number: the lines of the inventory notes of that number (any prefix or branch) are
// priced from the item's first price, VAT taken off.
void preciosDeNota(const QString& numero)
{
    TrabajoComando t;
    db::Query lineas = t.consulta(QStringLiteral(
        "SELECT D.DEKARDEXID, D.CANLISTA, (SELECT FIRST 1 S.PRECIO1 FROM MATERIALSUC S WHERE S.MATID = D.MATID "
        "ORDER BY S.MATERIALSUCID) PRECIO1 FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
        "WHERE K.CODCOMP = 'NI' AND K.NUMERO = CAST(:NUMERO AS VARCHAR(100))"));
    lineas.bind(QStringLiteral("NUMERO"), numero).open();
    db::Query precio = t.consulta(
        QStringLiteral("UPDATE DEKARDEX SET PRECIOVTA = :PRECIOVTA, PARCOSTO = :PARCOSTO WHERE DEKARDEXID = :ID"));
    for (; !lineas.eof(); lineas.next()) {
        const double precio1 = lineas.field(QStringLiteral("PRECIO1")).asFloat();
        if (TLib::esCero(precio1)) continue;
        const double venta = TLib::redondea(precio1 / 1.2, 2);
        const double cantidad = TLib::redondea(lineas.field(QStringLiteral("CANLISTA")).asFloat(), 0);
        precio.bind(QStringLiteral("PRECIOVTA"), venta);
        precio.bind(QStringLiteral("PARCOSTO"), TLib::redondea(cantidad * venta, 2));
        precio.bind(QStringLiteral("ID"), lineas.field(QStringLiteral("DEKARDEXID")));
        t.ejecutar(precio);
    }
    t.commit();
    ui::dialogs().information(QStringLiteral("Proceso Actualizar Nota de Inv. Culminado con Exito"));
}

// INVEDAD: the opening balances by age of the branch, again: the whole opening stock of
// each item and warehouse (the posted inventory notes of period "00") counts as older
// than 120 days.
void saldosInicialesPorEdades()
{
    {
        ui::ProgressScope barra(QStringLiteral("Actualizando Saldos Iniciales de Inv. por Edades ..."));
        ui::progress().setItem(kUnMomento);
        const int sucursal = GlobalC().gsucursal;
        TrabajoComando t;
        db::Query borrar = t.consulta(QStringLiteral("DELETE FROM INIINVEDAD WHERE SUCID = :SUCID"));
        borrar.bind(QStringLiteral("SUCID"), sucursal);
        t.ejecutar(borrar);
        db::Query sumas = t.consulta(QStringLiteral(
            "SELECT D.MATID, D.BODID, SUM(D.CANMAT) CANTIDAD FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
            "WHERE K.CODCOMP = 'NI' AND K.PERIODO = '00' AND K.FECASENTAD IS NOT NULL AND K.SUCID = :SUCID "
            "GROUP BY D.MATID, D.BODID"));
        sumas.bind(QStringLiteral("SUCID"), sucursal).open();
        ui::progress().setMaximum(sumas.recordCount());
        db::Query alta = t.consulta(
            QStringLiteral("INSERT INTO INIINVEDAD (MATID, BODID, SUCID, CANT30, CANT60, CANT90, CANT120, CANTMAS) "
                           "VALUES (:MATID, :BODID, :SUCID, 0, 0, 0, 0, :CANTMAS)"));
        for (; !sumas.eof(); sumas.next()) {
            barra.step();
            alta.bind(QStringLiteral("MATID"), sumas.field(QStringLiteral("MATID")));
            alta.bind(QStringLiteral("BODID"), sumas.field(QStringLiteral("BODID")));
            alta.bind(QStringLiteral("SUCID"), sucursal);
            alta.bind(QStringLiteral("CANTMAS"), TLib::redondea(sumas.field(QStringLiteral("CANTIDAD")).asFloat(), 3));
            t.ejecutar(alta);
        }
        t.commit();
    }
    ui::dialogs().information(QStringLiteral("Saldos Iniciales de Inv. por Edades Actualizados."));
}

// The bar code of an item in a size and colour: the item's code, the size's and the
// colour's, and the check digit of its first twelve characters when EAN-13 codes are in
// use and those are digits.
QString codigoBarraTallaColor(const QString& codigo, const QString& talla, const QString& color, bool ean13)
{
    QString barra = codigo.trimmed() + talla + color;
    if (!ean13) return barra;
    const QString datos = barra.left(12);
    bool digitos = datos.size() == 12;
    for (QChar c : datos) digitos = digitos && c.isDigit();
    return digitos ? barra + TaxIdCheckDigit::CalDigitoVeri(datos) : barra;
}

// ACTTALLACOLOR: the missing bar codes of the sizes and colours the document lines of
// size-and-colour items carry. A code the database refuses (longer than CODBARRA, say) is
// skipped and listed in the warnings file; the others are kept.
void tallasYColores()
{
    TGlobalC& g = GlobalC();
    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return;
    ArchivoDeAdvertencias cierre;
    {
        ui::ProgressScope barra(QStringLiteral("Actualizando Tallas y Colores ..."));
        ui::progress().setItem(kUnMomento);
        TrabajoComando t;
        db::Query lineas = t.consulta(QStringLiteral(
            "SELECT D.MATID, D.TALLACOLOR, M.CODIGO FROM DEKARDEX D JOIN MATERIAL M ON M.MATID = D.MATID "
            "WHERE M.TIPSERIAL = 'T' ORDER BY D.DEKARDEXID"));
        lineas.open();
        ui::progress().setMaximum(lineas.recordCount());
        db::Query talla = t.consulta(QStringLiteral("SELECT FIRST 1 TALLAID FROM TALLA WHERE CODTALLA = :CODIGO"));
        db::Query color = t.consulta(QStringLiteral("SELECT FIRST 1 COLORID FROM COLOR WHERE CODCOLOR = :CODIGO"));
        db::Query existe = t.consulta(QStringLiteral(
            "SELECT COUNT(*) FROM DEMATBARRA WHERE MATID = :MATID AND TALLAID = :TALLAID AND COLORID = :COLORID"));
        db::Query alta = t.consulta(QStringLiteral("INSERT INTO DEMATBARRA (MATID, CODBARRA, TALLAID, COLORID) "
                                                   "VALUES (:MATID, :CODBARRA, :TALLAID, :COLORID)"));
        const bool ean13 = GlobalF().gGenCodBarraEan13;
        for (; !lineas.eof(); lineas.next()) {
            barra.step();
            const QString tc = lineas.field(QStringLiteral("TALLACOLOR")).asString().trimmed();
            if (tc.isEmpty()) continue;
            const QString codTalla = tc.left(2);
            const QString codColor = tc.right(2);
            talla.bind(QStringLiteral("CODIGO"), codTalla).open();
            color.bind(QStringLiteral("CODIGO"), codColor).open();
            if (talla.eof() || color.eof()) continue;
            const db::Value matid = lineas.field(QStringLiteral("MATID"));
            existe.bind(QStringLiteral("MATID"), matid)
                .bind(QStringLiteral("TALLAID"), talla.field(0))
                .bind(QStringLiteral("COLORID"), color.field(0))
                .open();
            if (existe.field(0).asInteger() > 0) continue;
            const QString articulo = lineas.field(QStringLiteral("CODIGO")).asString().trimmed();
            const QString codigo = codigoBarraTallaColor(articulo, codTalla, codColor, ean13);
            alta.bind(QStringLiteral("MATID"), matid)
                .bind(QStringLiteral("CODBARRA"), codigo)
                .bind(QStringLiteral("TALLAID"), talla.field(0))
                .bind(QStringLiteral("COLORID"), color.field(0));
            try {
                t.ejecutar(alta);  // a refused statement is undone alone; the transaction goes on
            } catch (const db::DbError& e) {
                WarningsFile::EscribirAdvertencia(
                    QStringLiteral("Artículo %1, talla %2, color %3: no se creó el código de barras %4. %5")
                        .arg(articulo, codTalla, codColor, codigo, e.text().simplified()));
            }
        }
        t.commit();
    }
    WarningsFile::CerrarErroresLog(QStringLiteral("Se Produjeron Advertencias al Actualizar Tallas y Colores."));
}

void opcionRecalculo(bool TGlobalF::*opcion, const QString& mensaje)
{
    GlobalF().*opcion = true;
    ui::dialogs().information(mensaje);
}

void notaInicial()
{
    if (GlobalC().gperiodo != QLatin1String("00")) {
        ui::dialogs().information(
            QStringLiteral("El Proceso de Generar Nota de Inv. Inicial sólo se ejecuta en el Periodo Inicial "));
        return;
    }
    abrirPantallaDeComando(QStringLiteral("TGenNotaIni"), QStringLiteral("GENNOTAINI"));
}

}  // namespace

void ActSalLote()
{
    {
        ui::ProgressScope barra(QStringLiteral("Inicializando Saldo de Lotes"));
        ui::progress().setItem(QStringLiteral("Un momento por favor ..."));
        db::Query lineas(
            DatosCAux().IBCBDActual,
            QStringLiteral(
                " select d.dekardexid  from materialsuc ms,  material m, dekardex d LEFT JOIN dekardexself ds "
                "ON d.dekardexid=ds.dekardexid, kardex k  where d.matid=ms.matid and ms.matid=m.matid  "
                "and m.tipserial='L' and ds.remisionid IS NULL  and ms.sucid= :SUCID and "
                "k.kardexid=d.kardexid  and k.codcomp<>'CT' and  k.codcomp<>'PV' and k.codcomp<>'PC' "
                "and k.codcomp<>'RQ'  order by m.matid,d.kardexid "));
        lineas.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
        ui::progress().setMaximum(lineas.recordCount());
        for (; !lineas.eof(); lineas.next()) barra.step();
    }
    ui::dialogs().information(
        QStringLiteral("Proceso de Asignación de Saldos de Lotes Finalizado con Exito. \n"
                       "Advertencia: Debe Recalcular el Inventario "));
}

bool ejecutarComandoInventario(const QString& comando)
{
    const bool corrio = ejecutarComandoDe(
        {
            {"ACTSALLOTE", &ActSalLote},
            {"ACTPARCOSTO", &costosDeLinea},
            {"PRIORIDAD", &prioridades},
            {"ACTCANMAT", &cantidadesBase},
            {"ACTPERIODO", &periodos},
            {"ACTCOSSAL",
             [] {
                 opcionRecalculo(&TGlobalF::gRecalCosSal,
                                 QStringLiteral("Variable de Actualización de Costos de Notas de "
                                                "Inventario Negativas y Consumos ACTIVADA!!!"));
             }},
            {"ACTCOSNI",
             [] {
                 opcionRecalculo(&TGlobalF::gRecalCosNI,
                                 QStringLiteral("Variable de Actualización de Costos de Todas las "
                                                "Notas de Inventario y Consumos ACTIVADA!!!"));
             }},
            {"ACTSOLOCON",
             [] {
                 opcionRecalculo(&TGlobalF::gActSoloCon,
                                 QStringLiteral("Variable de Actualización de Costos de SOLO Consumos ACTIVADA!!!"));
             }},
            {"ACTTOTNI", &totalesDeNotas},
            {"ACTESTADISTICAS", &actualizarEstadisticas},
            {"GENNOTAINI", &notaInicial},
            {"RECALTODO",
             [] { opcionRecalculo(&TGlobalF::gRecalTodo, QStringLiteral("Variable para Recalcular Todo Activada.")); }},
            {"INVEDAD", &saldosInicialesPorEdades},
            {"ACTCOSTOCOMBO",
             [] { abrirPantallaDeComando(QStringLiteral("TActCanCostCombo"), QStringLiteral("ACTCOSTOCOMBO")); }},
            {"ACTTALLACOLOR", &tallasYColores},
        },
        comando);
    if (corrio) return true;
    // ACN and the number of the notes, which travels as a parameter
    if (comando.startsWith(QLatin1String("ACN"))) {
        preciosDeNota(comando.mid(3).trimmed());
        return true;
    }
    return false;
}

void MenuItem91Click()
{
    if (const std::optional<QString> comando = pedirComando()) ejecutarComandoInventario(*comando);
}

}  // namespace qor::menu
