#include "app/main_window/screens/principal_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/menu/global_m.h"
#include "app/menu/module_menus.h"
#include "app/menu/widgets/menu_bar_builder.h"
#include "app/settings/settings_cache.h"
#include "app/startup/company_opening.h"
#include "app/startup/main_window_rules.h"
#include "app/startup/screens/company_selection_form.h"
#include "app/startup/screens/current_period_form.h"
#include "app/startup/screens/password_form.h"
#include "core/forms/base_form.h"
#include "core/forms/screen_registry.h"
#include "core/services/audit_log.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

using menu::Opening;

QString q(const char16_t* t)
{
    return QString::fromUtf16(t);
}

// A toolbar button: its object name, the handler it runs, its caption and its glyph.
struct Boton {
    const char* nombre;
    const char* accion;
    const char* texto;
    QStyle::StandardPixmap icono;
};

constexpr QStyle::StandardPixmap kLibro = QStyle::SP_FileDialogDetailedView;
constexpr QStyle::StandardPixmap kPersonas = QStyle::SP_DirHomeIcon;
constexpr QStyle::StandardPixmap kTabla = QStyle::SP_FileDialogListView;
constexpr QStyle::StandardPixmap kDocumento = QStyle::SP_FileIcon;
constexpr QStyle::StandardPixmap kSucursal = QStyle::SP_DriveNetIcon;
constexpr QStyle::StandardPixmap kPeriodo = QStyle::SP_FileDialogInfoView;
constexpr QStyle::StandardPixmap kEmpresa = QStyle::SP_ComputerIcon;
constexpr QStyle::StandardPixmap kLogin = QStyle::SP_DialogYesButton;
constexpr QStyle::StandardPixmap kCalculadora = QStyle::SP_DesktopIcon;

constexpr Boton kContabilidad[] = {
    {"tlbPUC", "aPUC", "Plan de Cuentas", kLibro},
    {"tlbTerceros", "aTerceros", "Terceros", kPersonas},
    {"TlbArea", "aAreas", "Áreas", kTabla},
    {"TlbCentro", "aCentros", "Centros", kTabla},
    {"TlbRecurso", "aRecursos", "Recursos", kTabla},
    {"tlbComprobantes", "aComprobantes", "Comprobantes", kDocumento},
    {"tlbSucursal", "aSucursal", "Sucursal", kSucursal},
    {"tlbPeriodo", "aPeriodo", "Periodo", kPeriodo},
    {"tlbEmpresas", "aEmpresas", "Empresas", kEmpresa},
    {"tlbLogin", "aLogin", "Login", kLogin},
    {"tlbCalculadora", "Calculadora", "Calculadora", kCalculadora},
};
constexpr Boton kFacturacion[] = {
    {"ToolButton23", "ToolButton23", "Artículos", kTabla},
    {"TBtnGrupos", "TBtnGrupos", "Grupos", kTabla},
    {"TBtnBodegas", "TBtnBodegas", "Bodegas", kTabla},
    {"TBtnPUC", "aPUC", "Plan de Cuentas", kLibro},
    {"TBtnTerceros", "aTerceros", "Terceros", kPersonas},
    {"TBtnAreas", "aAreas", "Áreas", kTabla},
    {"TBtnCentros", "aCentros", "Centros", kTabla},
    {"TBtnSucursal", "aSucursal", "Sucursal", kSucursal},
    {"TBtnPeriodo", "aPeriodo", "Periodo", kPeriodo},
    {"TBtnEmpresas", "aEmpresas", "Empresas", kEmpresa},
    {"TBtnLogin", "aLogin", "Login", kLogin},
    {"TBtnCalculadora", "Calculadora", "Calculadora", kCalculadora},
    {"ToolBtnTouch", "ToolBtnTouch", "Touch", QStyle::SP_DialogApplyButton},
};
constexpr Boton kInventario[] = {
    {"ToolButton20", "ToolButton23", "Artículos", kTabla},
    {"ToolButton21", "TBtnGrupos", "Grupos", kTabla},
    {"ToolButton22", "TBtnBodegas", "Bodegas", kTabla},
    {"ToolButton24", "aPUC", "Plan de Cuentas", kLibro},
    {"ToolButton25", "aTerceros", "Terceros", kPersonas},
    {"ToolButton29", "aAreas", "Áreas", kTabla},
    {"ToolButton28", "aCentros", "Centros", kTabla},
    {"ToolButton26", "aSucursal", "Sucursal", kSucursal},
    {"ToolButton27", "aPeriodo", "Periodo", kPeriodo},
    {"ToolButton30", "aEmpresas", "Empresas", kEmpresa},
    {"ToolButton31", "aLogin", "Login", kLogin},
    {"ToolButton32", "Calculadora", "Calculadora", kCalculadora},
};
constexpr Boton kCartera[] = {
    {"Tlbbancos", "aBancos", "Bancos", kTabla},
    {"Tlbconceptos", "aConceptos", "Conceptos", kTabla},
    {"ToolButton42", "aTerceros", "Terceros", kPersonas},
    {"TlbDocumentos", "aDocumentos", "Documentos", kDocumento},
    {"TlbRecibos", "aRecibos", "Recibos", kDocumento},
    {"ToolButton41", "aSucursal", "Sucursal", kSucursal},
    {"Tlbperiodo", "aPeriodo", "Periodo", kPeriodo},
    {"Tlbempresas", "aEmpresas", "Empresas", kEmpresa},
    {"Tlblogin", "aLogin", "Login", kLogin},
    {"Tlbcalculadora", "Calculadora", "Calculadora", kCalculadora},
};
constexpr Boton kTesoreria[] = {
    {"ToolButton47", "aBancos", "Bancos", kTabla},
    {"ToolButton48", "aConceptos", "Conceptos", kTabla},
    {"ToolButton50", "aTerceros", "Terceros", kPersonas},
    {"ToolButton51", "aDocumentoscxp", "Documentos", kDocumento},
    {"ToolButton52", "aRecibospago", "Egresos", kDocumento},
    {"ToolButton49", "aSucursal", "Sucursal", kSucursal},
    {"ToolButton54", "aPeriodo", "Periodo", kPeriodo},
    {"ToolButton55", "aEmpresas", "Empresas", kEmpresa},
    {"ToolButton56", "aLogin", "Login", kLogin},
    {"ToolButton58", "Calculadora", "Calculadora", kCalculadora},
};

struct BarraModulo {
    const char* modulo;
    const char* nombre;
    std::span<const Boton> botones;
};
constexpr BarraModulo kBarras[] = {
    {"CONTABILIDAD", "ToolBarContabilidad", kContabilidad}, {"FACTURACION", "ToolBarFacturacion", kFacturacion},
    {"INVENTARIO", "ToolBarInventario", kInventario},       {"CARTERA", "ToolBarCartera", kCartera},
    {"TESORERIA", "ToolBarTesoreria", kTesoreria},
};

// A screen the toolbar or a menu item opens: available once it is registered.
struct PantallaAccion {
    const char* accion;
    const char* clase;
    Opening como;
    const char* documento;  // the name remembered for the module, when it is a document
};
constexpr PantallaAccion kPantallas[] = {
    {"aPUC", "TPlanCuentas", Opening::Modal, ""},
    {"aTerceros", "TTerceros", Opening::Modal, ""},
    {"aAreas", "TAread", Opening::Modal, ""},
    {"aCentros", "TCentros", Opening::Modal, ""},
    {"aRecursos", "TFuenteRec", Opening::Modal, ""},
    {"aBancos", "TBancos", Opening::Modal, ""},
    {"aComprobantes", "TfrmComprobante", Opening::Document, "FRMCOMPROBANTE"},
    {"TBtnGrupos", "TGpArticulos", Opening::Modal, ""},
    {"TBtnBodegas", "TBodegas", Opening::Modal, ""},
    {"aConceptos", "TConceptos", Opening::Modal, ""},
    {"aDocumentos", "TDocumentos", Opening::Document, "DOCUMENTOS"},
    {"aRecibos", "TRecibos", Opening::Document, "RECIBOS"},
    {"aDocumentoscxp", "TDocumentocxp", Opening::Document, "DOCUMENTOCXP"},
    {"aRecibospago", "TRecibopago", Opening::Document, "RECIBOPAGO"},
};

menu::HandlerReason pantallaRegistrada(const QString& clase)
{
    return [clase](const QString&) {
        return GlobalM().acciones.hasScreen(clase) ? QString() : q(menu::kPantallaNoDisponible);
    };
}

// The desktop's calculator, the first one found.
QString calculadora()
{
    for (const char* p : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
        const QString ruta = QStandardPaths::findExecutable(QLatin1String(p));
        if (!ruta.isEmpty()) return ruta;
    }
    return {};
}

// The background picture: the program's name on a soft panel.
QPixmap dibujarFondo(const QSize& tam)
{
    QPixmap p(tam.expandedTo(QSize(40, 40)));
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degradado(0, 0, 0, p.height());
    degradado.setColorAt(0, QColor(0x2f, 0x6f, 0xb3));
    degradado.setColorAt(1, QColor(0x1b, 0x3f, 0x6b));
    QPainterPath marco;
    marco.addRoundedRect(QRectF(p.rect()).adjusted(2, 2, -2, -2), 24, 24);
    g.fillPath(marco, degradado);
    g.setPen(Qt::white);
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(std::max(12, p.height() / 5));
    g.setFont(f);
    g.drawText(QRect(0, 0, p.width(), p.height() * 2 / 3), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Kalmet QOR"));
    f.setBold(false);
    f.setPixelSize(std::max(8, p.height() / 14));
    g.setFont(f);
    g.drawText(QRect(0, p.height() * 2 / 3, p.width(), p.height() / 3), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Sistema Contable Integrado"));
    return p;
}

}  // namespace

TPrincipalC::TPrincipalC(QWidget* parent)
    : QMainWindow(parent),
      cambio_(VentanasDocumento{
          [this](const QString& clase, bool activar) {
              QWidget* w = pantalla(clase);
              if (!w) return false;
              w->setEnabled(activar);
              return true;
          },
          [this](const QString& clase) {
              QWidget* w = pantalla(clase);
              if (!w) return false;
              w->showMaximized();
              w->raise();
              return true;
          }})
{
    setObjectName(QStringLiteral("TPrincipalC"));
    setWindowTitle(QStringLiteral("Sistema Contable Integrado Kalmet QOR"));

    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("pnCentro"));
    centro->setAutoFillBackground(true);
    QPalette pal = centro->palette();
    pal.setColor(QPalette::Window, QColor(0xe9, 0xee, 0xf4));
    centro->setPalette(pal);
    auto* superior = new QFrame(centro);
    superior->setObjectName(QStringLiteral("pnSuperior"));
    superior->setFrameShape(QFrame::StyledPanel);
    lblEmpresa = new QLabel(superior);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    QFont grande = lblEmpresa->font();
    grande.setPointSize(grande.pointSize() + 5);
    grande.setBold(true);
    lblEmpresa->setFont(grande);
    lblperiodo = new QLabel(superior);
    lblperiodo->setObjectName(QStringLiteral("lblperiodo"));
    QFont medio = lblperiodo->font();
    medio.setPointSize(medio.pointSize() + 2);
    medio.setBold(true);
    lblperiodo->setFont(medio);
    Label4 = new QLabel(superior);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(medio);
    auto* fila = new QHBoxLayout(superior);
    fila->addWidget(lblEmpresa, 1);
    fila->addWidget(lblperiodo);
    fila->addSpacing(24);
    fila->addWidget(Label4);
    auto* capas = new QVBoxLayout(centro);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(superior);
    capas->addStretch();
    fondo = new QLabel(centro);
    fondo->setObjectName(QStringLiteral("Image1"));
    fondo->setScaledContents(true);
    setCentralWidget(centro);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    const int anchos[5] = {250, 200, 200, 200, 100};
    for (int i = 0; i < 5; ++i) {
        panel[i] = new QLabel(barra);
        panel[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel[i]->setFixedWidth(anchos[i]);
        panel[i]->setFrameShape(QFrame::StyledPanel);
        if (i < 4) panel[i]->setAlignment(Qt::AlignCenter);
        barra->addWidget(panel[i]);
    }
    setStatusBar(barra);

    TimerSincronizaTablas = new QTimer(this);
    TimerSincronizaTablas->setObjectName(QStringLiteral("TimerSincronizaTablas"));
    connect(TimerSincronizaTablas, &QTimer::timeout, this, [] { BaseForm::seguro(&ReglasPrincipal::tickSincronizacion); });
    TimerSK = new QTimer(this);
    TimerSK->setObjectName(QStringLiteral("TimerSK"));
    TimerSK->setInterval(1000);
    connect(TimerSK, &QTimer::timeout, this, [] {
        if (ganchosPrincipal().refrescarCocina) BaseForm::seguro(ganchosPrincipal().refrescarCocina);
    });
    TimerLog = new QTimer(this);
    TimerLog->setObjectName(QStringLiteral("TimerLog"));
    connect(TimerLog, &QTimer::timeout, this, [] {
        if (AuditLog::HayPendientes()) AuditLog::TrasladarPendientes();
    });
    TimerLog->start(5000);

    registrarAcciones();
    construirBarras();
    Screens::setMainWindow(this);

    GanchosMenu& ganchos = GlobalM().ganchos;
    ganchos.activarPeriodo = [this] { ActivarPeriodo(); };
    ganchos.activarSegunVariables = [this] { ActivarSegunVariables(); };
    ganchos.menuActualizado = [this] {
        if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) menu::sincronizarMenuBar(*bar, GlobalC().gmoduloactivo);
    };
    ganchos.cerrarPrincipal = [this] { close(); };
}

TPrincipalC::~TPrincipalC()
{
    if (!TGlobalM::instance()) return;
    GanchosMenu& ganchos = GlobalM().ganchos;
    ganchos.activarPeriodo = nullptr;
    ganchos.activarSegunVariables = nullptr;
    ganchos.menuActualizado = nullptr;
    ganchos.cerrarPrincipal = nullptr;
    if (Screens::mainWindow() == this) Screens::setMainWindow(nullptr);
}

void TPrincipalC::registrarAcciones()
{
    menu::MenuActions& a = GlobalM().acciones;
    for (const PantallaAccion& p : kPantallas) {
        const QString clase = QLatin1String(p.clase);
        const Opening como = p.como;
        const QString documento = QLatin1String(p.documento);
        a.registerHandler(
            QLatin1String(p.accion),
            [clase, como, documento](const QString&) {
                GlobalM().acciones.openScreen(clase, como);
                TGlobalC& g = GlobalC();
                if (!documento.isEmpty()) g.formaActiva(g.gmoduloactivo) = documento;
            },
            pantallaRegistrada(clase));
    }
    // the items of the invoicing toolbar and menu open the item master marked for invoicing
    a.registerHandler(
        QStringLiteral("ToolButton23"),
        [](const QString&) {
            const bool facturacion = GlobalC().gmoduloactivo == QLatin1String("FACTURACION");
            GlobalM().acciones.openScreen(QStringLiteral("TArticulos"), Opening::Modal,
                                          facturacion ? QStringLiteral("F") : QString());
        },
        pantallaRegistrada(QStringLiteral("TArticulos")));
    const QPointer<TPrincipalC> self(this);
    a.registerHandler(QStringLiteral("aPeriodo"), [self](const QString&) {
        if (self) self->aPeriodoExecute();
    });
    a.registerHandler(QStringLiteral("aEmpresas"), [self](const QString&) {
        if (self) self->aEmpresasExecute();
    });
    a.registerHandler(QStringLiteral("aLogin"), [self](const QString&) {
        if (self) self->aLoginExecute();
    });
    a.registerHandler(
        QStringLiteral("aSucursal"),
        [self](const QString&) {
            if (self) self->aSucursalExecute();
        },
        pantallaRegistrada(QStringLiteral("TSucursal")));
    a.registerHandler(
        QStringLiteral("ToolBtnTouch"), [](const QString&) { ganchosPrincipal().abrirTouch(); },
        [](const QString&) { return ganchosPrincipal().abrirTouch ? QString() : q(menu::kPantallaNoDisponible); });
    if (!a.hasHandler(QStringLiteral("Calculadora")))
        a.registerHandler(
            QStringLiteral("Calculadora"),
            [](const QString&) {
                if (!QProcess::startDetached(calculadora(), {}))
                    ui::dialogs().warning(QStringLiteral("No se pudo iniciar la calculadora del sistema."));
            },
            [](const QString&) {
                return calculadora().isEmpty() ? QStringLiteral("No se encontró la calculadora del sistema") : QString();
            });
}

void TPrincipalC::construirBarras()
{
    QStyle* estilo = style();
    for (const BarraModulo& b : kBarras) {
        auto* barra = new QToolBar(QLatin1String(b.nombre), this);
        barra->setObjectName(QLatin1String(b.nombre));
        barra->setMovable(false);
        barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        barra->setIconSize(QSize(28, 28));
        for (const Boton& x : b.botones) {
            QAction* accion = barra->addAction(estilo->standardIcon(x.icono), QString::fromUtf8(x.texto));
            accion->setObjectName(QLatin1String(x.nombre));
            accion->setStatusTip(QString::fromUtf8(x.texto));
            const char* id = x.accion;
            connect(accion, &QAction::triggered, this, [id] {
                BaseForm::seguro([id] { GlobalM().acciones.run(menu::handler(id), GlobalC().gmoduloactivo); });
            });
        }
        barra->setVisible(false);
        addToolBar(Qt::TopToolBarArea, barra);
    }
    ToolBarContabilidad = findChild<QToolBar*>(QStringLiteral("ToolBarContabilidad"));
    ToolBarFacturacion = findChild<QToolBar*>(QStringLiteral("ToolBarFacturacion"));
    ToolBarInventario = findChild<QToolBar*>(QStringLiteral("ToolBarInventario"));
    ToolBarCartera = findChild<QToolBar*>(QStringLiteral("ToolBarCartera"));
    ToolBarTesoreria = findChild<QToolBar*>(QStringLiteral("ToolBarTesoreria"));
}

QToolBar* TPrincipalC::barraDelModulo(const QString& modulo) const
{
    for (const BarraModulo& b : kBarras)
        if (modulo == QLatin1String(b.modulo)) return findChild<QToolBar*>(QLatin1String(b.nombre));
    return ToolBarContabilidad;
}

QWidget* TPrincipalC::pantalla(const QString& clase) const
{
    return findChild<QWidget*>(clase, Qt::FindDirectChildrenOnly);
}

void TPrincipalC::Conectar(bool vmodo)
{
    TGlobalC& g = GlobalC();
    {
        // the bar closes before the settings load, whose notices would stand behind it
        ui::ProgressScope barra(vmodo ? QStringLiteral("Un Momento mientras se Abren los Archivos necesarios para "
                                                       "Ejecutar la Aplicación...")
                                      : QStringLiteral("Cerrando la Base de Datos Actual ..."),
                                3);
        barra.step();
        barra.step();
        if (vmodo) barra.step();
    }
    if (!vmodo) return;
    lblEmpresa->setText(g.gnomemp);
    ActivarPeriodo();
    g.gasvcontador = 0;
    ActivarSegunVariables();
}

void TPrincipalC::ActivarPeriodo()
{
    const ReglasPrincipal::TextosPeriodo t = ReglasPrincipal::ActivarPeriodo();
    lblperiodo->setText(t.periodo);
    panel[1]->setText(t.sucursal);
    panel[2]->setText(t.usuario);
}

void TPrincipalC::ActivarSegunVariables()
{
    TGlobalC& g = GlobalC();
    g.glocalniif = SettingsStore::LeeVar(QStringLiteral("GLOCALNIIF")) == QLatin1String("S");
    SettingsCache::ActivarSegunVariables();
    activarModulo();
    const QString modulo = g.gmoduloactivo;
    Label4->setText(modulo);
    setWindowTitle(modulo + QStringLiteral(" - Sistema Contable Integrado QOR"));

    TGlobalM& m = GlobalM();
    m.DesactivarMenus(modulo);
    if (ganchosPrincipal().activarMenuPerso) ganchosPrincipal().activarMenuPerso(m.menuDelModulo(modulo), modulo, 20);
    ReglasPrincipal::ajustarMenu(modulo);
    instalarMenu();
    aplicarBarras();

    TimerSincronizaTablas->stop();
    if (ReglasPrincipal::iniciarSincronizacion()) TimerSincronizaTablas->start(60000);
    ++g.gasvcontador;
}

void TPrincipalC::instalarMenu()
{
    setMenuBar(menu::construirMenuBar(GlobalC().gmoduloactivo, this));
}

void TPrincipalC::aplicarBarras()
{
    const QString modulo = GlobalC().gmoduloactivo;
    const QHash<QString, bool> visibles = ReglasPrincipal::botonesBarra(modulo);
    QToolBar* activa = barraDelModulo(modulo);
    for (const BarraModulo& b : kBarras) {
        QToolBar* barra = findChild<QToolBar*>(QLatin1String(b.nombre));
        barra->setVisible(barra == activa);
        for (const Boton& x : b.botones) {
            QAction* accion = barra->findChild<QAction*>(QLatin1String(x.nombre));
            if (!accion) continue;
            if (const auto v = visibles.constFind(accion->objectName()); v != visibles.cend()) accion->setVisible(*v);
            const QString razon = GlobalM().acciones.reason(menu::handler(x.accion));
            accion->setEnabled(razon.isEmpty());
            accion->setToolTip(razon.isEmpty() ? accion->text() : razon);
        }
    }
}

void TPrincipalC::activarModulo()
{
    setMenuBar(nullptr);
    cambio_.activarModulo();
}

void TPrincipalC::mostrarFormaActiva()
{
    cambio_.mostrarFormaActiva();
}

void TPrincipalC::ReactivarMovimientos()
{
    ReaperturaDocumentos::ReactivarMovimientos(cambio_);
}

void TPrincipalC::CambiarInterface(int vbandera)
{
    ReglasPrincipal::CambiarInterface(vbandera);
    instalarMenu();
}

void TPrincipalC::Destruirformas()
{
    if (ganchosPrincipal().destruirFormas) ganchosPrincipal().destruirFormas();
}

void TPrincipalC::aPeriodoExecute()
{
    TGlobalC& g = GlobalC();
    const QString bloqueo = g.bloqueoDelModulo(g.gmoduloactivo);
    const QString periodo = g.gperiodo;
    {
        TPeriodo dialogo(this);
        dialogo.exec();
    }
    if (g.gperiodo != periodo) {
        ActivarPeriodo();
        ReactivarMovimientos();
    }
    // the active module keeps its lock; the other four come from the branch
    g.bloqueoDelModulo(g.gmoduloactivo) = bloqueo;
}

void TPrincipalC::aSucursalExecute()
{
    TGlobalC& g = GlobalC();
    const int sucursal = g.gsucursal;
    GlobalM().acciones.openScreen(QStringLiteral("TSucursal"), Opening::Modal);
    if (g.gsucursal != sucursal) {
        ActivarPeriodo();
        ReactivarMovimientos();
    }
    GlobalF().gUltCompCosto = SettingsStore::LeeVar(QStringLiteral("GULTCOMPCOSTO") + QString::number(g.gsucursal));
}

void TPrincipalC::aEmpresasExecute()
{
    TGlobalC& g = GlobalC();
    const EmpresaRow anterior = g.empresaActual;
    const QString usuario = g.gusuario, nombre = g.gnomusuario, permitidas = g.gsucpermitida;
    const bool admin = g.gadmin;
    {
        TSelEmpresaSig dialogo(this);
        dialogo.exec();
    }
    if (g.gsalir) {
        // the company at work stays, also as the current row of the list
        g.gsalir = false;
        g.empresaActual = anterior;
        return;
    }
    {
        TPassword login(this);
        login.exec();
    }
    if (!g.gusuario.isEmpty()) {
        Destruirformas();
        Conectar(false);
        Conectar(true);
    } else {
        // nobody logged in: the previous company and its user come back whole
        g.empresaActual = anterior;
        CompanyOpening::AbrirEmpresa();
        g.gsalir = false;
        g.gusuario = usuario;
        g.gnomusuario = nombre;
        g.gadmin = admin;
        g.gsucpermitida = permitidas;
        lblEmpresa->setText(g.gnomemp);
        ActivarPeriodo();
    }
    ReactivarMovimientos();
}

void TPrincipalC::aLoginExecute()
{
    TGlobalC& g = GlobalC();
    const QString bloqueo = g.bloqueoDelModulo(g.gmoduloactivo);
    const QString usuid = g.gusuario, nombre = g.gnomusuario;
    {
        TPassword login(this);
        login.setWindowTitle(QStringLiteral("Inicio de Sesión"));
        login.exec();
    }
    bool cambiado = false;
    if (!ReglasPrincipal::cambioDeUsuario(usuid, nombre, &cambiado)) {
        close();
        return;
    }
    if (cambiado) {
        ActivarSegunVariables();
        ActivarPeriodo();
        if (SettingsStore::LeeVar(QStringLiteral("DOCXCIUDAD")) == QLatin1String("S") &&
            SettingsStore::LeeVar(QStringLiteral("GMANEJAGIROS")) == QLatin1String("S"))
            ReaperturaDocumentos::ReactivarDocumentosTesoreria();
    }
    g.bloqueoDelModulo(g.gmoduloactivo) = bloqueo;
}

void TPrincipalC::Salir1Click()
{
    ReglasPrincipal::guardarModulo();
    close();
}

void TPrincipalC::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    TGlobalC& g = GlobalC();
    TGlobalM& m = GlobalM();
    setWindowTitle(QStringLiteral("Sistema Contable Integrado Kalmet QOR ") + g.gVersion);
    const bool inmobiliaria = SettingsStore::LeeVar(QStringLiteral("GFACT_INM")) == QLatin1String("S");
    const bool servicios = SettingsStore::LeeVar(QStringLiteral("GFACT_SERVPUB")) == QLatin1String("S");
    m.mostrarItem(QStringLiteral("Inmobiliaria1"), inmobiliaria);
    m.mostrarItem(QStringLiteral("ServiciosPblicos1"), servicios);
    m.mostrarItem(QStringLiteral("ServiciosPublicos1"), servicios);
    for (std::vector<MenuItem>* menu : {&m.MainMenuContabilidad, &m.MainMenuFacturacion, &m.MainMenuInventario,
                                        &m.MainMenuCartera, &m.MainMenuTesoreria}) {
        if (MenuItem* i = menu::findItem(*menu, QStringLiteral("MRemEntrada")))
            i->caption = g.gNomRemEnt.isEmpty() ? QStringLiteral("Remisiones de Entrada") : g.gNomRemEnt;
        if (MenuItem* i = menu::findItem(*menu, QStringLiteral("CastigodeDocumentos1")))
            i->caption = g.gNomCastCar.isEmpty() ? QStringLiteral("Castigo de Documentos") : g.gNomCastCar;
    }
    instalarMenu();
    panel[4]->clear();
    ubicarFondo();
    for (QToolBar* b : findChildren<QToolBar*>())
        if (b->isVisible()) b->update();
    if (g.gmoduloactivo == QLatin1String("FACTURACION")) ScriptEvents::EjecutarEvento(QStringLiteral("INIFACTURACION"));
}

void TPrincipalC::closeEvent(QCloseEvent* e)
{
    TGlobalC& g = GlobalC();
    if (!g.gsalir && !ui::dialogs().confirm(QStringLiteral("Salir del Programa"))) {
        e->ignore();
        return;
    }
    if (!salidaRegistrada_ && !g.gusuario.isEmpty()) {
        BaseForm::seguro(&ReglasPrincipal::registrarSalida);
        salidaRegistrada_ = true;
    }
    TimerSincronizaTablas->stop();
    TimerSK->stop();
    TimerLog->stop();
    AuditLog::TrasladarPendientes();
    e->accept();
}

void TPrincipalC::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    ubicarFondo();
}

void TPrincipalC::ubicarFondo()
{
    QWidget* c = centralWidget();
    const int ancho = c->width(), alto = c->height();
    const double parte = ancho <= 1190 ? 0.5 : 0.38;
    const QSize tam(int(ancho * parte), int(alto * parte));
    fondo->setPixmap(dibujarFondo(tam));
    fondo->setGeometry((ancho - tam.width()) / 2, (alto - tam.height()) / 2 - 70, tam.width(), tam.height());
    fondo->lower();
    fondo->show();
}

}  // namespace qor
