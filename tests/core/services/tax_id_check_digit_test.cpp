// Check digits of the tax identification and of article bar codes.

#include <gtest/gtest.h>

#include "core/lib/conversion_error.h"
#include "core/services/tax_id_check_digit.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/scripted_dialog_service.h"

using namespace qor;

namespace {

TEST(DigitoVerificacion, TaxIdGetsItsModulusElevenDigit)
{
    const std::pair<const char*, const char*> casos[] = {
        {"1", "1-8"},       {"12", "12-9"},          {"123", "123-8"},      {"1234", "1234-1"},
        {"100", "100-9"},   {"0", "0-0"},            {"800197268", "800197268-4"},
        {"2147483647", "2147483647-2"},
        {"9999999999", "9999999999"},  // above 2147483647: unchanged
        {"12A", "12A"},     {"", ""},    {"-5", "-5"},  {"12 ", "12 "},
    };
    for (const auto& [nit, esperado] : casos)
        EXPECT_EQ(TaxIdCheckDigit::NITConDigitoVerificacion(nit), QString::fromLatin1(esperado)) << nit;
}

TEST(DigitoVerificacion, WrittenTaxIdsAreChecked)
{
    auto d = std::make_shared<ui::ScriptedDialogService>();
    ui::ScopedDialogService alcance(d);
    const std::tuple<const char*, bool, const char*> casos[] = {
        {"123-8", true, nullptr},
        {"800197268-4", true, nullptr},
        {"123-8 extra", true, nullptr},  // nothing after the digit is read
        {"123-7", false, "Digito de verificación es incorrecto"},
        {"123", false, "NIT no es correcto"},
        {"12A-3", false, "NIT no es correcto"},
        {"-3", false, "NIT no es correcto"},
        {"123-", false, "NIT no es correcto"},
        {"123-X", false, "NIT no es correcto"},
        {"1234567890123456-1", false, "NIT no es correcto"},  // beyond the fifteen weights
    };
    for (const auto& [nit, valido, mensaje] : casos) {
        d->clear();
        EXPECT_EQ(TaxIdCheckDigit::verificaDigitoVerif(nit), valido) << nit;
        if (mensaje) {
            ASSERT_EQ(d->shown().size(), 1u) << nit;
            EXPECT_EQ(d->shown()[0].text, QString::fromUtf8(mensaje));
            EXPECT_EQ(d->shown()[0].kind, ui::MessageKind::Information);
        } else {
            EXPECT_TRUE(d->shown().empty()) << nit;
        }
    }
}

TEST(DigitoVerificacion, BarCodeDigitOfTwelveDigits)
{
    EXPECT_EQ(TaxIdCheckDigit::CalDigitoVeri("000000000000"), "0");
    EXPECT_EQ(TaxIdCheckDigit::CalDigitoVeri("123456789012"), "8");
    EXPECT_EQ(TaxIdCheckDigit::CalDigitoVeri("770123456789"), "7");
    EXPECT_THROW(TaxIdCheckDigit::CalDigitoVeri("12345678901"), ConversionError);
    EXPECT_THROW(TaxIdCheckDigit::CalDigitoVeri("12345678901A"), ConversionError);
}

}  // namespace
