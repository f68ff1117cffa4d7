#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/widgets/progress_window.h"
#include "platform/widgets/qt_dialog_service.h"

using namespace qor::ui;

namespace {

// Runs the action on the modal window as soon as it is shown.
void onModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return onModal(action);
        action(w);
    });
}

void pressEnter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST(QtDialogService, QuestionsDefaultToNoAndSpeakSpanish)
{
    QtDialogService d;
    QStringList buttons;
    onModal([&](QWidget* w) {
        for (auto* b : w->findChildren<QPushButton*>()) buttons << b->text();
        pressEnter(w);
    });
    EXPECT_FALSE(d.confirm("¿Desea borrar el registro?"));
    EXPECT_TRUE(buttons.contains("Sí"));
    EXPECT_TRUE(buttons.contains("No"));

    onModal(pressEnter);
    EXPECT_TRUE(d.confirm("¿Continuar?", true));
}

TEST(QtDialogService, MessagesShowLinesAndInputReturnsText)
{
    QtDialogService d;
    QString shown;
    onModal([&](QWidget* w) {
        shown = static_cast<QMessageBox*>(w)->text();
        pressEnter(w);
    });
    d.warning("Primera línea<br>Segunda\r\nTercera");
    EXPECT_EQ(shown, "Primera línea\nSegunda\nTercera");

    onModal([](QWidget* w) {
        w->findChild<QLineEdit*>()->setText("123");
        static_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(d.input("Clave", "Digite el número").value_or("x"), "123");
    onModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(d.input("Clave", "Digite el número").has_value());
}

TEST(ProgressWindow, ShowsMessageItemAndPosition)
{
    TProgreso window;
    ProgressWindowReporter p(&window);
    p.show("Recalculando saldos");
    p.setMaximum(200);
    p.setItem("Cuenta 1105");
    p.setPosition(40);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Sistema Contable Integrado - QOR");
    EXPECT_EQ(window.findChild<QLabel*>("lblMensaje")->text(), "Recalculando saldos");
    EXPECT_EQ(window.findChild<QLabel*>("lblItem")->text(), "Cuenta 1105");
    EXPECT_EQ(window.findChild<QProgressBar*>("barprogreso")->value(), 40);
    EXPECT_FALSE(window.findChild<QPushButton*>("btnCancelar")->isVisible());
    p.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

QStringList buttonTexts(QWidget* w)
{
    QStringList out;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) out << b->text().remove(QLatin1Char('&'));
    return out;
}

}  // namespace

// Qt's own dialogs speak Spanish too: the file chooser and a box of standard buttons.
TEST(SpanishLanguage, QtsOwnDialogsShowSpanishButtons)
{
    QFileDialog files(nullptr, QStringLiteral("Abrir"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.show();
    const QStringList deArchivos = buttonTexts(&files);
    files.hide();
    EXPECT_TRUE(deArchivos.contains(QStringLiteral("Abrir"))) << deArchivos.join(',').toStdString();
    EXPECT_TRUE(deArchivos.contains(QStringLiteral("Cancelar"))) << deArchivos.join(',').toStdString();

    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmación"), QStringLiteral("¿Seguir?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.show();
    const QStringList deLaCaja = buttonTexts(&box);
    box.hide();
    EXPECT_TRUE(deLaCaja.contains(QStringLiteral("Sí"))) << deLaCaja.join(',').toStdString();
    EXPECT_TRUE(deLaCaja.contains(QStringLiteral("No")));
    EXPECT_EQ(QLocale().name(), QStringLiteral("es_CO"));
}

// Closing with a question of three ways out: "Cancelar" is neither yes nor no.
TEST(QtDialogService, ConfirmOrCancelHasAThirdWayOut)
{
    QtDialogService d;
    QStringList buttons;
    onModal([&](QWidget* w) {
        buttons = buttonTexts(w);
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Cancelar")) b->click();
    });
    EXPECT_EQ(d.confirmOrCancel(QStringLiteral("¿Grabar?"), true), std::nullopt);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")}));
}
