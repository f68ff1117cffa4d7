#include "invoicing/purchase_order_datasets.h"

#include <QDate>

#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/size_colour_variants.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/purchase_rules_hooks.h"
#include "invoicing/purchase_header_rules.h"
#include "items/api/auxiliary_unit.h"
#include "platform/data/navigator.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace compras;

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

Dataset& encabezado()
{
    return DatosF().TPedCompras;
}

QString documento()
{
    return textoDe(encabezado(), QStringLiteral("CODPREFIJO")) + textoDe(encabezado(), QStringLiteral("NUMERO"));
}

// --- Header ---------------------------------------------------------------------------------

const TextosCambio kCambiosPedido{
    .prefijo = {QStringLiteral("Cambia Prefijo del Pedido de Compra No. "), true, QStringLiteral(" de ")},
    .numero = {QStringLiteral("Cambia Número del Pedido de Compra de ")},
    .proveedor = {QStringLiteral("Cambia Cliente del Pedido Compras No. "), true, QStringLiteral(" de nit ")},
    .vendedor = {QStringLiteral("Cambia Vendedor del Pedido de Compras No. "), true, QStringLiteral(" de nit ")},
    .formaPago = {QStringLiteral("Cambia Forma de Pago del Pedido de Compras No. "), true, QStringLiteral(" de ")},
    .fecha = {}};

void TPedComprasBeforePost(Dataset& ds, const Dataset::Event& grabarEdicion)
{
    const bool nuevo = ds.state() == DatasetState::Insert;
    validarPrefijo(ds, QStringLiteral("Debe asignar un prefijo al Pedido de Compra"),
                   QStringLiteral("Prefijo de Pedido de Compra NO ES VALIDO!!!"));
    validarPrefijoPermitido(ds);
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número al Pedido de Compra"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha al Pedido de Compra"), kEdFecha);
    validarCentro(ds, QStringLiteral("Debe asignar el Centro de Costo a la Compra"));
    // an opening order ("00") takes any date and keeps its period
    if (GlobalC().gperiodo.trimmed() == QLatin1String("00")) {
        if (nuevo) ds.field(QStringLiteral("PERIODO")).setValue(QStringLiteral("00"));
    } else {
        const QString mes = mesDe(ds.field(QStringLiteral("FECHA")).asDate());
        if (nuevo) {
            if (mes != mesDelPeriodo())
                rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), kEdFecha);
            ds.field(QStringLiteral("PERIODO")).setValue(mes);
        }
        validarAnoFiscal(ds);
    }
    validarTercero(ds, kEdProveedor, QStringLiteral("CLIENTE"), QStringLiteral("Proveedor NO EXISTE!!!"));
    validarTercero(ds, kEdVendedor, QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor NO EXISTE!!!"));
    if (textoDe(ds, QStringLiteral("FORMAPAGO")) != QLatin1String("CO")) {
        if (ds.field(QStringLiteral("FECVENCE")).isNull())
            rechazarCampo(ds, QStringLiteral("Debe asignar la Fecha de Vencimiento"), QStringLiteral("DBFecVen"));
    } else {
        validarBanco(ds);
    }
    validarTiposIcaCree(ds);
    validarAutorretenedor(ds);

    PantallaDuena* p = pantallaDuena(ds);
    const QString referencia = p ? p->texto(QStringLiteral("EdPedidoRef")) : QString();
    if (!nuevo) {
        const QStringList lineas = cambios(ds, DatosF().gpedcompra, kCambiosPedido);
        RecordWriter::ValidaUpdate(ds);
        grabarEdicion(ds);
        if (!referencia.isEmpty()) {
            db::UnitOfWork u(empresa(), QStringLiteral("PEDIDO_PC"));
            escribirKardexSelf(u.transaction(), ds.field(QStringLiteral("KARDEXID")).asLargeInt(), QStringLiteral("PEDIDO"),
                               referencia);
            u.commit();
        }
        for (const QString& l : lineas) auditar(l);
        return;
    }

    GlobalC().geninsert = true;
    const QString ref = referencia.trimmed();
    const auto id = insertarEncabezado(ds, QStringLiteral("Número de Pedido de Compra YA EXISTE !!!"),
                                       QStringLiteral("Insertar Pedido de Compra No. ") + textoDe(ds, QStringLiteral("CODPREFIJO")) +
                                           textoDe(ds, QStringLiteral("NUMERO")),
                                       [ref](db::Transaction& tr, qint64 kardexid) {
                                           if (!ref.isEmpty()) escribirKardexSelf(tr, kardexid, QStringLiteral("PEDIDO"), ref);
                                       });
    if (!id) data::silentAbort();
    mostrarInsertado(ds, *id);
    if (evento(QStringLiteral("EDIT_PEDC"), QString::number(*id))) ds.refresh();
    if (p) p->refrescar(QStringLiteral("Act_MPedCompraLookup"));
    lineaAutomatica(DatosF().TDPedCompras);
    data::silentAbort();
}

// --- Lines ----------------------------------------------------------------------------------

// The quantity a line moves: CANMAT once the values were computed, else the quantity typed.
double cantidad(Dataset& ds)
{
    const data::Field canmat = ds.field(QStringLiteral("CANMAT"));
    return canmat.isNull() ? ds.field(QStringLiteral("CANLISTA")).asFloat() : canmat.asFloat();
}

struct Origen {
    QString control;        // the screen's box
    QString codcomp;        // "PV", "RQ"
    bool delProveedor;      // the source's third party is the order's supplier
    QString noExiste, sinSaldo, excede, fecha;
};

// The source line of the text typed: its id; refused when it cannot serve.
qint64 lineaOrigen(Dataset& ds, const QString& texto, const Origen& o)
{
    db::Query q(empresa(), QStringLiteral("SELECT D.DEKARDEXID, COALESCE(D.CANMAT, 0) - COALESCE(D.REMTOTFAC, 0), K.FECHA "
                                          "FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
                                          "WHERE K.CODCOMPCODPREFIJONUMERO = :T AND K.SUCID = :S "
                                          "AND K.CODCOMP = :C AND D.MATID = :M AND K.FECASENTAD IS NOT NULL") +
                               (o.delProveedor ? QStringLiteral(" AND K.CLIENTE = :P") : QString()) +
                               QStringLiteral(" ORDER BY D.DEKARDEXID"));
    q.bind(QStringLiteral("T"), texto).bind(QStringLiteral("S"), GlobalC().gsucursal).bind(QStringLiteral("C"), o.codcomp);
    q.bind(QStringLiteral("M"), ds.field(QStringLiteral("MATID")).value());
    if (o.delProveedor) q.bind(QStringLiteral("P"), encabezado().field(QStringLiteral("CLIENTE")).value());
    q.open();
    if (q.eof()) rechazarCampo(ds, QStringLiteral("Documento No.  ") + texto + o.noExiste, o.control);
    const double saldo = q.field(1).asFloat();
    if (saldo == 0) rechazarCampo(ds, o.sinSaldo.arg(texto), o.control);
    if (saldo < cantidad(ds))
        rechazarCampo(ds, o.excede + text::formatNumber(QStringLiteral("###,###,##0.00"), saldo), QStringLiteral("DBCantidad"));
    if (encabezado().field(QStringLiteral("FECHA")).asDate() < q.field(2).asDate())
        rechazarCampo(ds, o.fecha.arg(texto), o.control);
    return q.field(0).asLargeInt();
}

const Origen kPedidoVenta{QStringLiteral("EdPedido"), QStringLiteral("PV"), true,
                          QStringLiteral(" no existe ó no tiene relacionado el Artículo y el Proveedor de el Pedido "),
                          QStringLiteral("Artículo en el Pedido No. %1 no tiene saldo pendiente a facturar"),
                          QStringLiteral("La cantidad del artículo excede el saldo pendiente del Pedido. La máxima "
                                         "cantidad permitida es "),
                          QStringLiteral("Pedido No. %1 fecha posterior al Pedido")};
const Origen kRequisicion{QStringLiteral("EdRequisicion"), QStringLiteral("RQ"), false,
                          QStringLiteral(" no existe ó no tiene relacionado el Artículo "),
                          QStringLiteral("Artículo en la Requisición No. %1 no tiene saldo pendiente a facturar"),
                          QStringLiteral("La cantidad del artículo excede el saldo pendiente de la Requisición. La "
                                         "máxima cantidad permitida es "),
                          QStringLiteral("Requisición No. %1 fecha posterior al Pedido")};

// The size and colour of a tracked article, when prices go by batch and batches by size and
// colour: the data module's preset or the dialog's choice, its barcode made when missing.
QString tallaColor(Dataset& ds, const QString& codigo, const QString& tipserial)
{
    const TGlobalF& f = GlobalF();
    if (!f.gPreciosLote || !f.gLoteTallaColor || tipserial != QLatin1String("T")) return {};
    QString codbarra;
    QString elegido = DatosF().gcadlote.trimmed();
    if (elegido.isEmpty())
        elegido = pedirTallaColor(codigo, textoDe(ds, QStringLiteral("DEKARDEXID")), QStringLiteral("K"),
                                  QStringLiteral("Lote de Artículo ") + codigo, codbarra);
    if (elegido.trimmed() == QLatin1String("N")) {
        if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar(QStringLiteral("EdArticulo"));
        data::silentAbort();
    }
    if (!SizeColourVariants::ExisTallaColor(elegido, codbarra, ds.field(QStringLiteral("MATID")).asInteger()))
        data::silentAbort();
    return elegido;
}

// DEKARDEXSELF of a line: its sources and its size and colour; the audit line when one is due.
void escribirOrigenes(db::Transaction& tr, qint64 dekardexid, qint64 pedidoid, qint64 requisicionid, const QString& seriales,
                      QStringList& log)
{
    const auto id = [](qint64 v) { return v ? db::Value(v) : db::Value(); };
    db::Query existe(empresa(), QStringLiteral("SELECT COUNT(*) FROM DEKARDEXSELF WHERE DEKARDEXID = :ID"), &tr);
    const QString linea = QStringLiteral("Insertar Lote/Serial ") + seriales +
                          QStringLiteral(" del Artículo en Pedido de Compra No. ") + documento();
    if (existe.bind(QStringLiteral("ID"), dekardexid).open().field(0).asLargeInt() == 0) {
        if (!pedidoid && !requisicionid && seriales.isEmpty()) return;
        db::Query ins(empresa(), QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, PEDIDOID, REQUISICIONID, SERIALES) "
                                                "VALUES (:ID, :P, :R, :S)"),
                      &tr);
        ins.bind(QStringLiteral("ID"), dekardexid).bind(QStringLiteral("P"), id(pedidoid)).bind(QStringLiteral("R"), id(requisicionid));
        ins.bind(QStringLiteral("S"), seriales.isEmpty() ? db::Value() : db::Value(seriales));
        Lib().ExecSQLConReintentosOError(ins, 10);
        log << linea;
        return;
    }
    db::Query upd(empresa(), QStringLiteral("UPDATE DEKARDEXSELF SET PEDIDOID = :P, REQUISICIONID = :R") +
                                 (seriales.isEmpty() ? QString() : QStringLiteral(", SERIALES = :S")) +
                                 QStringLiteral(" WHERE DEKARDEXID = :ID"),
                  &tr);
    upd.bind(QStringLiteral("ID"), dekardexid).bind(QStringLiteral("P"), id(pedidoid)).bind(QStringLiteral("R"), id(requisicionid));
    if (!seriales.isEmpty()) upd.bind(QStringLiteral("S"), seriales);
    Lib().ExecSQLConReintentosOError(upd, 10);
    if (!seriales.trimmed().isEmpty()) log << linea;
}

void TDPedComprasBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString codigo = validarArticuloPedido(ds);
    const QString pedido = p ? p->texto(QStringLiteral("EdPedido")).trimmed() : QString();
    const QString requisicion = p ? p->texto(QStringLiteral("EdRequisicion")).trimmed() : QString();
    if (!pedido.isEmpty() && !requisicion.isEmpty())
        rechazarCampo(ds, QStringLiteral("No puede asignar un Pedido y una Requisición a la Venta. Debe asignar solo uno "
                                         "de los dos"),
                      QStringLiteral("EdPedido"));
    validarTasaIva(ds);

    db::Query m(empresa(), QStringLiteral("SELECT M.TIPSERIAL, M.CHKUNIDADAUX, S.EXISTENC, S.EXISTMAX FROM MATERIAL M "
                                          "LEFT JOIN MATERIALSUC S ON S.MATID = M.MATID AND S.SUCID = :S WHERE M.MATID = :M"));
    m.bind(QStringLiteral("S"), GlobalC().gsucursal).bind(QStringLiteral("M"), ds.field(QStringLiteral("MATID")).value()).open();
    const double maximo = m.field(3).asFloat();
    if (maximo != 0 && m.field(2).asFloat() + cantidad(ds) > maximo)
        ui::dialogs().warning(QStringLiteral("La cantidad del artículo quedará superior a la existencia máxima"));
    if (ds.field(QStringLiteral("REMTOTFAC")).isNull()) ds.field(QStringLiteral("REMTOTFAC")).setValue(0.0);
    ds.field(QStringLiteral("TALLACOLOR")).clear();
    const QString talla = tallaColor(ds, codigo, m.field(0).asString().trimmed());
    if (!talla.isEmpty()) ds.field(QStringLiteral("TALLACOLOR")).setValue(talla);
    const qint64 pedidoid = pedido.isEmpty() ? 0 : lineaOrigen(ds, pedido, kPedidoVenta);
    const qint64 requisicionid = requisicion.isEmpty() ? 0 : lineaOrigen(ds, requisicion, kRequisicion);

    QStringList log;
    if (ds.state() != DatasetState::Insert) {
        // the sources are stored with the line's change, in the transaction its apply commits
        db::Transaction& tr = ds.effectiveUpdateTransaction();
        if (!tr.isActive()) tr.start();
        escribirOrigenes(tr, ds.field(QStringLiteral("DEKARDEXID")).asLargeInt(), pedidoid, requisicionid, talla, log);
        for (const QString& l : log) auditar(l);
        RecordWriter::ValidaUpdate(ds);
        return;
    }

    // a new line: stored with its sources under the key its insert gives it
    const auto nueva = insertarFila(ds, QStringLiteral("DEKARDEXID"), [&](db::Transaction& tr, qint64 llave) {
        escribirOrigenes(tr, llave, pedidoid, requisicionid, talla, log);
    });
    if (!nueva) data::silentAbort();
    const qint64 id = *nueva;
    auditar(QStringLiteral("Insertar Artículo en Pedido de Compra No. ") + documento());
    recalcularTotales(encabezado());
    if (m.field(1).asString().trimmed() == QLatin1String("S")) abrirUnidadAuxiliar(QStringLiteral("dekardex"), QString::number(id));
    for (const QString& l : log) auditar(l);
    if (p) p->refrescar(QStringLiteral("Act_DPedCompraLookup"));
    lineaAutomatica(ds);
    data::silentAbort();
}

void TDPedComprasAfterPost(Dataset& ds)
{
    if (!aplicarEnTransaccion(ds)) {
        ui::dialogs().warning(kConflicto);
        return;
    }
    auditar(QStringLiteral("Editar Artículo en Pedido de Compra No.") + documento());
    recalcularTotales(encabezado());
}

}  // namespace

QString validarArticuloPedido(Dataset& ds)
{
    const Codigo art = articuloTecleado(ds);
    db::Query m(empresa(), QStringLiteral("SELECT M.FACTOR, S.INACTIVO FROM MATERIAL M LEFT JOIN MATERIALSUC S "
                                          "ON S.MATID = M.MATID AND S.SUCID = :S WHERE M.MATID = :M"));
    m.bind(QStringLiteral("S"), GlobalC().gsucursal).bind(QStringLiteral("M"), art.id.toInt()).open();
    if (m.field(1).asString().trimmed() == QLatin1String("S"))
        rechazarCampo(ds, QStringLiteral("Artículo Inactivo. No permite Movimientos "), QStringLiteral("EdArticulo"));

    validarBodega(ds);

    // a larger-unit quantity is the retail one divided by the factor: none, or 0, cannot serve
    if (textoDe(ds, QStringLiteral("TIPUND")) == QLatin1String("M") && m.field(0).asFloat() == 0.0)
        rechazarCampo(ds, QStringLiteral("El articulo no tiene factor para unidad mayor"), QStringLiteral("cmbTipund"));
    if (!ds.field(QStringLiteral("PRECIOLISTA")).isNull() && ds.field(QStringLiteral("PRECIOLISTA")).asFloat() <= 0)
        rechazarCampo(ds, QStringLiteral("El Valor Unitario del Artículo debe ser mayor a 0"), QStringLiteral("DBVrUnidad"));
    if (!ds.field(QStringLiteral("CANLISTA")).isNull() && ds.field(QStringLiteral("CANLISTA")).asFloat() <= 0)
        rechazarCampo(ds, QStringLiteral("La cantidad del Artículo debe ser mayor a 0"), QStringLiteral("DBCantidad"));
    return art.codigo;
}

void validarBodega(Dataset& ds)
{
    const Codigo bod = codigoTecleado(ds, QStringLiteral("EdBodega"), QStringLiteral("BODID"), QStringLiteral("BODEGA"),
                                      QStringLiteral("CODIGO"), QStringLiteral("BODID"));
    if (bod.codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Código de la Bodega"), QStringLiteral("EdBodega"));
    if (bod.id.isEmpty())
        rechazarCampo(ds, QStringLiteral("La Bodega No. ") + bod.codigo + QStringLiteral(" no existe"), QStringLiteral("EdBodega"));
    ds.field(QStringLiteral("BODID")).setValue(bod.id.toInt());
    const QString sucursal =
        RecordWriter::Lockup(bod.id, QStringLiteral("BODEGA"), QStringLiteral("BODID"), QStringLiteral("SUCID")).trimmed();
    if (!sucursal.isEmpty() && sucursal != QString::number(GlobalC().gsucursal))
        rechazarCampo(ds, QStringLiteral("La Bodega No. ") + bod.codigo + QStringLiteral(" no Pertenece a la Sucursal ") +
                              RecordWriter::Lockup(QString::number(GlobalC().gsucursal), QStringLiteral("SUCURSAL"),
                                                   QStringLiteral("SUCID"), QStringLiteral("CODSUC"))
                                  .trimmed(),
                      QStringLiteral("EdBodega"));
}

void validarTasaIva(Dataset& ds)
{
    // the rate as a number: 19 is the type of 19.00
    const QString tasa = tecleado(ds, QStringLiteral("edPorcIva"), QStringLiteral("PORCIVA"));
    bool numero = false;
    const double porciva = QString(tasa).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    bool existe = false;
    if (numero) {
        db::Query q(empresa(), QStringLiteral("SELECT COUNT(*) FROM TIPOIVA WHERE ABS(PORCIVA - :P) < 0.0001"));
        existe = q.bind(QStringLiteral("P"), porciva).open().field(0).asLargeInt() > 0;
    }
    if (!existe) rechazarCampo(ds, QStringLiteral("No existe un tipo de iva con porcentaje ") + tasa, QStringLiteral("edPorcIva"));
}

void enlazarPedidoCompra(TDatosF& f)
{
    enlazarEncabezado(
        f.TPedCompras,
        [](Dataset& ds) {
            nuevoEncabezado(ds, QStringLiteral("PC"), GlobalF().gPrefijoPC, {"EdNitTer", "EdNitTer2", "EdBanco"});
            ds.field(QStringLiteral("FACTORCONV")).setValue(1.0);
        },
        &f.gpedcompra, &TPedComprasBeforePost);

    Dataset& l = f.TDPedCompras;
    l.onNewRecord = [](Dataset& ds) { lineaNueva(ds, {}); };
    l.beforePost = &TDPedComprasBeforePost;
    l.afterPost = &TDPedComprasAfterPost;
}

}  // namespace qor
