#pragma once
// Driving the base forms offscreen through their widgets: keys sent to a control as the
// keyboard would, text typed into the focused control, and a hand on the next modal
// window while the code under test waits for it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace qor::test {

inline void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

// Each character as a key with its text, into the widget with the focus.
inline void escribir(const QString& texto)
{
    for (const QChar c : texto) tecla(QApplication::focusWidget(), c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// Shows a form and makes it the active window, so the focus moves as it would.
inline void mostrar(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    QApplication::processEvents();
}

// Runs the hand on the next modal window once it is shown (the caller then runs the code
// that shows it, which waits until the window closes). A hand that leaves the window open
// fails the test and the window is closed, so the test never hangs.
inline void alAparecerModal(std::function<void(QWidget*)> mano)
{
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, mano] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        reloj->stop();
        reloj->deleteLater();
        QApplication::setActiveWindow(modal);
        QApplication::processEvents();
        mano(modal);
        if (modal->isVisible()) {
            ADD_FAILURE() << "la ventana " << modal->objectName().toStdString() << " quedó abierta";
            modal->close();
        }
    });
    reloj->start();
}

}  // namespace qor::test
