#pragma once
// The fixed rows that the structure upgrade seeds into reference catalogues: countries,
// medicine types, packaging units, customs sub-headings and headings, and the health
// reference tables of the service records.

#include <span>

namespace qor {

struct CodeDescription {
    const char* code;
    const char* description;
};

struct CountryRow {
    const char* code;     // ISO 3166-1 two-letter code
    const char* name;     // Spanish name in capitals
    const char* numeric;  // ISO 3166-1 numeric code (CODSISPRO)
};

struct PackagingRow {
    const char* code;
    const char* description;
    int typeWhenUpdated;
    int typeWhenInserted;
    double emptyWeight;
};

struct SubheadingRow {
    const char* code;
    const char* description;
    const char* chapter;
    const char* heading;
};

struct HeadingRow {
    const char* code;
    const char* description;
    const char* subheading;  // code of the sub-heading of heading "10"
};

struct HealthReferenceTable {
    const char* table;  // a name of the program, never of a user
    std::span<const CodeDescription> rows;
};

std::span<const CountryRow> countryRows();
std::span<const PackagingRow> packagingRows();
std::span<const SubheadingRow> subheadingRows();
std::span<const HeadingRow> headingRows();
std::span<const CodeDescription> medicineTypeRows();
std::span<const HealthReferenceTable> healthReferenceTables();

}  // namespace qor
