// The save rules of the transfers between warehouses: the header TTrasla (TRASLA) and its
// lines TDeTrasla (DETRASLA, with their serials or batch in DETRASLASELF).

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/inventory_documents.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/document_families.h"
#include "invoicing/api/global_f.h"
#include "invoicing/inventory_documents_shared.h"
#include "platform/data/navigator.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using namespace inventario;

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString codigoSucursal(const db::Value& sucid)
{
    return RecordWriter::Lockup(sucid.asString(), QStringLiteral("SUCURSAL"), QStringLiteral("SUCID"),
                                QStringLiteral("CODSUC"))
        .trimmed();
}

// The branch a warehouse belongs to (null: none).
db::Value sucursalDeBodega(int bodid)
{
    db::Query q(empresa(), QStringLiteral("SELECT SUCID FROM BODEGA WHERE BODID = :ID"));
    q.bind(QStringLiteral("ID"), bodid).open();
    return q.eof() ? db::Value() : q.field(0);
}

void TTraslaNewRecord(Dataset& ds)
{
    const TGlobalC& g = GlobalC();
    ds.field(QStringLiteral("PERIODO")).setValue(g.gperiodo);
    ds.field(QStringLiteral("CODPREFIJO"))
        .setValue(g.gPrefSist.trimmed().isEmpty() ? GlobalF().gPrefijoPred : g.gPrefSist.trimmed());
    ds.field(QStringLiteral("SUCID")).setValue(g.gsucursal);
}

void TTraslaBeforePost(Dataset& ds)
{
    const TGlobalC& g = GlobalC();
    const bool nuevo = ds.state() == DatasetState::Insert;
    validarIdentidad(ds, {QStringLiteral("Debe asignar un prefijo al Traslado"), QStringLiteral("EdCodPrefijo"),
                          QStringLiteral("Prefijo de Traslado NO ES VALIDO!!!"),
                          QStringLiteral("Debe asignar un Número al Traslado"),
                          QStringLiteral("Debe asignar una Fecha al Traslado")});
    const Codigo ini = codigoTecleado(ds, QStringLiteral("EdBodini"), QStringLiteral("BODINI"),
                                      QStringLiteral("BODEGA"), QStringLiteral("CODIGO"), QStringLiteral("BODID"));
    const Codigo fin = codigoTecleado(ds, QStringLiteral("EdBodfin"), QStringLiteral("BODFIN"),
                                      QStringLiteral("BODEGA"), QStringLiteral("CODIGO"), QStringLiteral("BODID"));
    if (ini.texto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar la Bodega Inicial"), QStringLiteral("EdBodini"));
    if (fin.texto.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Ingresar la Bodega Final"), QStringLiteral("EdBodfin"));
    fijarPeriodo(ds, true);
    if (ini.llave.isEmpty()) rechazarCampo(ds, QStringLiteral("Bodega Inicial no Existe"), QStringLiteral("EdBodini"));
    ds.field(QStringLiteral("BODINI")).setValue(ini.llave.toInt());
    const db::Value sucIni = sucursalDeBodega(ini.llave.toInt());
    if (!sucIni.isNull() && sucIni.asInteger() != g.gsucursal)
        rechazarCampo(ds,
                      QStringLiteral("La Bodega No. ") + ini.texto + QStringLiteral(" no Pertenece a la Sucursal ") +
                          codigoSucursal(g.gsucursal),
                      QStringLiteral("EdBodini"));
    if (fin.llave.isEmpty()) rechazarCampo(ds, QStringLiteral("Bodega Final no Existe"), QStringLiteral("EdBodfin"));
    ds.field(QStringLiteral("BODFIN")).setValue(fin.llave.toInt());
    const Codigo suc = codigoTecleado(ds, QStringLiteral("Edsucfin"), QStringLiteral("SUCFIN"),
                                      QStringLiteral("SUCURSAL"), QStringLiteral("CODSUC"), QStringLiteral("SUCID"));
    if (suc.texto.isEmpty()) {
        ds.field(QStringLiteral("SUCFIN")).clear();
    } else if (!suc.llave.isEmpty() && suc.llave.toInt() == g.gsucursal) {
        rechazarCampo(ds,
                      QStringLiteral("La Sucursal Destino No puede ser igual a la Sucursal Actual. \nSi el traslado es "
                                     "entre la misma Sucursal No debe digitar Ningun valor en este campo"),
                      QStringLiteral("Edsucfin"));
    } else if (suc.llave.isEmpty()) {
        rechazarCampo(ds, QStringLiteral("Sucursal Final no Existe"), QStringLiteral("Edsucfin"));
    } else {
        ds.field(QStringLiteral("SUCFIN")).setValue(suc.llave.toInt());
    }
    const db::Value sucFin = sucursalDeBodega(fin.llave.toInt());
    const int destino = suc.llave.isEmpty() ? g.gsucursal : suc.llave.toInt();
    if (!sucFin.isNull() && sucFin.asInteger() != destino)
        rechazarCampo(ds,
                      QStringLiteral("La Bodega No. ") + fin.texto + QStringLiteral(" no Pertenece a la Sucursal ") +
                          codigoSucursal(destino),
                      QStringLiteral("EdBodfin"));
    if (!nuevo) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    insertarEncabezado(ds, {.tabla = QStringLiteral("TRASLA"),
                            .llave = QStringLiteral("TRASLAID"),
                            .codcomp = QStringLiteral("TR"),
                            .logInsertar = QStringLiteral("Insertar Traslado No. "),
                            .yaExiste = QStringLiteral("Número de Traslado YA EXISTE !!!"),
                            .evento = QStringLiteral("EDIT_TRASLA"),
                            .refresco = QStringLiteral("ActualizaLookup"),
                            .lineas = &DatosF().TDeTrasla});
}

GuardadoLinea guardado()
{
    return {.llave = QStringLiteral("DETRASLAID"),
            .llaveEncabezado = QStringLiteral("TRASLAID"),
            .documento = QStringLiteral(" en Traslado No. ") + prefijoNumero(DatosF().TTrasla),
            .evento = QStringLiteral("EDIT_DETRASLA"),
            .refresco = QStringLiteral("ActualizaLookupDe"),
            .encabezado = &DatosF().TTrasla};
}

// A new line that leaves the origin warehouse below its minimum: told, and refused with
// GTRASBODEXIS; an item without stock there counts 0.
void revisarExistencia(Dataset& ds, int matid, double cantidad)
{
    Dataset& h = DatosF().TTrasla;
    db::Query q(empresa(),
                QStringLiteral("SELECT MS.EXISTMIN, SM.EXISTENC FROM SALMATERIAL SM INNER JOIN MATERIALSUC MS "
                               "ON MS.MATID = SM.MATID AND MS.SUCID = SM.SUCID WHERE SM.MATID = :MATID "
                               "AND SM.SUCID = :SUCID AND SM.BODID = :BODID"));
    q.bind(QStringLiteral("MATID"), matid)
        .bind(QStringLiteral("SUCID"), h.field(QStringLiteral("SUCID")).value())
        .bind(QStringLiteral("BODID"), h.field(QStringLiteral("BODINI")).value())
        .open();
    const double minimo = q.eof() ? 0 : q.field(0).asFloat(), existencia = q.eof() ? 0 : q.field(1).asFloat();
    if (existencia - cantidad >= minimo) return;
    ui::dialogs().message(QStringLiteral("La existencia del Material va a quedar Menor que la Existencia Mínima"));
    if (SettingsStore::LeeVar(QStringLiteral("GTRASBODEXIS")).trimmed() != QLatin1String("S")) return;
    if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar(QStringLiteral("EdArticulo"));
    data::silentAbort();
}

void TDeTraslaBeforePost(Dataset& ds)
{
    Dataset& h = DatosF().TTrasla;
    if (InventoryDocuments::AsentadoTraslado(h.field(QStringLiteral("TRASLAID")).asLargeInt())) {
        ui::dialogs().warning(QStringLiteral("Traslado asentado. No se puede modificar"));
        PantallaDuena* p = pantallaDuena(ds);
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
        data::pressOrRun(nullptr, h, data::NavButton::Refresh);
        data::silentAbort();
    }
    const auto art = articuloTecleado(ds);
    if (const auto* x = std::get_if<Rechazo>(&art)) rechazar(ds, *x);
    const Articulo& a = std::get<Articulo>(art);
    ds.field(QStringLiteral("MATID")).setValue(a.matid);
    const double cantidad = ds.field(QStringLiteral("CANTIDAD")).asFloat();
    if (cantidad == 0)
        rechazarCampo(ds, QStringLiteral("Debe asignar la Cantidad del artículo"), QStringLiteral("DBCantidad"));
    const qint64 id = ds.field(QStringLiteral("DETRASLAID")).asLargeInt();
    const Rastreo r = rastrear(ds, a,
                               {.tabla = QStringLiteral("T"),
                                .id = id,
                                .bodid = h.field(QStringLiteral("BODINI")).asInteger(),
                                .cantidad = cantidad,
                                .seleccionarSeriales = true,
                                .leerVence = false});
    if (ds.state() == DatasetState::Insert) revisarExistencia(ds, a.matid, cantidad);
    guardarLinea(ds, a,
                 {.tabla = QStringLiteral("DETRASLASELF"),
                  .columnaLlave = QStringLiteral("DETRASLAID"),
                  .id = id,
                  .texto = r.texto},
                 guardado());
}

}  // namespace

void enlazarTraslados(TDatosF& d)
{
    Dataset& h = d.TTrasla;
    h.setConnection(&d.BDActual());
    h.setUpdateTable(QStringLiteral("TRASLA"));
    h.setKeyFields(QStringLiteral("TRASLAID"));
    h.onNewRecord = &TTraslaNewRecord;
    h.beforeEdit = [](Dataset&) { rechazarEdicionUnaVez(); };
    h.beforePost = &TTraslaBeforePost;
    h.afterScroll = &documentos::trasDesplazarEncabezado;
    h.afterPost = [&d](Dataset& ds) {
        grabarEdicionEncabezado(ds, QStringLiteral("Editar Traslado No. "), QStringLiteral("EDIT_TRASLA"),
                                &d.TDeTrasla);
    };
    h.beforeDelete = [](Dataset& ds) {
        borrarEncabezadoPorSentencia(
            ds, {.pregunta = QStringLiteral("Eliminar Traslado"),
                 .tabla = QStringLiteral("TRASLA"),
                 .llave = QStringLiteral("TRASLAID"),
                 .logBorrar = QStringLiteral("Borrar Traslado No. "),
                 .aviso = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el traslado: ")});
    };
    Dataset& l = d.TDeTrasla;
    l.setConnection(&d.BDActual());
    l.setUpdateTable(QStringLiteral("DETRASLA"));
    l.setKeyFields(QStringLiteral("DETRASLAID"));
    l.onNewRecord = [&d](Dataset& ds) {
        ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
        if (ds.field(QStringLiteral("TRASLAID")).isNull() && d.TTrasla.active())
            ds.field(QStringLiteral("TRASLAID")).setValue(d.TTrasla.field(QStringLiteral("TRASLAID")).value());
    };
    l.beforePost = &TDeTraslaBeforePost;
    l.afterPost = [](Dataset& ds) { lineaEditada(ds, guardado(), codigoDeLinea(ds)); };
    enlazarBorradoLinea(l, h, QStringLiteral("Eliminar Artículo del Traslado"), QStringLiteral(" en Traslado No. "),
                        QStringLiteral("DETRASLASELF"), QStringLiteral("DETRASLAID"), QStringLiteral("TRASLAID"), {});
    l.onCalcFields = [&d](Dataset& ds) { calcularLinea(ds, d.TTrasla.field(QStringLiteral("BODINI")).value()); };
}

}  // namespace qor
