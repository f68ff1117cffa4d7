// The save rules of the physical counts: the header TInvFisico (FISICO) and its counted
// lines TDInvFisico (DEFISICO, holding their own serials and batch), and the datasets'
// bindings of every inventory document.

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/document_families.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_document_datasets.h"
#include "invoicing/inventory_documents_shared.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace inventario;

namespace {

const QString kConflicto = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

void TInvFisicoBeforePost(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número al Inventario Físico"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha al Inventario Físico"), QStringLiteral("EdFecha"));
    const auto bodega = bodegaDeLaSucursal(ds, QStringLiteral("EdBodega"), QStringLiteral("BODID"),
                                           QStringLiteral("Debe asignar el Código de la Bodega"),
                                           QStringLiteral("La Bodega No. %1 no existe"));
    if (const auto* x = std::get_if<Rechazo>(&bodega)) rechazar(ds, *x);
    ds.field(QStringLiteral("BODID")).setValue(std::get<int>(bodega));
    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    insertarEncabezado(ds, {.tabla = QStringLiteral("FISICO"),
                            .llave = QStringLiteral("FISICOID"),
                            .yaExiste = QStringLiteral("Número de Inv. Físico YA EXISTE !!!"),
                            .refresco = QStringLiteral("Act_MInvFisicoLookup"),
                            .lineas = &DatosF().TDInvFisico,
                            .nuevaLinea = GlobalF().gEcoArtInvFi});
}

void TDInvFisicoNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
    ds.field(QStringLiteral("CANMAT")).setValue(1.0);
    Dataset& h = DatosF().TInvFisico;
    if (ds.field(QStringLiteral("FISICOID")).isNull() && h.active())
        ds.field(QStringLiteral("FISICOID")).setValue(h.field(QStringLiteral("FISICOID")).value());
    if (PantallaDuena* p = pantallaDuena(ds)) p->fijarIndice(QStringLiteral("cmbTipund"), 0);
}

void TDInvFisicoBeforePost(Dataset& ds)
{
    const auto art = articuloTecleado(ds, false);
    if (const auto* x = std::get_if<Rechazo>(&art)) rechazar(ds, *x);
    const Articulo& a = std::get<Articulo>(art);
    ds.field(QStringLiteral("MATID")).setValue(a.matid);
    if (ds.field(QStringLiteral("CANMAT")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar la cantidad del Artículo"), QStringLiteral("EdCampo1De"));
    const double canmat = ds.field(QStringLiteral("CANMAT")).asFloat();
    if (canmat < 0)
        rechazarCampo(ds, QStringLiteral("La cantidad del Artículo no debe ser menor a 0"),
                      QStringLiteral("EdCampo1De"));
    const TGlobalF& gf = GlobalF();
    TDatosF& d = DatosF();
    if (gf.gPreciosLote || gf.gLoteTallaColor) {
        if (a.tipserial == QLatin1String("T")) ds.field(QStringLiteral("TALLACOLOR")).setValue(d.gcadlote.trimmed());
        if (a.tipserial == QLatin1String("L")) {
            ds.field(QStringLiteral("SERIALES")).setValue(d.gcadserial.trimmed().left(40));
            const QDate vence = QDate::fromString(d.gfechalote.trimmed(), QStringLiteral("MM/dd/yyyy"));
            ds.field(QStringLiteral("FECVENLOTE"))
                .setValue(vence.isValid() ? db::Value(QDateTime(vence, QTime(0, 0))) : db::Value());
        }
    }
    if (a.tipserial == QLatin1String("S")) {
        DialogosRastreo* dr = dialogosRastreo();
        const LineaRastreada l{QStringLiteral("F"),
                               ds.field(QStringLiteral("DEFISICOID")).asLargeInt(),
                               a.matid,
                               0,
                               a.codigo,
                               QStringLiteral("Seriales Artículo ") + a.codigo};
        const QString texto = limpiarSeriales(dr ? dr->seriales(l, false) : QString());
        if (auto x = contarSeriales(texto, canmat, false, QStringLiteral("EdCampo1De"))) rechazar(ds, *x);
        ds.field(QStringLiteral("NUMSERIALES")).setValue(texto.trimmed());
    }
    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    PantallaDuena* p = pantallaDuena(ds);
    qint64 id = 0;
    try {
        db::UnitOfWork u(DatosCAux().IBCBDActual, QStringLiteral("LINEA_FISICO"));
        id = insertarConLlave(ds, u.transaction(), QStringLiteral("DEFISICOID"));
        u.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        data::silentAbort();
    }
    const QString codigo = a.codigo;
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    if (d.TInvFisico.active()) d.TInvFisico.refresh();
    if (ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("DEFISICOID"), db::Value(id));
    }
    if (p) {
        p->refrescar(QStringLiteral("Act_DInvFisicoLookup"));
        const bool pos = GlobalI().gInvFisicoPOS, eco = !pos && gf.gEcoArtInvFi;
        if (pos || eco)
            p->alTerminar([&ds, p, eco, codigo] {
                if (!ds.active() || ds.state() != DatasetState::Browse) return;
                data::pressOrRun(nullptr, ds, data::NavButton::Insert);
                if (eco) p->fijarTexto(QStringLiteral("EdArticulo"), codigo);
            });
    }
    data::silentAbort();
}

void TDInvFisicoAfterPost(Dataset& ds)
{
    if (ds.applyUpdates(-1) != 0) {
        ds.cancelUpdates();
        PantallaDuena* p = pantallaDuena(ds);
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
        ui::dialogs().warning(kConflicto);
        return;
    }
    if (DatosF().TInvFisico.active()) DatosF().TInvFisico.refresh();
}

}  // namespace

void enlazarInventarioFisico(TDatosF& d)
{
    Dataset& h = d.TInvFisico;
    h.setConnection(&d.BDActual());
    h.setUpdateTable(QStringLiteral("FISICO"));
    h.setKeyFields(QStringLiteral("FISICOID"));
    h.onNewRecord = [](Dataset& ds) { ds.field(QStringLiteral("SUCID")).setValue(GlobalC().gsucursal); };
    h.beforeEdit = [](Dataset&) { rechazarEdicionUnaVez(); };
    h.beforePost = &TInvFisicoBeforePost;
    h.afterScroll = &documentos::trasDesplazarEncabezado;
    h.afterPost = [](Dataset& ds) { grabarEdicionEncabezado(ds, {}, {}, nullptr); };
    h.beforeDelete = [](Dataset& ds) {
        borrarEncabezadoPorSentencia(
            ds, {.pregunta = QStringLiteral("Eliminar Inv. Físico"),
                 .tabla = QStringLiteral("FISICO"),
                 .llave = QStringLiteral("FISICOID"),
                 .aviso = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Inventario Físico: ")});
    };
    Dataset& l = d.TDInvFisico;
    l.setConnection(&d.BDActual());
    l.setUpdateTable(QStringLiteral("DEFISICO"));
    l.setKeyFields(QStringLiteral("DEFISICOID"));
    l.onNewRecord = &TDInvFisicoNewRecord;
    l.beforePost = &TDInvFisicoBeforePost;
    l.afterPost = &TDInvFisicoAfterPost;
    enlazarBorradoLinea(l, h, QStringLiteral("Eliminar Artículo de Inv. Físico"),
                        QStringLiteral(" en Inv. Fisico No. "), QStringLiteral("DEFISICO"),
                        QStringLiteral("DEFISICOID"), QStringLiteral("FISICOID"), {});
    l.onCalcFields = [&d](Dataset& ds) { calcularLinea(ds, d.TInvFisico.field(QStringLiteral("BODID")).value()); };
}

void enlazarDocumentosInventario(TDatosF& d)
{
    enlazarNotasInventario(d);
    enlazarConsumos(d);
    enlazarTraslados(d);
    enlazarInventarioFisico(d);
}

void abrirLineasInventario(Dataset& lineas, Dataset& encabezado)
{
    const QString llave = encabezado.fieldDef(0).name.toUpper();
    const QString tabla = llave == QLatin1String("TRASLAID")   ? QStringLiteral("DETRASLA")
                          : llave == QLatin1String("FISICOID") ? QStringLiteral("DEFISICO")
                                                               : QStringLiteral("DEKARDEX");
    lineas.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2 ORDER BY %2, DE%3")
                      .arg(tabla, llave, tabla.mid(2) + QStringLiteral("ID")));
    lineas.setMasterByParams(encabezado, {llave});
    lineas.open();
}

}  // namespace qor
