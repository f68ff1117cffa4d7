#pragma once
// "Seleccion de Empresa": the company dialog of the start and of the main window's change
// of company. It shows the company last used, lets the user pick another from the list of
// companies and opens the one shown; its answer is gsalir (cleared when a company opened).

#include <QDialog>

class QLabel;
class QPushButton;

namespace qor {

class TSelEmpresaSig : public QDialog {
    Q_OBJECT
public:
    explicit TSelEmpresaSig(QWidget* parent = nullptr);

    QLabel* lblNombre;
    QLabel* lblnit;
    QLabel* lblrepres;
    QLabel* lblanofis;
    QLabel* lblArchivo;
    QLabel* lblServidor;
    QLabel* lbVersion;
    QLabel* Label2;
    QLabel* lblFechaAct;
    QPushButton* btnAbrir;
    QPushButton* btnListado;
    QPushButton* btnSalir;

    void btnAbrirClick();
    void btnListadoClick();
    void btnSalirClick();
    // Fills the labels from the current company (on activation and after a pick).
    void mostrarEmpresa();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace qor
