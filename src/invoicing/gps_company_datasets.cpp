#include "invoicing/gps_company_datasets.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/sales_dataset_helpers.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

void TEmpresaGPSBeforePost(Dataset& ds)
{
    const QString codigo = ventas::tecleado(ds, QStringLiteral("EdCiudad"));
    if (!codigo.isEmpty()) {
        const QString noExiste = QStringLiteral("La ciudad ") + codigo + QStringLiteral(" no existe");
        const TGlobalC& g = GlobalC();
        if (!g.gtoken.trimmed().isEmpty()) {
            const bool esta = std::any_of(g.QCiudane.begin(), g.QCiudane.end(),
                                          [&](const CiudadServicio& c) { return c.codigo.trimmed() == codigo; });
            if (!esta) rechazarCampo(ds, noExiste, QStringLiteral("EdCiudad"));
            ds.field(QStringLiteral("CODCIUDADAPI")).setValue(codigo);
        } else {
            const QString id = RecordWriter::Lockup(codigo, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"),
                                                    QStringLiteral("CIUDANEID"));
            if (id.isEmpty()) rechazarCampo(ds, noExiste, QStringLiteral("EdCiudad"));
            ds.field(QStringLiteral("CIUDANEID")).setValue(id.toInt());
        }
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Empresa GPS No. ") + textoDe(ds, QStringLiteral("NIT")));
}

void enlazarEmpresasGPS(TDatosF& d)
{
    Dataset& ds = d.TEmpresaGPS;
    ds.setConnection(&d.BDActual());
    declararCampos(ds, {"EMPRESAGPSID", "NOMBRE", "NIT", "DIRECCION", "CIUDANEID", "CODCIUDADAPI", "TELEFONO", "EMAIL"});
    ds.setSql(QStringLiteral("SELECT * FROM EMPRESAGPS ORDER BY NOMBRE"));
    auto pendiente = std::make_shared<QString>();
    enlazarReglas(ds, {.antesDeGrabar = &TEmpresaGPSBeforePost,
                       .trasGrabar =
                           [](Dataset& x) {
                               aplicarEdicion(x, QStringLiteral("Editar Empresa GPS No. ") + textoDe(x, QStringLiteral("NIT")),
                                              ventas::kConflictoEdicion, ui::MessageKind::Warning);
                           },
                       .antesDeBorrar =
                           [pendiente](Dataset& x) {
                               confirmarBorrado(QStringLiteral("Eliminar Empresa GPS"));
                               *pendiente = QStringLiteral("Borrar Empresa GPS No. ") + textoDe(x, QStringLiteral("NIT"));
                           },
                       .trasBorrar =
                           [pendiente](Dataset& x) {
                               const QString linea = std::exchange(*pendiente, {});
                               aplicarBorrado(x, [] { return ventas::kConflictoEdicion; }, ui::MessageKind::Plain);
                               auditar(linea);
                           }});
}

}  // namespace qor
