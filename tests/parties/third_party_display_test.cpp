// The record display of a third party without a window: what each plain control shows
// from the row, its companion rows and the names of what it points to; a dangling
// reference names nothing but itself; the SARLAFT defaults without a companion row; the
// coded lists; the arrears notice.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/fiscal_responsibilities.h"
#include "parties/third_party_display.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartyDisplayTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        sql(R"(INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (51, 'Z51', 'NORTE');
               INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (61, 'C61', 'MAYORISTA');
               INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, ZONA1, CLASIFICAID) VALUES (70, '70', '70', 'ANA', 51, 61);
               INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (71, 'V71', 'V71', 'VENDEDORA');)");
    }
    void TearDown() override { GlobalC().gDiasmora = 0; }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s); }
    VistaTercero ver(int terid, const QDate& hoy = QDate(2026, 6, 15))
    {
        ds.close();
        ds.setSql(QStringLiteral("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T WHERE T.TERID = %1")
                      .arg(terid));
        ds.open();
        return ThirdPartyDisplay::Act_TerLookup(ds, ModoCiudades::Tabla, hoy);
    }
    data::Dataset& ds = DatosF().TTerceros;
};

}  // namespace

TEST_F(ThirdPartyDisplayTest, AnEmptyDatasetOnlyClearsAndNoCompanionRowShowsTheSarlaftDefaults)
{
    const VistaTercero vacia = ver(-1);
    EXPECT_FALSE(vacia.registro);
    EXPECT_TRUE(vacia.textos.empty() && vacia.posiciones.empty() && vacia.marcas.empty());

    const VistaTercero v = ver(70);
    ASSERT_TRUE(v.registro);
    for (const char* si : {"cmbViviendaPropio", "cmbrenta", "cmbRealizaMonedaExt", "cmbCtasMonedaExt"})
        EXPECT_EQ(v.posiciones.at(si), 1) << si;  // "NO"
    EXPECT_EQ(v.posiciones.at("cmbMessarlaft"), 5);  // June, the current month
    EXPECT_EQ(v.posiciones.at("cmbMoneda"), 0);
    EXPECT_EQ(v.textos.at("EdSalario"), "");
    EXPECT_FALSE(v.textos.contains("Edrutafoto"));  // the placeholders stay
    EXPECT_EQ(v.textos.at("EdZona1"), "Z51");
    EXPECT_EQ(v.textos.at("LbNomZona1"), "NORTE");
    EXPECT_FALSE(v.posiciones.contains("CmbTipCue"));
}

TEST_F(ThirdPartyDisplayTest, ADanglingSellerNamesNothingButLeavesTheOtherReferencesNamed)
{
    sql(R"(INSERT INTO TERCEROSSELF (TERID, VENDEDOR1, VENDEDOR2, EMPRESA, MONEDA, MESIF, RUTAFOTO)
             VALUES (70, 999, 71, '71', 'Dolares', '07', '/tmp/foto.JPG');)");
    const VistaTercero v = ver(70);
    EXPECT_EQ(v.textos.at("EdVendedor1"), "");
    EXPECT_EQ(v.textos.at("LbNomVendedor1"), "");
    EXPECT_EQ(v.textos.at("EdVendedor2"), "V71");
    EXPECT_EQ(v.textos.at("LbEmpresa"), "VENDEDORA");  // a key kept as text
    EXPECT_EQ(v.textos.at("LbNomZona1"), "NORTE");
    EXPECT_EQ(v.textos.at("EdClasificacion"), "C61");
    EXPECT_EQ(v.textos.at("LbNomClasificacion"), "MAYORISTA");
    EXPECT_EQ(v.posiciones.at("cmbMoneda"), 1);      // "Dolar"
    EXPECT_EQ(v.posiciones.at("cmbMessarlaft"), 6);  // "Julio"
    EXPECT_EQ(v.textos.at("Edrutafoto"), "/tmp/foto.JPG");
}

TEST_F(ThirdPartyDisplayTest, CodedListsShowTheirItemAndAValueThatIsNoNumberLeavesTheListAlone)
{
    sql(R"(UPDATE TERCEROS SET UBICACION = '3', CARACTERIZACION = '0', TIPOAFORO = NULL, TIPEMPRE = 'X',
             NIVELESCOLAR = '2', ETERRITORIAL = 'DI', NATJURIDICA = 'J', TIPNATJUR = 'M', TIPCUE = 'C' WHERE TERID = 70;)");
    const VistaTercero v = ver(70);
    EXPECT_FALSE(v.posiciones.contains("CmbTipEmp"));
    EXPECT_EQ(v.posiciones.at("cmbNivelEscolaridad"), 2);
    EXPECT_EQ(v.posiciones.at("CmbTipEnti"), 2);
    EXPECT_EQ(v.posiciones.at("CBoxNaturaleza"), 1);
    EXPECT_TRUE(v.marcas.at("chkmixta"));
    EXPECT_FALSE(v.marcas.at("chkprivada"));
    EXPECT_TRUE(v.visibles.at("chkPublica"));
    EXPECT_EQ(v.posiciones.at("CmbTipCue"), 1);
    const QStringList ubicacion = {"", "1- Rural", "2- Urbano", "3-Centro Poblado"};
    const QStringList caracterizacion = {"", "0- SI", "1- NO "};
    const QStringList aforo = {"", "1- No Tiene", "2- Ordinario", "3- Extraordinario", "4- Permanente"};
    EXPECT_EQ(ThirdPartyDisplay::posicionPorCodigo(ubicacion, v.codigosLista.at("cmbUbicacion")), 3);
    EXPECT_EQ(ThirdPartyDisplay::posicionPorCodigo(caracterizacion, v.codigosLista.at("cmbCaracterizacion")), 1);
    EXPECT_EQ(ThirdPartyDisplay::posicionPorCodigo(aforo, v.codigosLista.at("cmbTipoAforo")), 0);
    EXPECT_EQ(ThirdPartyDisplay::posicionPorCodigo(aforo, "9"), -1);
}

TEST_F(ThirdPartyDisplayTest, TheArrearsNoticeCountsFromTheEarliestPostedUnpaidDueDate)
{
    GlobalC().gDiasmora = 30;
    const QDate hoy(2026, 6, 15);
    struct Caso {
        const char* nombre;
        QDate vence;
        bool asentado;
        double saldo;
        QString aviso;
        bool restringido;
    };
    const Caso casos[] = {{"10 dias", hoy.addDays(-10), true, 100, "10 dias en mora", false},
                          {"30 dias", hoy.addDays(-30), true, 100, "30 dias en mora. RESTRINGIDO", true},
                          {"vence hoy", hoy, true, 100, "", false},
                          {"sin asentar", hoy.addDays(-40), false, 100, "", false},
                          {"sin saldo", hoy.addDays(-40), true, 0, "", false}};
    int id = 100;
    for (const Caso& c : casos) {
        sql("DELETE FROM DOCUMENTO WHERE TERID = 70;");
        sql(QStringLiteral("INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SUCID, TERID, FECVENCE, FECASENT, "
                           "SALDO) VALUES (%1, 'FV', '00', '%1', 1, 70, '%2', %3, %4);")
                .arg(id++)
                .arg(c.vence.toString("yyyy-MM-dd"))
                .arg(c.asentado ? "'2026-01-01'" : "NULL")
                .arg(c.saldo));
        const VistaTercero v = ver(70, hoy);
        EXPECT_EQ(v.aviso, c.aviso) << c.nombre;
        EXPECT_EQ(v.restringido, c.restringido) << c.nombre;
    }
}

TEST_F(ThirdPartyDisplayTest, AResponsibilityIsTickedOnlyByAWholePieceOfTheText)
{
    sql(R"(INSERT INTO RESPONSABILIDADFISCAL (RESPONSABILIDADID, CODIGO, DESCRIPCION) VALUES (2, 'O-13', 'Gran contribuyente');
           INSERT INTO RESPONSABILIDADFISCAL (RESPONSABILIDADID, CODIGO, DESCRIPCION) VALUES (3, 'R-99', 'Otra');)");
    std::vector<LineaResponsabilidad> l = FiscalResponsibilities::lineas("R-99-PN;O-13");
    ASSERT_EQ(l.size(), 3u);
    QStringList marcadas;
    for (const LineaResponsabilidad& r : l)
        if (r.marcada) marcadas << r.codigo;
    EXPECT_EQ(marcadas, QStringList({"O-13", "R-99-PN"}));
    EXPECT_EQ(l[0].texto, "O-13     Gran contribuyente                      ");
    EXPECT_EQ(FiscalResponsibilities::respuesta(l), "O-13;R-99-PN");
    for (LineaResponsabilidad& r : l) r.marcada = false;
    EXPECT_EQ(FiscalResponsibilities::respuesta(l), "");
}
