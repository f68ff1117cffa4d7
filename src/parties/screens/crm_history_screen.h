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
#include "platform/data/dataset.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qor::ui {
class DBNavigator;
}

namespace qor {

class THistorialCRMTer : public BaseForm {
    Q_OBJECT
public:
    explicit THistorialCRMTer(QWidget* parent = nullptr);

    // The bar: first, prior, next, last and refresh (the cases read again); the search
    // box, its column list and its button are there but do nothing.
    ui::DBNavigator* DBNavigator;
    QLineEdit* EdBuscar;
    QComboBox* cboxBuscar;
    QPushButton* bbtnBuscar;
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
    // Reads the cases of the third party shown again (the navigator's refresh).
    void releer();
    std::vector<CasoCrm> casos_;
    QString nit_;
    // The cases' keys, one row a line, under the navigator.
    data::MemTable QAnterior{QStringLiteral("QAnterior")};
};

}  // namespace qor
