#pragma once
// Import of third parties (TGlobalC.ImportaTerceros): the third parties of another
// company's database (the source, on TDatosCAux.IBCBDAnterior) are copied into the open
// company, with their extension (TERCEROSSELF) and marketing data (TERMERCADEO). Every
// reference to another table travels as that row's code and is translated into the
// company's key; references between third parties travel as the other's NIT.
//
// The source is read in one read-only snapshot and the company is written in one
// transaction: an import that stops leaves the company as it was. A statement the company
// refuses is written to the warnings file (its text and the database's answer) and the
// import goes on; the rows left out are listed in the result.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace qor::db {
class Connection;
}

namespace qor {

struct ResultadoImportacionTerceros {
    // The source database is older than the company's layout of cities: nothing was done and
    // the caller's process stops too.
    bool detenido = false;
    int insertados = 0;
    int actualizados = 0;
    int fallidos = 0;       // statements refused, each written to the warnings file
    QStringList omitidos;   // rows left out, one line each: what and why
};

class ImportacionTerceros {
public:
    // vadicionar true adds the source's third parties that the company lacks; false updates
    // the company's third parties that the source also has. Source: IBCBDAnterior.
    static ResultadoImportacionTerceros ImportaTerceros(bool vadicionar);
    static ResultadoImportacionTerceros importarTerceros(db::Connection& origen, db::Connection& empresa,
                                                         bool vadicionar);
};

// The city codes of the city service, in force after a web login (TGlobalC.gtoken set and
// the list TGlobalC.QCiudane loaded): the web login installs them here; no value means the
// ordinary layout of cities (keys of CIUDANE).
void setServiceCityCodes(std::optional<QSet<QString>> codes);
const std::optional<QSet<QString>>& serviceCityCodes();

}  // namespace qor
