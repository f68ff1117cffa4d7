// Mass sending of certificates and collection letters: one PDF per third party, sent
// through the relay or saved, with the warnings of what failed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/mail/mass_mail.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "support/mail_fakes.h"
#include "support/mail_fixture.h"

using namespace qor;

namespace {

TEST(CorreoMasivoTexts, LinesTitlesAndLetterPages)
{
    EXPECT_EQ(CorreoMasivo::linea({"900123456", "Compañía de Transportes del Valle del Cauca S.A.S.",
                                   "contabilidad.transportes.valle@correo.com.co"}),
              QString("900123456       ") + QString("Compañía de Transportes del Vall").leftJustified(45) +
                  "contabilidad.transportes.valle@c");
    EXPECT_EQ(CorreoMasivo::linea({"1", "A", ""}).size(), 16 + 45 + 32);
    EXPECT_EQ(CorreoMasivo::titulo(0), "Certificado de Retención en la Fuente");
    EXPECT_EQ(CorreoMasivo::titulo(4), "Certificado de Retención en la Fuente");
    EXPECT_EQ(CorreoMasivo::titulo(2), "Certificado de Retención I.V.A");
    EXPECT_EQ(CorreoMasivo::titulo(6), "Certificado de Aportes");
    EXPECT_EQ(CorreoMasivo::paginasCarta(54), 3);
    EXPECT_EQ(CorreoMasivo::paginasCarta(26), 1);
    EXPECT_EQ(CorreoMasivo::paginasCarta(27), 2);

    test::RowsSource datos({"NITTRI", "NOMBRE", "EMAIL"},
                           {{"800", "Uno", "a@x.co"}, {"800", "Uno", "a@x.co"}, {"900", "Dos", ""}, {"800", "Uno", "b@x.co"}});
    const auto t = CorreoMasivo::terceros(datos);
    ASSERT_EQ(t.size(), 3u);  // only a repeat of the previous row is skipped
    EXPECT_EQ(t[1].nittri, "900");
    EXPECT_EQ(t[2].email, "b@x.co");
}

class MassMailTest : public test::RelayTest {
protected:
    MassMailTest()
        : launcher(std::make_shared<test::RecordingLauncher>()),
          previo(setDesktopLauncher(launcher)),
          datos({"NITTRI", "NOMBRE", "EMAIL"},
                {{"800100", "Alfa S.A.", "alfa@x.co"}, {"800200", "Beta Ltda", "beta@x.co"},
                 {"800300", "Gama", "gama@x.co"}})
    {
        SettingsStore::GrabaVar("GCUERPOMAILMARIA", "Cordial saludo.");
        GlobalC().grutausu = folder.path() + "/";  // the user's work folder
    }
    ~MassMailTest() override { setDesktopLauncher(previo); }

    PedidoCorreoMasivo pedido(int vInfGen, std::vector<bool> marcas, bool guardar = false)
    {
        PedidoCorreoMasivo p;
        p.vInfGen = vInfGen;
        p.asunto = " " + CorreoMasivo::titulo(vInfGen) + " ";
        p.guardar = guardar;
        p.datos = &datos;
        p.carpeta = folder.path() + "/";
        const auto t = CorreoMasivo::terceros(datos);
        for (size_t i = 0; i < t.size(); ++i) p.lineas.push_back({CorreoMasivo::linea(t[i]), marcas.at(i)});
        return p;
    }
    QString advertencias()
    {
        QFile f(folder.file("advertencias.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("(no existe)");
    }

    test::HttpsTestServer& server = *relay;
    std::shared_ptr<test::RecordingLauncher> launcher;
    std::shared_ptr<DesktopLauncher> previo;
    test::RowsSource datos;
    test::FakeReportes reportes;
};

TEST_F(MassMailTest, SendsTheTickedThirdPartiesTheirOwnPageAndDeletesThePdfs)
{
    EXPECT_EQ(CorreoMasivo::ejecutar(pedido(1, {true, false, true})), FinCorreoMasivo::Terminado);
    EXPECT_EQ(reportes.estado.vInfGen, 1);
    EXPECT_EQ(reportes.estado.exportados[folder.file("800100.PDF")], std::vector<int>{1});
    EXPECT_EQ(reportes.estado.exportados[folder.file("800300.PDF")], std::vector<int>{3});
    EXPECT_EQ(reportes.estado.exportados.size(), 2u);

    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    const QString primero = QString::fromUtf8(reqs[0].body);
    EXPECT_TRUE(primero.startsWith("{'from': '','to': 'alfa@x.co', 'subject': 'Certificado de Retención ICA', "
                                   "'body': 'Cordial saludo.','attachmentQOR':  [ { 'fileName': '800100.PDF'"))
        << primero.toStdString();
    EXPECT_TRUE(QString::fromUtf8(reqs[1].body).contains("'to': 'gama@x.co'"));
    EXPECT_FALSE(QFile::exists(folder.file("800100.PDF")));
    EXPECT_EQ(dialogs->lastText(), "Proceso de Enviar Correo a Finalizado");
    EXPECT_TRUE(launcher->opened.isEmpty());
    EXPECT_EQ(advertencias(), "");
}

TEST_F(MassMailTest, SavingIgnoresTheTicksAndKeepsEveryPdf)
{
    reportes.estado.fallan = {"800200.PDF"};
    EXPECT_EQ(CorreoMasivo::ejecutar(pedido(6, {false, false, false}, true)), FinCorreoMasivo::Terminado);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(QFile::exists(folder.file("800100.PDF")));
    EXPECT_TRUE(QFile::exists(folder.file("800300.PDF")));
    const auto textos = dialogs->texts();
    EXPECT_EQ(textos.front(), "Tienen la ocpión de Guardar. Recuerde que este proceso no envia por correo ");
    EXPECT_NE(std::find(textos.begin(), textos.end(), "Documentos generados 2 Documentos no generados 1"), textos.end());
    EXPECT_EQ(advertencias(), " Problemas al generar pdf del tercero: 800200\r\n");
    EXPECT_EQ(dialogs->lastText(), "Se Produjeron Advertencias al Enviar Correos.");
    EXPECT_EQ(launcher->opened, QStringList{folder.file("advertencias.log")});
}

TEST_F(MassMailTest, CollectionLettersTakeTheirPagesInTheLettersOrder)
{
    reportes.estado.cartas = {{"800100", 10}, {"800200", 54}, {"800300", 27}};
    CorreoMasivo::ejecutar(pedido(5, {false, true, true}));
    EXPECT_EQ(reportes.estado.exportados[folder.file("800200.PDF")], (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(reportes.estado.exportados[folder.file("800300.PDF")], (std::vector<int>{5, 6}));
}

TEST_F(MassMailTest, AFailedSendingIsAWarningAndTheRunGoesOn)
{
    server.answer(200, "No enviado");
    EXPECT_EQ(CorreoMasivo::ejecutar(pedido(0, {true, true, false})), FinCorreoMasivo::Terminado);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(advertencias(), " Tercero 800100, no se envio correo por Problemas de Conexion\r\n"
                              " Tercero 800200, no se envio correo por Problemas de Conexion\r\n");
    EXPECT_TRUE(GlobalC().gerror);
    EXPECT_EQ(launcher->opened.size(), 1);
}

TEST_F(MassMailTest, NothingTickedOrNoReportStopsTheRun)
{
    EXPECT_EQ(CorreoMasivo::ejecutar(pedido(0, {false, false, false})), FinCorreoMasivo::SinSeleccion);
    EXPECT_EQ(dialogs->lastText(), "No selecciono ningun Tercero para enviar correo");

    const FabricaReporteCorreoMasivo previa = setFabricaReporteCorreoMasivo({});
    EXPECT_EQ(CorreoMasivo::ejecutar(pedido(3, {true, false, false})), FinCorreoMasivo::NoIniciado);
    EXPECT_EQ(dialogs->lastText(), "No se pudo preparar el reporte de Certificado de Retención CREE");
    setFabricaReporteCorreoMasivo(previa);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
