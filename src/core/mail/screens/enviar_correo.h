#pragma once
// "Enviar Correo Masivos": the third parties of a certificate or collection-letter report,
// ticked to receive their PDF by e-mail, or all of them saved as PDFs in the work folder.
// The caller runs the report's query, hands it over (vDatos) with the kind of document
// (vInfGen) and the layout (vnomrep), and shows the dialog. The run is the engine's
// (core/mail/mass_mail.h).

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qor::data {
class RecordSource;
}

namespace qor {

class TEnviarCorreo : public QDialog {
    Q_OBJECT
public:
    explicit TEnviarCorreo(QWidget* parent = nullptr);

    QGroupBox* GrupoTerceros;
    QListWidget* ChkList;  // "Nit", "Nombre", "Correo"
    QCheckBox* ChkTodo;    // "Seleccionar Todo"
    QLineEdit* EdAsunto;
    QCheckBox* ChkGuardar;  // "Guardar en Capeta"
    QPushButton* btnEnviar;

    int vInfGen = 0;
    QString vnomrep;
    data::RecordSource* vDatos = nullptr;  // the report's query, with NITTRI, NOMBRE, EMAIL
    int vindex = 0;                        // lines listed

    void ChkTodoClick();
    void btnEnviarClick();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace qor
