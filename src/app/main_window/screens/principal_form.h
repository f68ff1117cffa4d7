#pragma once
// TPrincipalC: the main window. It holds the menu of the active module (the menus are
// TGlobalM's), one toolbar per module, a top panel naming the company, the period and the
// module, and a status bar naming the branch and the user. It re-applies the company's
// settings and the user's rights whenever the company, the user, the settings or the module
// change, keeps the period labels and locks current, runs the toolbar actions and the
// changes of period, company, branch and user, drives the synchronisation and kitchen
// timers, and asks before the program ends.

#include <QMainWindow>
#include <QString>

#include "app/startup/document_screens.h"

class QLabel;
class QTimer;
class QToolBar;

namespace qor {

class TPrincipalC : public QMainWindow {
    Q_OBJECT
public:
    explicit TPrincipalC(QWidget* parent = nullptr);
    ~TPrincipalC() override;

    QLabel* lblEmpresa;
    QLabel* lblperiodo;
    QLabel* Label4;
    QLabel* fondo;  // the background picture
    QLabel* panel[5];  // StatusBar1's panels
    QToolBar* ToolBarContabilidad;
    QToolBar* ToolBarFacturacion;
    QToolBar* ToolBarInventario;
    QToolBar* ToolBarCartera;
    QToolBar* ToolBarTesoreria;
    QTimer* TimerSincronizaTablas;
    QTimer* TimerSK;
    QTimer* TimerLog;  // carries the postings' audit lines to the log while the program is idle

    void Conectar(bool vmodo);
    void ActivarSegunVariables();
    void ActivarPeriodo();
    void Destruirformas();
    void CambiarInterface(int vbandera);
    void activarModulo();
    void mostrarFormaActiva();
    void ReactivarMovimientos();

    // The actions of the toolbars and menus that belong to the window.
    void aPeriodoExecute();
    void aEmpresasExecute();
    void aLoginExecute();
    void aSucursalExecute();
    void Salir1Click();

    // The toolbar of a module.
    QToolBar* barraDelModulo(const QString& modulo) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void registrarAcciones();
    void construirBarras();
    void aplicarBarras();
    void instalarMenu();
    void ubicarFondo();
    // The document screen of the class, when it was created.
    QWidget* pantalla(const QString& clase) const;
    CambioModulo cambio_;
    bool salidaRegistrada_ = false;
};

}  // namespace qor
