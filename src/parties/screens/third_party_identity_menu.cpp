#include "parties/screens/third_party_identity_menu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_activation_dialog.h"
#include "parties/screens/third_party_names_dialog.h"
#include "parties/third_party_activation.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

QAction* item(TTerceros& t, const char* texto)
{
    const QString buscado = QString::fromUtf8(texto);
    for (QAction* a : t.popMenu->actions())
        if (a->text() == buscado) return a;
    return nullptr;
}

int teridActual()
{
    data::Dataset& ds = DatosF().TTerceros;
    return ds.active() && !ds.isEmpty() ? ds.field(QStringLiteral("TERID")).asInteger() : 0;
}

void enlazar(TTerceros& t, QAction* a, std::function<void()> accion)
{
    if (!a) return;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &t, [accion = std::move(accion)] { TTerceros::seguro(accion); });
}

void historial()
{
    if (!Permissions::Permiso(QStringLiteral("D79"))) return;
    const int terid = teridActual();
    if (terid == 0) return;
    data::QueryDataset ds(DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCQGeneral"));
    ds.setSql(ThirdPartyActivation::consultaHistorial());
    ds.bind(QStringLiteral("TERID"), terid);
    ds.open();
    SelectionLists::Seleccionar(ds,
                                QString::fromUtf8("Historial de Activación e Inactivación de ") +
                                    DatosF().TTerceros.field(QStringLiteral("NOMBRE")).asString().trimmed(),
                                {{QStringLiteral("FECHAINAC"), QStringLiteral("Fecha"), 0},
                                 {QStringLiteral("DESCRIPCION"), QStringLiteral("Motivo"), 0},
                                 {QStringLiteral("ACCION"), QString::fromUtf8("Acción"), 0},
                                 {QStringLiteral("USUARIO"), QStringLiteral("Usuario"), 0}});
}

}  // namespace

void instalarMenuIdentificacion(TTerceros& t)
{
    QPointer<QAction> activar = item(t, "Activar Tercero");
    enlazar(t, activar, [&t] {
        activarTercero(QStringLiteral("MItem"));
        TTerceros::enfocar(t.modoLista() ? static_cast<QWidget*>(t.DBGdDatos) : t.EdBuscar);
    });
    // the caption follows the stored mark of the current third party
    QObject::connect(t.popMenu, &QMenu::aboutToShow, activar, [activar] {
        const int terid = teridActual();
        if (terid != 0)
            activar->setText(ThirdPartyActivation::marcaGuardada(terid) == QLatin1String("S")
                                 ? QStringLiteral("Activar Tercero")
                                 : QStringLiteral("Inactivar Tercero"));
    });
    enlazar(t, item(t, "Historial Activación / Inactivación"), [] { historial(); });
    enlazar(t, item(t, "Editar Nombre Tributario"), [] {
        if (Permissions::Permiso(QStringLiteral("D81")) && teridActual() != 0) Screens::get<TNombresTer>().exec();
    });
}

}  // namespace qor
