// What the voucher screen decides while a voucher is keyed in, on plain values: the new
// header's date and number, the navigators' refusals with the owner rule, the value boxes and
// panels an account opens, the withholding amount and the value that balances the voucher.

#include <gtest/gtest.h>

#include "accounting/voucher_entry_rules.h"

using namespace qor;
using namespace qor::comprobantes;

TEST(VoucherEntryRules, ANewVoucherInTheOpeningPeriodIsDatedFirstOfJanuaryAndFixed)
{
    const QDate hoy(2024, 3, 7);
    EXPECT_EQ(fechaNuevoComprobante("00", 2024, hoy).fecha, QDate(2024, 1, 1));
    EXPECT_FALSE(fechaNuevoComprobante("00", 2024, hoy).editable);
    EXPECT_EQ(fechaNuevoComprobante("13", 2024, hoy).fecha, hoy);  // the closing period proposes today
    EXPECT_TRUE(fechaNuevoComprobante("03", 2024, hoy).editable);
    EXPECT_EQ(fechaAjusteNiif(2024), QDate(2024, 12, 31));

    EXPECT_FALSE(proponeNumero("CE", false));
    EXPECT_TRUE(proponeNumero("CE", true));
    EXPECT_TRUE(proponeNumero("CC", false));
    EXPECT_TRUE(proponeNumero("NF ", false));
}

TEST(VoucherEntryRules, TheOwnerRuleLetsTheOwnerAdminAndAdministratorsThrough)
{
    EstadoComprobante e{"05", "05", false, "PEDRO", "ANA", false, true};
    const auto editar = [&] { return rechazoEncabezado(AccionNavegador::Editar, e); };
    ASSERT_TRUE(editar());
    EXPECT_EQ(editar()->mensaje, "Comprobante no corresponde al usuario.");
    EXPECT_TRUE(editar()->informacion);
    EXPECT_EQ(rechazoLinea(AccionNavegador::Insertar, e)->mensaje, "Comprobante no corresponde al usuario.");
    EXPECT_FALSE(rechazoEncabezado(AccionNavegador::Insertar, e));  // a new voucher has no owner yet

    e.usuario = "ADMIN";
    EXPECT_FALSE(editar());
    e.usuario = "ANA";
    e.administrador = true;
    EXPECT_FALSE(editar());
    e.administrador = false;
    e.usuarioComprobante = "  ";
    EXPECT_FALSE(editar());
    e.usuarioComprobante = "PEDRO";
    e.bloqueoPorUsuario = false;
    EXPECT_FALSE(editar());
}

TEST(VoucherEntryRules, LockedPeriodAndPostedVoucherComeFirstWithTheirOwnTexts)
{
    EstadoComprobante e{"03", "05", true, "PEDRO", "ANA", false, true, "04"};
    EXPECT_EQ(rechazoEncabezado(AccionNavegador::Insertar, e)->mensaje,
              "Periodo bloqueado. No puede insertar comprobantes!!!");
    EXPECT_EQ(rechazoEncabezado(AccionNavegador::Editar, e)->mensaje, "Comprobante Asentado. No se puede Modificar!!!");
    EXPECT_EQ(rechazoEncabezado(AccionNavegador::Eliminar, e)->mensaje, "Comprobante Asentado. No se puede Borrar!!!");
    EXPECT_EQ(rechazoLinea(AccionNavegador::Insertar, e)->mensaje,
              "Periodo bloqueado. No se pueden insertar Asientos!!!");
    EXPECT_EQ(rechazoLinea(AccionNavegador::Editar, e)->mensaje, "Comprobante Asentado. No puede Modificar Asiento!!!");
    EXPECT_EQ(rechazoLinea(AccionNavegador::Eliminar, e)->mensaje,
              "Comprobante Asentado. No se puede Borrar el Asiento!!!");
    EXPECT_FALSE(rechazoLinea(AccionNavegador::Eliminar, e)->informacion);
    e.periodo = "02";
    EXPECT_EQ(rechazoEncabezado(AccionNavegador::Editar, e)->mensaje,
              "Periodo bloqueado. No puede modificar el comprobante!!!");
    EXPECT_EQ(rechazoLinea(AccionNavegador::Eliminar, e)->mensaje, "Periodo bloqueado. No puede borrar el Asiento!!!");
}

TEST(VoucherEntryRules, TheBookTypeAndAnIfrsOnlyVoucherDecideTheValueBoxes)
{
    const struct {
        const char* tipoc;
        bool soloNiif, local, niif;
    } casos[] = {
        {"A", false, true, true}, {"F", false, true, false}, {"N", false, false, true},
        {"A", true, false, true}, {"F", true, false, true},
    };
    for (const auto& k : casos) {
        const CajasDeValor c = cajasDeValor(k.tipoc, k.soloNiif);
        EXPECT_EQ(c.local, k.local) << k.tipoc << k.soloNiif;
        EXPECT_EQ(c.niif, k.niif) << k.tipoc << k.soloNiif;
    }
}

TEST(VoucherEntryRules, TheAccountOpensItsWithholdingAndCostCentrePanels)
{
    const PanelesCuenta iva = panelesCuenta("I", "2367.01", false, true);
    EXPECT_TRUE(iva.retencion && iva.porcentajeIva && !iva.ica && !iva.cree);
    EXPECT_EQ(iva.etiquetaBase, "Vr. IVA");
    const PanelesCuenta ica = panelesCuenta("C", "2368.01", false, true);
    EXPECT_TRUE(ica.ica && !ica.porcentajeIva);
    EXPECT_EQ(ica.etiquetaPorcentaje, "Ica(xM)");
    EXPECT_EQ(ica.etiquetaBase, "Base");
    EXPECT_TRUE(panelesCuenta("E", "2365.05", false, true).cree);
    EXPECT_FALSE(panelesCuenta("", "1105.05", false, true).retencion);

    EXPECT_TRUE(panelesCuenta("", "5105.06", false, true).centro);
    EXPECT_FALSE(panelesCuenta("", "2205.01", false, true).centro);
    EXPECT_FALSE(panelesCuenta("", "5105.06", false, false).centro);  // no cost centres in use
    EXPECT_TRUE(panelesCuenta("", "2205.01", true, false).centro);    // GMANBALXCC: on every line
}

TEST(VoucherEntryRules, TheWithholdingIsBaseTimesRateRoundedByTheMode)
{
    EXPECT_DOUBLE_EQ(valorRetencion(1000000, 9.66, "C", false), 9660);  // ICA, per thousand
    EXPECT_DOUBLE_EQ(valorRetencion(1000000, 2.5, "R", false), 25000);
    EXPECT_DOUBLE_EQ(valorRetencion(1001, 2.5, "R", false), 25);        // 25.025
    EXPECT_DOUBLE_EQ(valorRetencion(1001, 2.5, "R", true), 25.03);      // cents, halves away from zero
    EXPECT_DOUBLE_EQ(valorRetencion(100, 2.5, "R", false), 2);          // 2.5: halves to the even peso
    EXPECT_DOUBLE_EQ(valorRetencion(140, 2.5, "R", false), 4);          // 3.5
    EXPECT_DOUBLE_EQ(valorRetencion(1000001, 9.66, "C", true), 9660.01);

    EXPECT_TRUE(terceroSinCalculo("800900 ", "800900", "811"));
    EXPECT_TRUE(terceroSinCalculo("811", "800900", "811"));
    EXPECT_FALSE(terceroSinCalculo("", "", ""));
    EXPECT_FALSE(terceroSinCalculo("900100", "800900", ""));
    EXPECT_DOUBLE_EQ(baseRetencionIva(190000, 15), 28500);
}

TEST(VoucherEntryRules, AnEmptyValueBalancesTheVoucher)
{
    // a new line (nothing before) in a voucher whose debits exceed credits by 1,500
    auto v = valorQueCuadra(1500, 0, "D");
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->valor, 1500);
    EXPECT_EQ(v->tipocd, "C");
    // credits above debits: a debit
    v = valorQueCuadra(-300, 0, "C");
    EXPECT_DOUBLE_EQ(v->valor, 300);
    EXPECT_EQ(v->tipocd, "D");
    // a debit line of 200 cleared in a voucher whose difference of 200 is that very line
    v = valorQueCuadra(200, 200, "D");
    EXPECT_DOUBLE_EQ(v->valor, 0);
    EXPECT_EQ(v->tipocd, "C");
    // a credit line of 50 edited while debits exceed credits by 100
    v = valorQueCuadra(100, 50, "C");
    EXPECT_DOUBLE_EQ(v->valor, 150);
    EXPECT_EQ(v->tipocd, "C");
    EXPECT_FALSE(valorQueCuadra(0.001, 0, "D"));
}
