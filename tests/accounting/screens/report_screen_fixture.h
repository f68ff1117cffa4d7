#pragma once
// The report screens of the trial balances driven offscreen: the company of the trial-balance
// tests, the layouts the program ships, a renderer that keeps what it is shown, a desktop
// that keeps the workbooks handed over, and the print-mode dialog answered.

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include "accounting/trial_balances/trial_balance_fixture.h"
#include "core/forms/form_driver.h"
#include "core/forms/print_mode_dialog.h"
#include "core/forms/screen_registry.h"
#include "platform/paths/program_folder.h"
#include "platform/report/report_renderer.h"
#include "platform/ui/desktop_service.h"

namespace qor::test {

class ReportScreenTest : public TrialBalanceTest {
protected:
    void SetUp() override
    {
        TrialBalanceTest::SetUp();
        paths::setProgramFolder(QFileInfo(QStringLiteral(QOR_SOURCE_LAYOUTS)).path());
        previo_ = report::setReportRenderer(renderer);
        GlobalC().grutausu = folder.path();
    }
    void TearDown() override
    {
        Screens::clear();
        report::setReportRenderer(previo_);
        paths::setProgramFolder({});
    }

    // The print button with the print-mode dialog answered: 1 graphic, 2 text, 0 cancel.
    void imprimir(QPushButton* boton, int modo)
    {
        alAparecerModal([modo](QWidget* w) {
            auto* d = qobject_cast<Tfrmmodoimp*>(w);
            ASSERT_NE(d, nullptr);
            if (modo == 0) return d->btnCancelar->click();
            (modo == 2 ? d->rbTexto : d->rbGrafico)->setChecked(true);
            d->btnAceptar->click();
        });
        boton->click();
    }
    QStringList textos() const { return renderer->outputs().back().report.texts(); }

    std::shared_ptr<report::RecordingReportRenderer> renderer = std::make_shared<report::RecordingReportRenderer>();
    std::shared_ptr<ui::HeadlessDesktopService> desk = std::make_shared<ui::HeadlessDesktopService>();
    ui::ScopedDesktopService deskScope{desk};

private:
    std::shared_ptr<report::ReportRenderer> previo_;
};

}  // namespace qor::test
