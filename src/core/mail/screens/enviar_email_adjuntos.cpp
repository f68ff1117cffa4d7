#include "core/mail/screens/enviar_email_adjuntos.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TEnviarEmailAdjuntos::TEnviarEmailAdjuntos(const QString& objectName, const QString& caption,
                                           const QString& tituloAbrir, QWidget* parent)
    : TEnviarEmailBase(objectName, caption, parent), tituloAbrir_(tituloAbrir)
{
    auto* grupo = new QGroupBox(QStringLiteral("Adjuntar Archivos"), this);
    auto* g = new QGridLayout(grupo);
    for (int i = 0; i < 6; ++i) {
        Edit[i] = new QLineEdit(grupo);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Edit[i]->setReadOnly(true);
        BtnAdjuntar[i] = new QPushButton(QStringLiteral("..."), grupo);
        BtnAdjuntar[i]->setObjectName(QStringLiteral("BtnAdjuntar%1").arg(i + 1));
        BtnAdjuntar[i]->setAutoDefault(false);
        g->addWidget(Edit[i], i / 2, (i % 2) * 2);
        g->addWidget(BtnAdjuntar[i], i / 2, (i % 2) * 2 + 1);
        connect(BtnAdjuntar[i], &QPushButton::clicked, this, [this, i] { adjuntarClick(i); });
    }
    cuerpo()->addWidget(grupo);

    ODAbrir = [](QWidget* padre, const QString& carpeta, const QString& titulo, const QString& filtro) {
        return QFileDialog::getOpenFileName(padre, titulo, carpeta, filtro);
    };
}

void TEnviarEmailAdjuntos::adjuntarClick(int n)
{
    const QString elegido =
        ODAbrir ? ODAbrir(this, QDir::rootPath() + QStringLiteral("Datos QOR/"), tituloAbrir_,
                          QStringLiteral("Archivos PDF (*.PDF *.pdf);;Todos los Archivos (*)"))
                : QString();
    if (!elegido.isEmpty()) varchivo[n] = elegido;
    Edit[n]->setText(varchivo[n]);
}

QStringList TEnviarEmailAdjuntos::adjuntos() const
{
    QStringList a{grutadjunto};
    for (const QString& v : varchivo) a << v;
    return a;
}

void TEnviarEmailAdjuntos::alCerrar()
{
    for (int i = 0; i < 6; ++i) {
        Edit[i]->clear();
        varchivo[i].clear();
    }
}

TEnviarEmailFac::TEnviarEmailFac(QWidget* parent)
    : TEnviarEmailAdjuntos(QStringLiteral("TEnviarEmailFac"), QStringLiteral("Enviar Email Facturas"),
                           QStringLiteral("Abrir Archivo Para Ajuntar en Factura"), parent)
{
}

TEnviarEmailCot::TEnviarEmailCot(QWidget* parent)
    : TEnviarEmailAdjuntos(QStringLiteral("TEnviarEmailCot"), QStringLiteral("Enviar Email"),
                           QStringLiteral("Abrir Archivo Para Ajuntar en Cotizacion"), parent)
{
}

}  // namespace qor
