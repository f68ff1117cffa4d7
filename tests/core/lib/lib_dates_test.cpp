// Date helpers: month arithmetic, the texts of dates on paper and in SQL statements, the
// 12-hour time, quoted US dates and the server's date.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/lib/conversion_error.h"
#include "core/lib/lib.h"
#include "support/test_env.h"

using namespace qor;

namespace {

TEST(Fechas, DaysOfMonthsAndLeapYears)
{
    const int dias[] = {30, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 30};
    for (int mes = 0; mes <= 13; ++mes) EXPECT_EQ(TLib::DiasMes(mes), dias[mes]) << mes;
    EXPECT_EQ(TLib::DiasMes(-1), 30);

    EXPECT_EQ(TLib::FecUltDia(2, 2024), QDate(2024, 2, 29));
    EXPECT_EQ(TLib::FecUltDia(2, 2100), QDate(2100, 2, 28));
    EXPECT_EQ(TLib::FecUltDia(2, 2000), QDate(2000, 2, 29));
    EXPECT_EQ(TLib::FecUltDia(12, 2024), QDate(2024, 12, 31));
    EXPECT_EQ(TLib::FecPriDia(7, 2024), QDate(2024, 7, 1));
    EXPECT_THROW(TLib::FecPriDia(13, 2024), ConversionError);
    EXPECT_THROW(TLib::FecUltDia(0, 2024), ConversionError);
}

TEST(Fechas, WholeMonthsIgnoreDays)
{
    EXPECT_EQ(TLib::NMeses(QDate(2024, 1, 31), QDate(2024, 2, 1)), 1);
    EXPECT_EQ(TLib::NMeses(QDate(2024, 2, 1), QDate(2024, 1, 31)), -1);
    EXPECT_EQ(TLib::NMeses(QDate(2023, 11, 15), QDate(2025, 2, 1)), 15);
    EXPECT_EQ(TLib::NMeses(QDate(2024, 5, 1), QDate(2024, 5, 31)), 0);
}

TEST(Fechas, TextsOfDates)
{
    const QDate marzo5(2024, 3, 5);
    EXPECT_EQ(TLib::ArmarFecha(5, 3, 2024), "05/03/2024");
    EXPECT_EQ(TLib::ArmarFecha(15, 11, 999), "15/11/999");
    EXPECT_EQ(TLib::Fecha_mda(QDate(2024, 7, 7)), "07/07/2024");
    EXPECT_EQ(TLib::Fecha_mda(QDate(2024, 12, 1)), "12/01/2024");
    EXPECT_EQ(TLib::FechaLetras(marzo5), "Marzo 5 de 2024");
    EXPECT_EQ(TLib::FechaLetras2(marzo5), "5 de Marzo de 2024");
    EXPECT_EQ(TLib::Fecha_m3l(marzo5), "MAR-05/2024");
    EXPECT_EQ(TLib::Fecha_m3l(QDate(2024, 9, 30)), "SEP-30/2024");
    EXPECT_EQ(TLib::Dias(marzo5), 5);
    EXPECT_EQ(TLib::Meses(marzo5), 3);
    EXPECT_EQ(TLib::Anos(marzo5), 2024);
}

TEST(Fechas, PeriodAndWeekdayNames)
{
    EXPECT_EQ(TLib::MesLetras(0), "Inicial");
    EXPECT_EQ(TLib::MesLetras(1), "Enero");
    EXPECT_EQ(TLib::MesLetras(9), "Septiembre");
    EXPECT_EQ(TLib::MesLetras(12), "Diciembre");
    EXPECT_EQ(TLib::MesLetras(13), "Cierres");
    EXPECT_EQ(TLib::MesLetras(14), "");
    EXPECT_EQ(TLib::MesLetras(-1), "");

    const char* dias[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
    for (int i = 0; i < 7; ++i)  // 3 March 2024 was a Sunday
        EXPECT_EQ(TLib::DiasSemana(QDate(2024, 3, 3).addDays(i)), QString::fromLatin1(dias[i]));
}

TEST(Fechas, FormatLayouts)
{
    const QDate d(2024, 3, 5);
    EXPECT_EQ(TLib::FechaFormato(d, "1", "2"), "Marzo 5 de 2024");
    EXPECT_EQ(TLib::FechaFormato(d, "2", "2"), "MAR-05/2024");
    EXPECT_EQ(TLib::FechaFormato(d, "3", "2"), "05  03  2024");
    EXPECT_EQ(TLib::FechaFormato(d, "4", "2"), "05  03  24");
    EXPECT_EQ(TLib::FechaFormato(d, "4", "0"), "050324");
    EXPECT_EQ(TLib::FechaFormato(d, "5", "2"), "05 de Marzo de 2024");
    EXPECT_EQ(TLib::FechaFormato(d, "6", "2"), "");
    EXPECT_EQ(TLib::FechaFormato(d, "1", "x"), "Marzo 5 de 2024");  // the gap is read by 3 and 4 only
    EXPECT_THROW(TLib::FechaFormato(d, "x", "2"), ConversionError);
    EXPECT_THROW(TLib::FechaFormato(d, "3", "x"), ConversionError);
}

TEST(Fechas, TwelveHourTime)
{
    const std::pair<const char*, const char*> casos[] = {
        {"17:05:09", "05:05:09 p.m."}, {"12:30:00", "12:30:00 a.m."}, {"00:15:00", "00:15:00 a.m."},
        {"24:00:00", "12:00:00 p.m."}, {"13:00:00", "01:00:00 p.m."}, {"09:59:59", "09:59:59 a.m."},
    };
    for (const auto& [hora, esperado] : casos) EXPECT_EQ(TLib::FormatoHora(hora), QString::fromLatin1(esperado));
}

TEST(Fechas, QuotedUSDatesAreRewritten)
{
    EXPECT_EQ(TLib::ParseUSDate("12/31/2024"), QDate(2024, 12, 31));
    EXPECT_EQ(TLib::ParseUSDate("2/5/2024"), QDate(2024, 2, 5));
    EXPECT_THROW(TLib::ParseUSDate("31/12/2024"), ConversionError);
    EXPECT_THROW(TLib::ParseUSDate("ABC"), ConversionError);
    EXPECT_THROW(TLib::ParseUSDate("12/31/2024 10:00"), ConversionError);

    EXPECT_EQ(TLib::ReformatDates("SELECT * FROM T WHERE F >= '12/31/2024' AND N = 'ABC' AND G < '02/30/2024'",
                                  "dd/mm/yyyy"),
              "SELECT * FROM T WHERE F >= '31/12/2024' AND N = 'ABC' AND G < '02/30/2024'");
    EXPECT_EQ(TLib::ReformatDates("F BETWEEN '01/02/2024' AND '1/3/2024'", "yyyy-mm-dd"),
              "F BETWEEN '2024-01-02' AND '2024-01-03'");
    EXPECT_EQ(TLib::ReformatDates("it's '01/02/2024", "dd/mm/yyyy"), "it's '01/02/2024");
    EXPECT_EQ(TLib::ReformatDates("", "dd/mm/yyyy"), "");
}

TEST(Fechas, PresentValueOverTheYearsBetweenDates)
{
    const QDateTime inicio(QDate(2023, 1, 1), QTime(0, 0));
    EXPECT_NEAR(TLib::Vna_no_per(1000, 10, inicio.addDays(365), inicio), 1000 / 1.1, 1e-9);
    EXPECT_NEAR(TLib::Vna_no_per(1000, 10, inicio, inicio.addDays(730)), 1000 / 1.21, 1e-9);
    EXPECT_NEAR(TLib::Vna_no_per(1000, 10, inicio.addDays(182).addSecs(12 * 3600), inicio),
                1000 / std::pow(1.1, 0.5), 1e-9);
    EXPECT_DOUBLE_EQ(TLib::Vna_no_per(1000, 10, inicio, inicio), 1000);
}

class FechaServidorTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
};

TEST_F(FechaServidorTest, DateAndTimeComeFromTheServer)
{
    EXPECT_LE(std::abs(Lib().FechaServidor().daysTo(QDate::currentDate())), 1);
    EXPECT_TRUE(QRegularExpression("^([01][0-9]|2[0-3]):[0-5][0-9]$").match(Lib().horaServidor()).hasMatch())
        << Lib().horaServidor().toStdString();
}

}  // namespace
