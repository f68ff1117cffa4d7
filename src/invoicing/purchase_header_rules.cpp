#include "invoicing/purchase_header_rules.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/document_totals.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_rules.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor::compras {

using data::Dataset;

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

// The current row inserted in the transaction; the key its insert gave it.
qint64 insertarEn(db::Transaction& tr, Dataset& ds, const QString& columnaClave)
{
    const SentenciaInsert s = RecordWriter::CampoInsert(ds);
    const QString clave = db::Catalog(empresa()).checkedColumn(RecordWriter::tablaDeConsulta(ds.sql()), columnaClave);
    db::Query q(empresa(), s.sql + QStringLiteral(" RETURNING ") + clave, &tr);
    for (const auto& [nombre, valor] : s.params) q.bind(nombre, valor);
    if (!Lib().ExecSQLConReintentos(q, 10))
        throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo."));
    return q.field(0).asLargeInt();
}

QString nitDe(const QString& terid)
{
    return RecordWriter::Lockup(terid, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NIT")).trimmed();
}

}  // namespace

void refrescar(Dataset& ds, const QString& rutina)
{
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(rutina);
}

void navegar(Dataset& ds, data::NavButton boton)
{
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, boton);
}

QString tecleado(Dataset& ds, const QString& control, const QString& campo)
{
    if (PantallaDuena* p = pantallaDuena(ds)) return p->texto(control).trimmed();
    return textoDe(ds, campo);
}

Codigo codigoTecleado(Dataset& ds, const QString& control, const QString& campo, const QString& tabla,
                      const QString& columnaCodigo, const QString& columnaId)
{
    Codigo c;
    if (pantallaDuena(ds)) {
        c.codigo = tecleado(ds, control, campo);
        if (!c.codigo.isEmpty()) c.id = RecordWriter::Lockup(c.codigo, tabla, columnaCodigo, columnaId).trimmed();
        return c;
    }
    const QString id = textoDe(ds, campo);
    if (id.isEmpty()) return c;
    c.codigo = RecordWriter::Lockup(id, tabla, columnaId, columnaCodigo).trimmed();
    if (!c.codigo.isEmpty()) c.id = id;
    else c.codigo = id;
    return c;
}

QString mesDe(const QDate& fecha)
{
    return periodoDePosicion(fecha.month());
}

QString mesDelPeriodo()
{
    return periodoDePosicion(std::clamp(posicionDePeriodo(GlobalC().gperiodo.trimmed()), 1, 12));
}

void nuevoEncabezado(Dataset& ds, const QString& codcomp, const QString& prefijoUsuario,
                     std::initializer_list<const char*> cajasEnCero)
{
    TGlobalC& g = GlobalC();
    const auto fijar = [&](const char* campo, const db::Value& v) { ds.field(QString::fromLatin1(campo)).setValue(v); };
    fijar("PERIODO", g.gperiodo);
    fijar("CODCOMP", codcomp);
    fijar("CODPREFIJO", g.gPrefSist.trimmed().isEmpty() ? prefijoUsuario : g.gPrefSist.trimmed());
    fijar("SUCID", g.gsucursal);
    fijar("AREADID", 1);
    fijar("CENID", 1);
    fijar("FORMAPAGO", QStringLiteral("CO"));
    for (const char* c : {"TOTAL", "RETFTE", "RETIVA", "RETICA", "AJUSTEIVA", "AJUSTENETO", "VRRCREE", "RETCREE"})
        fijar(c, 0.0);
    fijar("USUACREA", g.gnomusuario.left(10));
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    for (const char* c : cajasEnCero) p->fijarTexto(QString::fromLatin1(c), QStringLiteral("00"));
    for (const char* c : {"lblNomTer", "lblNomTer2", "lblBanco"}) p->fijarTexto(QString::fromLatin1(c), QString());
    p->fijarIndice(QStringLiteral("cmbFormapago"), 0);
    p->refrescar(QStringLiteral("PanelContado"));  // the cash panel shown, the credit one hidden
}

void rechazarSiAsentado(Dataset& ds, Dataset& encabezado, const QString& mensaje)
{
    if (!documentos::asentado(textoDe(encabezado, QStringLiteral("KARDEXID")))) return;
    ui::dialogs().warning(mensaje);
    navegar(ds, data::NavButton::Cancel);
    navegar(encabezado, data::NavButton::Refresh);
    PantallaDuena* ph = pantallaDuena(encabezado);
    if (ph && &ds == &encabezado)
        ph->enfocar(ph->marcado(QStringLiteral("DBGdDatos")) ? QStringLiteral("DBGdDatos") : QStringLiteral("EdBuscar"));
    data::silentAbort();
}

void validarPrefijo(Dataset& ds, const QString& sinPrefijo, const QString& invalido)
{
    if (vacio(ds, QStringLiteral("CODPREFIJO"))) rechazarCampo(ds, sinPrefijo, kEdPrefijo);
    if (!RecordWriter::Buscar(textoDe(ds, QStringLiteral("CODPREFIJO")), QStringLiteral("PREFIJO"),
                              QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, invalido, kEdPrefijo);
}

void validarPrefijoPermitido(Dataset& ds, bool enfocar)
{
    if (!GlobalC().gPrefPerSist.trimmed().isEmpty() &&
        !Permissions::prefijoPermitidoSistema(textoDe(ds, QStringLiteral("CODPREFIJO"))))
        rechazarCampo(ds, QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"),
                      enfocar ? kEdPrefijo : QString());
}

void validarAnoFiscal(Dataset& ds)
{
    if (QString::number(ds.field(QStringLiteral("FECHA")).asDate().year()) != GlobalC().ganofis.trimmed())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), kEdFecha);
}

void validarCentro(Dataset& ds, const QString& vacio)
{
    if (!GlobalC().gmancen) return;
    const Codigo c = codigoTecleado(ds, QStringLiteral("EdCentro"), QStringLiteral("CENID"), QStringLiteral("CENTROS"),
                                    QStringLiteral("NRO"), QStringLiteral("CENID"));
    if (c.codigo.isEmpty()) rechazarCampo(ds, vacio, QStringLiteral("EdCentro"));
    if (c.id.isEmpty())
        rechazarCampo(ds, QStringLiteral("Centro de Costo No. ") + c.codigo + QStringLiteral(" no existe"),
                      QStringLiteral("EdCentro"));
    ds.field(QStringLiteral("CENID")).setValue(c.id.toInt());
}

void validarArea(Dataset& ds, const QString& vacio)
{
    if (!GlobalC().gmanarea) return;
    const Codigo c = codigoTecleado(ds, QStringLiteral("EdArea"), QStringLiteral("AREADID"), QStringLiteral("AREAD"),
                                    QStringLiteral("CODAREAD"), QStringLiteral("AREADID"));
    if (c.codigo.isEmpty()) rechazarCampo(ds, vacio, QStringLiteral("EdArea"));
    if (c.id.isEmpty())
        rechazarCampo(ds, QStringLiteral("Area Administrativa  No. ") + c.codigo + QStringLiteral(" no existe"),
                      QStringLiteral("EdArea"));
    ds.field(QStringLiteral("AREADID")).setValue(c.id.toInt());
}

void validarTercero(Dataset& ds, const QString& control, const QString& campo, const QString& noExiste)
{
    const Codigo c = codigoTecleado(ds, control, campo, QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                                    QStringLiteral("TERID"));
    if (c.id.isEmpty()) rechazarCampo(ds, noExiste, control);
    ds.field(campo).setValue(c.id.toInt());
}

void validarBanco(Dataset& ds)
{
    const Codigo c = codigoTecleado(ds, QStringLiteral("EdBanco"), QStringLiteral("BCOID"), QStringLiteral("BANCO"),
                                    QStringLiteral("CODIGO"), QStringLiteral("BCOID"));
    if (c.id.isEmpty()) rechazarCampo(ds, QStringLiteral("Banco NO EXISTE!!!"), QStringLiteral("EdBanco"));
    ds.field(QStringLiteral("BCOID")).setValue(c.id.toInt());
}

void validarAutorretenedor(Dataset& ds)
{
    const QString autorretenedor = RecordWriter::Lockup(textoDe(ds, QStringLiteral("CLIENTE")),
                                                        QStringLiteral("TERCEROSSELF"), QStringLiteral("TERID"),
                                                        QStringLiteral("AUTORRETEN"))
                                       .trimmed();
    if (autorretenedor != QLatin1String("S")) return;
    if (ds.field(QStringLiteral("RETFTE")).asFloat() != 0)
        rechazarCampo(ds, QStringLiteral("Tercero Autorretenedor, No se le Aplica Retención en la Fuente!!!"),
                      QStringLiteral("EdRetFte"));
    if (ds.field(QStringLiteral("RETCREE")).asFloat() != 0)
        rechazarCampo(ds, QStringLiteral("Tercero Autorretenedor, No se le Aplica Retención C.R.E.E.!!!"),
                      QStringLiteral("EdRetCree"));
}

void validarTiposIcaCree(Dataset& ds)
{
    const struct {
        const char *control, *campo, *tabla, *columna, *mensaje;
    } tipos[] = {{"EdTipoIca", "TIPOICA2ID", "TIPOICA2", "CODICA", "Tipo de Ica NO EXISTE!!!"},
                 {"EdTipoCree", "TIPOCREEID", "TIPOCREE", "CODCREE", "Tipo de CREE NO EXISTE!!!"}};
    for (const auto& t : tipos) {
        const QString campo = QString::fromLatin1(t.campo);
        const Codigo c = codigoTecleado(ds, QString::fromLatin1(t.control), campo, QString::fromLatin1(t.tabla),
                                        QString::fromLatin1(t.columna), campo);
        if (c.codigo.isEmpty()) {
            ds.field(campo).clear();
            continue;
        }
        if (c.id.isEmpty()) rechazarCampo(ds, QString::fromUtf8(t.mensaje), QString::fromLatin1(t.control));
        ds.field(campo).setValue(c.id.toInt());
    }
}

InstantaneaCompra instantanea(Dataset& ds)
{
    const auto t = [&](const char* campo) { return textoDe(ds, QString::fromLatin1(campo)); };
    return {t("CODPREFIJO"), t("NUMERO"), t("CLIENTE"), t("VENDEDOR"), t("FORMAPAGO"),
            ds.field(QStringLiteral("FECHA")).asDate().toString(QStringLiteral("dd/MM/yyyy"))};
}

QStringList cambios(Dataset& ds, const InstantaneaCompra& antes, const TextosCambio& t)
{
    const InstantaneaCompra ahora = instantanea(ds);
    QStringList out;
    const auto linea = [&](const TextoCambio& texto, const QString& viejo, const QString& nuevo, const QString& a) {
        if (texto.antes.isEmpty() || viejo == nuevo) return;
        out << texto.antes + (texto.conNumero ? antes.numero + texto.junta : QString()) + viejo + a + nuevo;
    };
    const QString a = QStringLiteral(" a ");
    linea(t.prefijo, antes.prefijo, ahora.prefijo, a);
    linea(t.numero, antes.numero, ahora.numero, a);
    if (antes.proveedor != ahora.proveedor)
        linea(t.proveedor, nitDe(antes.proveedor), nitDe(ahora.proveedor), QStringLiteral(" a nit "));
    if (antes.vendedor != ahora.vendedor)
        linea(t.vendedor, nitDe(antes.vendedor), nitDe(ahora.vendedor), QStringLiteral(" a nit "));
    linea(t.formaPago, antes.formaPago, ahora.formaPago, a);
    linea(t.fecha, antes.fecha, ahora.fecha, a);
    return out;
}

std::optional<qint64> insertarEncabezado(Dataset& ds, const QString& duplicado, const QString& lineaLog,
                                         const std::function<void(db::Transaction&, qint64)>& tambien)
{
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    const QString numero = textoDe(ds, QStringLiteral("NUMERO"));
    const QString codcomp = textoDe(ds, QStringLiteral("CODCOMP"));
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("INSERTAR_COMPRA"));
        // the series' row is locked first: a second workstation saving the same number waits,
        // then meets the stored document
        if (!DocumentNumbering::alcanzarNumero(empresa(), u.transaction(), ds.field(QStringLiteral("SUCID")).asInteger(),
                                               codcomp, prefijo, numero))
            throw db::DbError(QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.")
                                  .arg(codcomp, prefijo));
        const qint64 id = insertarEn(u.transaction(), ds, QStringLiteral("KARDEXID"));
        if (tambien) tambien(u.transaction(), id);
        AuditLog::AddLogEnTransaccion(QStringLiteral("000"), lineaLog, u.transaction());
        u.commit();
        return id;
    } catch (const db::DbError& e) {
        if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
            ui::dialogs().warning(duplicado);
        else
            ui::dialogs().error(e.text());
        return std::nullopt;
    }
}

std::optional<qint64> insertarFila(Dataset& ds, const QString& columnaClave,
                                   const std::function<void(db::Transaction&, qint64)>& tambien)
{
    qint64 id = 0;
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("INSERTAR_FILA"));
        id = insertarEn(u.transaction(), ds, columnaClave);
        if (tambien) tambien(u.transaction(), id);
        u.commit();
    } catch (const db::DbError& e) {
        avisarErrorAlInsertar(e);
        return std::nullopt;
    }
    mostrarFila(ds, columnaClave, id);
    return id;
}

void mostrarFila(Dataset& ds, const QString& columnaClave, qint64 id)
{
    navegar(ds, data::NavButton::Cancel);
    if (ds.sql().trimmed().isEmpty()) return;
    ds.refresh();
    ds.locate(columnaClave, db::Value(id));
}

void mostrarInsertado(Dataset& ds, qint64 kardexid)
{
    mostrarFila(ds, QStringLiteral("KARDEXID"), kardexid);
}

void escribirKardexSelf(db::Transaction& tr, qint64 kardexid, const QString& columna, const db::Value& valor)
{
    const QString col = columna == QLatin1String("PEDIDO") ? QStringLiteral("PEDIDO") : QStringLiteral("MANIFIID");
    db::Query upd(empresa(), QStringLiteral("UPDATE KARDEXSELF SET %1 = :V WHERE KARDEXID = :ID").arg(col), &tr);
    upd.bind(QStringLiteral("V"), valor).bind(QStringLiteral("ID"), kardexid);
    Lib().ExecSQLConReintentosOError(upd, 10);
    if (upd.rowsAffected() > 0) return;
    db::Query ins(empresa(), QStringLiteral("INSERT INTO KARDEXSELF (KARDEXID, %1) VALUES (:ID, :V)").arg(col), &tr);
    ins.bind(QStringLiteral("V"), valor).bind(QStringLiteral("ID"), kardexid);
    Lib().ExecSQLConReintentosOError(ins, 10);
}

void recalcularTotales(Dataset& h)
{
    if (!documentTotalsAvailable() || !h.active() || h.isEmpty()) return;
    const auto tasa = [&](const char* campo) { return h.field(QString::fromLatin1(campo)).asFloat(); };
    const db::Value id = h.field(QStringLiteral("KARDEXID")).value();
    DocumentTotals::CalcularTotKdx(id.asString(), textoDe(h, QStringLiteral("CODCOMP")), tasa("RETFTE"),
                                   tasa("RETIVA"), tasa("RETICA"), tasa("RETCREE"));
    h.refresh();
    h.locate(QStringLiteral("KARDEXID"), id);
}

bool evento(const QString& nombre, const QString& kardexid, const QString& filaId)
{
    TGlobalC& g = GlobalC();
    g.gFsPar1 = kardexid;
    g.gFsPar2 = filaId;
    return ScriptEvents::EjecutarEvento(nombre);
}

void enlazarEncabezado(Dataset& h, std::function<void(Dataset&)> alCrear, InstantaneaCompra* guardada,
                       ReglaEncabezado antesDeGrabar)
{
    h.onNewRecord = std::move(alCrear);
    if (guardada)
        h.beforeEdit = [compartida = h.beforeEdit, guardada](Dataset& ds) {
            compartida(ds);
            *guardada = instantanea(ds);
        };
    if (antesDeGrabar)
        h.beforePost = [compartida = h.beforePost, regla = std::move(antesDeGrabar)](Dataset& ds) { regla(ds, compartida); };
}

Codigo articuloTecleado(Dataset& ds)
{
    const QString control = QStringLiteral("EdArticulo");
    const Codigo art = codigoTecleado(ds, control, QStringLiteral("MATID"), QStringLiteral("MATERIAL"),
                                      QStringLiteral("CODIGO"), QStringLiteral("MATID"));
    if (art.codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Código del Artículo"), control);
    if (art.id.isEmpty()) rechazarCampo(ds, QStringLiteral("El Artículo No. ") + art.codigo + QStringLiteral(" no existe"), control);
    ds.field(QStringLiteral("MATID")).setValue(art.id.toInt());
    return art;
}

void lineaNueva(Dataset& ds, const QString& prioridad)
{
    if (!prioridad.isEmpty()) ds.field(QStringLiteral("PRIORIDAD")).setValue(prioridad);
    ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
    for (const char* c : {"PRECIOLISTA", "PRECIOEXCENTO", "PRECIOICONSUMO", "PRECIOBASE", "PRECIOIVA", "DESCUENTO",
                          "REMTOTFAC", "DAJUSTEBASE"})
        ds.field(QString::fromLatin1(c)).setValue(0.0);
    ligarAlEncabezado(ds);
}

void ligarAlEncabezado(Dataset& ds)
{
    if (Dataset* m = ds.master(); m && m->active() && !m->isEmpty() && ds.field(QStringLiteral("KARDEXID")).isNull())
        ds.field(QStringLiteral("KARDEXID")).setValue(m->field(QStringLiteral("KARDEXID")).value());
}

Dataset::Event reglaInstalada(Dataset::Event TDatosFAuxInv::*regla, Dataset::Event propia, bool despues)
{
    return [regla, propia, despues](Dataset& ds) {
        if (const Dataset::Event& instalada = DatosFAuxInv().*regla) {
            instalada(ds);
            if (despues && propia) propia(ds);
            return;
        }
        if (propia && !despues) return propia(ds);
        ui::dialogs().warning(kReglaNoDisponible);
        data::silentAbort();
    };
}

void lineaAutomatica(Dataset& lineas)
{
    PantallaDuena* p = pantallaDuena(lineas);
    if (!p || !GlobalF().gInsAutoArt) return;
    p->alTerminar([&lineas] {
        if (lineas.active() && lineas.state() == data::DatasetState::Browse)
            data::pressOrRun(nullptr, lineas, data::NavButton::Insert);
    });
}

}  // namespace qor::compras
