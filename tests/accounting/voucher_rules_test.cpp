// The save rules of a voucher on plain values, without a screen: the header's period, its
// accounting lock and fiscal year, the IFRS adjustment's date, the line's account, book type, withholding,
// cost centre and areas, the balancing line, the numbering series and the internal notes.

#include <gtest/gtest.h>

#include "accounting/api/voucher_posting.h"
#include "accounting/voucher_records.h"
#include "accounting/voucher_rules.h"
#include "core/session/global_c.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;
using namespace qor::comprobantes;

namespace {

class VoucherRulesTest : public VoucherTest {
protected:
    Encabezado cabecera(const QDate& fecha, bool nuevo = true, const QString& tipo = "CC")
    {
        return Encabezado{tipo, "00", "000100", fecha, "00", "  nota  ", nuevo};
    }
    Linea asiento(const QString& cuenta, double valor, double niif = 0)
    {
        Linea l;
        l.cuenta = cuenta;
        l.nit = "900100";
        l.valor = valor;
        l.valorNiif = niif;
        l.areaEncabezado = 1;
        return l;
    }
    QString mensaje(const std::variant<Rechazo, LineaValida>& r)
    {
        return std::holds_alternative<Rechazo>(r) ? std::get<Rechazo>(r).mensaje : QString();
    }
};

}  // namespace

TEST_F(VoucherRulesTest, HeaderPeriodFollowsTheDateAndTheOpeningAndClosingPeriods)
{
    struct Caso {
        const char* actual;
        QDate fecha;
        bool nuevo;
        const char* tipo;
        const char* rechazo;  // empty: accepted
        const char* periodo;
        const char* bloqueo = "00";  // the branch's accounting lock
    } casos[] = {
        {"05", {2024, 5, 3}, true, "CC", "", "05"},
        {"05", {2024, 6, 3}, true, "CC", "Fecha no Corresponde al Periodo Actual", ""},
        {"05", {2024, 6, 3}, false, "CC", "", "06"},  // an existing voucher moves to June
        {"00", {2024, 1, 3}, true, "CC", "", "00"},
        {"13", {2024, 12, 3}, true, "CC", "", "13"},
        {"13", {2024, 11, 3}, true, "CC", "Fecha no Corresponde al Periodo Actual", ""},
        {"05", {2023, 5, 3}, true, "CC", "Fecha no Corresponde al Periodo Actual", ""},
        {"05", {2023, 5, 3}, false, "CC", "Fecha no Corresponde al Año Fiscal de la Empresa", ""},
        {"05", {2024, 5, 3}, true, "ZZ", "Tipo de Comprobante NO ES VALIDO!!!", ""},
        {"12", {2024, 6, 15}, true, "NF", "", "12"},  // moved to 31 December, period 12
        {"05", {2024, 5, 3}, true, "CC", "Periodo bloqueado. No puede grabar el comprobante!!!", "", "06"},
        {"05", {2024, 5, 3}, true, "CC", "", "05", "05"},  // the lock's own period is open
        {"00", {2024, 1, 3}, true, "CC", "Periodo bloqueado. No puede grabar el comprobante!!!", "", "01"},
        {"05", {2024, 3, 3}, false, "CC", "Periodo bloqueado. No puede grabar el comprobante!!!", "", "04"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.actual, k.fecha.toString(Qt::ISODate), k.tipo).toStdString());
        GlobalC().gperiodo = k.actual;
        GlobalC().gperbloq = k.bloqueo;
        const auto r = validarEncabezado(cabecera(k.fecha, k.nuevo, k.tipo));
        if (*k.rechazo) {
            ASSERT_TRUE(std::holds_alternative<Rechazo>(r));
            EXPECT_EQ(std::get<Rechazo>(r).mensaje, QString::fromUtf8(k.rechazo));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<EncabezadoValido>(r)) << std::get<Rechazo>(r).mensaje.toStdString();
        EXPECT_EQ(std::get<EncabezadoValido>(r).periodo, k.periodo);
        EXPECT_EQ(std::get<EncabezadoValido>(r).obs, "nota");
    }
}

TEST_F(VoucherRulesTest, AnIfrsAdjustmentIsSavedOnTheLastDayOfTheYearWithANotice)
{
    GlobalC().gperiodo = "06";
    const Guardado g = guardarEncabezado(Encabezado{"NF", "00", "7", QDate(2024, 6, 15), "00", "", true});
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(dialogs->shown().at(0).text,
              "El Comprobante es un Ajuste NIIF, debe tener Fecha de 31/12/2024. Se cambiara la Fecha.");
    EXPECT_EQ(uno(QStringLiteral("SELECT EXTRACT(DAY FROM FECHA) || '/' || EXTRACT(MONTH FROM FECHA) || ' ' || PERIODO "
                                 "FROM MOVI WHERE MOVID = %1").arg(g.id)),
              "31/12 12");
}

TEST_F(VoucherRulesTest, HeaderRequiresEachBoxInOrder)
{
    const struct {
        Encabezado e;
        const char* mensaje;
        const char* control;
    } casos[] = {
        {{"", "00", "1", {2024, 5, 1}, "00"}, "Debe asignar Tipo de Comprobante", "EdCodComp"},
        {{"CC", "", "1", {2024, 5, 1}, "00"}, "Debe asignar un Prefijo al Comprobante", "EdCodPrefijo"},
        {{"CC", "00", " ", {2024, 5, 1}, "00"}, "Debe asignar un Número al Comprobante", "EdCampo1"},
        {{"CC", "00", "1", {}, "00"}, "Debe asignar una Fecha al Comprobante", "EdFecha"},
        {{"CC", "00", "1", {2024, 5, 1}, ""}, "Debe asignar Area Administrativa", "EdAread"},
        {{"CC", "QQ", "1", {2024, 5, 1}, "00"}, "Prefijo de Comprobante NO ES VALIDO!!!", "EdCodPrefijo"},
        {{"CC", "00", "1", {2024, 5, 1}, "77"}, "Areas Administrativa NO EXISTE!!!", "EdAread"},
    };
    for (const auto& k : casos) {
        const auto r = validarEncabezado(k.e);
        ASSERT_TRUE(std::holds_alternative<Rechazo>(r)) << k.mensaje;
        EXPECT_EQ(std::get<Rechazo>(r).mensaje, k.mensaje);
        EXPECT_EQ(std::get<Rechazo>(r).control, k.control);
    }
}

TEST_F(VoucherRulesTest, LineAccountAndBookTypeAndWithholding)
{
    const struct {
        Linea l;
        const char* rechazo;
    } casos[] = {
        {asiento("", 1), "Debe asignar una Cuenta al Asiento"},
        {asiento("1105", 1), "la Cuenta del Asiento no es Auxiliar"},
        {asiento("1305.01", 1), "la Cuenta del Asiento esta Inacitva"},
        {asiento("1105.01", 50, 50), ""},          // both books
        {asiento("1110.01", 50, 10), "Cuenta solo Fiscal"},
        {asiento("1110.01", 50, 0), ""},
        {asiento("1120.01", 5, 10), "Cuenta solo NIIF"},
        {asiento("1120.01", 0, 10), ""},
        {asiento("1105.01", 1, -5), "El Valor no puede ser negativo!!!"},
        {asiento("1105.01", -5, 0), ""},           // moved to the other side when posted
        {asiento("1199.01", 1), "Código Contable NO EXISTE!!!"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.l.cuenta.toStdString());
        EXPECT_EQ(mensaje(validarLinea(k.l)), QString::fromUtf8(k.rechazo));
    }

    Linea sinTercero = asiento("1105.01", 1);
    sinTercero.nit.clear();
    EXPECT_EQ(mensaje(validarLinea(sinTercero)), "Debe asignar un Tercero al Asiento");
    Linea desconocido = asiento("1105.01", 1);
    desconocido.nit = "1";
    EXPECT_EQ(mensaje(validarLinea(desconocido)), "Tercero NO EXISTE!!!");

    Linea ret = asiento("2365.01", 10);
    ret.conRetencion = true;
    EXPECT_EQ(mensaje(validarLinea(ret)), "Debe Digitar la Base de la Retención");
    ret.base = "100";
    EXPECT_EQ(mensaje(validarLinea(ret)), "Debe Digitar Porcentaje de Retención");
    ret.porcentaje = "10";
    ret.conPorcentajeIva = true;
    EXPECT_EQ(mensaje(validarLinea(ret)), "Debe Digitar Porcentaje de IVA");
    Linea dian = asiento("2365.01", 10);  // the tax authority as third party needs neither
    dian.conRetencion = dian.conPorcentajeIva = true;
    dian.nit = "800900";
    EXPECT_EQ(mensaje(validarLinea(dian)), "");

    Linea ica = asiento("1105.01", 1);
    ica.ica = "ZZ";
    EXPECT_EQ(mensaje(validarLinea(ica)), "Código Retención de I.C.A NO EXISTE!!!");
    ica.ica = " ";
    ica.sinIva = true;
    const auto ok = validarLinea(ica);
    ASSERT_TRUE(std::holds_alternative<LineaValida>(ok));
    EXPECT_TRUE(std::get<LineaValida>(ok).tipoica2id.isNull());
    EXPECT_EQ(std::get<LineaValida>(ok).bsiniva, "S");
    EXPECT_EQ(std::get<LineaValida>(ok).areadid, 1);  // the header's area
}

TEST_F(VoucherRulesTest, CostCentreRangesOfExpenseAccounts)
{
    GlobalC().gmancen = true;
    const struct {
        const char* centro;
        const char* rechazo;
    } casos[] = {
        {"15", ""},
        {"35", ""},
        {"21", "Centro de costo 21 no válido para la cuenta 5105.01"},
        {"", "Debe asignar Centro de Costo al Asiento"},
        {"12", "Centro de Costo NO EXISTE!!!"},  // allowed by the list, unknown to the catalogue
    };
    for (const auto& k : casos) {
        Linea l = asiento("5105.01", 10);
        l.centro = k.centro;
        EXPECT_EQ(mensaje(validarLinea(l)), QString::fromUtf8(k.rechazo)) << k.centro;
    }
    Linea balance = asiento("1105.01", 10);  // balance accounts ignore the list
    balance.centro = "21";
    const auto r = validarLinea(balance);
    ASSERT_TRUE(std::holds_alternative<LineaValida>(r));
    EXPECT_EQ(*std::get<LineaValida>(r).cenid, 21);

    EXPECT_TRUE(VoucherPosting::validacentro("15", "5105.01"));
    EXPECT_FALSE(VoucherPosting::validacentro("21", "5105.01"));
    EXPECT_TRUE(VoucherPosting::validacentro("99", "1105.01"));  // no list
    // codes of digits compare as numbers: "100" does not lie between 10 and 20
    EXPECT_FALSE(VoucherPosting::validacentro("100", "5105.01"));
}

TEST_F(VoucherRulesTest, AreasPerAccountWithAndWithoutMultilevelAreas)
{
    TGlobalC& g = GlobalC();
    g.gAreaAdmMulNivel = true;
    const struct {
        const char* area;
        const char* rechazo;
        int areadid;
    } casos[] = {
        {"02", "", 2},
        {"0201", "", 3},
        {"03", "Area Administrativa No permitida para esta Cuenta ", 0},
        {"", "Debe asignar Area Administrativa al Asiento", 0},
        {"09", "Areas Administrativa NO EXISTE!!!", 0},
    };
    for (const auto& k : casos) {
        Linea l = asiento("4135.01", 10);
        l.area = k.area;
        const auto r = validarLinea(l);
        EXPECT_EQ(mensaje(r), k.rechazo) << k.area;
        if (!*k.rechazo) {
            EXPECT_EQ(std::get<LineaValida>(r).areadid, k.areadid);
        }
    }
    Linea cualquiera = asiento("1105.01", 10);  // an account without area takes any
    cualquiera.area = "03";
    EXPECT_EQ(mensaje(validarLinea(cualquiera)), "");

    g.gAreaAdmMulNivel = false;
    g.gmanarea = true;
    Linea otra = asiento("4135.01", 10);
    otra.areaEncabezado = 4;
    EXPECT_EQ(mensaje(validarLinea(otra)), "El Area Administrativa 03 no se permite para la Cuenta 4135.01");
    otra.areaEncabezado = 2;
    EXPECT_EQ(mensaje(validarLinea(otra)), "");
}

TEST_F(VoucherRulesTest, ANewLineOffersTheAmountThatBalances)
{
    const struct {
        double dif, difNiif;
        double valor, valorNiif;
        const char* lado;
    } casos[] = {
        {40, 40, 40, 40, "C"},   // debits 100, credits 60
        {-40, 0, 40, 0, "D"},
        {0, 0, 0, 0, "D"},
        {0, 7, 0, 7, "C"},       // local books balanced: the IFRS difference decides
        {0, -7, 0, 7, "D"},
    };
    for (const auto& k : casos) {
        const LineaQueCuadra l = lineaQueCuadra(k.dif, k.difNiif);
        EXPECT_DOUBLE_EQ(l.valor, k.valor);
        EXPECT_DOUBLE_EQ(l.valorNiif, k.valorNiif);
        EXPECT_EQ(l.tipocd, k.lado) << k.dif << " " << k.difNiif;
    }

    const int movid = comprobante("1");
    sql(QStringLiteral("UPDATE MOVI SET OBS = 'PAGO', DIFERENCIA = 40 WHERE MOVID = %1").arg(movid));
    LineaPropuesta p = lineaNueva(movid);
    EXPECT_EQ(p.obs, "PAGO");
    EXPECT_EQ(p.tipdocum, "CC");
    EXPECT_EQ(p.nrodocum, "001");
    EXPECT_EQ(p.valores.tipocd, "C");
    const int dmvid = linea(movid, 11, "D", 100);
    sql(QStringLiteral("UPDATE DEMOVI SET OBSTRA = 'CHEQUE\t1', TIPDOCUM = 'CH', NRODOCUM = '55' WHERE DMVID = %1").arg(dmvid));
    p = lineaNueva(movid, dmvid);
    EXPECT_EQ(p.obs, "CHEQUE1");
    EXPECT_EQ(p.tipdocum, "CH");
    EXPECT_EQ(p.nrodocum, "55");
}
