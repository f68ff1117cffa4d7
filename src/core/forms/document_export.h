#pragma once
// The export of a document screen: the header grid alone (as a catalogue exports its
// grid), or each document in turn with its lines below it. The way follows GSINEXCEL:
// "S" writes the worksheet file the user chooses, any other value fills a workbook for
// the spreadsheet program. The question "Exportar los Respectivos Detalles" decides on
// the lines (asked before the workbook is started, or after the file has been chosen).
//
// Workbook with lines, for each document from row 1: the header titles from column A,
// the header's values, the line titles from column B, one row per line from column B,
// then two empty rows. The file: the same blocks from row 0, all from column 0.

namespace qor {

class TfrmMaestraMD;

void exportarDocumentos(TfrmMaestraMD& form);

}  // namespace qor
