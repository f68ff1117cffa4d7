// The month-by-month balances of an account for one third party, as the list of a third
// party's accounts opens them.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "accounting/third_party_accounts.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;

namespace {

class ThirdPartyAccountsTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
};

}  // namespace

TEST_F(ThirdPartyAccountsTest, AccountBalancesOfAThirdPartyMonthByMonth)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::runSqlScript(c, R"(
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (10, '130505', 'CLIENTES', 'S');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (11, '110505', 'CAJA', 'N');
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (1, '1', '2024-01-01', '00', '2024-01-01', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (2, '2', '2024-01-15', '01', '2024-01-15', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (3, '3', '2024-02-29 18:30', '02', '2024-03-01', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (4, '4', '2024-03-01', '03', '2024-03-01', 2);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (5, '5', '2024-12-31', '12', '2024-12-31', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (6, '6', '2024-12-31', '13', '2024-12-31', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (7, '7', '2024-04-10', '04', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (8, '8', '2024-04-10', '04', '2024-04-10', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (9, '9', '2023-12-31', '12', '2023-12-31', 1);
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (7, '7', '7', 'TERCERO 7');
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (8, '8', '8', 'TERCERO 8');
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (1, 1, 10, 7, 'D', 1000);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (2, 2, 10, 7, 'D', 200);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (3, 2, 10, 7, 'C', 50);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (4, 3, 10, 7, 'C', 70);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (5, 4, 10, 7, 'D', 30);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (6, 5, 10, 7, 'D', 5);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (7, 6, 10, 7, 'C', 1000);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (8, 7, 10, 7, 'D', 999);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (9, 8, 10, 8, 'D', 888);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (10, 9, 10, 7, 'D', 777);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (11, 2, 11, 7, 'D', 5);
    )");
    TGlobalC& g = GlobalC();
    g.ganofis = "2024";
    g.gsucursal = 1;

    const std::optional<CuentaTercero> cuenta = ThirdPartyAccounts::AbrirSaldosCuenta("130505", 7);
    ASSERT_TRUE(cuenta);
    EXPECT_EQ(cuenta->pucid, 10);
    EXPECT_EQ(cuenta->codigo, "130505");
    EXPECT_EQ(cuenta->nombre, "CLIENTES");

    auto v = [](data::Dataset& ds, const char* campo) { return ds.field(campo).asFloat(); };
    data::Dataset& suc = DatosC().QSalCtaSuc;
    ASSERT_EQ(suc.recordCount(), 1);
    EXPECT_EQ(suc.field("CODIGO").asString(), "130505");
    const std::pair<const char*, double> sucursal[] = {
        {"TOTDB00", 1000}, {"TOTDB01", 200},  {"TOTCR01", 50},   {"TOTCR02", 70},  // 29 February counts in February
        {"TOTDB03", 0},    {"TOTDB04", 0},    {"TOTDB12", 5},    {"TOTCR12", 0},   // another branch, unposted, another
        {"TOTCR13", 1000}, {"SALDO00", 1000}, {"SALDO01", 1150}, {"SALDO02", 1080},  // third party: none counts
        {"SALDO11", 1080}, {"SALDO12", 1085}, {"SALDO13", 85},
    };
    for (const auto& [campo, esperado] : sucursal) EXPECT_DOUBLE_EQ(v(suc, campo), esperado) << campo;
    data::Dataset& tot = DatosC().QSalCtaTot;
    ASSERT_EQ(tot.recordCount(), 1);
    EXPECT_DOUBLE_EQ(v(tot, "TOTDB03"), 30);
    EXPECT_DOUBLE_EQ(v(tot, "SALDO03"), 1110);
    EXPECT_DOUBLE_EQ(v(tot, "SALDO13"), 115);

    // an account without third parties shows no balance; no code, no account
    ASSERT_TRUE(ThirdPartyAccounts::AbrirSaldosCuenta("110505", 7));
    EXPECT_TRUE(DatosC().QSalCtaSuc.isEmpty());
    EXPECT_FALSE(ThirdPartyAccounts::AbrirSaldosCuenta("", 7));
    EXPECT_FALSE(ThirdPartyAccounts::AbrirSaldosCuenta("999999", 7));
}
