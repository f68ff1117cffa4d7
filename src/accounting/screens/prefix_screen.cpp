#include "accounting/screens/prefix_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/datos_c.h"
#include "accounting/resolution_lookup.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/installation_settings.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::DatasetState;
using data::NavButton;

namespace {

data::Dataset& prefijos()
{
    return DatosC().TPrefijo;
}

const QStringList kSistema{QStringLiteral("00"), QStringLiteral("MC"), QStringLiteral("RC"), QStringLiteral("XC"),
                           QStringLiteral("XP")};

// The tax authority's test set, filled for the test prefix "SETT" (its technical key is an
// installation setting, with the published test value when none is set).
const QString kClaveSetPruebas = QStringLiteral("GFELCLAVETECNICAPRUEBAS");
const QString kClavePruebasPublicada = QStringLiteral("3b71d09e5a2c84f6b3d17e90a5c2f84d6b19e03a");

QComboBox* lista(QWidget* parent, const char* nombre, std::initializer_list<const char*> entradas)
{
    auto* c = nuevo<QComboBox>(parent, nombre);
    for (const char* e : entradas) c->addItem(QString::fromUtf8(e));
    return c;
}

// A stored format code as the entry of its list: code + offset, else the first entry.
void elegirEntrada(QComboBox* c, const QString& valor, int desplazamiento, int maximo)
{
    bool ok = false;
    const int codigo = valor.trimmed().toInt(&ok);
    c->setCurrentIndex(ok && codigo >= 0 && codigo <= maximo && codigo + desplazamiento < c->count() ? codigo + desplazamiento
                                                                                                       : 0);
}

QDate fechaDia(const QString& texto)
{
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

std::function<void(const QString&)>& TPrefijo::textosFacturaPos()
{
    static std::function<void(const QString&)> abrir;
    return abrir;
}

TPrefijo::TPrefijo(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TPrefijo"));
    setWindowTitle(QStringLiteral("Prefijos de Documentos"));
    setFixedSize(980, 700);
    data::Dataset& ds = prefijos();
    ds.close();
    ds.setSql(QStringLiteral("SELECT * FROM Prefijo ORDER BY codprefijo"));
    ds.open();
    construir();
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODPREFIJO"),
              .consultaBase = QStringLiteral("SELECT * FROM Prefijo"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODPREFIJO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESPREFIJO")}},
              .columnas = {{QStringLiteral("CODPREFIJO"), QStringLiteral("Código"), 80},
                           {QStringLiteral("DESPREFIJO"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("141"), QStringLiteral("142"), QStringLiteral("144")},
              .campoRespuesta = QStringLiteral("CODPREFIJO")});
    enMayusculas(EdCampo1);
    connect(popMenu, &QMenu::aboutToShow, this, [this] {
        if (!Permissions::Permiso(QStringLiteral("146")))
            QMetaObject::invokeMethod(popMenu, &QMenu::close, Qt::QueuedConnection);
    });
    DatosC().pantallaPrefijo = this;
}

TPrefijo::~TPrefijo()
{
    if (TDatosC* d = TDatosC::instance(); d && d->pantallaPrefijo == this) d->pantallaPrefijo = nullptr;
}

// --- Building ---------------------------------------------------------------------------------

void TPrefijo::construir()
{
    data::Dataset* ds = &prefijos();
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    auto* cuerpo = new QWidget(pnFicha);
    auto* columnas = new QHBoxLayout(cuerpo);
    auto* izquierda = new QFormLayout;
    auto* derecha = new QFormLayout;
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
    forma->addRow(cuerpo);

    QList<QWidget*> orden{EdCampo1};  // the order Enter walks
    auto edit = [&](QWidget* p, const char* nombre, const char* campo, int largo = 0, bool mayus = false) {
        auto* e = nuevo<ui::DBEdit>(p, nombre);
        e->setField(ds, QString::fromLatin1(campo));
        if (largo > 0) e->setMaxLength(largo);
        if (mayus) enMayusculas(e);
        return e;
    };
    auto check = [&](QWidget* p, const char* nombre, const QString& texto) {
        auto* c = nuevo<QCheckBox>(p, nombre);
        c->setText(texto);
        return c;
    };
    auto dbcheck = [&](QWidget* p, const char* nombre, const QString& texto, const char* campo) {
        auto* c = nuevo<ui::DBCheckBox>(p, nombre);
        c->setText(texto);
        c->setField(ds, QString::fromLatin1(campo));
        return c;
    };
    auto fila = [&](QFormLayout* f, const QString& titulo, QWidget* w) {
        f->addRow(titulo, w);
        orden << w;
        return w;
    };
    auto caja = [](QWidget* p, QLineEdit** e, const char* nombre, QToolButton** b, const char* nombreBoton, QLabel** l,
                   const char* nombreEtiqueta) {
        auto* f = new QWidget(p);
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        *e = nuevo<QLineEdit>(f, nombre);
        (*e)->setMaximumWidth(120);
        h->addWidget(*e);
        *b = botonPlano(f, nombreBoton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
        h->addWidget(*b);
        *l = etiqueta(f, nombreEtiqueta, {});
        h->addWidget(*l, 1);
        return f;
    };

    // left column
    chkCajon = check(cuerpo, "chkCajon", QStringLiteral("No Maneja Cajón Monedero"));
    izquierda->addRow(chkCajon);
    chkNiif = check(cuerpo, "chkNiif", QStringLiteral("Prefijo NIIF"));
    izquierda->addRow(chkNiif);
    orden << chkCajon << chkNiif;
    DBDescripcion = edit(cuerpo, "DBDescripcion", "DESPREFIJO", 13, true);
    fila(izquierda, QStringLiteral("Descripción"), DBDescripcion);
    fila(izquierda, QStringLiteral("Código Prefijo Impresión"), edit(cuerpo, "DBPreImp", "PREIMP", 12, true));
    fila(izquierda, QStringLiteral("Maquina / Caja"), edit(cuerpo, "DBCaja", "CAJA", 12, true));
    fila(izquierda, QStringLiteral("Ubicación"), edit(cuerpo, "DBUbicacion", "UBICACION", 13, true));
    fila(izquierda, QStringLiteral("Serial"), edit(cuerpo, "DBSerial", "SERIAL", 12, true));
    QWidget* filaBodega = caja(cuerpo, &EdBodega, "EdBodega", &btnBtnBodega, "btnBtnBodega", &lblBodega, "lblBodega");
    izquierda->addRow(QStringLiteral("Bodega"), filaBodega);
    orden << EdBodega;
    DBPreFactPV = edit(cuerpo, "DBPreFactPV", "PREFACTPV", 2, true);
    fila(izquierda, QStringLiteral("Prefijo para Facturar Pedido"), DBPreFactPV);
    fila(izquierda, QStringLiteral("Punto de Venta"), edit(cuerpo, "DBPuntoVta", "PUNTOVTA", 13, true));

    auto* gFac = new QGroupBox(QStringLiteral("Factura de Venta"), cuerpo);
    auto* fFac = new QFormLayout(gFac);
    cmbFormatoFac = lista(gFac, "cmbFormatoFac",
                          {"Ninguno", "Diseñada", "Estandar Grafica", "POS Estandar", "Especifica", "Estandar Texto",
                           "Diseñada II", "Personalizada", "Estándar Grafica II", "Pos Grafica", "Estándar Grafica III - POS"});
    fila(fFac, QStringLiteral("Formato Factura de Venta"), cmbFormatoFac);
    btnconfig = nuevo<QPushButton>(gFac, "btnconfig");
    btnconfig->setText(QStringLiteral("Configurar"));
    fFac->addRow(btnconfig);
    fila(fFac, QStringLiteral("Archivo Factura Estándar"), edit(gFac, "DBArchFacEst", "ARCHFACEST"));
    fila(fFac, QStringLiteral("Archivo Factura Estándar\nVenta Touch"), edit(gFac, "DBArchTouch", "ARCHFACESTTOUCH"));
    fila(fFac, QStringLiteral("Nombre Evento Personalizado"), edit(gFac, "DBNomScript", "NOMSCRIPT"));
    cmbFormaPago = lista(gFac, "cmbFormaPago", {"Ninguno", "Contado", "Credito", "Multiple"});
    fila(fFac, QStringLiteral("Forma de Pago"), cmbFormaPago);
    fila(fFac, QStringLiteral("Renglones por Factura"), edit(gFac, "DBRenglones", "NUMLINFACXPRE"));
    auto* fp = new QWidget(gFac);
    auto* hfp = new QHBoxLayout(fp);
    hfp->setContentsMargins(0, 0, 0, 0);
    DBFormasPago = edit(fp, "DBFormasPago", "FPPERMITIDAS");
    BtnFormaPago = botonPlano(fp, "BtnFormaPago", QStringLiteral("…"), QStringLiteral("Formas de Pago Permitidas"));
    hfp->addWidget(DBFormasPago, 1);
    hfp->addWidget(BtnFormaPago);
    fFac->addRow(QStringLiteral("Formas de Pago Permitidas"), fp);
    orden << DBFormasPago;
    auto* mora = new QWidget(gFac);
    auto* hm = new QHBoxLayout(mora);
    hm->setContentsMargins(0, 0, 0, 0);
    chkMora = check(mora, "chkMora", QStringLiteral("No Permitir Facturar a Terceros con Mora Mayor a"));
    DBDiasMora = edit(mora, "DBDiasMora", "DIASMORA");
    anchoMinimo(DBDiasMora, 10);
    hm->addWidget(chkMora);
    hm->addWidget(DBDiasMora);
    hm->addWidget(new QLabel(QStringLiteral("Días."), mora));
    fFac->addRow(mora);
    orden << chkMora << DBDiasMora;
    izquierda->addRow(gFac);

    auto* gDv = new QGroupBox(QStringLiteral("Devolución en  Venta  "), cuerpo);
    auto* fDv = new QFormLayout(gDv);
    cmbFormatoDV = lista(gDv, "cmbFormatoDV",
                         {"Ninguno", "Estándar ", "POS Estándar", "Específica", "Personalizado", "Estándar Gráfica II"});
    fila(fDv, QStringLiteral("Formato Devolución en Venta"), cmbFormatoDV);
    fila(fDv, QStringLiteral("Nombre Evento Personalizado"), edit(gDv, "DBNomScriptDV", "NOMSCRIPTDV"));
    izquierda->addRow(gDv);

    auto* gRc = new QGroupBox(QStringLiteral("Recibo de Caja"), cuerpo);
    auto* fRc = new QFormLayout(gRc);
    cmbFormatoRC = lista(gRc, "cmbFormatoRC",
                         {"Ninguno", "Diseñado - Gráfico", "Estandar - Texto", "Estandar - Gráfico", "Estandar - POS",
                          "Especifico", "Personalizado", "Estandar Contabilidad", "Estandar - Gráfico II",
                          "Resumido por Documentos", "Resumido por grupo de Conceptos", "Estandar  Gráfico III - POS"});
    fila(fRc, QStringLiteral("Formato Recibo de Caja"), cmbFormatoRC);
    btnconfRC = nuevo<QPushButton>(gRc, "btnconfRC");
    btnconfRC->setText(QStringLiteral("Configurar"));
    fRc->addRow(btnconfRC);
    fila(fRc, QStringLiteral("Nombre Evento Personalizado"), edit(gRc, "DBScriptRecc", "SCRIPTRECC"));
    izquierda->addRow(gRc);

    auto* gCot = new QGroupBox(QStringLiteral("Cotización"), cuerpo);
    auto* fCot = new QFormLayout(gCot);
    fila(fCot, QStringLiteral("Archivo Cotizaciones"), edit(gCot, "DBArchCotizacion", "ARCHCOTIZACION"));
    izquierda->addRow(gCot);

    auto* gRes = new QGroupBox(cuerpo);
    auto* fRes = new QFormLayout(gRes);
    auto* chkMostrar = dbcheck(gRes, "DBChkResolucion", QStringLiteral("Mostrar Resolucion de Facturacion"), "CHKMRESOLUCION");
    fRes->addRow(chkMostrar);
    orden << chkMostrar;
    fila(fRes, QStringLiteral("Num. Resolucion"), edit(gRes, "DBNumResolucion", "NUMRESOLUCION"));
    fila(fRes, QStringLiteral("Fecha de Expedicion"), edit(gRes, "DBFechaExpreso", "FECHAEXPRESO"));
    cmbTipoFacturacion = lista(gRes, "cmbTipoFacturacion", {"", "Pos", "Computador", "Papel", "Electronica", "Contingencia"});
    fila(fRes, QStringLiteral("Tipo de Facturacion"), cmbTipoFacturacion);
    auto* chkAlerta = dbcheck(gRes, "DBChkAlerta", QStringLiteral("Alerta de Terminación de Consecutivos"), "CHKALERTA");
    fRes->addRow(chkAlerta);
    orden << chkAlerta;
    fila(fRes, QStringLiteral("Rango Inicial"), edit(gRes, "DBAlertInicial", "ALERTINICIAL"));
    fila(fRes, QStringLiteral("Rango Final"), edit(gRes, "DBAlertFinal", "ALERTFINAL"));
    fila(fRes, QStringLiteral("Alertar cuando falten"), edit(gRes, "DBAlertFalta", "ALERTFALTA"));
    fila(fRes, QStringLiteral("Dias Res. DIAN"), edit(gRes, "DBDiasVenDian", "DIASVENDIAN"));
    fila(fRes, QStringLiteral("Fecha de Vencimiento"), edit(gRes, "DBFechaResoVen", "FECHARESO_VEN"));
    izquierda->addRow(gRes);

    // right column
    auto* gTr = new QGroupBox(QStringLiteral("Traslados"), cuerpo);
    auto* fTr = new QFormLayout(gTr);
    cmbTraslados = lista(gTr, "cmbTraslados", {"Ninguno", "Estándar Gráfica", "POS Estándar", "Personalizado", "Estándar Grafica II"});
    fila(fTr, QStringLiteral("Tipo de Formato"), cmbTraslados);
    derecha->addRow(gTr);
    auto* gPu = new QGroupBox(QStringLiteral("Puertos de Impresión"), cuerpo);
    auto* fPu = new QFormLayout(gPu);
    fila(fPu, QStringLiteral("Puerto de Impresión"), edit(gPu, "DBPuertoImp", "PUERTOIMP"));
    fila(fPu, QStringLiteral("Copia de la Factura "), edit(gPu, "DBPuertoCopia", "PUERTOCOPIA"));
    derecha->addRow(gPu);
    auto* gCta = new QGroupBox(QStringLiteral("Contabilidad - Cliente"), cuerpo);
    auto* fCta = new QFormLayout(gCta);
    fCta->addRow(QStringLiteral("Auxiliar Deudores"),
                 caja(gCta, &EdCtaclideu, "EdCtaclideu", &Btnctaclideu, "Btnctaclideu", &lblCtaclideu, "lblCtaclideu"));
    orden << EdCtaclideu;
    derecha->addRow(gCta);
    auto* gHos = new QGroupBox(QStringLiteral("Factura Hospitalaria"), cuerpo);
    auto* fHos = new QFormLayout(gHos);
    const std::initializer_list<const char*> hosp = {"",           "Estándar Gráfica",  "Estándar Texto",
                                                     "Específica Gráfica", "POS Estándar", "Personalizada",
                                                     "Estándar Gráfica II", "Agrupado Grupo Serv.", "POS Gráfica"};
    cmbFactHos = lista(gHos, "cmbFactHos", hosp);
    fila(fHos, QStringLiteral("Tipo de Factura de Venta"), cmbFactHos);
    cmbPSHos = lista(gHos, "cmbPSHos", hosp);
    fila(fHos, QStringLiteral("Tipo de Prestación de Servicios"), cmbPSHos);
    fila(fHos, QStringLiteral("Archivo Estándar Graf. II FV"), edit(gHos, "DBArchHosFV", "ARCHOSESTFV"));
    fila(fHos, QStringLiteral("Archivo Estándar Graf. II PS"), edit(gHos, "DBArchHosPS", "ARCHOSESTPS"));
    derecha->addRow(gHos);
    auto* gCm = new QGroupBox(QStringLiteral("Caja Menor"), cuerpo);
    auto* fCm = new QFormLayout(gCm);
    cmbCajaMenor = lista(gCm, "cmbCajaMenor", {"Ninguno", "Pos Estándar", "Pos Gráfica"});
    fila(fCm, QStringLiteral("Tipo de Formato"), cmbCajaMenor);
    derecha->addRow(gCm);

    DBChkFactElect = dbcheck(cuerpo, "DBChkFactElect", QStringLiteral("Facturacion Electrónica"), "FACTELECTRONICA");
    derecha->addRow(DBChkFactElect);
    orden << DBChkFactElect;
    GrpFEL = nuevo<QGroupBox>(cuerpo, "GrpFEL");
    auto* fFel = new QVBoxLayout(GrpFEL);
    DBChkContingencia = dbcheck(GrpFEL, "DBChkContingencia", QStringLiteral("Prefijo de Contingencia"), "CONTINGENCIA");
    DBChkEnviarAsentar =
        dbcheck(GrpFEL, "DBChkEnviarAsentar", QStringLiteral("Enviar Facturación Electronica al Asentar"), "ENVIARFEASENT");
    fFel->addWidget(DBChkContingencia);
    fFel->addWidget(DBChkEnviarAsentar);
    orden << DBChkContingencia << DBChkEnviarAsentar;
    auto* gFv = new QGroupBox(QStringLiteral("Facturas de Venta"), GrpFEL);
    auto* fFv = new QFormLayout(gFv);
    DBPrefijoFE = edit(gFv, "DBPrefijoFE", "PREFE", 6, true);
    fila(fFv, QStringLiteral("Prefijo"), DBPrefijoFE);
    DBResolucion = edit(gFv, "DBResolucion", "RESOLUCION");
    fila(fFv, QStringLiteral("Resolucion"), DBResolucion);
    fila(fFv, QStringLiteral("Numeración Inicial"), edit(gFv, "DBNumIniFE", "NUMINIFACELE"));
    fila(fFv, QStringLiteral("Numeración Final"), edit(gFv, "DBNumFinFE", "NUMFINFACELE"));
    fila(fFv, QStringLiteral("Fecha  Inicio"), edit(gFv, "DBFecIniFE", "FECINIFEL"));
    fila(fFv, QStringLiteral("Fecha  Fin"), edit(gFv, "DBFecFinFE", "FECFINFEL"));
    auto* clave = new QWidget(gFv);
    auto* hc = new QHBoxLayout(clave);
    hc->setContentsMargins(0, 0, 0, 0);
    DBClaveTecnica = edit(clave, "DBClaveTecnica", "CLAVETECNICAFV");
    BtnClaveTecnica = nuevo<QPushButton>(clave, "BtnClaveTecnica");
    BtnClaveTecnica->setText(QStringLiteral("Clave Tecnica"));
    BtnClaveTecnica->hide();
    hc->addWidget(DBClaveTecnica, 1);
    hc->addWidget(BtnClaveTecnica);
    fFv->addRow(QStringLiteral("Clave Tecnica"), clave);
    orden << DBClaveTecnica;
    chkNoEnviarFE = check(gFv, "chkNoEnviarFE", QStringLiteral("No Enviar Prefijo al Facturar"));
    fFv->addRow(chkNoEnviarFE);
    orden << chkNoEnviarFE;
    fFel->addWidget(gFv);
    auto* gDvE = new QGroupBox(QStringLiteral("Devolución en Venta"), GrpFEL);
    auto* fDvE = new QFormLayout(gDvE);
    DBPrefijoDV = edit(gDvE, "DBPrefijoDV", "PREFEDV", 6, true);
    fila(fDvE, QStringLiteral("Prefijo"), DBPrefijoDV);
    fila(fDvE, QStringLiteral("Numeración Inicial"), edit(gDvE, "DBNumIniDV", "NUMINIDEVELE"));
    fila(fDvE, QStringLiteral("Numeración Final"), edit(gDvE, "DBNumFinDV", "NUMFINDEVELE"));
    chkNoEnviarDevFE = check(gDvE, "chkNoEnviarDevFE", QStringLiteral("No Enviar Prefijo al Facturar"));
    fDvE->addRow(chkNoEnviarDevFE);
    orden << chkNoEnviarDevFE;
    fFel->addWidget(gDvE);
    auto* gNd = new QGroupBox(QStringLiteral("Nota de Débito"), GrpFEL);
    auto* fNd = new QFormLayout(gNd);
    DBPrefijoND = edit(gNd, "DBPrefijoND", "PREFEND", 6, true);
    fila(fNd, QStringLiteral("Prefijo"), DBPrefijoND);
    fila(fNd, QStringLiteral("Numeración Inicial"), edit(gNd, "DBNumIniND", "NUMININDELE"));
    fila(fNd, QStringLiteral("Numeración Final"), edit(gNd, "DBNumFinND", "NUMFINNDELE"));
    fFel->addWidget(gNd);
    auto* gEnv = new QGroupBox(QStringLiteral("Envio Facturas de Venta"), GrpFEL);
    auto* fEnv = new QFormLayout(gEnv);
    cmbFormatoEnvio = lista(gEnv, "cmbFormatoEnvio",
                            {"Ninguno", "Diseñada", "Estandar Grafica", "POS Estandar", "Especifica", "Estandar Texto",
                             "Diseñada II", "Personalizada", "Estándar Grafica II", "Pos Grafica", "Estándar Grafica III - POS"});
    fila(fEnv, QStringLiteral("Formato Envio Factura de Venta"), cmbFormatoEnvio);
    // the hospital edition (its program file's name says so) keeps its own layout file
    const bool hospital = QFileInfo(QCoreApplication::applicationFilePath()).baseName().contains(
        QStringLiteral("HOS"), Qt::CaseInsensitive);
    fila(fEnv, QStringLiteral("Archivo Factura Estándar"),
         edit(gEnv, "DBArchEnvFacEst", hospital ? "ARCHENVFACESTHOSP" : "ARCHENVFACEST"));
    fila(fEnv, QStringLiteral("Nombre Evento Personalizado"), edit(gEnv, "DBNomScriptEnv", "NOMSCRIPTENV", 0, true));
    fFel->addWidget(gEnv);
    derecha->addRow(GrpFEL);

    BtnAdicional = botonPlano(PnBarra, "BtnAdicional", QStringLiteral("✚"), QStringLiteral("Datos Adicionales"));
    filaBarra()->insertWidget(posicionBotones(), BtnAdicional);

    // handlers
    auto clic = [this](auto* boton, void (TPrefijo::*h)()) {
        connect(boton, &std::remove_pointer_t<decltype(boton)>::clicked, this, [this, h] { seguro([this, h] { (this->*h)(); }); });
    };
    clic(btnconfig, &TPrefijo::btnconfigClick);
    clic(btnconfRC, &TPrefijo::btnconfRCClick);
    clic(Btnctaclideu, &TPrefijo::BtnctaclideuClick);
    clic(btnBtnBodega, &TPrefijo::btnBtnBodegaClick);
    clic(BtnFormaPago, &TPrefijo::BtnFormaPagoClick);
    clic(BtnClaveTecnica, &TPrefijo::BtnClaveTecnicaClick);
    clic(BtnAdicional, &TPrefijo::BtnAdicionalClick);
    clic(DBChkFactElect, &TPrefijo::DBChkFactElectClick);
    connect(cmbTipoFacturacion, &QComboBox::activated, this, [this] { seguro([this] { cmbTipoFacturacionChange(); }); });
    connect(cmbFormatoFac, &QComboBox::currentIndexChanged, this, [this] { habilitarConfigurar(); });
    connect(cmbFormatoRC, &QComboBox::currentIndexChanged, this, [this] { habilitarConfigurar(); });
    alSalir(DBPrefijoFE, [this] { seguro([this] { DBPrefijoFEExit(); }); });
    alSalir(DBResolucion, [this] { seguro([this] { DBResolucionExit(); }); });
    alSalir(EdBodega, [this] { seguro([this] { EdBodegaExit(); }); });
    alSalir(DBPreFactPV, [this] { seguro([this] { DBPreFactPVExit(); }); });
    alSalir(EdCtaclideu, [this] {
        lblCtaclideu->setText(RecordWriter::Lockup(EdCtaclideu->text().trimmed(), QStringLiteral("PLANCUENTAS"),
                                                   QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")));
    });

    // keys of the record view
    teclasCampos.remove(Qt::Key_Return);
    teclasCampos.remove(Qt::Key_Enter);
    orden << cmbFormatoEnvio;
    for (QWidget* w : orden) {
        alTeclear(w, [this, w, orden](QKeyEvent* e) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                if (w == DBChkFactElect && !GrpFEL->isEnabled()) {
                    presionar(NavButton::Post);
                    return true;
                }
                for (qsizetype i = orden.indexOf(w) + 1; i < orden.size(); ++i)
                    if (orden[i]->isEnabled() && orden[i]->isVisibleTo(this)) {
                        enfocar(orden[i]);
                        return true;
                    }
                presionar(NavButton::Post);
                return true;
            }
            case Qt::Key_Escape: presionar(NavButton::Cancel); return true;
            case Qt::Key_F11: presionar(NavButton::Post); return true;
            case Qt::Key_Space:
                if (w == EdCtaclideu) BtnctaclideuClick();
                else if (w == EdBodega) btnBtnBodegaClick();
                else return false;
                return true;
            default: return false;
            }
        });
    }
}

// --- State -------------------------------------------------------------------------------------

bool TPrefijo::editando() const
{
    const data::Dataset& ds = prefijos();
    return ds.active() && (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert);
}

QString TPrefijo::textoDe(const char* columna) const
{
    data::Dataset& ds = prefijos();
    return ds.active() && (!ds.isEmpty() || editando()) ? ds.field(QString::fromLatin1(columna)).asString() : QString();
}

void TPrefijo::poner(const char* columna, const QVariant& valor)
{
    data::Dataset& ds = prefijos();
    const QString c = QString::fromLatin1(columna);
    if (!valor.isValid()) ds.field(c).setValue(db::Value());
    else if (valor.typeId() == QMetaType::QDate) ds.field(c).setValue(valor.toDate());
    else ds.field(c).setValue(valor.toString());
}

void TPrefijo::habilitarFel(bool grupo)
{
    GrpFEL->setEnabled(grupo);
    chkNoEnviarFE->setEnabled(grupo);
    chkNoEnviarDevFE->setEnabled(grupo);
}

void TPrefijo::habilitarConfigurar()
{
    btnconfig->setEnabled(cmbFormatoFac->currentIndex() == 3 || cmbFormatoFac->currentIndex() == 10);
    btnconfRC->setEnabled(cmbFormatoRC->currentIndex() == 4 || cmbFormatoRC->currentIndex() == 11);
}

// --- Unbound controls from the record -----------------------------------------------------------

void TPrefijo::Actualizalockup()
{
    elegirEntrada(cmbFormatoFac, textoDe("FORMATOFACVTA"), 1, 9);
    elegirEntrada(cmbFormatoEnvio, textoDe("FORMENVFACVTA"), 1, 9);
    const QString fp = textoDe("FORMAPAGO").trimmed();
    cmbFormaPago->setCurrentIndex(fp.isEmpty() || fp == QLatin1String("NI") ? 0
                                  : fp == QLatin1String("CO")                ? 1
                                  : fp == QLatin1String("CR")                ? 2
                                                                             : 3);
    const QStringList tipos{QString(), QStringLiteral("POS"), QStringLiteral("COM"), QStringLiteral("PAP"),
                            QStringLiteral("ELE"), QStringLiteral("CON")};
    const qsizetype tipo = tipos.indexOf(textoDe("TIPOFACTURA").trimmed());
    cmbTipoFacturacion->setCurrentIndex(tipo < 0 ? 0 : int(tipo));
    elegirEntrada(cmbFormatoRC, textoDe("FORMATORECAJA"), 0, 11);
    elegirEntrada(cmbFormatoDV, textoDe("FORMATODV"), 1, 4);
    elegirEntrada(cmbCajaMenor, textoDe("FORMATOCAJAMENOR"), 1, 1);
    elegirEntrada(cmbTraslados, textoDe("FORMATOTRAS"), 1, 3);
    const std::pair<QCheckBox*, const char*> marcas[] = {{chkCajon, "CAJOMONE"},
                                                         {chkNiif, "SOLONIIF"},
                                                         {chkNoEnviarFE, "NOENVIARFE"},
                                                         {chkNoEnviarDevFE, "NOENVIARDEVFE"},
                                                         {chkMora, "NOFACTERCEROS"}};
    for (const auto& [c, columna] : marcas) c->setChecked(textoDe(columna) == QLatin1String("S"));
    EdCtaclideu->setText(RecordWriter::Lockup(textoDe("CTACLIDEU"), QStringLiteral("PLANCUENTAS"),
                                              QStringLiteral("PUCID"), QStringLiteral("CODIGO")));
    lblCtaclideu->setText(RecordWriter::Lockup(textoDe("CTACLIDEU"), QStringLiteral("PLANCUENTAS"),
                                               QStringLiteral("PUCID"), QStringLiteral("NOMBRE")));
    EdBodega->setText(RecordWriter::Lockup(textoDe("BODEGA"), QStringLiteral("BODEGA"), QStringLiteral("BODID"),
                                           QStringLiteral("CODIGO")));
    lblBodega->setText(RecordWriter::Lockup(textoDe("BODEGA"), QStringLiteral("BODEGA"), QStringLiteral("BODID"),
                                            QStringLiteral("NOMBRE")));
    elegirEntrada(cmbFactHos, textoDe("FORMATOFACTHOS"), 1, 7);
    elegirEntrada(cmbPSHos, textoDe("FORMATOPSHOS"), 1, 7);
    habilitarConfigurar();
    GrpFEL->setEnabled(false);
}

void TPrefijo::FormShow()
{
    TfrmMaestra::FormShow();
    DBChkFactElect->setEnabled(false);
    Actualizalockup();
}

bool TPrefijo::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    if (!b) return false;
    const QString buscado = texto.toUpper();
    data::Dataset& ds = prefijos();
    if (buscado == QLatin1String("*")) return TfrmMaestra::Buscar(buscado);
    if (!abrirBusqueda(QStringLiteral("SELECT * FROM Prefijo WHERE UPPER(%1) LIKE CAST(:BUSCAR AS VARCHAR(101)) ORDER BY %1")
                           .arg(b->campo),  // a declared column
                       db::Value(buscado + QLatin1Char('%')), QStringLiteral("Prefijo no Encontrado!!!")))
        return false;
    if (modoLista())
        lbltitulo->setText(QStringLiteral("Modo Filtrado: ") +
                           (b->campo == QLatin1String("CODPREFIJO") ? QStringLiteral("CODIGO") : QStringLiteral("DESCRIPCION")));
    Q_UNUSED(ds);
    return true;
}

void TPrefijo::btnListaClick()
{
    TfrmMaestra::btnListaClick();
    Actualizalockup();
}

// --- Navigator -------------------------------------------------------------------------------------

void TPrefijo::DBNavigatorBeforeAction(NavButton b)
{
    if (b == NavButton::Delete && kSistema.contains(textoDe("CODPREFIJO").trimmed())) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Editar ni Borrar"));
        data::silentAbort();
    }
    TfrmMaestra::DBNavigatorBeforeAction(b);
}

void TPrefijo::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    if (b == NavButton::Insert) {
        DBChkFactElect->setEnabled(true);
        habilitarFel(false);
        EdCampo1->setReadOnly(false);
        DBDescripcion->setReadOnly(false);
        return;
    }
    if (b == NavButton::Edit) {
        const QString codigo = textoDe("CODPREFIJO").trimmed();
        const bool fijo = kSistema.contains(codigo);
        const bool cruce = codigo == QLatin1String("XC") || codigo == QLatin1String("XP");
        EdCampo1->setReadOnly(fijo);
        DBDescripcion->setReadOnly(cruce);
        if (fijo) enfocar(cruce ? static_cast<QWidget*>(findChild<QWidget*>(QStringLiteral("DBPreImp"))) : DBDescripcion);
        DBChkFactElect->setEnabled(true);
        habilitarFel(DBChkFactElect->isChecked());
        return;
    }
    DBChkFactElect->setEnabled(false);
    EdCampo1->setReadOnly(false);
    DBDescripcion->setReadOnly(false);
    Actualizalockup();
}

// --- Electronic invoicing ----------------------------------------------------------------------------

void TPrefijo::DBChkFactElectClick()
{
    if (!editando()) return;
    if (DBChkFactElect->isChecked()) {
        habilitarFel(true);
        return;
    }
    habilitarFel(false);
    if (ui::dialogs().confirm(QStringLiteral("Al Desactivar este check, Se borrara la información de Facturación "
                                             "Electronica, ¿Desea Desactivarla? ")))
        LimpiarCamposFEL();
}

void TPrefijo::LimpiarCamposFEL()
{
    chkNoEnviarFE->setChecked(false);
    chkNoEnviarDevFE->setChecked(false);
    poner("CONTINGENCIA", QStringLiteral("N"));
    poner("ENVIARFEASENT", QStringLiteral("N"));
    for (const char* c : {"PREFE", "NUMINIFACELE", "NUMFINFACELE", "RESOLUCION", "CLAVETECNICAFV", "FECINIFEL", "FECFINFEL",
                          "PREFEDV", "NUMINIDEVELE", "NUMFINDEVELE"})
        poner(c, QVariant());
}

void TPrefijo::DBPrefijoFEExit()
{
    if (!editando() || DBPrefijoFE->text().trimmed() != QLatin1String("SETT")) return;
    poner("PREFE", QStringLiteral("SETT"));
    poner("NUMINIFACELE", QStringLiteral("1"));
    poner("NUMFINFACELE", QStringLiteral("5000000"));
    poner("RESOLUCION", QStringLiteral("18760000001"));
    poner("CLAVETECNICAFV", installationSetting(kClaveSetPruebas, kClavePruebasPublicada));
    poner("FECINIFEL", QDate(2019, 1, 19));
    poner("FECFINFEL", QDate(2030, 1, 19));
    poner("PREFEDV", QStringLiteral("SETT"));
    poner("NUMINIDEVELE", QStringLiteral("1"));
    poner("NUMFINDEVELE", QStringLiteral("5000"));
}

void TPrefijo::DBResolucionExit()
{
    if (!editando() || !DBChkFactElect->isChecked()) return;
    if (DBClaveTecnica->text().trimmed().isEmpty() && !DBPrefijoFE->text().trimmed().isEmpty() &&
        !DBResolucion->text().trimmed().isEmpty())
        BtnClaveTecnicaClick();
}

void TPrefijo::BtnClaveTecnicaClick()
{
    if (!editando()) return;
    QString prefijo = DBPrefijoFE->text().trimmed();
    if (prefijo.isEmpty()) prefijo = EdCampo1->text().trimmed();
    const QString nit = nitEmpresaResolucion();
    if (nit.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Configurar Tercero Empresa en Contabilidad !!!"));
        enfocar(DBClaveTecnica);
        return;
    }
    if (chkNoEnviarFE->isChecked()) prefijo = QStringLiteral("DYK517");
    const ResultadoResolucion r = consultarResolucion(nit, DBResolucion->text().trimmed(), prefijo);
    switch (r.estado) {
    case ResultadoResolucion::Encontrada:
        poner("CLAVETECNICAFV", r.datos.claveTecnica);
        poner("NUMINIFACELE", r.datos.desde);
        poner("NUMFINFACELE", r.datos.hasta);
        poner("FECINIFEL", fechaDia(r.datos.fechaInicial));
        poner("FECFINFEL", fechaDia(r.datos.fechaFinal));
        break;
    case ResultadoResolucion::NoEncontrada:
        poner("CLAVETECNICAFV", QVariant());
        ui::dialogs().message(QStringLiteral("Resolucion NO encontrada, Verificar datos digitados."));
        break;
    case ResultadoResolucion::Error:
        ui::dialogs().message(QStringLiteral("Inconsistencias al Buscar la Clave tecnica, ") + r.error);
        break;
    }
    enfocar(DBClaveTecnica);
}

void TPrefijo::cmbTipoFacturacionChange()
{
    if (!editando()) return;
    static const char* const tipos[] = {"", "POS", "COM", "PAP", "ELE", "CON"};
    const int i = cmbTipoFacturacion->currentIndex();
    poner("TIPOFACTURA", i <= 0 ? QVariant() : QVariant(QString::fromLatin1(tipos[i])));
}

// --- Pickers and lookups -------------------------------------------------------------------------------

void TPrefijo::BtnctaclideuClick()
{
    TGlobalC& g = GlobalC();
    g.gexporta.clear();
    const std::optional<QString> codigo = pick<TPlanCuentas>();
    enfocar(EdCtaclideu);
    if (codigo && !codigo->isEmpty()) EdCtaclideu->setText(*codigo);
    lblCtaclideu->setText(RecordWriter::Lockup(EdCtaclideu->text().trimmed(), QStringLiteral("PLANCUENTAS"),
                                               QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")));
    g.gexporta.clear();
}

void TPrefijo::btnBtnBodegaClick()
{
    if (!editando()) return;
    const std::optional<QString> codigo = respuestaSelector([] {
        SelectionLists::Seleccionar(QStringLiteral("BODEGA"), QStringLiteral("Bodegas"), QStringLiteral("CODIGO"),
                                    QStringLiteral("NOMBRE"), QString(), QStringLiteral("Código"),
                                    QStringLiteral("Nombre"), QString());
    });
    if (codigo && !codigo->isEmpty()) EdBodega->setText(*codigo);
    EdBodegaExit();
    enfocar(EdBodega);
}

void TPrefijo::EdBodegaExit()
{
    lblBodega->setText(RecordWriter::Lockup(EdBodega->text().trimmed(), QStringLiteral("BODEGA"),
                                            QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")));
}

void TPrefijo::DBPreFactPVExit()
{
    if (!editando()) return;
    const QString codigo = DBPreFactPV->text().trimmed();
    if (!codigo.isEmpty() && !RecordWriter::Buscar(codigo, QStringLiteral("PREFIJO"), QStringLiteral("CODPREFIJO"))) {
        DBPreFactPV->clear();
        poner("PREFACTPV", QVariant());
    }
}

void TPrefijo::BtnFormaPagoClick()
{
    TGlobalC& g = GlobalC();
    g.gexporta = DBFormasPago->text();
    data::Dataset& q = DatosCAux().QSeleccion;
    q.close();
    q.clearParams();
    q.setSql(QStringLiteral("SELECT CODIGO, DESCRIP FROM FORMAPAGO ORDER BY CODIGO"));
    q.open();
    ListaSeleccion lista{.tabla = &q,
                         .titulo = QStringLiteral("Formas de Pago"),
                         .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                      {QStringLiteral("DESCRIP"), QStringLiteral("Descripción")}},
                         .multiSeleccion = true};
    selectionForms().mostrarSeleccion(lista);
    if (editando() && !g.gexporta.isEmpty()) poner("FPPERMITIDAS", g.gexporta);
    g.gexporta.clear();
}

void TPrefijo::btnconfigClick()
{
    if (!editando()) return;
    if (!textosFacturaPos()) {
        ui::dialogs().information(QStringLiteral("Pantalla no disponible en esta versión"));
        return;
    }
    textosFacturaPos()(EdCampo1->text().trimmed());
}

void TPrefijo::btnconfRCClick()
{
    if (!editando()) return;
    TConfiPosPrefijoCar& d = Screens::get<TConfiPosPrefijoCar>();
    d.gcodpre = EdCampo1->text().trimmed();
    d.exec();
    d.gcodpre = QStringLiteral("-");
}

void TPrefijo::BtnAdicionalClick()
{
    const QString codigo = textoDe("CODPREFIJO").trimmed();
    if (codigo.isEmpty()) return;
    TGlobalC& g = GlobalC();
    g.gFsPar1 = codigo;
    ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_PREFIJO"));
}

// --- The owning screen of the save rules ---------------------------------------------------------------

SeleccionPrefijo TPrefijo::seleccionPrefijo() const
{
    SeleccionPrefijo s;
    s.formatoFactura = cmbFormatoFac->currentIndex();
    s.formatoEnvio = cmbFormatoEnvio->currentIndex();
    s.formatoRecibo = cmbFormatoRC->currentIndex();
    s.formatoTraslado = cmbTraslados->currentIndex();
    s.formaPago = cmbFormaPago->currentIndex();
    s.formatoDevolucion = cmbFormatoDV->currentIndex();
    s.formatoCajaMenor = cmbCajaMenor->currentIndex();
    s.formatoFacturaHosp = cmbFactHos->currentIndex();
    s.formatoServiciosHosp = cmbPSHos->currentIndex();
    s.sinCajonMonedero = chkCajon->isChecked();
    s.prefijoNiif = chkNiif->isChecked();
    s.noEnviarFe = chkNoEnviarFE->isChecked();
    s.noEnviarDevFe = chkNoEnviarDevFE->isChecked();
    s.noFacturarMora = chkMora->isChecked();
    s.cuentaDeudores = EdCtaclideu->text();
    s.bodega = EdBodega->text();
    return s;
}

void TPrefijo::enfocarCampo(CampoPrefijo campo)
{
    QWidget* w = EdCampo1;
    switch (campo) {
    case CampoPrefijo::Codigo: w = EdCampo1; break;
    case CampoPrefijo::DiasMora: w = DBDiasMora; break;
    case CampoPrefijo::CuentaDeudores: w = EdCtaclideu; break;
    case CampoPrefijo::Bodega: w = EdBodega; break;
    case CampoPrefijo::PrefijoFe: w = DBPrefijoFE; break;
    case CampoPrefijo::PrefijoFeDv: w = DBPrefijoDV; break;
    case CampoPrefijo::PrefijoFeNd: w = DBPrefijoND; break;
    }
    enfocar(w);
}

// --- TConfiPosPrefijoCar ---------------------------------------------------------------------------------

TConfiPosPrefijoCar::TConfiPosPrefijoCar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConfiPosPrefijoCar"));
    setWindowTitle(QStringLiteral("Parámetros de Prefijo"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Factura Pos Estandar"), this);
    auto* f = new QFormLayout(g);
    for (int i = 0; i < 9; ++i) {
        textos[i] = new QLineEdit(g);
        textos[i]->setObjectName(i < 5 ? QStringLiteral("EdEncabezado%1").arg(i + 1) : QStringLiteral("EdPie%1").arg(i - 4));
        f->addRow(i < 5 ? QStringLiteral("Encabezado %1").arg(i + 1) : QStringLiteral("Pie de Página %1").arg(i - 4), textos[i]);
    }
    l->addWidget(g);
    auto* botones = new QHBoxLayout;
    BtnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnAceptar->setAutoDefault(false);
    BtnCancelar->setAutoDefault(false);
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    l->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
}

QString TConfiPosPrefijoCar::clave(int i)
{
    return i < 5 ? QStringLiteral("GRCPRE_ENCABEZADO%1").arg(i + 1) : QStringLiteral("GRCPRE_PIE%1").arg(i - 4);
}

void TConfiPosPrefijoCar::vaciar()
{
    for (QLineEdit* e : textos) e->clear();
}

void TConfiPosPrefijoCar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    BaseForm::seguro([this] { FormShow(); });
}

void TConfiPosPrefijoCar::FormShow()
{
    for (int i = 0; i < 9; ++i) textos[i]->setText(SettingsStore::LeeVar(clave(i) + gcodpre));
    textos[0]->setFocus();
}

void TConfiPosPrefijoCar::BtnAceptarClick()
{
    for (int i = 0; i < 9; ++i) SettingsStore::GrabaVar(clave(i) + gcodpre, textos[i]->text());
    vaciar();
    accept();
}

void TConfiPosPrefijoCar::BtnCancelarClick()
{
    vaciar();
    reject();
}

void TConfiPosPrefijoCar::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        vaciar();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        for (int i = 0; i < 9; ++i)
            if (textos[i]->hasFocus()) {
                if (i < 8) textos[i + 1]->setFocus();
                else BtnAceptar->setFocus();
                return;
            }
        if (BtnAceptar->hasFocus()) BtnAceptar->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qor
