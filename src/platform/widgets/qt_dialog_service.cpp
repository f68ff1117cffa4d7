#include "platform/widgets/qt_dialog_service.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qor::ui {

namespace {
// Texts keep the original's "<br>" and "\r\n" breaks; the box shows them as lines.
QString plainLines(QString text)
{
    text.replace(QLatin1String("<br>"), QLatin1String("\n"), Qt::CaseInsensitive);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, plainLines(text), QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}
}  // namespace

QtDialogService::QtDialogService(QString applicationTitle) : title_(std::move(applicationTitle)) {}

void QtDialogService::message(const QString& text)
{
    showBox(QMessageBox::NoIcon, title_, text);
}

void QtDialogService::information(const QString& text)
{
    showBox(QMessageBox::Information, QStringLiteral("Información"), text);
}

void QtDialogService::warning(const QString& text)
{
    showBox(QMessageBox::Warning, QStringLiteral("Advertencia"), text);
}

void QtDialogService::error(const QString& text)
{
    showBox(QMessageBox::Critical, QStringLiteral("Error"), text);
}

bool QtDialogService::confirm(const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmación"), plainLines(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<bool> QtDialogService::confirmOrCancel(const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmación"), plainLines(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return true;
    if (box.clickedButton() == no) return false;
    return std::nullopt;
}

std::optional<QString> QtDialogService::input(const QString& caption, const QString& prompt,
                                              const QString& defaultValue)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(plainLines(prompt));
    dlg.setTextValue(defaultValue);
    dlg.setOkButtonText(QStringLiteral("Aceptar"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

}  // namespace qor::ui
