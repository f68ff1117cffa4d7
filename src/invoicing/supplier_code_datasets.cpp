#include "invoicing/supplier_code_datasets.h"

#include <memory>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/inventory_document_rules.h"
#include "invoicing/inventory_documents_shared.h"
#include "items/api/datos_i.h"
#include "platform/data/navigator.h"
#include "platform/db/db_error.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

QString nit(Dataset& ds)
{
    return RecordWriter::Lockup(textoDe(ds, QStringLiteral("TERID")), QStringLiteral("TERCEROS"),
                                QStringLiteral("TERID"), QStringLiteral("NIT"))
        .trimmed();
}

QString textoProveedor(Dataset& ds)
{
    return QStringLiteral("Cód. de Proveedor ") + nit(ds) + QStringLiteral(" de Artículo ") +
           textoDe(DatosI().TMaterial, QStringLiteral("CODIGO"));
}

void TDeMatProvBeforePost(Dataset& ds)
{
    inventario::exigirCodigo(ds, "EdProveedor", "TERCEROS", "NIT", "TERID",
                             QStringLiteral("Debe asignar un Código de Proveedor"),
                             QStringLiteral("Proveedor NO EXISTE!!!"));
    if (ds.state() != data::DatasetState::Insert) {
        RecordWriter::ValidaUpdate(ds);
        return;
    }
    qint64 id = 0;
    try {
        db::UnitOfWork u(DatosCAux().IBCBDActual, QStringLiteral("PROVEEDOR"));
        id = inventario::insertarConLlave(ds, u.transaction(), QStringLiteral("DEMATPROVID"));
        u.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        data::silentAbort();
    }
    const QString linea = QStringLiteral("Insertar ") + textoProveedor(ds);
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    ds.refresh();
    ds.locate(QStringLiteral("DEMATPROVID"), db::Value(id));
    if (p) p->refrescar(QStringLiteral("Actualizalockup"));
    auditar(linea);
    data::silentAbort();
}

}  // namespace

void enlazarCodigosProveedor(TDatosF& d)
{
    Dataset& ds = d.TDeMatProv;
    ds.setConnection(&d.BDActual());
    ds.setUpdateTable(QStringLiteral("DEMATPROV"));
    ds.setKeyFields(QStringLiteral("DEMATPROVID"));
    ds.addField({.name = QStringLiteral("TERCERO"), .size = 40, .kind = data::FieldKind::Calculated});
    ds.addField({.name = QStringLiteral("NIT"), .size = 13, .kind = data::FieldKind::Calculated});
    enlazarReglas(
        ds,
        {.alCrear =
             [](Dataset& x) {
                 x.field(QStringLiteral("MATID")).setValue(DatosI().TMaterial.field(QStringLiteral("MATID")).value());
             },
         .antesDeGrabar = &TDeMatProvBeforePost,
         .calcular =
             [](Dataset& x) {
                 PantallaDuena* p = pantallaDuena(x);
                 if (!p || !p->visible()) return;
                 x.field(QStringLiteral("NIT")).setValue(nit(x));
                 x.field(QStringLiteral("TERCERO"))
                     .setValue(RecordWriter::Lockup(textoDe(x, QStringLiteral("TERID")), QStringLiteral("TERCEROS"),
                                                    QStringLiteral("TERID"), QStringLiteral("NOMBRE")));
             }});
    inventario::enlazarFilaEnCache(ds, &textoProveedor, QStringLiteral("Eliminar Código de Proveedor de Artículo"));
}

void abrirCodigosProveedor(Dataset& ds)
{
    ds.setSql(QStringLiteral("SELECT * FROM DEMATPROV WHERE MATID = :MATID ORDER BY DEMATPROVID"));
    ds.setMasterByParams(DatosI().TMaterial, {QStringLiteral("MATID")});
    ds.open();
}

}  // namespace qor
