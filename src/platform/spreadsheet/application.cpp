#include "platform/spreadsheet/application.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/work_folder.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "platform/ui/desktop_service.h"
#include "platform/ui/dialog_service.h"

namespace qor::sheet {

namespace {

// A name of the work folder no file has: "Libro" with the date and time.
QString newBookPath()
{
    const QString folder = workFolder();
    if (!QDir().mkpath(folder))
        throw SpreadsheetError(QStringLiteral("No se puede crear la carpeta de trabajo %1").arg(folder));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("Libro%1.xlsx").arg(stamp)
                                    : QStringLiteral("Libro%1-%2.xlsx").arg(stamp).arg(n);
        const QString path = pathInFolder(folder, name);
        if (!QFileInfo::exists(path)) return path;
    }
}

}  // namespace

// --- WorkbookCollection ------------------------------------------------------------------

Workbook& WorkbookCollection::item(int number)
{
    if (number < 1 || number > count())
        throw SpreadsheetError(QStringLiteral("No está abierto el libro %1").arg(number));
    return *books_[std::size_t(number - 1)];
}

Workbook& WorkbookCollection::add()
{
    books_.push_back(std::make_unique<Workbook>());
    active_ = books_.back().get();
    return *active_;
}

Workbook& WorkbookCollection::open(const QString& path, bool readOnly)
{
    std::unique_ptr<Workbook> book = readWorkbook(path);
    book->markOpened(path, readOnly);
    books_.push_back(std::move(book));
    active_ = books_.back().get();
    return *active_;
}

void WorkbookCollection::close(Workbook& book)
{
    std::erase_if(books_, [&](const auto& b) { return b.get() == &book; });
    if (active_ == &book) active_ = books_.empty() ? nullptr : books_.back().get();
}

// --- Application -------------------------------------------------------------------------

Application::~Application()
{
    try {
        disconnect();
    } catch (const SpreadsheetError& e) {
        ui::dialogs().error(e.text());
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

Workbook& Application::activeWorkbook()
{
    if (!books_.active()) throw SpreadsheetError(QStringLiteral("No hay un libro de Excel abierto"));
    return *books_.active();
}

Worksheet& Application::activeSheet()
{
    return activeWorkbook().activeSheet();
}

Range Application::activeCell()
{
    Worksheet& s = activeSheet();
    return s.cells(s.activeCell().row, s.activeCell().column);
}

std::vector<QString> Application::disconnect()
{
    std::vector<QString> handed;
    QString failure;
    if (visible_) {
        for (int n = 1; n <= books_.count(); ++n) {
            Workbook& book = books_.item(n);
            try {
                // a file whose last changes were not saved is never overwritten
                if (book.fullName().isEmpty() || !book.saved()) book.saveAs(newBookPath());
                handed.push_back(book.fullName());
            } catch (const SpreadsheetError& e) {
                if (failure.isEmpty()) failure = e.text();
            }
        }
    }
    books_.closeAll();
    for (const QString& path : handed)
        if (!ui::desktop().openDocument(path))
            ui::dialogs().warning(QStringLiteral("No se pudo abrir el libro con el programa de hojas de cálculo; "
                                                 "quedó guardado en: %1")
                                      .arg(QDir::toNativeSeparators(path)));
    if (!failure.isEmpty()) throw SpreadsheetError(failure);
    return handed;
}

}  // namespace qor::sheet
