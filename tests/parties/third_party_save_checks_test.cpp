// The checks a third party passes before it is stored, run on a row of the dataset of third
// parties in insert with the screen's unbound controls given by name: the first refusal
// with its tab and control, the keys written into the row and the values prepared for the
// companion rows.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/third_party_save_checks.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartySaveChecksTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (2, 'ANA');");
        GlobalC().gusuario = "2";
        GlobalC().gnomusuario = "ANA";
        GlobalC().gadmin = false;
        ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T ORDER BY T.TERID");
        ds.open();
        ASSERT_TRUE(ds.append());
        fila("NIT", "800");
        fila("NITTRI", "800");
        fila("NOMBRE", "TERCERO 800");
        fila("CLIENTE", "S");
        fila("RESPONSABILIDADES", "R-99-PN");
        c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}};
        c.posiciones = {{"CBoxNaturaleza", 0}};
    }

    static void sql(const QString& script) { db::runSqlScript(DatosCAux().IBCBDActual, script); }
    static void fijar(const QString& clave, const QString& valor) { SettingsStore::GrabaVar(clave, valor); }
    void fila(const QString& campo, const db::Value& valor) { ds.field(campo).setValue(valor); }
    db::Value fila(const QString& campo) { return ds.field(campo).value(); }

    ResultadoGuardadoTercero revisar(ModoCiudades modo = ModoCiudades::Tabla)
    {
        return ThirdPartySaveChecks::revisar({ds, c, modo});
    }
    // The message of the refusal, empty when the chain passed.
    QString mensaje(ModoCiudades modo = ModoCiudades::Tabla)
    {
        const ResultadoGuardadoTercero r = revisar(modo);
        return r.rechazo ? r.rechazo->mensaje : QString();
    }
    static db::Value preparado(const ResultadoGuardadoTercero& r, const QString& columna)
    {
        const auto it = r.preparados.find(columna);
        return it == r.preparados.end() ? db::Value("<no preparado>") : it->second;
    }
    // The refusal as "message | tab | control", empty when the chain passed.
    static QString rechazo(const ResultadoGuardadoTercero& r)
    {
        return r.rechazo ? QStringList{r.rechazo->mensaje, r.rechazo->pestana, r.rechazo->control}.join(" | ") : QString();
    }
    static QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }

    data::Dataset& ds = DatosF().TTerceros;
    ControlesTercero c;
};

}  // namespace

TEST_F(ThirdPartySaveChecksTest, TheIdentificationNumberFollowsItsDocumentTypeUnlessAForeignOrUtilityCompany)
{
    const struct {
        const char* tipo;
        const char* nittri;
        const char* ajuste;  // setting turned on, if any
        const char* mensaje;
        ui::MessageKind clase = ui::MessageKind::Warning;
    } casos[] = {
        {"N", "860001-7", nullptr, ""},
        {"N", "860001-71", nullptr, "El nit debe tener solo un digito de verificación"},
        {"N", "860001-5", nullptr, "Digito de verificación es incorrecto", ui::MessageKind::Information},
        {"N", "860001", nullptr, "NIT no es correcto", ui::MessageKind::Information},
        {"C", "860001-7", nullptr, "Debe verificar el tipo de Documento. Esta asignando un Nit a una Cédula !!"},
        {"C", "860001-5", nullptr, "Digito de verificación es incorrecto", ui::MessageKind::Information},
        {"C", "1.234.567", nullptr, "El Nro. de Identificación debe ser sin puntos y numérico !!",
         ui::MessageKind::Information},
        {"C", "12A45", nullptr, "Debe asignar un Nro. de Identificación al Tercero válido !!"},
        {"C", "12[45", nullptr, "Debe asignar un Nro. de Identificación al Tercero válido !!"},
        {"C", "ANULA", nullptr, ""},
        {"C", "12 45", nullptr, ""},
        {"E", "X-12", nullptr, ""},
        {"C", "12A45", "GFCCONTROL", ""},
        {"N", "ABC-1.5", "GFACT_SERVPUB", ""},
    };
    for (const auto& k : casos) {
        fijar("GFCCONTROL", "N");
        fijar("GFACT_SERVPUB", "N");
        if (k.ajuste) fijar(k.ajuste, "S");
        fila("TIPODOCIDEN", k.tipo);
        fila("NITTRI", k.nittri);
        const ResultadoGuardadoTercero r = revisar();
        const QString caso = QString("%1 %2").arg(k.tipo, k.nittri);
        EXPECT_EQ(r.rechazo ? r.rechazo->mensaje : QString(), QString::fromUtf8(k.mensaje)) << caso.toStdString();
        if (!r.rechazo) continue;
        EXPECT_EQ(r.rechazo->tipo, k.clase) << caso.toStdString();
        EXPECT_EQ(r.rechazo->control, "DBNitTri");
        EXPECT_EQ(r.rechazo->pestana, "");
    }
}

TEST_F(ThirdPartySaveChecksTest, AnEmptyCityIsRefusedOnceWithTheCompanyCityProposedAndCity00TakesItSilently)
{
    sql("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE, DEPARTAMENTO) VALUES (5, '05001', 'MEDELLIN', 'ANTIOQUIA');"
        "INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CIUDANEID) VALUES ('EMP', '900', 'LA EMPRESA', 5);");

    // without the company's third party, "00" is a city like any other
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(fila("CIUDANEID").asInteger(), 1);

    fijar("GNITTEREMP", "EMP");
    c.textos["edciudad"] = "";
    ResultadoGuardadoTercero r = revisar();
    EXPECT_EQ(rechazo(r), "Debe asignar Ciudad al Tercero | Pagina1 | edciudad");
    EXPECT_EQ(r.mostrar["edciudad"], "05001");
    EXPECT_EQ(r.mostrar["lbnomciudad"], "MEDELLIN");
    EXPECT_EQ(fila("CIUDANEID").asInteger(), 5);
    EXPECT_EQ(fila("DEPARTAMENTO").asString(), "ANTIOQUIA");

    c.textos["edciudad"] = r.mostrar["edciudad"];
    EXPECT_EQ(mensaje(), "");

    fila("CIUDANEID", 1);
    c.textos["edciudad"] = "00";
    r = revisar();
    EXPECT_FALSE(r.rechazo);
    EXPECT_EQ(fila("CIUDANEID").asInteger(), 5);
    EXPECT_EQ(fila("CIUDAD").asString(), "MEDELLIN");

    c.textos["edciudad"] = "76001";
    EXPECT_EQ(mensaje(), "Ciudad  No. 76001 no existe");
    c.textos["edciudad"] = "00";
    fijar("GOBLICIUDAD", "S");
    EXPECT_EQ(mensaje(), "La Ciudad  es un dato Obligatorio");
}

TEST_F(ThirdPartySaveChecksTest, AUserBoundToAZoneNeedsXB4ToGiveAnotherOne)
{
    sql("INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (11, '01', 'NORTE');"
        "INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (12, '02', 'SUR');");
    fijar("GZONAANA", "01");
    c.textos["EdZona1"] = "02";
    EXPECT_EQ(rechazo(revisar()), "No tiene permiso de cambiar la Zona |  | ");

    c.textos["EdZona1"] = "01";
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(fila("ZONA1").asInteger(), 11);

    sql("INSERT INTO DEUSUARIOS (DEUSUID, USUID, CODIGO) VALUES (2, 2, 'XB4');");
    c.textos["EdZona1"] = "02";
    EXPECT_EQ(mensaje(), "");
    EXPECT_EQ(fila("ZONA1").asInteger(), 12);
    c.textos["EdZona1"] = "07";
    EXPECT_EQ(mensaje(), "Zona 1  No. 07 no existe");
    c.textos["EdZona1"] = " ";
    EXPECT_EQ(mensaje(), "Debe asignar una Zona al Tercero");
}

TEST_F(ThirdPartySaveChecksTest, ContactDataAndTheTypeOfThirdParty)
{
    fijar("GCHKOBLIMAILTER", "S");
    for (const char* email : {"@a.b", "a@b", ""}) {
        fila("EMAIL", email);
        EXPECT_EQ(rechazo(revisar()), "No es una Cuenta de Correo válida!! | Pagina2 | DBEmail") << email;
    }
    fila("EMAIL", "a@b.c");
    EXPECT_EQ(mensaje(), "");
    fijar("GCHKOBLIMAILTER", "N");
    fila("EMAIL", "a@b");
    EXPECT_EQ(mensaje(), "");

    fijar("GOBLIDIR", "S");
    EXPECT_EQ(mensaje(), "Debe digitar Dirección!!");
    fila("DIRECC1", "CALLE 1");
    EXPECT_EQ(mensaje(), "Debe digitar Teléfono!!");
    fila("TELEF1", "555");
    EXPECT_EQ(mensaje(), "");

    fila("CLIENTE", "N");
    fila("ENTIDADESTADO", "S");
    EXPECT_EQ(rechazo(revisar()), "Debe seleccionar el Tipo del Tercero | Pagina1 | DBCkCliente");

    fila("MESA", "S");
    fila("MOSTRADOR", "S");
    EXPECT_EQ(mensaje(), "El tercero no puede ser Tipo mostrador y mesa a la vez");
    fila("MESA", "N");
    EXPECT_EQ(mensaje(), "");
}

TEST_F(ThirdPartySaveChecksTest, SellerOneMustBeASellerWhenAskedAndRelatedCodesBecomeKeys)
{
    sql("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, VENDED) VALUES (40, 'V1', '901', 'NO VENDE', 'N');");
    c.textos["EdVendedor1"] = "V1";
    ResultadoGuardadoTercero r = revisar();
    EXPECT_FALSE(r.rechazo);
    EXPECT_EQ(preparado(r, "VENDEDOR1"), db::Value(40));
    EXPECT_EQ(preparado(r, "VENDEDOR2"), db::Value());

    fijar("VALTERCVEND", "S");
    EXPECT_EQ(rechazo(revisar()), "Tercero V1 no es Tipo Vendedor!!! | PagFact | EdVendedor1");

    c.textos.erase("EdVendedor1");
    c.textos["EdVendedor2"] = "V1";
    r = revisar();
    EXPECT_FALSE(r.rechazo);
    EXPECT_EQ(preparado(r, "VENDEDOR2"), db::Value(40));

    c.textos["EdCobrador"] = "ZZ";
    EXPECT_EQ(rechazo(revisar()), "Cobrador  No. ZZ no existe | PagCart | EdCobrador");
}

TEST_F(ThirdPartySaveChecksTest, FiscalResponsibilitiesAreCodesJoinedBySemicolonsAndAnEmptyOneGetsAProposal)
{
    sql("INSERT INTO RESPONSABILIDADFISCAL (RESPONSABILIDADID, CODIGO) VALUES (2, 'O-13');");
    const QString invalida = "Debe Registrar una Responsabilidad Fiscal Valida!!!, La Reponsabilidad Fiscal '%1' No Existe.";
    const struct {
        const char* texto;
        QString mensaje;
    } casos[] = {
        {"R-99-PN;O-13", ""},
        {"O-13", ""},
        {"R-99-PN; O-13", invalida.arg(" O-13")},
        {"R-99-PN;", invalida.arg("")},
        {"R-99-PN;;O-13", invalida.arg("")},
        {"X-1", invalida.arg("X-1")},
    };
    for (const auto& k : casos) {
        fila("RESPONSABILIDADES", k.texto);
        EXPECT_EQ(mensaje(), k.mensaje) << k.texto;
    }

    fila("RESPONSABILIDADES", "");
    EXPECT_EQ(rechazo(revisar()), "Debe Registrar Responsabilidad Fiscal  | Pagina1 | DBResponsabilidadFiscal");
    EXPECT_EQ(fila("RESPONSABILIDADES").asString(), "R-99-PN");
    EXPECT_EQ(mensaje(), "");
}

TEST_F(ThirdPartySaveChecksTest, NumbersAreReadOnceAndHandedOnTyped)
{
    const struct {
        const char* control;
        const char* texto;
        const char* mensaje;
        const char* columna;
        db::Value valor;
    } casos[] = {
        {"EdListaValArt", "0", "La Lista de Valores de Artículos debe ser un número entre 1 y 5", nullptr, {}},
        {"EdListaValArt", "6", "La Lista de Valores de Artículos debe ser un número entre 1 y 5", nullptr, {}},
        {"EdListaValArt", "A", "La Lista de Valores de Artículos debe ser un número entre 1 y 5", nullptr, {}},
        {"EdListaValArt", "05", "La Lista de Valores de Artículos debe ser un número entre 1 y 5", nullptr, {}},
        {"EdListaValArt", " 5 ", "", "LISTAVALART", "5"},
        {"EdListaValArt", "", "", "LISTAVALART", ""},
        {"EdCuotaMod", "1500.5", "", "CUOTAMOD", 1500.5},
        {"EdCuotaMod", "1,5", "Cuota Moderadora Inválida", nullptr, {}},
        {"EdCuotaMod", "", "", "CUOTAMOD", {}},
        {"Edplazo", "30", "", "MAXPLAZO", 30},
        {"Edplazo", "30.5", "Número de Dias de plazo inválido", nullptr, {}},
        {"EdSalario", "abc", "Salario No válido", nullptr, {}},
        {"Edaporte", "4", "", "APORTE", 4.0},
        {"EdPorcAnticipo", "x", "El Porcentaje de Anticipo no es válido", nullptr, {}},
    };
    for (const auto& k : casos) {
        c.textos[k.control] = k.texto;
        const ResultadoGuardadoTercero r = revisar();
        const std::string caso = std::string(k.control) + " '" + k.texto + "'";
        EXPECT_EQ(r.rechazo ? r.rechazo->mensaje : QString(), QString::fromUtf8(k.mensaje)) << caso;
        if (r.rechazo) {
            EXPECT_EQ(r.rechazo->control, k.control) << caso;
        }
        if (k.columna) {
            EXPECT_EQ(preparado(r, k.columna), k.valor) << caso;
        }
        c.textos.erase(k.control);
    }
}

TEST_F(ThirdPartySaveChecksTest, LicenceCategoryAndDriverDataCountOnlyWithTheTransportModule)
{
    const QString invalida = "La Categoria no es válida %1!!";
    const auto categoria = [&](const char* texto) {
        c.textos["edcategoria"] = texto;
        return mensaje();
    };
    fijar("GMODTRANS", "S");
    EXPECT_EQ(categoria("b1"), "");
    EXPECT_EQ(categoria("6"), "");
    EXPECT_EQ(categoria("7"), invalida.arg("7"));
    EXPECT_EQ(categoria("D"), invalida.arg("D"));
    EXPECT_EQ(categoria("B4"), invalida.arg("B4"));
    EXPECT_EQ(revisar().rechazo->pestana, "pagTransporte");

    fila("CONDUCTOR", "S");
    c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}, {"EdVencimiento", "  /  /    "}};
    EXPECT_EQ(mensaje(), "Debe asignar la Licencia al Tercero porque es conductor !!");
    c.textos["edlicencia"] = "L-1";
    EXPECT_EQ(mensaje(), "Debe asignar la Categoría de la Licencia al Tercero porque es conductor !!");
    c.textos["edcategoria"] = "c2";
    EXPECT_EQ(mensaje(), "Debe asignar el Vencimiento de la Licencia al Tercero porque es conductor !!");
    c.textos["EdVencimiento"] = "15/06/2027";
    const ResultadoGuardadoTercero r = revisar();
    EXPECT_FALSE(r.rechazo);
    EXPECT_EQ(preparado(r, "CATEGORIA"), db::Value("C2"));
    // the column keeps texts: the date is stored as typed
    EXPECT_EQ(preparado(r, "VENCIMIENT"), db::Value("15/06/2027"));

    c.textos["EdVencimiento"] = "31/02/2027";
    EXPECT_EQ(mensaje(), "La Fecha de vencimiento de licencia no es válida 31/02/2027!!");

    fijar("GMODTRANS", "N");
    c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}, {"edcategoria", "7"}};
    EXPECT_EQ(mensaje(), "");
}

TEST_F(ThirdPartySaveChecksTest, DatesAreCheckedAndAnUntouchedOneIsNullOrTheZeroDate)
{
    c.textos["DBFECSUSPEND"] = "05/  /    ";
    EXPECT_EQ(rechazo(revisar()), "La Fecha de Suspensión no es válida 05/  /    !! | PagServPub | DBFECSUSPEND");

    c.textos["DBFECSUSPEND"] = "  /  /    ";
    c.textos["DBNacih2"] = "07/08/2015";
    c.textos["DBFecIniCert"] = "  /  /    ";
    c.textos["DBFecFinCert"] = "01/02/2024";
    const ResultadoGuardadoTercero r = revisar();
    ASSERT_FALSE(r.rechazo);
    EXPECT_EQ(preparado(r, "FECSUSPEND"), db::Value());
    EXPECT_EQ(preparado(r, "FECHAINS"), db::Value());
    EXPECT_EQ(preparado(r, "FECNACH2"), db::Value(QDate(2015, 8, 7)));
    EXPECT_EQ(fila("FECINICERTIFICACION").asDate(), QDate(1899, 12, 30));
    EXPECT_EQ(fila("FECFINCERTIFICACION").asDate(), QDate(2024, 2, 1));

    c.textos["DBFecIniCert"] = "30/02/2024";
    EXPECT_EQ(mensaje(), "La Fecha de Ingreso No es valida!!");
}

TEST_F(ThirdPartySaveChecksTest, AccountsMarksAndTheKindOfLegalPerson)
{
    sql("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (70, '130505', 'CLIENTES');");
    // both class accounts are demanded before either is looked up
    c.marcas["ChkTerTipConSub"] = true;
    c.textos["EdClasDeudor"] = "999";
    EXPECT_EQ(rechazo(revisar()), "Si es un Tercero Tipo Clase Deudor Contributivo y Subsidiado Debe parametrizar las "
                                  "Cuentas Contributivo y Subsidiado!! | PagCont | EdClasDeudor");
    c.textos["EdClasDeudorSub"] = "130505";
    EXPECT_EQ(mensaje(), "La Cuenta 999 no Existe!!");

    c.marcas = {{"chkprivada", true}, {"chkmixta", true}, {"chkPublica", true}, {"ChkTerExento", true}};
    c.textos.erase("EdClasDeudor");
    c.posiciones["CboxExento"] = 3;
    c.posiciones["CmbTipEmp"] = 13;
    c.textos["Edctacli"] = "130505";
    const ResultadoGuardadoTercero r = revisar();
    ASSERT_FALSE(r.rechazo);
    EXPECT_EQ(fila("TIPNATJUR").asString(), "U");
    EXPECT_EQ(fila("TIPEMPRE").asString(), "13");
    EXPECT_EQ(fila("CTACLI").asInteger(), 70);
    EXPECT_EQ(fila("CTACLASDEUDORSUB").asInteger(), 70);
    EXPECT_EQ(preparado(r, "TEREXENTO"), db::Value("S"));
    EXPECT_EQ(preparado(r, "DESCRIPRENTA"), db::Value("3"));
    EXPECT_EQ(preparado(r, "REGSIMPLIF"), db::Value("N"));
    EXPECT_EQ(preparado(r, "REGIMEN"), db::Value(""));

    // an emptied account field clears its column; no kind ticked leaves the kind alone
    c.marcas.clear();
    c.textos.erase("Edctacli");
    EXPECT_EQ(mensaje(), "");
    EXPECT_TRUE(fila("CTACLI").isNull());
    EXPECT_EQ(fila("TIPNATJUR").asString(), "U");
}

TEST_F(ThirdPartySaveChecksTest, TheFirstRefusalEndsTheChainAndTheDatabaseIsUntouched)
{
    const QString terceros = uno("SELECT COUNT(*) FROM TERCEROS");
    c.textos["Edctacli"] = "999";        // step 18
    c.textos["EdListaValArt"] = "9";     // step 12, earlier
    c.textos["DBFECSUSPEND"] = "99/99";  // step 24, later
    EXPECT_EQ(rechazo(revisar()), "La Lista de Valores de Artículos debe ser un número entre 1 y 5 | PagFact | EdListaValArt");

    c.textos.erase("EdListaValArt");
    ResultadoGuardadoTercero r = revisar();
    EXPECT_EQ(rechazo(r), "La Cuenta 999 no Existe!! | PagCont | Edctacli");
    EXPECT_TRUE(r.preparados.empty());
    // what the steps before wrote stays in the row; nothing after the refusal was written
    EXPECT_EQ(fila("SINCRONIZADO").asString(), "N");
    EXPECT_EQ(fila("NATJURIDICA").asString(), "N");
    EXPECT_EQ(fila("ZONA1").asInteger(), 1);
    EXPECT_TRUE(r.columnasEscritas.contains("ZONA1"));
    EXPECT_FALSE(r.columnasEscritas.contains("CTACLI"));
    EXPECT_FALSE(r.columnasEscritas.contains("INACTIVO"));
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROSSELF"), "0");

    // a lookup the database cannot answer ends the save with its own error
    sql("DROP TABLE BARRIOIN;");
    c.textos.erase("Edctacli");
    c.textos["DBFECSUSPEND"] = "";
    c.textos["EdBarrio"] = "B1";
    EXPECT_THROW(revisar(), db::DbError);

    fila("NIT", "");
    r = revisar();
    EXPECT_EQ(rechazo(r), "Debe asignar un Código al Tercero |  | EdCampo1");
    EXPECT_TRUE(r.columnasEscritas.isEmpty());
}

TEST_F(ThirdPartySaveChecksTest, InPortalModeCitiesAreCodesOfTheServiceList)
{
    GlobalC().gtoken = "token";
    GlobalC().QCiudane = {{"05001", "MEDELLIN", "COLOMBIA", "ANTIOQUIA"}, {"00", "SIN CIUDAD", "COLOMBIA", ""}};
    fijar("GMODTRANS", "S");
    c.textos["edciudad"] = "05001";
    c.textos["EdCiudadLabora"] = "05001";
    c.textos["edciudadexp"] = "05001";
    const ResultadoGuardadoTercero r = revisar(ModoCiudades::Portal);
    EXPECT_FALSE(r.rechazo);
    EXPECT_EQ(fila("CODCIUDADAPI").asString(), "05001");
    EXPECT_EQ(fila("CODCIULABAPI").asString(), "05001");
    EXPECT_EQ(fila("CODCIUEXPAPI").asString(), "05001");
    EXPECT_TRUE(fila("CIUDANEID").isNull());
    EXPECT_TRUE(fila("CIUDADEXP").isNull());

    c.textos["edciudadexp"] = "11001";
    EXPECT_EQ(mensaje(ModoCiudades::Portal), "La Ciudad de Expedición de la Cédula 11001 no Existe!!");
    c.textos["edciudad"] = "11001";
    EXPECT_EQ(mensaje(ModoCiudades::Portal), "Ciudad  No. 11001 no existe");
    GlobalC().gtoken.clear();
    GlobalC().QCiudane.clear();
}
