#pragma once
// The small forms around the start of work: the customer-service window "Servicio al
// Cliente QOR", the about boxes and the self-closing pause window. The maker's telephone,
// address and web pages are settings of the installation; an empty one hides its item.

#include <QDialog>

#include "app/startup/companion_info.h"

class QLabel;
class QPushButton;

namespace qor {

class TAsesoresQOR : public QDialog {
    Q_OBJECT
public:
    explicit TAsesoresQOR(QWidget* parent = nullptr);

    QLabel* lblTelefonos;
    QLabel* lblDireccion;
    QPushButton* Btnaceptar;     // "&Continuar"
    QPushButton* btnCurso;       // "Curso Kalmet QOR"
    QPushButton* btnActualiza;   // "Actualizaciones y Software"
    QPushButton* btnQuejas;      // "Quejas y Reclamos"
    QPushButton* btnWeb;         // the maker's web address
    QPushButton* btnChat;        // the chat page

    void BtnaceptarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void aplicarContacto();
    ContactoFabricante contacto_;
};

// "Acerca de...": the program's date in words, the structure version of the database and
// the program version. fechaFirma: the about box that prefers the program's signing date
// (and frees itself when closed).
class TfrmAcercade : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAcercade(QWidget* parent = nullptr);

    QLabel* lblFecha;
    QLabel* lblVersionBD;
    QLabel* lblVersion;
    QPushButton* BitBtn1;
    QPushButton* btnWeb;  // the maker's web site (hidden without one)

    void BitBtn1Click() { close(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class TAcercaDeSig : public TfrmAcercade {
    Q_OBJECT
public:
    explicit TAcercaDeSig(QWidget* parent = nullptr);
    void Image1Click();
};

// A tool window without content that closes itself at the first tick of its timer.
class TPausa : public QDialog {
    Q_OBJECT
public:
    explicit TPausa(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
};

// Opens a page of the maker's site in the web browser; false when there is none.
bool abrirPaginaFabricante(const QString& direccion);

}  // namespace qor
