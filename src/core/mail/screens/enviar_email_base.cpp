#include "core/mail/screens/enviar_email_base.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/mail/document_mail.h"
#include "core/session/global_c.h"

namespace qor {

namespace {

const QString kSeparados = QStringLiteral("Emails Separados por punto y coma( ; )");

}  // namespace

TEnviarEmailBase::TEnviarEmailBase(const QString& objectName, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);

    LblTitulo = new QLabel(this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont f = LblTitulo->font();
    f.setBold(true);
    LblTitulo->setFont(f);
    Edemail = new QLineEdit(this);
    Edemail->setObjectName(QStringLiteral("Edemail"));
    Edemail->setToolTip(kSeparados);
    edAsunto = new QLineEdit(this);
    edAsunto->setObjectName(QStringLiteral("edAsunto"));
    lbladjunto = new QLabel(this);
    lbladjunto->setObjectName(QStringLiteral("lbladjunto"));
    memobody = new QPlainTextEdit(this);
    memobody->setObjectName(QStringLiteral("memobody"));
    Edtcc = new QLineEdit(this);
    Edtcc->setObjectName(QStringLiteral("Edtcc"));
    Edtcc->setToolTip(kSeparados);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Para:"), this), 0, 0);
    g->addWidget(Edemail, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Con copia A:"), this), 1, 0);
    g->addWidget(Edtcc, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Asunto:"), this), 2, 0);
    g->addWidget(edAsunto, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Adjunto:"), this), 3, 0);
    g->addWidget(lbladjunto, 3, 1);

    btnEnviar = new QPushButton(QStringLiteral("&Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnEnviar);
    botones->addWidget(btnCancelar);

    cuerpo_ = new QVBoxLayout;
    auto* v = new QVBoxLayout(this);
    v->addWidget(LblTitulo);
    v->addLayout(g);
    v->addWidget(memobody, 1);
    v->addLayout(cuerpo_);
    v->addLayout(botones);

    connect(btnEnviar, &QPushButton::clicked, this, &TEnviarEmailBase::btnEnviarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TEnviarEmailBase::showEvent(QShowEvent* e)
{
    GlobalC().gerror = false;
    lbladjunto->setText(grutadjunto);
    QDialog::showEvent(e);
}

void TEnviarEmailBase::btnEnviarClick()
{
    switch (enviarDocumentoPorEmail(
        {Edemail->text(), Edtcc->text(), edAsunto->text(), memobody->toPlainText(), adjuntos()})) {
    case ResultadoEnvio::FaltaDestinatario:
    case ResultadoEnvio::DestinatarioNoValido:
        Edemail->setFocus();
        break;
    case ResultadoEnvio::CopiaNoValida:
        Edtcc->setFocus();
        break;
    case ResultadoEnvio::Enviado:
        accept();
        break;
    case ResultadoEnvio::NoEnviado:  // the dialog stays open with what the user wrote
        break;
    }
}

void TEnviarEmailBase::done(int r)
{
    Edemail->clear();
    edAsunto->clear();
    memobody->clear();
    LblTitulo->clear();
    if (!grutadjunto.isEmpty() && QFile::exists(grutadjunto)) QFile::remove(grutadjunto);
    alCerrar();
    QDialog::done(r);
}

}  // namespace qor
