#pragma once
// The extension record of an account (PLANCUENTASSELF, one row per account): its
// depreciation and amortisation accounts and cost centres, useful lives, salvage and
// residual values, closing accounts, the administrative area and the third party paid,
// and the concepts kept on the account itself (DIAN, IFRS, SARLAFT). The chart-of-accounts
// screen holds these as codes typed in unbound fields; here they are checked, turned into
// keys and written, and read back as codes and names for the screen.

#include <QString>
#include <optional>
#include <variant>

#include "platform/db/value.h"

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

// The fields of the screen the save rules read and refocus.
enum class CampoPlan {
    Codigo,
    Nombre,
    ManejaTerceros,
    DepDB,
    DepDBCC,
    DepCR,
    DepCRCC,
    CtaCRNiif,
    VidaUtil,
    NiifVida,
    SalvaLocal,
    SalvaNiif,
    CierreDB,
    CierreCR,
    ConcDian,       // of an auxiliary account
    ConcDianMayor,  // of a major account
    ConceptoNiif,
    ConceSarlaft,
    Area,
    TerPago,
};

// What the unbound fields hold, as typed.
struct CamposExtension {
    QString depDB, depDBCC, depCR, depCRCC, ctaCRNiif;
    QString vidaUtil, niifVida, salvaLocal, salvaNiif;
    QString cierreDB, cierreCR;
    QString concDian, concDianMayor, conceptoNiif, conceSarlaft;
    QString area, terPago;
    bool retenciones = false;
};

// A refused save: the message, the field to focus and whether the depreciation page is
// to be shown for it.
struct RechazoCuenta {
    QString mensaje;
    CampoPlan campo = CampoPlan::Codigo;
    bool paginaDepreciacion = false;
};

// The keys and numbers the fields stand for (NULL where a field is empty).
struct ExtensionCuenta {
    db::Value depdb, depdbcc, depcr, depcrcc, depcrniif;
    db::Value vidautil, niifvidautil, salvlocal, salvniif;
    db::Value cierrecost, cierrecr, areadid, terpagoid;
    // Columns of the account itself.
    db::Value concdianid, conceptoniifid, concisarlaftid;
    bool tocaConceptoNiif = false;  // auxiliary accounts only: majors keep theirs
};

// Checks the fields in the order of the save rule and resolves them. codigo is the
// account's code as typed; auxiliar tells which DIAN field counts; manejaAreas whether the
// company works with administrative areas (else the area is NULL).
std::variant<ExtensionCuenta, RechazoCuenta> resolverExtension(db::Connection& c, const CamposExtension& campos,
                                                               const QString& codigo, bool auxiliar,
                                                               bool manejaAreas);

// Writes the account's extension row inside tr: inserted with only PUCID when missing,
// then every column the screen edits. The inflation-adjustment columns, which no screen
// shows, keep what they hold. A row another workstation keeps locked through every retry
// is a DbError.
void grabarExtension(db::Connection& c, db::Transaction& tr, int pucid, const ExtensionCuenta& e);

// What the screen shows of an account's extension and concepts: codes and names.
struct VistaExtension {
    QString depDB, nomDepDB, depCR, nomDepCR, ctaCRNiif, nomCtaCRNiif;
    QString depDBCC, nomDepDBCC, depCRCC, nomDepCRCC;
    QString vidaUtil, niifVida, salvaLocal, salvaNiif;
    QString area, nomArea, terPago, nomTerPago;
    QString cierreDB, cierreCR;
    QString concDian, nomConcDian;  // the DIAN concept (of the auxiliary or of the major account)
    QString conceSarlaft, nomConceSarlaft;
    QString conceptoNiif, nomConceptoNiif;  // auxiliary accounts only
};
VistaExtension leerExtension(db::Connection& c, int pucid, const db::Value& concdianid,
                             const db::Value& concisarlaftid, const db::Value& conceptoniifid, bool auxiliar);

// A number typed in a field (blanks around it allowed, "," or "." as the decimal point);
// nullopt for a text that is not one. An empty text is NULL.
std::optional<db::Value> numeroDigitado(const QString& texto);

}  // namespace qor
