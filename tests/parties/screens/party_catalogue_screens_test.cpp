// The catalogue screens third parties point to, driven offscreen: the shared search, filter
// and picker of each screen; then the rules of each one (accent-free city names,
// occupations found inside the description and kept while a third party holds them,
// system rows, the country of a city, route lists, visit days of deleted zones, zone
// accounts and the coded lists of classifications).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "items/api/datos_i.h"
#include "parties/screens/cities_screen.h"
#include "parties/screens/classifications_screen.h"
#include "parties/screens/communication_companies_screen.h"
#include "parties/screens/countries_screen.h"
#include "parties/screens/occupations_screen.h"
#include "parties/screens/routes_screen.h"
#include "parties/screens/zone_visit_days_screen.h"
#include "parties/screens/zones_screen.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

const char* const kFilas = R"(
    INSERT INTO PAIS (PAISID, CODIGO, NOMBRE) VALUES (1, 'CO', 'COLOMBIA');
    INSERT INTO PAIS (PAISID, CODIGO, NOMBRE) VALUES (2, 'VE', 'VENEZUELA');
    INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE, PAISID) VALUES (2, '11001', 'Bogotá', 1);
    INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE, PAISID) VALUES (3, 'CO', 'CORDOBA', 1);
    INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (2, 'N', 'NORTE');
    INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (3, 'S', 'SUR');
    INSERT INTO RUTAS (RUTASID, CODIGO, NOMBRE, DIASEMANA, MES, FRECUENCIA) VALUES (1, 'R1', 'RUTA NORTE', 1, 2, 3);
    INSERT INTO RUTAS (RUTASID, CODIGO, NOMBRE, DIASEMANA, MES, FRECUENCIA) VALUES (2, 'R2', 'RUTA SUR', -1, -1, -1);
    INSERT INTO OCUPACION (OCUPID, CODIGO, DESCRIPCION, SEXO) VALUES (2, '10', 'TECNICO ELECTRICISTA', 'M');
    INSERT INTO OCUPACION (OCUPID, CODIGO, DESCRIPCION, SEXO) VALUES (3, '11', 'AUXILIAR TECNICO', 'F');
    INSERT INTO OCUPACION (OCUPID, CODIGO, DESCRIPCION, SEXO) VALUES (4, '12', 'MEDICO', 'A');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, VENDED, OCUPID) VALUES (10, 'V1', 'V1', 'VENDEDOR UNO', 'S', 2);
    INSERT INTO ZONAVENDIA (ZONAVENDIAID, ZONAID, VENDEDORID, DIASEMANA) VALUES (1, 2, 10, 1);
    INSERT INTO ZONAVENDIA (ZONAVENDIAID, ZONAID, VENDEDORID, DIASEMANA) VALUES (2, 3, 10, 2);
    INSERT INTO ZONAVENDIA (ZONAVENDIAID, ZONAID, VENDEDORID, DIASEMANA) VALUES (3, 99, 10, 3);
    INSERT INTO EMPCOMUNICA (EMPCOMUNICAID, CODIGO, NOMBRE, TELEFONO) VALUES (2, 'CL', 'CLARO', '555');
    INSERT INTO EMPCOMUNICA (EMPCOMUNICAID, CODIGO, NOMBRE, TELEFONO) VALUES (3, 'MV', 'MOVISTAR', '777');
    INSERT INTO CODSERPUB (CODSERPUBID, CODIGO, NOMBRE) VALUES (1, 'SUI1', 'ACUEDUCTO RESIDENCIAL');
    INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE, CODSERPUBID) VALUES (2, 'R1', 'RESIDENCIAL UNO', 1);
    INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE, COD_CLASEUSO) VALUES (3, 'C7', 'COMERCIAL SIETE', '7');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (500, '1105', 'CAJA');
    ALTER SEQUENCE CIUDANEID_GEN RESTART WITH 100;
    ALTER SEQUENCE ZONAID_GEN RESTART WITH 100;
    ALTER SEQUENCE RUTASID_GEN RESTART WITH 100;
    ALTER SEQUENCE ZONAVENDIAID_GEN RESTART WITH 100;
    ALTER SEQUENCE OCUPID_GEN RESTART WITH 100;
)";

class PartyCatalogueTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, kFilas);
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    template <typename F>
    F& abrir()
    {
        F& f = Screens::get<F>();
        mostrar(f);
        return f;
    }
    static void buscar(TfrmMaestra& f, const QString& texto)
    {
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
};

// --- The shared pattern, screen by screen -------------------------------------------------

struct Pantalla {
    const char* nombre;
    std::function<CatalogoTerceros&()> abrir;
    std::function<data::Dataset&()> datos;
    int filas;                 // every row listed
    const char* separador;     // of the filter
    const char* porSegunda;    // searched by the second column
    int halladasPorSegunda;
    const char* noEncontrado;  // the screen's message
};

template <typename F>
std::function<CatalogoTerceros&()> abridor()
{
    return [] () -> CatalogoTerceros& {
        F& f = Screens::get<F>();
        mostrar(f);
        return f;
    };
}

class CatalogueSearchTest : public PartyCatalogueTest, public ::testing::WithParamInterface<Pantalla> {};

TEST_P(CatalogueSearchTest, SearchesFilterByTheChosenColumnAndThePickerAnswersWithTab)
{
    const Pantalla& p = GetParam();
    CatalogoTerceros& f = p.abrir();
    data::Dataset& ds = p.datos();
    const QString primera = f.declaracion().busquedas[0].campo;
    const QString segunda = f.declaracion().busquedas[1].campo;
    const QString sep = QString::fromLatin1(p.separador);

    tecla(f.DBGdDatos, Qt::Key_F5);
    buscar(f, "*");
    EXPECT_EQ(ds.recordCount(), p.filas);
    EXPECT_EQ(f.filtro(), primera + sep + "*");
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: " + primera + sep + "*");

    tecla(f.DBGdDatos, Qt::Key_F6);
    buscar(f, QString::fromUtf8(p.porSegunda));
    EXPECT_EQ(ds.recordCount(), p.halladasPorSegunda);
    const QString filtro = segunda + sep + QString::fromUtf8(p.porSegunda);
    EXPECT_EQ(f.filtro(), filtro);

    buscar(f, "QQQ");
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(p.noEncontrado));
    EXPECT_EQ(ds.recordCount(), p.halladasPorSegunda);  // the list and filter shown before
    EXPECT_EQ(f.filtro(), filtro);

    f.btnListaClick();
    f.btnListaClick();
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado " + filtro);

    GlobalC().gexporta.clear();
    const QString respuesta = ds.field(f.declaracion().campoRespuesta).asString();
    ASSERT_FALSE(respuesta.isEmpty());
    tecla(f.DBGdDatos, Qt::Key_Tab);
    EXPECT_EQ(GlobalC().gexporta, respuesta);
    EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, CatalogueSearchTest,
    ::testing::Values(
        Pantalla{"Paises", abridor<TPais>(), [] () -> data::Dataset& { return DatosI().TPais; }, 2, "=", "VEN", 1,
                 "Pais no Encontrado!!!"},
        Pantalla{"Ciudades", abridor<TCiudane>(), [] () -> data::Dataset& { return DatosF().TCiudane; }, 3, "=",
                 "BOGOTA", 1, "Ciudad no Encontrada!!!"},
        Pantalla{"Zonas", abridor<TZonas>(), [] () -> data::Dataset& { return DatosI().TZonas; }, 3, "=", "NOR", 1,
                 "Zona no Encontrada!!!"},
        Pantalla{"Rutas", abridor<TRutas>(), [] () -> data::Dataset& { return DatosI().TRutas; }, 2, " = ",
                 "RUTA S", 1, "Ruta no Encontrada!!"},
        Pantalla{"ZonaVenDia", abridor<TZonaVenDia>(), [] () -> data::Dataset& { return DatosI().TZonavendia; }, 2,
                 " = ", "SUR", 1, "Zona, vendedor y dia no Encontrada!!"},
        Pantalla{"Ocupaciones", abridor<TOcupacion>(), [] () -> data::Dataset& { return DatosI().TOcupacion; }, 4, "=",
                 "TECNICO", 2, "Ocupacion no Encontrado!!!"},
        Pantalla{"EmpresasComunicaciones", abridor<TEmpComunica>(),
                 [] () -> data::Dataset& { return DatosI().TEmpComunica; }, 3, "=", "MOV", 1,
                 "Empresa de Comunicaciones no Encontrada!!!"},
        Pantalla{"Clasificaciones", abridor<TClasificacion>(),
                 [] () -> data::Dataset& { return DatosI().TClasifica; }, 3, "=", "COM", 1,
                 "Clasificación de Tercero no Encontrada!!!"}),
    [](const ::testing::TestParamInfo<Pantalla>& i) { return std::string(i.param.nombre); });

// --- Rules of each screen -------------------------------------------------------------------

TEST_F(PartyCatalogueTest, SystemRowsAreNotDeletedAndKeepTheirCodes)
{
    struct Caso {
        std::function<CatalogoTerceros&()> abrir;
        std::function<data::Dataset&()> datos;
        const char* codigo;
        const char* aviso;
    };
    const Caso casos[] = {
        {abridor<TZonas>(), [] () -> data::Dataset& { return DatosI().TZonas; }, "00",
         "Registro de Sistema. No se puede Borrar"},
        {abridor<TCiudane>(), [] () -> data::Dataset& { return DatosF().TCiudane; }, "00",
         "Registro de Sistema. No se puede Borrar"},
        {abridor<TPais>(), [] () -> data::Dataset& { return DatosI().TPais; }, "CO",
         "Registro de Sistema. No se puede Borrar"},
        {abridor<TOcupacion>(), [] () -> data::Dataset& { return DatosI().TOcupacion; }, "00",
         "Registro de Sistema. No se puede Editar ni Borrar"},
        {abridor<TEmpComunica>(), [] () -> data::Dataset& { return DatosI().TEmpComunica; }, "00",
         "Registro de Sistema. No se puede Borrar"},
        {abridor<TClasificacion>(), [] () -> data::Dataset& { return DatosI().TClasifica; }, "00",
         "Registro de Sistema. No se puede Borrar"},
    };
    for (const Caso& c : casos) {
        CatalogoTerceros& f = c.abrir();
        data::Dataset& ds = c.datos();
        const int antes = ds.recordCount();
        ASSERT_TRUE(ds.locate("CODIGO", QString::fromLatin1(c.codigo))) << f.objectName().toStdString();
        f.DBNavigator->press(NavButton::Delete);
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(c.aviso)) << f.objectName().toStdString();
        EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Information);
        EXPECT_EQ(ds.recordCount(), antes);
        f.close();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PAIS WHERE CODIGO = 'CO'"), "1");

    // the city "CO" keeps its code on an edit; its name may change
    TCiudane& c = abrir<TCiudane>();
    ASSERT_TRUE(DatosF().TCiudane.locate("CODIGO", QString("CO")));
    c.btnListaClick();
    EXPECT_EQ(c.edpais->text(), "CO");
    EXPECT_EQ(c.lbnompais->text(), "COLOMBIA");
    c.DBNavigator->press(NavButton::Edit);
    EXPECT_TRUE(c.EdCampo1->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), c.DBDescripcion);
    DatosF().TCiudane.field("NOMBRE").setValue(QString("CORDOBA NUEVA"));
    c.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT TRIM(NOMBRE) FROM CIUDANE WHERE CODIGO = 'CO'"), "CORDOBA NUEVA");
    c.DBNavigator->press(NavButton::Refresh);
    EXPECT_FALSE(c.EdCampo1->isReadOnly());
}

TEST_F(PartyCatalogueTest, ACityNeedsAnExistingCountry)
{
    TCiudane& f = abrir<TCiudane>();
    data::Dataset& ds = DatosF().TCiudane;
    f.DBNavigator->press(NavButton::Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    ds.field("CODIGO").setValue(QString("76001"));
    ds.field("NOMBRE").setValue(QString("CALI"));
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Debe asignar el Pais de la Ciudad");
    EXPECT_EQ(QApplication::focusWidget(), f.edpais);
    f.edpais->setText("XX");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "El Pais XX no existe");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CIUDANE WHERE CODIGO = '76001'"), "0");
    f.edpais->setText("CO");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT PAISID FROM CIUDANE WHERE CODIGO = '76001'"), "1");
}

TEST_F(PartyCatalogueTest, AnOccupationHeldByAThirdPartyStaysAndANewOneIsForBothSexes)
{
    TOcupacion& f = abrir<TOcupacion>();
    data::Dataset& ds = DatosI().TOcupacion;
    EXPECT_EQ(f.cboxBuscar->currentText(), "Descripción");
    ASSERT_TRUE(ds.locate("CODIGO", QString("10")));
    f.DBNavigator->press(NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Ocupacion tiene movimiento. No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM OCUPACION WHERE CODIGO = '10'"), "1");
    EXPECT_TRUE(ds.locate("CODIGO", QString("10")));

    ASSERT_TRUE(ds.locate("CODIGO", QString("12")));
    f.DBNavigator->press(NavButton::Delete);  // deleted without a question
    EXPECT_EQ(uno("SELECT COUNT(*) FROM OCUPACION WHERE CODIGO = '12'"), "0");

    f.DBNavigator->press(NavButton::Insert);
    EXPECT_TRUE(f.Cmbsexo->isEnabled());
    ds.field("CODIGO").setValue(QString("20"));
    ds.field("DESCRIPCION").setValue(QString("INGENIERO"));
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT SEXO FROM OCUPACION WHERE CODIGO = '20'"), "A");
}

TEST_F(PartyCatalogueTest, RoutesStoreThePositionsOfTheirLists)
{
    TRutas& f = abrir<TRutas>();
    struct Caso {
        const char* codigo;
        int mes;  // the position chosen (-1: none)
        const char* guardado;
    };
    for (const Caso& c : {Caso{"R3", -1, "-1"}, Caso{"R4", 0, "0"}, Caso{"R5", 12, "12"}}) {
        f.DBNavigator->press(NavButton::Insert);
        DatosI().TRutas.field("CODIGO").setValue(QString::fromLatin1(c.codigo));
        DatosI().TRutas.field("NOMBRE").setValue(QString("RUTA"));
        f.CmbMes->setCurrentIndex(c.mes);
        f.DBNavigator->press(NavButton::Post);
        EXPECT_EQ(uno(QStringLiteral("SELECT MES FROM RUTAS WHERE CODIGO = '%1'").arg(c.codigo)), c.guardado);
    }
    EXPECT_EQ(f.CmbMes->itemText(12), "DICIEMBRE");

    buscar(f, "R1");
    f.btnListaClick();
    EXPECT_EQ(f.CmbDiaSemana->currentText(), "LUNES");
    EXPECT_EQ(f.CmbMes->currentText(), "FEBRERO");
    EXPECT_EQ(f.CmbFrecuencia->currentText(), "3 VECES AL MES");
}

TEST_F(PartyCatalogueTest, VisitDaysListOnlyLiveZonesAndNeedZoneSellerAndDay)
{
    TZonaVenDia& f = abrir<TZonaVenDia>();
    data::Dataset& ds = DatosI().TZonavendia;
    EXPECT_EQ(ds.recordCount(), 2);  // the row of zone 99 is not listed
    EXPECT_EQ(ds.field("nomdia").asString(), "LUNES");
    EXPECT_EQ(ds.field("codzona").asString(), "N");

    f.DBNavigator->press(NavButton::Insert);
    f.EdCodZon->setText("X");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Debe asignar una zona valida");
    f.EdCodZon->setText("S");
    f.EdCodVen->setText("V1");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Debe Seleccionar un dia de la semana");
    f.CmbDiaSemana->setCurrentIndex(5);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM ZONAVENDIA WHERE ZONAID = 3 AND DIASEMANA = 5"), "1");
}

TEST_F(PartyCatalogueTest, AZoneTakesAnExistingShortageAccountOrNone)
{
    TZonas& f = abrir<TZonas>();
    f.DBNavigator->press(NavButton::Insert);
    DatosI().TZonas.field("CODIGO").setValue(QString("E"));
    DatosI().TZonas.field("NOMBRE").setValue(QString("ESTE"));
    f.EdctaFal->setText("9999");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "La Cuenta 9999 no Existe!!");
    EXPECT_EQ(QApplication::focusWidget(), f.EdctaFal);
    f.EdctaFal->setText("1105");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT CTAFALTANTE FROM ZONAS WHERE CODIGO = 'E'"), "500");

    buscar(f, "S");
    f.btnListaClick();
    f.DBNavigator->press(NavButton::Edit);
    f.EdctaFal->clear();
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT COALESCE(CTAFALTANTE, -1) FROM ZONAS WHERE CODIGO = 'S'"), "-1");
}

TEST_F(PartyCatalogueTest, ClassificationListsStoreTheirCodesAndSuiBoxesKeepTheirKeys)
{
    TClasificacion& f = abrir<TClasificacion>();
    data::Dataset& ds = DatosI().TClasifica;
    ASSERT_TRUE(ds.locate("CODIGO", QString("R1")));
    f.btnListaClick();
    EXPECT_EQ(f.EdCodSUI->text(), "SUI1");
    EXPECT_EQ(f.LblCodSUI->text(), "ACUEDUCTO RESIDENCIAL");

    f.DBNavigator->press(NavButton::Edit);
    f.cmbCodClaseUso->setCurrentIndex(f.cmbCodClaseUso->findText("10- Industrial"));
    emit f.cmbCodClaseUso->activated(f.cmbCodClaseUso->currentIndex());
    f.cmbClaseUso->setCurrentIndex(1);  // "R- Residencial"
    emit f.cmbClaseUso->activated(1);
    EXPECT_FALSE(f.cmbTipoProd->isEnabled());
    f.EdCodSUI->clear();  // an emptied box keeps the stored key
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT COD_CLASEUSO || '/' || CLASEUSO || '/' || CODSERPUBID FROM CLASIFICA WHERE CODIGO = 'R1'"),
              "10/R/1");
    f.cmbClaseUso->setCurrentIndex(2);
    EXPECT_TRUE(f.cmbTipoProd->isEnabled());

    // a stored 7 names no item: the list keeps the item of the row shown before
    ASSERT_TRUE(ds.locate("CODIGO", QString("C7")));
    f.Act_ClasificacionLookup();
    EXPECT_EQ(f.cmbCodClaseUso->currentText(), "10- Industrial");

    f.DBNavigator->press(NavButton::Edit);
    f.EdCodSUIAlc->setText("NOPE");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "El Codigo NOPE no Existe!!");
    EXPECT_EQ(QApplication::focusWidget(), f.EdCodSUIAlc);
    f.DBNavigator->press(NavButton::Cancel);
}

}  // namespace
