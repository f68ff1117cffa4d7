#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/print/report_loading.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "platform/paths/program_folder.h"
#include "platform/report/report.h"
#include "platform/report/report_renderer.h"
#include "platform/report/test_rows.h"
#include "platform/ui/silent_abort.h"
#include "support/test_env.h"

using namespace qor;

namespace {

QByteArray layoutSaying(const QString& text)
{
    return QStringLiteral("<qor-report name=\"x\"><band type=\"title\" name=\"T\" height=\"5\">"
                          "<text x=\"0\" y=\"0\" w=\"50\" h=\"5\">%1</text></band></qor-report>")
        .arg(text)
        .toUtf8();
}

class ReportLoadingTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        program = folder.file(QStringLiteral("programa"));
        QDir().mkpath(program + QStringLiteral("/layouts"));
        paths::setProgramFolder(program);
        previous = report::setReportRenderer(renderer);
        GlobalC().gnomusuario = QStringLiteral("LUIS");
        GlobalC().gsucursal = 2;
    }
    void TearDown() override
    {
        report::setReportRenderer(previous);
        paths::setProgramFolder({});
    }

    void put(const QString& folderName, const QString& file, const QString& text)
    {
        QDir().mkpath(program + QLatin1Char('/') + folderName);
        QFile f(program + QLatin1Char('/') + folderName + QLatin1Char('/') + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(layoutSaying(text));
    }

    QString shownText()
    {
        return renderer->outputs().empty() ? QString() : renderer->outputs().back().report.texts().join(QLatin1Char('|'));
    }

    QString program;
    std::shared_ptr<report::RecordingReportRenderer> renderer = std::make_shared<report::RecordingReportRenderer>();
    std::shared_ptr<report::ReportRenderer> previous;
};

TEST_F(ReportLoadingTest, SpecificLayoutsComeBeforeTheProgramLayouts)
{
    put(QStringLiteral("layouts"), QStringLiteral("RepPrueba.fr3"), QStringLiteral("del programa"));
    report::Report r;
    ReportLoading::cargarreporte(QStringLiteral("RepPrueba.fr3"), r);
    EXPECT_EQ(shownText(), QStringLiteral("del programa"));

    put(QStringLiteral("ESPECIFICOS"), QStringLiteral("RepPrueba.fr3"), QStringLiteral("de la empresa"));
    ReportLoading::cargarreporte(QStringLiteral("RepPrueba.fr3"), r);
    EXPECT_EQ(shownText(), QStringLiteral("de la empresa"));

    put(QStringLiteral("SUC2"), QStringLiteral("RepPrueba.fr3"), QStringLiteral("de la sucursal"));
    SettingsStore::GrabaVar(QStringLiteral("GNOMESPECIFICOS2"), QStringLiteral("SUC2"));
    ReportLoading::cargarreporte(QStringLiteral("RepPrueba.fr3"), r);
    EXPECT_EQ(shownText(), QStringLiteral("de la sucursal"));

    // the user's folder, named by its full path; a layout missing there comes from the program
    const QString propia = folder.file(QStringLiteral("de-luis"));
    QDir().mkpath(propia);
    QFile f(propia + QStringLiteral("/reppRUEBA.FR3"));  // written with another case
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(layoutSaying(QStringLiteral("del usuario")));
    f.close();
    SettingsStore::GrabaVar(QStringLiteral("GCARPESPUSULUIS"), propia);
    ReportLoading::cargarreporte(QStringLiteral("RepPrueba.fr3"), r);
    EXPECT_EQ(shownText(), QStringLiteral("del usuario"));
    put(QStringLiteral("layouts"), QStringLiteral("RepOtro.fr3"), QStringLiteral("otro del programa"));
    ReportLoading::cargarreporte(QStringLiteral("RepOtro.fr3"), r);
    EXPECT_EQ(shownText(), QStringLiteral("otro del programa"));
    EXPECT_EQ(renderer->outputs().back().kind, report::RecordingReportRenderer::Output::Kind::Preview);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ReportLoadingTest, MissingLayoutStopsWithItsMessage)
{
    report::Report r;
    EXPECT_THROW(ReportLoading::cargarreporte(QStringLiteral("RepNoExiste.fr3"), r), ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se encuentra el archivo RepNoExiste.fr3"));
    EXPECT_THROW(ReportLoading::BuscarReporte(QStringLiteral("../layouts/RepNoExiste.fr3"), QStringLiteral(" ")),
                 ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("No se encuentra el archivo ../layouts/RepNoExiste.fr3 "));
    EXPECT_TRUE(renderer->outputs().empty());

    // a file that is not one of our layouts: its message, and the operation stops
    QFile f(program + QStringLiteral("/layouts/RepAjeno.fr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Report Version=\"4.0\"><Page/></Report>");
    f.close();
    EXPECT_THROW(ReportLoading::cargarreporte(QStringLiteral("RepAjeno.fr3"), r), ui::SilentAbort);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("El archivo RepAjeno.fr3 no es un diseño de reporte de Kalmet QOR"));
}

TEST_F(ReportLoadingTest, DirectPrintingSettingPrintsWithoutDialog)
{
    put(QStringLiteral("layouts"), QStringLiteral("RepPrueba.fr3"), QStringLiteral("x"));
    SettingsStore::GrabaVar(QStringLiteral("GFVIMPDIRECTA"), QStringLiteral("S"));
    report::Report r;
    ReportLoading::cargarreporte(QStringLiteral("RepPrueba.fr3"), r);
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_EQ(renderer->outputs()[0].kind, report::RecordingReportRenderer::Output::Kind::Print);
    EXPECT_FALSE(renderer->outputs()[0].options.showDialog);
}

TEST_F(ReportLoadingTest, ReportVariablesOfTheServiceObject)
{
    TGlobalC& g = GlobalC();
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'SUCURSAL NORTE');");
    g.gnomemp = QStringLiteral("EMPRESA S.A.S.");
    g.gnitemp = QStringLiteral("900123456-7");
    g.vNomImageQR = QStringLiteral("qr.png");
    SettingsStore::GrabaVar(QStringLiteral("GDIASDEALERTADEV"), QStringLiteral("10"));
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vnomemp"))->asString(),
              QStringLiteral("EMPRESA S.A.S."));
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vnitemp"))->asString(), QStringLiteral("900123456-7"));
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vsucursal"))->asString(),
              QStringLiteral("SUCURSAL NORTE"));
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vmostrar"))->asInteger(), 100);
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vfecha"))->asString(), QStringLiteral("01/04/2014"));
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vNomImageQR"))->asString(), QStringLiteral("qr.png"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vrangodv"))->asString(),
              today.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("  Al  ") +
                  today.addDays(10).toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_FALSE(ReportLoading::frReport1GetValue(QStringLiteral("VNOMEMP")));  // names are exact
    EXPECT_FALSE(ReportLoading::frReport1GetValue(QStringLiteral("vsaldo")));   // no report query

    test::TestRows rows({QStringLiteral("CANMAT"), QStringLiteral("REMTOTFAC"), QStringLiteral("PARCOSTO"), QStringLiteral("FECVENCE")},
                        {{db::Value(10.0), db::Value(4.0), db::Value(500.0), db::Value(today.addDays(-3))},
                         {db::Value(0.0), db::Value(0.0), db::Value(80.0), db::Value(today.addDays(40))}});
    g.QInforme = &rows;
    rows.first();
    EXPECT_DOUBLE_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vsaldo"))->asFloat(), 6);
    EXPECT_DOUBLE_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vcostopar"))->asFloat(), 300);
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vdiasxvencer"))->asInteger(), -3);
    rows.next();
    EXPECT_DOUBLE_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vcostopar"))->asFloat(),
                     0);  // no quantity, no division
    EXPECT_EQ(ReportLoading::frReport1GetValue(QStringLiteral("vdiasxvencer"))->asInteger(),
              40);  // across months, in days
    g.QInforme = nullptr;
}

}  // namespace
