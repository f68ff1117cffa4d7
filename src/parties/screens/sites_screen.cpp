#include "parties/screens/sites_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/services/service_cities.h"
#include "core/session/global_c.h"
#include "parties/screens/cities_screen.h"
#include "parties/third_party_sites.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::NavButton;

namespace {

data::Dataset& sitios()
{
    return ThirdPartySites::TDeSucTer();
}

QString lookup(const QString& valor, const char* tabla, const char* llave, const char* columna)
{
    if (valor.trimmed().isEmpty()) return {};
    return RecordWriter::Lockup(valor.trimmed(), QString::fromLatin1(tabla), QString::fromLatin1(llave),
                                QString::fromLatin1(columna))
        .trimmed();
}

// A code chosen in a selection list of a table into the edit.
void elegirDe(QLineEdit* e, const char* tabla, const char* titulo, const char* codigo, const char* nombre)
{
    const std::optional<QString> elegido = respuestaSelector([&] {
        SelectionLists::Seleccionar(QString::fromLatin1(tabla), QString::fromUtf8(titulo), QString::fromLatin1(codigo),
                                    QString::fromLatin1(nombre), QString(), QStringLiteral("Código"),
                                    QStringLiteral("Nombre"), QString());
    });
    TfrmMaestra::enfocar(e);
    if (elegido && !elegido->isEmpty()) e->setText(elegido->trimmed());
}

}  // namespace

TDeSucTer::TDeSucTer(QWidget* parent) : CatalogoTerceros(sitios(), parent)
{
    setObjectName(QStringLiteral("TDeSucTer"));
    setWindowTitle(QStringLiteral("Detalle Sucursales del Tercero"));
    data::Dataset& ds = sitios();
    sistema.codigoBorrado.clear();
    sistema.codigoFijo.clear();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(25);
    edciudad = campoCodigo(
        "edciudad", "Bciudad", "lbnomciudad", QStringLiteral("Cód. Ciudad"), 8, Bciudad, lbnomciudad,
        [this] { BciudadClick(); }, [this] { edciudadExit(); });
    edciudad->setReadOnly(ServiceCities::modoCiudadesServicio());
    DBSede = campoTexto("DBSede", QStringLiteral("SEDE"), QStringLiteral("Sede"), 6);
    DBNomsede = campoTexto("DBNomsede", QStringLiteral("NOMSEDE"), QStringLiteral("Nombre Sede"), 20);
    DBdireccion = campoTexto("DBdireccion", QStringLiteral("DIRECC1"), QStringLiteral("Dirección"), 80);
    DBtelefono = campoTexto("DBtelefono", QStringLiteral("TELEF1"), QStringLiteral("Teléfono"), 40);
    EdCentro = campoCodigo(
        "EdCentro", "btnCentro", "LblCentro", QStringLiteral("C. de Costo"), 0, btnCentro, LblCentro,
        [this] { btnCentroClick(); },
        [this] { LblCentro->setText(lookup(EdCentro->text(), "CENTROS", "NRO", "DESCRIP")); });
    EdArea = campoCodigo(
        "EdArea", "btnArea", "LblArea", QStringLiteral("Area Admin."), 0, btnArea, LblArea, [this] { btnAreaClick(); },
        [this] { LblArea->setText(lookup(EdArea->text(), "AREAD", "CODAREAD", "NOMAREAD")); });
    auto* chk = nuevo<ui::DBCheckBox>(pnFicha, "DBChkINACTIVA");
    chk->setText(QStringLiteral("Inactiva"));
    chk->setField(&ds, QStringLiteral("INACTIVA"));
    agregarCampo(QString(), chk);
    DBChkINACTIVA = chk;
    ThirdPartySites::abrir(vterid);  // no third party yet: an empty list until the screen is shown for one
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CIUDAD"),
              .etiquetaClave = QStringLiteral("Ciudad"),
              .busquedas = {{QStringLiteral("CIUDAD"), QStringLiteral("CIUDAD")}},
              .columnas = {{QStringLiteral("DETERSUCID"), QStringLiteral("DETERSUCID"), 70},
                           {QStringLiteral("nomciudad"), QStringLiteral("Ciudad"), 160},
                           {QStringLiteral("DIRECC1"), QStringLiteral("Dirección"), 260},
                           {QStringLiteral("TELEF1"), QStringLiteral("Teléfono"), 120}},
              .permisos = {QStringLiteral("BH1"), QStringLiteral("BH2"), QStringLiteral("BH4")},
              .campoRespuesta = QStringLiteral("DIRECC1")});
    duena.alRefrescar(QStringLiteral("Act_DSucLookup"), [this] { Act_DSucLookup(); });
    habilitarSede(false);
}

void TDeSucTer::abrirPara(int terid, const QString& nit, const QString& nombre)
{
    TDeSucTer& f = Screens::get<TDeSucTer>();
    f.vterid = terid;
    f.setWindowTitle(QStringLiteral("Detalle de Suc. del Tercero ") + nit + QLatin1Char(' ') + nombre);
    f.exec();
}

void TDeSucTer::FormShow()
{
    duena.fijarVariable(QStringLiteral("vterid"), vterid);
    ThirdPartySites::abrir(vterid);
    CatalogoTerceros::FormShow();
    Act_DSucLookup();
}

void TDeSucTer::habilitarSede(bool on)
{
    DBSede->setEnabled(on);
    DBChkINACTIVA->setEnabled(on);
    duena.fijarVariable(QStringLiteral("sedeHabilitada"), on);
}

void TDeSucTer::Act_DSucLookup()
{
    for (QLineEdit* e : {edciudad, EdArea, EdCentro}) e->clear();
    for (QLabel* l : {lbnomciudad, LblArea, LblCentro}) l->clear();
    data::Dataset& ds = sitios();
    if (!ds.active() || ds.isEmpty()) return;
    if (ServiceCities::modoCiudadesServicio()) {
        edciudad->setText(ds.field(QStringLiteral("CODCIUDADAPI")).asString().trimmed());
        lbnomciudad->setText(ThirdPartySites::nombreCiudad(edciudad->text()));
    } else {
        const QString id = ds.field(QStringLiteral("CIUDANEID")).asString();
        edciudad->setText(lookup(id, "CIUDANE", "CIUDANEID", "CODIGO"));
        lbnomciudad->setText(lookup(id, "CIUDANE", "CIUDANEID", "NOMBRE"));
    }
    const QString area = ds.field(QStringLiteral("AREADID")).asString();
    EdArea->setText(lookup(area, "AREAD", "AREADID", "CODAREAD"));
    LblArea->setText(lookup(area, "AREAD", "AREADID", "NOMAREAD"));
    const QString centro = ds.field(QStringLiteral("CENID")).asString();
    EdCentro->setText(lookup(centro, "CENTROS", "CENID", "NRO"));
    LblCentro->setText(lookup(centro, "CENTROS", "CENID", "DESCRIP"));
}

void TDeSucTer::edciudadExit()
{
    lbnomciudad->setText(ThirdPartySites::nombreCiudad(edciudad->text()));
    if (editando()) sitios().field(QStringLiteral("CIUDAD")).setValue(lbnomciudad->text());
}

void TDeSucTer::BciudadClick()
{
    if (!editando()) return;
    std::optional<QString> elegido;
    if (ServiceCities::modoCiudadesServicio())
        elegido = respuestaSelector([] { ServiceCities::GetCiudades(); });
    else
        elegido = pick<TCiudane>();
    enfocar(edciudad);
    if (elegido && !elegido->isEmpty()) edciudad->setText(elegido->trimmed());
    edciudadExit();
}

void TDeSucTer::btnCentroClick()
{
    elegirDe(EdCentro, "CENTROS", "Centros de Costos", "NRO", "DESCRIP");
    LblCentro->setText(lookup(EdCentro->text(), "CENTROS", "NRO", "DESCRIP"));
}

void TDeSucTer::btnAreaClick()
{
    elegirDe(EdArea, "AREAD", "Areas Administrativas", "CODAREAD", "NOMAREAD");
    LblArea->setText(lookup(EdArea->text(), "AREAD", "CODAREAD", "NOMAREAD"));
}

bool TDeSucTer::Buscar(const QString& texto)
{
    ThirdPartySites::abrir(vterid, texto);
    if (modoLista()) lbltitulo->setText(QStringLiteral("Modo Filtrado: ") + texto);
    Act_DSucLookup();
    return true;
}

void TDeSucTer::btnExportaClick()
{
    data::Dataset& ds = sitios();
    const bool hay = ds.active() && !ds.isEmpty();
    const auto valor = [&](const char* campo) {
        return hay ? ds.field(QString::fromLatin1(campo)).asString().trimmed() : QString();
    };
    GlobalC().gexporta = valor("DIRECC1");
    GlobalC().gexporta2 = valor("DETERSUCID");
    close();
}

void TDeSucTer::DBNavigatorClick(NavButton b)
{
    CatalogoTerceros::DBNavigatorClick(b);
    data::Dataset& ds = sitios();
    if (b == NavButton::Insert) {
        enfocar(edciudad);
        edciudad->clear();
        lbnomciudad->clear();
        habilitarSede(true);
    } else if (b == NavButton::Edit) {
        enfocar(edciudad);
        habilitarSede(ds.field(QStringLiteral("SEDE")).asInteger() < 500);
        DBChkINACTIVA->setEnabled(true);
    } else {
        habilitarSede(false);
    }
}

}  // namespace qor
