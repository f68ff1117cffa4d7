#pragma once
// The list of the installation's companies (EMPRESAS of the administration database) as a
// picker: it answers the chosen code in gexporta and its name in gexporta2. Nothing is
// inserted, edited or deleted from it.

#include "core/forms/catalogue_form.h"
#include "platform/data/dataset.h"

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TfrmListEmpresas : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TfrmListEmpresas(QWidget* parent = nullptr);

    data::QueryDataset TEmpresas;
    ui::DBEdit* EdNombre;
    ui::DBEdit* EdNit;
    ui::DBEdit* EdRepres;
    ui::DBEdit* EdAnofis;
    ui::DBEdit* EdArchivo;
    ui::DBEdit* EdServidor;

    QString gexporta2;  // the chosen company's name

    void btnExportaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
};

}  // namespace qor
