#include "core/forms/master_detail_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/document_export.h"
#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/forms/search_help_dialog.h"
#include "core/lib/base_form_keys.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::NavButton;

TfrmMaestraMD::TfrmMaestraMD(QWidget* parent)
    : MaestraBase(parent),
      Popmenu(menuGrilla()),
      teclasGrillaDe(teclas::grillaDetalle()),
      teclasComunesDe(teclas::comunesDetalle()),
      teclasFichaDe(teclas::fichaDetalle()),
      teclasCamposDe(teclas::camposDetalle())
{
    teclasLista = teclas::listaMaestraMD();
    teclasComunes = teclas::comunesMaestraMD();
    Popmenu->setObjectName(QStringLiteral("Popmenu"));
    setWindowFlags(Qt::Window);
    resize(754, 368);
    PnBarra->setFixedHeight(42);
    DBNavigator->button(NavButton::Refresh)->setToolTip(QStringLiteral("Refrescar(F12)"));
    bbtnBuscar->setToolTip(QStringLiteral("Busqueda"));
    btnGridExcel = botonPlano(PnBarra, "btnGridExcel", QStringLiteral("▦"), QStringLiteral("Exportar a Excel"));
    filaBarra()->insertWidget(posicionBotones(), btnGridExcel);
    medtEdPage = cajaPagina(PnBarra, "medtEdPage");
    medtEdPage->hide();
    filaBarra()->insertWidget(filaBarra()->indexOf(EdPage) + 1, medtEdPage);
    lblen->show();
    cboxPeriodo->show();

    // the options column on the left; the header panel over the lines' pages on the right
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setContentsMargins(0, 0, 0, 0);
    pnOpciones = nuevo<QWidget>(this, "pnOpciones");
    pnOpciones->setFixedWidth(44);
    new QVBoxLayout(pnOpciones);
    cuerpo->addWidget(pnOpciones);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(ScBoxDatos, 1);

    paginas = nuevo<QTabWidget>(this, "paginas");
    paginas->setFocusPolicy(Qt::NoFocus);
    pagina1 = nuevo<QWidget>(paginas, "pagina1");
    paginas->addTab(pagina1, QStringLiteral("Detalle de Documento"));
    auto* lineas = new QVBoxLayout(pagina1);
    lineas->setContentsMargins(0, 0, 0, 0);
    pnBarraDet = nuevo<QFrame>(pagina1, "pnBarraDet");
    pnBarraDet->setFixedHeight(28);
    auto* barraDet = new QHBoxLayout(pnBarraDet);
    barraDet->setContentsMargins(2, 1, 2, 1);
    DBNavigatorDe = nuevo<ui::DBNavigator>(pnBarraDet, "DBNavigatorDe");
    DBNavigatorDe->button(NavButton::Refresh)->setToolTip(QStringLiteral("Refrescar"));
    btnListaDe = botonPlano(pnBarraDet, "btnListaDe", QStringLiteral("▤"), QStringLiteral("Detalle"));
    btnimagenDe = botonPlano(pnBarraDet, "btnimagenDe", QStringLiteral("☰"), QStringLiteral("Listado"));
    btntempDe = botonPlano(pnBarraDet, "btntempDe", {}, {});
    btnimagenDe->hide();
    btntempDe->hide();
    Label3 = etiqueta(pnBarraDet, "Label3", QStringLiteral("Buscar"));
    EdBuscarDe = cajaMayusculas(pnBarraDet, "EdBuscarDe", QStringLiteral("Texto a Buscar"));
    EdBuscarDe->setFocusPolicy(Qt::ClickFocus);
    Label4 = etiqueta(pnBarraDet, "Label4", QStringLiteral("Por"));
    CboxBuscarDe = nuevo<QComboBox>(pnBarraDet, "CboxBuscarDe");
    CboxBuscarDe->setFocusPolicy(Qt::ClickFocus);
    bbtnBuscarDe = nuevo<QPushButton>(pnBarraDet, "bbtnBuscarDe");
    bbtnBuscarDe->setText(QStringLiteral("Buscar"));
    bbtnBuscarDe->setFocusPolicy(Qt::NoFocus);
    btnAntBusqueda = botonPlano(pnBarraDet, "btnAntBusqueda", QStringLiteral("◁"), QStringLiteral("Buscar Anterior (Ctrl+J)"));
    btnSigBusqueda = botonPlano(pnBarraDet, "btnSigBusqueda", QStringLiteral("▷"), QStringLiteral("Buscar Siguiente (Ctrl+K)"));
    for (QWidget* w : std::initializer_list<QWidget*>{DBNavigatorDe, btnListaDe, btnimagenDe, btntempDe, Label3, EdBuscarDe,
                                                      Label4, CboxBuscarDe, bbtnBuscarDe, btnAntBusqueda, btnSigBusqueda})
        barraDet->addWidget(w);
    barraDet->addStretch();
    lineas->addWidget(pnBarraDet);
    PanelDatos datosDe = panelDeDatos(pagina1, "ScBoxDatosDe", "DBGdDatosDe");
    ScBoxDatosDe = datosDe.panel;
    DBGdDatosDe = datosDe.grilla;
    crearFicha(datosDe, fichaDe_, "pnFichaDe", "EdCampo1De", &teclasCamposDe, DBNavigatorDe);
    pnFichaDe = fichaDe_.widget;
    EdCampo1De = fichaDe_.clave;
    lineas->addWidget(ScBoxDatosDe, 1);
    derecha->addWidget(paginas, 3);
    paginas->hide();
    cuerpo->addLayout(derecha, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(cuerpo, 1);
    setTagDe(1);

    connect(btnGridExcel, &QToolButton::clicked, this, [this] { seguro([this] { btnGridExcelClick(); }); });
    connect(btnListaDe, &QToolButton::clicked, this, [this] { seguro([this] { btnListaDeClick(); }); });
    connect(DBGdDatosDe, &QAbstractItemView::doubleClicked, this, [this] { seguro([this] { DBGdDatosDeDblClick(); }); });
    connect(CboxBuscarDe, &QComboBox::activated, this, [this] { seguro([this] { CboxBuscarDeClick(); }); });
    connect(bbtnBuscarDe, &QPushButton::clicked, this, [this] { seguro([this] { bbtnBuscarDeClick(); }); });
    DBNavigatorDe->beforeAction = [this](NavButton b) { DBNavigatorDeBeforeAction(b); };
    DBNavigatorDe->onClick = [this](NavButton b) { DBNavigatorDeClick(b); };
    alTeclear(EdBuscarDe, [this](QKeyEvent* e) { return EdBuscarDeKeyDown(e); });
    alTeclear(DBGdDatosDe, [this](QKeyEvent* e) {
        if (DBGdDatosDeKeyDown(e)) return true;
        return !e->text().isEmpty() && e->text().at(0).isPrint() && DBGdDatosDeKeyPress(e->text());
    });
    alEntrar(EdBuscarDe, [this] { EdBuscarDeEnter(); });
    alSalir(EdBuscarDe, [this] { EdBuscarDeExit(); });
    alEntrar(ScBoxDatosDe, [this] { ScBoxDatosDeEnter(); });
    alEntrar(paginas, [this] { paginasEnter(); });
    alEntrar(PnBarra, [this] { PnBarraEnter(); });
    alEntrar(ScBoxDatos, [this] { PnBarraEnter(); });
    registrarAccionesDe();
}

void TfrmMaestraMD::registrarAccionesDe()
{
    agregarAccion(accion::DetalleDe, [this] { btnListaDeClick(); });
    agregarAccionesNavegador(DBNavigatorDe, {accion::PrimeroDe, accion::AnteriorDe, accion::SiguienteDe,
                                             accion::UltimoDe, accion::InsertarDe, accion::EliminarDe, accion::EditarDe,
                                             accion::GuardarDe, accion::CancelarDe, QString()});
    agregarAccion(accion::BuscarEncabezado, [this] { enfocar(EdBuscar); });
    agregarAccion(accion::BusquedaAnterior, [this] { btnAntBusqueda->click(); });
    agregarAccion(accion::BusquedaSiguiente, [this] { btnSigBusqueda->click(); });
    agregarBusquedas({accion::Busqueda1De, accion::Busqueda2De, accion::Busqueda3De, accion::Busqueda4De},
                     CboxBuscarDe, [this] { CboxBuscarDeClick(); });
}

// --- Declaration -------------------------------------------------------------------------

void TfrmMaestraMD::declararDetalle(const DeclaracionCatalogo& d)
{
    declDe_ = d;
    DBNavigatorDe->setDataset(d.dataset);
    DBGdDatosDe->setDataset(d.dataset);
    DBGdDatosDe->setColumns(d.columnas);
    EdCampo1De->setField(d.dataset, d.campoClave);
    if (auto* l = qobject_cast<QLabel*>(fichaDe_.layout->labelForField(EdCampo1De))) l->setText(d.etiquetaClave);
    CboxBuscarDe->clear();
    for (const BusquedaCatalogo& b : d.busquedas) CboxBuscarDe->addItem(b.titulo);
    CboxBuscarDe->setCurrentIndex(d.busquedas.empty() ? -1 : 0);
    if (d.dataset && !d.dataset->active()) d.dataset->open();
}

void TfrmMaestraMD::agregarCampoDe(const QString& etiqueta, QWidget* campo)
{
    agregarCampoA(fichaDe_, etiqueta, campo);
}

void TfrmMaestraMD::agregarCampoSinFilaDe(QWidget* campo)
{
    registrarCampoA(fichaDe_, campo);
}

void TfrmMaestraMD::NavegarDe(bool modo)
{
    if (modo) {
        DBNavigatorDe->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                          NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post,
                                          NavButton::Cancel, NavButton::Refresh});
    } else {
        DBNavigatorDe->setVisibleButtons(
            {NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Refresh});
    }
}

// --- State -------------------------------------------------------------------------------

bool TfrmMaestraMD::lineasEnGrilla() const
{
    return !DBGdDatosDe->isHidden();
}

int TfrmMaestraMD::tagDe() const
{
    return ScBoxDatosDe->property("tag").toInt();
}

void TfrmMaestraMD::setTagDe(int tag)
{
    ScBoxDatosDe->setProperty("tag", tag);
}

void TfrmMaestraMD::presionarDe(NavButton b)
{
    DBNavigatorDe->press(b);
}

void TfrmMaestraMD::habilitarBusqueda(bool on)
{
    MaestraBase::habilitarBusqueda(on);
    btnGridExcel->setEnabled(on);
}

void TfrmMaestraMD::resaltarBarra(QFrame* barra)
{
    for (QFrame* b : {PnBarra, pnBarraDet}) {
        b->setAutoFillBackground(b == barra);
        b->setBackgroundRole(b == barra ? QPalette::Midlight : QPalette::Window);
        b->setProperty("resaltada", b == barra);
    }
}

// --- Showing and closing -----------------------------------------------------------------

void TfrmMaestraMD::FormShow()
{
    DBGdDatos->show();
    pnFicha->hide();
    paginas->hide();
    DBGdDatosDe->show();
    pnFichaDe->hide();
    setTag(1);
    setTagDe(1);
    EdBuscar->clear();
    EdBuscarDe->clear();
    setWindowIcon(QApplication::windowIcon());
    setKeyPreview(true);
    enfocar(DBGdDatos);
    const TGlobalC& g = GlobalC();
    if (SettingsStore::LeeVar(QStringLiteral("GAYUDABUSCAR") + g.gnomusuario).isEmpty())
        QTimer::singleShot(0, this, [this] { seguro([this] { mostrarAyudaBuscar(); }); });
}

void TfrmMaestraMD::mostrarAyudaBuscar()
{
    Screens::get<TAyudaBuscar>().exec();
}

bool TfrmMaestraMD::FormCloseQuery()
{
    // the line first: a header is saved only after its lines
    return guardarAntesDeCerrar(declDe_.dataset, [this] { presionarDe(NavButton::Post); }) &&
           MaestraBase::FormCloseQuery();
}

void TfrmMaestraMD::FormClose()
{
    auto editando = [](data::Dataset* ds) {
        return ds && ds->active() &&
               (ds->state() == data::DatasetState::Edit || ds->state() == data::DatasetState::Insert);
    };
    if (editando(dataset())) presionar(NavButton::Cancel);
    if (editando(declDe_.dataset)) presionarDe(NavButton::Cancel);
    if (!modoLista()) btnListaClick();
    setWindowState(Qt::WindowNoState);
}

// --- Header ------------------------------------------------------------------------------

void TfrmMaestraMD::btnListaClick()
{
    intercambiarGlifo(btnLista, btnimagen, btntemp);
    if (modoLista()) {
        const bool insertando = dataset() && dataset()->state() == data::DatasetState::Insert;
        if (!insertando && !enBlanco(EdCampo1De)) {
            DBGdDatos->hide();
            presionarDe(NavButton::Refresh);  // the lines of the chosen header
        }
        DBGdDatos->hide();
        pnFicha->show();
        paginas->show();
        setTag(0);
        enfocar(EdBuscar);
    } else {
        DBGdDatos->show();
        pnFicha->hide();
        paginas->hide();
        setTag(1);
        setKeyPreview(true);
        setBotonPredeterminado(bbtnBuscar, false);
        enfocar(DBGdDatos);
    }
    EdBuscar->clear();
}

void TfrmMaestraMD::mostrarDocumento()
{
    if (modoLista()) btnListaClick();
}

void TfrmMaestraMD::PnBarraEnter()
{
    resaltarBarra(PnBarra);
}

void TfrmMaestraMD::paginasEnter()
{
    // the lines' keys belong to the lines: the header's common keys stay out of them
    setKeyPreview(false);
    resaltarBarra(pnBarraDet);
}

void TfrmMaestraMD::EdBuscarEnter()
{
    MaestraBase::EdBuscarEnter();
    if (modoLista()) return;
    paginas->setCurrentWidget(pagina1);
    if (!lineasEnGrilla()) lineasAGrilla();
}

void TfrmMaestraMD::EdBuscarExit()
{
    setBotonPredeterminado(bbtnBuscar, false);
    if (modoLista() || tag() == 0) setKeyPreview(true);
}

void TfrmMaestraMD::bbtnBuscarClick()
{
    if (!enBlanco(EdBuscar) && !declaracion().consultaBase.isEmpty()) Buscar(EdBuscar->text().trimmed());
    if (enBlanco(EdBuscar) && !enBlanco(EdCampo1)) {
        presionar(NavButton::Edit);
        return;
    }
    if (modoLista()) {
        EdBuscar->clear();
        setKeyPreview(true);
        setBotonPredeterminado(bbtnBuscar, false);
        enfocar(DBGdDatos);
    } else if (!EdBuscar->text().isEmpty()) {
        EdBuscar->clear();
    }
}

void TfrmMaestraMD::DBNavigatorClick(NavButton b)
{
    if (!modoLista() && EdBuscar->isEnabled()) enfocar(EdBuscar);
    if (b == NavButton::Insert || b == NavButton::Edit) {
        paginas->setEnabled(false);
        pnOpciones->setEnabled(false);
        if (modoLista()) {
            btnListaClick();
            if (b == NavButton::Insert && dataset() && dataset()->state() != data::DatasetState::Insert)
                presionar(NavButton::Insert);
        }
        setKeyPreview(false);
        setTag(1);
        enfocar(EdCampo1);
        habilitarBusqueda(false);
    } else if (modoLista()) {
        setKeyPreview(true);
    } else {
        if (!lineasEnGrilla()) btnListaDeClick();
        paginas->setEnabled(true);
        pnOpciones->setEnabled(true);
        setTag(0);
        habilitarBusqueda(true);
    }
    if (!modoLista() && EdBuscar->isEnabled()) enfocar(EdBuscar);
    DBNavigator->update();
    if (!modoLista() && (b == NavButton::Post || b == NavButton::Cancel || b == NavButton::Refresh)) {
        paginas->show();
        paginas->setFocus(Qt::OtherFocusReason);
    }
}

// --- Lines -------------------------------------------------------------------------------

void TfrmMaestraMD::lineasAGrilla()
{
    intercambiarGlifo(btnListaDe, btnimagenDe, btntempDe);
    DBGdDatosDe->show();
    pnFichaDe->hide();
    setTagDe(1);
    setBotonPredeterminado(bbtnBuscarDe, false);
    EdBuscarDe->clear();
}

void TfrmMaestraMD::btnListaDeClick()
{
    if (lineasEnGrilla()) {
        intercambiarGlifo(btnListaDe, btnimagenDe, btntempDe);
        DBGdDatosDe->hide();
        pnFichaDe->show();
        setTagDe(0);
        if (EdBuscarDe->isEnabled()) enfocar(EdBuscarDe);
        EdBuscarDe->clear();
    } else {
        lineasAGrilla();
        paginas->setEnabled(true);
        pnOpciones->setEnabled(true);
        enfocar(DBGdDatosDe);
    }
}

void TfrmMaestraMD::DBGdDatosDeDblClick()
{
    btnListaDeClick();
}

void TfrmMaestraMD::ScBoxDatosDeEnter()
{
    if (!lineasEnGrilla() && tagDe() == 0 && EdBuscarDe->isEnabled()) enfocar(EdBuscarDe);
}

void TfrmMaestraMD::EdBuscarDeEnter()
{
    setBotonPredeterminado(bbtnBuscarDe, true);
}

void TfrmMaestraMD::EdBuscarDeExit()
{
    setBotonPredeterminado(bbtnBuscarDe, false);
}

bool TfrmMaestraMD::Teclas_ComunesDe(QKeyEvent* e)
{
    return teclasDeArea(
        e, EdBuscarDe, teclasComunesDe, teclasFichaDe, lineasEnGrilla(),
        [this] {
            if (!lineasEnGrilla()) return;
            EdBuscarDe->clear();
            enfocar(DBGdDatosDe);
            setBotonPredeterminado(bbtnBuscarDe, false);
        },
        [] {});
}

bool TfrmMaestraMD::DBGdDatosDeKeyDown(QKeyEvent* e)
{
    const QString a = teclasGrillaDe.action(e->key(), e->modifiers());
    if (!a.isEmpty()) {
        ejecutarAccion(a);
        return true;
    }
    return Teclas_ComunesDe(e);
}

bool TfrmMaestraMD::DBGdDatosDeKeyPress(const QString& texto)
{
    if (!lineasEnGrilla()) return false;
    const QChar c = texto.at(0);
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('z')) || c == QLatin1Char('%'))) return false;
    iniciarBusqueda(EdBuscarDe, texto.left(1));
    return true;
}

bool TfrmMaestraMD::EdBuscarDeKeyDown(QKeyEvent* e)
{
    const QString a = teclasGrillaDe.action(e->key(), e->modifiers());
    if (a == accion::BusquedaAnterior || a == accion::BusquedaSiguiente) {
        ejecutarAccion(a);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        if (lineasEnGrilla()) {
            EdBuscarDe->clear();
            enfocar(DBGdDatosDe);
            setBotonPredeterminado(bbtnBuscarDe, false);
        } else if (!EdBuscarDe->text().isEmpty()) {
            EdBuscarDe->clear();
        } else {
            btnListaDeClick();
        }
        return true;
    }
    return Teclas_ComunesDe(e);
}

void TfrmMaestraMD::bbtnBuscarDeClick()
{
    if (!enBlanco(EdBuscarDe)) BuscarDe(EdBuscarDe->text().trimmed());
    const QString clave = EdCampo1De->text().trimmed();
    if (enBlanco(EdBuscarDe) && !clave.isEmpty() && clave != QLatin1String("/  /")) {
        presionarDe(NavButton::Edit);
        return;
    }
    if (lineasEnGrilla()) {
        EdBuscarDe->clear();
        setBotonPredeterminado(bbtnBuscarDe, false);
        enfocar(DBGdDatosDe);
    } else if (!EdBuscarDe->text().isEmpty()) {
        EdBuscarDe->clear();
    }
}

void TfrmMaestraMD::CboxBuscarDeClick()
{
    const int i = CboxBuscarDe->currentIndex();
    if (i >= 0 && i < int(declDe_.busquedas.size())) ordenarPor(declDe_.dataset, declDe_.busquedas[std::size_t(i)].campo);
    enfocar(lineasEnGrilla() ? static_cast<QWidget*>(DBGdDatosDe) : EdBuscarDe);
}

void TfrmMaestraMD::DBNavigatorDeBeforeAction(NavButton b)
{
    if (b == NavButton::Delete && enBlanco(EdCampo1De)) data::silentAbort();
    if (enBlanco(EdCampo1)) {
        ui::dialogs().warning(QStringLiteral("Debe Insertar primero el encabezado del documento"));
        paginas->show();
        data::silentAbort();
    }
    if ((b == NavButton::Post || b == NavButton::Cancel) && !lineasEnGrilla() && tagDe() == 1) enfocar(EdCampo1De);
    const QString codigo = permisoDe(declDe_.permisos, b);
    if (!codigo.isEmpty() && !Permissions::Permiso(codigo)) data::silentAbort();
}

void TfrmMaestraMD::DBNavigatorDeClick(NavButton b)
{
    if ((b == NavButton::Insert || b == NavButton::Edit) && DBNavigatorDe->isButtonVisible(b)) {
        for (QWidget* w : std::initializer_list<QWidget*>{PnBarra, ScBoxDatos, pnOpciones}) w->setEnabled(false);
        if (lineasEnGrilla()) {
            btnListaDeClick();
            if (b == NavButton::Insert && declDe_.dataset && declDe_.dataset->state() != data::DatasetState::Insert)
                presionarDe(NavButton::Insert);
        }
        setTagDe(1);
        enfocar(EdCampo1De);
        for (QWidget* w : std::initializer_list<QWidget*>{EdBuscarDe, CboxBuscarDe, bbtnBuscarDe, btnListaDe})
            w->setEnabled(false);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{PnBarra, ScBoxDatos, pnOpciones}) w->setEnabled(true);
        if (!lineasEnGrilla()) {
            setTagDe(0);
            for (QWidget* w : std::initializer_list<QWidget*>{EdBuscarDe, CboxBuscarDe, bbtnBuscarDe, btnListaDe})
                w->setEnabled(true);
        }
    }
    if (DBGdDatos->isHidden() && !lineasEnGrilla() && EdBuscarDe->isEnabled()) {
        paginas->show();
        enfocar(EdBuscarDe);
    }
    DBNavigatorDe->update();
}

// --- Multiple selection ------------------------------------------------------------------

void TfrmMaestraMD::SetEnableMultiSelect(bool on)
{
    FEnableMultiSelect = on;
    if (DBGrid) DBGrid->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void TfrmMaestraMD::SetEnableMultiSelectDe(bool on)
{
    FEnableMultiSelectDe = on;
    if (DBGridDe) DBGridDe->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

std::vector<data::Bookmark> TfrmMaestraMD::seleccionadas(ui::DBGrid* grid)
{
    std::vector<data::Bookmark> filas;
    if (!grid || !grid->dataset() || !grid->dataset()->active() || grid->dataset()->isEmpty()) return filas;
    QModelIndexList marcadas = grid->selectionModel()->selectedRows();
    if (marcadas.isEmpty()) {
        grid->selectRow(grid->dataset()->recNo());
        marcadas = grid->selectionModel()->selectedRows();
    }
    std::sort(marcadas.begin(), marcadas.end());
    for (const QModelIndex& i : marcadas) filas.push_back(grid->dataset()->bookmarkAt(i.row()));
    return filas;
}

std::vector<data::Bookmark> TfrmMaestraMD::GetSelectedRows()
{
    return seleccionadas(DBGrid);
}

std::vector<data::Bookmark> TfrmMaestraMD::GetSelectedRowsDe()
{
    return seleccionadas(DBGridDe);
}

void TfrmMaestraMD::SetClearCurrentSelectRow()
{
    if (!DBGrid || !DBGrid->currentIndex().isValid()) return;
    DBGrid->selectionModel()->select(DBGrid->currentIndex(), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void TfrmMaestraMD::SetClearSelectedRowsDe()
{
    if (DBGridDe) DBGridDe->clearSelection();
}

// --- Export ------------------------------------------------------------------------------

void TfrmMaestraMD::btnGridExcelClick()
{
    exportarDocumentos(*this);
    if (!modoLista()) btnListaClick();
}

}  // namespace qor
