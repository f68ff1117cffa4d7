#include "items/delivery_note_rules.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/delivery_note_copy.h"
#include "items/document_rule_helpers.h"
#include "platform/data/navigator.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::FieldType;

namespace {

const QString kCodigo = QStringLiteral("NE");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

// The comparative database of the company setting GCONBDCOMPARATIVO, opened on a
// connection of its own for one operation; nullptr when the setting is empty. An
// unreachable database is told ("Base de Datos: <path> No Existe!!!") and stops the
// operation.
std::unique_ptr<db::Connection> abrirComparativa()
{
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("GCONBDCOMPARATIVO")).trimmed();
    if (ruta.isEmpty()) return nullptr;
    auto c = std::make_unique<db::Connection>(QStringLiteral("COMPARATIVA"));
    db::ConnectParams p = empresa().params();
    p.database = ruta;
    c->setParams(p);
    try {
        c->open();
    } catch (const db::DbError&) {
        ui::dialogs().warning(QStringLiteral("Base de Datos: ") + ruta + QStringLiteral(" No Existe!!!"));
        data::silentAbort();
    }
    return c;
}

struct Factura {
    int kardexid = 0;
    int cliente = 0;
    bool comparativa = false;
};

// The posted sales invoice of the current branch whose prefix and number, written together,
// are the text; in the comparative database first.
std::optional<Factura> buscarFactura(const QString& texto, db::Connection* comparativa)
{
    const auto buscar = [&](db::Connection& c) -> std::optional<Factura> {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 KARDEXID, CLIENTE FROM KARDEX WHERE CODCOMP = 'FV' AND SUCID = :SUCID "
                                      "AND TRIM(CODPREFIJO) || TRIM(NUMERO) = :TEXTO AND FECASENTAD IS NOT NULL "
                                      "ORDER BY KARDEXID"));
        q.bind(QStringLiteral("SUCID"), GlobalC().gsucursal).bind(QStringLiteral("TEXTO"), texto.trimmed()).open();
        if (q.eof()) return std::nullopt;
        return Factura{q.field(0).asInteger(), q.field(1).asInteger(), &c != &empresa()};
    };
    if (comparativa) {
        try {
            if (auto f = buscar(*comparativa)) return f;
        } catch (const db::DbError&) {
            ui::dialogs().warning(QStringLiteral("Base de Datos: ") + comparativa->params().database +
                                  QStringLiteral(" No Existe!!!"));
            data::silentAbort();
        }
    }
    return buscar(empresa());
}

// What the note held when its edit began: prefix, number, customer and seller.
struct Guardados {
    QString prefijo, numero;
    db::Value cliente, vendedor;
};
Guardados& guardados()
{
    static Guardados g;
    return g;
}

// The audit lines of an edit, written once the row is stored.
QStringList& cambiosPendientes()
{
    static QStringList l;
    return l;
}

QStringList cambiosDeLaNota(Dataset& ds)
{
    const Guardados& a = guardados();
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO")), numero = textoDe(ds, QStringLiteral("NUMERO"));
    QStringList l;
    if (a.prefijo != prefijo)
        l << QStringLiteral("Cambia prefijo de la Nota de Entrega No. ") + a.numero + QStringLiteral(" de ") + a.prefijo +
                 QStringLiteral(" a ") + prefijo;
    if (a.numero != numero)
        l << QStringLiteral("Cambia Número de la Nota de Entrega de ") + a.numero + QStringLiteral(" a ") + numero;
    const struct {
        const db::Value& antes;
        const char* campo;
        const char* texto;
    } terceros[] = {{a.cliente, "CLIENTE", "Cambia Cliente de la Nota de Entrega No. "},
                    {a.vendedor, "VENDEDOR", "Cambia Vendedor de la Nota de Entrega No. "}};
    for (const auto& t : terceros) {
        const db::Value ahora = ds.field(QString::fromLatin1(t.campo)).value();
        if (t.antes.asString() != ahora.asString())
            l << QString::fromUtf8(t.texto) + a.numero + QStringLiteral(" de nit ") + nitDeTercero(t.antes) +
                     QStringLiteral(" a nit ") + nitDeTercero(ahora);
    }
    return l;
}

// The question of copying the invoice's lines, unless the user's setting skips it.
bool importarArticulos()
{
    if (SettingsStore::LeeVar(QStringLiteral("GNOIMPFVNE") + GlobalC().gnomusuario) == QLatin1String("S")) return false;
    return ui::dialogs().confirm(QStringLiteral("Importar Articulos de la Factura a Nota de Entrega?"));
}

QString lineaImportacion(Dataset& ds)
{
    return QStringLiteral("Insertar  Artículos automaticamente de la FV en Nota de Entrega No. ") +
           textoDe(ds, QStringLiteral("CODPREFIJO")) + textoDe(ds, QStringLiteral("NUMERO"));
}

void escribir(db::Query& q)
{
    if (!Lib().ExecSQLConReintentos(q, 10))
        throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar. Intente de nuevo."));
}

// The note's link to its invoice, written or rewritten in the transaction.
void enlazarFactura(db::Transaction& tr, int nota, const Factura& f)
{
    const QString bd = f.comparativa ? QStringLiteral("S") : QString();
    db::Query upd(empresa(), QStringLiteral("UPDATE KARDEXSELF SET FACTID = :FACTID, BDANTERIOR = :BD WHERE KARDEXID = :ID"),
                  &tr);
    upd.bind(QStringLiteral("FACTID"), f.kardexid).bind(QStringLiteral("BD"), bd).bind(QStringLiteral("ID"), nota);
    escribir(upd);
    if (upd.rowsAffected() > 0) return;
    db::Query ins(empresa(), QStringLiteral("INSERT INTO KARDEXSELF (KARDEXID, FACTID, BDANTERIOR) VALUES (:ID, :FACTID, :BD)"),
                  &tr);
    ins.bind(QStringLiteral("ID"), nota).bind(QStringLiteral("FACTID"), f.kardexid).bind(QStringLiteral("BD"), bd);
    escribir(ins);
}

int copiarFactura(db::Transaction& tr, int nota, const Factura& f, db::Connection* comparativa)
{
    return CopiaNotaEntrega::copiar({.nota = nota,
                                     .factura = f.kardexid,
                                     .actual = &empresa(),
                                     .tr = &tr,
                                     .comparativa = f.comparativa ? comparativa : nullptr});
}

void avisarError(const db::DbError& e)
{
    if (e.isUniqueViolation() || e.text().toUpper().contains(QLatin1String("UNIQUE INDEX")))
        ui::dialogs().warning(QStringLiteral("Número de Nota de Entrega YA EXISTE !!!"));
    else
        ui::dialogs().error(e.text());
}

// A new note with its number, its link and the lines copied from its invoice, in one
// transaction under the series' lock; its key, or nothing once the refusal was shown.
std::optional<int> insertarNota(Dataset& ds, const Factura& f, db::Connection* comparativa, bool importar,
                                QStringList& auditoria)
{
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO")), numero = textoDe(ds, QStringLiteral("NUMERO"));
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("NOTAENTREGA"));
        if (!DocumentNumbering::alcanzarNumero(empresa(), u.transaction(), ds.field(QStringLiteral("SUCID")).asInteger(),
                                               kCodigo, prefijo, numero)) {
            ui::dialogs().warning(QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.")
                                      .arg(kCodigo, prefijo));
            return std::nullopt;
        }
        const int id = insertarConLlave(ds, u.transaction(), QStringLiteral("KARDEXID"));
        auditoria << QStringLiteral("Insertar Nota de Entrega No. ") + prefijo + numero;
        // a script may keep the note from its invoice
        if (ejecutarEventoScript(QStringLiteral("INS_NOTAENT"), QString::number(f.kardexid), {}, QStringLiteral("S")) ==
            QLatin1String("S")) {
            enlazarFactura(u.transaction(), id, f);
            if (importar) {
                const int copiadas = copiarFactura(u.transaction(), id, f, comparativa);
                auditoria << lineaImportacion(ds);
                if (copiadas == 0)
                    ui::dialogs().warning(QStringLiteral("La Factura Digitada no tiene Articulos por Entregar !!! "));
            }
        }
        u.commit();
        return id;
    } catch (const db::DbError& e) {
        avisarError(e);
        return std::nullopt;
    }
}

}  // namespace

void enlazarNotasEntrega(TDatosI& d)
{
    Dataset& h = d.TNotaEntrega;
    h.clearDeclaredFields();
    for (const char* c : {"KARDEXID", "SUCID", "CODCOMP", "CODPREFIJO", "NUMERO", "FECHA", "PERIODO", "FECASENTAD", "CENID",
                          "AREADID", "CLIENTE", "VENDEDOR", "USUACREA", "OBSERV", "TIPODOC", "DOCUMENTO", "FECVENCE", "HORA",
                          "USUARIO", "TIPOICA2ID", "MOTIVODEVID", "HORACREA", "NROCONTROL", "NIT", "NOMBRE"}) {
        data::FieldDef f{.name = QString::fromLatin1(c)};
        if (f.name == QLatin1String("FECHA")) f.editMask = QStringLiteral("!99/99/9999;1;_");
        h.addField(f);
    }
    h.addField({.name = QStringLiteral("NROFACTVEN"), .type = FieldType::String, .size = 10,
                .kind = data::FieldKind::Calculated});
    enlazarReglas(h, {.alCrear = &TNotaEntregaNewRecord,
                      .antesDeEditar = &TNotaEntregaBeforeEdit,
                      .antesDeGrabar = &TNotaEntregaBeforePost,
                      .trasGrabar = &TNotaEntregaAfterPost,
                      .antesDeBorrar = &TNotaEntregaBeforeDelete,
                      .calcular = &TNotaEntregaCalcFields});

    Dataset& l = d.TDNotaEntrega;
    declararCampos(l, {"DEKARDEXID", "KARDEXID", "MATID", "BODID", "PRIORIDAD", "TIPUND", "CANLISTA", "CANMAT", "TALLACOLOR"},
                   {{"codarticulo", FieldType::String, 25},
                    {"Nomarticulo", FieldType::String, 250},
                    {"Codbodega", FieldType::String, 6},
                    {"nomunidad", FieldType::String, 3},
                    {"destalla", FieldType::String, 100},
                    {"descolor", FieldType::String, 100},
                    {"codbarra", FieldType::String, 15}});
    enlazarReglas(l, {.alCrear = &TDNotaEntregaNewRecord,
                      .antesDeGrabar = &TDNotaEntregaBeforePost,
                      .trasGrabar = &TDNotaEntregaAfterPost,
                      .antesDeBorrar = &TDNotaEntregaBeforeDelete,
                      .trasBorrar = &TDNotaEntregaAfterDelete,
                      .calcular = &TDNotaEntregaCalcFields});
}

void abrirNotasEntrega(Dataset& ds)
{
    abrirListadoDocumentos(ds, kCodigo);
}

void abrirLineasNota(Dataset& lineas, Dataset& cabeza)
{
    abrirLineasDocumento(lineas, cabeza);
}

// --- Header ---------------------------------------------------------------------------------

void TNotaEntregaNewRecord(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    const auto fijar = [&](const char* campo, const db::Value& v) { ds.field(QString::fromLatin1(campo)).setValue(v); };
    fijar("PERIODO", g.gperiodo);
    fijar("CODCOMP", kCodigo);
    fijar("CODPREFIJO", g.gPrefSist.trimmed().isEmpty() ? QStringLiteral("00") : g.gPrefSist.trimmed());
    fijar("SUCID", g.gsucursal);
    fijar("AREADID", RecordWriter::Lockup(QStringLiteral("00"), QStringLiteral("AREAD"), QStringLiteral("CODAREAD"),
                                          QStringLiteral("AREADID")).toInt());
    fijar("CENID", RecordWriter::Lockup(QStringLiteral("00"), QStringLiteral("CENTROS"), QStringLiteral("NRO"),
                                        QStringLiteral("CENID")).toInt());
    fijar("USUACREA", g.gnomusuario.left(10));
    if (PantallaDuena* p = pantallaDuena(ds)) tercerosNuevoDocumento(*p);
}

void TNotaEntregaBeforeEdit(Dataset& ds)
{
    GlobalC().ginslog = true;
    auditar(QStringLiteral("Editar Nota de Entrega No. ") + textoDe(ds, QStringLiteral("CODPREFIJO")) +
            textoDe(ds, QStringLiteral("NUMERO")));
    guardados() = {textoDe(ds, QStringLiteral("CODPREFIJO")), textoDe(ds, QStringLiteral("NUMERO")),
                   ds.field(QStringLiteral("CLIENTE")).value(), ds.field(QStringLiteral("VENDEDOR")).value()};
}

void TNotaEntregaBeforePost(Dataset& ds)
{
    TGlobalC& g = GlobalC();
    PantallaDuena* p = pantallaDuena(ds);
    const bool nuevo = ds.state() == DatasetState::Insert;

    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO"));
    if (prefijo.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe asignar un prefijo a la Nota de Entrega"), QStringLiteral("EdCodPrefijo"));
    if (!g.gPrefPerSist.trimmed().isEmpty() && !Permissions::prefijoPermitidoSistema(prefijo))
        rechazarCampo(ds, QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"), QStringLiteral("EdCodPrefijo"));
    if (vacio(ds, QStringLiteral("NUMERO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Número a la Nota de Entrega"), QStringLiteral("EdCampo1"));
    if (ds.field(QStringLiteral("FECHA")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar una Fecha a la Nota de Entrega"), QStringLiteral("EdFecha"));
    const QDate fecha = ds.field(QStringLiteral("FECHA")).asDate();
    const QString mes = periodoDePosicion(fecha.month());
    if (nuevo && mes != mesDelPeriodo())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Periodo Actual"), QStringLiteral("EdFecha"));
    ds.field(QStringLiteral("PERIODO")).setValue(mes);
    if (QString::number(fecha.year()) != g.ganofis.trimmed())
        rechazarCampo(ds, QStringLiteral("Fecha no Corresponde al Año Fiscal de la Empresa"), QStringLiteral("EdFecha"));
    if (!RecordWriter::Buscar(textoTecleado(ds, p, QStringLiteral("EdCodPrefijo"), QStringLiteral("CODPREFIJO")),
                              QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO")))
        rechazarCampo(ds, QStringLiteral("Prefijo no Existe"), QStringLiteral("EdCodPrefijo"));
    const QString cliente = terceroTecleado(ds, p, QStringLiteral("EdNitTer"), QStringLiteral("CLIENTE"));
    if (cliente.isEmpty()) rechazarCampo(ds, QStringLiteral("Cliente NO EXISTE!!!"), QStringLiteral("EdNitTer"));
    ds.field(QStringLiteral("CLIENTE")).setValue(cliente.toInt());

    const QString textoFactura = p ? p->texto(QStringLiteral("EdNrofactura")).trimmed() : QString();
    if (textoFactura.isEmpty())
        rechazarCampo(ds, QStringLiteral("Debe Asignar Factura a la Nota de Entrega"), QStringLiteral("EdNrofactura"));
    const std::unique_ptr<db::Connection> comparativa = abrirComparativa();
    const std::optional<Factura> factura = buscarFactura(textoFactura, comparativa.get());
    if (!factura) rechazarCampo(ds, QStringLiteral("Factura no Existe"), QStringLiteral("EdNrofactura"));
    if (factura->cliente != cliente.toInt())
        rechazarCampo(ds, QStringLiteral("Factura no pertenece al tercero"), QStringLiteral("EdNrofactura"));
    const QString vendedor = terceroTecleado(ds, p, QStringLiteral("EdNitTer2"), QStringLiteral("VENDEDOR"));
    if (vendedor.isEmpty()) rechazarCampo(ds, QStringLiteral("Vendedor NO EXISTE!!!"), QStringLiteral("EdNitTer2"));
    ds.field(QStringLiteral("VENDEDOR")).setValue(vendedor.toInt());

    if (!nuevo) {
        // the link, and the lines of a note that has none yet, are stored together
        const int id = ds.field(QStringLiteral("KARDEXID")).asInteger();
        const bool sinLineas = RecordWriter::Lockup(QString::number(id), QStringLiteral("DEKARDEX"),
                                                    QStringLiteral("KARDEXID"), QStringLiteral("DEKARDEXID"))
                                   .isEmpty();
        const bool importar = sinLineas && importarArticulos();
        try {
            db::UnitOfWork u(empresa(), QStringLiteral("NOTAENTREGA"));
            enlazarFactura(u.transaction(), id, *factura);
            if (importar) copiarFactura(u.transaction(), id, *factura, comparativa.get());
            u.commit();
        } catch (const db::DbError& e) {
            avisarError(e);
            data::silentAbort();
        }
        if (importar) auditar(lineaImportacion(ds));
        g.ginslog = true;
        cambiosPendientes() = cambiosDeLaNota(ds);
        RecordWriter::ValidaUpdate(ds);
        return;
    }

    // a new note is written at once; the dataset's own post always stops
    QStringList auditoria;
    const bool importar = importarArticulos();
    std::optional<int> id;
    try {
        id = insertarNota(ds, *factura, comparativa.get(), importar, auditoria);
    } catch (const data::Abort&) {
        id.reset();  // the copy told why it stopped; nothing was kept
    }
    g.geninsert = true;
    if (!id) data::silentAbort();
    for (const QString& linea : auditoria) auditar(linea);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    try {
        abrirNotasEntrega(ds);
        ds.locate(QStringLiteral("KARDEXID"), *id);
    } catch (const std::exception& e) {
        ui::dialogs().message(QString::fromUtf8(e.what()));
    }
    g.gFsPar1 = QString::number(*id);
    ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_NOTAENT"));
    if (p) p->refrescar(QStringLiteral("Act_MNotaEntregaLookup"));
    if (DatosI().TDNotaEntrega.active()) DatosI().TDNotaEntrega.refresh();
    if (GlobalF().gInsAutoArt) data::pressOrRun(nullptr, DatosI().TDNotaEntrega, data::NavButton::Insert);
    data::silentAbort();
}

void TNotaEntregaAfterPost(Dataset& ds)
{
    const db::Value id = ds.field(QStringLiteral("KARDEXID")).value();
    const QStringList cambios = std::exchange(cambiosPendientes(), {});
    if (RecordWriter::Grabar(ds))
        for (const QString& linea : cambios) auditar(linea);
    ds.locate(QStringLiteral("KARDEXID"), id);
    GlobalC().gFsPar1 = id.asString();
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_NOTAENT")) && DatosI().TDNotaEntrega.active())
        DatosI().TDNotaEntrega.refresh();
}

void TNotaEntregaBeforeDelete(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const auto terminar = [&] {
        if (p) p->enfocar({});
        data::silentAbort();
    };
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Nota de Entrega "))) terminar();
    const QString prefijo = textoDe(ds, QStringLiteral("CODPREFIJO")), numero = textoDe(ds, QStringLiteral("NUMERO"));
    const QString aviso = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la factura: ");
    try {
        // its lines, their extension rows and its link go with it (cascading keys); a note
        // posted meanwhile stays
        db::UnitOfWork u(empresa(), QStringLiteral("BORRARNOTA"));
        db::Query q(empresa(), QStringLiteral("DELETE FROM KARDEX WHERE KARDEXID = :ID AND CODCOMP = 'NE' AND "
                                              "FECASENTAD IS NULL"),
                    &u.transaction());
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("KARDEXID")).value());
        escribir(q);
        if (q.rowsAffected() == 0) {
            ui::dialogs().warning(QStringLiteral("Nota de Entrega Asentada. No se puede Eliminar!!!"));
            terminar();
        }
        if (!DocumentNumbering::devolverNumero(empresa(), u.transaction(), ds.field(QStringLiteral("SUCID")).asInteger(),
                                               kCodigo, prefijo, numero))
            throw db::DbError(QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.")
                                  .arg(kCodigo, prefijo));
        u.commit();
        auditar(QStringLiteral("Borrar Nota de Entrega No. ") + prefijo + numero);
    } catch (const db::DbError& e) {
        ds.cancelUpdates();
        ui::dialogs().warning(aviso + e.text());
    }
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Refresh);
    terminar();
}

void TNotaEntregaCalcFields(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p || !p->visible() || ds.field(QStringLiteral("KARDEXID")).isNull()) return;
    try {
        db::Query q(empresa(), QStringLiteral("SELECT FACTID, BDANTERIOR FROM KARDEXSELF WHERE KARDEXID = :ID"));
        q.bind(QStringLiteral("ID"), ds.field(QStringLiteral("KARDEXID")).value()).open();
        if (q.eof() || q.field(0).isNull()) {
            ds.field(QStringLiteral("NROFACTVEN")).setValue(QString());
            return;
        }
        // the comparative database is opened once and kept while the setting names it
        std::unique_ptr<db::Connection>& comparativa = DatosI().BDComparativaNotas;
        db::Connection* c = &empresa();
        if (q.field(1).asString().trimmed() == QLatin1String("S")) {
            const QString ruta = SettingsStore::LeeVar(QStringLiteral("GCONBDCOMPARATIVO")).trimmed();
            if (ruta.isEmpty()) return;
            if (!comparativa || comparativa->params().database != ruta) comparativa = abrirComparativa();
            c = comparativa.get();
        }
        db::Query f(*c, QStringLiteral("SELECT TRIM(CODPREFIJO) || TRIM(NUMERO) FROM KARDEX WHERE KARDEXID = :ID"));
        f.bind(QStringLiteral("ID"), q.field(0)).open();
        ds.field(QStringLiteral("NROFACTVEN")).setValue(f.eof() ? QString() : f.field(0).asString().left(10));
    } catch (...) {
        // the field keeps its value
    }
}

}  // namespace qor
