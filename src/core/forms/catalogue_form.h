#pragma once
// TfrmMaestra: the base form of the catalogue screens. A grid of the records (list view)
// or one record in edit fields (record view), the navigator bar, the search bar, the
// optional period choice, the keyboard map, ordering by a column title, the export of
// the grid to a spreadsheet, and the key that answers a picker (Tab, btnExporta).
//
// A catalogue screen declares its dataset, columns, search choices, rights and answer,
// and adds its edit fields:
//
//   class TCentros : public TfrmMaestra {
//   public:
//       TCentros() {
//           setWindowTitle("Centros de Costos");
//           agregarCampo("Descripción", EdDescrip);
//           declarar({.dataset = &datos.TCentros, .campoClave = "NRO", ...});
//       }
//   };
//
// Shown modally, created once (Screens); as a picker: pick<TCentros>().

#include "core/forms/maestra_base.h"

namespace qor {

class TfrmMaestra : public MaestraBase {
    Q_OBJECT
public:
    explicit TfrmMaestra(QWidget* parent = nullptr);

    QToolButton* btnExporta;
    QToolButton* GridExcel;
    QMenu* popMenu;

    // The picker's answer: the declared answer field of the current row into gexporta,
    // then the form closes. Without a declared field the base answers nothing.
    virtual void btnExportaClick();
    // The grid to a spreadsheet; a user holding "XI1" (not an administrator) is refused.
    virtual void GridExcelClick();

protected:
    // A data-aware edit of the record view on a field of the dataset (at most largo
    // characters when largo > 0; in capitals when asked), added after the fields there.
    ui::DBEdit* campoEnlazado(data::Dataset& ds, const char* nombre, const QString& campo, const QString& etiqueta,
                              int largo, bool mayusculas);
};

}  // namespace qor
