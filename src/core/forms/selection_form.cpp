#include "core/forms/selection_form.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/grid_export.h"
#include "core/lib/base_form_keys.h"
#include "core/lib/lib_text_clean.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::NavButton;

TfrmMaestraSel::TfrmMaestraSel(QWidget* parent)
    : BaseForm(parent), teclasLista(teclas::listaSelector()), teclasComunes(teclas::comunesSelector())
{
    setWindowTitle(QStringLiteral("Seleccionar"));
    setFixedSize(669, 399);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    PnBarra = nuevo<QFrame>(this, "PnBarra");
    PnBarra->setFrameShape(QFrame::StyledPanel);
    auto* barra = new QVBoxLayout(PnBarra);
    barra->setContentsMargins(2, 1, 2, 1);
    auto* fila = new QHBoxLayout;
    DBNavigator = nuevo<ui::DBNavigator>(PnBarra, "DBNavigator");
    DBNavigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Refresh});
    btnExporta = botonPlano(PnBarra, "btnExporta", QStringLiteral("⇥"), QStringLiteral("Exportar (TAB)"));
    GridExcel = botonPlano(PnBarra, "GridExcel", QStringLiteral("▦"), QStringLiteral("Exportar a Excel"));
    Label1 = etiqueta(PnBarra, "Label1", QStringLiteral("Buscar"));
    EdBuscar = cajaMayusculas(PnBarra, "EdBuscar", QStringLiteral("Texto a Buscar"));
    Label2 = etiqueta(PnBarra, "Label2", QStringLiteral("Por"));
    cboxBuscar = nuevo<QComboBox>(PnBarra, "cboxBuscar");
    bbtnBuscar = nuevo<QPushButton>(PnBarra, "bbtnBuscar");
    bbtnBuscar->setText(QStringLiteral("Buscar"));
    bbtnBuscar->setToolTip(QStringLiteral("Busqueda"));
    bbtnBuscar->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{DBNavigator, btnExporta, GridExcel, Label1, EdBuscar, Label2,
                                                      cboxBuscar, bbtnBuscar})
        fila->addWidget(w);
    fila->addStretch();
    barra->addLayout(fila);
    lbltitulo = etiqueta(PnBarra, "lbltitulo", {});
    barra->addWidget(lbltitulo);
    principal->addWidget(PnBarra);
    PanelDatos datos = panelDeDatos(this, "ScBoxDatos", "DBGdDatos");
    ScBoxDatos = datos.panel;
    DBGdDatos = datos.grilla;
    principal->addWidget(ScBoxDatos, 1);

    connect(btnExporta, &QToolButton::clicked, this, [this] { seguro([this] { btnExportaClick(); }); });
    connect(GridExcel, &QToolButton::clicked, this, [this] { seguro([this] { GridExcelClick(); }); });
    connect(bbtnBuscar, &QPushButton::clicked, this, [this] { seguro([this] { bbtnBuscarClick(); }); });
    connect(cboxBuscar, &QComboBox::activated, this, [this] { seguro([this] { cboxBuscarClick(); }); });
    alTeclear(EdBuscar, [this](QKeyEvent* e) { return EdBuscarKeyDown(e); });
    alEntrar(EdBuscar, [this] { EdBuscarEnter(); });
    alSalir(EdBuscar, [this] { EdBuscarExit(); });
    agregarAccion(accion::Cerrar, [this] { close(); });
    agregarAccion(accion::Exportar, [this] { btnExporta->click(); });
    agregarBusquedas({accion::Busqueda1, accion::Busqueda2, accion::Busqueda3, accion::Busqueda4}, cboxBuscar,
                     [this] { cboxBuscarClick(); });
}

void TfrmMaestraSel::preparar(const ListaSeleccion& lista)
{
    vtabla = lista.tabla;
    for (std::size_t i = 1; i <= 7; ++i) {
        const bool hay = i <= lista.columnas.size();
        vcampo[i] = hay ? lista.columnas[i - 1].campo : QString();
        vnombre[i] = hay ? lista.columnas[i - 1].titulo : QString();
        vancho[i] = hay ? lista.columnas[i - 1].ancho : 0;
    }
    multiSeleccion = lista.multiSeleccion;
    lbltitulo->setText(lista.titulo);
}

QString TfrmMaestraSel::campoOrden() const
{
    const int i = cboxBuscar->currentIndex();
    return i >= 0 && i < 7 ? vcampo[std::size_t(i + 1)] : QString();
}

void TfrmMaestraSel::FormShow()
{
    DBGdDatos->show();
    EdBuscar->clear();
    centrar();
    cboxBuscar->clear();
    for (int i = 1; i <= maxBusquedas(); ++i)
        if (!vnombre[std::size_t(i)].isEmpty()) cboxBuscar->addItem(vnombre[std::size_t(i)]);
    cboxBuscar->setCurrentIndex(cboxBuscar->count() > 0 ? 0 : -1);
    DBNavigator->setDataset(vtabla);
    DBGdDatos->setDataset(vtabla);
    std::vector<ui::GridColumn> columnas;
    for (std::size_t i = 1; i <= 7 && !vcampo[i].isEmpty(); ++i)
        columnas.push_back({vcampo[i], vnombre[i], vancho[i], true, false, Qt::AlignCenter});
    DBGdDatos->setColumns(columnas);
    DBGdDatos->setSelectionMode(multiSeleccion ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    setKeyPreview(true);
    if (focoInicialEnBusqueda()) enfocar(EdBuscar);
    cboxBuscarClick();
}

void TfrmMaestraSel::cerrarEdicion()
{
    if (vtabla && vtabla->active() &&
        (vtabla->state() == data::DatasetState::Edit || vtabla->state() == data::DatasetState::Insert))
        DBNavigator->press(NavButton::Cancel);
}

void TfrmMaestraSel::FormClose()
{
    if (vtabla && vtabla->active()) {
        vtabla->setFiltered(false);
        vtabla->setFilter(nullptr);
    }
    cerrarEdicion();
}

bool TfrmMaestraSel::FormKeyDown(QKeyEvent* e)
{
    const QString a = teclasLista.action(e->key(), e->modifiers());
    if (!a.isEmpty()) {
        ejecutarAccion(a);
        return true;
    }
    return Teclas_Comunes(e);
}

bool TfrmMaestraSel::FormKeyPress(const QString& texto)
{
    const QChar c = texto.at(0);
    if (c < QLatin1Char('0') || c > QLatin1Char('z')) return false;
    EdBuscar->setText(texto.left(1).toUpper());
    EdBuscar->setFocus(Qt::OtherFocusReason);
    EdBuscar->setCursorPosition(int(EdBuscar->text().size()));
    return true;
}

bool TfrmMaestraSel::Teclas_Comunes(QKeyEvent* e)
{
    if (!EdBuscar->text().trimmed().isEmpty()) return false;
    const QString a = teclasComunes.action(e->key(), e->modifiers());
    if (a.isEmpty()) return false;
    ejecutarAccion(a);
    EdBuscar->clear();
    enfocar(DBGdDatos);
    return true;
}

bool TfrmMaestraSel::EdBuscarKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        EdBuscar->clear();
        setKeyPreview(true);
        enfocar(DBGdDatos);
        setBotonPredeterminado(bbtnBuscar, false);
        return true;
    }
    return Teclas_Comunes(e);
}

void TfrmMaestraSel::EdBuscarEnter()
{
    setKeyPreview(false);
    setBotonPredeterminado(bbtnBuscar, true);
}

void TfrmMaestraSel::EdBuscarExit()
{
    setKeyPreview(true);
}

void TfrmMaestraSel::cboxBuscarClick()
{
    ordenarPor(vtabla, campoOrden());
    enfocar(DBGdDatos);
}

bool TfrmMaestraSel::FiltrarIgnorandoTildes(data::Dataset& ds) const
{
    const QString valor = LibTextClean::UpperCaseWithoutAccents(ds.field(campoOrden()).asString(), true);
    return valor.contains(LibTextClean::UpperCaseWithoutAccents(textoFiltro_, true));
}

void TfrmMaestraSel::buscar(const QString& texto)
{
    if (!vtabla || !vtabla->active()) return;
    vtabla->setFiltered(false);
    if (texto.isEmpty() || texto == QLatin1String("*")) return;
    textoFiltro_ = texto;
    vtabla->setFilter([this](data::Dataset& ds) { return FiltrarIgnorandoTildes(ds); });
    vtabla->setFiltered(true);
}

void TfrmMaestraSel::bbtnBuscarClick()
{
    buscar(EdBuscar->text().trimmed());
    EdBuscar->clear();
    setKeyPreview(true);
    setBotonPredeterminado(bbtnBuscar, false);
    enfocar(DBGdDatos);
}

void TfrmMaestraSel::btnExportaClick()
{
    QStringList codigos;
    if (vtabla && vtabla->active() && !vtabla->isEmpty()) {
        const QModelIndexList filas = multiSeleccion ? DBGdDatos->selectionModel()->selectedRows() : QModelIndexList();
        const int campo = vtabla->fieldIndex(vcampo[1]);
        if (filas.size() > 1 && campo >= 0) {
            QList<int> orden;
            for (const QModelIndex& f : filas) orden << f.row();
            std::sort(orden.begin(), orden.end());
            for (int fila : orden) codigos << vtabla->valueAt(fila, campo).asString();
        } else {
            codigos << vtabla->field(vcampo[1]).asString();
        }
    }
    GlobalC().gexporta = codigos.join(QLatin1Char(','));
    close();
}

void TfrmMaestraSel::GridExcelClick()
{
    exportarGrilla(*DBGdDatos);
}

}  // namespace qor
