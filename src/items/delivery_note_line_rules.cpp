// The save rules of the delivery notes' lines (TDatosI.TDNotaEntrega): the checks of item,
// warehouse, unit and quantity, the serials, batch or size and colour of a tracked item, a
// new line written with the key the database returns, and the audit of edits and deletions.

#include <QStringList>

#include "core/lib/lib.h"
#include "core/lib/lib_text.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/size_colour_variants.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/api/item_tracking_dialogs.h"
#include "items/delivery_note_rules.h"
#include "items/document_rule_helpers.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {


db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString notaActual()
{
    Dataset& h = DatosI().TNotaEntrega;
    return textoDe(h, QStringLiteral("CODPREFIJO")) + textoDe(h, QStringLiteral("NUMERO"));
}

void refrescarNota()
{
    Dataset& h = DatosI().TNotaEntrega;
    if (!h.active()) return;
    const db::Value id = h.field(QStringLiteral("KARDEXID")).value();
    h.refresh();
    h.locate(QStringLiteral("KARDEXID"), id);
}

// The serial text and batch expiry of a tracked line, checked; TALLACOLOR set for a size and
// colour item.
struct Rastreo {
    QString seriales;
    db::Value vence;
};

Rastreo rastrear(Dataset& ds, const QString& codigo, const QString& tipserial)
{
    TDatosI& d = DatosI();
    Rastreo r;
    ds.field(QStringLiteral("TALLACOLOR")).clear();
    if (!GlobalF().gPreciosLote && tipserial != QLatin1String("L")) return r;
    if (tipserial == QLatin1String("S")) {
        QString texto = pedirSeriales(QStringLiteral("K"), textoDe(ds, QStringLiteral("DEKARDEXID")),
                                      QStringLiteral("Seriales Artículo ") + codigo);
        texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        const QStringList cuenta = LibText::nelem(texto, 40).split(QLatin1Char(';'));
        const double canmat = ds.field(QStringLiteral("CANMAT")).asFloat();
        if (cuenta.value(0).toDouble() != canmat)
            rechazarCampo(ds,
                          QStringLiteral("La Cantidad de Seriales (%1) no es la misma Cantidad del Artículo (%2)")
                              .arg(cuenta.value(0), QString::number(canmat)),
                          QStringLiteral("DBCantidad"));
        if (cuenta.value(1).toInt() > 0)
            rechazarCampo(ds,
                          QStringLiteral("La longitud de los seriales no debe ser mayor a 40 caracteres.\n\nHay ") +
                              cuenta.value(1) + QStringLiteral(" Serial(es) mayor(es) a 40 caracteres"),
                          QStringLiteral("DBCantidad"));
        r.seriales = texto.trimmed();
    } else if (tipserial == QLatin1String("L")) {
        if (!reiniciarLotes())
            rechazarCampo(ds, QStringLiteral("El Artículo maneja Lote!!! por favor verificar el Administrador del sistema."),
                          QStringLiteral("EdArticulo"));
        r.seriales = std::exchange(d.gcadserial, {}).trimmed();
        const QString fecha = std::exchange(d.gfechalote, {}).trimmed();
        if (!fecha.isEmpty() && fecha != QLatin1String("/  /")) r.vence = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
        if (r.seriales.isEmpty() || r.seriales == QLatin1String("/  /"))
            rechazarCampo(ds, QStringLiteral("Debe asignar el Número del Lote del Artículo"), QStringLiteral("EdArticulo"));
    } else if (tipserial == QLatin1String("T")) {
        r.seriales = d.gcadlote.trimmed();
        if (!SizeColourVariants::ExisTallaColor(r.seriales, {}, ds.field(QStringLiteral("MATID")).asInteger()))
            data::silentAbort();
        ds.field(QStringLiteral("TALLACOLOR")).setValue(r.seriales);
    }
    return r;
}

// The line's extension row takes its serials (created when there is text to keep).
void guardarSeriales(db::Transaction& tr, int dekardexid, const Rastreo& r, const QString& codigo, QStringList& auditoria)
{
    db::Query upd(empresa(),
                  QStringLiteral("UPDATE DEKARDEXSELF SET SERIALES = :SERIALES, FECVENLOTE = :VENCE WHERE DEKARDEXID = :ID"),
                  &tr);
    upd.bind(QStringLiteral("SERIALES"), r.seriales).bind(QStringLiteral("VENCE"), r.vence).bind(QStringLiteral("ID"), dekardexid);
    if (!Lib().ExecSQLConReintentos(upd, 10)) throw db::DbError(kOtroUsuarioLinea);
    if (upd.rowsAffected() == 0) {
        if (r.seriales.isEmpty()) return;
        db::Query ins(empresa(), QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES, FECVENLOTE) VALUES (:ID, "
                                                ":SERIALES, :VENCE)"),
                      &tr);
        ins.bind(QStringLiteral("ID"), dekardexid).bind(QStringLiteral("SERIALES"), r.seriales).bind(QStringLiteral("VENCE"), r.vence);
        if (!Lib().ExecSQLConReintentos(ins, 10)) throw db::DbError(kOtroUsuarioLinea);
    }
    if (!r.seriales.isEmpty())
        auditoria << QStringLiteral("Insertar Lote/Serial ") + r.seriales + QStringLiteral(" del Artículo ") + codigo +
                         QStringLiteral(" en Nota de Entrega No. ") + notaActual();
}

}  // namespace

void TDNotaEntregaNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("PRIORIDAD")).setValue(QStringLiteral("4"));
    ds.field(QStringLiteral("CANLISTA")).setValue(1.0);
    Dataset& h = DatosI().TNotaEntrega;
    if (ds.field(QStringLiteral("KARDEXID")).isNull() && h.active())
        ds.field(QStringLiteral("KARDEXID")).setValue(h.field(QStringLiteral("KARDEXID")).value());
}

void TDNotaEntregaBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString codigo = articuloTecleado(ds, p);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Código del Artículo"), QStringLiteral("EdArticulo"));
    db::Query art(empresa(), QStringLiteral("SELECT M.MATID, M.FACTOR, S.INACTIVO, M.TIPSERIAL, G.CODIGO, S.MATID "
                                            "FROM MATERIAL M LEFT JOIN MATERIALSUC S ON S.MATID = M.MATID AND S.SUCID = :SUCID "
                                            "LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID WHERE M.CODIGO = :CODIGO"));
    art.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).bind(QStringLiteral("CODIGO"), codigo).open();
    if (art.eof())
        rechazarCampo(ds, QStringLiteral("El Artículo No. ") + codigo + QStringLiteral(" no existe"), QStringLiteral("EdArticulo"));
    if (art.field(2).asString().trimmed() == QLatin1String("S"))
        rechazarCampo(ds, QStringLiteral("Artículo Inactivo. No permite Movimientos "), QStringLiteral("EdArticulo"));
    ds.field(QStringLiteral("MATID")).setValue(art.field(0));

    const QString bodega = textoTecleado(ds, p, QStringLiteral("EdBodega"), QStringLiteral("BODID"));
    if (bodega.isEmpty() && GlobalF().gBodFija)
        rechazarCampo(ds, QStringLiteral("Debe Configurar Bodega Predeterminada en Parametros de Usuario"),
                      QStringLiteral("EdArticulo"));
    if (bodega.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Código de la Bodega"), QStringLiteral("EdBodega"));
    const QString bodid = p ? RecordWriter::Lockup(bodega, QStringLiteral("BODEGA"), QStringLiteral("CODIGO"), QStringLiteral("BODID"))
                            : RecordWriter::Lockup(bodega, QStringLiteral("BODEGA"), QStringLiteral("BODID"), QStringLiteral("BODID"));
    if (bodid.isEmpty())
        rechazarCampo(ds, QStringLiteral("La Bodega No. ") + bodega + QStringLiteral(" no existe"), QStringLiteral("EdBodega"));
    ds.field(QStringLiteral("BODID")).setValue(bodid.toInt());

    if (textoDe(ds, QStringLiteral("TIPUND")) == QLatin1String("M") && art.field(1).isNull())
        rechazarCampo(ds, QStringLiteral("El articulo no tiene factor para unidad mayor"), QStringLiteral("cmbTipund"));
    // an item of a "00" group (services) may go negative; one without a row of the branch may not
    const bool grupo00 = !art.field(5).isNull() && art.field(4).asString().trimmed().startsWith(QLatin1String("00"));
    if (!ds.field(QStringLiteral("CANLISTA")).isNull() && !grupo00 && ds.field(QStringLiteral("CANLISTA")).asFloat() < 0)
        rechazarCampo(ds, QStringLiteral("La cantidad del Artículo no debe ser menor a 0"), QStringLiteral("DBCantidad"));

    const Rastreo r = rastrear(ds, codigo, art.field(3).asString().trimmed());
    const bool nuevo = ds.state() == DatasetState::Insert;
    QStringList auditoria;
    int id = ds.field(QStringLiteral("DEKARDEXID")).asInteger();
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("LINEANOTA"));
        if (nuevo) {
            id = insertarConLlave(ds, u.transaction(), QStringLiteral("DEKARDEXID"));
            auditoria << QStringLiteral("Insertar Artículo ") + codigo + QStringLiteral(" en Nota de Entrega No. ") + notaActual();
        }
        guardarSeriales(u.transaction(), id, r, codigo, auditoria);
        u.commit();
    } catch (const db::DbError& e) {
        if (nuevo) avisarErrorAlInsertar(e);
        else ui::dialogs().warning(e.text());
        data::silentAbort();
    }
    for (const QString& linea : auditoria) auditar(linea);
    if (!nuevo) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    data::pressOrRun(nullptr, ds, data::NavButton::Cancel);
    refrescarNota();
    ds.refresh();
    ds.locate(QStringLiteral("DEKARDEXID"), id);
    if (p) p->refrescar(QStringLiteral("Act_DNotaEntregaLookup"));
    siguienteLinea(ds, p);
    data::silentAbort();
}

void TDNotaEntregaAfterPost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!aplicarEnTransaccion(ds)) {
        ui::dialogs().warning(kOtroUsuarioLinea);
        return;
    }
    auditar(QStringLiteral("Editar Artículo ") + articuloTecleado(ds, p) + QStringLiteral(" en Nota de Entrega No.") +
            notaActual());
    refrescarNota();
}

void TDNotaEntregaBeforeDelete(Dataset& ds)
{
    confirmarBorradoLinea(ds, QStringLiteral("Eliminar Artículo de Nota de Entrega"),
                          QStringLiteral("Nota de Entrega No. ") + notaActual());
}

void TDNotaEntregaAfterDelete(Dataset& ds)
{
    borrarLinea(ds);
    refrescarNota();
}

void TDNotaEntregaCalcFields(Dataset& ds)
{
    const std::optional<QString> tipserial = camposArticuloBodega(ds, QStringLiteral("nomunidad"));
    if (!tipserial) return;
    QString talla, color, barra;
    try {
        if (*tipserial == QLatin1String("T")) {
            // the variant is the first four characters of the line's serial text
            db::Query v(empresa(), QStringLiteral("SELECT D.CODBARRA, T.DESTALLA, C.DESCOLOR FROM DEKARDEXSELF S "
                                                  "JOIN DEMATBARRA D ON D.MATID = :MATID "
                                                  "JOIN TALLA T ON T.TALLAID = D.TALLAID JOIN COLOR C ON C.COLORID = D.COLORID "
                                                  "WHERE S.DEKARDEXID = :ID AND T.CODTALLA = SUBSTRING(S.SERIALES FROM 1 FOR 2) "
                                                  "AND C.CODCOLOR = SUBSTRING(S.SERIALES FROM 3 FOR 2)"));
            v.bind(QStringLiteral("MATID"), ds.field(QStringLiteral("MATID")).value())
                .bind(QStringLiteral("ID"), ds.field(QStringLiteral("DEKARDEXID")).value())
                .open();
            if (!v.eof()) {
                barra = v.field(0).asString();
                talla = v.field(1).asString();
                color = v.field(2).asString();
            }
        }
    } catch (const std::exception&) {
        return;  // the grid shows the fields as they were
    }
    ds.field(QStringLiteral("destalla")).setValue(talla);
    ds.field(QStringLiteral("descolor")).setValue(color);
    ds.field(QStringLiteral("codbarra")).setValue(barra.left(15));
}

}  // namespace qor
