#pragma once
// The pages of the touch-screen launcher as windows: one fixed-size dialog per page of the
// touch configuration, its buttons placed in the slots of the page's layout, then the
// navigation buttons "Retornar", "Principal" and "Salir" (the main page only "Salir").
// An active page hands its buttons, its closing and Escape to the launcher's rules
// (TouchLauncher); an inactive page is a preview whose buttons do nothing.

#include <QColor>
#include <QDialog>
#include <vector>

#include "app/menu/touch_launcher.h"

class QToolButton;

namespace qor {

class TPaginaTouch : public QDialog {
    Q_OBJECT
public:
    TPaginaTouch(int indice, const PaginaTouch& pagina, bool activa, QWidget* parent = nullptr);

    int indice() const { return indice_; }
    // The buttons in the order of their slots: the page's, then the navigation ones.
    const std::vector<QToolButton*>& botones() const { return botones_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QToolButton* crearBoton(const QString& titulo, const QRect& lugar, const QFont& letra, const QColor& colorLetra,
                            const QColor& fondo);

    int indice_;
    bool activa_;
    std::vector<QToolButton*> botones_;
};

// A colour of the configuration: a name such as "clBlue", or a number (0x00BBGGRR).
QColor colorTouch(const QString& nombre, const QColor& porDefecto);

// The windows the launcher shows, installed into the TouchLauncher at start-up.
void instalarPaginasTouch();

}  // namespace qor
