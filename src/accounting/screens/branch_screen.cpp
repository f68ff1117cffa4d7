#include "accounting/screens/branch_screen.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/branch_selection.h"
#include "accounting/datos_c.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::DatasetState;
using data::NavButton;

namespace {

data::Dataset& sucursales()
{
    return DatosC().TSucursal;
}

struct DefFila {
    const char* campo;
    const char* caja;
    const char* boton;
    const char* nombre;
    const char* titulo;
};

// The rows of the accounts page and of the concepts page, in the order Enter walks them.
const DefFila kCuentas[] = {
    {"CTACARREMXFAC", "Edctaremxfac", "btnctaremxfac", "lbNomctaremxfac", "Remesas por Facturar"},
    {"CTACARINGREC", "Edctaingrecter", "btnctaingrecter", "lbnomctaingrecter", "Ing. Recibidos para Terceros"},
    {"CTACARING", "Edctaing", "Btnctaing", "lbnomctaing", "Ingresos"},
    {"CTACARCTAXCOB", "Edctactasxcob", "btnctactasxcob", "lbnomctactasxcob", "Cuentas por Cobrar"},
    {"CTACARRETFTE", "Edctartefte", "btnctartefte", "lbnomctartefte", "Ret.  Fuente"},
    {"CTACARRETICA", "Edctarteica", "btnctarteica", "lbnomctarteica", "Ret.  Ica"},
    {"CTACARRETCREE", "Edctartecree", "btnctartecree", "lblnomctartecree", "Ret.  Cree"},
    {"CTACARAUTORETCREE", "Edctaautocree", "btnctaautocree", "lblautocree", "AutoRet.  Cree"},
    {"CTARETFTVEN", "EdRetFteVen", "BtnctaRetFteVen", "LblnomRetFteVen", "Ret. Fuentete en Ventas"},
    {"CTACARDCTO1", "Edctadcto1", "btnctadcto1", "lbnomctadcto1", "Descuento 1"},
    {"CTACARDCTO2", "Edctadcto2", "btnctadcto2", "lbnomctadcto2", "Descuento 2"},
    {"CTACARDCTO3", "Edctadcto3", "btnctadcto3", "lbnomctadcto3", "Descuento 3"},
    {"CTACARDCTO4", "Edctadcto4", "btnctadcto4", "lbnomctadcto4", "Descuento 4"},
    {"CTACARDCTO5", "Edctadcto5", "btnctadcto5", "lbnomctadcto5", "Descuento 5"},
    {"CTACARDCTO6", "Edctadcto6", "btnctadcto6", "lbnomctadcto6", "Descuento 6"},
    {"CTACARDCTO7", "Edctadcto7", "btnctadcto7", "lbnomctadcto7", "Descuento 7"},
    {"CTACARDCTO8", "Edctadcto8", "btnctadcto8", "lbnomctadcto8", "Descuento 8"},
    {"CTACARDCTO9", "Edctadcto9", "btnctadcto9", "lbnomctadcto9", "Descuento 9"},
    {"CTACARANTICIPO", "Edctaanticipo", "btnctaanticipo", "lbnomctaanticipo", "Anticipo"},
    {"CTACOSTOS", "edctacostos", "btnctacostos", "lbnomctacostos", "Costos"},
    {"CTACARRETEIVA", "Edctareteiva", "btnctareteiva", "lbnomctareteiva", "Ret. Iva"},
    {"CTACXP", "EdCtaxp", "btnctaxp", "LblNomctaxp", "Cuenta por Pagar"},
    {"CTAAJUS", "EdCtaAjus", "BtnCtaAjus", "LblNomctaAjus", "Ajustes"},
    {"CTADTODVPARCIAL", "EdDtoDV", "btnDtoDV", "lblDtoDv", "Dto Devoluciones Parciales"},
    {"CTADVTOTAL", "EdDvTot", "BtnDvTot", "lblDvTot", "Devoluciones Totales"},
};
const DefFila kConceptos[] = {
    {"CONCEPTOFAC", "Edconceptofac", "Btnconcepto", "Lblnomconceptofac", "&Factura Transporte"},
    {"CONCEPTOMAN", "edconceptoman", "btnconceptoman", "Lblnomconceptoman", "&Manifiesto de Carga"},
    {"CONCEPTORFTE", "edrtefte", "btnconceptortefte", "lblnomconceptortefte", "&Ret. Fuente"},
    {"CONCEPTORICA", "edrteica", "btnconceptorteica", "lblnomconceptorteica", "Ret. ICA"},
    {"CONCEPTORCREE", "EdRteCree", "btnconceptortecree", "lblnomconceptortecree", "Ret.  Cree"},
    {"CONCEPTODCTO1", "eddescto1", "btnconceptodescto1", "lblnomconceptodescto1", "Descuento 1"},
    {"CONCEPTODCTO2", "eddescto2", "btnconceptodescto2", "lblnomconceptodescto2", "Descuento 2"},
    {"CONCEPTODCTO3", "eddescto3", "btnconceptodescto3", "lblnomconceptodescto3", "Descuento 3"},
    {"CONCEPTODCTO4", "eddescto4", "btnconceptodescto4", "lblnomconceptodescto4", "Descuento 4"},
    {"CONCEPTODCTO5", "eddescto5", "btnconceptodescto5", "lblnomconceptodescto5", "Descuento 5"},
    {"CONCEPTODCTO6", "eddescto6", "btnconceptodescto6", "lblnomconceptodescto6", "Descuento 6"},
    {"CONCEPTODCTO7", "eddescto7", "btnconceptodescto7", "lblnomconceptodescto7", "Descuento 7"},
    {"CONCEPTODCTO8", "eddescto8", "btnconceptodescto8", "lblnomconceptodescto8", "Descuento 8"},
    {"CONCEPTODCTO9", "eddescto9", "btnconceptodescto9", "lblnomconceptodescto9", "Descuento 9"},
    {"CONCXP", "EdConCxP", "BtnCxp", "LblNomCxP", "Cuenta por Pagar"},
    {"CONCEPTODEV", "EdConDev", "BtnDev", "LblNomDev", "Devolución en factura"},
};

}  // namespace

TSucursal::TSucursal(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TSucursal"));
    setWindowTitle(QStringLiteral("Sucursales"));
    setFixedSize(760, 400);
    construir();
    data::Dataset& ds = sucursales();
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODSUC"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODSUC")},
                            {QStringLiteral("Descripción"), QStringLiteral("NOMSUC")}},
              .columnas = {{QStringLiteral("CODSUC"), QStringLiteral("Código"), 80},
                           {QStringLiteral("NOMSUC"), QStringLiteral("Descripción"), 350}},
              .permisos = {QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("154")},
              .campoRespuesta = QStringLiteral("CODSUC")});
    enMayusculas(EdCampo1);
    lbltitulo->setText(QStringLiteral("Sucursales "));
    paginadatos->setCurrentIndex(0);
    // in service city mode a city is only chosen with the picker
    EdCiudad->setReadOnly(ServiceCities::modoCiudadesServicio());
    DatosC().pantallaSucursal = this;
}

TSucursal::~TSucursal()
{
    if (TDatosC* d = TDatosC::instance(); d && d->pantallaSucursal == this) d->pantallaSucursal = nullptr;
}

// --- Building ------------------------------------------------------------------------------

void TSucursal::construir()
{
    data::Dataset* ds = &sucursales();
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    EdNombre = nuevo<ui::DBEdit>(pnFicha, "EdNombre");
    EdNombre->setField(ds, QStringLiteral("NOMSUC"));
    enMayusculas(EdNombre);
    forma->addRow(QStringLiteral("Descripción"), EdNombre);
    paginadatos = nuevo<QTabWidget>(pnFicha, "paginadatos");
    forma->addRow(paginadatos);

    // page 0
    pagGeneral = nuevo<QWidget>(paginadatos, "pagGeneral");
    paginadatos->addTab(pagGeneral, QStringLiteral("  &Datos Generales  "));
    auto* fg = new QFormLayout(pagGeneral);
    auto fila = [&](const QString& titulo, QWidget* w) {
        auto* f = new QWidget(pagGeneral);
        auto* l = new QHBoxLayout(f);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(titulo, f));
        w->setParent(f);
        l->addWidget(w, 1);
        fg->addRow(f);
        return f;
    };
    auto bound = [&](const char* nombre, const char* campo, int largo) {
        auto* e = nuevo<ui::DBEdit>(pagGeneral, nombre);
        e->setField(ds, QString::fromLatin1(campo));
        if (largo > 0) e->setMaxLength(largo);
        enMayusculas(e);
        return e;
    };
    EdDireccion = bound("EdDireccion", "DIRECCION", 0);
    fila(QStringLiteral("Dirección"), EdDireccion);
    auto* ciudad = new QWidget(pagGeneral);
    auto* lc = new QHBoxLayout(ciudad);
    lc->setContentsMargins(0, 0, 0, 0);
    EdCiudad = nuevo<QLineEdit>(ciudad, "EdCiudad");
    EdCiudad->setMaxLength(8);
    EdCiudad->setToolTip(QStringLiteral("Ciudad Destino de la Remesa"));
    bciudad = botonPlano(ciudad, "bciudad", QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    lblciudad = etiqueta(ciudad, "lblciudad", {});
    DBCiudad = bound("DBCiudad", "CIUDAD", 8);
    for (QWidget* w : std::initializer_list<QWidget*>{EdCiudad, bciudad, lblciudad, DBCiudad}) lc->addWidget(w);
    fila(QStringLiteral("Ciudad"), ciudad);
    EdTelefono = bound("EdTelefono", "TELEFONO", 10);
    fila(QStringLiteral("Teléfono"), EdTelefono);
    DBPreHos = nuevo<QLineEdit>(pagGeneral, "DBPreHos");
    DBPreHos->setMaxLength(8);
    enMayusculas(DBPreHos);
    filaHospital_ = fila(QStringLiteral("Prefijo Hospital"), DBPreHos);
    DBoperacion = bound("DBoperacion", "CODOPEEMP", 0);
    filaOperacion_ = fila(QStringLiteral("Cód. Operación"), DBoperacion);
    Ednomepecificos = nuevo<QLineEdit>(pagGeneral, "Ednomepecificos");
    enMayusculas(Ednomepecificos);
    fila(QStringLiteral("Carpeta Específicos"), Ednomepecificos);
    DbNumRes = bound("DbNumRes", "NUMRESOLUCION", 8);
    filaResolucion_ = fila(QStringLiteral("Numero Resolución "), DbNumRes);
    Edbodper = nuevo<QLineEdit>(pagGeneral, "Edbodper");
    Edbodper->setToolTip(QStringLiteral("Ej: 01,02,03"));
    enMayusculas(Edbodper);
    fila(QStringLiteral("Bodegas Permitidas"), Edbodper);
    chkNoPlanoMin = nuevo<QCheckBox>(pagGeneral, "chkNoPlanoMin");
    chkNoPlanoMin->setText(QStringLiteral("No Incluir en Archivos Ministerio"));
    fg->addRow(chkNoPlanoMin);
    ChkNoValidaRadicadoFEL = nuevo<QCheckBox>(pagGeneral, "ChkNoValidaRadicadoFEL");
    ChkNoValidaRadicadoFEL->setText(QStringLiteral("No Valida Radicado al Enviar FEL"));
    fg->addRow(ChkNoValidaRadicadoFEL);
    DBCodSalud = bound("DBCodSalud", "CODSALUD", 12);
    filaSalud_ = fila(QStringLiteral("Código de Salud"), DBCodSalud);

    // pages 1 and 2: one row per account or concept
    auto pagina = [&](const char* nombre, const QString& titulo, const auto& defs, bool cuenta) {
        auto* p = nuevo<QWidget>(paginadatos, nombre);
        auto* scroll = new QScrollArea;
        auto* cuerpo = new QWidget;
        auto* fc = new QFormLayout(cuerpo);
        for (const DefFila& d : defs) {
            auto* f = new QWidget(cuerpo);
            auto* l = new QHBoxLayout(f);
            l->setContentsMargins(0, 0, 0, 0);
            FilaCodigo fc2{QString::fromLatin1(d.campo), cuenta, nuevo<QLineEdit>(f, d.caja),
                           botonPlano(f, d.boton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)")),
                           etiqueta(f, d.nombre, {})};
            fc2.caja->setMaximumWidth(130);
            l->addWidget(fc2.caja);
            l->addWidget(fc2.boton);
            l->addWidget(fc2.nombre, 1);
            auto* titulo2 = new QLabel(QString::fromUtf8(d.titulo), cuerpo);
            if (fc2.campo == QLatin1String("CTACARRETCREE")) titulo2->setObjectName(QStringLiteral("lbl3"));
            if (fc2.campo == QLatin1String("CTACARAUTORETCREE")) titulo2->setObjectName(QStringLiteral("lbl2"));
            if (fc2.campo == QLatin1String("CONCEPTORCREE")) titulo2->setObjectName(QStringLiteral("lbl1"));
            fc->addRow(titulo2, f);
            filas_.push_back(fc2);
        }
        scroll->setWidget(cuerpo);
        scroll->setWidgetResizable(true);
        (new QVBoxLayout(p))->addWidget(scroll);
        paginadatos->addTab(p, titulo);
        return p;
    };
    pagCuentas = pagina("pagCuentas", QStringLiteral("  &Integración Contable Carga  "), kCuentas, true);
    pagConceptos = pagina("pagConceptos", QStringLiteral(" Integración  Carga con Tesorería"), kConceptos, false);
    lbl1 = findChild<QLabel*>(QStringLiteral("lbl1"));
    lbl2 = findChild<QLabel*>(QStringLiteral("lbl2"));
    lbl3 = findChild<QLabel*>(QStringLiteral("lbl3"));

    btnAceptar = nuevo<QPushButton>(this, "btnAceptar");
    btnAceptar->setText(QStringLiteral("&Seleccionar"));
    layout()->addWidget(btnAceptar);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { btnAceptarClick(); }); });

    // pickers and name labels
    for (const FilaCodigo& f : filas_) {
        connect(f.boton, &QToolButton::clicked, this, [this, f] { seguro([this, f] { elegirCodigo(f); }); });
        alSalir(f.caja, [this, f] { refrescarNombre(f); });
    }
    connect(bciudad, &QToolButton::clicked, this, [this] { seguro([this] { bciudadClick(); }); });
    alSalir(EdCiudad, [this] { refrescarCiudad(); });

    // keys of the record view: Enter to the next box (saving where the order ends), Escape
    // cancels, F11 saves, the space bar opens a code box's picker
    teclasCampos.remove(Qt::Key_Return);
    teclasCampos.remove(Qt::Key_Enter);
    QList<QWidget*> cajas{EdCampo1, EdNombre, EdDireccion, EdCiudad, DBCiudad, EdTelefono, DBPreHos, DBoperacion,
                          Ednomepecificos, DbNumRes, Edbodper, chkNoPlanoMin, ChkNoValidaRadicadoFEL, DBCodSalud};
    for (const FilaCodigo& f : filas_) cajas << f.caja;
    for (QWidget* w : cajas) {
        alTeclear(w, [this, w](QKeyEvent* e) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (QWidget* s = siguienteDe(w)) {
                    if (pagCuentas->isAncestorOf(s)) paginadatos->setCurrentWidget(pagCuentas);
                    else if (pagConceptos->isAncestorOf(s)) paginadatos->setCurrentWidget(pagConceptos);
                    else if (pagGeneral->isAncestorOf(s)) paginadatos->setCurrentWidget(pagGeneral);
                    enfocar(s);
                } else {
                    presionar(NavButton::Post);
                }
                return true;
            case Qt::Key_Escape: presionar(NavButton::Cancel); return true;
            case Qt::Key_F11: presionar(NavButton::Post); return true;
            case Qt::Key_Space:
                if (w == EdCiudad) {
                    bciudadClick();
                    return true;
                }
                for (const FilaCodigo& f : filas_)
                    if (f.caja == w) {
                        elegirCodigo(f);
                        return true;
                    }
                return false;
            default: return false;
            }
        });
    }
    connect(popMenu, &QMenu::aboutToShow, this, [this] {
        if (!Permissions::Permiso(QStringLiteral("156")))
            QMetaObject::invokeMethod(popMenu, &QMenu::close, Qt::QueuedConnection);
    });
}

QLineEdit* TSucursal::cajaDe(const QString& campo) const
{
    for (const FilaCodigo& f : filas_)
        if (f.campo == campo) return f.caja;
    return nullptr;
}

// --- Showing ----------------------------------------------------------------------------------

void TSucursal::FormShow()
{
    TfrmMaestra::FormShow();
    cboxBuscar->setCurrentIndex(0);
    aplicarOrden();
    const bool renta = GlobalC().ganofis.toInt() >= 2017;
    lbl3->setText(renta ? QStringLiteral("Ret. Renta") : QStringLiteral("Ret.  Cree"));
    lbl2->setText(renta ? QStringLiteral("AutoRet.  Renta") : QStringLiteral("AutoRet.  Cree"));
    lbl1->setText(renta ? QStringLiteral("Ret. Renta") : QStringLiteral("Ret.  Cree"));
    FormActivate();
}

void TSucursal::changeEvent(QEvent* e)
{
    TfrmMaestra::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) seguro([this] { FormActivate(); });
}

void TSucursal::FormActivate()
{
    const bool carga = SettingsStore::LeeVar(QStringLiteral("GMODTRANS")) == QLatin1String("S");
    paginadatos->setTabVisible(1, carga);
    paginadatos->setTabVisible(2, carga);
    filaOperacion_->setVisible(carga);
    filaResolucion_->setVisible(carga);
    if (carga) {
        filaSalud_->hide();
        filaHospital_->show();
        paginadatos->setMinimumHeight(610);
        setFixedSize(width(), 700);  // the record view scrolls the rest on a 768-pixel desktop
    } else {
        const bool hospital = SettingsStore::LeeVar(QStringLiteral("GCLASDOC")) == QLatin1String("S");
        filaSalud_->setVisible(hospital);
        filaHospital_->setVisible(hospital);
        paginadatos->setMinimumHeight(200);
        setFixedSize(width(), 400);
    }
}

// --- Boxes from the row -------------------------------------------------------------------------

void TSucursal::limpiarCajas()
{
    for (QLineEdit* e : {EdCiudad, Ednomepecificos, Edbodper}) e->clear();
    lblciudad->clear();
    for (const FilaCodigo& f : filas_) {
        f.caja->clear();
        f.nombre->clear();
    }
    chkNoPlanoMin->setChecked(false);
    ChkNoValidaRadicadoFEL->setChecked(false);
}

void TSucursal::Act_SucLookup()
{
    limpiarCajas();
    data::Dataset& ds = sucursales();
    if (!ds.active() || ds.isEmpty() || ds.field(QStringLiteral("SUCID")).isNull()) return;
    const QString id = ds.field(QStringLiteral("SUCID")).asString();
    Ednomepecificos->setText(SettingsStore::LeeVar(QStringLiteral("GNOMESPECIFICOS") + id));
    Edbodper->setText(SettingsStore::LeeVar(QStringLiteral("GBODEGASPER") + id));
    const QString api = ds.field(QStringLiteral("CODCIUDADAPI")).asString().trimmed();
    if (ServiceCities::modoCiudadesServicio() && !api.isEmpty()) {
        EdCiudad->setText(api);
        if (auto c = ServiceCities::ciudadServicio(api)) lblciudad->setText(c->nombre);
    } else if (!ds.field(QStringLiteral("CIUDANEID")).isNull()) {
        const QString ciudanid = ds.field(QStringLiteral("CIUDANEID")).asString();
        EdCiudad->setText(RecordWriter::Lockup(ciudanid, QStringLiteral("CIUDANE"), QStringLiteral("CIUDANEID"),
                                               QStringLiteral("CODIGO")));
        lblciudad->setText(RecordWriter::Lockup(ciudanid, QStringLiteral("CIUDANE"), QStringLiteral("CIUDANEID"),
                                                QStringLiteral("NOMBRE")));
    }
    chkNoPlanoMin->setChecked(ds.field(QStringLiteral("NOPLANOMIN")).asString() == QLatin1String("S"));
    ChkNoValidaRadicadoFEL->setChecked(ds.field(QStringLiteral("NORADICADOFEL")).asString() == QLatin1String("S"));
    for (const FilaCodigo& f : filas_) {
        const QString llave = ds.field(f.campo).asString();
        if (llave.isEmpty()) continue;
        const QString tabla = f.cuenta ? QStringLiteral("PLANCUENTAS") : QStringLiteral("CONCEPTO");
        const QString columnaLlave = f.cuenta ? QStringLiteral("PUCID") : QStringLiteral("CONCID");
        f.caja->setText(RecordWriter::Lockup(llave, tabla, columnaLlave, QStringLiteral("CODIGO")));
        f.nombre->setText(RecordWriter::Lockup(llave, tabla, columnaLlave,
                                               f.cuenta ? QStringLiteral("NOMBRE") : QStringLiteral("DESCRIP")));
    }
}

void TSucursal::refrescarNombre(const FilaCodigo& f)
{
    f.nombre->setText(RecordWriter::Lockup(
        f.caja->text().trimmed(), f.cuenta ? QStringLiteral("PLANCUENTAS") : QStringLiteral("CONCEPTO"),
        QStringLiteral("CODIGO"), f.cuenta ? QStringLiteral("NOMBRE") : QStringLiteral("DESCRIP")));
}

void TSucursal::refrescarCiudad()
{
    const QString codigo = EdCiudad->text().trimmed();
    if (ServiceCities::modoCiudadesServicio()) {
        const auto c = codigo.isEmpty() ? std::nullopt : ServiceCities::ciudadServicio(codigo);
        lblciudad->setText(c ? c->nombre : QString());
    } else {
        lblciudad->setText(RecordWriter::Lockup(codigo, QStringLiteral("CIUDANE"), QStringLiteral("CODIGO"),
                                                QStringLiteral("NOMBRE")));
    }
}

// --- Pickers ---------------------------------------------------------------------------------------

bool TSucursal::editando() const
{
    const data::Dataset& ds = sucursales();
    return ds.active() && (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert);
}

void TSucursal::elegirCodigo(const FilaCodigo& f)
{
    if (!editando()) return;
    TGlobalC& g = GlobalC();
    g.gexporta.clear();
    std::optional<QString> codigo;
    if (f.cuenta) {
        // the chart lists the accounts that begin with what the box holds
        g.gCodIndice = f.caja->text().trimmed();
        codigo = pick<TPlanCuentas>();
    } else {
        codigo = respuestaSelector([] {
            SelectionLists::Seleccionar(QStringLiteral("CONCEPTO"), QStringLiteral("Conceptos"),
                                        QStringLiteral("CODIGO"), QStringLiteral("DESCRIP"), QString(),
                                        QStringLiteral("Código"), QStringLiteral("Descripción"), QString());
        });
    }
    enfocar(f.caja);
    if (codigo && !codigo->isEmpty()) f.caja->setText(*codigo);
    refrescarNombre(f);
    g.gexporta.clear();
}

void TSucursal::bciudadClick()
{
    if (!editando()) return;
    std::optional<QString> codigo;
    if (ServiceCities::modoCiudadesServicio()) {
        codigo = respuestaSelector([] { ServiceCities::GetCiudades(); });
    } else {
        codigo = respuestaSelector([] {
            SelectionLists::Seleccionar(QStringLiteral("CIUDANE"), QStringLiteral("Ciudades"), QStringLiteral("CODIGO"),
                                        QStringLiteral("NOMBRE"), QString(), QStringLiteral("Código"),
                                        QStringLiteral("Nombre"), QString());
        });
    }
    if (codigo && !codigo->isEmpty()) EdCiudad->setText(*codigo);
    refrescarCiudad();
    enfocar(EdCiudad);
}

// --- Search, list and navigator --------------------------------------------------------------------

void TSucursal::aplicarOrden()
{
    if (const BusquedaCatalogo* b = busquedaActual()) ordenarPor(&sucursales(), b->campo);
}

void TSucursal::cboxBuscarClick()
{
    TfrmMaestra::cboxBuscarClick();
    aplicarOrden();
}

bool TSucursal::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    if (!b) return false;
    return sucursales().locate(b->campo, texto, {.partialKey = true});
}

void TSucursal::btnListaClick()
{
    TfrmMaestra::btnListaClick();
    if (!modoLista()) {
        paginadatos->setCurrentIndex(0);
        Act_SucLookup();
    }
}

void TSucursal::DBNavigatorBeforeAction(NavButton b)
{
    data::Dataset& ds = sucursales();
    if (b == NavButton::Delete && ds.active() && !ds.isEmpty() && ds.field(QStringLiteral("SUCID")).asInteger() == 1) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Editar ni Borrar"));
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
}

void TSucursal::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    if (b == NavButton::Insert) limpiarCajas();
    else if (!modoLista()) Act_SucLookup();
    EdCampo1->setReadOnly(false);
}

// --- Current branch --------------------------------------------------------------------------------

void TSucursal::btnAceptarClick()
{
    data::Dataset& ds = sucursales();
    if (!ds.active() || ds.isEmpty()) return;
    if (!cambiarSucursalActual(ds.field(QStringLiteral("SUCID")).asInteger())) {
        enfocar(modoLista() ? static_cast<QWidget*>(DBGdDatos) : EdBuscar);
        return;
    }
    accept();
}

// --- The owning screen of the save rules ------------------------------------------------------------

CamposSucursal TSucursal::camposSucursal() const
{
    CamposSucursal c;
    c.ciudad = EdCiudad->text();
    c.operacionVisible = !filaOperacion_->isHidden();
    c.carpetaEspecificos = Ednomepecificos->text();
    c.bodegasPermitidas = Edbodper->text();
    for (const FilaCodigo& f : filas_) c.codigos.insert(f.campo, f.caja->text());
    c.noPlanoMin = chkNoPlanoMin->isChecked();
    c.noValidaRadicadoFel = ChkNoValidaRadicadoFEL->isChecked();
    return c;
}

void TSucursal::enfocarCampo(const QString& campo, int pagina)
{
    if (pagina >= 0) paginadatos->setCurrentIndex(pagina);
    QWidget* w = EdCampo1;
    if (campo == QLatin1String("CODSALUD")) w = DBCodSalud;
    else if (campo == QLatin1String("CIUDAD")) w = EdCiudad;
    else if (campo == QLatin1String("CODOPEEMP")) w = DBoperacion;
    else if (QLineEdit* caja = cajaDe(campo)) w = caja;
    enfocar(w);
}

data::NavigatorButtons* TSucursal::navegador()
{
    return DBNavigator;
}

// --- Enter through the boxes --------------------------------------------------------------------------

QWidget* TSucursal::siguienteDe(QWidget* w) const
{
    const bool carga = !filaOperacion_->isHidden();
    std::vector<QWidget*> orden{EdCampo1, EdNombre, EdDireccion, EdCiudad, DBCiudad, EdTelefono};
    if (carga) {
        orden.insert(orden.end(), {Ednomepecificos, Edbodper, DBoperacion, chkNoPlanoMin, DbNumRes, ChkNoValidaRadicadoFEL});
        for (const FilaCodigo& f : filas_) {
            orden.push_back(f.caja);
            if (f.campo == QLatin1String("CONCXP")) break;
        }
        if (w == cajaDe(QStringLiteral("CONCEPTODEV"))) return nullptr;
    } else {
        if (!filaSalud_->isHidden()) orden.push_back(DBCodSalud);
        orden.insert(orden.end(), {Ednomepecificos, Edbodper});
        if (!filaHospital_->isHidden()) orden.push_back(DBPreHos);
        // the check boxes, reached with the mouse, lead on to each other and then save
        if (w == chkNoPlanoMin) return ChkNoValidaRadicadoFEL;
        if (w == ChkNoValidaRadicadoFEL) return nullptr;
    }
    const auto it = std::find(orden.begin(), orden.end(), w);
    if (it == orden.end() || it + 1 == orden.end()) return nullptr;
    return *(it + 1);
}

}  // namespace qor
