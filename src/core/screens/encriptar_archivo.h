#pragma once
// "Encriptar Archivo": the dialog that scrambles a text file (or reads a scrambled one
// back) after asking for the access code. The work is TGlobalC's; this dialog gathers the
// path and the code and shows the answer.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qor {

class TEncriptarArchivo : public QDialog {
    Q_OBJECT
public:
    explicit TEncriptarArchivo(QWidget* parent = nullptr);

    QLineEdit* EdPlano;
    QPushButton* btnDirec;
    QRadioButton* RadioButton1;  // Encriptar
    QRadioButton* RadioButton2;  // Desencriptar
    QLineEdit* EdPassWord;
    QPushButton* btnEjecutar;
    QPushButton* btnCancelar;

    // The browse dialog (ODAbrir); tests replace it. Returns the chosen path or "".
    std::function<QString(QWidget*)> ODAbrir;

    void btnEjecutarClick();
    void btnDirecClick();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

}  // namespace qor
