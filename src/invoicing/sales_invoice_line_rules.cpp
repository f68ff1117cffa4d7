#include "invoicing/sales_invoice_line_rules.h"

#include "core/lib/lib_text.h"
#include "core/services/audit_log.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "inventory/api/size_colour_variants.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_invoice_line_seams.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"

namespace qor {

GanchosLineaVenta& ganchosLineaVenta()
{
    static GanchosLineaVenta g;
    return g;
}

}  // namespace qor

namespace qor::ventas {

using data::Dataset;
using documentos::empresa;
using documentos::Rechazo;
using documentos::rechazar;
using documentos::texto;

namespace {

// The price box: DBVrUnidad when it can take the focus, else the item's box.
QString cajaPrecio(const EntradasLineaVenta& in)
{
    return in.precioEnfocable ? QStringLiteral("DBVrUnidad") : QStringLiteral("EdArticulo");
}

double numero(Dataset& ds, const char* campo)
{
    const auto f = ds.field(QString::fromLatin1(campo));
    return f.isNull() ? 0 : f.asFloat();
}

double numero(const db::Value& v)
{
    return v.isNull() ? 0 : v.asFloat();
}

bool encendido(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed() == QLatin1String("S");
}

QString miles(double v)
{
    return text::formatNumber(QStringLiteral("###,###,##0.00"), v);
}

// Focus on the box (when there is a screen) and the silent abort.
[[noreturn]] void abortarEn(Dataset& ds, const QString& control)
{
    documentos::enfocar(ds, control);
    data::silentAbort();
}

// A price as typed: "0", empty or a number; the row's numeric field read as the box shows it.
QString comoTexto(Dataset& ds, const char* campo)
{
    const auto f = ds.field(QString::fromLatin1(campo));
    if (f.isNull()) return {};
    return db::formatFloat(f.asFloat());
}

// The item as the line checks read it: its own columns and its branch row's.
struct Articulo {
    qint64 matid = 0;
    bool existe = false, enSucursal = false;
    QString tipmat, inactivo, soloinc, incasumido, tipserial, referencia, grupo, linea, icui, chkBaseExenta;
    double factor = 0, inc = 0;
    db::Value baseExenta;
};

Articulo articulo(const QString& codigo)
{
    Articulo a;
    db::Query q(empresa(),
                QStringLiteral("SELECT M.MATID, M.TIPMAT, S.INACTIVO, M.SOLOINC, M.INCASUMIDO, M.TIPSERIAL, M.REFERENCIA, "
                               "G.CODIGO, L.CODIGO, M.ICUI, M.CHKIMPBASEEXENTA, M.FACTOR, M.INC, M.IMPBASEEXENTA, "
                               "S.MATERIALSUCID FROM MATERIAL M "
                               "LEFT JOIN MATERIALSUC S ON S.MATID = M.MATID AND S.SUCID = :SUC "
                               "LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID "
                               "LEFT JOIN LINEAMAT L ON L.LINEAMATID = M.LINEAMATID WHERE M.CODIGO = :COD"));
    q.bind(QStringLiteral("SUC"), GlobalC().gsucursal).bind(QStringLiteral("COD"), codigo).open();
    if (q.isEmpty()) return a;
    a.existe = true;
    a.matid = q.field(0).asLargeInt();
    a.enSucursal = !q.field(14).isNull();
    // An item without a branch row has no kind of item here: it is refused as one.
    a.tipmat = a.enSucursal ? q.field(1).asString().trimmed() : QString();
    a.inactivo = q.field(2).asString().trimmed();
    a.soloinc = q.field(3).asString().trimmed();
    a.incasumido = q.field(4).asString().trimmed();
    a.tipserial = q.field(5).asString().trimmed();
    a.referencia = q.field(6).asString().trimmed();
    a.grupo = q.field(7).asString().trimmed();
    a.linea = q.field(8).asString().trimmed();
    a.icui = q.field(9).asString().trimmed();
    a.chkBaseExenta = q.field(10).asString().trimmed();
    a.factor = numero(q.field(11));
    a.inc = numero(q.field(12));
    a.baseExenta = q.field(13);
    return a;
}

void autorizado(const QString& linea)
{
    AuditLog::AddLog(QStringLiteral("000"), linea);
}

// Step 9: the price limits of a line whose price was typed.
void limitesDePrecio(Dataset& ds, const Articulo& a, const PreciosSucursal& p, const EntradasLineaVenta& in)
{
    TGlobalF& f = GlobalF();
    PantallaDuena* pantalla = pantallaDuena(ds);
    const double precio = numero(ds, "PRECIOLISTA");
    const double cantidad = numero(ds, "CANLISTA");
    const bool mayor = texto(ds, "TIPUND") == QLatin1String("M");
    if (!precioMinimoPermitido(p, mayor, precio, cantidad)) abortarEn(ds, cajaPrecio(in));

    const QString porcIcui = SettingsStore::LeeVar(QStringLiteral("GPORCICUI")).trimmed();
    const double pIcui = porcIcui.isEmpty() ? 0 : porcIcui.toDouble();
    double baseExenta = 0;
    if (a.icui == QLatin1String("S") && a.chkBaseExenta == QLatin1String("S"))
        baseExenta = numero(a.baseExenta) != 0 ? numero(a.baseExenta) : p.costo * pIcui / 100;
    if (a.icui == QLatin1String("S") && porcIcui.isEmpty())
        ui::dialogs().warning(QStringLiteral("Por favor Verificar el Porcentaje del ICUI en la Configuracion General, por "
                                             "que el Articulo esta chequeado como Impuesto Comestible (ICUI). ") +
                              QLatin1Char('\n') +
                              QStringLiteral("Si deseas que se calcule el valor del ICUI, deberas parametrizar el "
                                             "porcentaje."));
    if (a.grupo.startsWith(QLatin1String("00"))) return;
    if (precio < 0)
        rechazar(ds, {QStringLiteral("El Valor Unitario del Artículo no debe ser menor a 0"), QStringLiteral("DBVrUnidad")});
    if (cantidad <= 0) return;
    const double factor = mayor && !in.factorArt.trimmed().isEmpty() ? in.factorArt.trimmed().toDouble() : 1;
    const double base = numero(ds, "PRECIOBASE") + baseExenta;
    // Below cost: refused, silently with GNOMOSALEIMPCON.
    const auto bajoCosto = [&](const QString& mensaje) {
        if (!encendido("GNOMOSALEIMPCON")) ui::dialogs().warning(mensaje);
        abortarEn(ds, cajaPrecio(in));
    };
    if (f.gNoFacUlCos && base < p.ultimoCosto * factor)
        bajoCosto(QStringLiteral("El Valor del Artículo es menor al último costo."));
    if (f.gNoFacturar && base < p.costo * factor)
        bajoCosto(QStringLiteral("El Valor del Artículo es menor al Costo Promedio."));
    if (!encendido("GNOFACMENPRECIOLIS")) return;
    const int n = f.gPreLisArt + 1;
    const double* precios = in.unidadMayor ? p.precioM : p.precio;
    const double lista = precios[std::clamp(n, 1, 5) - 1];
    const bool permiteBajo = SettingsStore::LeeVar(QStringLiteral("GPERMFACTBAJO") + GlobalC().gnomusuario).trimmed() ==
                             QLatin1String("S");
    const auto bajo = precioBajoLista(precio, lista, n, permiteBajo,
                                      precio < lista ? descuentoEspecialVigente(in.articulo.trimmed(), a.grupo, a.linea)
                                                     : std::nullopt);
    if (!bajo) return;
    ui::dialogs().warning(bajo->mensaje);
    if (Permissions::Permiso(QStringLiteral("XB4"), false)) return;
    if (f.validaUsu(QStringLiteral("Facturar Precio Menor al Precio Lista"), QStringLiteral("Contraseña"),
                    QStringLiteral("Facturar con Precio Menor al Precio de Lista."), QStringLiteral("T"))) {
        autorizado(QStringLiteral("Autorización para Facturar con Precio Menor al Precio de Lista. "));
        return;
    }
    ds.field(QStringLiteral("PRECIOLISTA")).setValue(bajo->restituir);
    if (pantalla) pantalla->refrescar(QStringLiteral("DBVrUnidadExit"));
    abortarEn(ds, cajaPrecio(in));
}

// Step 12: the discount ceiling of the item.
void descuentoTope(Dataset& ds, qint64 matid)
{
    TGlobalF& f = GlobalF();
    if (!f.gcontrolarmaxdcto) return;
    const PreciosSucursal p = preciosSucursal(matid);
    const double maximo = descuentoMaximo(p, f.gControlarDctoLista, f.gPreLisArt + 1,
                                          texto(ds, "TIPUND") == QLatin1String("D"), numero(ds, "PRECIOLISTA"));
    const double dcto = numero(ds, "DESCUENTO");
    if (dcto <= maximo) return;
    ui::dialogs().warning(QStringLiteral("El Descuento del ") + miles(dcto) +
                          QStringLiteral("% del Artículo sobrepasa al máximo descuento permitido ") + miles(maximo) +
                          QStringLiteral("%"));
    if (f.validaUsu(QStringLiteral("Permitir Descuento"), QStringLiteral("Contraseña"), QStringLiteral("cambiar el descuento"),
                    QStringLiteral("T")))
        return;
    autorizado(QStringLiteral("Permitir descuentos. "));
    abortarEn(ds, QStringLiteral("DBDcto"));
}

// A line of a source document (quotation, order, remission) as the link checks read it.
struct LineaOrigen {
    qint64 id = 0;
    double saldo = 0, precio = 0;
    std::optional<QDate> fecha;
};

std::optional<LineaOrigen> leerOrigen(db::Query& q)
{
    q.open();
    if (q.isEmpty()) return std::nullopt;
    LineaOrigen o{q.field(0).asLargeInt(), numero(q.field(1)), numero(q.field(2))};
    if (q.columns().size() > 3 && !q.field(3).isNull()) o.fecha = q.field(3).asDateTime().date();
    return o;
}

// The four checks of a linked source line: it exists, has an open quantity, covers the
// line's quantity and carries the same unit price.
struct TextosOrigen {
    QString noExiste, sinSaldo, excede, otroPrecio, control;
};

void validarOrigen(Dataset& ds, const std::optional<LineaOrigen>& o, const TextosOrigen& t)
{
    if (!o) rechazar(ds, {t.noExiste, t.control});
    if (o->saldo == 0) rechazar(ds, {t.sinSaldo, t.control == QLatin1String("Ednrorem") ? t.control : QStringLiteral("EdArticulo")});
    if (o->saldo < numero(ds, "CANMAT")) rechazar(ds, {t.excede + miles(o->saldo), QStringLiteral("DBCantidad")});
    if (o->precio != numero(ds, "PRECIOLISTA"))
        rechazar(ds, {t.otroPrecio + db::formatFloat(o->precio), QStringLiteral("DBVrUnidad")});
}

db::Value companero(Dataset& ds, const char* columna)
{
    const db::Value id = ds.field(QStringLiteral("DEKARDEXID")).value();
    if (id.isNull()) return {};
    db::Query q(empresa(), QStringLiteral("SELECT %1 FROM DEKARDEXSELF WHERE DEKARDEXID = :ID").arg(QLatin1String(columna)));
    q.bind(QStringLiteral("ID"), id).open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

// Step 16: the quotation line of an edited line.
void vinculoCotizacion(Dataset& ds, const LineaValidada& v, const EntradasLineaVenta& in)
{
    db::Value cot;
    try {
        cot = companero(ds, "COTIZACIONID");
    } catch (const std::exception&) {
        return;  // a failing read counts as none
    }
    if (cot.isNull()) return;
    db::Query q(empresa(), QStringLiteral("SELECT DEKARDEXID, CANMAT - COALESCE(REMTOTFAC, 0), PRECIOLISTA FROM DEKARDEX "
                                          "WHERE DEKARDEXID = :ID AND MATID = :M"));
    q.bind(QStringLiteral("ID"), cot).bind(QStringLiteral("M"), v.matid);
    const QString ref = in.nroped.trimmed();
    validarOrigen(ds, leerOrigen(q),
                  {QStringLiteral("Pedido No.  ") + ref +
                       QStringLiteral(" no existe ó no tiene relacionado el Artículo y el Proveedor de la Venta."),
                   QStringLiteral("El artículo del Pedido No. ") + ref + QStringLiteral(" no tiene saldo pendiente a facturar."),
                   QStringLiteral("La cantidad del artículo excede el saldo pendiente del Pedido. La máxima cantidad "
                                  "permitida es "),
                   QStringLiteral("El valor de la unidad del artículo debe ser el mismo valor del artículo de la Cotizacion $"),
                   QStringLiteral("EdArticulo")});
}

// REDESPACHO is kept as text; empty counts as 0.
const QString kSaldoPedido = QStringLiteral("D.CANMAT + CAST(COALESCE(NULLIF(TRIM(D.REDESPACHO), ''), '0') AS DOUBLE "
                                            "PRECISION) - COALESCE(D.REMTOTFAC, 0)");

// Step 17: the order line of the line.
void vinculoPedido(Dataset& ds, Dataset& enc, LineaValidada& v, const Articulo& a, const EntradasLineaVenta& in,
                   bool nuevo)
{
    const QString ref = in.nroped.trimmed();
    if (ref.isEmpty()) return;
    const QString item = a.referencia.isEmpty()
                             ? QStringLiteral("D.MATID = :M")
                             : QStringLiteral("D.MATID IN (SELECT MATID FROM MATERIAL WHERE REFERENCIA = :REF)");
    std::optional<LineaOrigen> o;
    if (nuevo) {
        db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 D.DEKARDEXID, %1, D.PRECIOLISTA, K.FECHA FROM DEKARDEX D "
                                              "JOIN KARDEX K ON K.KARDEXID = D.KARDEXID WHERE K.CODCOMP = 'PV' "
                                              "AND K.FECASENTAD IS NOT NULL AND K.SUCID = :SUC AND K.CLIENTE = :CLI "
                                              "AND K.CODCOMP || K.CODPREFIJO || K.NUMERO = :REFDOC AND %2 "
                                              "ORDER BY D.DEKARDEXID")
                                   .arg(kSaldoPedido, item));
        q.bind(QStringLiteral("SUC"), GlobalC().gsucursal)
            .bind(QStringLiteral("CLI"), enc.field(QStringLiteral("CLIENTE")).value())
            .bind(QStringLiteral("REFDOC"), ref);
        if (a.referencia.isEmpty()) q.bind(QStringLiteral("M"), v.matid);
        else q.bind(QStringLiteral("REF"), a.referencia);
        o = leerOrigen(q);
        const auto fecha = enc.field(QStringLiteral("FECHA"));
        if (o && o->fecha && !fecha.isNull() && fecha.asDateTime().date() < *o->fecha)
            rechazar(ds, {QStringLiteral("Pedido No.  ") + ref + QStringLiteral(" Fecha Posterior a  la Venta."),
                          QStringLiteral("Ednroped")});
    } else {
        const db::Value pedido = companero(ds, "PEDIDOID");
        if (pedido.isNull())
            rechazar(ds, {QStringLiteral("Para Asignar pedido a este Registro debe Insertarlo de Nuevo"),
                          QStringLiteral("Ednroped")});
        db::Query q(empresa(), QStringLiteral("SELECT D.DEKARDEXID, %1, D.PRECIOLISTA FROM DEKARDEX D "
                                              "WHERE D.DEKARDEXID = :ID AND %2")
                                   .arg(kSaldoPedido, item));
        q.bind(QStringLiteral("ID"), pedido);
        if (a.referencia.isEmpty()) q.bind(QStringLiteral("M"), v.matid);
        else q.bind(QStringLiteral("REF"), a.referencia);
        o = leerOrigen(q);
    }
    validarOrigen(ds, o,
                  {QStringLiteral("Pedido No.  ") + ref +
                       QStringLiteral(" no existe ó no tiene relacionado el Artículo y el Proveedor de la Venta."),
                   QStringLiteral("El artículo del Pedido No. ") + ref + QStringLiteral(" no tiene saldo pendiente a facturar."),
                   QStringLiteral("La cantidad del artículo excede el saldo pendiente del Pedido. La máxima cantidad "
                                  "permitida es "),
                   QStringLiteral("El valor de la unidad del artículo debe ser el mismo valor del artículo del Pedido $"),
                   QStringLiteral("EdArticulo")});
    v.pedidoId = o->id;
}

// Step 18: the remission line of the line.
void vinculoRemision(Dataset& ds, Dataset& enc, LineaValidada& v, const EntradasLineaVenta& in, bool nuevo)
{
    const QString ref = in.nrorem.trimmed();
    if (ref.isEmpty()) return;
    std::optional<LineaOrigen> o;
    if (nuevo) {
        db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 D.DEKARDEXID, D.CANMAT - COALESCE(D.REMTOTFAC, 0), "
                                              "D.PRECIOLISTA, K.FECHA FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = "
                                              "D.KARDEXID WHERE K.CODCOMP = 'RS' AND K.FECASENTAD IS NOT NULL "
                                              "AND K.SUCID = :SUC AND K.CLIENTE = :CLI AND K.CODCOMP || K.CODPREFIJO "
                                              "|| K.NUMERO = :REFDOC AND D.MATID = :M ORDER BY D.DEKARDEXID"));
        q.bind(QStringLiteral("SUC"), GlobalC().gsucursal)
            .bind(QStringLiteral("CLI"), enc.field(QStringLiteral("CLIENTE")).value())
            .bind(QStringLiteral("REFDOC"), ref)
            .bind(QStringLiteral("M"), v.matid);
        o = leerOrigen(q);
        const auto fecha = enc.field(QStringLiteral("FECHA"));
        if (o && o->fecha && !fecha.isNull() && fecha.asDateTime().date() < *o->fecha)
            rechazar(ds, {QStringLiteral("Fecha de Remisión No. ") + ref + QStringLiteral(" Posterior a la Venta."),
                          QStringLiteral("Ednrorem")});
    } else {
        // An edited line whose companion names no remission line has none to be billed from.
        const db::Value remision = companero(ds, "REMISIONID");
        if (remision.isNull())
            rechazar(ds, {QStringLiteral("La remisión del artículo no existe"), QStringLiteral("Ednrorem")});
        db::Query q(empresa(), QStringLiteral("SELECT D.DEKARDEXID, D.CANMAT - COALESCE(D.REMTOTFAC, 0), D.PRECIOLISTA "
                                              "FROM DEKARDEX D WHERE D.DEKARDEXID = :ID AND D.MATID = :M"));
        q.bind(QStringLiteral("ID"), remision).bind(QStringLiteral("M"), v.matid);
        o = leerOrigen(q);
    }
    validarOrigen(ds, o,
                  {QStringLiteral("Remisión No. ") + ref +
                       QStringLiteral(" no existe ó no tiene relacionado el Artículo y el Proveedor de la Venta."),
                   QStringLiteral("El artículo de la Remisión No. ") + ref +
                       QStringLiteral(" no tiene saldo pendiente a facturar."),
                   QStringLiteral("La cantidad del artículo excede el saldo pendiente de la Remisión. La máxima cantidad "
                                  "permitida es "),
                   QStringLiteral("El valor de la unidad del artículo debe ser el mismo valor del artículo en la Remisión $"),
                   QStringLiteral("Ednrorem")});
    v.remisionId = o->id;
}

// Step 15: serials, batch or size and colour.
void seguimiento(Dataset& ds, LineaValidada& v, const Articulo& a, const EntradasLineaVenta& in)
{
    ds.field(QStringLiteral("TALLACOLOR")).setValue(QString());
    if (!GlobalF().gPreciosLote && a.tipserial != QLatin1String("L")) return;
    GanchosLineaVenta& g = ganchosLineaVenta();
    TDatosF& m = DatosF();
    if (a.tipserial == QLatin1String("S")) {
        QString seriales = g.seriales ? g.seriales(v.matid, v.bodid, texto(ds, "DEKARDEXID"),
                                                   QStringLiteral("Seriales Artículo ") + v.codigo)
                                      : QString();
        seriales.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (const auto r = validarSeriales(seriales, numero(ds, "CANMAT"))) rechazar(ds, *r);
        v.seriales = seriales.trimmed();
    } else if (a.tipserial == QLatin1String("L")) {
        if (!g.fechaLote)
            rechazar(ds, {QStringLiteral("El Artículo maneja Lote!!! por favor verificar el Administrador del sistema."),
                          QStringLiteral("EdArticulo")});
        const QString lote = std::exchange(m.gcadserial, QString()).trimmed();
        const QString fecha = g.fechaLote().trimmed();
        if (!fecha.isEmpty() && fecha != QLatin1String("/  /")) {
            const QDate d = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
            if (d.isValid()) v.fecVence = d;
        }
        if (lote.isEmpty() || lote == QLatin1String("/  /")) {
            ui::dialogs().warning(QStringLiteral("Debe asignar el Número del Lote del Artículo"));
            PantallaDuena* p = pantallaDuena(ds);
            if (in.obsequio && p) {
                p->fijarTexto(QStringLiteral("GObsequio"), QString());
                data::pressOrRun(p->navegador(), ds, data::NavButton::Cancel);
            }
            abortarEn(ds, QStringLiteral("EdArticulo"));
        }
        v.seriales = lote;
    } else if (a.tipserial == QLatin1String("T")) {
        const QString codigo = m.gcadlote.trimmed();
        if (in.nrorem.trimmed().isEmpty() && !SizeColourVariants::ExisTallaColor(codigo, QString(), int(v.matid)))
            data::silentAbort();
        ds.field(QStringLiteral("TALLACOLOR")).setValue(codigo);
    }
}

// Step 19: the minimum stock warnings (never stop the save).
void existenciaMinima(Dataset& ds, const LineaValidada& v)
{
    const double cantidad = numero(ds, "CANMAT");
    db::Query b(empresa(), QStringLiteral("SELECT S.EXISTENC, (SELECT FIRST 1 X.EXISTMIN FROM MATEXBOD X WHERE X.MATID "
                                          "= :M AND X.BODID = :B) FROM RDB$DATABASE LEFT JOIN SALMATERIAL S ON S.MATID "
                                          "= :M AND S.BODID = :B AND S.SUCID = :SUC"));
    b.bind(QStringLiteral("M"), v.matid).bind(QStringLiteral("B"), v.bodid).bind(QStringLiteral("SUC"), GlobalC().gsucursal);
    b.open();
    if (!b.isEmpty() && numero(b.field(1)) != 0 && numero(b.field(0)) - cantidad < numero(b.field(1)))
        ui::dialogs().warning(QStringLiteral("La cantidad del artículo en bodega quedará inferior a la existencia mínima "
                                             "de la bodega"));
    db::Query s(empresa(), QStringLiteral("SELECT EXISTENC, EXISTMIN FROM MATERIALSUC WHERE MATID = :M AND SUCID = :SUC"));
    s.bind(QStringLiteral("M"), v.matid).bind(QStringLiteral("SUC"), GlobalC().gsucursal).open();
    if (!s.isEmpty() && numero(s.field(1)) != 0 && numero(s.field(0)) - cantidad < numero(s.field(1)))
        ui::dialogs().warning(QStringLiteral("La cantidad del artículo quedará inferior a la existencia mínima"));
}

// Step 20: the kind of sale of a perishable exchange.
void tipoDeVenta(Dataset& ds, const LineaValidada& v, const QString& codigo)
{
    TGlobalF& f = GlobalF();
    EstadoLineaVenta& e = estadoLineaVenta();
    ds.field(QStringLiteral("TIPOVTA")).setValue(QString());
    if (!f.gManArtPerecedero) return;
    if (codigo == f.gArtdev_prcdro.trimmed()) {
        if (e.gmot_prcedero.isEmpty() && e.gdev_prcedero.isEmpty())
            rechazar(ds, {QStringLiteral("Debe digitar el Artículo a devolver"), QStringLiteral("EdArticulo")});
        ds.field(QStringLiteral("TIPOVTA")).setValue(QStringLiteral("3"));
        return;
    }
    if (numero(ds, "PRECIOLISTA") != 0) {
        ds.field(QStringLiteral("TIPOVTA")).setValue(QStringLiteral("1"));
        return;
    }
    if (!ui::dialogs().confirm(QStringLiteral("Artículo para Cambio"), true)) {
        ds.field(QStringLiteral("TIPOVTA")).setValue(QStringLiteral("1"));
        return;
    }
    ds.field(QStringLiteral("TIPOVTA")).setValue(QStringLiteral("2"));
    const auto& motivo = ganchosLineaVenta().motivoCambio;
    e.gmot_prcedero = motivo ? motivo().trimmed() : QString();
    if (e.gmot_prcedero.isEmpty())
        rechazar(ds, {QStringLiteral("Debe digitar el Motivo del Cambio"), QStringLiteral("EdArticulo")});
    e.gdev_prcedero = QString::number(v.matid);
}

}  // namespace

EstadoLineaVenta& estadoLineaVenta()
{
    static EstadoLineaVenta e;
    return e;
}

EntradasLineaVenta entradasLineaVenta(const PantallaDuena* p)
{
    EntradasLineaVenta in;
    if (!p) return in;
    in.articulo = p->texto(QStringLiteral("EdArticulo"));
    in.bodega = p->texto(QStringLiteral("EdBodega"));
    in.unidadMayor = p->indice(QStringLiteral("cmbTipund")) == 1;
    in.porcIva = p->texto(QStringLiteral("edPorcIva"));
    in.tasaConvDet = p->texto(QStringLiteral("EdTasaConvDet"));
    in.tasaVisible = p->marcado(QStringLiteral("EdTasaConvDet"));
    in.precioEnfocable = p->marcado(QStringLiteral("DBVrUnidad"));
    in.nroped = p->texto(QStringLiteral("Ednroped"));
    in.nrorem = p->texto(QStringLiteral("Ednrorem"));
    in.factorArt = p->texto(QStringLiteral("gfactorart"));
    in.obsequio = p->marcado(QStringLiteral("GObsequio"));
    return in;
}

LineaValidada validarLineaVenta(Dataset& ds, Dataset& enc, const EntradasLineaVenta& in, bool nuevo)
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    PantallaDuena* p = pantallaDuena(ds);
    data::NavigatorButtons* nav = p ? p->navegador() : nullptr;
    const db::Value kardexId = enc.field(QStringLiteral("KARDEXID")).value();

    // 1-2. A line of an invoice being posted or posted is refused before anything else.
    db::Query k(empresa(), QStringLiteral("SELECT ASENTANDO, FECASENTAD FROM KARDEX WHERE KARDEXID = :K"));
    k.bind(QStringLiteral("K"), kardexId).open();
    const bool asentando = !k.isEmpty() && k.field(0).asString().trimmed() == QLatin1String("S");
    const bool asentada = !k.isEmpty() && !k.field(1).isNull();
    if (asentando || asentada) {
        ui::dialogs().warning(asentando ? QStringLiteral("Factura en proceso de asentar. No se puede modificar")
                                        : QStringLiteral("Factura asentada. No se puede modificar"));
        data::pressOrRun(nav, ds, data::NavButton::Cancel);
        if (asentada && enc.active()) enc.refresh();
        data::silentAbort();
    }
    // 3. UVT value.
    if (g.gvalorUVT == 0)
        rechazar(ds, {QStringLiteral("Debe Parametrizar el Valor de las UVT en Cartera-Configuraciones "
                                     "Generales-Financiamiento"),
                      {}});
    // 4. Item.
    LineaValidada v;
    v.codigo = in.articulo.trimmed();
    const QString art = QStringLiteral("EdArticulo");
    if (v.codigo.isEmpty()) rechazar(ds, {QStringLiteral("Debe asignar el Código del Artículo"), art});
    const Articulo a = articulo(v.codigo);
    if (!a.existe) rechazar(ds, {QStringLiteral("El Artículo No. ") + v.codigo + QStringLiteral(" no existe"), art});
    if (a.inactivo == QLatin1String("S"))
        rechazar(ds, {QStringLiteral("Artículo Inactivo. No permite Movimientos "), art});
    if (a.tipmat != QLatin1String("PT") && a.tipmat != QLatin1String("MP") && a.tipmat != QLatin1String("PP"))
        rechazar(ds, {QStringLiteral("Artículo debe ser Producto Terminado o Materia Prima"), art});
    v.matid = a.matid;
    ds.field(QStringLiteral("MATID")).setValue(v.matid);
    // 5. Warehouse.
    const QString bod = QStringLiteral("EdBodega");
    const QString bodega = in.bodega.trimmed();
    if (bodega.isEmpty()) rechazar(ds, {QStringLiteral("Debe asignar el Código de la Bodega"), bod});
    db::Query b(empresa(), QStringLiteral("SELECT BODID, SUCID FROM BODEGA WHERE CODIGO = :C"));
    b.bind(QStringLiteral("C"), bodega).open();
    if (b.isEmpty()) rechazar(ds, {QStringLiteral("La Bodega No. ") + bodega + QStringLiteral(" no existe"), bod});
    v.bodid = b.field(0).asLargeInt();
    ds.field(QStringLiteral("BODID")).setValue(v.bodid);
    if (!b.field(1).isNull() && b.field(1).asLargeInt() != g.gsucursal) {
        db::Query s(empresa(), QStringLiteral("SELECT CODSUC FROM SUCURSAL WHERE SUCID = :S"));
        s.bind(QStringLiteral("S"), g.gsucursal).open();
        rechazar(ds, {QStringLiteral("La Bodega No. ") + bodega + QStringLiteral(" no Pertenece a la Sucursal ") +
                          (s.isEmpty() ? QString() : s.field(0).asString().trimmed()),
                      bod});
    }
    // 6. Larger unit.
    if (texto(ds, "TIPUND") == QLatin1String("M") && a.factor == 0)
        rechazar(ds, {QStringLiteral("El articulo no tiene factor para unidad mayor"), QStringLiteral("cmbTipund")});
    // 7. Zero price.
    const QString precioTexto = comoTexto(ds, "PRECIOLISTA");
    if (encendido("GPERMDETVALCERO") && precioTexto == QLatin1String("0") && a.soloinc != QLatin1String("S") &&
        a.incasumido != QLatin1String("S"))
        rechazar(ds, {QStringLiteral("El articulo no puede tener valor de unidad igual a 0"),
                      in.tasaVisible ? QStringLiteral("EdTasaConvDet") : cajaPrecio(in)});
    // 8. Zero quantity.
    const QString cantidadTexto = comoTexto(ds, "CANLISTA");
    if (encendido("GCANTCERO") && cantidadTexto == QLatin1String("0"))
        rechazar(ds, {QStringLiteral("La Cantidad del Articulo debe ser Mayor a Cero"), QStringLiteral("DBCantidad")});
    // 9. Price limits.
    if (!precioTexto.isEmpty()) limitesDePrecio(ds, a, preciosSucursal(v.matid), in);
    // 10. Negative quantity.
    if (!cantidadTexto.isEmpty() && numero(ds, "CANLISTA") < 0)
        rechazar(ds, {QStringLiteral("La cantidad del Artículo no debe ser menor a 0"), QStringLiteral("DBCantidad")});
    // 11. Foreign price.
    if (f.gTasaConvVtas)
        ds.field(QStringLiteral("PRECIOTASA")).setValue(QString(in.tasaConvDet).remove(QLatin1Char(',')).trimmed().toDouble());
    else
        ds.field(QStringLiteral("PRECIOTASA")).setValue(ds.field(QStringLiteral("PRECIOLISTA")).value());
    // 12. Discount ceiling.
    descuentoTope(ds, v.matid);
    // 13. VAT type: some type must have that percentage.
    db::Query iva(empresa(), QStringLiteral("SELECT FIRST 1 TIPOIVAID FROM TIPOIVA WHERE PORCIVA = :P"));
    bool ivaNumero = false;
    const double porcIva = QString(in.porcIva).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ivaNumero);
    if (ivaNumero) iva.bind(QStringLiteral("P"), porcIva).open();
    if (!ivaNumero || iva.isEmpty())
        rechazar(ds, {QStringLiteral("No existe un tipo de iva con porcentaje ") + in.porcIva, QStringLiteral("edPorcIva")});
    // 14. Order or remission.
    if (!in.nroped.trimmed().isEmpty() && !in.nrorem.trimmed().isEmpty())
        rechazar(ds, {QStringLiteral("No puede asignar un Pedido y una Remisión a la Venta. Debe asignar solo uno de los dos"),
                      QStringLiteral("Ednroped")});
    // 15-18. Tracking and the source documents.
    seguimiento(ds, v, a, in);
    vinculoCotizacion(ds, v, in);
    vinculoPedido(ds, enc, v, a, in, nuevo);
    vinculoRemision(ds, enc, v, in, nuevo);
    // 19. Minimum stock.
    existenciaMinima(ds, v);
    // 20. Kind of sale.
    tipoDeVenta(ds, v, v.codigo);
    // 21. Gift line.
    if (in.obsequio) {
        if (p) p->fijarTexto(QStringLiteral("GObsequio"), QString());
        for (const char* c : {"PRECIOLISTA", "PRECIOVTA", "PRECIOBASE", "PRECIONETO", "PARCVTA", "PRECIOTASA"})
            ds.field(QString::fromLatin1(c)).setValue(0.0);
    }
    // 22. Base adjustment.
    if (a.soloinc == QLatin1String("S"))
        ds.field(QStringLiteral("DAJUSTEBASE")).setValue(-numero(ds, "PRECIOBASE"));
    else if (!encendido("GMANEJADAJUS"))
        ds.field(QStringLiteral("DAJUSTEBASE")).setValue(0.0);
    // 23. Fixed consumption charge.
    ds.field(QStringLiteral("DVRINC")).setValue(a.inc * numero(ds, "CANLISTA"));
    return v;
}

// --- Shared line checks ----------------------------------------------------------------------

PreciosSucursal preciosSucursal(qint64 matid)
{
    PreciosSucursal p;
    db::Query q(empresa(), QStringLiteral("SELECT * FROM MATERIALSUC WHERE MATID = :M AND SUCID = :S"));
    q.bind(QStringLiteral("M"), matid).bind(QStringLiteral("S"), GlobalC().gsucursal).open();
    if (q.isEmpty()) return p;
    for (int i = 0; i < 5; ++i) {
        p.precio[i] = numero(q.field(QStringLiteral("PRECIO%1").arg(i + 1)));
        p.precioM[i] = numero(q.field(QStringLiteral("PRECIOM%1").arg(i + 1)));
        p.descuento[i] = numero(q.field(QStringLiteral("DESCUENTO%1").arg(i + 1)));
    }
    if (!q.field(QStringLiteral("DCTOMAX")).isNull()) p.dctomax = q.field(QStringLiteral("DCTOMAX")).asFloat();
    p.minimoD = numero(q.field(QStringLiteral("PRECIOMIND")));
    p.minimoM = numero(q.field(QStringLiteral("PRECIOMINM")));
    p.costo = numero(q.field(QStringLiteral("COSTO")));
    p.ultimoCosto = numero(q.field(QStringLiteral("PRECULTPROV")));
    return p;
}

double descuentoMaximo(const PreciosSucursal& p, bool porLista, int lista, bool detal, double precioLista)
{
    if (porLista) return p.descuento[std::clamp(lista, 1, 5) - 1];
    const double* precios = detal ? p.precio : p.precioM;
    double maximo = -1;
    for (int k = 0; k < 5 && maximo < 0; ++k)
        if (precios[k] == precioLista) maximo = p.descuento[k];
    if (maximo < 0) maximo = *std::max_element(p.descuento, p.descuento + 5);
    if (p.dctomax && *p.dctomax > 0) maximo = *p.dctomax;
    return maximo;
}

bool precioMinimoPermitido(const PreciosSucursal& p, bool unidadMayor, double precioLista, double cantidad)
{
    const double minimo = unidadMayor ? p.minimoM : p.minimoD;
    if (cantidad <= 0 || minimo <= 0 || precioLista >= minimo) return true;
    if (Permissions::Permiso(QStringLiteral("XB4"), false)) return true;
    ui::dialogs().warning(QStringLiteral("No posee permisos para facturar este artículo, El Valor es menor al Precio "
                                         "Mínimo. Pongase en contacto con un Supervisor"));
    if (!GlobalF().validaUsu(QStringLiteral("Facturar Precio Menor al Precio Mínimo"), QStringLiteral("Contraseña"),
                             QStringLiteral("Facturar con Precio Menor al Precio Mínimo."), QStringLiteral("T")))
        return false;
    autorizado(QStringLiteral("Autorización para Facturar con Precio Menor al Precio de Lista. "));
    return true;
}

std::optional<double> descuentoEspecialVigente(const QString& codigo, const QString& grupo, const QString& linea)
{
    db::Query q(empresa(),
                QStringLiteral("SELECT FIRST 1 VALOR FROM DESCESP WHERE "
                               "((:ART BETWEEN ARTICULOINI AND ARTICULOFIN AND ARTICULOFIN <> 'ZZ') "
                               "OR (:GRU BETWEEN GRUPOINI AND GRUPOFIN AND GRUPOFIN <> 'ZZ') "
                               "OR (:LIN BETWEEN LINEAINI AND LINEAFIN AND LINEAFIN <> 'ZZ')) "
                               "AND CAST(FECHAINI AS DATE) + CAST(COALESCE(NULLIF(TRIM(HORAINI), ''), '00:00') AS TIME) "
                               "<= CURRENT_TIMESTAMP "
                               "AND CAST(FECHAFIN AS DATE) + CAST(COALESCE(NULLIF(TRIM(HORAFIN), ''), '23:59') AS TIME) "
                               ">= CURRENT_TIMESTAMP ORDER BY CODIGO"));
    q.bind(QStringLiteral("ART"), codigo).bind(QStringLiteral("GRU"), grupo).bind(QStringLiteral("LIN"), linea).open();
    if (q.isEmpty()) return std::nullopt;
    return numero(q.field(0));
}

std::optional<PrecioBajo> precioBajoLista(double precioLista, double precioLista_n, int n, bool permiteBajo,
                                          std::optional<double> especial)
{
    if (precioLista >= precioLista_n) return std::nullopt;
    const double s = especial.value_or(0);
    bool comoEspecial = false;
    if (permiteBajo) {
        if (s != 0 && precioLista >= s) return std::nullopt;
        comoEspecial = s != 0 || especial.has_value();
    }
    PrecioBajo r;
    r.especial = comoEspecial;
    r.restituir = comoEspecial ? s : precioLista_n;
    r.mensaje = comoEspecial ? QStringLiteral("El Valor del Artículo es menor al Precio de Lista del Descuento Especial") +
                                   QString::number(n) + QStringLiteral(" .")
                             : QStringLiteral("El Valor del Artículo es menor al Precio de Lista ") + QString::number(n) +
                                   QStringLiteral(" .");
    return r;
}

ConteoSeriales contarSeriales(const QString& texto, int limite)
{
    const QStringList partes = LibText::nelem(texto, limite).split(QLatin1Char(';'));
    return {partes.value(0).toInt(), partes.value(1).toInt()};
}

std::optional<Rechazo> validarSeriales(const QString& texto, double cantidad)
{
    const ConteoSeriales c = contarSeriales(texto);
    const QString control = QStringLiteral("DBCantidad");
    if (c.cantidad != cantidad)
        return Rechazo{QStringLiteral("La Cantidad de Seriales (") + QString::number(c.cantidad) +
                           QStringLiteral(") no es la misma Cantidad del Artículo (") + db::formatFloat(cantidad) +
                           QStringLiteral(")"),
                       control};
    if (c.largos > 0)
        return Rechazo{QStringLiteral("La longitud de los seriales no debe ser mayor a 40 caracteres.") +
                           QStringLiteral("\n\nHay ") + QString::number(c.largos) +
                           QStringLiteral(" Serial(es) mayor(es) a 40 caracteres"),
                       control};
    return std::nullopt;
}

bool superaCincoUVT(double sumaBases, double uvt)
{
    return sumaBases >= 5 * uvt;
}

}  // namespace qor::ventas
