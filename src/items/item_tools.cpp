#include "items/item_tools.h"

#include <QStringList>
#include <vector>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/item_recalculation.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

const QString HerramientasArticulo::kSinRecalculo =
    QStringLiteral("El recálculo de inventario y costos no está disponible en esta versión");

RecalculoArticulo& recalcularArticulo()
{
    static RecalculoArticulo instalado;
    return instalado;
}

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString codigoDe(int matid)
{
    db::Query q(empresa(), QStringLiteral("SELECT CODIGO FROM MATERIAL WHERE MATID = :MATID"));
    q.bind(QStringLiteral("MATID"), matid).open();
    return q.isEmpty() ? QString() : q.field(QStringLiteral("CODIGO")).asString().trimmed();
}

// A statement of the transaction, retried against locks; a lock that lasts is an error.
void ejecutar(db::Query& q, int intentos)
{
    if (!Lib().ExecSQLConReintentos(q, intentos))
        throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro. Intente más tarde."));
}

}  // namespace

void HerramientasArticulo::recalcular(int matid)
{
    if (matid == 0) return;
    if (!recalcularArticulo()) {
        ui::dialogs().information(kSinRecalculo);
        return;
    }
    TGlobalF& f = GlobalF();
    TGlobalC& g = GlobalC();
    TLib& lib = Lib();
    const QString codigo = codigoDe(matid);
    f.gRecalTodo = true;
    g.gerror = false;
    try {
        lib.StartTr(empresa(), g.IBCTD);
        if (recalcularArticulo()(QString::number(matid), g.gsucursal, true) && !g.gerror)
            lib.CommitTr(g.IBCTD, false);
        else
            lib.HacerRollback(g.IBCTD);
    } catch (const db::DbError& e) {
        lib.HacerRollback(g.IBCTD);
        ui::dialogs().error(e.text());
        g.gerror = true;
    }
    f.gRecalCosSal = false;
    f.gRecalCosNI = false;
    f.gActSoloCon = false;
    if (g.gerror) {
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Inconsistencias al Recalcular Inventario Articulo ") + codigo);
    } else {
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Recalcular Inventario Articulo ") + codigo);
        ui::dialogs().information(QStringLiteral("Proceso Realizado con Exito"));
    }
}

bool HerramientasArticulo::cambiarFactor(int matid, const QString& nuevo)
{
    bool numero = false;
    const double factor = nuevo.trimmed().toDouble(&numero);
    if (!numero || !(factor > 0)) {
        ui::dialogs().warning(QStringLiteral("Valor de Factor no Valido"));
        return false;
    }
    if (!recalcularArticulo()) {
        ui::dialogs().information(kSinRecalculo);
        return false;
    }
    TGlobalC& g = GlobalC();
    TLib& lib = Lib();
    db::Transaction& tr = g.IBCTD;
    try {
        db::Query actual(empresa(), QStringLiteral("SELECT CODIGO, FACTOR FROM MATERIAL WHERE MATID = :MATID"));
        actual.bind(QStringLiteral("MATID"), matid).open();
        if (actual.isEmpty()) return false;
        const QString codigo = actual.field(QStringLiteral("CODIGO")).asString().trimmed();
        const QString anterior = actual.field(QStringLiteral("FACTOR")).asString();
        lib.StartTr(empresa(), tr);
        db::Query material(empresa(), QStringLiteral("UPDATE MATERIAL SET FACTOR = :FACTOR WHERE MATID = :MATID"), &tr);
        material.bind(QStringLiteral("FACTOR"), factor).bind(QStringLiteral("MATID"), matid);
        ejecutar(material, 3);
        db::Query lineas(empresa(),
                         QStringLiteral("UPDATE DEKARDEX SET CANMAT = CANLISTA * :FACTOR WHERE MATID = :MATID AND TIPUND = 'M'"),
                         &tr);
        lineas.bind(QStringLiteral("FACTOR"), factor).bind(QStringLiteral("MATID"), matid);
        ejecutar(lineas, 3);
        // every branch whose documents hold wholesale lines of the item, else the current one
        std::vector<int> sucursales;
        db::Query suc(empresa(),
                      QStringLiteral("SELECT DISTINCT K.SUCID FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID"
                                     " WHERE D.MATID = :MATID AND D.TIPUND = 'M' AND K.SUCID IS NOT NULL ORDER BY K.SUCID"),
                      &tr);
        suc.bind(QStringLiteral("MATID"), matid).open();
        for (; !suc.eof(); suc.next()) sucursales.push_back(suc.field(QStringLiteral("SUCID")).asInteger());
        if (sucursales.empty()) sucursales.push_back(g.gsucursal);
        g.gerror = false;
        bool exito = true;
        for (const int s : sucursales) {
            exito = recalcularArticulo()(QString::number(matid), s, false) && !g.gerror;
            if (!exito) break;
        }
        if (!exito) {
            lib.HacerRollback(tr);
            ui::dialogs().information(QStringLiteral("No se pudo Cambiar el Factor de la Unidad Mayor \nya que produciria "
                                                     "Saldos Negativos en Existencias o en Costos"));
            return false;
        }
        if (!lib.CommitTr(tr, false)) throw db::DbError(QStringLiteral("No se pudo grabar el cambio de factor"));
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambiar Factor Articulo ") + codigo + QStringLiteral(" de ") +
                                                  anterior + QStringLiteral(" a ") + nuevo.trimmed());
        ui::dialogs().information(QStringLiteral("Cambio de Factor Realizado con Exito"));
        return true;
    } catch (const db::DbError& e) {
        lib.HacerRollback(tr);
        ui::dialogs().error(e.text());
        return false;
    }
}

bool HerramientasArticulo::crearTallasColores(int matid, const QString& tallas, const QString& colores)
{
    TGlobalC& g = GlobalC();
    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return false;
    g.gFlogAdvertencias.writeLine(QStringLiteral("SUCEDIERON LAS SIGUIENTES ADVERTENCIAS AL COPIAR TALLAS Y COLORES:"));
    g.gFlogAdvertencias.writeLine(QStringLiteral(" "));
    db::Query art(empresa(), QStringLiteral("SELECT CODIGO, DESCRIP FROM MATERIAL WHERE MATID = :MATID"));
    art.bind(QStringLiteral("MATID"), matid).open();
    const QString codigo = art.isEmpty() ? QString() : art.field(QStringLiteral("CODIGO")).asString().trimmed();
    const QString nombre = art.isEmpty() ? QString() : art.field(QStringLiteral("DESCRIP")).asString().trimmed();
    TLib& lib = Lib();
    db::Transaction& tr = g.IBCTD;
    for (const QString& talla : tallas.trimmed().split(QLatin1Char(','))) {
        for (const QString& color : colores.trimmed().split(QLatin1Char(','))) {
            db::Query c(empresa(), QStringLiteral("SELECT DESCOLOR FROM COLOR WHERE CODCOLOR = :CODCOLOR"));
            c.bind(QStringLiteral("CODCOLOR"), color).open();
            if (c.isEmpty()) continue;  // a colour that does not exist: skipped silently
            const QString nuevoCodigo = codigo + QLatin1Char(' ') + talla + QLatin1Char(' ') + color;
            const QString nuevoNombre =
                nombre + QLatin1Char(' ') + talla + QLatin1Char(' ') + c.field(QStringLiteral("DESCOLOR")).asString().trimmed();
            try {
                lib.StartTr(empresa(), tr);
                db::Query m(empresa(),
                            QStringLiteral("INSERT INTO MATERIAL (CODIGO, DESCRIP, GRUPMATID, PESO, UNIDAD, UNIMAY, GCMATID,"
                                           " TIPOIVAID, FACTOR, FACTORGLB, LINEAMATID, TIPMAT, MARCAARTID, CODUNIDADID)"
                                           " SELECT :CODIGO, :DESCRIP, GRUPMATID, PESO, UNIDAD, UNIMAY, GCMATID, TIPOIVAID,"
                                           " FACTOR, FACTORGLB, LINEAMATID, TIPMAT, MARCAARTID, CODUNIDADID"
                                           " FROM MATERIAL WHERE MATID = :MATID"),
                            &tr);
                m.bind(QStringLiteral("CODIGO"), nuevoCodigo).bind(QStringLiteral("DESCRIP"), nuevoNombre);
                m.bind(QStringLiteral("MATID"), matid);
                ejecutar(m, 3);
                db::Query id(empresa(), QStringLiteral("SELECT MATID FROM MATERIAL WHERE CODIGO = :CODIGO"), &tr);
                id.bind(QStringLiteral("CODIGO"), nuevoCodigo).open();
                db::Query s(empresa(),
                            QStringLiteral("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, COSTO, EXISTMIN, EXISTMAX, OBSERV,"
                                           " PRECIO1, PRECIO2, PRECIO3, PRECIO4, PRECIO5, DESCUENTO1, DESCUENTO2, DESCUENTO3,"
                                           " DESCUENTO4, DESCUENTO5, PRECIOM1, PRECIOM2, PRECIOM3, PRECIOM4, PRECIOM5,"
                                           " ESCALAMIN1, ESCALAMIN2, ESCALAMIN3, ESCALAMIN4, ESCALAMIN5, FACTOR1, FACTOR2,"
                                           " FACTOR3, FACTOR4, FACTOR5, POS_REDIME, POS_FACPTO, FECACT)"
                                           " SELECT :NUEVO, SUCID, 0, 0, EXISTMIN, EXISTMAX, OBSERV, PRECIO1, PRECIO2, PRECIO3,"
                                           " PRECIO4, PRECIO5, DESCUENTO1, DESCUENTO2, DESCUENTO3, DESCUENTO4, DESCUENTO5,"
                                           " PRECIOM1, PRECIOM2, PRECIOM3, PRECIOM4, PRECIOM5, ESCALAMIN1, ESCALAMIN2,"
                                           " ESCALAMIN3, ESCALAMIN4, ESCALAMIN5, FACTOR1, FACTOR2, FACTOR3, FACTOR4, FACTOR5,"
                                           " POS_REDIME, POS_FACPTO, FECACT FROM MATERIALSUC"
                                           " WHERE MATID = :MATID AND SUCID = :SUCID"),
                            &tr);
                s.bind(QStringLiteral("NUEVO"), id.field(QStringLiteral("MATID")).asInteger());
                s.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), g.gsucursal);
                ejecutar(s, 3);
                if (!lib.CommitTr(tr, false)) throw db::DbError(QStringLiteral("no se pudo grabar"));
            } catch (const db::DbError& e) {
                lib.HacerRollback(tr);
                const QString texto = e.text().toUpper();
                const bool duplicado = texto.contains(QLatin1String("UNIQUE INDEX")) ||
                                       texto.contains(QLatin1String("UNIQUE KEY")) ||
                                       texto.contains(QLatin1String("DUPLICATE VALUE"));
                WarningsFile::EscribirAdvertencia(QStringLiteral("Articulo ") + nuevoCodigo +
                                                  (duplicado ? QStringLiteral(" ya existe!!!.")
                                                             : QStringLiteral(" no se pudo crear.")));
            }
        }
    }
    const bool limpio = !g.gerror;
    WarningsFile::CerrarErroresLog(QStringLiteral("Ocurrieron Advertencias al Copiar Articulos."));
    if (limpio) ui::dialogs().information(QStringLiteral("Copia de Articulos realizada con Exito"));
    return limpio;
}

bool HerramientasArticulo::copiarArticulo(int matid, const QString& codigo, const QString& nombre)
{
    if (codigo.trimmed().isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Digitar Código del Nuevo Articulo"));
        return false;
    }
    if (nombre.trimmed().isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Digitar Descripción del Nuevo Articulo"));
        return false;
    }
    const QString columnas = QStringLiteral(
        "GRUPMATID, PESO, UNIDAD, UNIMAY, GCMATID, TIPOIVAID, FACTOR, LINEAMATID, TIPMAT, TIPSERIAL, DEPTOARTID,"
        " MARCAARTID, COLORID, MEDIDAID, CODCUMS, CONCENTRACION, REGIMVIMA, PRINCIPIOACT, NOMCOMERCIAL, PRESENTACION,"
        " CANTPRE, VOLUMEN, EMPAQUE, FECHAREGSAN, CRIESGO, FFARMACEUTICA, REGSANITARIO, CANAL, TIPOBIENID,"
        " CODIGOBIENSERVICIOID");
    const QString sucursal = QStringLiteral(
        "EXISTMIN, EXISTMAX, OBSERV, PRECIO1, PRECIO2, PRECIO3, PRECIO4, PRECIO5, PRECIOM1, PRECIOM2, PRECIOM3,"
        " PRECIOM4, PRECIOM5, DESCUENTO1, DESCUENTO2, DESCUENTO3, DESCUENTO4, DESCUENTO5, ESCALAMIN1, ESCALAMIN2,"
        " ESCALAMIN3, ESCALAMIN4, ESCALAMIN5, FACTOR1, FACTOR2, FACTOR3, FACTOR4, FACTOR5, DIVISOR1, DIVISOR2,"
        " DIVISOR3, DIVISOR4, DIVISOR5, POS_REDIME, POS_FACPTO");
    TLib& lib = Lib();
    db::Transaction& tr = GlobalC().IBCTD;
    try {
        lib.StartTr(empresa(), tr);
        db::Query m(empresa(),
                    QStringLiteral("INSERT INTO MATERIAL (CODIGO, DESCRIP, FACTORGLB, %1) SELECT :CODIGO, :DESCRIP,"
                                   " COALESCE(FACTORGLB, 1), %1 FROM MATERIAL WHERE MATID = :MATID")
                        .arg(columnas),
                    &tr);
        m.bind(QStringLiteral("CODIGO"), codigo.trimmed()).bind(QStringLiteral("DESCRIP"), nombre.trimmed());
        m.bind(QStringLiteral("MATID"), matid);
        ejecutar(m, 3);
        db::Query id(empresa(), QStringLiteral("SELECT MATID FROM MATERIAL WHERE CODIGO = :CODIGO"), &tr);
        id.bind(QStringLiteral("CODIGO"), codigo.trimmed()).open();
        const int nuevo = id.field(QStringLiteral("MATID")).asInteger();
        db::Query s(empresa(),
                    QStringLiteral("INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, COSTO, %1) SELECT :NUEVO, SUCID, 0, 0,"
                                   " %1 FROM MATERIALSUC WHERE MATID = :MATID")
                        .arg(sucursal),
                    &tr);
        s.bind(QStringLiteral("NUEVO"), nuevo).bind(QStringLiteral("MATID"), matid);
        ejecutar(s, 3);
        db::Query c(empresa(),
                    QStringLiteral("INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC, TALLAID, COLORID)"
                                   " SELECT :NUEVO, MATIDHIJO, CANTIDAD, PRECIOC, TALLAID, COLORID FROM COMBOMAT"
                                   " WHERE MATID = :MATID"),
                    &tr);
        c.bind(QStringLiteral("NUEVO"), nuevo).bind(QStringLiteral("MATID"), matid);
        ejecutar(c, 3);
        if (!lib.CommitTr(tr, false)) throw db::DbError(QStringLiteral("No se pudo grabar la copia del artículo"));
        return true;
    } catch (const db::DbError& e) {
        lib.HacerRollback(tr);
        const QString texto = e.text().toUpper();
        if (texto.contains(QLatin1String("UNIQUE")) || texto.contains(QLatin1String("DUPLICATE VALUE")))
            ui::dialogs().warning(QStringLiteral("Ya Existe un Articulo con este Código"));
        else
            ui::dialogs().error(e.text());
        return false;
    }
}

bool HerramientasArticulo::combosPermitidos(int matid)
{
    if (SettingsStore::LeeVar(QStringLiteral("COMBOSERVI")) != QLatin1String("S")) return true;
    db::Query q(empresa(), QStringLiteral("SELECT G.CODIGO FROM MATERIAL M JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID"
                                          " WHERE M.MATID = :MATID"));
    q.bind(QStringLiteral("MATID"), matid).open();
    if (!q.isEmpty() && q.field(QStringLiteral("CODIGO")).asString().trimmed().left(2) == QLatin1String("00")) return true;
    ui::dialogs().message(QStringLiteral("No puede crear Combos en este Articulo!!!"));
    return false;
}

}  // namespace qor
