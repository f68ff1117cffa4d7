#pragma once
// What the detail of a third party shows in the screen's plain controls (the record
// display Act_TerLookup), by the controls' names: from the row, its companion rows
// (TERCEROSSELF, TERMERCADEO) and the names of the rows it points to. The screen applies
// it to the controls it has; the rules run and are tested without a window.
//
// The names of the references (persons, classifications, bank, zones, communication
// companies, neighbourhood) come from one statement whose every reference is an outer
// join, so a reference to a row that no longer exists leaves only its own name empty.
//
//   VistaTercero v = ThirdPartyDisplay::Act_TerLookup(DatosF().TTerceros, ModoCiudades::Tabla);
//   v.textos["EdZona1"], v.textos["LbNomZona1"], v.posiciones["cmbMessarlaft"] ...

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>

#include "parties/third_party_save_checks.h"

namespace qor::data {
class Dataset;
}

namespace qor {

struct VistaTercero {
    // A record was shown (its TERID is not empty); otherwise only the clearing applies.
    bool registro = false;
    std::map<QString, QString> textos;  // edits, labels and date boxes ("dd/MM/yyyy")
    std::map<QString, bool> marcas;     // check boxes
    std::map<QString, int> posiciones;  // lists: the item position (-1 no item)
    // Lists of the utility tabs: the stored code, shown by the item whose text begins
    // with it (empty: the blank first item); see posicionPorCodigo.
    std::map<QString, QString> codigosLista;
    std::map<QString, bool> visibles;
    std::map<QString, bool> habilitados;
    // The arrears notice above the tabs (empty: none); restringido shows it in red,
    // otherwise in blue.
    QString aviso;
    bool restringido = false;
};

class ThirdPartyDisplay {
public:
    // The current row of ds (TERCEROS) with its companion rows and lookups; hoy is the date
    // the arrears count from.
    static VistaTercero Act_TerLookup(data::Dataset& ds, ModoCiudades modo, const QDate& hoy = QDate::currentDate());
    // The item a utility list shows for a stored code: the blank first item (0) for an
    // empty code, the first item whose text begins with the code, -1 (leave the list as
    // it is) for a code no item has.
    static int posicionPorCodigo(const QStringList& items, const QString& codigo);
};

}  // namespace qor
