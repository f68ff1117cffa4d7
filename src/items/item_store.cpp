#include "items/item_store.h"

#include <QDate>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/item_change_log.h"
#include "items/item_prices.h"
#include "items/item_save_checks.h"
#include "items/item_search.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

// The columns of a branch row and their values, in the order the statements write them.
struct ColumnasSucursal {
    std::vector<std::pair<QString, db::Value>> valores;
    void agregar(const QString& columna, const db::Value& v) { valores.emplace_back(columna, v); }
};

db::Value numero(PantallaDuena& p, const QString& control)
{
    return numeroDeCampo(p.texto(control)).value_or(0);
}

db::Value opcional(const std::optional<double>& v)
{
    return v ? db::Value(*v) : db::Value();
}

// What the three statements write, without the key columns; conPuntos adds the points,
// the state and the divisors (an edited item's missing row goes without them).
ColumnasSucursal columnasSucursal(PantallaDuena& p, const ValoresSucursalArticulo& v, bool conPuntos)
{
    ColumnasSucursal c;
    c.agregar(QStringLiteral("FECACT"), QDate::fromString(v.fechaAct, QStringLiteral("dd/MM/yyyy")));
    c.agregar(QStringLiteral("EXISTMIN"), numero(p, QStringLiteral("EdExisMinima")));
    c.agregar(QStringLiteral("EXISTMAX"), numero(p, QStringLiteral("EdExisMaxima")));
    c.agregar(QStringLiteral("IMPCONS"), p.texto(QStringLiteral("edimpuesto")));
    c.agregar(QStringLiteral("PORIMPCONS"), numero(p, QStringLiteral("edporcIco")));
    c.agregar(QStringLiteral("OBSERV"), p.texto(QStringLiteral("EdObservaciones")));
    if (conPuntos) {
        c.agregar(QStringLiteral("POS_FACPTO"), p.texto(QStringLiteral("EdFactor")));
        c.agregar(QStringLiteral("POS_REDIME"), p.texto(QStringLiteral("CRedime")));
        c.agregar(QStringLiteral("INACTIVO"),
                  p.marcado(QStringLiteral("CkInactivo")) ? db::Value(QStringLiteral("S")) : db::Value());
    }
    for (int n = 1; n <= 5; ++n) {
        c.agregar(QStringLiteral("PRECIO%1").arg(n), numero(p, QStringLiteral("EdPrecio%1").arg(n)));
        c.agregar(QStringLiteral("DESCUENTO%1").arg(n), numero(p, QStringLiteral("EdDescuento%1").arg(n)));
        c.agregar(QStringLiteral("PRECIOM%1").arg(n), numero(p, QStringLiteral("EdPrecioM%1").arg(n)));
        c.agregar(QStringLiteral("ESCALAMIN%1").arg(n), numero(p, QStringLiteral("EdEscalaMin%1").arg(n)));
        c.agregar(QStringLiteral("FACTOR%1").arg(n), opcional(v.factor[std::size_t(n - 1)]));
        if (conPuntos) c.agregar(QStringLiteral("DIVISOR%1").arg(n), opcional(v.divisor[std::size_t(n - 1)]));
    }
    c.agregar(QStringLiteral("COSTOUNITARIO"), v.costoUnit);
    c.agregar(QStringLiteral("COSTESTPRD"), v.cosInforma);
    c.agregar(QStringLiteral("UBICACION"), p.texto(QStringLiteral("edubicacion")));
    c.agregar(QStringLiteral("PORCOSIND"), opcional(v.porCosInd));
    c.agregar(QStringLiteral("PRECIOMIND"), numero(p, QStringLiteral("edPreciominD")));
    c.agregar(QStringLiteral("PRECIOMINM"), numero(p, QStringLiteral("edPreciominM")));
    c.agregar(QStringLiteral("DCTOMAX"), numero(p, QStringLiteral("EdDescMax")));
    return c;
}

QString insercionSucursal(const ColumnasSucursal& c)
{
    QStringList cols{QStringLiteral("MATID"), QStringLiteral("SUCID"), QStringLiteral("EXISTENC")};
    QStringList marcas{QStringLiteral(":MATID"), QStringLiteral(":SUCID"), QStringLiteral("0")};
    for (const auto& [col, v] : c.valores) {
        cols << col;
        marcas << QLatin1Char(':') + col;
    }
    return QStringLiteral("INSERT INTO MATERIALSUC (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")),
                                                                         marcas.join(QStringLiteral(", ")));
}

void ligar(db::Query& q, const ColumnasSucursal& c, int matid, int sucid)
{
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), sucid);
    for (const auto& [col, v] : c.valores) q.bind(col, v);
}

// A statement through the retries of lock conflicts; still locked at the end is an error.
void ejecutar(db::Query& q)
{
    if (!Lib().ExecSQLConReintentos(q, 10))
        throw db::DbError(QStringLiteral("la fila del artículo sigue bloqueada por otro usuario"));
}

std::vector<int> sucursales(db::Transaction& tr)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT SUCID FROM SUCURSAL ORDER BY SUCID"), &tr);
    q.open();
    std::vector<int> s;
    for (const db::Row& r : q.rows()) s.push_back(r.at(0).asInteger());
    return s;
}

void eventoArticulo(int matid, const QString& modo)
{
    TGlobalC& g = GlobalC();
    g.gFsPar1 = QString::number(matid);
    g.gFsPar2 = modo;
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_ARTADIC"))) {
        Dataset& ds = DatosI().TMaterial;
        ds.refresh();
        ds.locate(QStringLiteral("MATID"), matid);
    }
}

void guardarNuevo(Dataset& ds, PantallaDuena& p, const ValoresSucursalArticulo& v)
{
    const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
    const QString grupo = RecordWriter::Lockup(ds.field(QStringLiteral("GRUPMATID")).asString(), QStringLiteral("GRUPMAT"),
                                               QStringLiteral("GRUPMATID"), QStringLiteral("CODIGO"));
    const ColumnasSucursal columnas = columnasSucursal(p, v, true);
    int matid = 0;
    const bool guardado = RecordWriter::Insertar(ds, p.navegador(), 1, [&](db::Transaction& tr, const db::Value& llave) {
        matid = llave.asInteger();
        const std::vector<int> todas = sucursales(tr);
        db::Query q(DatosCAux().IBCBDActual, insercionSucursal(columnas), &tr);
        for (int sucid : todas) {
            ligar(q, columnas, matid, sucid);
            ejecutar(q);
        }
        if (!grupo.startsWith(QLatin1String("00")))
            for (int sucid : todas) CrearMatBod(tr, matid, sucid);
        if (SettingsStore::LeeVar(QStringLiteral("GCONSECART")) == QLatin1String("S"))
            SettingsStore::GrabaVarEn(tr, QStringLiteral("GVALCONSART"), codigo);
    });
    if (!guardado) data::silentAbort();
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Insertar Artículo No. ") + codigo);
    aplicarConsultaArticulos(ds, consultaArticulos({.modo = ModoListaArticulos::Codigo, .texto = codigo},
                                                   opcionesListaArticulos({})));
    eventoArticulo(matid, QStringLiteral("INSERT"));
    p.refrescar(QStringLiteral("Act_ArtLookup"));
    data::silentAbort();  // the client insert was dropped: the database holds the item
}

void guardarEdicion(Dataset& ds, PantallaDuena& p, const ValoresSucursalArticulo& v)
{
    const int matid = ds.field(QStringLiteral("MATID")).asInteger();
    const int sucid = GlobalC().gsucursal;
    db::Transaction& tr = ds.effectiveUpdateTransaction();
    if (!tr.isActive()) tr.start();
    ValoresEdicionArticulo& antes = DatosI().valoresArticulo;
    try {
        const ColumnasSucursal columnas = columnasSucursal(p, v, true);
        QStringList asignaciones;
        for (const auto& [col, valor] : columnas.valores) asignaciones << col + QStringLiteral(" = :") + col;
        db::Query q(DatosCAux().IBCBDActual,
                    QStringLiteral("UPDATE MATERIALSUC SET %1 WHERE MATID = :MATID AND SUCID = :SUCID")
                        .arg(asignaciones.join(QStringLiteral(", "))),
                    &tr);
        ligar(q, columnas, matid, sucid);
        ejecutar(q);
        if (q.rowsAffected() == 0) {
            // a branch opened after the item was created: its row, without points, state or divisors
            const ColumnasSucursal sinPuntos = columnasSucursal(p, v, false);
            db::Query ins(DatosCAux().IBCBDActual, insercionSucursal(sinPuntos), &tr);
            ligar(ins, sinPuntos, matid, sucid);
            ejecutar(ins);
        }
        antes.cambiosPendientes = ItemChangeLog::lineas(ds, p, antes, tr);
    } catch (const db::DbError& e) {
        tr.rollback();
        ui::dialogs().error(e.text());
        data::silentAbort();
    }
    RecordWriter::ValidaUpdate(ds);
}

}  // namespace

void CrearMatBod(db::Transaction& tr, int matid, int sucid)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query cuenta(c, QStringLiteral("SELECT COUNT(*) AS N FROM BODEGA"), &tr);
    cuenta.open();
    if (cuenta.field(QStringLiteral("N")).asInteger() > 10) return;
    QStringList cols{QStringLiteral("EXISTENC")};
    for (const char* raiz : {"ENTCAN", "ENTVAL", "SALCAN", "SALVAL"})
        for (int m = 0; m <= 12; ++m) cols << QStringLiteral("%1%2").arg(QLatin1String(raiz)).arg(m, 2, 10, QLatin1Char('0'));
    for (const char* raiz : {"SANCAN", "SANVAL"})
        for (int m = 1; m <= 12; ++m) cols << QStringLiteral("%1%2").arg(QLatin1String(raiz)).arg(m, 2, 10, QLatin1Char('0'));
    QStringList ceros;
    for (int i = 0; i < cols.size(); ++i) ceros << QStringLiteral("0");
    db::Query q(c,
                QStringLiteral("INSERT INTO SALMATERIAL (MATID, SUCID, BODID, %1) SELECT CAST(:MATID AS INTEGER),"
                               " CAST(:SUCID AS INTEGER), BODID, %2 FROM BODEGA")
                    .arg(cols.join(QStringLiteral(", ")), ceros.join(QStringLiteral(", "))),
                &tr);
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), sucid);
    ejecutar(q);
}

void TMaterialBeforeEdit(Dataset& ds)
{
    ItemChangeLog::tomarAntes(ds, DatosI().valoresArticulo);
}

void TMaterialBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) throw data::DataError(QStringLiteral("Los artículos se graban desde su pantalla"));
    DatosI().valoresArticulo.cambiosPendientes.clear();
    const ValoresSucursalArticulo v = ItemSaveChecks::revisar(ds, *p);
    if (ds.state() == data::DatasetState::Insert) guardarNuevo(ds, *p, v);
    else guardarEdicion(ds, *p, v);
}

void TMaterialAfterPost(Dataset& ds)
{
    const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
    const int matid = ds.field(QStringLiteral("MATID")).asInteger();
    aplicarEdicion(ds, {});
    ValoresEdicionArticulo& antes = DatosI().valoresArticulo;
    for (const QString& linea : antes.cambiosPendientes) AuditLog::AddLog(QStringLiteral("000"), linea);
    antes.cambiosPendientes.clear();
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Editar Artículo No. ") + codigo);
    eventoArticulo(matid, QStringLiteral("EDIT"));
}

}  // namespace qor
