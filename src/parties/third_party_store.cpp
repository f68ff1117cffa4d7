#include "parties/third_party_store.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/meter_history.h"
#include "parties/third_party_companion_rows.h"
#include "parties/third_party_linked_copy.h"
#include "parties/third_party_search.h"
#include "parties/third_party_save_steps.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

const QString kEvento = QStringLiteral("EDIT_TERADIC");

// The script of a stored third party; its failure undoes nothing.
void eventoTrasGuardar(data::Dataset& ds, const QString& codigo, const QString& accion)
{
    GlobalC().gFsPar1 = ds.field(QStringLiteral("TERID")).asString();
    GlobalC().gFsPar2 = codigo;
    GlobalC().gFsPar3 = accion;
    try {
        if (ScriptEvents::EjecutarEvento(kEvento)) ds.refresh();
    } catch (const std::exception& e) {
        ui::dialogs().warning(QString::fromUtf8(e.what()));
    }
}

// The route of the row's zone from its place on, within the save's unit of work.
void renumerarRuta(data::Dataset& ds, int terid, db::Transaction& tr)
{
    const data::Field zona = ds.field(QStringLiteral("ZONA1"));
    if (!zona.isNull())
        DocumentNumbering::Recalcula_Consecutivo_Ruta(zona.asInteger(), terid,
                                                      ds.field(QStringLiteral("CONSRUTA")).asString(), tr);
}

// The stored row of the edit, held for the save's unit of work: another workstation's
// lock is waited out (10 attempts) before anything is written, so the row's update
// cannot meet one later.
void bloquearFila(db::Transaction& tr, int terid)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("UPDATE TERCEROS SET TERID = TERID WHERE TERID = :TERID"), &tr);
    q.bind(QStringLiteral("TERID"), terid);
    Lib().ExecSQLConReintentosOError(q, 10);
}

void escribirLineas(const QStringList& lineas)
{
    for (const QString& l : lineas) AuditLog::AddLog(QStringLiteral("000"), l);
}

bool& enCurso()
{
    static bool g = false;
    return g;
}

// What an edit does once its row is applied, until it is run.
std::function<void()>& colaEdicion()
{
    static std::function<void()> c;
    return c;
}

GuardadoTercero insertar(const EntradaGuardadoTercero& e, const ResultadoGuardadoTercero& revisado)
{
    data::Dataset& ds = e.fila;
    GuardadoTercero g;
    ds.field(QStringLiteral("FECHACT")).setValue(ds.field(QStringLiteral("FECHCREAC")).value());
    const QString codigo = ds.field(QStringLiteral("NIT")).asString();
    const DatosCompaneros datos{e.controles, revisado.preparados, e.modo};
    EnlaceTercero enlace;
    if (!enlace.abrir()) return g;
    db::Value llave;
    bool escrito = false;
    try {
        escrito = RecordWriter::Insertar(ds, nullptr, 1, [&](db::Transaction& tr, const db::Value& terid) {
            llave = terid;
            if (auto r = ThirdPartyCompanionRows::escribir(tr, terid.asInteger(), datos))
                throw guardado_tercero::Rechazado{*r};
            renumerarRuta(ds, terid.asInteger(), tr);
            if (enlace.activo())
                enlace.copiar({ThirdPartyCompanionRows::fila(QStringLiteral("TERCEROS"), terid, &tr),
                               ThirdPartyCompanionRows::fila(QStringLiteral("TERCEROSSELF"), terid, &tr)},
                              tr);
        });
    } catch (const guardado_tercero::Rechazado& r) {
        g.rechazo = r.rechazo;  // the unit of work rolled the row back; the row stays in insert
        return g;
    }
    if (!escrito) return g;
    enlace.confirmar();
    // the dataset shows the new row alone
    aplicarConsultaTerceros(ds, consultaTerceroPorId(llave, consRutaTerceros()));
    g.guardado = true;
    g.lineas << QStringLiteral("Insertar Tercero No. ") + codigo;
    escribirLineas(g.lineas);
    eventoTrasGuardar(ds, codigo, QStringLiteral("INSERT"));
    return g;
}

GuardadoTercero editar(const EntradaGuardadoTercero& e, const ResultadoGuardadoTercero& revisado, const FotoTercero& antes)
{
    data::Dataset& ds = e.fila;
    GuardadoTercero g;
    std::vector<db::Value> valores;
    for (int i = 0; i < ds.fieldCount(); ++i) valores.push_back(ds.field(i).value());

    EnlaceTercero enlace;
    if (!enlace.abrir()) return g;
    db::Transaction& tr = ds.effectiveUpdateTransaction();
    if (!tr.isActive()) tr.start();
    const int terid = ds.field(QStringLiteral("TERID")).asInteger();
    QStringList cambios;
    std::optional<QString> lineaMedidor;
    try {
        bloquearFila(tr, terid);
        if (auto r = ThirdPartyCompanionRows::escribir(tr, terid, {e.controles, revisado.preparados, e.modo})) {
            tr.rollback();
            g.rechazo = r;
            return g;
        }
        if (e.conLaEdicion) e.conLaEdicion(tr);
        cambios = ThirdPartyChangeAudit::lineas(antes, ds, e.controles, &tr);
        lineaMedidor = MeterHistory::alGuardar(ds, tr);
        if (ds.field(QStringLiteral("CONSRUTA")).asString() != antes.consecutivoRuta) renumerarRuta(ds, terid, tr);
        if (enlace.activo()) {
            TerceroACopiar copia{{}, ThirdPartyCompanionRows::fila(QStringLiteral("TERCEROSSELF"), terid, &tr)};
            for (int i = 0; i < ds.fieldCount(); ++i)
                if (ds.field(i).kind() == data::FieldKind::Data) copia.terceros[ds.field(i).name().toUpper()] = ds.field(i).value();
            enlace.copiar(copia, tr);
        }
    } catch (const db::DbError& error) {
        if (tr.isActive()) tr.rollback();
        ui::dialogs().error(error.text());
        return g;
    }
    const QString codigo = ds.field(QStringLiteral("NIT")).asString();
    g.lineas = cambios;
    g.lineas << QStringLiteral("Editar Tercero No. ") + codigo;
    if (lineaMedidor) g.lineas << *lineaMedidor;
    g.lineas << e.lineasTrasEdicion;
    colaEdicion() = [&ds, lineas = g.lineas, codigoAntes = antes.codigo] {
        escribirLineas(lineas);
        eventoTrasGuardar(ds, codigoAntes, QStringLiteral("EDIT"));
    };
    // the post applies the row in the same unit of work and commits it (TDatosF), then
    // the after-post rule runs the tail
    if (!ds.post()) {
        colaEdicion() = nullptr;
        g.lineas.clear();
        if (tr.isActive()) tr.rollback();
        // the edit stays open with what the user typed
        if (ds.state() != data::DatasetState::Edit && ds.edit())
            for (int i = 0; i < ds.fieldCount(); ++i)
                if (ds.field(i).kind() == data::FieldKind::Data) ds.field(i).setValue(valores[std::size_t(i)]);
        return g;
    }
    ThirdPartyStore::trasAplicar();  // when no after-post rule ran it
    enlace.confirmar();
    g.guardado = true;
    return g;
}

}  // namespace

bool ThirdPartyStore::guardando()
{
    return enCurso();
}

void ThirdPartyStore::trasAplicar()
{
    if (const std::function<void()> cola = std::exchange(colaEdicion(), nullptr)) cola();
}

GuardadoTercero ThirdPartyStore::guardar(const EntradaGuardadoTercero& entrada, const FotoTercero* antes)
{
    struct EnCurso {
        bool previo = std::exchange(enCurso(), true);
        ~EnCurso() { enCurso() = previo; }
    } enCursoAhora;
    const ResultadoGuardadoTercero revisado = ThirdPartySaveChecks::revisar(entrada);
    if (revisado.rechazo) return {.rechazo = revisado.rechazo, .mostrar = revisado.mostrar};
    const FotoTercero vacia;
    GuardadoTercero g = entrada.fila.state() == data::DatasetState::Insert
                            ? insertar(entrada, revisado)
                            : editar(entrada, revisado, antes ? *antes : vacia);
    g.mostrar = revisado.mostrar;
    return g;
}

}  // namespace qor
