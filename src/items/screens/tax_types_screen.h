#pragma once
// TTipoIva ("Tipos de IVA / Imp. Consumo"): the VAT and consumption-tax types with their
// rate, the ten accounts of their postings and the receivables concept of their tax (the
// concept edit is enabled only while setting GGENIVACONCEP is "S"). The rows "00", "EXE"
// and "EXC" are system rows: not deleted, and their code and rate stay while they are
// edited. As a picker it answers the type's code.

#include "items/screens/coded_catalogue_form.h"

class QLineEdit;

namespace qor {

class TTipoIva : public CatalogoConCodigos {
    Q_OBJECT
public:
    explicit TTipoIva(QWidget* parent = nullptr);

    QLineEdit* Porcentaje = nullptr;  // the rate as typed, read by the save rule
    ui::DBEdit* DBConcTeso = nullptr;
    ui::DBEdit* DBobserv = nullptr;

    void Act_CtasLookup() { refrescarCodigos(); }

    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void trasRefrescar() override;
};

}  // namespace qor
