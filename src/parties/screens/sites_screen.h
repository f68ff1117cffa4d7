#pragma once
// TDeSucTer ("Detalle Sucursales del Tercero"): the sites of one third party (DETERSUC),
// opened from the screen of third parties. Each site has its city (typed as its code in
// edciudad, or picked), address, telephone, cost centre and area (typed as their codes),
// its number "Sede" (a new site takes the next one) and its "Inactiva" mark. Inserting,
// editing and deleting ask "BH1", "BH2" and "BH4". As a picker it answers the site's
// address (gexporta) and closes.

#include "parties/screens/party_catalogue_form.h"

class QCheckBox;

namespace qor {

class TDeSucTer : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TDeSucTer(QWidget* parent = nullptr);

    // Shows the sites of the third party modally, titled with its code and name.
    static void abrirPara(int terid, const QString& nit, const QString& nombre);

    int vterid = 0;  // the owning third party

    QLineEdit* edciudad = nullptr;
    QToolButton* Bciudad = nullptr;
    QLabel* lbnomciudad = nullptr;
    ui::DBEdit* DBSede = nullptr;
    ui::DBEdit* DBNomsede = nullptr;
    ui::DBEdit* DBdireccion = nullptr;
    ui::DBEdit* DBtelefono = nullptr;
    QLineEdit* EdCentro = nullptr;
    QToolButton* btnCentro = nullptr;
    QLabel* LblCentro = nullptr;
    QLineEdit* EdArea = nullptr;
    QToolButton* btnArea = nullptr;
    QLabel* LblArea = nullptr;
    QCheckBox* DBChkINACTIVA = nullptr;

    // The unbound controls of the current site: city, area and cost centre codes and names.
    void Act_DSucLookup();
    void edciudadExit();
    void BciudadClick();
    void btnCentroClick();
    void btnAreaClick();

    bool Buscar(const QString& texto) override;
    // The picker's answer: the site's address, trimmed; the screen closes.
    void btnExportaClick() override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;
    void actualizarDetalle() override { Act_DSucLookup(); }

private:
    void habilitarSede(bool on);
};

}  // namespace qor
