#include "items/master_rule_helpers.h"

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"

namespace qor {

std::vector<QString> camposDe(std::initializer_list<const char*> nombres)
{
    std::vector<QString> out;
    for (const char* n : nombres) out.push_back(QString::fromLatin1(n));
    return out;
}

bool existeCodigo(const QString& valor, const QString& tabla, const QString& columna)
{
    return !valor.trimmed().isEmpty() && RecordWriter::Buscar(valor.trimmed(), tabla, columna);
}

QString textoDeControl(const data::Dataset& ds, const QString& control)
{
    PantallaDuena* p = pantallaDuena(ds);
    return p ? p->texto(control).trimmed() : QString();
}

std::optional<QString> llaveDeCodigo(data::Dataset& ds, const QString& control, const QString& tabla,
                                     const QString& columnaCodigo, const QString& llave, const QString& aviso)
{
    const QString codigo = textoDeControl(ds, control);
    if (codigo.isEmpty()) return std::nullopt;
    const QString id = RecordWriter::Lockup(codigo, tabla, columnaCodigo, llave).trimmed();
    if (id.isEmpty()) rechazarCampo(ds, aviso.contains(QLatin1String("%1")) ? aviso.arg(codigo) : aviso, control);
    return id;
}

void fijarLlave(data::Dataset& ds, const QString& campo, const std::optional<QString>& llave)
{
    ds.field(campo).setValue(llave ? db::Value(llave->toInt()) : db::Value());
}

bool insertarConLlaveParaScripts(data::Dataset& ds, const QString& llave)
{
    if (!insertarNuevo(ds, 1)) return false;
    GlobalC().gFsPar1 = ds.field(llave).asString();
    return true;
}

}  // namespace qor
