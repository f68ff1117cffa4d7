#include "invoicing/document_families.h"

#include "core/services/audit_log.h"
#include "core/services/document_totals.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/services/script_events.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_rules.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/catalog.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

#include <memory>
#include <utility>

namespace qor::documentos {

using data::Dataset;

namespace {

const QString kFactura = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la factura: ");
const QString kCotizacion = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Cotización: ");
const QString kConflicto = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

Familia f(const char* dataset, const char* codcomp, const char* pregunta, const char* logBorrar, bool libera,
          const QString& aviso, const char* logEditar, const char* evento, ReglaEdicion edicion = ReglaEdicion::Completa)
{
    Familia out;
    out.dataset = QString::fromUtf8(dataset);
    out.codcomp = QString::fromUtf8(codcomp);
    out.preguntaBorrar = QString::fromUtf8(pregunta);
    out.logBorrar = QString::fromUtf8(logBorrar);
    out.liberaNumero = libera;
    out.avisoBorrado = aviso;
    out.logEditar = QString::fromUtf8(logEditar);
    out.eventoEditar = QString::fromUtf8(evento);
    out.edicion = edicion;
    return out;
}

std::vector<Familia> construirFamilias()
{
    const auto inv = ReglaEdicion::SoloRechazo;
    std::vector<Familia> v{
        f("TVentas", "FV", "Eliminar Venta", "Borrar Venta No. ", true, kFactura, "Editar Venta No. ", "EDIT_FACVTA"),
        f("TVtaRapida", "FV", "Eliminar Venta", "Borrar Venta No. ", true, kFactura, "Editar Venta No. ",
          "EDIT_FACVTA"),
        f("TDevVentas", "DV", "Eliminar Devolución en Venta", "Borrar Devolución en Venta No. ", true, kFactura,
          "Editar Devolución en Venta No. ", "EDIT_DEVVTA", ReglaEdicion::SinRechazo),
        f("TRemSalida", "RS", "Eliminar Remisión de Salida", "Borrar Remisión de Salida No. ", false, kFactura,
          "Editar Remisión de Salida No. ", "EDIT_REMSAL"),
        f("TPedVentas", "PV", "Eliminar Pedido de Venta", "Borrar Pedido de Venta No. ", false, kFactura,
          "Editar Pedido de Venta No. ", "EDIT_PEDVTA"),
        f("TCotizacion", "CT", "Eliminar Cotización", "Borrar Cotización No. ", false, kCotizacion,
          "Editar Cotización No. ", "EDIT_FACCOT"),
        f("TCompras", "FC", "Eliminar Compra", "Borrar Compras No. ", true, kFactura, "Editar Compra No. ",
          "EDIT_FACCOM"),
        f("TPedCompras", "PC", "Eliminar Pedido de Compra", "Borrar Pedido de Compra No. ", false, kFactura,
          "Editar Pedido de Compra No. ", "EDIT_PEDC"),
        f("TDevCompras", "DC", "Eliminar Devolución en Compra", "Borrar Devolución en Compra No. ", true,
          QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Devolución: "),
          "Editar Devolución en Compra No. ", "EDIT_DEVCOMPRA"),
        f("TRemEntrada", "RE", "Eliminar Remisión de Entrada", "Borrar Remisión de Entrada No. ", false, kFactura,
          "Editar Remisión de Entrada No. ", ""),
        f("TCotizaCompra", "TC", "Eliminar Cotización de Compra", "Borrar Cotización de Compra No. ", false,
          kCotizacion, "Editar Cotización de Compra No. ", "EDIT_FACCOTINV"),
        f("TConsumos", "CO", "Eliminar Consumo", "Borrar Consumo No. ", false,
          QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Consumo: "), "Editar Consumo No. ",
          "EDIT_CONSUMO", inv),
        f("TNotasInv", "NI", "Eliminar Nota de Inventario", "Borrar Nota Inv. No. ", false, {},
          "Editar Nota Inv. No. ", "EDIT_NINV", inv),
    };
    for (Familia& x : v) {
        if (x.dataset == QLatin1String("TDevCompras")) x.leeLineasTrasEvento = false;
        if (x.dataset == QLatin1String("TVentas")) x.refrescaTrasBorrar = false;
    }
    return v;
}

// A display column of a line: its calculated field, also where DEKARDEX stores a column of
// the same name (CODARTICULO, CODBARRA).
data::Field columna(Dataset& ds, const char* nombre)
{
    const QString n = QString::fromLatin1(nombre);
    for (int i = ds.fieldCount() - 1; i >= 0; --i)
        if (!ds.fieldDef(i).isData() && ds.fieldDef(i).name.compare(n, Qt::CaseInsensitive) == 0) return ds.field(i);
    return ds.field(n);
}

// The values of the row that are columns of the table: every data field after the key; an
// empty text is stored as NULL.
Valores valoresDe(Dataset& ds, const QString& tabla)
{
    db::Catalog cat(*ds.connection());
    Valores out;
    for (int i = 1; i < ds.fieldCount(); ++i) {
        const data::FieldDef& d = ds.fieldDef(i);
        if (!d.isData() || !cat.hasColumn(tabla, d.name)) continue;
        db::Value v = ds.value(i);
        if (!v.isNull() && d.type == data::FieldType::String && v.asString().trimmed().isEmpty()) v = db::Value();
        out.emplace_back(d.name.toUpper(), v);
    }
    return out;
}


void recalcularTotales(Dataset& encabezado)
{
    if (!documentTotalsAvailable() || !encabezado.active() || encabezado.isEmpty()) return;
    DocumentTotals::CalcularTotKdx(texto(encabezado, "KARDEXID"), texto(encabezado, "CODCOMP"),
                                   encabezado.field(QStringLiteral("RETFTE")).asFloat(),
                                   encabezado.field(QStringLiteral("RETIVA")).asFloat(),
                                   encabezado.field(QStringLiteral("RETICA")).asFloat(),
                                   encabezado.field(QStringLiteral("RETCREE")).asFloat());
    encabezado.refresh();
}

// --- Header ---------------------------------------------------------------------------------

void antesDeGrabarEncabezado(const Familia& fam, Dataset& ds)
{
    if (ds.state() == data::DatasetState::Insert) {
        Identidad id{ds.field(QStringLiteral("SUCID")).asInteger(), texto(ds, "CODCOMP"), texto(ds, "CODPREFIJO"),
                     texto(ds, "NUMERO")};
        const auto r = insertarEncabezado(valoresDe(ds, fam.tabla), id, fam.tabla);
        if (const auto* rechazo = std::get_if<Rechazo>(&r)) rechazar(ds, *rechazo);
        data::pressOrRun(pantallaDuena(ds) ? pantallaDuena(ds)->navegador() : nullptr, ds, data::NavButton::Cancel);
        if (!ds.sql().trimmed().isEmpty()) {
            ds.refresh();
            ds.locate(QStringLiteral("KARDEXID"), db::Value(std::get<qint64>(r)));
        }
        GlobalC().geninsert = true;
        data::silentAbort();
    }
    // an edited header is written now: a refusal keeps the row as typed and stops the save
    if (const auto r = grabarEncabezado(fam.tabla, QStringLiteral("KARDEXID"), ds.value(0), valoresDe(ds, fam.tabla)))
        rechazar(ds, *r);
}

void trasGrabarEncabezado(const Familia& fam, Dataset& ds, Dataset* lineas)
{
    const db::Value id = ds.value(0);
    const QString prefijoNumero = texto(ds, "CODPREFIJO") + texto(ds, "NUMERO");
    ds.cancelUpdates();
    ds.refresh();
    ds.locate(QStringLiteral("KARDEXID"), id);
    if (fam.edicion == ReglaEdicion::SoloRechazo && !fam.logEditar.isEmpty())
        AuditLog::AddLog(QStringLiteral("000"), fam.logEditar + prefijoNumero);
    if (fam.eventoEditar.isEmpty()) return;
    GlobalC().gFsPar1 = id.asString();
    const bool corrio = ScriptEvents::EjecutarEvento(fam.eventoEditar);
    if (corrio && fam.leeLineasTrasEvento && lineas && lineas->active()) lineas->refresh();
}

void antesDeBorrarEncabezado(const Familia& fam, Dataset& ds)
{
    if (!ui::dialogs().confirm(fam.preguntaBorrar)) {
        if (fam.refrescaTrasBorrar) enfocar(ds, QStringLiteral("DBGdDatos"));
        data::silentAbort();
    }
    BorradoEncabezado b;
    b.tabla = fam.tabla;
    b.id = ds.value(0).asLargeInt();
    b.identidad = {ds.field(QStringLiteral("SUCID")).asInteger(), texto(ds, "CODCOMP"), texto(ds, "CODPREFIJO"),
                   texto(ds, "NUMERO")};
    b.liberaNumero = fam.liberaNumero;
    b.lineaLog = fam.logBorrar;
    if (const auto error = borrarEncabezado(b)) {
        ds.cancelUpdates();
        ui::dialogs().warning(fam.avisoBorrado + *error);
        if (!fam.refrescaTrasBorrar) data::silentAbort();  // nothing was deleted: the row stays
    }
    if (!fam.refrescaTrasBorrar) return;
    ds.refresh();
    data::silentAbort();
}


// --- Lines and companions ---------------------------------------------------------------------

void trasGrabarFila(Dataset& ds)
{
    if (!guardarEnCache(ds)) {
        data::pressOrRun(pantallaDuena(ds) ? pantallaDuena(ds)->navegador() : nullptr, ds, data::NavButton::Cancel);
        return;
    }
    if (Dataset* m = ds.master()) recalcularTotales(*m);
}

// The audit line of a deletion asked for before it, written once the deletion is stored.
using LineaPendiente = std::shared_ptr<QString>;

void trasBorrarFila(Dataset& ds, const LineaPendiente& pendiente)
{
    const QString linea = pendiente ? std::exchange(*pendiente, {}) : QString();
    if (!guardarEnCache(ds)) {
        ds.refresh();
        data::silentAbort();
    }
    if (!linea.isEmpty()) AuditLog::AddLog(QStringLiteral("000"), linea);
    if (Dataset* m = ds.master()) recalcularTotales(*m);
}

// The item code the screen shows for the line, or without it the code of the line's item.
QString codigoMostrado(Dataset& lineas)
{
    const QString mostrado = columna(lineas, "codarticulo").asString().trimmed();
    if (!mostrado.isEmpty()) return mostrado;
    return RecordWriter::Lockup(texto(lineas, "MATID"), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                QStringLiteral("CODIGO"))
        .trimmed();
}

// The serials or batch of a line (DEKARDEXSELF.SERIALES), kept in vserialeli.
QString serialesDeLinea(const QString& dekardexId)
{
    QString& seriales = DatosF().vserialeli;
    seriales.clear();
    if (dekardexId.isEmpty()) return seriales;
    db::Query q(DatosF().BDActual(), QStringLiteral("SELECT SERIALES FROM DEKARDEXSELF WHERE DEKARDEXID = :ID"));
    q.bind(QStringLiteral("ID"), dekardexId.toLongLong()).open();
    if (!q.eof()) seriales = q.field(0).asString().trimmed();
    return seriales;
}

void antesDeInsertarLinea(Dataset& lineas)
{
    Dataset* m = lineas.master();
    if (!m || !m->active() || m->isEmpty()) return;
    if (const auto r = validarNuevaLinea(texto(*m, "KARDEXID"), texto(*m, "CODPREFIJO"))) rechazar(lineas, *r);
}

// A line printed to the kitchen, in restaurant dispatch mode, is deleted only with a
// supervisor's authorisation when the user lacks "XB4"; any other line after the question.
void autorizarBorrado(const OpcionesLineas& op, Dataset& lineas)
{
    const bool impresa = texto(lineas, "IMPRESO") == QLatin1String("S");
    if (op.borradoPorSentencia && impresa && GlobalF().gMostrarDespa &&
        !Permissions::Permiso(QStringLiteral("XB4"), false)) {
        const QString codigo = columna(lineas, "codarticulo").asString().trimmed();
        const QString mensaje = op.textoSupervisor.isEmpty()
                                    ? QStringLiteral("Borrar Artículo ") + codigo
                                    : QStringLiteral("Borrar Articulo ") + codigo + op.textoSupervisor;
        if (GlobalF().validaUsu(QStringLiteral("Borrar Articulo"), QStringLiteral("Contraseña"), mensaje,
                                QStringLiteral("T")))
            return;
    } else if (ui::dialogs().confirm(op.preguntaBorrar)) {
        return;
    }
    enfocar(lineas, QStringLiteral("DBGdDatos"));
    data::silentAbort();
}

// The reason of the deletion, when one is required: chosen among MOTIVODEV; none stops it.
QString motivoDeBorrado()
{
    if (!GlobalF().gPregMotEliArt) return {};
    data::QueryDataset motivos(DatosF().BDActual(), QStringLiteral("SELECT CODIGO, DESCRIPCION FROM MOTIVODEV"));
    motivos.open();
    // the picker answers its first column, the description: the reason stored is its code
    const auto elegido = SelectionLists::SeleccionarCodigo(
        motivos, QStringLiteral("Seleccione el motivo de Eliminacion"),
        {{QStringLiteral("DESCRIPCION"), QStringLiteral("descripcion")},
         {QStringLiteral("CODIGO"), QStringLiteral("Codigo")}});
    if (elegido && !elegido->isEmpty() && motivos.locate(QStringLiteral("DESCRIPCION"), db::Value(*elegido))) {
        const QString codigo = texto(motivos, "CODIGO");
        if (!codigo.isEmpty()) return codigo;
    }
    ui::dialogs().warning(QStringLiteral("No se puede eliminar Articulo,<br> no tiene motivo de eliminacion"));
    data::silentAbort();
}

void antesDeBorrarLinea(const OpcionesLineas& op, Dataset& lineas, const LineaPendiente& pendiente)
{
    Dataset* m = lineas.master();
    autorizarBorrado(op, lineas);
    const QString lineaLog =
        !m ? QString()
        : op.lineaLogBorrado
            ? op.lineaLogBorrado(*m, lineas)
            : lineaBorrado(op, codigoMostrado(lineas), serialesDeLinea(texto(lineas, "DEKARDEXID")),
                           texto(*m, "CODPREFIJO"), texto(*m, "NUMERO"));
    if (!op.borradoPorSentencia || !m) {  // deleted in the cache: applied, then logged, after the delete
        *pendiente = lineaLog;
        if (PantallaDuena* p = pantallaDuena(lineas)) p->enfocar({});
        return;
    }
    TGlobalC& g = GlobalC();
    g.gFsPar1 = texto(*m, "KARDEXID");
    g.gFsPar2 = texto(lineas, "DEKARDEXID");
    const QString respuesta = ejecutarEventoScript(QStringLiteral("FAC_BORRARART"), g.gFsPar1, g.gFsPar2);
    if (op.eventoDetiene && respuesta.trimmed().toUpper() == QLatin1String("N")) data::silentAbort();
    if (op.alDecidirBorrado) op.alDecidirBorrado(lineas);
    BorradoLinea b;
    b.motivo = motivoDeBorrado();
    b.kardexId = g.gFsPar1;
    b.dekardexId = g.gFsPar2;
    b.codcomp = texto(*m, "CODCOMP");
    b.retfte = m->field(QStringLiteral("RETFTE")).asFloat();
    b.retiva = m->field(QStringLiteral("RETIVA")).asFloat();
    b.retica = m->field(QStringLiteral("RETICA")).asFloat();
    b.retcree = m->field(QStringLiteral("RETCREE")).asFloat();
    b.usuarioAut = op.autorizaSupervisor && !DatosF().gUsuaAtoriza.isEmpty() ? DatosF().gUsuaAtoriza : g.gnomusuario;
    b.lineaLog = lineaLog;
    const db::Value id = m->value(0);
    if (borrarLinea(b)) {
        lineas.cancelUpdates();
        m->refresh();
        m->locate(QStringLiteral("KARDEXID"), id);
    }
    if (lineas.active()) lineas.refresh();
    data::silentAbort();
}

void calcularLinea(Dataset& ds, bool conValores)
{
    // only while the screen shows one document with its lines (its browse grid hidden)
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos"))) return;
    const ColumnasLinea c = columnasLinea(ds.field(QStringLiteral("MATID")).value(),
                                          ds.field(QStringLiteral("BODID")).value(), texto(ds, "TIPUND"),
                                          texto(ds, "TALLACOLOR"), conValores && GlobalF().greferencia);
    columna(ds, "codarticulo").setValue(c.codarticulo);
    columna(ds, "Nomarticulo").setValue(c.nomarticulo);
    columna(ds, "Codbodega").setValue(c.codbodega);
    columna(ds, "Nomunidad").setValue(c.nomunidad);
    columna(ds, "destalla").setValue(c.destalla);
    columna(ds, "descolor").setValue(c.descolor);
    columna(ds, "codbarra").setValue(c.codbarra);
    if (!conValores) return;
    const double cantidad = ds.field(QStringLiteral("CANLISTA")).asFloat();
    columna(ds, "VrBase").setValue(ds.field(QStringLiteral("PRECIOBASE")).asFloat() * cantidad);
    columna(ds, "VrIva").setValue(ds.field(QStringLiteral("PRECIOIVA")).asFloat() * cantidad);
}

void declararColumnasLinea(Dataset& ds, bool conValores)
{
    for (const char* n : {"codarticulo", "Nomarticulo", "Codbodega", "Nomunidad", "destalla", "descolor", "codbarra"})
        ds.addField({.name = QString::fromLatin1(n), .size = 250, .kind = data::FieldKind::Calculated});
    if (!conValores) return;
    for (const char* n : {"VrBase", "VrIva"})
        ds.addField({.name = QString::fromLatin1(n), .type = data::FieldType::Float, .kind = data::FieldKind::Calculated});
}

void enlazarDetalle(Dataset& detalle, Dataset& encabezado, const QString& tabla)
{
    detalle.setConnection(encabezado.connection());
    detalle.setSql(QStringLiteral("SELECT * FROM %1 WHERE KARDEXID = :KARDEXID").arg(tabla));
    detalle.setUpdateTable(tabla);
    detalle.setMasterByParams(encabezado, {QStringLiteral("KARDEXID")});
    detalle.afterPost = &trasGrabarFila;
}

// The question of a companion row and, once its deletion is stored, its audit line.
void enlazarBorradoCompanero(Dataset& c, Dataset& encabezado, const OpcionesLineas& op)
{
    auto pendiente = std::make_shared<QString>();
    const bool pago = c.name().contains(QLatin1String("FP"));
    c.beforeDelete = [op, pago, pendiente, &encabezado](Dataset& ds) {
        if (!ui::dialogs().confirm(pago ? op.preguntaBorrarFP : op.preguntaBorrarDto)) {
            enfocar(ds, QStringLiteral("DBGdDatos"));
            data::silentAbort();
        }
        const QString documento = texto(encabezado, "CODPREFIJO") + texto(encabezado, "NUMERO");
        if (pago && !op.textoBorrarFP.isEmpty())
            *pendiente = QStringLiteral("Borrar Forma de Pago ") +
                         RecordWriter::Lockup(texto(ds, "FORMAPAGOID"), QStringLiteral("FORMAPAGO"),
                                              QStringLiteral("FORMAPAGOID"), QStringLiteral("CODIGO"))
                             .trimmed() +
                         op.textoBorrarFP + documento;
        else if (!pago && !op.logBorrarDto.isEmpty())
            *pendiente = op.logBorrarDto + documento;
    };
    c.afterDelete = [pendiente](Dataset& ds) { trasBorrarFila(ds, pendiente); };
}

}  // namespace

void trasDesplazarEncabezado(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || DatosF().gswactivo) return;
    p->enfocar(QStringLiteral("EdBuscar"));
    p->enfocar(QStringLiteral("DBGdDatos"));
    DatosF().gswactivo = true;
}

const std::vector<Familia>& familias()
{
    static const std::vector<Familia> v = construirFamilias();
    return v;
}

const Familia* familia(const QString& dataset)
{
    for (const Familia& x : familias())
        if (x.dataset == dataset) return &x;
    return nullptr;
}

QString lineaBorrado(const OpcionesLineas& op, const QString& codigo, const QString& seriales, const QString& prefijo,
                     const QString& numero)
{
    if (op.textoDocumento.isEmpty()) return {};
    return QStringLiteral("Borrar Artículo ") + codigo + (seriales.isEmpty() ? QString() : op.conSerial + seriales) +
           op.textoDocumento + prefijo + numero;
}

bool reglaEdicion(const Familia& fam, const QString& prefijo, const QString& numero)
{
    TGlobalC& g = GlobalC();
    if (fam.edicion != ReglaEdicion::SinRechazo && g.geninsert) {
        g.geninsert = false;
        return false;
    }
    if (fam.edicion != ReglaEdicion::SoloRechazo && !fam.logEditar.isEmpty())
        AuditLog::AddLog(QStringLiteral("000"), fam.logEditar + prefijo.trimmed() + numero.trimmed());
    return true;
}

void enlazarFamilia(const Familia& fam, Dataset& encabezado, Dataset* lineas,
                    const std::vector<Dataset*>& companeros, const OpcionesLineas& op)
{
    encabezado.setUpdateTable(fam.tabla);
    encabezado.setKeyFields(QStringLiteral("KARDEXID"));
    encabezado.beforeEdit = [&fam](Dataset& ds) {
        if (!reglaEdicion(fam, texto(ds, "CODPREFIJO"), texto(ds, "NUMERO"))) data::silentAbort();
    };
    encabezado.beforePost = [&fam](Dataset& ds) { antesDeGrabarEncabezado(fam, ds); };
    encabezado.afterPost = [&fam, lineas](Dataset& ds) { trasGrabarEncabezado(fam, ds, lineas); };
    encabezado.beforeDelete = [&fam](Dataset& ds) { antesDeBorrarEncabezado(fam, ds); };
    // the row was deleted by statement: what leaves the dataset is no change to apply
    encabezado.afterDelete = [](Dataset& ds) { ds.mergeChangeLog(); };
    encabezado.afterScroll = &trasDesplazarEncabezado;
    for (Dataset* c : companeros) {
        const QString tabla = c->name().contains(QLatin1String("FP")) ? QStringLiteral("DEKARDEXFP")
                                                                       : QStringLiteral("DEKARDEXDTO");
        enlazarDetalle(*c, encabezado, tabla);
        enlazarBorradoCompanero(*c, encabezado, op);
    }
    if (!lineas) return;
    enlazarDetalle(*lineas, encabezado, QStringLiteral("DEKARDEX"));
    const bool conValores = op.borradoPorSentencia;
    declararColumnasLinea(*lineas, conValores);
    lineas->onCalcFields = [conValores](Dataset& ds) { calcularLinea(ds, conValores); };
    if (op.limiteLineas) lineas->beforeInsert = &antesDeInsertarLinea;
    enlazarBorradoLineas(*lineas, op);
}

void enlazarBorradoLineas(Dataset& lineas, const OpcionesLineas& op)
{
    auto pendiente = std::make_shared<QString>();
    lineas.beforeDelete = [op, pendiente](Dataset& ds) { antesDeBorrarLinea(op, ds, pendiente); };
    lineas.afterDelete = [pendiente](Dataset& ds) { trasBorrarFila(ds, pendiente); };
}

bool guardarEnCache(Dataset& ds)
{
    if (ds.applyUpdates(-1) == 0) return true;
    ds.cancelUpdates();
    ui::dialogs().warning(kConflicto);
    return false;
}

Valores valoresFila(Dataset& ds, const QString& tabla)
{
    return valoresDe(ds, tabla);
}

}  // namespace qor::documentos
