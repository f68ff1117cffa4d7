// The single-document e-mail dialogs, driven through their widgets against a loopback relay.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/mail/screens/enviar_email.h"
#include "core/mail/screens/enviar_email_adjuntos.h"
#include "core/session/global_c.h"
#include "support/mail_fixture.h"

using namespace qor;

namespace {

class EnviarEmailTest : public test::RelayTest {
protected:
    test::HttpsTestServer& server = *relay;
    QString pdf = writeFile("COMPROBANTE DE CONTABILIDAD CC0001.PDF", "%PDF-1.4 comprobante");
};

TEST_F(EnviarEmailTest, SendsTheDocumentAndClosesDeletingItsPdf)
{
    TEnviarEmail d;
    EXPECT_EQ(d.windowTitle(), "Enviar Email");
    EXPECT_EQ(d.Edemail->toolTip(), "Emails Separados por punto y coma( ; )");
    d.grutadjunto = pdf;
    d.LblTitulo->setText("Comprobante CC0001");
    d.edAsunto->setText("Comprobante CC0001");
    d.memobody->setPlainText("Buenos días\nAdjunto el comprobante.");
    GlobalC().gerror = true;
    d.show();
    EXPECT_FALSE(GlobalC().gerror);
    EXPECT_EQ(d.lbladjunto->text(), pdf);

    d.Edemail->setText("ana@x.co, sin-arroba");
    d.btnEnviar->click();
    EXPECT_EQ(dialogs->lastText(), "Destinatario: sin-arroba No Valido");
    EXPECT_TRUE(d.isVisible());

    d.Edemail->setText("ana@x.co");
    d.btnEnviar->click();
    EXPECT_EQ(dialogs->lastText(), "Email ana@x.co enviado con exito");
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(server.requests().size(), 1u);
    const QString cuerpo = QString::fromUtf8(server.requests()[0].body);
    EXPECT_TRUE(cuerpo.contains("'body': 'Buenos días<br>Adjunto el comprobante.'"));
    EXPECT_TRUE(cuerpo.contains("'fileName': 'COMPROBANTE DE CONTABILIDAD CC0001.PDF'"));
    EXPECT_TRUE(cuerpo.contains(QByteArray("%PDF-1.4 comprobante").toBase64()));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(d.Edemail->text(), "");
    EXPECT_EQ(d.LblTitulo->text(), "");
}

TEST_F(EnviarEmailTest, AFailedSendingKeepsTheDialogAndClosingStillDeletesThePdf)
{
    server.answer(503, "");
    TEnviarEmail d;
    d.grutadjunto = pdf;
    d.show();
    d.Edemail->setText("ana@x.co");
    d.memobody->setPlainText("Mensaje del usuario");
    d.btnEnviar->click();
    EXPECT_EQ(dialogs->lastText(), "No se envio correo por Problemas de Conexion");
    EXPECT_TRUE(GlobalC().gerror);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.memobody->toPlainText(), "Mensaje del usuario");
    EXPECT_TRUE(QFile::exists(pdf));

    d.btnCancelar->click();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(EnviarEmailTest, TheInvoiceDialogAttachesTheChosenFilesAfterTheDocument)
{
    TEnviarEmailFac d;
    EXPECT_EQ(d.windowTitle(), "Enviar Email Facturas");
    EXPECT_EQ(d.Edit[5]->objectName(), "Edit6");
    QStringList titulos;
    QString elegir = writeFile("orden.pdf", "orden");
    d.ODAbrir = [&](QWidget*, const QString&, const QString& titulo, const QString& filtro) {
        titulos << titulo;
        EXPECT_TRUE(filtro.startsWith("Archivos PDF (*.PDF"));
        return elegir;
    };
    d.grutadjunto = pdf;
    d.show();
    d.adjuntarClick(0);
    elegir = writeFile("remision.pdf", "remision");
    d.BtnAdjuntar[2]->click();
    elegir = "";  // cancelled: the box keeps the earlier choice
    d.adjuntarClick(2);
    EXPECT_EQ(d.Edit[2]->text(), folder.file("remision.pdf"));
    EXPECT_EQ(titulos.first(), "Abrir Archivo Para Ajuntar en Factura");

    d.Edemail->setText("ana@x.co");
    d.Edtcc->setText("copia");
    d.btnEnviar->click();
    EXPECT_EQ(dialogs->lastText(), "Email: copia en campo con Copia A: No Valido");
    d.Edtcc->setText("jefe@x.co");
    d.btnEnviar->click();
    ASSERT_EQ(server.requests().size(), 1u);
    const QString cuerpo = QString::fromUtf8(server.requests()[0].body);
    const qsizetype doc = cuerpo.indexOf("'fileName': 'COMPROBANTE DE CONTABILIDAD CC0001.PDF'");
    const qsizetype orden = cuerpo.indexOf("'fileName': 'orden.pdf'");
    const qsizetype remision = cuerpo.indexOf("'fileName': 'remision.pdf'");
    EXPECT_TRUE(doc >= 0 && doc < orden && orden < remision) << cuerpo.left(400).toStdString();
    EXPECT_EQ(cuerpo.count("'fileName'"), 3);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Edit[0]->text(), "");
    EXPECT_EQ(d.varchivo[2], "");

    TEnviarEmailCot c;
    EXPECT_EQ(c.windowTitle(), "Enviar Email");
    c.ODAbrir = [&](QWidget*, const QString&, const QString& titulo, const QString&) {
        titulos << titulo;
        return QString();
    };
    c.adjuntarClick(5);
    EXPECT_EQ(titulos.last(), "Abrir Archivo Para Ajuntar en Cotizacion");
}

}  // namespace
