#pragma once
// A report being printed: a layout, the datasets it reads by name, the values the program
// supplies by name and the hooks that change bands and objects as they print.
//
//   report::Report rep;
//   rep.loadFromFile(path);
//   data::QueryRecordSource rows(q);
//   rep.setDataset("Datos", &rows);
//   rep.setValueCallback([&](const QString& name) -> std::optional<db::Value> {
//       if (name == "vnomemp") return db::Value(GlobalC().gnomemp);
//       return std::nullopt;  // not ours: the engine's own value stays
//   });
//   rep.setBeforePrint([&](report::PrintEvent& e) {
//       if (e.name == "GroupHeader1") e.setVisible(saldo != 0);
//   });
//   rep.showPreview();
//
// While it prints, the engine moves the datasets' own cursors, so a callback reads the row
// being printed. Reports that show "[TotalPages]" are laid out twice: the first pass
// counts the pages. Hooks change a copy of the layout that lives for one pass; changes
// made through layout()/findObject() before printing stay for every print.

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/value.h"
#include "platform/report/layout.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_renderer.h"
#include "platform/report/text_export.h"

namespace qor::data {
class RecordSource;
}

namespace qor::report {

// A value asked by name: an answer, or nullopt to leave the engine's own value.
using ValueCallback = std::function<std::optional<db::Value>(const QString& name)>;

// A band (object == nullptr) or an object about to print. The hook may hide or show it,
// move or resize it, or change its text.
struct PrintEvent {
    QString name;
    Band* band = nullptr;
    ReportObject* object = nullptr;

    bool isBand() const { return object == nullptr; }
    bool visible() const { return object ? object->visible : band->visible; }
    void setVisible(bool v) { (object ? object->visible : band->visible) = v; }
};
using BeforePrintHook = std::function<void(PrintEvent&)>;

class Report {
public:
    Report() = default;

    // Reads the layout file (ReportError when it cannot).
    void loadFromFile(const QString& path);
    void setLayout(ReportLayout layout);
    ReportLayout& layout() { return layout_; }
    const ReportLayout& layout() const { return layout_; }
    Band* findBand(const QString& name) { return layout_.findBand(name); }
    ReportObject* findObject(const QString& name) { return layout_.findObject(name); }

    // The preview's caption; the layout's own title when not set.
    void setTitle(const QString& title) { title_ = title; }
    QString title() const;
    void setCopies(int copies) { copies_ = std::max(1, copies); }
    int copies() const { return copies_; }

    // The datasets, by the names the layout uses ("Datos", "Datos1", ...). Not owned.
    void setDataset(const QString& name, data::RecordSource* source);
    void clearDatasets() { datasets_.clear(); }
    void setVariable(const QString& name, const db::Value& value) { variables_.insert(name.toUpper(), value); }
    void setValueCallback(ValueCallback callback) { callback_ = std::move(callback); }
    void setBeforePrint(BeforePrintHook hook) { hook_ = std::move(hook); }
    // The picture shown by a picture object (an encoded image: PNG, JPEG, BMP).
    void setPicture(const QString& objectName, const QByteArray& encoded);

    // Lays the report out on pages with the renderer's measures.
    PreparedReport prepare();
    const PreparedReport& prepared() const { return prepared_; }

    // Prepare, then hand to the renderer in use.
    void showPreview();
    bool print(const PrintOptions& options = {});
    void exportPdf(const QString& path);
    // The report as plain text (character printers); the file is written in WIN1252.
    void exportText(const QString& path, const TextExportOptions& options = {});

private:
    ReportLayout layout_;
    QString title_;
    int copies_ = 1;
    QHash<QString, data::RecordSource*> datasets_;  // upper-cased name
    QHash<QString, db::Value> variables_;           // upper-cased name
    ValueCallback callback_;
    BeforePrintHook hook_;
    PreparedReport prepared_;
};

}  // namespace qor::report
