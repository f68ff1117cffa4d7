// The save rules of the inventory notes ("NI"): the header TNotasInv and its lines
// TDNotasInv (inventory_document_datasets.h), and the discount lines a note tied to a posted
// purchase invoice copies from it.

#include <QStringList>
#include <cmath>

#include "core/lib/lib_rounding.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/inventory_documents.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_document_datasets.h"
#include "invoicing/inventory_document_rules.h"
#include "invoicing/inventory_documents_shared.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace inventario;

namespace {

const QString kCodigo = QStringLiteral("NI");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString notaActual()
{
    Dataset& h = DatosF().TNotasInv;
    return textoDe(h, QStringLiteral("CODPREFIJO")) + textoDe(h, QStringLiteral("NUMERO"));
}

// --- The purchase invoice of a note ------------------------------------------------------------

struct Factura {
    qint64 kardexid = 0;
    int cliente = 0;
};

// The posted purchase invoice of the branch whose prefix and number, written together, are
// the text, dated on or before the note.
std::optional<Factura> buscarFactura(const QString& texto, const QDate& fecha)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 KARDEXID, CLIENTE FROM KARDEX WHERE CODCOMP = 'FC' "
                                          "AND TRIM(CODPREFIJO) || TRIM(NUMERO) = :TEXTO AND SUCID = :SUCID "
                                          "AND FECASENTAD IS NOT NULL AND FECHA <= :FECHA ORDER BY KARDEXID"));
    q.bind(QStringLiteral("TEXTO"), texto.trimmed())
        .bind(QStringLiteral("SUCID"), GlobalC().gsucursal)
        .bind(QStringLiteral("FECHA"), QDateTime(fecha, QTime(23, 59, 59)))
        .open();
    if (q.eof()) return std::nullopt;
    return Factura{q.field(0).asLargeInt(), q.field(1).asInteger()};
}

}  // namespace

namespace inventario {

double existenciaSucursal(db::Transaction& tr, int matid, const QDate& hasta)
{
    const int ano = GlobalC().ganofis.trimmed().toInt();
    db::Query q(empresa(),
                QStringLiteral("SELECT COALESCE(SUM(IIF(K.CODCOMP IN ('NI', 'FC', 'PT', 'DV', 'RE', 'TR'), D.CANMAT, "
                               "-D.CANMAT)), 0) FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                               "WHERE D.MATID = :MATID AND K.SUCID = :SUCID AND K.FECASENTAD IS NOT NULL "
                               "AND K.FECHA BETWEEN :DESDE AND :HASTA AND K.CODCOMP IN ('NI', 'FC', 'PT', 'DV', 'RE', "
                               "'TR', 'RS', 'FV', 'DC', 'CO', 'OC', 'PS') AND (TRIM(COALESCE(D.CONREM, '')) = '' "
                               "OR K.CODCOMP IN ('RE', 'RS'))"),
                &tr);
    q.bind(QStringLiteral("MATID"), matid)
        .bind(QStringLiteral("SUCID"), GlobalC().gsucursal)
        .bind(QStringLiteral("DESDE"), QDateTime(QDate(ano, 1, 1), QTime(0, 0)))
        .bind(QStringLiteral("HASTA"), QDateTime(hasta, QTime(23, 59, 59)))
        .open();
    return std::max(0.0, q.field(0).asFloat());
}

double descuentoEnExistencia(double valor, double cantidad, double existencia)
{
    if (existencia <= 0) return 0;
    if (cantidad <= existencia) return valor;
    return std::min(valor, LibRounding::redondea(existencia / cantidad * valor, 2));
}

}  // namespace inventario

namespace {

// The discount obtained after the purchase, one value-only line per invoice line: its value V
// (PRECIOTASA −V) and the part of it still in stock (PARCOSTO), with the line's serials.
void copiarDescuentos(db::Transaction& tr, qint64 nota, const Factura& f, double porcentaje, const QDate& fecha,
                      QStringList& auditoria)
{
    db::Query l(empresa(),
                QStringLiteral("SELECT D.MATID, D.BODID, D.PRECIOBASE, D.CANLISTA, D.CANMAT, D.TIPUND, "
                               "D.TALLACOLOR, S.SERIALES, S.FECVENLOTE FROM DEKARDEX D LEFT JOIN "
                               "DEKARDEXSELF S ON S.DEKARDEXID = D.DEKARDEXID WHERE D.KARDEXID = :ID "
                               "ORDER BY D.DEKARDEXID"),
                &tr);
    l.bind(QStringLiteral("ID"), f.kardexid).open();
    const QString documento = notaActual();
    for (; !l.eof(); l.next()) {
        const int matid = l.field(0).asInteger();
        const double valor = LibRounding::redondea(l.field(2).asFloat() * l.field(3).asFloat() * porcentaje / 100.0, 2);
        const double parte = descuentoEnExistencia(valor, l.field(4).asFloat(), existenciaSucursal(tr, matid, fecha));
        db::Query ins(empresa(),
                      QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, CANLISTA, CANMAT, "
                                     "PRECIOLISTA, PRECIOVTA, SALCAN, SALCOST, PRECIOTASA, PARCOSTO, REMTOTFAC, "
                                     "TIPUND, TALLACOLOR, DAJUSTEBASE) VALUES (:K, :M, :B, '5', 0, 0, 0, 0, 0, "
                                     "0, :TASA, :COSTO, 0, :TIPUND, :TC, 0) RETURNING DEKARDEXID"),
                      &tr);
        ins.bind(QStringLiteral("K"), nota)
            .bind(QStringLiteral("M"), matid)
            .bind(QStringLiteral("B"), l.field(1))
            .bind(QStringLiteral("TASA"), -valor)
            .bind(QStringLiteral("COSTO"), -parte)
            .bind(QStringLiteral("TIPUND"), l.field(5))
            .bind(QStringLiteral("TC"), l.field(6));
        ins.exec();
        const QString seriales = l.field(7).asString();
        if (seriales.trimmed().isEmpty()) continue;
        guardarRastreo(tr, {.id = ins.field(0).asLargeInt(),
                            .texto = seriales,
                            .extras = {{QStringLiteral("FECVENLOTE"), l.field(8)}}});
        auditoria << QStringLiteral("Insertar Lote/Serial ") + seriales.trimmed() +
                         QStringLiteral(" del Artículos automaticamente de la FC en la Nota de Inventario No. ") +
                         documento;
    }
    auditoria << QStringLiteral("Insertar Artículos automaticamente de la FC en la Nota de Inventario No. ") +
                     documento;
}

// --- Header -------------------------------------------------------------------------------------

void TNotasInvNewRecord(Dataset& ds)
{
    nuevoEncabezadoKardex(ds, kCodigo);
    ds.field(QStringLiteral("CLIENTE")).setValue(1);
    ds.field(QStringLiteral("USUACREA")).setValue(GlobalC().gnomusuario.left(10));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        p->fijarTexto(QStringLiteral("EdArea"), QStringLiteral("00"));
        p->fijarTexto(QStringLiteral("EdNitTer"), QStringLiteral("00"));
        p->fijarTexto(QStringLiteral("Edconcepto"), QString());
        for (const char* l : {"LbNomCentro", "LbNomArea", "Lblnomconcep"})
            p->fijarTexto(QString::fromLatin1(l), QString());
    }
}

void TNotasInvBeforePost(Dataset& ds, const Dataset::Event& grabarEdicion)
{
    const bool nuevo = ds.state() == DatasetState::Insert;
    validarIdentidad(ds, {QStringLiteral("Debe asignar un Prefijo a la Nota de Inv."), QStringLiteral("EdCampo1"),
                          QStringLiteral("Prefijo de Nota de Inventario NO ES VALIDO!!!"),
                          QStringLiteral("Debe asignar un Número a la Nota de Inv."),
                          QStringLiteral("Debe asignar una Fecha a la Nota de Inv.")});
    fijarPeriodo(ds, false);
    const QDate fecha = ds.field(QStringLiteral("FECHA")).asDate();
    if (auto x = validarCentroYArea(ds, QStringLiteral("Debe asignar el Centro de Costo a la Nota de Inventario"),
                                    QStringLiteral("Debe asignar el Area Administrativa a la Nota de Inventario")))
        rechazar(ds, *x);
    if (auto x = validarConcepto(ds, {})) rechazar(ds, *x);
    if (auto x = validarTercero(ds, QStringLiteral("Debe asignar el Tercero a la Nota de Inventario"),
                                QStringLiteral("Tercero No. ")))
        rechazar(ds, *x);
    std::optional<Factura> factura;
    const PantallaDuena* p = pantallaDuena(ds);
    const QString textoFactura = p ? p->texto(QStringLiteral("EdNrofactura")).trimmed() : QString();
    if (!textoFactura.isEmpty()) {
        factura = buscarFactura(textoFactura, fecha);
        if (!factura) rechazarCampo(ds, QStringLiteral("Factura de Compra no Existe"), QStringLiteral("EdNrofactura"));
        if (factura->cliente != ds.field(QStringLiteral("CLIENTE")).asInteger())
            rechazarCampo(ds, QStringLiteral("Factura no pertenece al Proveedor"), QStringLiteral("EdNrofactura"));
    }
    if (!nuevo) {
        if (grabarEdicion) grabarEdicion(ds);
        return;
    }
    const double porcentaje = ds.field(QStringLiteral("PORPORPAG")).asFloat();
    insertarEncabezado(ds,
                       {.codcomp = kCodigo,
                        .logInsertar = QStringLiteral("Insertar Nota Inv. No. "),
                        .yaExiste = QStringLiteral("Número de Nota de Inventario YA EXISTE !!!"),
                        .evento = QStringLiteral("EDIT_NINV"),
                        .refresco = QStringLiteral("Act_MNotaLookup"),
                        .lineas = &DatosF().TDNotasInv,
                        .ademas = [&](db::Transaction& tr, qint64 id, QStringList& auditoria) {
                            if (!factura) return;
                            db::Query k(empresa(),
                                        QStringLiteral("INSERT INTO KARDEXSELF (KARDEXID, FACTID) "
                                                       "VALUES (:ID, :FACTID)"),
                                        &tr);
                            k.bind(QStringLiteral("ID"), id).bind(QStringLiteral("FACTID"), factura->kardexid).exec();
                            copiarDescuentos(tr, id, *factura, porcentaje, fecha, auditoria);
                            InventoryDocuments::CalTotConsumo(tr, id);  // the note's total is its lines' cost
                        }});
}

// --- Lines --------------------------------------------------------------------------------------

void TDNotasInvNewRecord(Dataset& ds)
{
    nuevaLineaKardex(ds, DatosF().TNotasInv, QStringLiteral("5"));
}

void TDNotasInvBeforePost(Dataset& ds)
{
    const Articulo a = articuloYBodega(ds);
    if (auto x = validarConceptoLinea(ds)) rechazar(ds, *x);
    const double canmat = ds.field(QStringLiteral("CANMAT")).asFloat();
    const qint64 id = ds.field(QStringLiteral("DEKARDEXID")).asLargeInt();
    const Rastreo r = rastrear(
        ds, a,
        {.id = id,
         .bodid = a.bodid,
         .cantidad = std::abs(canmat),
         .cualquierCantidad = textoDe(DatosF().TNotasInv, QStringLiteral("NUMERO")).startsWith(QLatin1String("AJSER")),
         .seleccionarSeriales = canmat<0, .loteNuevo = canmat> 0});
    FilaRastreo fila{.id = id, .texto = r.texto};
    if (canmat > 0) {
        fila.extras.emplace_back(QStringLiteral("FECVENLOTE"), r.vence);
        if (GlobalF().gPreciosxLotes && r.lote) {
            fila.extras.emplace_back(QStringLiteral("PRECIOVTALOTE"), r.lote->preciovta);
            fila.extras.emplace_back(QStringLiteral("DESCUENTOLOTE"), r.lote->descuento);
            fila.extras.emplace_back(QStringLiteral("PRECIOMAYLOTE"), r.lote->preciomay);
        }
    }
    if (canmat < 0) avisarExistenciaMinima(a.matid, canmat);
    guardarLinea(ds, a, fila,
                 {.documento = QStringLiteral(" en Nota Inv. No. ") + notaActual(),
                  .evento = QStringLiteral("EDIT_DNINV"),
                  .refresco = QStringLiteral("Act_DNotaLookup"),
                  .encabezado = &DatosF().TNotasInv,
                  .total = &InventoryDocuments::CalTotConsumo});
}

void TDNotasInvAfterPost(Dataset& ds)
{
    lineaEditada(ds,
                 {.documento = QStringLiteral(" en Nota Inv. No.") + notaActual(),
                  .evento = QStringLiteral("EDIT_DNINV"),
                  .encabezado = &DatosF().TNotasInv,
                  .total = &InventoryDocuments::CalTotConsumo},
                 codigoDeLinea(ds));
}

}  // namespace

void enlazarNotasInventario(TDatosF& d)
{
    Dataset& h = d.TNotasInv;
    const Dataset::Event grabarEdicion = h.beforePost;  // the family's UPDATE of an edited header
    h.onNewRecord = &TNotasInvNewRecord;
    h.beforePost = [grabarEdicion](Dataset& ds) { TNotasInvBeforePost(ds, grabarEdicion); };
    Dataset& l = d.TDNotasInv;
    l.onNewRecord = &TDNotasInvNewRecord;
    l.beforePost = &TDNotasInvBeforePost;
    l.afterPost = &TDNotasInvAfterPost;
    enlazarBorradoLinea(l, h, QStringLiteral("Eliminar Artículo de la Nota de Inventario"),
                        QStringLiteral(" en Nota Inv. No. "), QStringLiteral("DEKARDEXSELF"),
                        QStringLiteral("DEKARDEXID"), QStringLiteral("KARDEXID"), &InventoryDocuments::CalTotConsumo);
    l.onCalcFields = [](Dataset& ds) { calcularLinea(ds, ds.field(QStringLiteral("BODID")).value()); };
}

}  // namespace qor
