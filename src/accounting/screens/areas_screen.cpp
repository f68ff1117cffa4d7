#include "accounting/screens/areas_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include "accounting/api/area_prefixes.h"
#include "accounting/datos_c.h"
#include "core/forms/screen_registry.h"
#include "core/services/master_save_protocol.h"
#include "core/session/global_c.h"
#include "invoicing/api/prefix_selection.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

using data::DatasetState;
using data::NavButton;

namespace {

data::Dataset& areas()
{
    return DatosC().TAread;
}

}  // namespace

TAread::TAread(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TAread"));
    setWindowTitle(QStringLiteral("Areas Administrativas "));
    data::Dataset& ds = areas();
    enMayusculas(EdCampo1);
    DBNomaread = nuevo<ui::DBEdit>(pnFicha, "DBNomaread");
    DBNomaread->setField(&ds, QStringLiteral("NOMAREAD"));
    enMayusculas(DBNomaread);
    agregarCampo(QStringLiteral("Descripción"), DBNomaread);

    auto* fila = new QWidget(pnFicha);
    auto* l = new QHBoxLayout(fila);
    l->setContentsMargins(0, 0, 0, 0);
    DBPrefijo = nuevo<ui::DBEdit>(fila, "DBPrefijo");
    DBPrefijo->setField(&ds, QStringLiteral("CODPREFIJO"));
    enMayusculas(DBPrefijo);
    l->addWidget(DBPrefijo, 1);
    btnPrefijo = botonPlano(fila, "btnPrefijo", QStringLiteral("…"), QStringLiteral("Prefijos (Espacio)"));
    l->addWidget(btnPrefijo);
    connect(btnPrefijo, &QToolButton::clicked, this, [this] { seguro([this] { btnPrefijoClick(); }); });
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(QStringLiteral("Número"), fila);
    agregarCampoSinFila(DBPrefijo);
    alEspacio(DBPrefijo, [this] { btnPrefijoClick(); });

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODAREAD"),
              .consultaBase = QStringLiteral("SELECT * FROM Aread"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODAREAD")},
                            {QStringLiteral("Descripción"), QStringLiteral("NOMAREAD")},
                            {QString(), QString()}},
              .columnas = {{QStringLiteral("CODAREAD"), QStringLiteral("Código"), 90},
                           {QStringLiteral("NOMAREAD"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("161"), QStringLiteral("162"), QStringLiteral("164"), QStringLiteral("166")},
              .campoRespuesta = QStringLiteral("CODAREAD"),
              .avisoNoEncontrado = QStringLiteral("Area no Encontrada!!!")});
    duena_.poseer(ds);
}

void TAread::btnPrefijoClick()
{
    data::Dataset& ds = areas();
    if (!ds.active() || (ds.state() != DatasetState::Edit && ds.state() != DatasetState::Insert)) return;
    TGlobalC& g = GlobalC();
    const QString actual = DBPrefijo->text();
    g.gexporta = actual;
    mostrarSelecPrefijos(actual + QLatin1Char(','));
    const QString elegida = listaElegida(actual, g.gexporta);
    g.gexporta.clear();
    if (elegida != actual) ds.field(QStringLiteral("CODPREFIJO")).setValue(elegida);
    enfocar(DBPrefijo);
}

void TAread::cboxBuscarClick()
{
    // the blank item keeps the column in use
    if (cboxBuscar->currentIndex() == 2) cboxBuscar->setCurrentIndex(busquedaElegida_);
    else busquedaElegida_ = std::max(0, cboxBuscar->currentIndex());
    TfrmMaestra::cboxBuscarClick();
}

void TAread::DBNavigatorBeforeAction(NavButton b)
{
    if (b == NavButton::Delete && esRegistroSistema(EdCampo1->text())) {
        ui::dialogs().information(kRegistroSistema);
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
}

void TAread::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    const bool sistema = b == NavButton::Edit && esRegistroSistema(EdCampo1->text());
    EdCampo1->setReadOnly(sistema);
    if (sistema) enfocar(DBNomaread);
}

}  // namespace qor
