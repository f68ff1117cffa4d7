#include "platform/widgets/report/report_preview.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/report_error.h"
#include "platform/report/report_renderer.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/report/qt_report_renderer.h"
#include "platform/widgets/report/report_painter.h"

namespace qor::report {

namespace {

constexpr double kScreenDpi = 96;

QToolButton* button(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

ReportPreview::ReportPreview(const PreparedReport& report, QWidget* parent) : QDialog(parent), report_(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report_.title.isEmpty() ? QStringLiteral("Vista Previa") : report_.title);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(900, 700);

    btnPrimera = button(this, QStringLiteral("|<"), QStringLiteral("Primera página"));
    btnAnterior = button(this, QStringLiteral("<"), QStringLiteral("Página anterior"));
    btnSiguiente = button(this, QStringLiteral(">"), QStringLiteral("Página siguiente"));
    btnUltima = button(this, QStringLiteral(">|"), QStringLiteral("Última página"));
    lblPagina = new QLabel(this);
    cbZoom = new QComboBox(this);
    for (int z : {50, 75, 100, 125, 150, 200}) cbZoom->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    cbZoom->setCurrentIndex(2);
    btnImprimir = button(this, QStringLiteral("Imprimir"), QStringLiteral("Imprimir el reporte"));
    btnPdf = button(this, QStringLiteral("PDF"), QStringLiteral("Exportar a PDF"));

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnPrimera, btnAnterior, lblPagina, btnSiguiente, btnUltima, cbZoom})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(btnImprimir);
    bar->addWidget(btnPdf);

    pageView = new QLabel;
    pageView->setAlignment(Qt::AlignCenter);
    scroll = new QScrollArea(this);
    scroll->setWidget(pageView);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);

    connect(btnPrimera, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(btnSiguiente, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(btnUltima, &QToolButton::clicked, this, [this] { showPage(report_.pageCount() - 1); });
    connect(cbZoom, &QComboBox::currentIndexChanged, this, [this](int i) { setZoom(cbZoom->itemData(i).toDouble()); });
    connect(btnImprimir, &QToolButton::clicked, this, &ReportPreview::printReport);
    connect(btnPdf, &QToolButton::clicked, this, &ReportPreview::exportPdf);
    refresh();
}

QImage ReportPreview::pageImage(int page) const
{
    if (page < 0 || page >= report_.pageCount()) return {};
    const PreparedPage& p = report_.pages[std::size_t(page)];
    const double dpi = kScreenDpi * zoom_;
    QImage image(int(p.width * dpi / 25.4), int(p.height * dpi / 25.4), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, p);
    return image;
}

void ReportPreview::showPage(int page)
{
    if (report_.pages.empty()) page = 0;
    else page = std::clamp(page, 0, report_.pageCount() - 1);
    page_ = page;
    refresh();
}

void ReportPreview::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    refresh();
}

void ReportPreview::refresh()
{
    const int count = report_.pageCount();
    lblPagina->setText(count ? QStringLiteral("Página %1 de %2").arg(page_ + 1).arg(count) : QStringLiteral("Sin páginas"));
    btnPrimera->setEnabled(page_ > 0);
    btnAnterior->setEnabled(page_ > 0);
    btnSiguiente->setEnabled(page_ + 1 < count);
    btnUltima->setEnabled(page_ + 1 < count);
    btnImprimir->setEnabled(count > 0);
    btnPdf->setEnabled(count > 0);
    pageView->setPixmap(count ? QPixmap::fromImage(pageImage(page_)) : QPixmap());
}

void ReportPreview::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(report_.copies);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, std::max(1, report_.pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!QtReportRenderer::printOn(printer, report_))
        ui::dialogs().error(QStringLiteral("No se pudo imprimir en ") + printer.printerName());
}

void ReportPreview::exportPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar a PDF"), QString(),
                                                      QStringLiteral("Archivos PDF (*.pdf)"));
    if (path.isEmpty()) return;
    try {
        reportRenderer().exportPdf(report_, path);
    } catch (const ReportError& e) {
        ui::dialogs().error(e.text());
    }
}

}  // namespace qor::report
