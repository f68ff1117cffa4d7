#include "core/forms/maestra_base.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/lib/base_form_keys.h"
#include "core/lib/catalogue_query.h"
#include "core/services/permissions.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::NavButton;

MaestraBase::MaestraBase(QWidget* parent)
    : BaseForm(parent),
      teclasLista(teclas::listaMaestra()),
      teclasComunes(teclas::comunesMaestra()),
      teclasFicha(teclas::fichaMaestra()),
      teclasCampos(teclas::camposFicha())
{
    setWindowTitle(QStringLiteral("Nombre de la Aplicación"));
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    PnBarra = nuevo<QFrame>(this, "PnBarra");
    PnBarra->setFrameShape(QFrame::StyledPanel);
    PnBarra->setFixedHeight(45);
    auto* barra = new QVBoxLayout(PnBarra);
    barra->setContentsMargins(2, 1, 2, 1);
    barra->setSpacing(0);
    filaBarra_ = new QHBoxLayout;
    filaBarra_->setSpacing(2);
    barra->addLayout(filaBarra_);

    DBNavigator = nuevo<ui::DBNavigator>(PnBarra, "DBNavigator");
    btnLista = botonPlano(PnBarra, "btnLista", QStringLiteral("▤"), QStringLiteral("Detalle"));
    btnimagen = botonPlano(PnBarra, "btnimagen", QStringLiteral("☰"), QStringLiteral("Listado"));
    btntemp = botonPlano(PnBarra, "btntemp", {}, {});
    btnimagen->hide();
    btntemp->hide();
    lblBuscar = etiqueta(PnBarra, "lblBuscar", QStringLiteral("Filtrar"));
    EdBuscar = cajaMayusculas(PnBarra, "EdBuscar", QStringLiteral("Texto a Buscar (% comodin)"));
    anchoMinimo(EdBuscar, 14);
    Label2 = etiqueta(PnBarra, "Label2", QStringLiteral("Por"));
    cboxBuscar = nuevo<QComboBox>(PnBarra, "cboxBuscar");
    cboxBuscar->setToolTip(QStringLiteral("F5,F6,F7,F8 para Seleccionar"));
    bbtnBuscar = nuevo<QPushButton>(PnBarra, "bbtnBuscar");
    bbtnBuscar->setText(QStringLiteral("Buscar"));
    bbtnBuscar->setFocusPolicy(Qt::NoFocus);
    lblen = etiqueta(PnBarra, "lblen", QStringLiteral("En"));
    cboxPeriodo = nuevo<QComboBox>(PnBarra, "cboxPeriodo");
    cboxPeriodo->addItems({QStringLiteral("Todos los Periodos"), QStringLiteral("Periodo Actual")});
    cboxPeriodo->setToolTip(QStringLiteral("F4: Cambia el Periodo de busqueda"));
    lblen->hide();
    cboxPeriodo->hide();
    lblPage = etiqueta(PnBarra, "lblPage", QStringLiteral("Page"));
    EdPage = cajaPagina(PnBarra, "EdPage");
    lblPageSize = etiqueta(PnBarra, "lblPageSize", {});
    lblPag = etiqueta(PnBarra, "lblPag", {});
    for (QWidget* w : std::initializer_list<QWidget*>{lblPage, EdPage, lblPageSize, lblPag}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{DBNavigator, btnLista, btnimagen, btntemp, lblBuscar, EdBuscar,
                                                      Label2, cboxBuscar, bbtnBuscar, lblen, cboxPeriodo, lblPage,
                                                      EdPage, lblPageSize, lblPag})
        filaBarra_->addWidget(w);
    filaBarra_->addStretch();
    lbltitulo = etiqueta(PnBarra, "lbltitulo", QStringLiteral("Modo Filtrado"));
    barra->addWidget(lbltitulo);
    principal->addWidget(PnBarra);

    PanelDatos datos = panelDeDatos(this, "ScBoxDatos", "DBGdDatos");
    ScBoxDatos = datos.panel;
    DBGdDatos = datos.grilla;
    crearFicha(datos, ficha_, "pnFicha", "EdCampo1", &teclasCampos, DBNavigator);
    pnFicha = ficha_.widget;
    EdCampo1 = ficha_.clave;
    setTag(1);

    menuGrilla_ = new QMenu(this);
    DBGdDatos->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGdDatos, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { seguro([this, p] { abrirMenuGrilla(DBGdDatos->viewport()->mapToGlobal(p)); }); });

    connect(btnLista, &QToolButton::clicked, this, [this] { seguro([this] { btnListaClick(); }); });
    connect(DBGdDatos, &QAbstractItemView::doubleClicked, this, [this] { seguro([this] { DBGdDatosDblClick(); }); });
    connect(DBGdDatos, &ui::DBGrid::titleClicked, this, [this](const QString& f) { DBGdDatosTitleClick(f); });
    connect(cboxBuscar, &QComboBox::activated, this, [this] { seguro([this] { cboxBuscarClick(); }); });
    connect(cboxPeriodo, &QComboBox::activated, this, [this] { seguro([this] { cboxPeriodoClick(); }); });
    connect(bbtnBuscar, &QPushButton::clicked, this, [this] { seguro([this] { bbtnBuscarClick(); }); });
    DBNavigator->beforeAction = [this](NavButton b) { DBNavigatorBeforeAction(b); };
    DBNavigator->onClick = [this](NavButton b) { DBNavigatorClick(b); };

    alTeclear(EdBuscar, [this](QKeyEvent* e) { return EdBuscarKeyDown(e); });
    alTeclear(EdPage, [this](QKeyEvent* e) { return EdPageKeyDown(e); });
    alTeclear(EdCampo1, [this](QKeyEvent* e) { return EdCampo1KeyDown(e); });
    alTeclear(DBGdDatos, [this](QKeyEvent* e) { return DBGdDatosKeyDown(e); });
    alEntrar(EdBuscar, [this] { EdBuscarEnter(); });
    alSalir(EdBuscar, [this] { EdBuscarExit(); });
    alEntrar(EdPage, [this] { EdPageEnter(); });
    alSalir(EdPage, [this] { EdPageExit(); });
    alEntrar(ScBoxDatos, [this] { ScBoxDatosEnter(); });
    registrarAcciones();
}

void MaestraBase::registrarAcciones()
{
    agregarAccion(accion::Detalle, [this] { btnListaClick(); });
    agregarAccion(accion::Cerrar, [this] { close(); });
    agregarAccionesNavegador(DBNavigator, {accion::Primero, accion::Anterior, accion::Siguiente, accion::Ultimo,
                                           accion::Insertar, accion::Eliminar, accion::Editar, accion::Guardar,
                                           accion::Cancelar, accion::Refrescar});
    agregarAccion(accion::SiguientePeriodo, [this] {
        if (cboxPeriodo->count() > 0) cboxPeriodo->setCurrentIndex((cboxPeriodo->currentIndex() + 1) % cboxPeriodo->count());
    });
    agregarAccion(accion::AlternarPeriodo, [this] { cboxPeriodo->setCurrentIndex(cboxPeriodo->currentIndex() == 0 ? 1 : 0); });
    agregarBusquedas({accion::Busqueda1, accion::Busqueda2, accion::Busqueda3, accion::Busqueda4}, cboxBuscar,
                     [this] { cboxBuscarClick(); });
}

// --- Declaration -------------------------------------------------------------------------

void MaestraBase::declarar(const DeclaracionCatalogo& d)
{
    decl_ = d;
    data::Dataset& ds = *d.dataset;
    DBNavigator->setDataset(&ds);
    DBGdDatos->setDataset(&ds);
    DBGdDatos->setColumns(d.columnas);
    EdCampo1->setField(&ds, d.campoClave);
    if (auto* l = qobject_cast<QLabel*>(ficha_.layout->labelForField(EdCampo1))) l->setText(d.etiquetaClave);
    cboxBuscar->clear();
    for (const BusquedaCatalogo& b : d.busquedas) cboxBuscar->addItem(b.titulo);
    cboxBuscar->setCurrentIndex(d.busquedas.empty() ? -1 : 0);
    if (!d.consultaBase.isEmpty()) {
        ds.close();
        ds.setSql(d.busquedas.empty() ? d.consultaBase : consultaOrdenada(d.consultaBase, d.busquedas.front().campo));
        ds.open();
    } else if (!ds.active()) {
        ds.open();
    }
    cboxBuscarClick();
}

void MaestraBase::agregarCampo(const QString& etiqueta, QWidget* campo)
{
    agregarCampoA(ficha_, etiqueta, campo);
}

void MaestraBase::crearFicha(PanelDatos& panel, Ficha& ficha, const char* nombre, const char* nombreClave,
                             KeyMap* teclas, ui::DBNavigator* navegador)
{
    ficha.widget = nuevo<QWidget>(panel.panel, nombre);
    ficha.layout = new QFormLayout(ficha.widget);
    ficha.teclas = teclas;
    ficha.navegador = navegador;
    // the record view scrolls when its fields need more height than the window has, instead
    // of crushing them; the frame shows and hides with it
    auto* marco = new QScrollArea(panel.panel);
    marco->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Marco"));
    marco->setFrameShape(QFrame::NoFrame);
    marco->setWidgetResizable(true);
    marco->setWidget(ficha.widget);
    seguirVisibilidad(marco, ficha.widget);
    panel.layout->addWidget(marco);
    ficha.widget->hide();
    ficha.clave = nuevo<ui::DBEdit>(ficha.widget, nombreClave);
    agregarCampoA(ficha, QStringLiteral("Código"), ficha.clave);
}

void MaestraBase::agregarCampoSinFila(QWidget* campo)
{
    registrarCampoA(ficha_, campo);
}

void MaestraBase::abrirMenuGrilla(const QPoint& global)
{
    if (!decl_.permisos.menu.isEmpty() && !Permissions::Permiso(decl_.permisos.menu)) return;
    menuGrilla_->popup(global);
}

void MaestraBase::agregarCampoA(Ficha& ficha, const QString& etiqueta, QWidget* campo)
{
    ficha.layout->addRow(etiqueta, campo);
    registrarCampoA(ficha, campo);
}

void MaestraBase::registrarCampoA(Ficha& ficha, QWidget* campo)
{
    ficha.campos.push_back(campo);
    alTeclear(campo, [this, &ficha, campo](QKeyEvent* e) {
        const QString a = ficha.teclas->action(e->key(), e->modifiers());
        if (a.isEmpty()) return false;
        if (a == accion::SiguienteCampo) siguienteCampo(ficha, campo);
        else ejecutarAccion(a);
        return true;
    });
}

void MaestraBase::siguienteCampo(const Ficha& ficha, QWidget* campo)
{
    auto it = std::find(ficha.campos.begin(), ficha.campos.end(), campo);
    for (++it; it != ficha.campos.end(); ++it) {
        if ((*it)->isEnabled() && (*it)->isVisibleTo(ficha.widget) && (*it)->focusPolicy() != Qt::NoFocus) {
            (*it)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    ficha.navegador->press(NavButton::Post);  // Return on the last field saves
}

// --- State -------------------------------------------------------------------------------

bool MaestraBase::modoLista() const
{
    return !DBGdDatos->isHidden();
}

int MaestraBase::tag() const
{
    return ScBoxDatos->property("tag").toInt();
}

void MaestraBase::setTag(int tag)
{
    ScBoxDatos->setProperty("tag", tag);
}

int MaestraBase::posicionBotones() const
{
    return filaBarra_->indexOf(btntemp) + 1;
}

bool MaestraBase::enBlanco(const QLineEdit* e)
{
    return e->text().trimmed().isEmpty();
}

void MaestraBase::presionar(NavButton b)
{
    DBNavigator->press(b);
}

void MaestraBase::agregarAccionesNavegador(ui::DBNavigator* navegador,
                                           const std::array<QString, data::kNavButtonCount>& nombres)
{
    for (int i = 0; i < data::kNavButtonCount; ++i)
        if (!nombres[std::size_t(i)].isEmpty())
            agregarAccion(nombres[std::size_t(i)], [navegador, i] { navegador->press(NavButton(i)); });
}

void MaestraBase::intercambiarGlifo(QToolButton* boton, QToolButton* imagen, QToolButton* temp)
{
    temp->setText(boton->text());
    temp->setToolTip(boton->toolTip());
    boton->setText(imagen->text());
    boton->setToolTip(imagen->toolTip());
    imagen->setText(temp->text());
    imagen->setToolTip(temp->toolTip());
}

void MaestraBase::iniciarBusqueda(QLineEdit* caja, const QString& texto)
{
    caja->setText(texto.toUpper());
    caja->setFocus(Qt::OtherFocusReason);
    caja->setCursorPosition(int(caja->text().size()));
}

void MaestraBase::volverALaGrilla()
{
    EdBuscar->clear();
    setKeyPreview(true);
    enfocar(DBGdDatos);
    setBotonPredeterminado(bbtnBuscar, false);
}

void MaestraBase::habilitarBusqueda(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{EdBuscar, cboxBuscar, bbtnBuscar, btnLista}) w->setEnabled(on);
}

// --- Showing and closing -----------------------------------------------------------------

void MaestraBase::FormShow()
{
    DBGdDatos->show();
    pnFicha->hide();
    setTag(1);
    EdBuscar->clear();
    setKeyPreview(true);
    foco();
}

namespace {
bool enEdicion(const data::Dataset* ds)
{
    return ds && ds->active() && (ds->state() == data::DatasetState::Edit || ds->state() == data::DatasetState::Insert);
}
}  // namespace

bool MaestraBase::guardarAntesDeCerrar(data::Dataset* ds, const std::function<void()>& grabar)
{
    if (!enEdicion(ds)) return true;
    const std::optional<bool> respuesta = ui::dialogs().confirmOrCancel(
        QStringLiteral("El registro está en edición. ¿Desea grabar los cambios antes de cerrar?"), true);
    if (!respuesta) return false;  // the user stays on the record
    if (!*respuesta) return true;  // the close cancels it
    grabar();
    return !enEdicion(ds);
}

bool MaestraBase::FormCloseQuery()
{
    return guardarAntesDeCerrar(dataset(), [this] { presionar(NavButton::Post); });
}

void MaestraBase::FormClose()
{
    if (data::Dataset* ds = dataset();
        ds && ds->active() && (ds->state() == data::DatasetState::Edit || ds->state() == data::DatasetState::Insert))
        presionar(NavButton::Cancel);
    if (!modoLista()) btnListaClick();
}

// --- Modes -------------------------------------------------------------------------------

void MaestraBase::btnListaClick()
{
    intercambiarGlifo(btnLista, btnimagen, btntemp);
    if (modoLista()) {
        DBGdDatos->hide();
        pnFicha->show();
        setTag(0);
        enfocar(EdBuscar);
    } else {
        DBGdDatos->show();
        pnFicha->hide();
        setTag(1);
        setKeyPreview(true);
        setBotonPredeterminado(bbtnBuscar, false);
        enfocar(DBGdDatos);
    }
    EdBuscar->clear();
}

void MaestraBase::DBGdDatosDblClick()
{
    btnListaClick();
}

void MaestraBase::foco()
{
    enfocar(modoLista() ? static_cast<QWidget*>(DBGdDatos) : EdBuscar);
}

void MaestraBase::ScBoxDatosEnter()
{
    if (!modoLista() && tag() == 0) enfocar(EdBuscar);
}

// --- Keys --------------------------------------------------------------------------------

bool MaestraBase::FormKeyDown(QKeyEvent* e)
{
    bool atendida = false;
    if (modoLista()) {
        const QString a = teclasLista.action(e->key(), e->modifiers());
        if (!a.isEmpty()) atendida = ejecutarAccion(a);
    }
    return Teclas_Comunes(e) || atendida;
}

bool MaestraBase::FormKeyPress(const QString& texto)
{
    if (!modoLista()) return false;
    const QChar c = texto.at(0);
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('z')) || c == QLatin1Char('*') || c == QLatin1Char('%'))) return false;
    iniciarBusqueda(EdBuscar, texto.left(1));
    return true;
}

bool MaestraBase::teclasDeArea(QKeyEvent* e, const QLineEdit* caja, const KeyMap& comunes, const KeyMap& ficha,
                               bool enGrilla, const std::function<void()>& trasComun,
                               const std::function<void()>& alMover)
{
    if (!enBlanco(caja)) return false;
    const QString a = comunes.action(e->key(), e->modifiers());
    if (a.isEmpty()) {
        const QString mover = enGrilla ? QString() : ficha.action(e->key(), e->modifiers());
        if (mover.isEmpty()) return false;
        alMover();
        ejecutarAccion(mover);
        return true;
    }
    ejecutarAccion(a);
    trasComun();
    return true;
}

bool MaestraBase::Teclas_Comunes(QKeyEvent* e)
{
    actionDBNavigator.clear();
    return teclasDeArea(
        e, EdBuscar, teclasComunes, teclasFicha, modoLista(),
        [this] {
            if (modoLista()) volverALaGrilla();
        },
        [this] { actionDBNavigator = QStringLiteral("TECLASCOMUNES"); });
}

bool MaestraBase::EdBuscarKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (modoLista()) volverALaGrilla();
        else if (!EdBuscar->text().isEmpty()) EdBuscar->clear();
        else btnListaClick();
        Teclas_Comunes(e);
        return true;
    }
    return Teclas_Comunes(e);
}

bool MaestraBase::EdPageKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (modoLista()) volverALaGrilla();
        else if (!EdBuscar->text().isEmpty()) EdPage->clear();
        else btnListaClick();
        Teclas_Comunes(e);
        return true;
    }
    return Teclas_Comunes(e);
}

bool MaestraBase::EdCampo1KeyDown(QKeyEvent* e)
{
    return e->text() == QLatin1String("'") || e->text() == QLatin1String(",");
}

bool MaestraBase::DBGdDatosKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Space) return false;
    abrirMenuGrilla(mapToGlobal(QPoint(DBGdDatos->width() / 2, DBGdDatos->height() / 2)));
    return true;
}

// --- Search bar --------------------------------------------------------------------------

void MaestraBase::EdBuscarEnter()
{
    setKeyPreview(false);
    setBotonPredeterminado(bbtnBuscar, true);
}

void MaestraBase::EdBuscarExit()
{
    if (modoLista()) setKeyPreview(true);
}

void MaestraBase::EdPageEnter()
{
    EdBuscarEnter();
}

void MaestraBase::EdPageExit()
{
    EdBuscarExit();
}

const BusquedaCatalogo* MaestraBase::busquedaActual() const
{
    const int i = cboxBuscar->currentIndex();
    return i >= 0 && i < int(decl_.busquedas.size()) ? &decl_.busquedas[std::size_t(i)] : nullptr;
}

bool MaestraBase::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    data::Dataset* ds = dataset();
    if (!b || !ds || decl_.consultaBase.isEmpty()) return false;
    if (texto == QLatin1String("*")) {
        ds->close();
        ds->setSql(consultaOrdenada(decl_.consultaBase, b->campo));
        ds->open();
        if (modoLista()) lbltitulo->setText(QStringLiteral("Modo Filtrado"));
        return true;
    }
    const QString buscado = b->sinAcentos ? textoSinAcentos(texto) : texto;
    if (!abrirBusqueda(consultaFiltrada(decl_.consultaBase, b->campo, b->sinAcentos),
                       parametroBusqueda(buscado, b->contiene), decl_.avisoNoEncontrado))
        return false;
    if (modoLista()) lbltitulo->setText(QStringLiteral("Modo Filtrado: %1=%2").arg(b->campo, texto));
    return true;
}

bool MaestraBase::abrirBusqueda(const QString& sql, const db::Value& buscado, const QString& aviso)
{
    std::vector<std::pair<QString, db::Value>> nuevos;
    if (!buscado.isNull()) nuevos.emplace_back(QStringLiteral("BUSCAR"), buscado);
    return abrirBusqueda(sql, nuevos, aviso);
}

bool MaestraBase::abrirBusqueda(const QString& sql, const std::vector<std::pair<QString, db::Value>>& parametrosNuevos,
                                const QString& aviso)
{
    data::Dataset* ds = dataset();
    if (!ds) return false;
    const QString antes = ds->sql();
    std::vector<std::pair<QString, db::Value>> parametros;
    for (const QString& n : ds->paramNames()) parametros.emplace_back(n, ds->param(n));
    auto restaurar = [&] {
        ds->close();
        ds->setSql(antes);
        ds->clearParams();
        for (const auto& [n, v] : parametros) ds->bind(n, v);
        ds->open();
    };
    ds->close();
    ds->clearParams();
    ds->setSql(sql);
    for (const auto& [n, v] : parametrosNuevos) ds->bind(n, v);
    try {
        ds->open();
    } catch (...) {
        restaurar();  // the list stays as it was
        throw;
    }
    if (ds->isEmpty()) {
        ui::dialogs().warning(aviso);
        restaurar();
        return false;
    }
    return true;
}

void MaestraBase::bbtnBuscarClick()
{
    if (!enBlanco(EdBuscar)) Buscar(EdBuscar->text().trimmed());
    if (enBlanco(EdBuscar) && !enBlanco(EdCampo1)) {
        presionar(NavButton::Edit);
        return;
    }
    EdBuscar->clear();
    if (modoLista()) {
        setKeyPreview(true);
        setBotonPredeterminado(bbtnBuscar, false);
        enfocar(DBGdDatos);
    } else {
        enfocar(EdBuscar);
    }
}

void MaestraBase::cboxBuscarClick()
{
    if (const BusquedaCatalogo* b = busquedaActual()) ordenarPor(dataset(), b->campo);
    foco();
}

void MaestraBase::cboxPeriodoClick()
{
    foco();
}

// --- Navigator ---------------------------------------------------------------------------

void MaestraBase::DBNavigatorBeforeAction(NavButton b)
{
    if ((b == NavButton::Delete || b == NavButton::Edit) && enBlanco(EdCampo1)) data::silentAbort();
    if ((b == NavButton::Post || b == NavButton::Cancel) && !modoLista() && tag() == 1) enfocar(EdCampo1);
    const QString codigo = permisoDe(decl_.permisos, b);
    if (!codigo.isEmpty() && !Permissions::Permiso(codigo)) data::silentAbort();
}

void MaestraBase::DBNavigatorClick(NavButton b)
{
    if (!modoLista() && tag() == 1) enfocar(EdCampo1);
    if (b == NavButton::Insert || b == NavButton::Edit) {
        if (modoLista()) {
            btnListaClick();
            // the record view starts on a fresh record when the switch ended the insert
            if (b == NavButton::Insert && dataset() && dataset()->state() != data::DatasetState::Insert)
                presionar(NavButton::Insert);
        }
        setKeyPreview(false);
        setTag(1);
        habilitarBusqueda(false);
        enfocar(EdCampo1);
    } else if (modoLista()) {
        setKeyPreview(true);
    } else {
        setTag(0);
        habilitarBusqueda(true);
    }
    if (!modoLista() && EdBuscar->isEnabled()) enfocar(EdBuscar);
    DBNavigator->update();
}

void MaestraBase::btnPrimeroClick()
{
    presionar(NavButton::First);
    foco();
}

void MaestraBase::btnAnteriorClick()
{
    presionar(NavButton::Prior);
    foco();
}

void MaestraBase::btnSiguienteClick()
{
    presionar(NavButton::Next);
    foco();
}

void MaestraBase::btnUltimoClick()
{
    presionar(NavButton::Last);
    foco();
}

void MaestraBase::DBGdDatosTitleClick(const QString& campo)
{
    ordenarPor(dataset(), campo);
}

}  // namespace qor
