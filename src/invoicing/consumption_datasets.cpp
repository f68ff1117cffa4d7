// The save rules of the consumptions ("CO"): the header TConsumos and its lines TDConsumos
// (inventory_document_datasets.h). A combo line is replaced by its components when it is
// stored, together with the document's total.

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/session/global_c.h"
#include "inventory/api/inventory_documents.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/inventory_documents_shared.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace inventario;

namespace {

QString consumoActual()
{
    return prefijoNumero(DatosF().TConsumos);
}

void TConsumosNewRecord(Dataset& ds)
{
    nuevoEncabezadoKardex(ds, QStringLiteral("CO"));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        p->fijarTexto(QStringLiteral("EdArea"), QStringLiteral("00"));
        for (const char* c :
             {"EdNitTer", "Edconcepto", "edvehiculo", "LbNomCentro", "LbNomArea", "lblNomTer", "Lblnomconcep"})
            p->fijarTexto(QString::fromLatin1(c), QString());
    }
}

void TConsumosBeforePost(Dataset& ds, const Dataset::Event& grabarEdicion)
{
    const bool nuevo = ds.state() == DatasetState::Insert;
    validarIdentidad(
        ds, {QStringLiteral("Debe asignar un Prefijo al Consumo"), QStringLiteral("EdCampo1"),
             QStringLiteral("Prefijo de Consumo NO ES VALIDO!!!"), QStringLiteral("Debe asignar un Número al Consumo"),
             QStringLiteral("Debe asignar una Fecha al Consumo")});
    fijarPeriodo(ds, false);
    if (auto x = validarCentroYArea(ds, QStringLiteral("Debe asignar el Centro de Costo al Consumo"),
                                    QStringLiteral("Debe asignar el Area Administrativa al Consumo")))
        rechazar(ds, *x);
    if (auto x =
            validarTercero(ds, QStringLiteral("Debe asignar el Tercero al Consumo"), QStringLiteral("Tercero  No. ")))
        rechazar(ds, *x);
    if (auto x = validarConcepto(ds, QStringLiteral("Debe asignar el Concepto al Consumo"))) rechazar(ds, *x);
    const Codigo placa =
        codigoTecleado(ds, QStringLiteral("edvehiculo"), QStringLiteral("VEHICULOID"), QStringLiteral("VEHICULO"),
                       QStringLiteral("PLACA"), QStringLiteral("VEHICULOID"));
    if (placa.texto.isEmpty())
        ds.field(QStringLiteral("VEHICULOID")).clear();
    else if (placa.llave.isEmpty())
        rechazarCampo(ds, QStringLiteral("Placa Vehículo  No. ") + placa.texto + QStringLiteral(" no existe"),
                      QStringLiteral("edvehiculo"));
    else
        ds.field(QStringLiteral("VEHICULOID")).setValue(placa.llave.toInt());
    if (!nuevo) {
        if (grabarEdicion) grabarEdicion(ds);
        return;
    }
    insertarEncabezado(ds, {.codcomp = QStringLiteral("CO"),
                            .logInsertar = QStringLiteral("Insertar Consumo No. "),
                            .yaExiste = QStringLiteral("Número de Consumo YA EXISTE !!!"),
                            .evento = QStringLiteral("EDIT_CONSUMO"),
                            .refresco = QStringLiteral("Act_MConsumoLookup"),
                            .lineas = &DatosF().TDConsumos});
}

GuardadoLinea guardado()
{
    return {.documento = QStringLiteral(" en Consumo No. ") + consumoActual(),
            .refresco = QStringLiteral("Act_DConsumoLookup"),
            .encabezado = &DatosF().TConsumos,
            .total = &InventoryDocuments::CalTotConsumo};
}

void TDConsumosBeforePost(Dataset& ds)
{
    const Articulo a = articuloYBodega(ds);
    const int bodid = a.bodid;
    db::Value referencia;
    if (const PantallaDuena* p = pantallaDuena(ds)) {
        const QString nit = p->texto(QStringLiteral("EdClienteRef")).trimmed();
        if (!nit.isEmpty()) {
            const Codigo t = codigoTecleado(ds, QStringLiteral("EdClienteRef"), {}, QStringLiteral("TERCEROS"),
                                            QStringLiteral("NIT"), QStringLiteral("TERID"));
            if (t.llave.isEmpty())
                rechazarCampo(ds, QStringLiteral("El Tercero ") + nit + QStringLiteral(" no existe"),
                              QStringLiteral("EdClienteRef"));
            referencia = t.llave.toInt();
        }
    }
    if (auto x = validarConceptoLinea(ds)) rechazar(ds, *x);
    const double canmat = ds.field(QStringLiteral("CANMAT")).asFloat();
    avisarExistenciaMinima(a.matid, -canmat);
    const qint64 id = ds.field(QStringLiteral("DEKARDEXID")).asLargeInt();
    const Rastreo r = rastrear(
        ds, a, {.id = id, .bodid = bodid, .cantidad = canmat, .seleccionarSeriales = true, .leerVence = false});
    GuardadoLinea g = guardado();
    g.ademas = [&](db::Transaction& tr, qint64 linea) {
        if (!InventoryDocuments::Ins_ComboConsumo(tr, ds.field(QStringLiteral("KARDEXID")).asLargeInt(), a.matid,
                                                  canmat, bodid))
            return false;
        db::Query q(*tr.defaultConnection(), QStringLiteral("DELETE FROM DEKARDEX WHERE DEKARDEXID = :ID"), &tr);
        q.bind(QStringLiteral("ID"), linea).exec();
        return true;
    };
    guardarLinea(
        ds, a, {.id = id, .texto = r.texto, .extras = {{QStringLiteral("VENREFID"), referencia}}, .siempre = true}, g);
}

}  // namespace

void enlazarConsumos(TDatosF& d)
{
    Dataset& h = d.TConsumos;
    const Dataset::Event grabarEdicion = h.beforePost;  // the family's UPDATE of an edited header
    h.onNewRecord = &TConsumosNewRecord;
    h.beforePost = [grabarEdicion](Dataset& ds) { TConsumosBeforePost(ds, grabarEdicion); };
    Dataset& l = d.TDConsumos;
    l.onNewRecord = [](Dataset& ds) { nuevaLineaKardex(ds, DatosF().TConsumos, QStringLiteral("8")); };
    l.beforePost = &TDConsumosBeforePost;
    l.afterPost = [](Dataset& ds) { lineaEditada(ds, guardado(), codigoDeLinea(ds)); };
    enlazarBorradoLinea(l, h, QStringLiteral("Eliminar Artículo del Consumo"), QStringLiteral(" en Consumo No. "),
                        QStringLiteral("DEKARDEXSELF"), QStringLiteral("DEKARDEXID"), QStringLiteral("KARDEXID"),
                        &InventoryDocuments::CalTotConsumo);
    l.onCalcFields = [](Dataset& ds) {
        PantallaDuena* p = pantallaDuena(ds);
        if (p && p->visible()) calcularLinea(ds, ds.field(QStringLiteral("BODID")).value());
    };
}

}  // namespace qor
