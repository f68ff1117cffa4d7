#pragma once
// The withholding types: TTipoICA ("Tipos de Rete ICA", the municipal industry-and-commerce
// tax, rate per thousand) and TTipoCREE (the CREE withholding, rate in percent, titled
// "Tipos de Rete RENTA" from fiscal year 2017). Each type has a code, an activity, a rate,
// an activity kind (CBoxTipo) and the accounts of its postings, typed as codes with the
// account's name beside them. As pickers they answer the type's code.

#include "items/screens/coded_catalogue_form.h"

class QComboBox;

namespace qor {

class TiposRetencion : public CatalogoConCodigos {
    Q_OBJECT
public:
    ui::DBEdit* DBActividad = nullptr;
    ui::DBEdit* DbPorcentaje = nullptr;
    QComboBox* CBoxTipo = nullptr;  // "Act. Desarrollada"

    // The CODACT of the chosen kind into the row (none chosen: nothing).
    void CBoxTipoChange();

protected:
    struct Cuenta {
        const char* caption;
        const char* control;
        const char* boton;
        const char* etiqueta;
    };
    TiposRetencion(data::Dataset& ds, const QString& tabla, const QString& llave, const QString& campoCodigo,
                   const QString& campoTasa, const QString& unidad, const std::vector<ColumnaCodificada>& columnas,
                   const std::vector<Cuenta>& cuentas, QWidget* parent);
    void trasRefrescar() override;

private:
    data::Dataset& ds_;
};

class TTipoICA : public TiposRetencion {
    Q_OBJECT
public:
    explicit TTipoICA(QWidget* parent = nullptr);
    void Act_IcaLookup() { refrescarCodigos(); }
};

class TTipoCREE : public TiposRetencion {
    Q_OBJECT
public:
    explicit TTipoCREE(QWidget* parent = nullptr);
    void Act_RCreeLookup() { refrescarCodigos(); }

protected:
    void FormShow() override;
};

}  // namespace qor
