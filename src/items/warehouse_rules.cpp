#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

// The branch typed in the screen's EdSuc: its key, or none when the edit is empty; a code
// of no branch refuses the save. Without a screen the row keeps its branch.
void comprobarBodega(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Bodega"), QStringLiteral("EdCampo1"));
    PantallaDuena* p = pantallaDuena(ds);
    if (!p) return;
    const QString codsuc = p->texto(QStringLiteral("EdSuc")).trimmed();
    if (codsuc.isEmpty()) {
        ds.field(QStringLiteral("SUCID")).setValue(db::Value());
        return;
    }
    const QString sucid =
        RecordWriter::Lockup(codsuc, QStringLiteral("SUCURSAL"), QStringLiteral("CODSUC"), QStringLiteral("SUCID"));
    if (sucid.isEmpty()) rechazarCampo(ds, QStringLiteral("Sucursal NO EXISTE!!!"), QStringLiteral("EdSuc"));
    ds.field(QStringLiteral("SUCID")).setValue(sucid.toInt());
}

}  // namespace

void enlazarBodegas(TDatosI& d)
{
    declararGuardado(d.TBodega, {.tabla = QStringLiteral("BODEGA"),
                                 .llave = QStringLiteral("BODID"),
                                 .campoCodigo = QStringLiteral("CODIGO"),
                                 .sustantivo = QStringLiteral("Bodega"),
                                 .confirmacion = QStringLiteral("Eliminar Bodega"),
                                 .campos = {QStringLiteral("BODID"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                                            QStringLiteral("PUERTO"), QStringLiteral("SUCID"), QStringLiteral("BODTEMP")},
                                 .comprobar = &comprobarBodega,
                                 .textos = {.insertar = QStringLiteral("Insertar Bodega No. "),
                                            .editar = QStringLiteral("Editar Bodega No. "),
                                            .borrar = QStringLiteral("Borrar Bodega No. ")},
                                 .sistema = {.alBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar"),
                                             .codigoFijo = true}});
}

}  // namespace qor
