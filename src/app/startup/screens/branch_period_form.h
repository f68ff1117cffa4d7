#pragma once
// "Sucursal - Periodo": the branch and period of the work, after login. A branch the user
// may not enter is refused and the dialog stays open; gsucok tells the caller the result.

#include <QDialog>

#include "app/startup/branch_period_choice.h"

class QComboBox;
class QPushButton;

namespace qor {

class TfrmSucPer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSucPer(QWidget* parent = nullptr);

    QComboBox* cmbSucursal;
    QComboBox* cmbSucId;  // hidden: the branch ids, item for item
    QComboBox* CBoxPeriodo;
    QPushButton* BtnAceptar;

    bool gsucok() const { return choice_.gsucok; }
    void BtnAceptarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    BranchPeriodChoice choice_;
};

}  // namespace qor
