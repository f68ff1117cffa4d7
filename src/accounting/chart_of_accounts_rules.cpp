// The rules of the chart of accounts' dataset TPlanCuentas: the suggested code and the
// defaults of a new account, the checks of a save with the account's extension row written
// in the same transaction, the refusal of deletions, and the calculated columns.

#include "accounting/account_codes.h"
#include "accounting/chart_screen_link.h"
#include "accounting/chart_state.h"
#include "accounting/datos_c.h"
#include "core/lib/conversion_error.h"
#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::FieldKind;
using data::FieldType;

namespace {

QString codigoDe(Dataset& ds)
{
    return ds.field(QStringLiteral("CODIGO")).asString().trimmed();
}

bool existeCodigo(db::Connection& c, const QString& codigo)
{
    db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO = :CODIGO"));
    return q.bind(QStringLiteral("CODIGO"), codigo).open().field(0).asLargeInt() > 0;
}

// One point at most, never the last character, after a major code of 6 characters or more.
bool formaValida(const QString& codigo)
{
    if (codigo.endsWith(QLatin1Char('.'))) return false;
    const qsizetype punto = codigo.indexOf(QLatin1Char('.'));
    return punto < 0 || (punto >= 6 && codigo.indexOf(QLatin1Char('.'), punto + 1) < 0);
}

}  // namespace

void TDatosC::enlazarPlanCuentas()
{
    Dataset& ds = TPlanCuentas;
    ds.clearDeclaredFields();
    ds.addField({.name = QStringLiteral("Corriente"), .type = FieldType::String, .size = 12, .kind = FieldKind::Calculated});
    ds.addField({.name = QStringLiteral("Tipo"), .type = FieldType::String, .size = 50, .kind = FieldKind::Calculated});
    ds.addField({.name = QStringLiteral("DeconceptoNIIF"), .type = FieldType::String, .size = 100, .kind = FieldKind::Calculated});
    plan_->grabacion = std::make_unique<db::Transaction>(BDActual(), QStringLiteral("TDPLANCUENTAS"));
    ds.setUpdateTransaction(plan_->grabacion.get());
    ds.beforeInsert = [this](Dataset& d) { TPlanCuentasBeforeInsert(d); };
    ds.onNewRecord = [this](Dataset& d) { TPlanCuentasNewRecord(d); };
    ds.beforeEdit = [this](Dataset& d) { TPlanCuentasBeforeEdit(d); };
    ds.beforePost = [this](Dataset& d) { TPlanCuentasBeforePost(d); };
    ds.afterPost = [this](Dataset& d) { TPlanCuentasAfterPost(d); };
    ds.afterCancel = [this](Dataset&) { descartarGrabacionPendiente(); };
    ds.beforeDelete = [this](Dataset& d) { TPlanCuentasBeforeDelete(d); };
    ds.afterDelete = [this](Dataset& d) { TPlanCuentasAfterDelete(d); };
    ds.onCalcFields = [this](Dataset& d) { TPlanCuentasCalcFields(d); };
    ds.onUpdateError = [this](Dataset& d, const db::DbError& e, data::UpdateKind k) {
        return TPlanCuentasUpdateError(d, e, k);
    };
}

void TDatosC::descartarGrabacionPendiente()
{
    if (plan_->grabacion && plan_->grabacion->isActive()) plan_->grabacion->rollback();
}

const db::Value& TDatosC::concDianAlEditar() const
{
    return plan_->concDianAntes;
}

void TDatosC::TPlanCuentasBeforeInsert(Dataset& ds)
{
    plan_->ancla = ds.isEmpty() ? QString() : codigoDe(ds);
}

void TDatosC::TPlanCuentasNewRecord(Dataset& ds)
{
    QString sugerido;
    try {
        sugerido = cuentas::sugerirCodigo(plan_->ancla, [this](const QString& prefijo) {
            db::Query q(BDActual(), QStringLiteral("SELECT MAX(CODIGO) FROM PLANCUENTAS WHERE CODIGO STARTING WITH :P"));
            return q.bind(QStringLiteral("P"), prefijo).open().field(0).asString().trimmed();
        });
    } catch (const ConversionError& e) {
        ui::dialogs().error(e.text());
        data::silentAbort();  // no row is added
    }
    ds.field(QStringLiteral("CODIGO")).setValue(sugerido);
    ds.field(QStringLiteral("MANEJATERC")).setValue(QStringLiteral("N"));
    ds.field(QStringLiteral("RETTIPO")).setValue(QStringLiteral("N"));
    ds.field(QStringLiteral("TIPOSAL")).setValue(cuentas::tipoSaldoInicial(sugerido));
    ds.field(QStringLiteral("TIPOC")).setValue(QStringLiteral("A"));
}

void TDatosC::TPlanCuentasBeforeEdit(Dataset& ds)
{
    plan_->codigoAntes = codigoDe(ds);
    plan_->manejaTercAntes = ds.field(QStringLiteral("MANEJATERC")).asString().trimmed();
    plan_->concDianAntes = ds.field(QStringLiteral("CONCDIANID")).value();
}

void TDatosC::TPlanCuentasBeforePost(Dataset& ds)
{
    descartarGrabacionPendiente();
    PantallaPlanCuentas* pantalla = pantallaPlanCuentas;
    auto rechazar = [pantalla](const QString& mensaje, CampoPlan campo, bool paginaDepreciacion) {
        ui::dialogs().warning(mensaje);
        if (pantalla) pantalla->enfocarCampo(campo, paginaDepreciacion);
        data::silentAbort();
    };

    const QString codigo = codigoDe(ds);
    if (codigo.isEmpty()) rechazar(QStringLiteral("Debe asignar un Código a la Cuenta"), CampoPlan::Codigo, false);
    if (!formaValida(codigo)) rechazar(QStringLiteral("Código de Cuenta no Valido."), CampoPlan::Codigo, false);
    const bool auxiliar = cuentas::esAuxiliar(codigo);
    if (!auxiliar && !cuentas::longitudValida(codigo))
        rechazar(QStringLiteral("Longitud de Cuenta no Valido. Máximo 14 y Múltiplo de 2"), CampoPlan::Codigo, false);
    if (codigo.size() > 1 && !existeCodigo(BDActual(), CtaMayor(codigo)))
        rechazar(QStringLiteral("No Existe Cuenta Mayor para esta Cuenta"), CampoPlan::Codigo, false);
    const QString rettipo = ds.field(QStringLiteral("RETTIPO")).asString().trimmed();
    const QString manejaTerc = ds.field(QStringLiteral("MANEJATERC")).asString().trimmed();
    if (!rettipo.isEmpty() && rettipo != QLatin1String("N") && manejaTerc == QLatin1String("S"))
        rechazar(QStringLiteral("Cuenta Tipo Retención no se puede dividir en Terceros!!!"), CampoPlan::ManejaTerceros,
                 false);

    // the extension record, from the screen's fields (without the screen it stays as it is)
    std::optional<ExtensionCuenta> extension;
    bool retenciones = false;
    if (pantalla) {
        const CamposExtension campos = pantalla->camposExtension();
        retenciones = campos.retenciones;
        auto r = resolverExtension(BDActual(), campos, codigo, auxiliar, GlobalC().gmanarea);
        if (auto* rechazo = std::get_if<RechazoCuenta>(&r))
            rechazar(rechazo->mensaje, rechazo->campo, rechazo->paginaDepreciacion);
        extension = std::get<ExtensionCuenta>(r);
    }
    // after the checks of the account's own data: an account without a name cannot be told
    // apart in any list or book
    if (ds.field(QStringLiteral("NOMBRE")).asString().trimmed().isEmpty())
        rechazar(QStringLiteral("Debe asignar un Nombre a la Cuenta"), CampoPlan::Nombre, false);
    if (extension) {
        ds.field(QStringLiteral("CONCDIANID")).setValue(extension->concdianid);
        if (extension->tocaConceptoNiif) ds.field(QStringLiteral("CONCEPTONIIFID")).setValue(extension->conceptoniifid);
        ds.field(QStringLiteral("CONCISARLAFTID")).setValue(extension->concisarlaftid);
        ds.field(QStringLiteral("RETENCIONES")).setValue(retenciones ? QStringLiteral("S") : QStringLiteral("N"));
    }

    if (ds.state() == data::DatasetState::Insert) {
        // the account and its extension row are written together, then shown as stored
        RecordWriter::EscrituraConjunta tambien;
        if (extension)
            tambien = [this, &extension](db::Transaction& tr, const db::Value& llave) {
                grabarExtension(BDActual(), tr, llave.asInteger(), *extension);
            };
        if (!RecordWriter::Insertar(ds, pantalla ? pantalla->navegador() : nullptr, 1, tambien)) {
            if (pantalla) pantalla->enfocarCampo(CampoPlan::Codigo, false);
            data::silentAbort();
        }
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Insertar Cuenta No. ") + codigo);
        if (pantalla) {
            pantalla->Actualizarcmb();
            pantalla->Actualizalockup();
        }
        data::silentAbort();  // the row is in the database already
    }

    if (extension) {
        db::Transaction& tr = *plan_->grabacion;
        tr.start();
        try {
            grabarExtension(BDActual(), tr, ds.field(QStringLiteral("PUCID")).asInteger(), *extension);
        } catch (const db::DbError& e) {
            tr.rollback();
            ui::dialogs().error(e.text());
            data::silentAbort();
        }
    }
    if (codigo != plan_->codigoAntes)
        AuditLog::AddLog(QStringLiteral("000"),
                         QStringLiteral("Cambia Código de Cuenta %1 a %2").arg(plan_->codigoAntes, codigo));
    if (manejaTerc != plan_->manejaTercAntes)
        AuditLog::AddLog(QStringLiteral("000"),
                         QStringLiteral("Cambia Manejo de terceros a %1 en Cuenta %2").arg(manejaTerc, codigo));
    RecordWriter::ValidaUpdate(ds);
}

void TDatosC::TPlanCuentasAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Cuenta No. ") + codigoDe(ds));
}

void TDatosC::TPlanCuentasBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Cuenta"));
    const QString codigo = codigoDe(ds);
    db::Query q(BDActual(), QStringLiteral("SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO STARTING WITH :CODIGO "
                                           "AND PUCID <> :PUCID"));
    q.bind(QStringLiteral("CODIGO"), codigo).bind(QStringLiteral("PUCID"), ds.field(QStringLiteral("PUCID")).value());
    if (q.open().field(0).asLargeInt() > 0) {
        ui::dialogs().warning(QStringLiteral("Cuenta Mayor con Subdivisiones No se puede Eliminar!!!"));
        data::silentAbort();
    }
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Borrar Cuenta No. ") + codigo);
}

void TDatosC::TPlanCuentasAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] {
        return QStringLiteral("Cuenta tiene movimiento") + GlobalC().gMenErrorBorra + QStringLiteral(". No se puede Eliminar!!!");
    });
}

data::UpdateAction TDatosC::TPlanCuentasUpdateError(Dataset&, const db::DbError& e, data::UpdateKind)
{
    RecordWriter::MenErrorBorra(e.text());
    return data::UpdateAction::Fail;
}

void TDatosC::TPlanCuentasCalcFields(Dataset& ds)
{
    if (!pantallaPlanCuentas || !pantallaPlanCuentas->listaVisible()) return;
    ds.field(QStringLiteral("Tipo")).setValue(cuentas::textoTipo(ds.field(QStringLiteral("TIPOC")).asString().trimmed()));
    ds.field(QStringLiteral("Corriente"))
        .setValue(cuentas::textoCorriente(ds.field(QStringLiteral("TIPOSAL")).asString().trimmed()));
    const db::Value concepto = ds.field(QStringLiteral("CONCEPTONIIFID")).value();
    if (concepto.isNull()) return;
    db::Query q(BDActual(), QStringLiteral("SELECT NOMBRE FROM CONCEPTONIIF WHERE CONCEPTONIIFID = :ID"));
    q.bind(QStringLiteral("ID"), concepto).open();
    if (!q.isEmpty()) ds.field(QStringLiteral("DeconceptoNIIF")).setValue(q.field(0).asString());
}

}  // namespace qor
