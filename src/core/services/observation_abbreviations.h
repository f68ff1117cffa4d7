#pragma once
// Abbreviations of standard observations: a code written between points in a long text
// is replaced by its text from the catalogue of article observations (OBSART). The memo
// editor expands the abbreviation that ends the text; the table-edit form expands every
// abbreviation of each text typed into an editable column.

#include <QString>

namespace qor {

class ObservationAbbreviations {
public:
    // The text (trimmed, without line breaks) with its final ".CODE" (one to three
    // characters) expanded everywhere; empty when it ends with no known code.
    static QString InsObsRes(const QString& texto);
    // The text with every ".CODE." of a known code expanded.
    static QString InsObsResToda(const QString& texto);

private:
    // OBSERV of the code (upper-cased, trimmed); empty when absent or blank.
    static QString observacion(const QString& codigo);
};

}  // namespace qor
