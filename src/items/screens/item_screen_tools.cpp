// The tools of the item screen's pop-up menu that act on the current item: its margins,
// the combo check, the recalculation of its stock and costs, one item per size and colour
// and the change of its wholesale factor, the sale prices (also on F3), its statistics, its
// barcodes and suppliers' codes, the additional data and the detailed kardex. Each asks for
// its permission first.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/screen_openers.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/item_companions.h"
#include "items/api/datos_i.h"
#include "items/item_tools.h"
#include "items/screens/item_barcodes_screen.h"
#include "items/screens/item_combo_screen.h"
#include "items/screens/item_locations_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_statistics_screen.h"
#include "items/screens/item_supplier_codes_screen.h"
#include "items/screens/margins_dialog.h"
#include "items/screens/sale_prices_dialog.h"
#include "items/screens/size_colour_dialog.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

QString campo(const char* nombre)
{
    return DatosI().TMaterial.field(QString::fromLatin1(nombre)).asString().trimmed();
}

bool permisos(std::initializer_list<const char*> codigos)
{
    for (const char* p : codigos)
        if (!Permissions::Permiso(QString::fromLatin1(p))) return false;
    return true;
}

// A screen of the item's detail rows (barcodes, supplier codes) on the current item, its
// rows read again, under the caption given with the item's code and name.
template <typename Pantalla>
void abrirDetalle(data::Dataset& ds, void (*abrir)(data::Dataset&), const QString& titulo)
{
    ds.close();
    abrir(ds);
    Pantalla& f = Screens::get<Pantalla>();
    f.setWindowTitle(titulo + campo("CODIGO") + QStringLiteral(" ") + campo("DESCRIP"));
    f.exec();
}

}  // namespace

void TArticulos::instalarHerramientas()
{
    mnuUbicacion = popMenu->addAction(QStringLiteral("Ubicación por Bodega"));
    mnuCombos = popMenu->addAction(QStringLiteral("Combos de Articulos"));
    mnuComboInventario = popMenu->addAction(QStringLiteral("Combo de Inventario"));
    mnuEstadisticas = popMenu->addAction(QStringLiteral("Estadísticas"));
    mnuCodigosBarra = popMenu->addAction(QStringLiteral("Códigos de Barra"));
    mnuProveedores = popMenu->addAction(QStringLiteral("Proveedores del Articulo"));
    mnuDatosAdicionales = popMenu->addAction(QStringLiteral("Datos Adicionales..."));
    mnuRecalcular = popMenu->addAction(QStringLiteral("Actualizar Inventario/Costos"));
    mnuCopiar = popMenu->addAction(QStringLiteral("Copiar Articulo como..."));
    mnuTallasColores = popMenu->addAction(QStringLiteral("Crear Tallas y Colores"));
    mnuCambiarFactor = popMenu->addAction(QStringLiteral("Cambiar Factor Unidad Mayor"));
    mnuKardexArticulo = popMenu->addAction(QStringLiteral("Kardex Detallado Por Artículo"));
    mnuPorcentajesUtilidad->setEnabled(true);
    mnuPreciosVenta->setEnabled(true);
    const std::pair<QAction*, void (TArticulos::*)()> entradas[] = {
        {mnuPreciosVenta, &TArticulos::PreciodeVentaalPublico1Click},
        {mnuPorcentajesUtilidad, &TArticulos::VerPorcentajesdeUtilidad1Click},
        {mnuDatosAdicionales, &TArticulos::DatosAdicionales1Click},
        {mnuEstadisticas, &TArticulos::EstadsticasdeCompraVenta1Click},
        {mnuCodigosBarra, &TArticulos::CdigosdeBarra1Click},
        {mnuProveedores, &TArticulos::CdigosporProveedor1Click},
        {mnuKardexArticulo, &TArticulos::KardexDetalladoPorArtculo1Click},
        {mnuUbicacion, &TArticulos::UbicacinporBodega1Click},
        {mnuCombos, &TArticulos::CombosdeArticulos1Click},
        {mnuComboInventario, &TArticulos::CombodeInventario1Click},
        {mnuRecalcular, &TArticulos::RecalcularArtculo1Click},
        {mnuCopiar, &TArticulos::CopiarArticulocomo1Click},
        {mnuTallasColores, &TArticulos::CrearTallasyColores1Click},
        {mnuCambiarFactor, &TArticulos::CambiarFactorUnidadMayor1Click}};
    for (const auto& [accion, manejador] : entradas)
        connect(accion, &QAction::triggered, this, [this, m = manejador] {
            seguro([this, m] { (this->*m)(); });
            enfocar(DBGdDatos);
        });
    // F3: the sale prices, for a user holding "096"
    agregarAccion(QStringLiteral("PreciosVenta"), [this] {
        if (!Permissions::Permiso(QStringLiteral("096"))) return;
        PreciodeVentaalPublico1Click();
        enfocar(DBGdDatos);
    });
    teclasLista.set(Qt::Key_F3, QStringLiteral("PreciosVenta"));
}

void TArticulos::VerPorcentajesdeUtilidad1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X07"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    TPorUtilArt& f = Screens::get<TPorUtilArt>();
    f.mostrar(matid, campo("CODIGO"), campo("DESCRIP"));
    f.exec();
}

void TArticulos::PreciodeVentaalPublico1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X03"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    TfrmPVP& f = Screens::get<TfrmPVP>();
    f.mostrar(matid, GlobalC().gsucursal, GlobalF().gUnidadPred == 1);
    f.exec();
}

void TArticulos::EstadsticasdeCompraVenta1Click()
{
    if (!permisos({"X06", "XA6"})) return;
    const int matid = matidActual();
    if (matid == 0) return;
    TEstadisticasArt& f = Screens::get<TEstadisticasArt>();
    f.mostrar(matid, campo("CODIGO"), costopromedio->text());
    f.exec();
}

void TArticulos::CdigosdeBarra1Click()
{
    if (!permisos({"X08"}) || matidActual() == 0) return;
    abrirDetalle<TDeMatBarra>(DatosF().TDeMatBarra, &abrirCodigosBarras, QStringLiteral("Códigos de Barras de Artículo "));
}

void TArticulos::CdigosporProveedor1Click()
{
    if (!permisos({"X09", "XA6"}) || matidActual() == 0) return;
    abrirDetalle<TDeMatProv>(DatosF().TDeMatProv, &abrirCodigosProveedor,
                             QStringLiteral("Códigos de Proveedor de Artículo "));
}

void TArticulos::DatosAdicionales1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X13"))) return;
    BtnDatosAdicionales->click();
}

// The detailed kardex report starts on the item; until it is registered, it says so.
void TArticulos::KardexDetalladoPorArtculo1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X18"))) return;
    GlobalF().gTomCodArt = 1;
    const menu::ScreenOpener* informe = menu::pantallaRegistrada(QStringLiteral("TRepKdxArticulo"));
    if (!informe) {
        ui::dialogs().information(QStringLiteral("El Kardex Detallado por Artículo no está disponible en esta versión"));
        return;
    }
    informe->open(menu::Opening::Modal, campo("CODIGO"));
}

void TArticulos::UbicacinporBodega1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X10"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    TUbicacionxBod& f = Screens::get<TUbicacionxBod>();
    f.vmatid = QString::number(matid);
    f.exec();
}

namespace {

// A combo screen for the item, after the combo check.
template <typename Pantalla>
void abrirCombo(const char* permiso, int matid)
{
    if (!Permissions::Permiso(QString::fromLatin1(permiso))) return;
    if (matid == 0 || !HerramientasArticulo::combosPermitidos(matid)) return;
    Pantalla& f = Screens::get<Pantalla>();
    f.vmatid = QString::number(matid);
    f.exec();
}

}  // namespace

void TArticulos::CombosdeArticulos1Click()
{
    abrirCombo<TComboArt>("X11", matidActual());
}

void TArticulos::CombodeInventario1Click()
{
    abrirCombo<TComboArtInv>("X12", matidActual());
}

void TArticulos::RecalcularArtculo1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X14"))) return;
    HerramientasArticulo::recalcular(matidActual());
}

void TArticulos::CopiarArticulocomo1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X15")) || !Permissions::Permiso(QStringLiteral("091"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    const QString titulo = QStringLiteral("Copiar Articulo como...");
    const std::optional<QString> codigo = ui::dialogs().input(titulo, QStringLiteral("Código"));
    if (!codigo) return;
    const std::optional<QString> nombre = ui::dialogs().input(titulo, QStringLiteral("Descripción"), campo("DESCRIP"));
    if (!nombre) return;
    if (HerramientasArticulo::copiarArticulo(matid, codigo->toUpper(), *nombre)) presionar(data::NavButton::Refresh);
}

void TArticulos::CrearTallasyColores1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X16"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    TCopiarTallaColor& d = Screens::get<TCopiarTallaColor>();
    d.gvalidar = true;
    d.vmaterial = QString::number(matid);
    d.exec();
    if (!d.vcopiar) return;
    HerramientasArticulo::crearTallasColores(matid, d.EdTallas->text(), d.edcolores->text());
    presionar(data::NavButton::Refresh);
}

void TArticulos::CambiarFactorUnidadMayor1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X17"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    if (!ui::dialogs().confirm(QStringLiteral(
            "ADVERTENCIA!!!\n\nEsta opción Afectará el Inventario y el Costo promedio del Articulo \npodiendo cambiar los "
            "Resultados que hasta el momento se venian presentado.\n\nEstá Seguro de Cambiar el Factor de la Unidad "
            "Mayor?")))
        return;
    const std::optional<QString> nuevo =
        ui::dialogs().input(QStringLiteral("Cambiar Factor "), QStringLiteral("Digite Nuevo Factor de Unidad Mayor"));
    if (!nuevo || nuevo->trimmed().isEmpty()) return;
    HerramientasArticulo::cambiarFactor(matid, *nuevo);
    presionar(data::NavButton::Refresh);
}

}  // namespace qor
