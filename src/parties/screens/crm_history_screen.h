#pragma once
// THistorialCRMTer ("Historial de Contacto No." and the code): the CRM cases of a third
// party, read only, one line per case with its latest follow-up, and the detail of the
// current line.
//
//   TTerceros::HistorialCRM1Click: THistorialCRMTer::mostrar(nit)

#include <QString>
#include <vector>

#include "core/forms/base_form.h"
#include "parties/crm_history.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace qor {

class THistorialCRMTer : public BaseForm {
    Q_OBJECT
public:
    explicit THistorialCRMTer(QWidget* parent = nullptr);

    QTableWidget* DBGdDatos;
    QComboBox* cmbclasificacion;
    QPlainTextEdit* DBSolucion;

    // Reads the cases of the third party (its code): a database that cannot be read, or
    // no case ("El tercero no tiene asociado ningún CRM"), shows its message and nothing
    // opens; otherwise the screen is shown modally.
    static void mostrar(const QString& nit);
    // Fills the list with the cases (the caption names the code).
    void cargar(const QString& nit, std::vector<CasoCrm> casos);
    const std::vector<CasoCrm>& casos() const { return casos_; }
    // The detail of the current line.
    void mostrarDetalle();

private:
    QLineEdit* campo(const char* nombre);
    std::vector<CasoCrm> casos_;
};

}  // namespace qor
