#include "platform/report/report.h"

#include <QFile>
#include <QSaveFile>

#include "platform/report/layout_reader.h"
#include "platform/report/report_builder.h"
#include "platform/report/report_error.h"
#include "platform/text/win1252.h"

namespace qor::report {

namespace {

bool showsPageCount(const ReportLayout& layout)
{
    for (const Band& b : layout.bands)
        for (const ReportObject& o : b.objects)
            if (o.text.contains(QLatin1String("TotalPages"), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

void Report::loadFromFile(const QString& path)
{
    layout_ = readLayoutFile(path);
}

void Report::setLayout(ReportLayout layout)
{
    layout_ = std::move(layout);
}

QString Report::title() const
{
    return title_.isEmpty() ? layout_.title : title_;
}

void Report::setDataset(const QString& name, data::RecordSource* source)
{
    datasets_.insert(name.toUpper(), source);
}

void Report::setPicture(const QString& objectName, const QByteArray& encoded)
{
    ReportObject* o = layout_.findObject(objectName);
    if (!o || o->type != ObjectType::Picture)
        throw ReportError(QStringLiteral("El reporte %1 no tiene la imagen %2").arg(layout_.name, objectName));
    o->picture = encoded;
}

PreparedReport Report::prepare()
{
    const TextMeasurer& measurer = reportRenderer().measurer();
    ReportBuilder::Inputs in{&layout_, &datasets_, &variables_, &callback_, &hook_, &measurer, 0};
    if (showsPageCount(layout_)) in.totalPages = ReportBuilder(in).run().pageCount();
    prepared_ = ReportBuilder(in).run();
    prepared_.title = title();
    prepared_.copies = copies_;
    return prepared_;
}

void Report::showPreview()
{
    prepare();
    reportRenderer().preview(prepared_);
}

bool Report::print(const PrintOptions& options)
{
    prepare();
    PrintOptions o = options;
    if (o.copies < 1) o.copies = copies_;
    return reportRenderer().print(prepared_, o);
}

void Report::exportPdf(const QString& path)
{
    prepare();
    reportRenderer().exportPdf(prepared_, path);
}

void Report::exportText(const QString& path, const TextExportOptions& options)
{
    prepare();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text::toWin1252(report::exportText(prepared_, options))) < 0 || !f.commit())
        throw ReportError(QStringLiteral("No se pudo escribir el archivo %1").arg(path));
}

}  // namespace qor::report
