#include "core/forms/catalogue_form.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/grid_export.h"
#include "core/lib/base_form_keys.h"
#include "core/services/permissions.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

TfrmMaestra::TfrmMaestra(QWidget* parent) : MaestraBase(parent), popMenu(menuGrilla())
{
    popMenu->setObjectName(QStringLiteral("popMenu"));
    setFixedSize(644, 381);
    btnExporta = botonPlano(PnBarra, "btnExporta", QStringLiteral("⇥"), QStringLiteral("Exportar (TAB)"));
    GridExcel = botonPlano(PnBarra, "GridExcel", QStringLiteral("▦"), QStringLiteral("Exportar a Excel"));
    filaBarra()->insertWidget(posicionBotones(), btnExporta);
    filaBarra()->insertWidget(posicionBotones() + 1, GridExcel);
    static_cast<QVBoxLayout*>(layout())->addWidget(ScBoxDatos, 1);
    connect(btnExporta, &QToolButton::clicked, this, [this] { seguro([this] { btnExportaClick(); }); });
    connect(GridExcel, &QToolButton::clicked, this, [this] { seguro([this] { GridExcelClick(); }); });
    agregarAccion(accion::Exportar, [this] { btnExporta->click(); });
    centrar();
}

void TfrmMaestra::btnExportaClick()
{
    data::Dataset* ds = dataset();
    if (declaracion().campoRespuesta.isEmpty() || !ds || !ds->active()) return;
    GlobalC().gexporta = ds->isEmpty() ? QString() : ds->field(declaracion().campoRespuesta).asString();
    close();
}

void TfrmMaestra::GridExcelClick()
{
    TGlobalC& g = GlobalC();
    if (!g.gadmin && Permissions::Permiso(QStringLiteral("XI1"), false)) {
        ui::dialogs().warning(QStringLiteral("Este Usuario No tiene Permiso para Exportar a Excel"));
        return;
    }
    exportarGrilla(*DBGdDatos);
}

ui::DBEdit* TfrmMaestra::campoEnlazado(data::Dataset& ds, const char* nombre, const QString& campo,
                                      const QString& etiqueta, int largo, bool mayusculas)
{
    auto* e = nuevo<ui::DBEdit>(pnFicha, nombre);
    e->setField(&ds, campo);
    if (largo > 0) e->setMaxLength(largo);
    if (mayusculas) enMayusculas(e);
    agregarCampo(etiqueta, e);
    return e;
}

}  // namespace qor
