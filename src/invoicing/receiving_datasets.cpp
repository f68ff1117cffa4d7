#include "invoicing/receiving_datasets.h"

#include <QDate>
#include <QStringList>
#include <utility>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/purchase_rules_hooks.h"
#include "invoicing/document_rules.h"
#include "invoicing/purchase_header_rules.h"
#include "invoicing/purchase_order_datasets.h"
#include "platform/data/navigator.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace compras;

namespace {

// The reception record of the current remission, for users who keep one.
void actaRecepcion(Dataset& ds)
{
    if (GlobalF().galmacenadora) abrirActaRecepcion(textoDe(ds, QStringLiteral("KARDEXID")));
}

// --- Incoming remission -----------------------------------------------------------------------

const TextosCambio kCambiosRemision{
    .prefijo = {QStringLiteral("Cambia prefijo de la Remisión de Entrada No. "), true, QStringLiteral(" de ")},
    .numero = {QStringLiteral("Cambia Número de la Remisión de Entrada de ")},
    .proveedor = {QStringLiteral("Cambia Proveedor de la Remisión de Entrada No. "), true, QStringLiteral(" de nit ")},
    .vendedor = {QStringLiteral("Cambia Vendedor de la Remisión de Entrada No. "), true, QStringLiteral(" de nit ")},
    .formaPago = {QStringLiteral("Cambia Forma de Pago de la Remisión de Entrada No. "), true, QStringLiteral(" de ")},
    .fecha = {QStringLiteral("Cambia Fecha de la Remisión de Entrada No. "), true, QStringLiteral(" de ")}};

void TRemEntradaBeforePost(Dataset& ds, const Dataset::Event& grabarEdicion)
{
    TGlobalC& g = GlobalC();
    const bool nuevo = ds.state() == DatasetState::Insert;
    rechazarSiAsentado(ds, ds, QStringLiteral("Remisión de Entrada asentada. No se puede modificar."));
    validarPrefijo(ds, QStringLiteral("Debe asignar un prefijo a la Remisión de Entrada"),
                   QStringLiteral("Prefijo de Remisión de Entrada NO ES VALIDO!!!"));
    validarCentro(ds, QStringLiteral("Debe asignar el Centro de Costo a la Compra"));
    validarArea(ds, QStringLiteral("Debe asignar el Area Administrativa a la Nota de Inventario"));
    validarPrefijoPermitido(ds);
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Remisión de Entrada"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Remisión de Entrada"), kEdFecha);

    // an opening remission keeps "00"; any other takes its month, a new one the current
    // period's exactly (so none is saved in the closing period)
    const QDate fecha = ds.field(QStringLiteral("FECHA")).asDate();
    const QString mes = mesDe(fecha);
    const bool inicial = g.gperiodo.trimmed() == QLatin1String("00");
    if (nuevo) {
        if (!inicial && mes != g.gperiodo.trimmed())
            rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), kEdFecha);
        ds.field(QStringLiteral("PERIODO")).setValue(inicial ? QStringLiteral("00") : mes);
    } else if (textoDe(ds, QStringLiteral("PERIODO")) != QLatin1String("00")) {
        ds.field(QStringLiteral("PERIODO")).setValue(mes);
    }
    if (textoDe(ds, QStringLiteral("PERIODO")) == QLatin1String("00") && fecha.year() >= g.ganofis.trimmed().toInt())
        rechazarCampo(ds, QStringLiteral("Para Remisiones del Periodo Inicial sólo se permiten fecha de años anteriores"),
                      kEdFecha);
    if (!inicial) validarAnoFiscal(ds);

    validarTercero(ds, kEdProveedor, QStringLiteral("CLIENTE"), QStringLiteral("Proveedor NO EXISTE!!!"));
    if (SettingsStore::LeeVar(QStringLiteral("GREMLISTPRE")).trimmed() == QLatin1String("S") &&
        RecordWriter::Lockup(textoDe(ds, QStringLiteral("CLIENTE")), QStringLiteral("TERCEROS"), QStringLiteral("TERID"),
                             QStringLiteral("LISTAPRECIOINV"))
            .trimmed()
            .isEmpty())
        rechazarCampo(ds, QStringLiteral("El Proveedor no tiene Lista de Precios de Compra"), kEdProveedor);
    validarTercero(ds, kEdVendedor, QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor NO EXISTE!!!"));
    if (textoDe(ds, QStringLiteral("FORMAPAGO")) != QLatin1String("CO")) {
        if (ds.field(QStringLiteral("FECVENCE")).isNull())
            rechazarCampo(ds, QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen"));
    } else {
        validarBanco(ds);
    }

    if (!nuevo) {
        const QStringList lineas = cambios(ds, DatosF().gremEntrada, kCambiosRemision);
        RecordWriter::ValidaUpdate(ds);
        grabarEdicion(ds);
        for (const QString& l : lineas) auditar(l);
        return;
    }
    g.geninsert = true;
    const auto id = insertarEncabezado(ds, QStringLiteral("Número de Remisión de Entrada YA EXISTE !!!"),
                                       QStringLiteral("Insertar Remisión de Entrada No. ") +
                                           textoDe(ds, QStringLiteral("CODPREFIJO")) + textoDe(ds, QStringLiteral("NUMERO")));
    if (id) {
        mostrarInsertado(ds, *id);
        refrescar(ds, QStringLiteral("Act_MRemEntLookup"));
        lineaAutomatica(DatosF().TDRemEntrada);
    }
    actaRecepcion(ds);
    data::silentAbort();
}

// --- Warehouse entry ----------------------------------------------------------------------------

QString numeroEntrada()
{
    return textoDe(DatosF().TEntAlma, QStringLiteral("NUMERO"));
}

void TEntAlmaBeforePost(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Entrada de Almacén"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Entrada de Almacén"), kEdFecha);
    const Codigo proveedor = codigoTecleado(ds, kEdProveedor, QStringLiteral("PROVEEDOR"), QStringLiteral("TERCEROS"),
                                            QStringLiteral("NIT"), QStringLiteral("TERID"));
    if (proveedor.codigo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un Proveedor a la Entrada de Almacén"), kEdProveedor);
    const bool nuevo = ds.state() == DatasetState::Insert;
    PantallaDuena* p = pantallaDuena(ds);
    const bool periodoActual = !p || p->texto(QStringLiteral("cmbPeriodo")) != QLatin1String("Todos los Periodos");
    const QString mes = mesDe(ds.field(QStringLiteral("FECHA")).asDate());
    if (nuevo && periodoActual && mes != mesDelPeriodo())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), kEdFecha);
    ds.field(QStringLiteral("PERIODO")).setValue(mes);
    validarAnoFiscal(ds);
    if (proveedor.id.isEmpty()) rechazarCampo(ds, QStringLiteral("Tercero NO Existe"), kEdProveedor);
    ds.field(QStringLiteral("PROVEEDOR")).setValue(proveedor.id.toInt());
    if (!nuevo) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    if (insertarFila(ds, QStringLiteral("ENTALMAID"))) {
        auditar(QStringLiteral("Insertar Entrada de Almacén No. ") + numero);
        refrescar(ds, QStringLiteral("ActualizaLookup"));
    }
    GlobalC().geninsert = true;
    lineaAutomatica(DatosF().TDEntAlma);
    data::silentAbort();
}

void TEntAlmaAfterPost(Dataset& ds)
{
    const db::Value id = ds.field(QStringLiteral("ENTALMAID")).value();
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    if (!RecordWriter::Grabar(ds, QStringLiteral("ENTALMA"))) return;
    ds.locate(QStringLiteral("ENTALMAID"), id);
    auditar(QStringLiteral("Editar Entrada de Almacén No. ") + numero);
}

void TEntAlmaBeforeDelete(Dataset& ds)
{
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Entrada de Almacén"))) {
        if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar(QStringLiteral("DBGdDatos"));
        data::silentAbort();
    }
    documentos::BorradoEncabezado b;
    b.tabla = QStringLiteral("ENTALMA");
    b.columnaClave = QStringLiteral("ENTALMAID");
    b.id = ds.field(QStringLiteral("ENTALMAID")).asLargeInt();
    b.identidad.numero = textoDe(ds, QStringLiteral("NUMERO"));
    b.lineaLog = QStringLiteral("Borrar Entrada de Almacén No. ");
    if (const auto error = documentos::borrarEncabezado(b)) {
        ds.cancelUpdates();
        ui::dialogs().warning(QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Entrada de Almacén: ") + *error);
    }
    ds.refresh();
    data::silentAbort();
}

void TDEntAlmaBeforePost(Dataset& ds)
{
    const Codigo art = articuloTecleado(ds);
    if (ds.field(QStringLiteral("CANTIDAD")).asFloat() == 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar la Cantidad del artículo"), QStringLiteral("DBCantidad"));
    validarBodega(ds);
    if (ds.state() != DatasetState::Insert) {
        const QString guardado = RecordWriter::Lockup(textoDe(ds, QStringLiteral("DENTALMAID")), QStringLiteral("DENTALMA"),
                                                      QStringLiteral("DENTALMAID"), QStringLiteral("MATID"))
                                     .trimmed();
        if (guardado != art.id) ds.field(QStringLiteral("NUMPEDIDO")).clear();
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    if (insertarFila(ds, QStringLiteral("DENTALMAID"))) {
        auditar(QStringLiteral("Insertar Artículo en Entrada de Almacén No. ") + numeroEntrada());
        refrescar(ds, QStringLiteral("ActualizaLookupDe"));
        lineaAutomatica(ds);
    }
    data::silentAbort();
}

void TDEntAlmaAfterPost(Dataset& ds)
{
    if (aplicarEnTransaccion(ds)) {
        auditar(QStringLiteral("Editar Artículo en Entrada de Almacén No.") + numeroEntrada());
        return;
    }
    navegar(ds, data::NavButton::Cancel);
    ui::dialogs().warning(kConflicto);
}

void TDEntAlmaBeforeDelete(Dataset& ds)
{
    const bool si = ui::dialogs().confirm(QStringLiteral("Eliminar Artículo de Entrada de Almacén"));
    if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar({});
    if (!si) data::silentAbort();
}

void TDEntAlmaAfterDelete(Dataset& ds)
{
    if (!aplicarBorradoSuave(ds)) {
        ui::dialogs().warning(kConflicto);
        data::silentAbort();
    }
    auditar(QStringLiteral("Borrar Artículo en Entrada de Almacén No. ") + numeroEntrada());
}

void TDEntAlmaCalcFields(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || p->marcado(QStringLiteral("DBGdDatos"))) return;
    if (ds.field(QStringLiteral("MATID")).isNull() || ds.field(QStringLiteral("BODID")).isNull()) return;
    try {
        const documentos::ColumnasLinea c =
            documentos::columnasLinea(ds.field(QStringLiteral("MATID")).value(), ds.field(QStringLiteral("BODID")).value(),
                                      textoDe(ds, QStringLiteral("TIPUND")), QString(), false);
        ds.field(QStringLiteral("codigo")).setValue(c.codarticulo);
        ds.field(QStringLiteral("descrip")).setValue(c.nomarticulo);
        ds.field(QStringLiteral("Codbodega")).setValue(c.codbodega);
        ds.field(QStringLiteral("Nomunidad")).setValue(c.nomunidad);
    } catch (const std::exception&) {
        // the grid shows the fields as they were
    }
}

}  // namespace

void abrirEntradasAlmacen(Dataset& ds, bool periodoActual)
{
    const TGlobalC& g = GlobalC();
    ds.close();
    ds.setSql(QStringLiteral("SELECT e.*, t.nit, t.nombre FROM ENTALMA e, TERCEROS t WHERE t.terid = e.proveedor "
                             "AND e.sucid = :SUCID") +
              (periodoActual ? QStringLiteral(" AND e.periodo = :PERIODO") : QString()) +
              QStringLiteral(" ORDER BY e.numero"));
    ds.clearParams();
    ds.bind(QStringLiteral("SUCID"), g.gsucursal);
    if (periodoActual) ds.bind(QStringLiteral("PERIODO"), g.gperiodo);
    ds.open();
    Dataset& lineas = DatosF().TDEntAlma;
    if (!lineas.active()) lineas.open();
}

void enlazarRecepcion(TDatosF& f)
{
    Dataset& r = f.TRemEntrada;
    enlazarEncabezado(
        r,
        [](Dataset& ds) {
            nuevoEncabezado(ds, QStringLiteral("RE"), GlobalF().gPrefijoRE, {"EdNitTer", "EdNitTer2", "EdBanco"});
            ds.field(QStringLiteral("FACTORCONV")).setValue(1.0);
        },
        &f.gremEntrada, &TRemEntradaBeforePost);
    r.afterPost = [compartida = r.afterPost](Dataset& ds) {
        compartida(ds);
        actaRecepcion(ds);
    };

    Dataset& rl = f.TDRemEntrada;
    using R = TDatosFAuxInv;
    rl.onNewRecord = reglaInstalada(&R::TDRemEntradaNewRecord, [](Dataset& ds) { lineaNueva(ds, QStringLiteral("1")); });
    rl.beforeEdit = reglaInstalada(&R::TDRemEntradaBeforeEdit, [](Dataset&) {});
    rl.beforePost = reglaInstalada(&R::TDRemEntradaBeforePost);
    rl.afterPost = reglaInstalada(&R::TDRemEntradaAfterPost, rl.afterPost);
    rl.beforeDelete = reglaInstalada(&R::TDRemEntradaBeforeDelete, rl.beforeDelete);
    rl.afterDelete = reglaInstalada(&R::TDRemEntradaAfterDelete, rl.afterDelete);
    rl.onCalcFields = reglaInstalada(&R::TDRemEntradaCalcFields, rl.onCalcFields);

    Dataset& e = f.TEntAlma;
    e.setConnection(&f.BDActual());
    e.setUpdateTable(QStringLiteral("ENTALMA"));
    e.setKeyFields(QStringLiteral("ENTALMAID"));
    e.onNewRecord = [](Dataset& ds) { ds.field(QStringLiteral("SUCID")).setValue(GlobalC().gsucursal); };
    e.beforeEdit = [](Dataset&) {
        if (std::exchange(GlobalC().geninsert, false)) data::silentAbort();
    };
    e.beforePost = &TEntAlmaBeforePost;
    e.afterPost = &TEntAlmaAfterPost;
    e.beforeDelete = &TEntAlmaBeforeDelete;
    e.afterDelete = r.afterDelete;  // the row was deleted by statement
    e.afterScroll = r.afterScroll;

    Dataset& l = f.TDEntAlma;
    l.setConnection(&f.BDActual());
    l.setSql(QStringLiteral("SELECT * FROM DENTALMA WHERE ENTALMAID = :ENTALMAID ORDER BY DENTALMAID"));
    l.setUpdateTable(QStringLiteral("DENTALMA"));
    l.setKeyFields(QStringLiteral("DENTALMAID"));
    l.setMasterByParams(e, {QStringLiteral("ENTALMAID")});
    for (const auto& [nombre, largo] : {std::pair{"codigo", 25}, {"descrip", 250}, {"Codbodega", 6}, {"Nomunidad", 3}})
        l.addField({.name = QString::fromLatin1(nombre), .size = largo, .kind = data::FieldKind::Calculated});
    l.onNewRecord = [](Dataset& ds) {
        ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
        if (Dataset* m = ds.master(); m && m->active())
            ds.field(QStringLiteral("ENTALMAID")).setValue(m->field(QStringLiteral("ENTALMAID")).value());
    };
    l.beforePost = &TDEntAlmaBeforePost;
    l.afterPost = &TDEntAlmaAfterPost;
    l.beforeDelete = &TDEntAlmaBeforeDelete;
    l.afterDelete = &TDEntAlmaAfterDelete;
    l.onCalcFields = &TDEntAlmaCalcFields;
}

}  // namespace qor
