// The rules of the branches' dataset TSucursal: the defaults of a new branch, the checks
// of a save with the city, accounts and concepts taken from the screen's boxes, the two
// per-branch settings stored together with the branch, and the refusal of deletions.

#include "accounting/branch_fields.h"
#include "accounting/branch_screen_link.h"
#include "accounting/datos_c.h"
#include "core/print/report_loading.h"
#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/record_writer.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

QString codigoSucursal(Dataset& ds)
{
    return ds.field(QStringLiteral("CODSUC")).asString().trimmed();
}

db::Value llaveOVacio(const QString& llave)
{
    return llave.isEmpty() ? db::Value() : db::Value(llave.toInt());
}

const QString kCarpeta = QStringLiteral("GNOMESPECIFICOS");
const QString kBodegas = QStringLiteral("GBODEGASPER");

// The two settings of the branch, in the save's transaction.
void grabarAjustesSucursal(db::Transaction& tr, const QString& sucid, const CamposSucursal& campos)
{
    if (!SettingsStore::GrabaVarEn(tr, kCarpeta + sucid, campos.carpetaEspecificos.trimmed()) ||
        !SettingsStore::GrabaVarEn(tr, kBodegas + sucid, campos.bodegasPermitidas.trimmed()))
        throw db::DbError(QStringLiteral("No se pudieron grabar los parámetros de la Sucursal: otra estación los tiene "
                                         "bloqueados. Intente de nuevo."));
}

}  // namespace

void TDatosC::enlazarSucursal()
{
    Dataset& ds = TSucursal;
    grabacionSucursal_ = std::make_unique<db::Transaction>(BDActual(), QStringLiteral("TDSUCURSAL"));
    ds.setUpdateTransaction(grabacionSucursal_.get());
    ds.onNewRecord = [this](Dataset& d) { TSucursalNewRecord(d); };
    ds.beforePost = [this](Dataset& d) { TSucursalBeforePost(d); };
    ds.afterPost = [this](Dataset& d) { TSucursalAfterPost(d); };
    ds.afterCancel = [this](Dataset&) {
        if (grabacionSucursal_->isActive()) grabacionSucursal_->rollback();
    };
    ds.beforeDelete = [this](Dataset& d) { TSucursalBeforeDelete(d); };
    ds.afterDelete = [this](Dataset& d) { TSucursalAfterDelete(d); };
}

void TDatosC::TSucursalNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("PERBLOQ")).setValue(QStringLiteral("00"));
}

void TDatosC::TSucursalBeforePost(Dataset& ds)
{
    if (grabacionSucursal_->isActive()) grabacionSucursal_->rollback();
    PantallaSucursal* pantalla = pantallaSucursal;
    auto rechazar = [pantalla](const QString& mensaje, const QString& campo, int pagina) {
        ui::dialogs().warning(mensaje);
        if (pantalla) pantalla->enfocarCampo(campo, pagina);
        data::silentAbort();
    };

    const QString codigo = codigoSucursal(ds);
    if (codigo.isEmpty()) rechazar(QStringLiteral("Debe asignar un Código a la Sucursal"), QStringLiteral("CODSUC"), -1);
    const QString salud = ds.field(QStringLiteral("CODSALUD")).asString();
    if (!salud.isEmpty() && salud.size() != 12)
        rechazar(QStringLiteral("Código de Salud debe contener 12 caracteres"), QStringLiteral("CODSALUD"), -1);

    // the boxes of the screen (without it the row keeps what it holds)
    std::optional<CamposSucursal> campos;
    if (pantalla) {
        campos = pantalla->camposSucursal();
        const QString ciudad = campos->ciudad.trimmed();
        if (ciudad.isEmpty())
            rechazar(QStringLiteral("Debe asignar la Ciudad de la Sucursal"), QStringLiteral("CIUDAD"), 0);
        if (ServiceCities::modoCiudadesServicio()) {
            if (!ServiceCities::ciudadServicio(ciudad))
                rechazar(QStringLiteral("Ciudad NO EXISTE!!!"), QStringLiteral("CIUDAD"), 0);
            ds.field(QStringLiteral("CODCIUDADAPI")).setValue(ciudad);
        } else {
            const QString id = RecordWriter::Lockup(ciudad, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"),
                                                    QStringLiteral("CIUDANEID"));
            if (id.isEmpty()) rechazar(QStringLiteral("Ciudad NO EXISTE!!!"), QStringLiteral("CIUDAD"), 0);
            ds.field(QStringLiteral("CIUDANEID")).setValue(id.toInt());
        }
        if (campos->operacionVisible && ds.field(QStringLiteral("CODOPEEMP")).asString().trimmed().isEmpty())
            rechazar(QStringLiteral("Debe asignar el Código de Operación de la Sucursal"), QStringLiteral("CODOPEEMP"), 0);

        for (const CampoCodigoSucursal& c : camposCodigoSucursal()) {
            const QString texto = campos->codigos.value(c.campo).trimmed();
            const QString llave = RecordWriter::Lockup(texto, c.tabla(), QStringLiteral("CODIGO"), c.llave());
            if (!texto.isEmpty() && llave.isEmpty())
                rechazar((c.tipo == TipoCodigoSucursal::Cuenta ? QStringLiteral("La Cuenta ") : QStringLiteral("El Concepto ")) +
                             texto + QStringLiteral(" no Existe!!"),
                         c.campo, c.pagina());
            ds.field(c.campo).setValue(llaveOVacio(llave));
        }
        const auto marca = [](bool on) { return on ? db::Value(QStringLiteral("S")) : db::Value(); };
        ds.field(QStringLiteral("NOPLANOMIN")).setValue(marca(campos->noPlanoMin));
        ds.field(QStringLiteral("NORADICADOFEL")).setValue(marca(campos->noValidaRadicadoFel));
    }

    // Every check passed: the branch is written with its two settings, keyed by its SUCID.
    if (ds.state() == data::DatasetState::Insert) {
        RecordWriter::EscrituraConjunta ajustes;
        if (campos)
            ajustes = [&campos](db::Transaction& tr, const db::Value& llave) {
                grabarAjustesSucursal(tr, llave.asString(), *campos);
            };
        if (!RecordWriter::Insertar(ds, pantalla ? pantalla->navegador() : nullptr, 1, ajustes)) {
            if (pantalla) pantalla->enfocarCampo(QStringLiteral("CODSUC"), -1);
            data::silentAbort();
        }
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Insertar Sucursal No. ") + codigo);
        data::silentAbort();  // the row is in the database already
    }

    bodegasGrabadas_.clear();
    if (campos) {
        db::Transaction& tr = *grabacionSucursal_;
        tr.start();
        try {
            grabarAjustesSucursal(tr, ds.field(QStringLiteral("SUCID")).asString(), *campos);
        } catch (const db::DbError& e) {
            tr.rollback();
            ui::dialogs().error(e.text());
            data::silentAbort();
        }
        bodegasGrabadas_ = campos->bodegasPermitidas.trimmed();
    }
    RecordWriter::ValidaUpdate(ds);
}

void TDatosC::TSucursalAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Sucursal No. ") + codigoSucursal(ds));
    // the branch being worked in takes its new folder and warehouses at once
    TGlobalC& g = GlobalC();
    if (pantallaSucursal && ds.field(QStringLiteral("SUCID")).asInteger() == g.gsucursal) {
        ReportLoading::AsignaNomEspecificos();
        g.gBodegasPer = bodegasGrabadas_;
    }
}

void TDatosC::TSucursalBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Sucursal"));
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Borrar Sucursal No. ") + codigoSucursal(ds));
}

void TDatosC::TSucursalAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Sucursal tiene movimiento. No se puede Eliminar!!!"); });
}

}  // namespace qor
