#include "core/services/master_save_protocol.h"

#include "core/services/audit_log.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

void mostrar(ui::MessageKind tipo, const QString& texto)
{
    ui::DialogService& d = ui::dialogs();
    switch (tipo) {
    case ui::MessageKind::Information: d.information(texto); break;
    case ui::MessageKind::Error: d.error(texto); break;
    case ui::MessageKind::Plain: d.message(texto); break;
    default: d.warning(texto); break;
    }
}

}  // namespace

bool aplicarEnTransaccion(data::Dataset& ds)
{
    db::Transaction& tr = ds.effectiveUpdateTransaction();
    int errores = 0;
    try {
        errores = ds.applyUpdates();
    } catch (...) {
        if (tr.isActive()) tr.rollback();
        throw;
    }
    if (errores > 0) {
        if (tr.isActive()) tr.rollback();
        ds.cancelUpdates();
        return false;
    }
    if (tr.isActive()) tr.commit();
    return true;
}

void declararCampos(data::Dataset& ds, std::initializer_list<const char*> datos,
                    std::initializer_list<CampoCalculado> calculados)
{
    ds.clearDeclaredFields();
    for (const char* nombre : datos) ds.addField({.name = QString::fromLatin1(nombre)});
    for (const CampoCalculado& c : calculados)
        ds.addField({.name = QString::fromLatin1(c.nombre), .type = c.tipo, .size = c.largo,
                     .kind = data::FieldKind::Calculated});
}

void enlazarReglas(data::Dataset& ds, const Reglas& r)
{
    const std::pair<data::Dataset::Event data::Dataset::*, const data::Dataset::Event*> eventos[] = {
        {&data::Dataset::onNewRecord, &r.alCrear},         {&data::Dataset::beforeEdit, &r.antesDeEditar},
        {&data::Dataset::beforePost, &r.antesDeGrabar},    {&data::Dataset::afterPost, &r.trasGrabar},
        {&data::Dataset::beforeCancel, &r.antesDeCancelar}, {&data::Dataset::beforeDelete, &r.antesDeBorrar},
        {&data::Dataset::afterDelete, &r.trasBorrar},      {&data::Dataset::onCalcFields, &r.calcular}};
    for (const auto& [evento, regla] : eventos)
        if (*regla) ds.*evento = *regla;
}

bool esRegistroSistema(const QString& codigo)
{
    return codigo.trimmed() == QLatin1String("00");
}

QString textoDe(data::Dataset& ds, const QString& campo)
{
    return ds.field(campo).asString().trimmed();
}

bool vacio(data::Dataset& ds, const QString& campo)
{
    return textoDe(ds, campo).isEmpty();
}

void auditar(const QString& linea)
{
    AuditLog::AddLog(QStringLiteral("000"), linea);
}

void rechazarCampo(const data::Dataset& ds, const QString& mensaje, const QString& control, ui::MessageKind tipo)
{
    mostrar(tipo, mensaje);
    if (PantallaDuena* p = pantallaDuena(ds); p && !control.isEmpty()) p->enfocar(control);
    data::silentAbort();
}

bool insertarNuevo(data::Dataset& ds, int numCampos)
{
    PantallaDuena* p = pantallaDuena(ds);
    return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, numCampos);
}

void grabarNueva(data::Dataset& ds, int numCampos, const QString& lineaLog, const std::function<void()>& alInsertar)
{
    if (ds.state() != data::DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    if (insertarNuevo(ds, numCampos)) {
        if (!lineaLog.isEmpty()) auditar(lineaLog);
        if (alInsertar) alInsertar();
    }
    data::silentAbort();  // the row is in the database already (or was refused)
}

void protegerCodigoSistema(data::Dataset& ds, const QString& campo)
{
    if (ds.state() == data::DatasetState::Edit && esRegistroSistema(ds.field(campo).oldValue().asString()) &&
        !esRegistroSistema(textoDe(ds, campo)))
        rechazarCampo(ds, kRegistroSistema, QStringLiteral("EdCampo1"), ui::MessageKind::Information);
}

void protegerBorradoSistema(data::Dataset& ds, const QString& campo)
{
    if (esRegistroSistema(textoDe(ds, campo))) rechazarCampo(ds, kRegistroSistema, {}, ui::MessageKind::Information);
}

void rechazarEdicionUnaVez()
{
    TGlobalC& g = GlobalC();
    if (!g.geninsert) return;
    g.geninsert = false;
    data::silentAbort();
}

void aplicarEdicion(data::Dataset& ds, const QString& lineaLog, const QString& conflicto, ui::MessageKind tipo)
{
    if (!aplicarEnTransaccion(ds)) {
        mostrar(tipo, conflicto);
        ds.refresh();
        data::silentAbort();
    }
    if (!lineaLog.isEmpty()) auditar(lineaLog);
}

bool aplicarEdicionSuave(data::Dataset& ds, const QString& lineaLog)
{
    if (!aplicarEnTransaccion(ds)) {
        ui::dialogs().warning(QStringLiteral("Posiblemente otro usuario está editando este registro. Si no es así pulse "
                                             "el botón refrescar antes de editarlo"));
        return false;
    }
    if (!lineaLog.isEmpty()) auditar(lineaLog);
    return true;
}

void confirmarBorrado(const QString& pregunta, bool siPredeterminado)
{
    if (!ui::dialogs().confirm(pregunta, siPredeterminado)) data::silentAbort();
}

void aplicarBorrado(data::Dataset& ds, const std::function<QString()>& rechazo, ui::MessageKind tipo)
{
    if (aplicarEnTransaccion(ds)) return;
    mostrar(tipo, rechazo());
    ds.refresh();
    data::silentAbort();
}

bool aplicarBorradoSuave(data::Dataset& ds)
{
    if (aplicarEnTransaccion(ds)) return true;
    ds.refresh();
    return false;
}

}  // namespace qor
