#pragma once
// The spreadsheet program as the automation interface presents it (the docExcel object):
// its open workbooks, the active workbook, sheet and cell, visibility, and quitting.
//
// A workbook filled for the user is left open and unsaved in the original way of
// working; here, when the connection ends (disconnect(), or the object going away) a
// visible application saves each workbook it still holds into the user's work folder,
// unless it is saved already, and opens it with the desktop's spreadsheet program.
//
//   Application excel;
//   excel.setVisible(true);
//   excel.workbooks().add();
//   Range cell = excel.activeCell();
//   ...
//   excel.disconnect();

#include <QString>
#include <memory>
#include <vector>

#include "platform/spreadsheet/range.h"
#include "platform/spreadsheet/workbook.h"

namespace qor::sheet {

class WorkbookCollection {
public:
    int count() const { return int(books_.size()); }
    // Workbook by number from 1.
    Workbook& item(int number);
    // A new workbook with one empty sheet; it becomes the active one.
    Workbook& add();
    // Opens a file (.xlsx, .xls, .csv); it becomes the active workbook.
    Workbook& open(const QString& path, bool readOnly = false);
    // Closes without saving.
    void close(Workbook& book);
    void closeAll() { books_.clear(); active_ = nullptr; }

    Workbook* active() const { return active_; }
    void activate(Workbook& book) { active_ = &book; }

private:
    std::vector<std::unique_ptr<Workbook>> books_;
    Workbook* active_ = nullptr;
};

class Application {
public:
    Application() = default;
    // Ends the connection (disconnect()) if the caller did not; an error there is shown
    // to the user, never raised.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

    WorkbookCollection& workbooks() { return books_; }
    // The active workbook, sheet and cell; with no workbook open they throw.
    Workbook& activeWorkbook();
    Worksheet& activeSheet();
    Range activeCell();
    // Blocks of the active sheet.
    Range range(const QString& ref) { return activeSheet().range(ref); }
    Range range(const QString& first, const QString& last) { return activeSheet().range(first, last); }
    Range cells(int row, int column) { return activeSheet().cells(row, column); }

    // Closes every workbook without saving.
    void quit() { books_.closeAll(); }
    // Ends the connection; a visible application hands its workbooks to the user (above).
    // Returns the files handed over.
    std::vector<QString> disconnect();

private:
    bool visible_ = false;
    WorkbookCollection books_;
};

}  // namespace qor::sheet
