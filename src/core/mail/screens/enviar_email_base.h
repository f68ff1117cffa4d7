#pragma once
// What the single-document e-mail dialogs share: the title, the recipients, subject,
// attachment, message and copy boxes, "&Enviar" and "&Cancelar", and the document's PDF
// (grutadjunto) that the calling screen has just written. The sending is the engine's
// (core/mail/document_mail.h).

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qor {

enum class ResultadoEnvio;

class TEnviarEmailBase : public QDialog {
    Q_OBJECT
public:
    QLabel* LblTitulo;
    QLineEdit* Edemail;
    QLineEdit* edAsunto;
    QLabel* lbladjunto;
    QPlainTextEdit* memobody;
    QLineEdit* Edtcc;
    QPushButton* btnEnviar;
    QPushButton* btnCancelar;

    // The document's PDF; deleted from disk when the dialog closes.
    QString grutadjunto;

    void btnEnviarClick();
    // Closing by any road empties the boxes and deletes the document's PDF.
    void done(int r) override;

protected:
    TEnviarEmailBase(const QString& objectName, const QString& caption, QWidget* parent);
    // Where subclasses put their own widgets, above the buttons.
    QVBoxLayout* cuerpo() const { return cuerpo_; }
    // The files sent, in order (the document first).
    virtual QStringList adjuntos() const { return {grutadjunto}; }
    virtual void alCerrar() {}
    void showEvent(QShowEvent* e) override;

private:
    QVBoxLayout* cuerpo_;
};

}  // namespace qor
