#pragma once
// The report preview: one page at a time, page navigation, zoom, printing. Shown modally.

#include <QDialog>

#include "platform/report/prepared_report.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace qor::report {

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const PreparedReport& report, QWidget* parent = nullptr);

    int currentPage() const { return page_; }  // 0-based
    void showPage(int page);
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The page as shown (for tests and the print preview of a single page).
    QImage pageImage(int page) const;

    QToolButton* btnPrimera;
    QToolButton* btnAnterior;
    QToolButton* btnSiguiente;
    QToolButton* btnUltima;
    QLabel* lblPagina;
    QComboBox* cbZoom;
    QToolButton* btnImprimir;
    QToolButton* btnPdf;
    QScrollArea* scroll;
    QLabel* pageView;

private:
    void printReport();
    void exportPdf();
    void refresh();

    PreparedReport report_;
    int page_ = 0;
    double zoom_ = 1.0;
};

}  // namespace qor::report
