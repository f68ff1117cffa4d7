#include "invoicing/purchase_quotation_datasets.h"

#include <QStringList>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/purchase_header_rules.h"
#include "invoicing/purchase_order_datasets.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace compras;

namespace {

Dataset& encabezado()
{
    return DatosF().TCotizaCompra;
}

QString documento()
{
    return textoDe(encabezado(), QStringLiteral("CODPREFIJO")) + textoDe(encabezado(), QStringLiteral("NUMERO"));
}

// The change lines of an edited quotation, from the row's values as read and as edited.
QStringList cambiosCotizacion(Dataset& ds)
{
    const auto antes = [&](const char* c) { return ds.field(QString::fromLatin1(c)).oldValue().asString().trimmed(); };
    const auto ahora = [&](const char* c) { return textoDe(ds, QString::fromLatin1(c)); };
    const auto nit = [](const QString& terid) {
        return RecordWriter::Lockup(terid, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NIT")).trimmed();
    };
    const QString ref = antes("CODCOMP") + QLatin1Char('-') + antes("CODPREFIJO") + QLatin1Char(' ') + antes("NUMERO");
    QStringList l;
    if (antes("CODPREFIJO") != ahora("CODPREFIJO"))
        l << QStringLiteral("Cambia Prefijo de la Cotización de Compra No. ") + ref + QStringLiteral("(de ") +
                 antes("CODPREFIJO") + QStringLiteral(" a ") + ahora("CODPREFIJO");
    if (antes("NUMERO") != ahora("NUMERO"))
        l << QStringLiteral("Cambia Número de la Cotización de CompraNo. ") + ref + QStringLiteral("( de ") + antes("NUMERO") +
                 QStringLiteral(" a ") + ahora("NUMERO") + QLatin1Char(')');
    if (antes("CLIENTE") != ahora("CLIENTE"))
        l << QStringLiteral("Cambia Cliente de la Cotización No. ") + ref + QStringLiteral(" de nit ") + nit(antes("CLIENTE")) +
                 QStringLiteral(" a nit ") + nit(ahora("CLIENTE"));
    if (antes("VENDEDOR") != ahora("VENDEDOR"))
        l << QStringLiteral("Cambia Vendedor de la Cotización No.No. ") + ref + QStringLiteral(" de nit ") +
                 nit(antes("VENDEDOR")) + QStringLiteral(" a nit ") + nit(ahora("VENDEDOR"));
    if (antes("FORMAPAGO") != ahora("FORMAPAGO"))
        l << QStringLiteral("Cambia Forma de Pago de la Cotización No. No. ") + ref + QStringLiteral(" de ") +
                 antes("FORMAPAGO") + QStringLiteral(" a ") + ahora("FORMAPAGO");
    return l;
}

void TCotizaCompraBeforePost(Dataset& ds, const Dataset::Event& grabarEdicion)
{
    const bool nuevo = ds.state() == DatasetState::Insert;
    validarPrefijo(ds, QStringLiteral("Debe asignar un prefijo a la Cotización de Compra"),
                   QStringLiteral("Prefijo de Cotización NO ES VALIDO!!!"));
    validarPrefijoPermitido(ds, false);
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Cotización"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Cotización"), kEdFecha);
    const QString mes = mesDe(ds.field(QStringLiteral("FECHA")).asDate());
    if (nuevo && mes != mesDelPeriodo())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), kEdFecha);
    ds.field(QStringLiteral("PERIODO")).setValue(mes);
    validarAnoFiscal(ds);
    ds.field(QStringLiteral("CENID")).setValue(1);
    ds.field(QStringLiteral("AREADID")).setValue(1);
    validarTercero(ds, kEdProveedor, QStringLiteral("CLIENTE"), QStringLiteral("Cliente NO EXISTE!!!"));
    validarTercero(ds, kEdVendedor, QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor NO EXISTE!!!"));
    const QString forma = textoDe(ds, QStringLiteral("FORMAPAGO"));
    if (forma == QLatin1String("CR") && ds.field(QStringLiteral("FECVENCE")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen"));
    if (forma == QLatin1String("CO")) ds.field(QStringLiteral("BCOID")).setValue(1);

    if (!nuevo) {
        const QStringList lineas = cambiosCotizacion(ds);
        RecordWriter::ValidaUpdate(ds);
        grabarEdicion(ds);
        for (const QString& l : lineas) auditar(l);
        return;
    }
    GlobalC().geninsert = true;
    const auto id = insertarEncabezado(ds, QStringLiteral("Número de Cotización YA EXISTE !!!"),
                                       QStringLiteral("Insertar Cotización de Compra No. ") + textoDe(ds, QStringLiteral("CODPREFIJO")) +
                                           textoDe(ds, QStringLiteral("NUMERO")));
    if (!id) data::silentAbort();
    mostrarInsertado(ds, *id);
    refrescar(ds, QStringLiteral("Act_MCotizacionLookup"));
    if (evento(QStringLiteral("EDIT_FACCOTINV"), QString::number(*id))) ds.refresh();
    lineaAutomatica(DatosF().TDCotizaCompra);
    data::silentAbort();
}

// --- Lines ----------------------------------------------------------------------------------

void TDCotizaCompraBeforePost(Dataset& ds)
{
    validarArticuloPedido(ds);
    validarTasaIva(ds);
    if (ds.field(QStringLiteral("REMTOTFAC")).isNull()) ds.field(QStringLiteral("REMTOTFAC")).setValue(0.0);
    if (ds.state() != DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    const auto id = insertarFila(ds, QStringLiteral("DEKARDEXID"));
    if (!id) data::silentAbort();
    auditar(QStringLiteral("Insertar Artículo en Cotización de Compra No. ") + documento());
    recalcularTotales(encabezado());
    refrescar(ds, QStringLiteral("Act_DCotizacionLookup"));
    if (evento(QStringLiteral("EDIT_DECOTFCINV"), textoDe(encabezado(), QStringLiteral("KARDEXID")), QString::number(*id))) {
        ds.refresh();
        recalcularTotales(encabezado());
    }
    lineaAutomatica(ds);
    data::silentAbort();
}

void TDCotizaCompraAfterPost(Dataset& ds)
{
    const QString id = textoDe(ds, QStringLiteral("DEKARDEXID"));
    if (aplicarEnTransaccion(ds)) {
        auditar(QStringLiteral("Editar Artículo en Cotización No.") + documento());
        recalcularTotales(encabezado());
    } else {
        ui::dialogs().warning(kConflicto);
    }
    if (evento(QStringLiteral("EDIT_DECOTFCINV"), textoDe(encabezado(), QStringLiteral("KARDEXID")), id)) ds.refresh();
}

}  // namespace

void enlazarCotizacionCompra(TDatosF& f)
{
    enlazarEncabezado(
        f.TCotizaCompra,
        [](Dataset& ds) {
            nuevoEncabezado(ds, QStringLiteral("TC"), GlobalF().gPrefijoTC, {"EdNitTer", "EdNitTer2"});
            for (const char* c : {"AJUSTEBASE", "VRBASE", "VRIVA"}) ds.field(QString::fromLatin1(c)).setValue(0.0);
        },
        nullptr, &TCotizaCompraBeforePost);

    Dataset& l = f.TDCotizaCompra;
    l.onNewRecord = [](Dataset& ds) { lineaNueva(ds, {}); };
    l.beforePost = &TDCotizaCompraBeforePost;
    l.afterPost = &TDCotizaCompraAfterPost;
}

}  // namespace qor
