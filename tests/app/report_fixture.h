#pragma once
// The fixture of the tests of reports over company data: fresh databases, the layouts the
// program ships, and a renderer that keeps what it is given.

#include <QFileInfo>

#include "core/session/datos_c_aux.h"
#include "platform/db/sql_script.h"
#include "platform/paths/program_folder.h"
#include "platform/report/report_renderer.h"
#include "support/test_env.h"

namespace qor::test {

class ReportDbTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        paths::setProgramFolder(QFileInfo(QStringLiteral(QOR_SOURCE_LAYOUTS)).path());
        previous_ = report::setReportRenderer(renderer);
    }
    void TearDown() override
    {
        report::setReportRenderer(previous_);
        paths::setProgramFolder({});
    }

    static void run(const char* sql) { db::runSqlScript(DatosCAux().IBCBDActual, QString::fromUtf8(sql) + QLatin1Char(';')); }
    // What the last report showed, and the texts of its pages.
    const report::RecordingReportRenderer::Output& shown() const { return renderer->outputs().back(); }
    QStringList texts() const { return shown().report.texts(); }
    std::size_t count() const { return renderer->outputs().size(); }

    std::shared_ptr<report::RecordingReportRenderer> renderer = std::make_shared<report::RecordingReportRenderer>();

private:
    std::shared_ptr<report::ReportRenderer> previous_;
};

}  // namespace qor::test
