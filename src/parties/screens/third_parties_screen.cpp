#include "parties/screens/third_parties_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "parties/api/identification_types.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_picker.h"
#include "parties/api/third_party_save_hooks.h"
#include "parties/screens/crm_history_screen.h"
#include "parties/screens/third_party_accounting_tab.h"
#include "parties/screens/third_party_general_tabs.h"
#include "parties/screens/third_party_header.h"
#include "parties/screens/third_party_identity_menu.h"
#include "parties/screens/third_party_sarlaft_tab.h"
#include "parties/screens/third_party_transport_tabs.h"
#include "parties/screens/third_party_invoicing_tab.h"
#include "parties/screens/third_party_receivables_tab.h"
#include "parties/screens/third_party_menu_actions.h"
#include "parties/screens/third_party_save_controls.h"
#include "parties/screens/third_party_utility_tabs.h"
#include "parties/third_party_display.h"
#include "parties/third_party_search.h"
#include "parties/third_party_store.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::NavButton;

namespace {

data::Dataset& terceros()
{
    return DatosF().TTerceros;
}

QString codigoActual()
{
    data::Dataset& ds = terceros();
    return ds.active() && !ds.isEmpty() ? ds.field(QStringLiteral("NIT")).asString().trimmed() : QString();
}

// The generic third party and the one of voided documents are never deleted, and their
// code, identification and name never change.
bool esTerceroDeSistema(const QString& codigo)
{
    return codigo == QLatin1String("00") || codigo == QLatin1String("ANULA");
}

// Setting GNOINFTERC + user is "S": the user picks third parties but never sees their detail.
bool sinDetalle()
{
    return SettingsStore::LeeVar(QStringLiteral("GNOINFTERC") + GlobalC().gnomusuario) == QLatin1String("S");
}

std::vector<BusquedaCatalogo> busquedas()
{
    std::vector<BusquedaCatalogo> b;
    for (const ColumnaBusquedaTerceros& c : columnasBusquedaTerceros()) b.push_back({c.titulo, c.indice});
    return b;
}

std::vector<ui::GridColumn> columnasGrilla()
{
    std::vector<ui::GridColumn> c{
        {QStringLiteral("NIT"), GlobalC().gFcControl ? QStringLiteral("RIF") : QStringLiteral("Código"), 90},
        {QStringLiteral("NITTRI"), QStringLiteral("NIT"), 100},
        {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 280}};
    if (!sinDetalle()) {
        c.push_back({QStringLiteral("TELEF1"), QStringLiteral("Teléfono "), 100});
        c.push_back({QStringLiteral("DIRECC1"), QStringLiteral("Dirección"), 220});
    }
    if (consRutaTerceros()) c.push_back({QStringLiteral("ZONACONSEC"), QStringLiteral("Zona - Cons. Ruta"), 120});
    return c;
}

const char* const kTitulosPaginas[] = {"Datos Generales", "Datos Adicionales", "Contabilidad",   "Datos Facturación",
                                "Datos Cartera",   "Internet",          "Transporte",     "Mercadeo",
                                "Serv. Públicos",  "SUI Serv. Públicos", "SARLAFT"};
const char* const kNombresPaginas[] = {"TsGenerales", "TsAdicionales", "TsContabilidad", "TsFacturacion",
                                       "TsCartera",   "TsInternet",    "TsTransporte",   "TsMercadeo",
                                       "TsServPub",   "TsSUI",         "TsSarlaft"};

// The items of the pop-up menu in their order; those of the utility billing are marked.
struct ItemMenu {
    const char* texto;
    bool servPub;
};
const ItemMenu kItemsMenu[] = {{"Facturación Automática", false},
                               {"Sucursales", false},
                               {"Estadisticas", false},
                               {"Cuentas del Tercero", false},
                               {"Cuentas del tercero Todas las Sucursales", false},
                               {"Activar Tercero", false},
                               {"Historial Activación / Inactivación", false},
                               {"Historial Suspención / Reinstalación", true},
                               {"Historico Servicios Publicos", true},
                               {"Historial de Medidor", true},
                               {"Historial de Entradas", false},
                               {"Editar Nombre Tributario", false},
                               {"Familiares", false},
                               {"Fiador", false},
                               {"Clave de Vendedor - Touch", false},
                               {"Editar Observación de Suspensión", false},
                               {nullptr, false},  // "Filtro por Tipo de Terceros"
                               {"Recalcular cartera", false},
                               {"Reportes Personalizados", false},
                               {"Ventas Detalladas por Cliente Vendedor/Articulo", false},
                               {"Compras Detalladas por Proveedor - Articulo", false},
                               {"Presupuesto de Ventas", false},
                               {"Lectura de Servicios", false},
                               {"Factura de la Cartera Actual", true},
                               {"Historial CRM", false},
                               {"Vendedor en Tercero-Cliente", false}};

}  // namespace

TTerceros::TTerceros(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TTerceros"));
    setWindowTitle(QStringLiteral("Terceros"));
    setFixedSize(900, 620);
    data::Dataset& ds = terceros();

    // the identification header
    enMayusculas(EdCampo1);
    DBNitTri = nuevo<ui::DBEdit>(pnFicha, "DBNitTri");
    DBNitTri->setField(&ds, QStringLiteral("NITTRI"));
    agregarCampo(QStringLiteral("No. Identificación"), DBNitTri);
    DBNombre = nuevo<ui::DBEdit>(pnFicha, "DBNombre");
    DBNombre->setField(&ds, QStringLiteral("NOMBRE"));
    enMayusculas(DBNombre);
    agregarCampo(QStringLiteral("Nombre"), DBNombre);
    cmbTipoDoc = nuevo<QComboBox>(pnFicha, "cmbTipoDoc");
    agregarCampo(QStringLiteral("Tipo Documento"), cmbTipoDoc);
    connect(cmbTipoDoc, &QComboBox::activated, this, [this](int i) {
        data::Dataset& d = terceros();
        if (i >= 0 && (d.state() == data::DatasetState::Edit || d.state() == data::DatasetState::Insert))
            d.field(QStringLiteral("TIPODOCIDEN")).setValue(tiposIdentificacion()[std::size_t(i)].letra);
    });

    // the arrears notice, the tabs and the buttons below them
    Lbaviso = nuevo<QLabel>(pnFicha, "Lbaviso");
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(Lbaviso);
    PgTerceros = nuevo<QTabWidget>(pnFicha, "PgTerceros");
    for (int i = 0; i < kPaginas; ++i) {
        paginas[i] = nuevo<QWidget>(PgTerceros, kNombresPaginas[i]);
        PgTerceros->addTab(paginas[i], QString::fromUtf8(kTitulosPaginas[i]));
    }
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    forma->addRow(PgTerceros);
    auto* botones = new QHBoxLayout;
    const auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto) {
        b = nuevo<QPushButton>(pnFicha, nombre);
        b->setText(texto);
        botones->addWidget(b);
    };
    boton(btnDatosAdicionales, "btnDatosAdicionales", QStringLiteral("Datos Adicionales..."));
    boton(btnMovCartera, "btnMovCartera", QStringLiteral("Mov Cartera"));
    boton(btnMovTesoreria, "btnMovTesoreria", QStringLiteral("Mov. Tesorería"));
    boton(btnInformeVentas, "btnInformeVentas", QStringLiteral("&Informe Ventas"));
    boton(btnVerificarEmail, "btnVerificarEmail", QStringLiteral("Verificar datos E-mail"));
    // the reports of a third party are not in this version yet
    for (QPushButton* b : {btnMovCartera, btnMovTesoreria, btnInformeVentas}) b->setEnabled(false);
    forma->addRow(botones);
    connect(btnDatosAdicionales, &QPushButton::clicked, this, [this] { seguro([this] { btnDatosAdicionalesClick(); }); });
    connect(btnVerificarEmail, &QPushButton::clicked, this, [this] { seguro([this] { btnVerificarEmailClick(); }); });

    agregarPestanasGenerales(*this);
    agregarPestanaContabilidad(*this);
    agregarPestanaFacturacion(*this);
    agregarPestanaCartera(*this);
    agregarIdentificacion();
    construirMenu();
    activarItemMenu(QStringLiteral("Historial CRM"), [this] { HistorialCRM1Click(); });
    agregarPestanasServiciosPublicos(*this);  // after the menu: the tabs bind its utility items
    // the dataset's edit start keeps what the change audit compares with, here and for the
    // rules of a post made without the screen
    ds.beforeEdit = [](data::Dataset& d) {
        fotoEdicion() = ThirdPartyChangeAudit::tomarFoto(d);
        if (const auto& regla = reglasTercero().TTercerosBeforeEdit) regla(d);
    };

    // the generic third party alone until the user searches
    aplicarConsultaTerceros(ds, consultaInicialTerceros(consRutaTerceros()));
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("NIT"),
              .busquedas = busquedas(),
              .columnas = columnasGrilla(),
              .permisos = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("104"), QStringLiteral("106")},
              .campoRespuesta = QStringLiteral("NIT"),
              .avisoNoEncontrado = QStringLiteral("Tercero no Encontrado!!!")});
    cboxBuscar->setCurrentIndex(int(OrdenTerceros::Nombre));
    cboxBuscarClick();
    lbltitulo->setText(QStringLiteral("Terceros "));
    cmbTipoDoc->hide();
    instalarAccionesTerceros(*this);
    instalarMenuIdentificacion(*this);
}

void TTerceros::agregarIdentificacion()
{
    agregarEncabezadoTercero(*this);
    agregarPestanasTransporteMercadeo(*this);
    agregarPestanaSarlaft(*this);
}

void TTerceros::construirMenu()
{
    for (const ItemMenu& item : kItemsMenu) {
        if (!item.texto) {
            mnuFiltroTipo = popMenu->addMenu(QStringLiteral("Filtro por Tipo de Terceros"));
            mnuFiltroTipo->setObjectName(QStringLiteral("FiltroporTipodeTerceros1"));
            for (int i = 0; i < int(tiposTercero().size()); ++i) {
                QAction* a = mnuFiltroTipo->addAction(tiposTercero()[std::size_t(i)].item);
                a->setCheckable(true);
                connect(a, &QAction::triggered, this, [this, i] { seguro([this, i] { Filtrar_Ter(i); }); });
                itemsFiltroTipo.push_back(a);
            }
            continue;
        }
        QAction* a = popMenu->addAction(QString::fromUtf8(item.texto));
        a->setEnabled(false);  // its screen or report joins in a later version
        if (item.servPub) itemsServPub.push_back(a);
    }
}

void TTerceros::activarItemMenu(const QString& texto, std::function<void()> manejador)
{
    for (QAction* a : popMenu->actions())
        if (a->text() == texto) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [manejador] { seguro(manejador); });
        }
}

void TTerceros::registrarPestana(PestanaTercero pestana)
{
    pestanas_.push_back(std::move(pestana));
}

bool TTerceros::editando() const
{
    const data::Dataset& ds = terceros();
    return ds.active() && (ds.state() == data::DatasetState::Edit || ds.state() == data::DatasetState::Insert);
}

void TTerceros::campoDeCodigo(QLineEdit* edit, std::function<void()> alBuscar, std::function<void()> salir)
{
    alEspacio(edit, std::move(alBuscar));
    alSalir(edit, std::move(salir));
}

void TTerceros::alDejar(QWidget* control, std::function<void()> manejador)
{
    alSalir(control, std::move(manejador));
}

void TTerceros::alTeclearControl(QWidget* control, std::function<bool(QKeyEvent*)> manejador)
{
    alTeclear(control, std::move(manejador));
}

void TTerceros::encadenar(const std::vector<QWidget*>& controles, std::function<void()> alFinal)
{
    for (std::size_t i = 0; i < controles.size(); ++i) {
        QWidget* siguiente = i + 1 < controles.size() ? controles[i + 1] : nullptr;
        if (!siguiente && !alFinal) break;  // the chain only leads to it
        alTeclear(controles[i], [this, siguiente, alFinal](QKeyEvent* e) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (siguiente) enfocar(siguiente);
                else if (alFinal) seguro(alFinal);
                return true;
            case Qt::Key_Escape: DBNavigator->press(NavButton::Cancel); return true;
            case Qt::Key_F11: DBNavigator->press(NavButton::Post); return true;
            default: return false;
            }
        });
    }
}

void TTerceros::encadenarMemo(QPlainTextEdit* memo, QWidget* siguiente, std::function<void()> alFinal)
{
    alTeclear(memo, [this, memo, siguiente, alFinal](QKeyEvent* e) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (memo->textCursor().position() != 0) return false;
            if (siguiente) enfocar(siguiente);
            else if (alFinal) seguro(alFinal);
            return true;
        case Qt::Key_Escape: DBNavigator->press(NavButton::Cancel); return true;
        case Qt::Key_F11: DBNavigator->press(NavButton::Post); return true;
        default: return false;
        }
    });
}

std::vector<QWidget*> TTerceros::controles(std::initializer_list<const char*> nombres) const
{
    std::vector<QWidget*> l;
    for (const char* n : nombres) l.push_back(findChild<QWidget*>(QString::fromLatin1(n)));
    return l;
}

void TTerceros::irA(int pagina, const char* control)
{
    PgTerceros->setCurrentIndex(pagina);
    enfocar(findChild<QWidget*>(QString::fromLatin1(control)));
}

void TTerceros::siguientePestana(int desde)
{
    const std::pair<int, const char*> kSiguientes[] = {{Contabilidad, "Edctacli"},
                                                       {DatosFacturacion, "EdVendedor1"},
                                                       {DatosCartera, "EdCobrador"},
                                                       {Internet, "EdUrl"},
                                                       {Transporte, "edciudadexp"}};
    for (const auto& [pagina, control] : kSiguientes)
        if (pagina > desde && PgTerceros->isTabVisible(pagina)) return irA(pagina, control);
    irA(Mercadeo, "DBFecNaci");
}

void TTerceros::Limpiarcampos()
{
    for (const PestanaTercero& p : pestanas_)
        if (p.limpiar) p.limpiar();
}

void TTerceros::Act_TerLookup()
{
    Limpiarcampos();
    Lbaviso->clear();
    const VistaTercero v = ThirdPartyDisplay::Act_TerLookup(
        terceros(), ServiceCities::modoCiudadesServicio() ? ModoCiudades::Portal : ModoCiudades::Tabla);
    for (const auto& [nombre, texto] : v.textos) {
        if (auto* e = findChild<QLineEdit*>(nombre)) e->setText(texto);
        else if (auto* l = findChild<QLabel*>(nombre)) l->setText(texto);
    }
    for (const auto& [nombre, marcada] : v.marcas)
        if (auto* c = findChild<QCheckBox*>(nombre)) c->setChecked(marcada);
    for (const auto& [nombre, posicion] : v.posiciones)
        if (auto* c = findChild<QComboBox*>(nombre); c && posicion < c->count()) c->setCurrentIndex(posicion);
    for (const auto& [nombre, codigo] : v.codigosLista) {
        auto* c = findChild<QComboBox*>(nombre);
        if (!c) continue;
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        if (const int i = ThirdPartyDisplay::posicionPorCodigo(items, codigo); i >= 0) c->setCurrentIndex(i);
    }
    for (const auto& [nombre, visible] : v.visibles)
        if (auto* w = findChild<QWidget*>(nombre)) w->setVisible(visible);
    for (const auto& [nombre, habilitado] : v.habilitados)
        if (auto* w = findChild<QWidget*>(nombre)) w->setEnabled(habilitado);
    Lbaviso->setText(v.aviso);
    Lbaviso->setStyleSheet(v.aviso.isEmpty() ? QString()
                                             : QStringLiteral("color: %1;").arg(v.restringido ? "red" : "blue"));
    for (const PestanaTercero& p : pestanas_)
        if (p.mostrar) p.mostrar();
}

void TTerceros::habilitarPestanas(bool editando, bool conPermiso)
{
    for (const PestanaTercero& p : pestanas_)
        if (p.habilitar) p.habilitar(editando, conPermiso);
}

void TTerceros::aplicarColumnas()
{
    DBGdDatos->setColumns(columnasGrilla());
    GridExcel->setVisible(!sinDetalle());
}

void TTerceros::FormShow()
{
    TfrmMaestra::FormShow();
    cmbTipoDoc->clear();
    const std::vector<TipoIdentificacion>& tipos = tiposIdentificacion();
    for (std::size_t i = 0; i + 1 < tipos.size(); ++i) cmbTipoDoc->addItem(tipos[i].item);
    if (GlobalC().gFcControl) cmbTipoDoc->addItem(tipos.back().item);  // "RIF"
    // "Zona-Cons. Ruta", the last search column, only with the route consecutive
    const int columnas = int(columnasBusquedaTerceros().size());
    if (consRutaTerceros() && cboxBuscar->count() < columnas)
        cboxBuscar->addItem(columnasBusquedaTerceros().back().titulo);
    else if (!consRutaTerceros() && cboxBuscar->count() == columnas)
        cboxBuscar->removeItem(columnas - 1);
    aplicarColumnas();
    FormActivate();
    enfocar(EdBuscar);
}

void TTerceros::changeEvent(QEvent* e)
{
    TfrmMaestra::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) seguro([this] { FormActivate(); });
}

void TTerceros::FormActivate()
{
    const TGlobalC& g = GlobalC();
    const TGlobalF& f = GlobalF();
    PgTerceros->setTabVisible(Contabilidad, Permissions::Permiso(QStringLiteral("XF4"), false));
    PgTerceros->setTabVisible(DatosCartera, Permissions::Permiso(QStringLiteral("HA8"), false));
    PgTerceros->setTabVisible(DatosFacturacion, Permissions::Permiso(QStringLiteral("HA9"), false));
    PgTerceros->setTabVisible(Internet, f.gInternet);
    PgTerceros->setTabVisible(Transporte, f.gpedirveh);
    PgTerceros->setTabVisible(ServPublicos, g.gServPub);
    PgTerceros->setTabVisible(SuiServPublicos, g.gServPub);
    for (QAction* a : itemsServPub) a->setVisible(g.gServPub);
    for (std::size_t i = 0; i < itemsFiltroTipo.size(); ++i) {
        const QString& columna = tiposTercero()[i].columna;
        const bool transporte = columna == QLatin1String("TOMADOR") || columna == QLatin1String("CONDUCTOR") ||
                                columna == QLatin1String("PROPIETARIO");
        itemsFiltroTipo[i]->setVisible(!transporte || f.gpedirveh);
    }
    if (auto* l = qobject_cast<QLabel*>(static_cast<QFormLayout*>(pnFicha->layout())->labelForField(EdCampo1)))
        l->setText(g.gFcControl ? QStringLiteral("RIF") : QStringLiteral("Código"));
    for (const PestanaTercero& p : pestanas_)
        if (p.activar) p.activar();
}

// --- Detail and search -------------------------------------------------------------------

void TTerceros::btnListaClick()
{
    GlobalF().gcodter.clear();
    if (modoLista()) {
        if (!GlobalC().gadmin && Permissions::Permiso(QStringLiteral("XC7"), false)) {
            ui::dialogs().warning(QStringLiteral("Este Usuario No tiene Permiso para ver detalle del Tercero"));
            return;
        }
        if (sinDetalle()) return;
    }
    TfrmMaestra::btnListaClick();
    if (!modoLista()) {
        PgTerceros->setCurrentIndex(DatosGenerales);
        Act_TerLookup();
    }
}

bool TTerceros::Buscar(const QString& texto)
{
    const int i = cboxBuscar->currentIndex();
    if (i < 0 || i >= int(columnasBusquedaTerceros().size())) return false;
    const ConsultaTerceros c = consultaBusquedaTerceros({.orden = columnasBusquedaTerceros()[std::size_t(i)].orden,
                                                         .texto = texto,
                                                         .conRuta = consRutaTerceros(),
                                                         .ciudades = filtroCiudadesUsuario(),
                                                         .soloActivos = soloTercerosActivos()});
    if (!abrirBusqueda(c.sql, c.parametros, declaracion().avisoNoEncontrado)) return false;
    filtro = c.filtro;
    if (modoLista() && !filtro.isEmpty()) lbltitulo->setText(QStringLiteral("Modo Filtrado: ") + filtro);
    return true;
}

void TTerceros::bbtnBuscarClick()
{
    TfrmMaestra::bbtnBuscarClick();
    if (!modoLista()) Act_TerLookup();
}

void TTerceros::Filtrar_Ter(int item)
{
    QAction* a = itemsFiltroTipo[std::size_t(item)];
    if (!Permissions::Permiso(tiposTercero()[std::size_t(item)].permiso)) {
        a->setChecked(!a->isChecked());  // the tick comes back as it was
        return;
    }
    QStringList columnas;
    for (std::size_t i = 0; i < itemsFiltroTipo.size(); ++i)
        if (itemsFiltroTipo[i]->isChecked()) columnas << tiposTercero()[i].columna;
    const int i = std::max(0, cboxBuscar->currentIndex());
    aplicarConsultaTerceros(terceros(),
                            consultaPorTipoTerceros(columnas, columnasBusquedaTerceros()[std::size_t(i)].orden,
                                                    consRutaTerceros()));
}

// --- Navigator ---------------------------------------------------------------------------

FotoTercero& TTerceros::fotoEdicion()
{
    static FotoTercero foto;
    return foto;
}

void TTerceros::DBNavigatorBeforeAction(NavButton b)
{
    if (b == NavButton::Delete && esTerceroDeSistema(codigoActual())) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Borrar"));
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
    if (b == NavButton::Post) guardarTercero();
}

void TTerceros::guardarTercero()
{
    data::Dataset& ds = terceros();
    if (ds.state() != data::DatasetState::Insert && ds.state() != data::DatasetState::Edit) data::silentAbort();
    EntradaGuardadoTercero entrada{
        .fila = ds,
        .controles = leerControlesTercero(*this),
        .modo = ServiceCities::modoCiudadesServicio() ? ModoCiudades::Portal : ModoCiudades::Tabla};
    for (const PestanaTercero& p : pestanas_)
        if (p.alGuardar) p.alGuardar(entrada);
    const GuardadoTercero g = ThirdPartyStore::guardar(entrada, &fotoEdicion());
    mostrarPropuestasTercero(*this, g.mostrar);
    if (g.rechazo) aplicarRechazoTercero(*this, *g.rechazo);
    // stored: the screen leaves the edit as after the navigator's own post
    if (g.guardado) DBNavigatorClick(NavButton::Post);
    data::silentAbort();
}

void TTerceros::fijarSoloLecturaSistema(bool soloLectura)
{
    for (ui::DBEdit* e : {EdCampo1, DBNitTri, DBNombre}) e->setReadOnly(soloLectura);
}

void TTerceros::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    data::Dataset& ds = terceros();
    if (b == NavButton::Insert) {
        cmbTipoDoc->setCurrentIndex(posicionTipoDoc(QStringLiteral("C")));
        cmbTipoDoc->show();
        Limpiarcampos();
        nuevoTercero = valoresNuevoTercero();
        for (const PestanaTercero& p : pestanas_)
            if (p.alInsertar) p.alInsertar(nuevoTercero);
        habilitarPestanas(true, Permissions::Permiso(QStringLiteral("101"), false));
    } else if (b == NavButton::Edit) {
        cmbTipoDoc->setCurrentIndex(posicionTipoDoc(ds.field(QStringLiteral("TIPODOCIDEN")).asString().trimmed()));
        cmbTipoDoc->show();
        ds.field(QStringLiteral("FECHACT")).setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        const bool sistema = esTerceroDeSistema(codigoActual());
        fijarSoloLecturaSistema(sistema);
        if (sistema) PgTerceros->setCurrentIndex(DatosGenerales);
        else enfocar(EdCampo1);
        habilitarPestanas(true, Permissions::Permiso(QStringLiteral("102"), false));
    } else {
        if (!modoLista()) Act_TerLookup();
        cmbTipoDoc->hide();
        fijarSoloLecturaSistema(false);
        habilitarPestanas(false, false);
    }
}

// --- Buttons -----------------------------------------------------------------------------

void TTerceros::btnDatosAdicionalesClick()
{
    data::Dataset& ds = terceros();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("TERID")).isNull()) return;
    TGlobalC& g = GlobalC();
    g.gFsPar1 = ds.field(QStringLiteral("TERID")).asString();
    g.gFsPar2.clear();
    g.gFsPar3 = QStringLiteral("ADIC");
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_TERADIC"))) ds.refresh();
}

void TTerceros::btnVerificarEmailClick()
{
    if (const std::function<void()>& dialogo = dialogosTerceros().verificarEmail) {
        dialogo();
        activateWindow();
    } else {
        ui::dialogs().information(QStringLiteral("La verificación de datos por E-mail no está disponible en esta versión"));
    }
}

void TTerceros::HistorialCRM1Click()
{
    if (!Permissions::Permiso(QStringLiteral("D98"))) return;
    const QString nit = codigoActual();
    if (nit.isEmpty()) return;
    THistorialCRMTer::mostrar(nit);
}

std::optional<QString> elegirTercero()
{
    return pick<TTerceros>();
}

}  // namespace qor
