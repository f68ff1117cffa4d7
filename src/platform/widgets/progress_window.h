#pragma once
// TProgreso: the one window in which long processes of every subsystem show how far
// they are. Installed as the progress reporter of the program.

#include <QDialog>

#include "platform/ui/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace qor::ui {

class TProgreso : public QDialog {
    Q_OBJECT
public:
    explicit TProgreso(QWidget* parent = nullptr);

    QLabel* lblMensaje;
    QLabel* lblItem;
    QProgressBar* barprogreso;
    QPushButton* btnCancelar;

    void setPosition(int position);
};

// Routes the progress of business code to the window.
class ProgressWindowReporter : public ProgressReporter {
public:
    explicit ProgressWindowReporter(TProgreso* window) : window_(window) {}
    void show(const QString& message) override;
    void setMessage(const QString& message) override;
    void setItem(const QString& item) override;
    void setMaximum(int maximum) override;
    void setPosition(int position) override;
    void close() override;

private:
    TProgreso* window_;
};

}  // namespace qor::ui
