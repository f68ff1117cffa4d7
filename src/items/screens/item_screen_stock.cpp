// The item screen's views of the current item's stock: by warehouse (local or, in
// remote-stock mode, from the central database), the period totals, the serials or
// batches by warehouse; the available balance and the size/colour view are not in this
// version.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "items/api/datos_i.h"
#include "items/item_stock.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_stock_views.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

data::Dataset& articulos()
{
    return DatosI().TMaterial;
}

QString grupoDelArticulo()
{
    data::Dataset& ds = articulos();
    if (std::optional<data::Field> f = ds.findField(QStringLiteral("CODGRUPO"))) return f->asString().trimmed();
    return {};
}

void mostrarExistencias(const std::optional<std::vector<ExistenciaBodega>>& filas, TArticulos& pantalla)
{
    TExisteBodega& f = Screens::get<TExisteBodega>();
    f.totalesDeBodega = [&pantalla](int bodid, const QString& codigo, const QString& nombre) {
        pantalla.TotalMes(QString::number(bodid), codigo, nombre);
    };
    if (filas) f.mostrarFilas(*filas);
    f.exec();
}

}  // namespace

int TArticulos::matidActual() const
{
    data::Dataset& ds = articulos();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("MATID")).isNull()) return 0;
    return ds.field(QStringLiteral("MATID")).asInteger();
}

void TArticulos::instalarExistencias()
{
    mnuTotalesMes = popMenu->addAction(QStringLiteral("Totales por Mes"));
    mnuSaldoDisponible = popMenu->addAction(QStringLiteral("Saldo Disponible"));
    mnuExistenciaBodega->setEnabled(true);
    mnuExistenciaSerial->setEnabled(true);
    const std::pair<QAction*, void (TArticulos::*)()> entradas[] = {
        {mnuExistenciaBodega, &TArticulos::mnuExistenciaBodegaClick},
        {mnuTotalesMes, &TArticulos::mnuTotalesMesClick},
        {mnuSaldoDisponible, &TArticulos::mnuSaldoDisponibleClick},
        {mnuExistenciaSerial, &TArticulos::mnuExistenciaSerialClick}};
    for (const auto& [accion, manejador] : entradas)
        connect(accion, &QAction::triggered, this, [this, m = manejador] { seguro([this, m] { (this->*m)(); }); });
    // F2 and F4, like the pop-up menu, for a user holding "096"
    agregarAccion(QStringLiteral("ExistenciaBodega"), [this] {
        if (Permissions::Permiso(QStringLiteral("096"))) mnuExistenciaBodegaClick();
    });
    agregarAccion(QStringLiteral("ExistenciaSerial"), [this] {
        if (Permissions::Permiso(QStringLiteral("096"))) mnuExistenciaSerialClick();
    });
    teclasLista.set(Qt::Key_F2, QStringLiteral("ExistenciaBodega"));
    teclasLista.set(Qt::Key_F4, QStringLiteral("ExistenciaSerial"));

    BtnExistenciaBodega = nuevo<QPushButton>(GbExistencias, "BtnExistenciaBodega");
    BtnExistenciaBodega->setText(QStringLiteral("Existencia por Bodega"));
    GbExistencias->layout()->addWidget(BtnExistenciaBodega);
    connect(BtnExistenciaBodega, &QPushButton::clicked, this, [this] { seguro([this] { BtnExistenciaBodegaClick(); }); });
}

void TArticulos::mnuExistenciaBodegaClick()
{
    if (!Permissions::Permiso(QStringLiteral("X02"))) return;
    const int matid = matidActual();
    if (matid == 0 || grupoDelArticulo().startsWith(QLatin1String("00."))) {
        ui::dialogs().information(QStringLiteral("Opción no válida. El Articulo es de Servicios."));
        return;
    }
    if (ExistenciasArticulo::modoRemoto()) {
        const std::optional<std::vector<ExistenciaBodega>> filas = ExistenciasArticulo::ExisArtAnt(matid);
        if (filas) {
            TExisteBodegaAnt& f = Screens::get<TExisteBodegaAnt>();
            f.mostrarFilas(*filas);
            f.exec();
        }
    } else {
        mostrarExistencias(ExistenciasArticulo::ExisArt(matid), *this);
    }
    enfocar(DBGdDatos);
}

void TArticulos::BtnExistenciaBodegaClick()
{
    if (EdGrupo->text().trimmed().startsWith(QLatin1String("00."))) {
        ui::dialogs().message(
            QStringLiteral("El Artículo no tiene Existencia por Bodega porque pertenece al Grupo de Servicios"));
        return;
    }
    const int matid = matidActual();
    if (matid == 0) return;
    mostrarExistencias(ExistenciasArticulo::ExisArt(matid), *this);
    activateWindow();
}

void TArticulos::TotalMes(const QString& bodega, const QString& codigo, const QString& nombre)
{
    const int matid = matidActual();
    if (matid == 0) return;
    TTotalesMes& f = Screens::get<TTotalesMes>();
    f.mostrarTotales(ExistenciasArticulo::TotalMes(matid, bodega));
    f.mostrarBodega(bodega.isEmpty() ? QString() : codigo, nombre);
    f.exec();
}

void TArticulos::mnuTotalesMesClick()
{
    if (!Permissions::Permiso(QStringLiteral("X01")) || !Permissions::Permiso(QStringLiteral("XA6"))) return;
    TotalMes(QString());
    if (DBGdDatos->isVisible() && DBGdDatos->isEnabled()) enfocar(DBGdDatos);
}

void TArticulos::mnuSaldoDisponibleClick()
{
    if (!Permissions::Permiso(QStringLiteral("X05"))) return;
    ui::dialogs().information(QStringLiteral("El Saldo Disponible no está disponible en esta versión"));
}

void TArticulos::mnuExistenciaSerialClick()
{
    if (!Permissions::Permiso(QStringLiteral("X04"))) return;
    const int matid = matidActual();
    if (matid == 0) return;
    const QString tipo = articulos().field(QStringLiteral("TIPSERIAL")).asString().trimmed();
    if (tipo == QLatin1String("T")) {
        ui::dialogs().information(QStringLiteral("La Existencia por Talla/Color no está disponible en esta versión"));
    } else if (tipo == QLatin1String("S") || tipo == QLatin1String("L")) {
        TSerialxBod& f = Screens::get<TSerialxBod>();
        f.preparar(tipo == QLatin1String("L"), SettingsStore::LeeVar(QStringLiteral("GMANEJOPACK")) == QLatin1String("S"),
                   SettingsStore::LeeVar(QStringLiteral("GPRECIOSXLOTES")) == QLatin1String("S"));
        f.mostrarFilas(ExistenciasArticulo::seriales(matid));
        f.exec();
    }
    enfocar(DBGdDatos);
}

}  // namespace qor
