// The selection lists without their forms: what each form of Seleccionar hands to the
// selection form, the picker protocol around it, and the month-by-month balances that
// the list of a third party's accounts opens.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using data::FieldType;

namespace {

// Stands for the forms: keeps what it was shown and answers as the user would.
class FormasGrabadas : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion& lista) override
    {
        vistas.push_back(lista);
        exportaAlMostrar = GlobalC().gexporta;
        if (responder) GlobalC().gexporta = lista.tabla->field(lista.columnas.at(0).campo).asString();
    }
    void mostrarCuentasTercero(const ListaSeleccion& lista) override { vistas.push_back(lista); }

    std::vector<ListaSeleccion> vistas;
    QString exportaAlMostrar;
    bool responder = true;
};

class SelectionListsTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }

    std::shared_ptr<FormasGrabadas> formas = std::make_shared<FormasGrabadas>();
    struct Instalar {
        explicit Instalar(std::shared_ptr<SelectionForms> f) : antes(setSelectionForms(std::move(f))) {}
        ~Instalar() { setSelectionForms(antes); }
        std::shared_ptr<SelectionForms> antes;
    } instalar{formas};
};

QStringList campos(const ListaSeleccion& l)
{
    QStringList c;
    for (const ColumnaSeleccion& col : l.columnas) c << col.campo;
    return c;
}

}  // namespace

TEST_F(SelectionListsTest, TheListOverATableReadsItsColumnsAndAnswersTheFirst)
{
    TGlobalC& g = GlobalC();
    g.gexporta = "viejo";
    g.Seleccionar("tipocompr", "Comprobantes", "codcomp", "nombre", "", "Código", "Nombre", "");
    ASSERT_EQ(formas->vistas.size(), 1u);
    EXPECT_EQ(formas->exportaAlMostrar, "");  // the list over a table empties the answer first
    const ListaSeleccion& l = formas->vistas[0];
    EXPECT_EQ(l.tabla, &DatosC().QSeleccion);
    EXPECT_EQ(l.titulo, "Comprobantes");
    EXPECT_EQ(campos(l), QStringList({"codcomp", "nombre"}));  // an empty name ends the columns
    EXPECT_EQ(DatosC().QSeleccion.fieldCount(), 2);
    EXPECT_FALSE(g.gexporta.isEmpty());
    EXPECT_EQ(g.gexporta, DatosC().QSeleccion.field("CODCOMP").asString());

    // names that are not the table's never reach a statement
    EXPECT_THROW(g.Seleccionar("NOEXISTE", "x", "CODIGO", "", "", "Código", "", ""), db::DbError);
    EXPECT_THROW(g.Seleccionar("TIPOCOMPR", "x", "CODCOMP", "NOMBRE FROM TIPOCOMPR; --", "", "a", "b", ""), db::DbError);
    EXPECT_EQ(formas->vistas.size(), 1u);
}

TEST_F(SelectionListsTest, AmountsAndCountsOfTheFirstPositionsShowThousands)
{
    data::MemTable t;
    t.addField({.name = "ID", .type = FieldType::Integer, .displayFormat = "0000"});
    for (const char* n : {"VALOR", "CANT", "PRECIO", "F5", "F6", "F7", "F8", "F9"})
        t.addField({.name = n, .type = QByteArray(n) == "CANT" ? FieldType::Integer
                                      : QByteArray(n) == "PRECIO" ? FieldType::BCD
                                                                  : FieldType::Float});
    t.addField({.name = "NOMBRE", .type = FieldType::String, .size = 20});
    t.open();
    t.append();
    t.field("ID").setValue(7);
    t.post();

    TGlobalC& g = GlobalC();
    g.Seleccionar(t, "Lista", "ID", "VALOR", "", "Id", "Valor", "");
    auto formato = [&](const char* campo) { return t.field(campo).displayFormat(); };
    EXPECT_EQ(formato("ID"), "0000");  // the first position keeps its own format
    EXPECT_EQ(formato("VALOR"), "###,###,###,##0.00");
    EXPECT_EQ(formato("CANT"), "###,###,###,##0");
    EXPECT_EQ(formato("PRECIO"), "###,###,###,##0.00");
    EXPECT_EQ(formato("F5"), "");  // the three-column form formats positions 2 to 4
    t.edit();
    t.field("VALOR").setValue(1234567.5);
    t.post();
    EXPECT_EQ(t.field("VALOR").displayText(), "1,234,567.50");

    // more than five columns: the seven-column form, positions 2 to 8
    g.Seleccionar(t, "Lista", {{"ID", "Id", 40}, {"VALOR", "Valor", 80}, {"CANT", "Cant", 0}, {"PRECIO", "P", 0},
                               {"F5", "5", 0}, {"F6", "6", 0}, {"F7", "7", 0}, {"F8", "8", 0}});
    EXPECT_EQ(formato("F8"), "###,###,###,##0.00");
    EXPECT_EQ(formato("F9"), "");
    EXPECT_EQ(formas->vistas.back().columnas.size(), 7u);  // seven columns at most
    EXPECT_EQ(formas->vistas.back().columnas[0].ancho, 40);
}

TEST_F(SelectionListsTest, ThePickerProtocolReturnsTheAnswerAndLeavesNothingBehind)
{
    data::MemTable t;
    t.addField({.name = "CODIGO", .type = FieldType::String, .size = 5});
    t.open();
    t.append();
    t.field("CODIGO").setValue("A1");
    t.post();
    TGlobalC& g = GlobalC();
    g.gexporta = "de antes";
    EXPECT_EQ(g.SeleccionarCodigo(t, "Lista", {{"CODIGO", "Código"}}), std::optional<QString>("A1"));
    EXPECT_EQ(formas->exportaAlMostrar, "");
    EXPECT_EQ(g.gexporta, "");
    formas->responder = false;  // closed without choosing
    EXPECT_EQ(g.SeleccionarCodigo(t, "Lista", {{"CODIGO", "Código"}}), std::nullopt);
    EXPECT_EQ(g.gexporta, "");
}

TEST_F(SelectionListsTest, AccountBalancesOfAThirdPartyMonthByMonth)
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

    const std::optional<CuentaTercero> cuenta = g.AbrirSaldosCuenta("130505", 7);
    ASSERT_TRUE(cuenta);
    EXPECT_EQ(cuenta->pucid, 10);
    EXPECT_EQ(cuenta->codigo, "130505");
    EXPECT_EQ(cuenta->nombre, "CLIENTES");

    auto v = [](data::Dataset& ds, const char* campo) { return ds.field(campo).asFloat(); };
    data::Dataset& suc = DatosC().QSalCtaSuc;
    ASSERT_EQ(suc.recordCount(), 1);
    EXPECT_EQ(suc.field("CODIGO").asString(), "130505");
    const std::pair<const char*, double> sucursal[] = {
        {"TOTDB00", 1000}, {"TOTDB01", 200}, {"TOTCR01", 50},  {"TOTCR02", 70},     // 29 February counts in February
        {"TOTDB03", 0},    {"TOTDB04", 0},   {"TOTDB12", 5},   {"TOTCR12", 0},      // another branch, unposted, another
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
    ASSERT_TRUE(g.AbrirSaldosCuenta("110505", 7));
    EXPECT_TRUE(DatosC().QSalCtaSuc.isEmpty());
    EXPECT_FALSE(g.AbrirSaldosCuenta("", 7));
    EXPECT_FALSE(g.AbrirSaldosCuenta("999999", 7));
}
