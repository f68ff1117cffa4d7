#pragma once
// TConsecutivos ("Consecutivos"): the numbering series of the current branch for the
// document codes the opening menu left in TGlobalC.gcompval (all when empty), where an
// authorised user corrects the last number issued. Series are created by the numbering
// service only: insert and delete do nothing here.

#include "core/forms/catalogue_form.h"

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TConsecutivos : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TConsecutivos(QWidget* parent = nullptr);

    ui::DBEdit* EdPrefijo;
    ui::DBEdit* EdConsecutivo;

    bool Buscar(const QString& texto) override;
    void DBNavigatorBeforeAction(data::NavButton button) override;

protected:
    void FormShow() override;

private:
    void abrir(const QString& texto = {});
};

}  // namespace qor
