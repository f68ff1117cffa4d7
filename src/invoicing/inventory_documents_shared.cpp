#include "invoicing/inventory_documents_shared.h"

#include <memory>

#include "core/lib/lib.h"
#include "core/services/document_numbering.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "platform/data/navigator.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor::inventario {

using data::Dataset;
using data::DatasetState;

namespace {

const QString kConflicto = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

data::NavigatorButtons* navegador(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    return p ? p->navegador() : nullptr;
}

// The dataset shows the row of that key again (after a row written by statement).
void mostrar(Dataset& ds, const QString& llave, qint64 id)
{
    if (!ds.active()) return;
    ds.refresh();
    ds.locate(llave, db::Value(id));
}

void siguienteLinea(Dataset& lineas, PantallaDuena* p)
{
    const auto insertar = [&lineas] {
        if (lineas.active() && lineas.state() == DatasetState::Browse)
            data::pressOrRun(nullptr, lineas, data::NavButton::Insert);
    };
    if (p) p->alTerminar(insertar);
}

}  // namespace

QString codigoDeLinea(Dataset& ds)
{
    if (const PantallaDuena* p = pantallaDuena(ds)) {
        const QString t = p->texto(QStringLiteral("EdArticulo")).trimmed();
        if (!t.isEmpty()) return t;
    }
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("MATID")), QStringLiteral("MATERIAL"),
                                QStringLiteral("MATID"), QStringLiteral("CODIGO"))
        .trimmed();
}

QString prefijoNumero(Dataset& h)
{
    const auto prefijo = h.findField(QStringLiteral("CODPREFIJO"));  // a count has none
    return (prefijo ? prefijo->asString().trimmed() : QString()) + textoDe(h, QStringLiteral("NUMERO"));
}

void borrarEncabezadoPorSentencia(Dataset& ds, const BorradoPorSentencia& b)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (ui::dialogs().confirm(b.pregunta)) {
        const QString numero = prefijoNumero(ds);
        try {
            db::Catalog cat(empresa());
            db::UnitOfWork u(empresa(), QStringLiteral("TD"));
            db::Query q(empresa(),
                        QStringLiteral("DELETE FROM %1 WHERE %2 = :ID")
                            .arg(cat.checkedTable(b.tabla), cat.checkedColumn(b.tabla, b.llave)),
                        &u.transaction());
            q.bind(QStringLiteral("ID"), ds.field(b.llave).value());
            if (!Lib().ExecSQLConReintentos(q, 10))
                throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro. Intente de nuevo."));
            u.commit();
            if (!b.logBorrar.isEmpty()) auditar(b.logBorrar + numero);
        } catch (const db::DbError& e) {
            ds.cancelUpdates();
            ui::dialogs().warning(b.aviso + e.text());
        }
        data::pressOrRun(navegador(ds), ds, data::NavButton::Refresh);
    }
    if (p) p->enfocar({});
    data::silentAbort();
}

void grabarEdicionEncabezado(Dataset& ds, const QString& logEditar, const QString& evento, Dataset* lineas)
{
    const QString llave = ds.fieldDef(0).name;
    const db::Value id = ds.value(0);
    const QString numero = prefijoNumero(ds);
    if (RecordWriter::Grabar(ds) && !logEditar.isEmpty()) auditar(logEditar + numero);
    ds.locate(llave, id);
    if (evento.isEmpty()) return;
    GlobalC().gFsPar1 = id.asString();
    if (ScriptEvents::EjecutarEvento(evento) && lineas && lineas->active()) lineas->refresh();
}

void recalcular(Dataset& h, const QString& llaveEncabezado, const Total& total)
{
    if (!total || !h.active() || h.isEmpty()) return;
    const qint64 id = h.field(llaveEncabezado).asLargeInt();
    db::UnitOfWork u(empresa(), QStringLiteral("TOTAL_INV"));
    total(u.transaction(), id);
    u.commit();
    mostrar(h, llaveEncabezado, id);
}

void nuevoEncabezadoKardex(Dataset& ds, const QString& codcomp)
{
    const TGlobalC& g = GlobalC();
    const auto fijar = [&](const char* campo, const db::Value& v) { ds.field(QString::fromLatin1(campo)).setValue(v); };
    fijar("PERIODO", g.gperiodo);
    fijar("CODCOMP", codcomp);
    fijar("CODPREFIJO", g.gPrefSist.trimmed().isEmpty() ? GlobalF().gPrefijoPred : g.gPrefSist.trimmed());
    fijar("SUCID", g.gsucursal);
    fijar("AREADID", 1);
    fijar("CENID", 1);
    for (const char* c : {"TOTAL", "VRBASE", "VRIVA", "VRICONSUMO", "VRRFTE", "VRRIVA", "VRRICA", "VRRCREE", "RETCREE"})
        fijar(c, 0.0);
}

void insertarEncabezado(Dataset& ds, const Insercion& i)
{
    TGlobalC& g = GlobalC();
    PantallaDuena* p = pantallaDuena(ds);
    const QString numero = prefijoNumero(ds);
    QStringList auditoria;
    qint64 id = 0;
    g.geninsert = true;  // the next edit is refused once, whatever happens here
    db::Transaction tr(empresa(), QStringLiteral("TD"));
    try {
        tr.start();
        id = insertarConLlave(ds, tr, i.llave);
        if (!i.codcomp.isEmpty() &&
            !DocumentNumbering::alcanzarNumero(empresa(), tr, ds.field(QStringLiteral("SUCID")).asInteger(), i.codcomp,
                                               textoDe(ds, QStringLiteral("CODPREFIJO")),
                                               textoDe(ds, QStringLiteral("NUMERO"))))
            throw db::DbError(
                QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.")
                    .arg(i.codcomp, textoDe(ds, QStringLiteral("CODPREFIJO"))));
        if (i.ademas) i.ademas(tr, id, auditoria);
        tr.commit();
    } catch (const db::DbError& e) {
        if (tr.isActive()) tr.rollback();
        avisarErrorInsertar(e.text(), e.isUniqueViolation(), i.yaExiste);
        data::silentAbort();
    }
    if (!i.logInsertar.isEmpty()) auditar(i.logInsertar + numero);
    for (const QString& linea : auditoria) auditar(linea);
    data::pressOrRun(navegador(ds), ds, data::NavButton::Cancel);
    if (!ds.active() && !ds.sql().trimmed().isEmpty()) ds.open();
    mostrar(ds, i.llave, id);
    if (p && !i.refresco.isEmpty()) p->refrescar(i.refresco);
    if (!i.evento.isEmpty()) {
        g.gFsPar1 = QString::number(id);
        if (ScriptEvents::EjecutarEvento(i.evento)) mostrar(ds, i.llave, id);
    }
    if (i.lineas && i.lineas->active()) i.lineas->refresh();
    if (i.lineas && (GlobalF().gInsAutoArt || i.nuevaLinea)) siguienteLinea(*i.lineas, p);
    data::silentAbort();
}

void nuevaLineaKardex(Dataset& ds, Dataset& encabezado, const QString& prioridad)
{
    ds.field(QStringLiteral("PRIORIDAD")).setValue(prioridad);
    for (const char* c : {"SALCAN", "SALCOST", "REMTOTFAC", "DAJUSTEBASE"})
        ds.field(QString::fromLatin1(c)).setValue(0.0);
    ds.field(QStringLiteral("TIPUND")).setValue(QStringLiteral("D"));
    if (ds.field(QStringLiteral("KARDEXID")).isNull() && encabezado.active())
        ds.field(QStringLiteral("KARDEXID")).setValue(encabezado.field(QStringLiteral("KARDEXID")).value());
}

void guardarLinea(Dataset& ds, const Articulo& a, FilaRastreo fila, const GuardadoLinea& g)
{
    PantallaDuena* p = pantallaDuena(ds);
    const bool nuevo = ds.state() == DatasetState::Insert;
    const qint64 documento = ds.field(g.llaveEncabezado).asLargeInt();
    QStringList auditoria;
    std::optional<QString> anterior;
    qint64 id = fila.id;
    bool quitada = false;
    try {
        db::UnitOfWork u(empresa(), QStringLiteral("LINEA_INV"));
        if (nuevo) {
            id = insertarConLlave(ds, u.transaction(), g.llave);
            auditoria << QStringLiteral("Insertar Artículo ") + a.codigo + g.documento;
        }
        fila.id = id;
        anterior = guardarRastreo(u.transaction(), fila);
        if (nuevo && g.ademas) quitada = g.ademas(u.transaction(), id);
        if (nuevo && g.total) g.total(u.transaction(), documento);
        u.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        data::silentAbort();
    }
    const QString texto = fila.texto.trimmed();
    if (anterior) {
        DatosF().vserialant = *anterior;
        if (!texto.isEmpty())
            auditoria << QStringLiteral("Editar Lote/Serial ") + *anterior + QStringLiteral(" a Lote/Serial ") + texto +
                             QStringLiteral(" del Artículo ") + a.codigo + g.documento;
    } else if (!texto.isEmpty()) {
        auditoria << QStringLiteral("Insertar Lote/Serial ") + texto + QStringLiteral(" del Artículo ") + a.codigo +
                         g.documento;
    }
    for (const QString& linea : auditoria) auditar(linea);
    if (!nuevo) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    if (g.encabezado && g.total) mostrar(*g.encabezado, g.llaveEncabezado, documento);
    if (ds.active()) {
        ds.refresh();
        if (!quitada) ds.locate(g.llave, db::Value(id));
    }
    if (p && !g.refresco.isEmpty()) p->refrescar(g.refresco);
    if (!g.evento.isEmpty()) {
        GlobalC().gFsPar1 = QString::number(documento);
        GlobalC().gFsPar2 = QString::number(id);
        if (ScriptEvents::EjecutarEvento(g.evento) && ds.active()) ds.refresh();
    }
    if (GlobalF().gInsAutoArt) siguienteLinea(ds, p);
    data::silentAbort();
}

void lineaEditada(Dataset& ds, const GuardadoLinea& g, const QString& codigo)
{
    const qint64 id = ds.field(g.llave).asLargeInt();
    const qint64 documento = ds.field(g.llaveEncabezado).asLargeInt();
    if (ds.applyUpdates(-1) != 0) {
        ds.cancelUpdates();
        data::pressOrRun(navegador(ds), ds, data::NavButton::Cancel);
        ui::dialogs().warning(kConflicto);
    } else {
        auditar(QStringLiteral("Editar Artículo ") + codigo + g.documento);
        if (g.encabezado) recalcular(*g.encabezado, g.llaveEncabezado, g.total);
    }
    if (g.evento.isEmpty()) return;
    GlobalC().gFsPar1 = QString::number(documento);
    GlobalC().gFsPar2 = QString::number(id);
    if (ScriptEvents::EjecutarEvento(g.evento) && ds.active()) ds.refresh();
}

void enlazarBorradoLinea(Dataset& l, Dataset& h, const QString& pregunta, const QString& textoDocumento,
                         const QString& tablaRastreo, const QString& llave, const QString& llaveEncabezado,
                         const Total& total)
{
    auto pendiente = std::make_shared<QString>();
    l.beforeDelete = [=, &h](Dataset& ds) {
        PantallaDuena* p = pantallaDuena(ds);
        if (!ui::dialogs().confirm(pregunta)) {
            if (p) p->enfocar({});
            data::silentAbort();
        }
        db::Catalog cat(empresa());
        db::Query q(empresa(), QStringLiteral("SELECT SERIALES FROM %1 WHERE %2 = :ID")
                                   .arg(cat.checkedTable(tablaRastreo), cat.checkedColumn(tablaRastreo, llave)));
        q.bind(QStringLiteral("ID"), ds.field(llave).value()).open();
        QString& seriales = DatosF().vserialeli;
        seriales = q.eof() ? QString() : q.field(0).asString().trimmed();
        *pendiente = QStringLiteral("Borrar Artículo ") + codigoDeLinea(ds) +
                     (seriales.isEmpty() ? QString() : QStringLiteral(" con lote/Serial ") + seriales) +
                     textoDocumento + prefijoNumero(h);
        if (p) p->enfocar({});
    };
    l.afterDelete = [=, &h](Dataset& ds) {
        const QString linea = std::exchange(*pendiente, {});
        if (ds.applyUpdates(-1) != 0) {
            ds.cancelUpdates();
            ds.refresh();
            ui::dialogs().warning(kConflicto);
            data::silentAbort();
        }
        if (!linea.isEmpty()) auditar(linea);
        recalcular(h, llaveEncabezado, total);
    };
}

void enlazarFilaEnCache(Dataset& ds, const std::function<QString(Dataset&)>& texto, const QString& pregunta,
                        const Dataset::Event& antes)
{
    auto pendiente = std::make_shared<QString>();
    ds.afterPost = [texto](Dataset& x) {
        const QString linea = QStringLiteral("Editar ") + texto(x);
        if (x.applyUpdates(-1) != 0) {
            x.cancelUpdates();
            ui::dialogs().warning(kConflicto);
            x.refresh();
            data::silentAbort();
        }
        auditar(linea);
    };
    ds.beforeDelete = [=](Dataset& x) {
        if (antes) antes(x);
        confirmarBorrado(pregunta);
        *pendiente = QStringLiteral("Borrar ") + texto(x);
        if (PantallaDuena* p = pantallaDuena(x)) p->enfocar({});
    };
    ds.afterDelete = [pendiente](Dataset& x) {
        if (!aplicarBorradoSuave(x)) {
            ui::dialogs().warning(kConflicto);
            data::silentAbort();
        }
        auditar(std::exchange(*pendiente, {}));
    };
}

}  // namespace qor::inventario
