#pragma once
// The change audit of a third party: what the record, its companion rows (TERCEROSSELF,
// TERMERCADEO) and the screen's related fields held when the edit began, and the audit
// lines an edit's save earns by comparing them with what is about to be stored.
//
// One list of audited values drives the comparison: each entry names its column, where
// the new value comes from (the record, a companion row or a screen control), its message,
// the shape of its line and the form its values are shown in. The lines are only built
// here; the save writes them once its unit of work is committed, so a refused save leaves
// none.
//
//   FotoTercero antes = ThirdPartyChangeAudit::tomarFoto(ds);   // at edit start
//   ...
//   QStringList lineas = ThirdPartyChangeAudit::lineas(antes, ds, controles, &tr);

#include <QString>
#include <QStringList>
#include <map>

#include "parties/third_party_save_checks.h"

namespace qor::db {
class Transaction;
}

namespace qor {

// The values of a third party at edit start, as texts.
struct FotoTercero {
    std::map<QString, QString> registro;  // every field of the dataset's row
    std::map<QString, QString> propios;   // the TERCEROSSELF row (empty when none)
    std::map<QString, QString> mercadeo;  // the TERMERCADEO row (empty when none)
    // The old values of the entries compared with screen controls, by control: related
    // third parties by their NIT, price lists by their code, combo codes by their names.
    std::map<QString, QString> pantalla;
    double cupo = 0;           // MAXCREDCXC
    QString codigo;            // the NIT before the edit
    QString consecutivoRuta;   // CONSRUTA before the edit
};

class ThirdPartyChangeAudit {
public:
    // Reads the dataset's current row and the companion rows of its TERID.
    static FotoTercero tomarFoto(data::Dataset& ds);
    // The lines of the differences, in the order of the audit list. The companion rows are
    // read again within tr (the save's unit of work, which already wrote them) when given.
    static QStringList lineas(const FotoTercero& antes, data::Dataset& ds, const ControlesTercero& controles,
                              db::Transaction* tr = nullptr);
    // The texts of a whole row of TERCEROSSELF or TERMERCADEO by TERID (upper-case column
    // names); empty when there is none.
    static std::map<QString, QString> leerCompanera(const QString& tabla, const QString& terid,
                                                    db::Transaction* tr = nullptr);
};

}  // namespace qor
