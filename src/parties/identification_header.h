#pragma once
// The rules of the identification header of a third party that need no window: the
// identification number proposed from the code, when leaving the number verifies its
// check digit, and the split of a full name into its four parts.
//
//   IdentificationHeader::propuestaIdentificacion("N", "860001");   // "860001-7"
//   PartesNombre p = IdentificationHeader::dividirNombre("ANA MARIA PEREZ GOMEZ", false);

#include <QString>

namespace qor {

struct PartesNombre {
    QString nombre1;
    QString nombre2;
    QString apellido1;
    QString apellido2;
    bool vacias() const;
    // First name, second name, first surname, second surname joined by single blanks.
    QString unidas() const;
};

class IdentificationHeader {
public:
    // The number proposed from the code when "No. Identificación" is blank: for the type
    // "N" (NIT) the code with "-" and its check digit (a code that is not a whole number
    // within 32 bits unchanged), for any other type the code itself.
    static QString propuestaIdentificacion(const QString& letraTipo, const QString& codigo);
    // Whether leaving the number checks its digit: for NIT, and for a number holding "-"
    // of any type but "C.C. EXTRANJERIA", "NIT OTRO PAIS" and "PPT" (the screen skips it
    // with the control of fiscal sales or utility billing).
    static bool verificaDigito(const QString& letraTipo, const QString& numero);
    // The header's split of a full name at every blank (repeated blanks count too): with
    // surnames first the first pieces are the surnames; pieces after the fourth are dropped.
    static PartesNombre dividirNombre(const QString& nombre, bool apellidosPrimero);
    // The names dialog's split of a trimmed tax name: one piece the first name; two the
    // first name and first surname; three first name and both surnames; four or more first
    // name, second name, first surname, second surname.
    static PartesNombre dividirNombreTributario(const QString& texto);
    // The letter of a health user's document type ("CC", "NIT", "TI", "CE", "NU", "PE");
    // empty for any other.
    static QString letraTipoUsuarioSalud(const QString& tipoDoc);
};

}  // namespace qor
