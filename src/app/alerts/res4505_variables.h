#pragma once
// The variables of the Resolution 4505 record (specific protection and early detection),
// numbered 14 to 118 as in the resolution, each stored in a column of USUARES4505 and of the
// service templates CONTPROGSER4505.

#include <span>

namespace qor {

enum class VariableKind {
    Code,   // a small whole number of the resolution's list; a template value other than "-1" sets it
    Date,   // a date; "S" in a template sets it to the date of the service
    Value,  // a measurement, count or habilitation code: never set from a template
};

struct Variable4505 {
    int number;
    const char* column;
    VariableKind kind;
    const char* newRecord;   // value of a record that does not start from a previous one (dates yyyy-mm-dd)
    const char* malePatient; // written over it after every new record of a male patient; null: kept
};

std::span<const Variable4505> variables4505();

}  // namespace qor
