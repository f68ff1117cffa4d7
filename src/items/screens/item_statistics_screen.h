#pragma once
// TEstadisticasArt ("Estadisticas de Artículo"): the last purchase and the last sale of an
// item in the branch as its row keeps them (items/item_statistics.h); "Actualizar"
// recomputes them from the posted invoices and shows them again.

#include "core/forms/base_form.h"

class QLabel;
class QPushButton;

namespace qor {

class TEstadisticasArt : public BaseForm {
    Q_OBJECT
public:
    explicit TEstadisticasArt(QWidget* parent = nullptr);
    // The item's figures in the branch; costoPromedio is the item screen's average cost as
    // it shows it.
    void mostrar(int matid, const QString& codigo, const QString& costoPromedio);
    void btnActualizarClick();

    QLabel *CostoProm, *FecUltProv, *UltPro, *CanUltProv, *ultimocosto, *Docultprov, *Preiva, *Preiconsumo, *Total;
    QLabel *FecUltCli, *UltCli, *CanUltCli, *PrecUltCli, *Docultcli;
    QPushButton *btnActualizar, *btnAceptar;

private:
    void FormShow() override;
    int matid_ = 0;
};

}  // namespace qor
