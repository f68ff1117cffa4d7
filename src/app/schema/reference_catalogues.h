#pragma once
// Seeding of the reference catalogues that upgrade sets fill with the program's fixed rows
// (reference_catalogue_rows.h). Each catalogue is written in one transaction with bound
// values, and can run on every upgrade: a row is looked up by its code and inserted only
// when missing, or updated when present, as each catalogue says. A row the database
// refuses is undone alone and reported in the result; the other rows are kept.

#include <QString>
#include <QStringList>
#include <functional>

namespace qor::db {
class Connection;
}

namespace qor {

struct HealthReferenceTable;

struct SeedResult {
    int inserted = 0;
    int updated = 0;
    QStringList failures;  // one text per refused row
};

// Countries, medicine types and packaging units.
class TGlobalIAux {
public:
    // Packaging units (EMPAQ): description, empty weight and type updated when the code
    // exists, the row inserted otherwise.
    static SeedResult actualizarempaque(db::Connection& c);
    // Countries (PAIS): the numeric code updated when the code exists (the name is kept),
    // the row inserted otherwise. The name column is widened first.
    static SeedResult actualizarPaises(db::Connection& c);
    // Medicine types (TIPOMEDICAMENTOSIST), its table created when missing; descriptions
    // updated.
    static SeedResult actualizarBDHospitalAux2(db::Connection& c);
    // One health reference table: missing codes inserted, present rows left as they are.
    static SeedResult seedHealthReferenceTable(db::Connection& c, const HealthReferenceTable& table);
};

// Customs tariff sub-headings and headings: rows inserted when missing, never changed.
class TGlobalIAux4 {
public:
    static SeedResult actualizarSubpartida(db::Connection& c);
    // A heading whose sub-heading (of heading "10") does not exist is skipped silently.
    static SeedResult actualizarArancel(db::Connection& c);
};

// The health-procedure classification (CUPSSIST) belongs to the health catalogue; its
// owner installs the seeding here. Until then the hospital upgrade seeds nothing there.
using CupsSeeding = std::function<void(db::Connection&)>;
void setCupsSeeding(CupsSeeding seeding);
void actualizarBDCUPS(db::Connection& c);

}  // namespace qor
