#include "invoicing/api/datos_f.h"

#include <QDate>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_totals.h"
#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/stock_views.h"
#include "invoicing/barcode_datasets.h"
#include "invoicing/city_rules.h"
#include "invoicing/combo_datasets.h"
#include "invoicing/combo_line_datasets.h"
#include "invoicing/commission_certificate_datasets.h"
#include "invoicing/counter_sale_datasets.h"
#include "invoicing/document_families.h"
#include "invoicing/document_rules.h"
#include "invoicing/gps_company_datasets.h"
#include "invoicing/inventory_document_datasets.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/loyalty_points_datasets.h"
#include "invoicing/payment_form_datasets.h"
#include "invoicing/petty_cash_datasets.h"
#include "invoicing/purchase_invoice_datasets.h"
#include "invoicing/purchase_order_datasets.h"
#include "invoicing/purchase_quotation_datasets.h"
#include "invoicing/purchase_return_datasets.h"
#include "invoicing/receiving_datasets.h"
#include "invoicing/recurring_item_datasets.h"
#include "invoicing/remission_order_quotation_datasets.h"
#include "invoicing/rental_property_datasets.h"
#include "invoicing/sales_discounts.h"
#include "invoicing/sales_invoice_datasets.h"
#include "invoicing/sales_return_datasets.h"
#include "invoicing/supplier_code_datasets.h"
#include "invoicing/third_party_datasets.h"
#include "parties/api/identification_types.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

// The flags a new third party starts with "N", and the amounts it starts with 0.
const char* const kBanderasNuevo[] = {"PROVEED", "VENDED", "PORRETEN", "TOMADOR", "CONDUCTOR", "PROPIETARIO", "CLIENTE",
                                      "COBRA", "EMPLEADO", "FIADOR", "OTRO", "MOSTRADOR", "MESA"};
const char* const kValoresNuevo[] = {"VRULTCOM", "VRULTVEN", "MAXCREDCXP", "MAXCREDCXC"};

}  // namespace

db::Connection& TDatosF::BDActual() const
{
    return DatosCAux().IBCBDActual;
}

void TDatosF::DataModuleCreate()
{
    TTerceros.setConnection(&BDActual());
    TTerceros.clearDeclaredFields();
    TTerceros.addField({.name = QStringLiteral("TipoDoc"), .size = 25, .kind = data::FieldKind::Calculated});
    TTerceros.setUpdateTable(QStringLiteral("TERCEROS"));
    TTerceros.setKeyFields(QStringLiteral("NIT"));
    TTerceros.setUpdateMode(data::UpdateMode::WhereKeyOnly);  // the code identifies the row
    TTerceros.setPacketRecords(1000);
    enlazarReglas(TTerceros, {.alCrear = &TDatosF::TTercerosNewRecord,
                              .trasGrabar = [this](Dataset& ds) { TTercerosAfterPost(ds); },
                              .antesDeBorrar = [this](Dataset& ds) { TTercerosBeforeDelete(ds); },
                              .trasBorrar = [this](Dataset& ds) { TTercerosAfterDelete(ds); },
                              .calcular = &TDatosF::TTercerosCalcFields});
    TTerceros.onUpdateError = [this](Dataset& ds, const db::DbError& e, data::UpdateKind k) {
        return TTercerosUpdateError(ds, e, k);
    };
    TCiudane.setConnection(&BDActual());
    enlazarCiudades(TCiudane);
    enlazarDocumentos();
    enlazarCompras();
    // --- Sales invoice and counter sale: their own rules over the family's ---
    ventas::enlazarVentas(*this);
    ventas::enlazarVtaRapida(*this);
    // the fair discounts of the day, when the settings load or the user enters invoicing
    GlobalC().ganchosCache.actDescuentosFerias = &SalesDiscounts::ActDescuentosFerias;
    installTotalesKardex();
    enlazarVentasNoFacturas();
    // inventory documents: their own save rules over the families' bindings
    enlazarDocumentosInventario(*this);
    // stock views of an item: the running balance of the totals
    TExisBod.setConnection(&BDActual());
    for (data::ClientDataset* t : {&TTotalesMes, &TTotalesMesSuc}) {
        t->setConnection(&BDActual());
        StockViews::declararSaldos(*t);
        t->onCalcFields = &StockViews::calcularSaldos;
    }
    enlazarCombos(*this);
    enlazarCodigosBarras(*this);
    enlazarCodigosProveedor(*this);
    // --- Property rentals ---
    enlazarInmuebles(*this);
    enlazarPresuCombo(*this);
    // --- Loyalty points; the save rules of third parties through their area's hooks ---
    enlazarPuntos(*this);
    enlazarReglasTercero(*this);
}

// --- Purchase documents: their own rules over the shared ones ------------------------------
void TDatosF::enlazarCompras()
{
    enlazarFacturaCompra(*this);
    enlazarPedidoCompra(*this);
    enlazarCotizacionCompra(*this);
    enlazarDevolucionCompra(*this);
    enlazarRecepcion(*this);
}

void TDatosF::enlazarDocumentos()
{
    using documentos::familia;
    using documentos::OpcionesLineas;
    const auto enCache = [](const char* pregunta, const char* documento) {
        return OpcionesLineas{.preguntaBorrar = QString::fromUtf8(pregunta),
                              .textoDocumento = QString::fromUtf8(documento)};
    };
    const QString retencion = QStringLiteral("Eliminar  Retención ");
    OpcionesLineas venta{.borradoPorSentencia = true, .limiteLineas = true,
                         .preguntaBorrar = QStringLiteral("Eliminar Artículo de la Venta"),
                         .textoDocumento = QStringLiteral(" en Venta No. "),
                         .preguntaBorrarFP = QStringLiteral("Eliminar Forma de Pago de la Venta"),
                         .preguntaBorrarDto = retencion};
    OpcionesLineas devolucion = enCache("Eliminar Artículo de Devolución en Venta", " en Devolución en Venta No. ");
    devolucion.preguntaBorrarFP = QStringLiteral("Eliminar Forma de Pago de la Devolución de Venta");
    devolucion.textoBorrarFP = QStringLiteral(" en Devolución de Venta No. ");
    devolucion.preguntaBorrarDto = retencion;
    OpcionesLineas compra = enCache("Eliminar Artículo de la Compra", " en Compra No. ");
    compra.preguntaBorrarFP = QStringLiteral("Eliminar Forma de Pago de la Compra");
    compra.textoBorrarFP = QStringLiteral(" en Compra No. ");
    compra.preguntaBorrarDto = retencion;
    compra.logBorrarDto = QStringLiteral("Borrar Retención en Compra No. ");
    OpcionesLineas devCompra = enCache("Eliminar Artículo de la Devolución en Compra", " en Devolución en Compra No. ");
    devCompra.preguntaBorrarDto = retencion;
    devCompra.logBorrarDto = QStringLiteral("Borrar Retención en Dev. en Compra No. ");
    OpcionesLineas cotizaCompra = enCache("Eliminar Artículo de la Cotización", " en Cotización No. ");
    cotizaCompra.conSerial = QStringLiteral("  con lote/Serial ");
    struct Enlace {
        data::ClientDataset& encabezado;
        data::ClientDataset* lineas;
        std::vector<data::Dataset*> companeros;
        OpcionesLineas opciones;
    };
    const Enlace enlaces[] = {
        {TVentas, &TDVentas, {&TDVentasFP, &TDVentasDto}, venta},
        {TVtaRapida, &TDVtaRapida, {}, venta},
        {TDevVentas, &TDDevVentas, {&TDDevVentasFP, &TDDevVentasDto}, devolucion},
        {TRemSalida, &TDRemSalida, {},
         enCache("Eliminar Artículo de la Remisión de Salida", " en Remisión de Salida No. ")},
        {TPedVentas, &TDPedVentas, {}, enCache("Eliminar Artículo del Pedido de Venta", " en Pedido de Venta No. ")},
        {TCotizacion, &TDCotizacion, {}, enCache("Eliminar Artículo de la Cotización", " en Cotización No. ")},
        {TCompras, &TDCompras, {&TDComprasFP, &TDComprasDto}, compra},
        {TPedCompras, &TDPedCompras, {},
         enCache("Eliminar Artículo del Pedido de Compra", " en Pedido de Compra No. ")},
        {TDevCompras, &TDDevCompras, {&TDDevComprasDto}, devCompra},
        {TRemEntrada, &TDRemEntrada, {},
         enCache("Eliminar Artículos de la Remisión de Entrada", " en Remisión de Entrada No. ")},
        {TCotizaCompra, &TDCotizaCompra, {}, cotizaCompra},
        {TConsumos, &TDConsumos, {}, enCache("Eliminar Artículo del Consumo", " en Consumo No. ")},
        {TNotasInv, &TDNotasInv, {}, enCache("Eliminar Artículo de la Nota de Inventario", " en Nota Inv. No. ")},
    };
    for (const Enlace& e : enlaces) {
        e.encabezado.setConnection(&BDActual());
        documentos::enlazarFamilia(*familia(e.encabezado.name()), e.encabezado, e.lineas, e.companeros, e.opciones);
    }
}

bool TDatosF::grupovalido(const QString& codigo)
{
    return documentos::grupovalido(codigo);
}

void TDatosF::CalcularTotKdx(const QString& kardexid, const QString& codcomp, double retfte, double retiva,
                             double retica, double retcree)
{
    DocumentTotals::CalcularTotKdx(kardexid, codcomp, retfte, retiva, retica, retcree);
}

bool TDatosF::EliminarArt(const QString& dekardexid)
{
    db::UnitOfWork unidad(DatosF().BDActual(), QStringLiteral("ELIMINAR_ART"));
    if (const auto error = documentos::eliminarLinea(unidad.transaction(), dekardexid)) {
        ui::dialogs().warning(QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Artículo: ") + *error);
        return false;  // a unit of its own rolls back as it goes; an outer one stays in the caller's hands
    }
    unidad.commit();
    return true;
}

void TDatosF::CalTotNI(const QString& kardexid)
{
    db::UnitOfWork unidad(DatosF().BDActual(), QStringLiteral("TOTAL_NI"));
    CalTotNI(kardexid, unidad.transaction());
    unidad.commit();
}

void TDatosF::CalTotNI(const QString& kardexid, db::Transaction& tr)
{
    db::Query q(*tr.defaultConnection(),
                QStringLiteral("UPDATE KARDEX SET TOTAL = COALESCE((SELECT SUM(PARCOSTO) FROM DEKARDEX "
                               "WHERE KARDEXID = :ID), 0) WHERE KARDEXID = :ID"),
                &tr);
    q.bind(QStringLiteral("ID"), kardexid.trimmed().toLongLong());
    Lib().ExecSQLConReintentosOError(q, 10);
    data::Dataset& nota = DatosF().TNotasInv;
    if (nota.active()) nota.refresh();
}

void TDatosF::BuscarTC(const QString& dekardexid, const QString& matid)
{
    gtallacolor = documentos::codigoTallaColor(dekardexid, matid);
}

void TDatosF::TTercerosNewRecord(Dataset& ds)
{
    const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
    ds.field(QStringLiteral("FECHCREAC")).setValue(hoy);
    ds.field(QStringLiteral("FECHACT")).setValue(hoy);
    ds.field(QStringLiteral("TIPODOCIDEN")).setValue(QStringLiteral("C"));
    for (const char* bandera : kBanderasNuevo) ds.field(QString::fromLatin1(bandera)).setValue(QStringLiteral("N"));
    for (const char* valor : kValoresNuevo) ds.field(QString::fromLatin1(valor)).setValue(0.0);
}

void TDatosF::TTercerosCalcFields(Dataset& ds)
{
    ds.field(QStringLiteral("TipoDoc")).setValue(nombreTipoDoc(ds.field(QStringLiteral("TIPODOCIDEN")).asString().trimmed()));
}

// A posted row is stored at once; a refused one is dropped (nothing reaches the database)
// after its message.
void TDatosF::TTercerosAfterPost(Dataset& ds)
{
    nitRepetido_ = false;
    ultimoError_.clear();
    if (aplicarEnTransaccion(ds)) return;
    if (!nitRepetido_) ui::dialogs().warning(QStringLiteral("Error de reconciliación: ") + ultimoError_);
    data::silentAbort();
}

void TDatosF::TTercerosBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Tercero"));
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Borrar Tercero No. ") + ds.field(QStringLiteral("NIT")).asString());
}

void TDatosF::TTercerosAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] {
        return QStringLiteral("Tercero tiene movimiento ") + GlobalC().gMenErrorBorra +
               QStringLiteral(". No se puede Eliminar!!!");
    });
}

data::UpdateAction TDatosF::TTercerosUpdateError(Dataset&, const db::DbError& e, data::UpdateKind)
{
    ultimoError_ = e.text();
    if (e.contains(QStringLiteral("IDX_TER_NITTRI"))) {
        nitRepetido_ = true;
        ui::dialogs().warning(QStringLiteral("Nit Ya EXISTE!!!"));
    } else {
        RecordWriter::MenErrorBorra(e.text());
    }
    return data::UpdateAction::Fail;
}

// --- Sales documents that are not invoices and their satellites ----------------------------

void TDatosF::enlazarVentasNoFacturas()
{
    enlazarDevolucionesVenta(*this);
    enlazarRemisionesPedidosCotizaciones(*this);
    enlazarArticulosFacturacionAutomatica(*this);
    enlazarComisionesYCertificados(*this);
    enlazarFormasPagoEImportes(*this);
    enlazarCajaMenor(*this);
    enlazarEmpresasGPS(*this);
}

}  // namespace qor
