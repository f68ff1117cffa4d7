// The identification header's rules without a window: the number proposed from the code,
// when the check digit is verified, and the two splits of a full name.

#include <gtest/gtest.h>

#include <QStringList>

#include "parties/identification_header.h"

using namespace qor;

TEST(IdentificationHeaderTest, TheNumberComesFromTheCodeWithItsDigitForNitOnly)
{
    EXPECT_EQ(IdentificationHeader::propuestaIdentificacion("N", "860001"), "860001-7");
    EXPECT_EQ(IdentificationHeader::propuestaIdentificacion("C", "860001"), "860001");
    // eleven digits do not fit 32 bits: copied unchanged
    EXPECT_EQ(IdentificationHeader::propuestaIdentificacion("N", "86000123456"), "86000123456");
    EXPECT_EQ(IdentificationHeader::propuestaIdentificacion("N", "ABC"), "ABC");
}

TEST(IdentificationHeaderTest, TheDigitIsVerifiedForNitAndForHyphenatedNumbersOfOtherTypes)
{
    EXPECT_TRUE(IdentificationHeader::verificaDigito("N", "860001"));
    EXPECT_FALSE(IdentificationHeader::verificaDigito("N", " "));
    EXPECT_TRUE(IdentificationHeader::verificaDigito("C", "860001-7"));
    EXPECT_FALSE(IdentificationHeader::verificaDigito("C", "860001"));
    for (const char* sinDigito : {"E", "O", "L"}) EXPECT_FALSE(IdentificationHeader::verificaDigito(sinDigito, "1-2"));
}

TEST(IdentificationHeaderTest, AFullNameSplitsAtEveryBlankInTheOrderOfTheSetting)
{
    struct Caso {
        const char* nombre;
        bool apellidosPrimero;
        PartesNombre partes;  // first name, second name, first surname, second surname
    };
    const Caso casos[] = {
        {"ANA MARIA PEREZ GOMEZ", false, {"ANA", "MARIA", "PEREZ", "GOMEZ"}},
        {"PEREZ GOMEZ ANA MARIA", true, {"ANA", "MARIA", "PEREZ", "GOMEZ"}},
        {"ANA  PEREZ", false, {"ANA", "", "PEREZ", ""}},  // two blanks count as two
        {"PEREZ  ANA", true, {"ANA", "", "PEREZ", ""}},
        {"ANA PEREZ", false, {"ANA", "", "PEREZ", ""}},
        {"PEREZ ANA", true, {"ANA", "", "PEREZ", ""}},
        {"ANA MARIA PEREZ", false, {"ANA", "MARIA", "PEREZ", ""}},
        {"PEREZ GOMEZ ANA", true, {"ANA", "", "PEREZ", "GOMEZ"}},
        {"ANA", false, {"ANA", "", "", ""}},
        {"PEREZ", true, {"", "", "PEREZ", ""}},
        {"A B C D E", false, {"A", "B", "C", "D"}},
    };
    for (const Caso& c : casos) {
        const PartesNombre p = IdentificationHeader::dividirNombre(c.nombre, c.apellidosPrimero);
        EXPECT_EQ(QStringList({p.nombre1, p.nombre2, p.apellido1, p.apellido2}),
                  QStringList({c.partes.nombre1, c.partes.nombre2, c.partes.apellido1, c.partes.apellido2}))
            << c.nombre << (c.apellidosPrimero ? " apellidos primero" : "");
    }
}

TEST(IdentificationHeaderTest, TheNamesDialogSplitsATaxNameByItsWords)
{
    const auto partes = [](const char* texto) {
        const PartesNombre p = IdentificationHeader::dividirNombreTributario(texto);
        return QStringList({p.nombre1, p.nombre2, p.apellido1, p.apellido2});
    };
    EXPECT_EQ(partes(" ANA "), QStringList({"ANA", "", "", ""}));
    EXPECT_EQ(partes("ANA PEREZ"), QStringList({"ANA", "", "PEREZ", ""}));
    EXPECT_EQ(partes("ANA PEREZ GOMEZ"), QStringList({"ANA", "", "PEREZ", "GOMEZ"}));
    EXPECT_EQ(partes("ANA MARIA PEREZ GOMEZ RUIZ"), QStringList({"ANA", "MARIA", "PEREZ", "GOMEZ"}));
    EXPECT_EQ((PartesNombre{"ANA", "", "PEREZ", "GOMEZ"}.unidas()), "ANA PEREZ GOMEZ");
}

TEST(IdentificationHeaderTest, AHealthUsersDocumentTypeGivesItsLetter)
{
    QStringList letras;
    for (const char* tipo : {"CC", "NIT", "TI", "CE", "NU", "PE", "PA", ""})
        letras << IdentificationHeader::letraTipoUsuarioSalud(tipo);
    EXPECT_EQ(letras, QStringList({"C", "N", "T", "E", "U", "P", "", ""}));
}
