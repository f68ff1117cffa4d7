#include "platform/widgets/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace qor::ui {

TProgreso::TProgreso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TProgreso"));
    setWindowTitle(QStringLiteral("Sistema Contable Integrado - QOR"));
    setModal(false);
    lblMensaje = new QLabel(this);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setWordWrap(true);
    lblItem = new QLabel(this);
    lblItem->setObjectName(QStringLiteral("lblItem"));
    barprogreso = new QProgressBar(this);
    barprogreso->setObjectName(QStringLiteral("barprogreso"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMensaje);
    layout->addWidget(lblItem);
    layout->addWidget(barprogreso);
    layout->addWidget(btnCancelar, 0, Qt::AlignRight);
    resize(420, 130);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TProgreso::setPosition(int position)
{
    barprogreso->setValue(position);
    const int maximum = barprogreso->maximum();
    if (position % 5 == 0 || position == maximum) QCoreApplication::processEvents();
    const int quotient = int(std::lround(maximum / 100.0));
    if (quotient != 0 && position % quotient == 0) repaint();
}

void ProgressWindowReporter::show(const QString& message)
{
    window_->lblMensaje->setText(message);
    window_->lblItem->clear();
    window_->show();
    QCoreApplication::processEvents();
}

void ProgressWindowReporter::setMessage(const QString& message)
{
    window_->lblMensaje->setText(message);
}

void ProgressWindowReporter::setItem(const QString& item)
{
    window_->lblItem->setText(item);
}

void ProgressWindowReporter::setMaximum(int maximum)
{
    window_->barprogreso->setMaximum(maximum);
}

void ProgressWindowReporter::setPosition(int position)
{
    window_->setPosition(position);
}

void ProgressWindowReporter::close()
{
    window_->hide();
}

}  // namespace qor::ui
