#pragma once
// The dataset export of TLib: the rows of a dataset into a spreadsheet, by one of two
// ways chosen by setting GSINEXCEL. Not "S": a new workbook filled as the spreadsheet
// program is (titles with the program's table format 3, text cells formatted "@" and
// number cells "###,###,###,##0.00"), handed to the user unsaved. "S" (workstations
// without the spreadsheet program): the small worksheet file, written to a path the user
// chooses in the save dialog.

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace qor::data {
class RecordSource;
}
namespace qor::sheet {
class Range;
}

namespace qor {

class LibExcelExport {
public:
    // Makes the user's work folder (setting "GRUTAUSU" plus the login name) the folder of
    // the workbooks the spreadsheet layer hands to the user.
    LibExcelExport();
    ~LibExcelExport();

    // Every field of every record; the dataset's position is kept.
    void ExportExcel(data::RecordSource& DataSet);
    // With a title row above the column titles when Titulo is not blank; with a
    // non-empty ruta the result is saved, without asking, as the work folder plus ruta.
    void ExportExcelT(data::RecordSource& DataSet, const QString& Titulo, const QString& ruta);
    // As ExportExcelT without ruta, leaving out the dataset's first field.
    void ExportExcelT1(data::RecordSource& DataSet, const QString& Titulo);
    // What a screen's grid shows (the source gives its columns and titles): as ExportExcel,
    // the title row taking the program's table format 1.
    void ExportarGrilla(data::RecordSource& DataSet);

    // One field of the current record as the exports write it: strings, memos and
    // time-stamps as text (in the workbook formatted "@"), binary objects as their marker,
    // every other kind as a number (formatted "###,###,###,##0.00").
    static void EscribirCelda(const sheet::Range& celda, const data::RecordSource& ds, int campo);
    static void EscribirCeldaArchivo(QIODevice& f, int columna, int fila, const data::RecordSource& ds, int campo);
    // The worksheet file at that path, its cells written by the body; a previous file of
    // the name is replaced only once the new one is complete.
    static void EscribirArchivoXls(const QString& archivo, const std::function<void(QIODevice&)>& cuerpo);

    // Column letters of a column number: 1 "A", 27 "AA", 703 "AAA"; "" for 0 or less.
    static QString LetraExcel(int n);

    // The user's work folder as the setting holds it ("" when not set).
    QString grutausu() const;
    // The save dialog of the exports' file way; nullopt when the user cancels.
    std::optional<QString> Guardar();

private:
    void exportar(data::RecordSource& ds, int primerCampo, const QString& titulo, bool conTitulo,
                  const QString& ruta, int formatoTabla = 3);
    void exportarLibro(data::RecordSource& ds, int primerCampo, const QString& titulo, const QString& ruta,
                       int formatoTabla);
    void exportarArchivo(data::RecordSource& ds, int primerCampo, const QString& titulo, bool conTitulo,
                         const QString& ruta);
};

}  // namespace qor
