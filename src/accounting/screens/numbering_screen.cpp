#include "accounting/screens/numbering_screen.h"

#include <QFormLayout>
#include <QLabel>

#include "accounting/datos_c.h"
#include "accounting/numbering_series.h"
#include "core/services/permissions.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::NavButton;

namespace {
data::Dataset& series()
{
    return DatosC().TConsecutivo;
}
}  // namespace

TConsecutivos::TConsecutivos(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TConsecutivos"));
    setWindowTitle(QStringLiteral("Consecutivos"));
    resize(520, 420);
    data::Dataset* ds = &series();
    EdPrefijo = nuevo<ui::DBEdit>(pnFicha, "EdPrefijo");
    EdPrefijo->setField(ds, QStringLiteral("CODPREFIJO"));
    EdPrefijo->setReadOnly(true);
    agregarCampo(QStringLiteral("Prefijo"), EdPrefijo);
    EdConsecutivo = nuevo<ui::DBEdit>(pnFicha, "EdConsecutivo");
    EdConsecutivo->setField(ds, QStringLiteral("CONSECUTIVO"));
    agregarCampo(QStringLiteral("Consecutivo"), EdConsecutivo);
    abrir();
    declarar({.dataset = ds,
              .campoClave = QStringLiteral("CODCOMP"),
              .etiquetaClave = QStringLiteral("Tipo Comprobante"),
              .busquedas = {{QStringLiteral("Tipo"), QStringLiteral("CODCOMP")},
                            {QStringLiteral("Prefijo"), QStringLiteral("CODPREFIJO")}},
              .columnas = {{QStringLiteral("CODCOMP"), QStringLiteral("Tipo Comprobante"), 120},
                           {QStringLiteral("CODPREFIJO"), QStringLiteral("Prefijo"), 80},
                           {QStringLiteral("CONSECUTIVO"), QStringLiteral("Consecutivo"), 120}}});
    EdCampo1->setReadOnly(true);
}

void TConsecutivos::abrir(const QString& texto)
{
    const BusquedaCatalogo* b = declaracion().dataset ? busquedaActual() : nullptr;
    abrirSeries(series(), GlobalC().gsucursal, codigosDeLista(GlobalC().gcompval),
                b ? b->campo : QStringLiteral("CODCOMP"), texto);
}

void TConsecutivos::FormShow()
{
    // the same screen serves every menu with its own codes and the branch of the moment
    abrir();
    TfrmMaestra::FormShow();
}

bool TConsecutivos::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    if (!b) return false;
    data::Dataset& ds = series();
    abrir(texto);
    if (ds.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Consecutivo no Encontrado!!!"));
        abrir();
        return false;
    }
    if (modoLista())
        lbltitulo->setText(QStringLiteral("Modo Filtrado: %1=%2")
                               .arg(b->campo == QLatin1String("CODCOMP") ? QStringLiteral("TIPO") : QStringLiteral("PREFIJO"),
                                    texto.toUpper()));
    return true;
}

void TConsecutivos::DBNavigatorBeforeAction(NavButton b)
{
    TfrmMaestra::DBNavigatorBeforeAction(b);
    if (b == NavButton::Insert || b == NavButton::Delete) data::silentAbort();
    if (b == NavButton::Edit) {
        TGlobalC& g = GlobalC();
        if (g.gnomusuario == QLatin1String("ADMIN")) return;
        if (!Permissions::Permiso(QStringLiteral("232"))) data::silentAbort();
    }
}

}  // namespace qor
