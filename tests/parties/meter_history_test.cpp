// The meter history asked by the save of an edited third party: only in utility mode and
// only when the meter number or its box changed, handed the new meter, written in the
// save's unit of work with its audit line after the commit; a cancel still saves.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/meter_history.h"
#include "parties/third_party_store.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class MeterHistoryTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        GlobalC().gServPub = true;
        db::runSqlScript(DatosCAux().IBCBDActual,
                         "INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO, DESCRIPCION) VALUES (7, '01', 'DANADO');");
        ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T ORDER BY T.TERID");
        ds.open();
        c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}};
        c.posiciones = {{"CBoxNaturaleza", 0}, {"cmbMessarlaft", 0}};
        MeterHistory::gancho() = [this](const CambioMedidor& cambio) -> std::optional<RegistroMedidor> {
            pedidos.push_back(cambio);
            if (!respuesta) return std::nullopt;
            return RegistroMedidor{QDate(2026, 6, 1), 7, "01"};
        };
    }
    void TearDown() override { MeterHistory::gancho() = {}; }

    static QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }
    bool guardar() { return ThirdPartyStore::guardar({ds, c}, &antes).guardado; }

    // A new subscriber with a meter, stored; then in edit.
    void suscriptor()
    {
        ASSERT_TRUE(ds.append());
        for (const auto& [columna, valor] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"NIT", "900"}, {"NITTRI", "900"}, {"NOMBRE", "SUSCRIPTOR"}, {"CLIENTE", "S"}, {"PROVEED", "N"},
                 {"RESPONSABILIDADES", "R-99-PN"}, {"MEDIDOR", "M-1"}, {"SN_MEDIDOR", "S"}, {"MARCA", "ACME"},
                 {"DIAMETRO", "1/2"}})
            ds.field(columna).setValue(QString::fromLatin1(valor));
        ASSERT_TRUE(guardar());
        EXPECT_TRUE(pedidos.empty());  // a new subscriber is asked nothing
        ASSERT_TRUE(ds.locate("NIT", "900"));
        antes = ThirdPartyChangeAudit::tomarFoto(ds);
        ASSERT_TRUE(ds.edit());
    }

    data::Dataset& ds = DatosF().TTerceros;
    ControlesTercero c;
    FotoTercero antes;
    std::vector<CambioMedidor> pedidos;
    bool respuesta = true;
};

TEST_F(MeterHistoryTest, AChangedMeterHandsTheNewOneAndIsWrittenWithTheSave)
{
    suscriptor();
    ds.field("MEDIDOR").setValue("M-2");
    ds.field("MARCA").setValue("OTRA");
    ASSERT_TRUE(guardar());
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].medidor, "M-2");
    EXPECT_EQ(pedidos[0].marca, "OTRA");
    EXPECT_EQ(pedidos[0].diametro, "1/2");
    EXPECT_EQ(pedidos[0].terid, ds.field("TERID").asInteger());
    EXPECT_EQ(uno("SELECT FECHA || '|' || MEDIDOR || '|' || MARCA || '|' || DIAMETRO || '|' || MOTIVODEVID FROM HISTOMEDIDOR"),
              "2026-06-01|M-2|OTRA|1/2|7");
    EXPECT_EQ(uno("SELECT MEDIDOR FROM TERCEROS WHERE NIT = '900'"), "M-2");
    EXPECT_TRUE(auditLines().join('\n').contains("01/06/2026 Registra Historial de Medidor por Motivo: 01 a Tercero: 900"));
}

TEST_F(MeterHistoryTest, OnlyTheBoxChangedAlsoAsksAndAnEmptiedMeterIsRecordedEmpty)
{
    suscriptor();
    ds.field("SN_MEDIDOR").setValue("N");
    ds.field("MEDIDOR").setValue("");
    ASSERT_TRUE(guardar());
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(uno("SELECT COALESCE(MEDIDOR, 'NULO') FROM HISTOMEDIDOR"), "");
}

TEST_F(MeterHistoryTest, ABrandOnlyChangeOrUtilityModeOffAsksNothing)
{
    suscriptor();
    ds.field("MARCA").setValue("OTRA");
    ds.field("DIAMETRO").setValue("1");
    ASSERT_TRUE(guardar());
    ASSERT_TRUE(ds.edit());
    GlobalC().gServPub = false;
    antes = ThirdPartyChangeAudit::tomarFoto(ds);
    ds.field("MEDIDOR").setValue("M-9");
    ASSERT_TRUE(guardar());
    EXPECT_TRUE(pedidos.empty());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOMEDIDOR"), "0");
    EXPECT_EQ(uno("SELECT MEDIDOR FROM TERCEROS WHERE NIT = '900'"), "M-9");
}

TEST_F(MeterHistoryTest, ACancelledDialogWritesNoRowAndTheSaveGoesOn)
{
    suscriptor();
    respuesta = false;
    ds.field("MEDIDOR").setValue("M-3");
    ASSERT_TRUE(guardar());
    EXPECT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM HISTOMEDIDOR"), "0");
    EXPECT_EQ(uno("SELECT MEDIDOR FROM TERCEROS WHERE NIT = '900'"), "M-3");
}

}  // namespace
