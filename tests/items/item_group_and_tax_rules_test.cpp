// The save rules of the item groups, the accounting groups and the tax types on a fresh
// company database, with a stand-in for the screen whose edits they read: the stored group
// codes, the account and concept checks, the one-statement display of a row's codes, the
// rates, the kind of a tax type, and the ICA types' insertion and direct deletion.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/catalogue_account_columns.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class ItemGroupAndTaxRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (10, '2408', 'IVA POR PAGAR');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (11, '2408.01', 'IVA GENERADO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (12, '2412.01', 'INC POR PAGAR');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE) VALUES (20, 'VTA', 'VENTAS', 'I');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE) VALUES (21, 'PAG', 'PAGOS', 'E');
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    static void abrir(data::Dataset& ds, const QString& sql)
    {
        ds.close();
        ds.setSql(sql);
        ds.open();
    }
    // A post that must be refused with the message and the focus on the control.
    void rechazado(data::Dataset& ds, PantallaFalsa& p, const QString& mensaje, const QString& control)
    {
        dialogs->clear();
        p.enfocado.clear();
        EXPECT_FALSE(ds.post());
        EXPECT_EQ(dialogs->lastText(), mensaje);
        EXPECT_EQ(p.enfocado, control);
        EXPECT_NE(ds.state(), DatasetState::Browse);
    }

    TDatosI& d = DatosI();
};

}  // namespace

TEST_F(ItemGroupAndTaxRulesTest, GroupCodesAreStoredByLevelsUnderAnExistingParent)
{
    EXPECT_EQ(TDatosI::NCodigo("01"), "01.");
    EXPECT_EQ(TDatosI::NCodigo("01-02"), "01.02.");
    EXPECT_EQ(TDatosI::NCodigo("01.02.03"), "01.02.03");

    data::Dataset& ds = d.TGrupMat;
    PantallaFalsa p{ds};
    abrir(ds, "SELECT * FROM GrupMat order by codigo");
    auto nuevo = [&](const QString& codigo, const QString& margen) {
        if (ds.state() == DatasetState::Browse) ds.append();
        ds.field("CODIGO").setValue(codigo);
        ds.field("DESCRIP").setValue("GRUPO " + codigo);
        p.textos["DBPorUtil"] = margen;
    };
    nuevo("01.02.", "");
    rechazado(ds, p, "El Grupo Mayor : 01. No Existe", "EdCampo1");
    nuevo("01.0", "");
    rechazado(ds, p, "Grupo de Artículo Invalido", "EdCampo1");
    for (const char* margen : {"100.5", "-1"}) {
        nuevo("01", margen);
        rechazado(ds, p, "Debe asignar un Porcentaje de Utilidad válido", "DBPorUtil");
    }
    for (const auto& [tecleado, margen] : {std::pair{"01", "100"}, {"01-02", ""}, {"01.02.03", "0"}}) {
        nuevo(tecleado, margen);
        EXPECT_FALSE(ds.post());  // stored by the insert service
        EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    }
    EXPECT_EQ(uno("SELECT LIST(CODIGO, ' ') FROM (SELECT CODIGO FROM GRUPMAT ORDER BY 1)"), "00. 01. 01.02. 01.02.03");
    EXPECT_EQ(auditLines().filter("Insertar Grupo de Artículo No. 01.02.").size(), 2);

    abrir(ds, "SELECT * FROM GrupMat order by codigo");  // the insertions left the new row alone
    ASSERT_TRUE(ds.locate("CODIGO", "00."));
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar");
}

TEST_F(ItemGroupAndTaxRulesTest, AccountingGroupAccountsAndConceptsAreCheckedAndStoredAsKeys)
{
    data::Dataset& ds = d.TGCMat;
    PantallaFalsa p{ds};
    db::runSqlScript(c(), "UPDATE GCMAT SET AJUSTEDB = 11, AJUSTECR = 12 WHERE CODIGO = '00';");
    abrir(ds, "SELECT * FROM GCMat order by codigo");
    ASSERT_TRUE(ds.locate("CODIGO", "00"));
    ASSERT_TRUE(ds.edit());
    p.textos["EdCtaINCDb"] = "2408";
    rechazado(ds, p, "Cuenta del INC Db Debe ser Auxiliar", "EdCtaINCDb");
    p.textos["EdCtaINCDb"] = "";
    p.textos["EdVtaCr"] = "9999.01";
    rechazado(ds, p, "Cuenta de Ingresos no existe", "EdVtaCr");
    p.textos["EdVtaCr"] = "2408.01";
    p.textos["Edconexporta"] = "PAG";
    rechazado(ds, p, "EL Concepto de Devoluciones en Exportaciones debe ser de tipo Ingreso", "Edconexporta");
    p.textos["Edconexporta"] = "";
    p.textos["EdConcepImport"] = "VTA";
    rechazado(ds, p, "EL Concepto de Importaciones debe ser de tipo Egreso", "EdConcepImport");
    p.textos["EdConcepImport"] = "";
    p.textos["EdDescuentos"] = "  ";  // blanks count as a code everywhere but in the INC accounts
    rechazado(ds, p, "Cuenta de Descuento en ventas no existe", "EdDescuentos");
    p.textos["EdDescuentos"] = "";
    p.textos["EdCtaINC"] = "   ";
    p.textos["EdConventas"] = "PAG";  // either type
    p.textos["EdCtaINCDb"] = "2412.01";
    dialogs->clear();
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT VTACR || '/' || CONVENTAS || '/' || CTAINCDB || '/' || COALESCE(CTAINCCR, 'NULL') || '/' || "
                  "AJUSTEDB || '/' || AJUSTECR FROM GCMAT WHERE CODIGO = '00'"),
              "11/21/12/NULL/11/12");

    ASSERT_TRUE(ds.locate("CODIGO", "00"));
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar");
}

TEST_F(ItemGroupAndTaxRulesTest, TheCodesOfARowAreReadInOneStatement)
{
    // every account column of a group set, and a VAT type's ten accounts and its concept
    QStringList sets;
    for (const ColumnaCodificada& col : columnasGrupoContable())
        sets << col.columna + (col.clase == ClaseCodigo::Cuenta ? " = 11" : " = 20");
    db::runSqlScript(c(), "UPDATE GCMAT SET " + sets.join(", ") + " WHERE CODIGO = '00';");
    sets.clear();
    for (const ColumnaCodificada& col : columnasTipoIva())
        sets << col.columna + (col.clase == ClaseCodigo::Cuenta ? " = 10" : " = 20");
    db::runSqlScript(c(), "UPDATE TIPOIVA SET " + sets.join(", ") + " WHERE CODIGO = 'EXE';");

    const std::tuple<data::Dataset*, const char*, const char*, const char*, const std::vector<ColumnaCodificada>*>
        casos[] = {{&d.TGCMat, "SELECT * FROM GCMAT", "GCMAT", "GCMATID", &columnasGrupoContable()},
                   {&d.TTIva, "SELECT * FROM TIPOIVA WHERE CODIGO = 'EXE'", "TIPOIVA", "TIPOIVAID", &columnasTipoIva()}};
    for (const auto& [ds, sql, tabla, llave, columnas] : casos) {
        abrir(*ds, sql);
        int sentencias = 0;
        c().setMonitor([&](const QString&) { ++sentencias; });
        const auto leidos = leerCodigos(*ds, tabla, llave, *columnas);
        c().setMonitor({});
        EXPECT_EQ(sentencias, 1) << tabla;
        ASSERT_EQ(leidos.size(), columnas->size()) << tabla;
        for (const ColumnaCodificada& col : *columnas) {
            const CodigoMostrado& m = leidos.at(col.control);
            if (col.clase == ClaseCodigo::Concepto) {
                EXPECT_EQ(m.codigo + "/" + m.nombre, "VTA/VENTAS");
            } else {
                EXPECT_EQ(m.codigo, std::string_view(tabla) == "GCMAT" ? "2408.01" : "2408") << col.control.toStdString();
            }
        }
    }
}

TEST_F(ItemGroupAndTaxRulesTest, TaxTypeRatesAccountsAndKind)
{
    data::Dataset& ds = d.TTIva;
    PantallaFalsa p{ds};
    db::runSqlScript(c(), "INSERT INTO TIPOIVA (TIPOIVAID, CODIGO, PORCIVA, TIPO) VALUES (7, 'IC8', 8, 'C');");
    abrir(ds, "SELECT * FROM TipoIva order by codigo");
    ASSERT_TRUE(ds.append());
    ds.field("CODIGO").setValue("19");
    for (const char* malo : {"100.01", "-1", "abc"}) {
        p.textos["Porcentaje"] = malo;
        rechazado(ds, p, "Debe asignar un Porcentaje de Iva válido", "Porcentaje");
    }
    p.textos["Porcentaje"] = "100";
    p.textos["EdCtaBon"] = "   ";
    rechazado(ds, p, "Cuenta de Iva Bonificado no existe", "EdCtaBon");
    p.textos["EdCtaBon"] = "2408";  // a summary account is accepted here
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT CAST(PORCIVA AS INTEGER) || '/' || TIPO || '/' || CTAIVABONI FROM TIPOIVA WHERE CODIGO = '19'"), "100/I/10");
    EXPECT_EQ(p.refrescos, QStringList{"Act_CtasLookup"});

    abrir(ds, "SELECT * FROM TipoIva order by codigo");
    ASSERT_TRUE(ds.locate("CODIGO", "IC8"));
    ASSERT_TRUE(ds.edit());
    p.textos["Porcentaje"] = "0";
    p.textos["EdCtaBon"] = "";
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT CAST(PORCIVA AS INTEGER) || '/' || TIPO || '/' || COALESCE(CTAIVABONI, 'NULL') FROM TIPOIVA WHERE TIPOIVAID = 7"),
              "0/C/NULL");

    abrir(ds, "SELECT * FROM TipoIva order by codigo");
    ASSERT_TRUE(ds.locate("CODIGO", "EXE"));
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar.");
}

TEST_F(ItemGroupAndTaxRulesTest, WithholdingTypesRatesAccountsAndTheIcaInsertionAndDeletion)
{
    data::Dataset& ica = d.TTIca;
    data::Dataset& cree = d.TRetCree;
    PantallaFalsa p{{&ica, &cree}};
    abrir(ica, "SELECT * FROM TipoIca2 ORDER BY codica");
    abrir(cree, "SELECT * FROM TIPOCREE ORDER BY CODCREE");
    const std::tuple<data::Dataset*, const char*, const char*, const char*> tipos[] = {
        {&ica, "CODICA", "PORCICA", "Debe asignar un Porcentaje de Ica válido"},
        {&cree, "CODCREE", "PORCREE", "Debe asignar un Porcentaje de CREE válido"}};
    for (const auto& [ds, codigo, tasa, aviso] : tipos) {
        ASSERT_TRUE(ds->append());
        ds->field(codigo).setValue("01");
        ds->field("ACTIVIDAD").setValue("COMERCIO");
        for (double malo : {100.5, -1.0}) {
            ds->field(tasa).setValue(malo);
            rechazado(*ds, p, aviso, "DbPorcentaje");
        }
        ds->field(tasa).setValue(ds == &ica ? 100.0 : 0.0);
        p.textos["EdCtaICA"] = "";
        p.textos["edtCtaReteIcaP"] = "2412.01";  // only the payable account
        EXPECT_FALSE(ds->post());
        EXPECT_EQ(ds->state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    }
    EXPECT_EQ(ica.recordCount(), 1);  // read back though it has no purchase account
    EXPECT_EQ(ica.field("CTAICAP").asString(), "12");
    EXPECT_TRUE(ica.field("PUCID").isNull());
    EXPECT_EQ(auditLines().filter("Insertar Tipo de Ica 100%").size(), 1);

    // an account cleared is stored as NULL by the whole-row save
    ASSERT_TRUE(ica.edit());
    p.textos["edtCtaReteIcaP"] = "";
    p.textos["EdCtaICA"] = "2408";
    EXPECT_TRUE(ica.post());
    EXPECT_EQ(uno("SELECT PUCID || '/' || COALESCE(CTAICAP, 'NULL') FROM TIPOICA2 WHERE CODICA = '01'"), "10/NULL");
    EXPECT_EQ(auditLines().filter("Editar Tipo de Ica 01%").size(), 1);

    // a deletion the database refuses keeps the row and writes no text
    db::runSqlScript(c(), "CREATE TABLE USAICA (ID INTEGER NOT NULL PRIMARY KEY, "
                          "TIPOICA2ID INTEGER REFERENCES TIPOICA2 (TIPOICA2ID));");
    db::runSqlScript(c(), "INSERT INTO USAICA (ID, TIPOICA2ID) SELECT 1, TIPOICA2ID FROM TIPOICA2;");
    dialogs->answerYes();
    EXPECT_FALSE(ica.deleteRecord());
    EXPECT_TRUE(dialogs->lastText().startsWith("Ocurrió la siguiente advertencia al eliminar el Tipo de Rete Ica: "));
    EXPECT_GT(dialogs->lastText().size(), 70);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TIPOICA2"), "1");
    EXPECT_TRUE(auditLines().filter("Borrar Tipo de Rete Ica").isEmpty());

    db::runSqlScript(c(), "DELETE FROM USAICA;");
    dialogs->answerYes();
    EXPECT_FALSE(ica.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TIPOICA2"), "0");
    EXPECT_EQ(auditLines().filter("Borrar Tipo de Rete Ica 01").size(), 1);
}
