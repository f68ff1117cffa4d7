#include "items/catalogue_save_pattern.h"

#include <memory>

#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetState;
using data::NavButton;

namespace {

const QString kSigueBloqueado = QStringLiteral("el registro sigue bloqueado por otro usuario. No se eliminó.");
const QString kOtroUsuario = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

// What one dataset's steps share: its declaration and the identity of the row whose
// deletion is being applied (the row has left the dataset when the text is written).
struct Guardado {
    DeclaracionGuardado d;
    QString borrando;

    QString identidad(Dataset& ds) const
    {
        return d.identidad ? d.identidad(ds) : textoDe(ds, d.campoCodigo);
    }
    void auditarSi(const QString& texto, const QString& identidad) const
    {
        if (!texto.isEmpty()) auditar(texto + identidad);
    }
    QString identidadDe(const std::function<QString(Dataset&)>& propia, Dataset& ds) const
    {
        return propia ? propia(ds) : identidad(ds);
    }
    bool esSistema(Dataset& ds) const { return d.sistema.codigos.contains(textoDe(ds, d.campoCodigo)); }

    void antesDeEditar(Dataset& ds)
    {
        if (!d.sistema.alEditar.isEmpty() && esSistema(ds))
            rechazarCampo(ds, d.sistema.alEditar, {}, ui::MessageKind::Information);
        if (d.marcaEdicion) GlobalC().ginslog = true;
        auditarSi(d.textos.alEditar, identidad(ds));
    }

    void antesDeGrabar(Dataset& ds)
    {
        if (d.comprobar) d.comprobar(ds);
        if (d.sistema.codigoFijo) protegerCodigoSistema(ds, d.campoCodigo);
        if (ds.state() != DatasetState::Insert) {
            RecordWriter::ValidaUpdate(ds);
            return;
        }
        const QString id = identidadDe(d.identidadAlInsertar, ds);
        if (d.insertar ? d.insertar(ds) : insertarNuevo(ds, 1)) {
            auditarSi(d.textos.insertar, id);
            if (PantallaDuena* p = pantallaDuena(ds); p && !d.refrescoAlInsertar.isEmpty()) p->refrescar(d.refrescoAlInsertar);
            if (d.trasGuardar) d.trasGuardar(ds);
        }
        data::silentAbort();  // the row is in the database already (or was refused)
    }

    void trasGrabar(Dataset& ds)
    {
        if (d.filaEntera) {
            const QString id = identidadDe(d.identidadAlEditar, ds);  // the row as it is written
            if (RecordWriter::Grabar(ds)) auditarSi(d.textos.editar, id);
            return;
        }
        const QString texto =
            d.textos.editar.isEmpty() ? QString() : d.textos.editar + identidadDe(d.identidadAlEditar, ds);
        if (d.alFallar == AlFallarGuardado::Refrescar) aplicarEdicion(ds, texto);
        else aplicarEdicionSuave(ds, texto);
        if (d.trasGuardar) d.trasGuardar(ds);
    }

    void antesDeCancelar(Dataset& ds)
    {
        if (ds.state() == DatasetState::Edit) auditarSi(d.textos.alCancelar, identidad(ds));
    }

    void antesDeBorrar(Dataset& ds)
    {
        if (!d.sistema.alBorrar.isEmpty() && esSistema(ds))
            rechazarCampo(ds, d.sistema.alBorrar, {}, ui::MessageKind::Information);
        if (!d.confirmacion.isEmpty()) confirmarBorrado(d.confirmacion);
        borrando = identidadDe(d.identidadAlBorrar, ds);
        if (!d.borradoDirecto.isEmpty()) borrarDirecto(ds);
    }

    void trasBorrar(Dataset& ds)
    {
        switch (d.alFallar) {
        case AlFallarGuardado::Aviso: aplicarBorrado(ds, [] { return kOtroUsuario; }, ui::MessageKind::Plain); break;
        case AlFallarGuardado::AvisoAlBorrar: aplicarBorrado(ds, [] { return kOtroUsuario; }); break;
        case AlFallarGuardado::Refrescar:
            aplicarBorrado(ds, [this] { return d.sustantivo + QStringLiteral(" No se puede Eliminar!!!"); });
            break;
        }
        auditarSi(d.textos.borrar, borrando);  // reached only when the database took the deletion
    }

    // The row goes by its own statement in the write transaction; the text is written and
    // the work committed only when the statement deleted it. Then the list is read again
    // and the dataset's own deletion stops.
    void borrarDirecto(Dataset& ds)
    {
        db::Connection& c = DatosCAux().IBCBDActual;
        db::Transaction& tr = GlobalC().IBCTD;
        TLib& lib = Lib();
        try {
            lib.StartTr(c, tr);
            const QStringList llaves = d.llave.split(QLatin1Char(';'));
            QStringList condiciones;
            for (int i = 0; i < llaves.size(); ++i) condiciones << QStringLiteral("%1 = :LLAVE%2").arg(llaves[i]).arg(i);
            db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(d.tabla, condiciones.join(QStringLiteral(" AND "))),
                        &tr);
            for (int i = 0; i < llaves.size(); ++i) q.bind(QStringLiteral("LLAVE%1").arg(i), ds.field(llaves[i]).value());
            if (!lib.ExecSQLConReintentos(q, 10)) {
                lib.RollbackTr(tr, false);
                ui::dialogs().warning(d.borradoDirecto + kSigueBloqueado);
            } else if (q.rowsAffected() == 0) {
                lib.RollbackTr(tr, false);  // another workstation deleted it already
            } else if (lib.CommitTr(tr, false)) {
                auditarSi(d.textos.borrar, borrando);
            } else {
                lib.HacerRollback(tr);
                ui::dialogs().warning(d.borradoDirecto + kSigueBloqueado);
            }
        } catch (const db::DbError& e) {
            lib.HacerRollback(tr);
            ds.cancelUpdates();
            ui::dialogs().warning(d.borradoDirecto + e.text());
        }
        PantallaDuena* p = pantallaDuena(ds);
        data::pressOrRun(p ? p->navegador() : nullptr, ds, NavButton::Refresh);
        data::silentAbort();  // the dataset itself never deletes the row
    }
};

void declararCamposDe(Dataset& ds, const std::vector<QString>& campos)
{
    if (campos.empty()) return;
    ds.clearDeclaredFields();
    for (const QString& c : campos) ds.addField({.name = c});
}

}  // namespace

void declararGuardado(Dataset& ds, DeclaracionGuardado declaracion)
{
    declararCamposDe(ds, declaracion.campos);
    auto g = std::make_shared<Guardado>(Guardado{std::move(declaracion), {}});
    ds.beforeEdit = [g](Dataset& d) { g->antesDeEditar(d); };
    ds.beforePost = [g](Dataset& d) { g->antesDeGrabar(d); };
    ds.afterPost = [g](Dataset& d) { g->trasGrabar(d); };
    ds.beforeCancel = [g](Dataset& d) { g->antesDeCancelar(d); };
    ds.beforeDelete = [g](Dataset& d) { g->antesDeBorrar(d); };
    ds.afterDelete = [g](Dataset& d) { g->trasBorrar(d); };
}

}  // namespace qor
