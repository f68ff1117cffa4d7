// The tools of the item screen's pop-up menu that act on the current item: its margins,
// the combo check, the recalculation of its stock and costs, one item per size and colour
// and the change of its wholesale factor. Each asks for its permission first.

#include <QAction>
#include <QMenu>
#include <QStringList>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "items/api/datos_i.h"
#include "items/item_tools.h"
#include "items/screens/item_locations_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/margins_dialog.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

QString campo(const char* nombre)
{
    return DatosI().TMaterial.field(QString::fromLatin1(nombre)).asString().trimmed();
}

// The codes of a comma-separated list longer than the width allowed.
QStringList demasiadoLargos(const QString& lista, int ancho)
{
    QStringList largos;
    for (const QString& c : lista.split(QLatin1Char(',')))
        if (c.trimmed().size() > ancho) largos << c.trimmed();
    return largos;
}

}  // namespace

void TArticulos::instalarHerramientas()
{
    mnuUbicacion = popMenu->addAction(QStringLiteral("Ubicación por Bodega"));
    mnuCombos = popMenu->addAction(QStringLiteral("Combos de Articulos"));
    mnuRecalcular = popMenu->addAction(QStringLiteral("Actualizar Inventario/Costos"));
    mnuCopiar = popMenu->addAction(QStringLiteral("Copiar Articulo como..."));
    mnuTallasColores = popMenu->addAction(QStringLiteral("Crear Tallas y Colores"));
    mnuCambiarFactor = popMenu->addAction(QStringLiteral("Cambiar Factor Unidad Mayor"));
    mnuPorcentajesUtilidad->setEnabled(true);
    const std::pair<QAction*, void (TArticulos::*)()> entradas[] = {
        {mnuPorcentajesUtilidad, &TArticulos::VerPorcentajesdeUtilidad1Click},
        {mnuUbicacion, &TArticulos::UbicacinporBodega1Click},
        {mnuCombos, &TArticulos::CombosdeArticulos1Click},
        {mnuRecalcular, &TArticulos::RecalcularArtculo1Click},
        {mnuCopiar, &TArticulos::CopiarArticulocomo1Click},
        {mnuTallasColores, &TArticulos::CrearTallasyColores1Click},
        {mnuCambiarFactor, &TArticulos::CambiarFactorUnidadMayor1Click}};
    for (const auto& [accion, manejador] : entradas)
        connect(accion, &QAction::triggered, this, [this, m = manejador] {
            seguro([this, m] { (this->*m)(); });
            enfocar(DBGdDatos);
        });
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

void TArticulos::UbicacinporBodega1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X10"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    TUbicacionxBod& f = Screens::get<TUbicacionxBod>();
    f.vmatid = QString::number(matid);
    f.exec();
}

void TArticulos::CombosdeArticulos1Click()
{
    if (!Permissions::Permiso(QStringLiteral("X11"))) return;
    const int matid = matidActual();
    if (matid == 0 || !HerramientasArticulo::combosPermitidos(matid)) return;
    ui::dialogs().information(QStringLiteral("La pantalla de Combos no está disponible en esta versión"));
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
    if (campo("DESCRIP").size() > 36) {
        ui::dialogs().warning(QStringLiteral("La descripción del Artículo es mayor a 36 dígitos. Por Favor corrija"));
        return;
    }
    if (campo("CODIGO").size() > 8) {
        ui::dialogs().warning(QStringLiteral("El código del Artículo es mayor a 8 dígitos. Por Favor corrija"));
        return;
    }
    // a list of codes, remembered from the last run; empty or with a code too long: refused
    const auto pedir = [](const QString& prompt, const QString& clave, const QString& vacia, int ancho,
                          const QString& cuales) -> std::optional<QString> {
        const std::optional<QString> lista =
            ui::dialogs().input(QStringLiteral("Copiar Articulo como..."), prompt, SettingsStore::LeeVar(clave));
        if (!lista) return std::nullopt;
        if (lista->trimmed().isEmpty()) {
            ui::dialogs().warning(vacia);
            return std::nullopt;
        }
        if (const QStringList largos = demasiadoLargos(*lista, ancho); !largos.isEmpty()) {
            ui::dialogs().warning(cuales + largos.join(QLatin1Char(',')) +
                                  QStringLiteral(" no son validos. Máximo %1 dígitos!!!").arg(ancho));
            return std::nullopt;
        }
        return lista;
    };
    const std::optional<QString> tallas = pedir(QStringLiteral("Tallas"), QStringLiteral("GTALLAS"),
                                                QStringLiteral("Debe Digitar las Tallas a Replicar"), 2,
                                                QStringLiteral("Los siguientes códigos de talla: "));
    if (!tallas) return;
    const std::optional<QString> colores = pedir(QStringLiteral("Colores"), QStringLiteral("GCOLORES"),
                                                 QStringLiteral("Debe Digitar Colores a Replicar "), 3,
                                                 QStringLiteral("Los siguientes códigos de color: "));
    if (!colores) return;
    SettingsStore::GrabaVar(QStringLiteral("GTALLAS"), *tallas);
    SettingsStore::GrabaVar(QStringLiteral("GCOLORES"), *colores);
    HerramientasArticulo::crearTallasColores(matid, *tallas, *colores);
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
