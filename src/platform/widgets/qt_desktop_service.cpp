#include "platform/widgets/qt_desktop_service.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace qor::ui {

std::optional<QString> QtDesktopService::saveFileName(const QString& caption, const QString& filter,
                                                      const QString& defaultSuffix, const QString& suggestedName)
{
    QFileDialog dialog(QApplication::activeWindow(), caption, suggestedName, filter);
    dialog.setObjectName(QStringLiteral("Guardar"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtDesktopService::openDocument(const QString& path)
{
    // an address ("https://...") as it is; anything else is a file
    return QDesktopServices::openUrl(path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
}

}  // namespace qor::ui
