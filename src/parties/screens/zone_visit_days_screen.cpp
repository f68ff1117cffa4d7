#include "parties/screens/zone_visit_days_screen.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/forms/screen_registry.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "items/api/datos_i.h"
#include "parties/screens/zones_screen.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& visitas()
{
    return DatosI().TZonavendia;
}

const QString kConsulta = QStringLiteral(
    "SELECT ZV.* FROM ZONAVENDIA ZV INNER JOIN ZONAS Z ON Z.ZONAID = ZV.ZONAID "
    "INNER JOIN TERCEROS T ON T.TERID = ZV.VENDEDORID");

}  // namespace

TZonaVenDia::TZonaVenDia(QWidget* parent) : CatalogoTerceros(visitas(), parent)
{
    setObjectName(QStringLiteral("TZonaVenDia"));
    setWindowTitle(QStringLiteral("ZonaVenDia"));
    sistema = {.codigoBorrado = {}, .codigoFijo = {}};
    separadorFiltro = QStringLiteral(" = ");
    EdCampo1->setReadOnly(true);
    EdCampo1->setFocusPolicy(Qt::NoFocus);
    EdCodZon = campoCodigo("EdCodZon", "BtnZona", "LbNomZona", QStringLiteral("Zona"), 6, BtnZona, LbNomZona,
                           [this] { BtnZonaClick(); }, [this] { EdCodZonExit(); });
    EdCodVen = campoCodigo("EdCodVen", "Btncodven", "LbNomVen", QStringLiteral("Vendedor"), 20, Btncodven, LbNomVen,
                           [this] { BtncodvenClick(); }, [this] { EdCodVenExit(); });
    CmbDiaSemana = lista("CmbDiaSemana", QStringLiteral("Día de la Semana"),
                         {QString(), QStringLiteral("LUNES"), QStringLiteral("MARTES"), QStringLiteral("MIERCOLES"),
                          QStringLiteral("JUEVES"), QStringLiteral("VIERNES"), QStringLiteral("SABADO"),
                          QStringLiteral("DOMINGO")});
    // Tab moves like Return in the two code fields
    for (QLineEdit* e : {EdCodZon, EdCodVen})
        alTeclear(e, [this, e](QKeyEvent* k) {
            if (k->key() != Qt::Key_Tab) return false;
            enfocar(e == EdCodZon ? static_cast<QWidget*>(EdCodVen) : CmbDiaSemana);
            return true;
        });
    declarar({.dataset = &visitas(),
              .campoClave = QStringLiteral("ZONAVENDIAID"),
              .etiquetaClave = QStringLiteral("No."),
              .consultaBase = kConsulta,
              .busquedas = {{QStringLiteral("Código Zona"), QStringLiteral("Z.CODIGO")},
                            {QStringLiteral("Nombre Zona"), QStringLiteral("Z.NOMBRE")},
                            {QStringLiteral("Codigo Vendedor"), QStringLiteral("T.NIT")},
                            {QStringLiteral("Nombre Vendedor"), QStringLiteral("T.NOMBRE")}},
              .columnas = {{QStringLiteral("codzona"), QStringLiteral("Código Zona"), 80},
                           {QStringLiteral("nomzona"), QStringLiteral("Nombre Zona"), 150},
                           {QStringLiteral("codvendedor"), QStringLiteral("Código Vendedor"), 90},
                           {QStringLiteral("nomvendedor"), QStringLiteral("Nombre Vendedor"), 150},
                           {QStringLiteral("nomdia"), QStringLiteral("Dia"), 80}},
              .permisos = {QStringLiteral("981"), QStringLiteral("982"), QStringLiteral("984")},
              .campoRespuesta = QStringLiteral("codzona"),
              .avisoNoEncontrado = QStringLiteral("Zona, vendedor y dia no Encontrada!!")});
}

void TZonaVenDia::FormShow()
{
    CatalogoTerceros::FormShow();
    data::Dataset& ds = visitas();
    ds.close();
    ds.clearParams();
    ds.setSql(kConsulta + QStringLiteral(" ORDER BY ZV.ZONAVENDIAID"));
    ds.open();
    Act_ZonaVenDiaLookup();
}

void TZonaVenDia::Act_ZonaVenDiaLookup()
{
    data::Dataset& ds = visitas();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("ZONAVENDIAID")).isNull()) return;
    EdCodZon->setText(ds.field(QStringLiteral("codzona")).asString());
    LbNomZona->setText(ds.field(QStringLiteral("nomzona")).asString());
    EdCodVen->setText(ds.field(QStringLiteral("codvendedor")).asString());
    LbNomVen->setText(ds.field(QStringLiteral("nomvendedor")).asString());
    CmbDiaSemana->setCurrentIndex(ds.field(QStringLiteral("DIASEMANA")).asInteger());
}

void TZonaVenDia::DBNavigatorClick(data::NavButton b)
{
    CatalogoTerceros::DBNavigatorClick(b);
    if (b == data::NavButton::Insert) {
        for (QLineEdit* e : {EdCodZon, EdCodVen}) e->clear();
        LbNomZona->clear();
        LbNomVen->clear();
        CmbDiaSemana->setCurrentIndex(0);
    }
    if (b == data::NavButton::Insert || b == data::NavButton::Edit) enfocar(EdCodZon);
}

void TZonaVenDia::BtnZonaClick()
{
    const std::optional<QString> codigo = pick<TZonas>();
    enfocar(EdCodZon);
    if (codigo && !codigo->isEmpty()) EdCodZon->setText(codigo->trimmed());
    EdCodZonExit();
}

void TZonaVenDia::BtncodvenClick()
{
    data::ClientDataset vendedores(QStringLiteral("QVendedores"));
    vendedores.setConnection(&DatosCAux().IBCBDActual);
    vendedores.setSql(QStringLiteral("SELECT NIT, NOMBRE FROM TERCEROS WHERE COALESCE(VENDED, 'N') = 'S' ORDER BY NOMBRE"));
    vendedores.open();
    const std::optional<QString> codigo = SelectionLists::SeleccionarCodigo(
        vendedores, QStringLiteral("Terceros"),
        {{QStringLiteral("NIT"), QStringLiteral("Código"), 100}, {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 300}});
    enfocar(EdCodVen);
    if (codigo && !codigo->isEmpty()) EdCodVen->setText(codigo->trimmed());
    EdCodVenExit();
}

void TZonaVenDia::EdCodZonExit()
{
    LbNomZona->setText(
        RecordWriter::Lockup(EdCodZon->text().trimmed(), QStringLiteral("ZONAS"), QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")).trimmed());
}

void TZonaVenDia::EdCodVenExit()
{
    LbNomVen->setText(
        RecordWriter::Lockup(EdCodVen->text().trimmed(), QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("NOMBRE")).trimmed());
}

}  // namespace qor
