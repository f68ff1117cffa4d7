#pragma once
// TGpArticulos ("Grupos de Artículos"): the item groups, a tree of up to three levels whose
// codes carry the levels (01., 01.02., 01.02.03), with the default margin of their items,
// the flags of invoicing and the print routes of their kitchen orders. "Inactivo para
// Reportes" and "Excluido de I.V.A." apply to third-level groups only; the second only
// while setting GMANDEC2694 is "S". The group 00. (services) is a system row. As a picker
// it answers the group's code.

#include "items/screens/item_catalogue_form.h"

class QCheckBox;
class QLabel;

namespace qor::ui {
class DBCheckBox;
}

namespace qor {

class TGpArticulos : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TGpArticulos(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;
    ui::DBEdit* DBPorUtil = nullptr;  // "Porcentaje Utilidad"
    ui::DBCheckBox* DBChkBonificado = nullptr;
    ui::DBCheckBox* DBChkInactivo = nullptr;  // "Inactivo para Reportes"
    QCheckBox* ChkExcluido = nullptr;         // "Excluido de I.V.A.", not bound
    ui::DBEdit* DBPuerto = nullptr;
    ui::DBEdit* DBPuerto2 = nullptr;
    QLabel* lblConsecoman = nullptr;
    ui::DBEdit* DBConsecoman = nullptr;
    ui::DBCheckBox* DBChkObservArt = nullptr;
    ui::DBCheckBox* DBChkPropinArt = nullptr;
    ui::DBCheckBox* DBChkInaFact = nullptr;
    ui::DBCheckBox* DBChkAreaCocina = nullptr;

    // The tax boxes for the code shown and the row's EXCLUIDO.
    void ActualizarImpuestos();
    void ChkExcluidoClick();

    void bbtnBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;

private:
    ui::DBCheckBox* casilla(const char* nombre, const QString& campo, const QString& texto);
    bool mandec() const;
};

}  // namespace qor
