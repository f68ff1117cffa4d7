#include "accounting/screens/voucher_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/api/account_picker.h"
#include "accounting/datos_c.h"
#include "accounting/screens/areas_screen.h"
#include "accounting/screens/cost_centres_screen.h"
#include "accounting/screens/funding_sources_screen.h"
#include "accounting/screens/prefix_screen.h"
#include "accounting/voucher_entry_rules.h"
#include "accounting/voucher_posting_run.h"
#include "accounting/voucher_tools.h"
#include "accounting/screens/voucher_funds_origin_dialog.h"
#include "accounting/screens/voucher_print_kind_dialog.h"
#include "accounting/voucher_printing.h"
#include "accounting/voucher_records.h"
#include "core/lib/catalogue_query.h"
#include "core/mail/screens/enviar_email.h"
#include "core/lib/conversion_error.h"
#include "core/lib/lib_rounding.h"
#include "core/forms/print_mode_dialog.h"
#include "core/forms/screen_registry.h"
#include "core/services/document_numbering.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/api/third_party_picker.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::DatasetState;
using data::NavButton;
using namespace comprobantes;

namespace {

const QString kPendientePosteo = QStringLiteral("Se instala con la contabilización de comprobantes");
const QString kPendienteImpresion = QStringLiteral("Se instala con la impresión de comprobantes");
const QString kPendienteHerramientas = QStringLiteral("Se instala con las herramientas de copia e importación");
const QString kPendienteDatosLinea = QStringLiteral("Se instala con los datos tributarios del asiento");
const QString kPendienteConceptos = QStringLiteral("Se instala con los conceptos de retención de artículos");
const QString kPendienteDistribucion = QStringLiteral("Se instala con la distribución por centros y áreas");
const QString kPendienteNotas = QStringLiteral("El visor de notas internas se instala con las notas del comprobante");
const QString kModoEdicion = QStringLiteral("El registro debe estar en modo edición");
constexpr int kLargoObs = 4000;     // MOVI.OBS
constexpr int kLargoObsTra = 300;   // DEMOVI.OBSTRA
const QString kFormatoValor = QStringLiteral("###,###,###,##0.00");

data::Dataset& encabezados()
{
    return DatosC().TMovi;
}

data::Dataset& lineas()
{
    return DatosC().TDeMovi;
}

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString buscar(const QString& valor, const char* tabla, const char* columna, const char* devuelta)
{
    return RecordWriter::Lockup(valor.trimmed(), QString::fromLatin1(tabla), QString::fromLatin1(columna),
                                QString::fromLatin1(devuelta));
}

// An amount typed with or without thousands separators (empty: 0).
double numero(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(QLatin1Char(','));
    return t.toDouble();
}

// An amount shown with two decimals and thousands separators.
QString conFormato(double v)
{
    return QLocale(QLocale::English).toString(v, 'f', 2);
}

void fijar(QLineEdit* e, double v)
{
    e->setText(conFormato(v));
}

QToolButton* selector(QWidget* padre, const char* nombre)
{
    return botonPlano(padre, nombre, QStringLiteral("…"), QString());
}

// A row of a code box, its picker and its name label.
QWidget* filaCodigo(QWidget* padre, const char* panel, QLineEdit*& caja, const char* nombreCaja, QToolButton*& boton,
                    const char* nombreBoton, QLabel*& nombre, const char* nombreEtiqueta)
{
    auto* w = nuevo<QWidget>(padre, panel);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    caja = nuevo<QLineEdit>(w, nombreCaja);
    enMayusculas(caja);
    caja->setMaximumWidth(140);
    boton = selector(w, nombreBoton);
    boton->setFocusPolicy(Qt::NoFocus);
    nombre = etiqueta(w, nombreEtiqueta, QString());
    l->addWidget(caja);
    l->addWidget(boton);
    l->addWidget(nombre, 1);
    return w;
}

QLineEdit* caja(QWidget* padre, const char* nombre, int largo = 0)
{
    auto* e = nuevo<QLineEdit>(padre, nombre);
    if (largo > 0) e->setMaxLength(largo);
    return e;
}

// A concept box of several lines.
QPlainTextEdit* memo(QWidget* padre, const char* nombre)
{
    auto* m = nuevo<QPlainTextEdit>(padre, nombre);
    m->setTabChangesFocus(true);
    m->setMaximumHeight(48);
    return m;
}

// Enter in a concept box: at line 0, column 0 it is taken and `alInicio` runs; elsewhere a new
// line. Other keys go on.
bool enterEnMemo(QPlainTextEdit* m, QKeyEvent* e, const std::function<void()>& alInicio)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    if (m->textCursor().position() == 0) alInicio();
    else m->insertPlainText(QStringLiteral("\n"));
    return true;
}

void pendiente(QWidget* w, const QString& motivo)
{
    w->setEnabled(false);
    w->setToolTip(motivo);
}

}  // namespace

TfrmComprobante::TfrmComprobante(QWidget* parent) : TfrmMaestraMD(parent)
{
    setObjectName(QStringLiteral("TfrmComprobante"));
    setWindowTitle(QStringLiteral("Comprobantes"));
    crearEncabezado();
    crearLineas();
    crearOpciones();
    enlazarDatos();
    GlobalC().genComp = true;
    GlobalC().gswactivo = false;  // the list's first move hands it the focus
}

TfrmComprobante::~TfrmComprobante()
{
    for (data::Dataset* ds : {&encabezados(), &lineas()}) {
        ds->afterScroll = {};
        ds->afterOpen = {};
        ds->afterCancel = {};
        ds->beforePost = {};
        ds->afterPost = {};
        ds->beforeDelete = {};
    }
    lineas().clearMaster();
}

// --- Building ----------------------------------------------------------------------------------

void TfrmComprobante::crearEncabezado()
{
    auto* ficha = qobject_cast<QFormLayout*>(pnFicha->layout());
    EdCampo1->setMaxLength(8);
    EdCampo1->setToolTip(QStringLiteral("Número del Comprobante"));
    enMayusculas(EdCampo1);

    QWidget* tipo = filaCodigo(pnFicha, "pnTipoComp", EdCodComp, "EdCodComp", btnTipoComp, "btnTipoComp", lblTipoComp,
                               "lblTipoComp");
    EdCodComp->setMaxLength(14);
    EdCodComp->setToolTip(QStringLiteral("Tipo de Comprobante CC,CE,RC, etc"));
    auto* filaPrefijo = nuevo<QWidget>(pnFicha, "pnPrefijo");
    auto* lp = new QHBoxLayout(filaPrefijo);
    lp->setContentsMargins(0, 0, 0, 0);
    EdCodPrefijo = nuevo<QLineEdit>(filaPrefijo, "EdCodPrefijo");
    enMayusculas(EdCodPrefijo);
    EdCodPrefijo->setMaxLength(2);
    EdCodPrefijo->setMaximumWidth(60);
    EdCodPrefijo->setToolTip(QStringLiteral("Prefijo del Comprobante"));
    btnPrefijo = selector(filaPrefijo, "btnPrefijo");
    btnPrefijo->setFocusPolicy(Qt::NoFocus);
    lp->addWidget(EdCodPrefijo);
    lp->addWidget(btnPrefijo);
    lp->addStretch();
    ficha->insertRow(0, QStringLiteral("Tipo"), tipo);
    ficha->insertRow(1, QStringLiteral("Prefijo"), filaPrefijo);
    if (auto* l = qobject_cast<QLabel*>(ficha->labelForField(EdCampo1))) l->setText(QStringLiteral("Número"));

    EdFecha = caja(pnFicha, "EdFecha", 10);
    agregarCampo(QStringLiteral("Fecha"), EdFecha);
    pnSucursal = filaCodigo(pnFicha, "pnSucursal", EdAread, "EdAread", btnAread, "btnAread", lblAread, "lblAread");
    EdAread->setToolTip(QStringLiteral("Area Administrativa Ejecutora"));
    ficha->addRow(QStringLiteral("Area "), pnSucursal);
    agregarCampoSinFila(EdAread);
    EdObs = memo(pnFicha, "EdObs");
    EdObs->setToolTip(QStringLiteral("Concepto del Comprobante"));
    // Enter with the caret at the very start saves; elsewhere it starts a new line
    alTeclear(EdObs, [this](QKeyEvent* e) { return enterEnMemo(EdObs, e, [this] { presionar(NavButton::Post); }); });
    agregarCampo(QStringLiteral("Concepto"), EdObs);

    // posting date, totals and the review mark
    auto* totales = nuevo<QWidget>(pnFicha, "pnTotales");
    auto* rejilla = new QGridLayout(totales);
    rejilla->setContentsMargins(0, 0, 0, 0);
    const auto texto = [&](const char* nombre, const char* campo, const QString& titulo, int fila, int columna) {
        auto* t = nuevo<ui::DBText>(totales, nombre);
        t->setField(&encabezados(), QString::fromLatin1(campo));
        rejilla->addWidget(new QLabel(titulo, totales), fila, columna * 2);
        rejilla->addWidget(t, fila, columna * 2 + 1);
        return t;
    };
    lblTotDB = texto("lblTotDB", "TOTDB", QStringLiteral("Total Débito Local"), 0, 0);
    lblTotCR = texto("lblTotCR", "TOTCR", QStringLiteral("Total Crédito Local"), 0, 1);
    DBText4 = texto("DBText4", "DIFERENCIA", QStringLiteral("Diferencia Local"), 0, 2);
    DBText1 = texto("DBText1", "TOTDBNIIF", QStringLiteral("Total Débito NIIF"), 1, 0);
    DBText2 = texto("DBText2", "TOTCRNIIF", QStringLiteral("Total Crédito NIIF"), 1, 1);
    DBText3 = texto("DBText3", "DIFERENCIANIIF", QStringLiteral("Diferencia NIIF"), 1, 2);
    DBText5 = texto("DBText5", "FECASENT", QStringLiteral("Asentada"), 2, 0);
    lblrevisado = etiqueta(totales, "lblrevisado", QStringLiteral("Revisado"));
    lblrevisado->hide();
    rejilla->addWidget(lblrevisado, 2, 2);
    ficha->addRow(totales);
    lblTerDet = etiqueta(this, "lblTerDet", QString());
    layout()->addWidget(lblTerDet);

    teclasCodigo(EdCodComp, EdCodPrefijo, [this] { btnTipoComp->click(); }, false);
    teclasCodigo(EdCodPrefijo, EdCampo1, [this] { btnPrefijo->click(); }, false);
    alEspacio(EdAread, [this] { btnAread->click(); });
    alSalir(EdCodComp, [this] { seguro([this] { EdCodCompExit(); }); });
    alSalir(EdCodPrefijo, [this] { seguro([this] { EdCodPrefijoExit(); }); });
    alSalir(EdAread, [this] { seguro([this] { EdAreadExit(); }); });
    alEntrar(EdCampo1, [this] {
        if (encabezadoEditando() && SettingsStore::LeeVar(QStringLiteral("GCONCOMPFIJO")) == QLatin1String("S"))
            enfocar(EdFecha);
    });

    const auto enEdicion = [this](const std::function<void()>& f) {
        return [this, f] {
            seguro([this, f] {
                if (!encabezadoEditando()) {
                    ui::dialogs().warning(kModoEdicion);
                    return;
                }
                f();
            });
        };
    };
    connect(btnTipoComp, &QToolButton::clicked, this, enEdicion([this] {
                if (!DatosC().TTipoComp.active()) DatosC().TTipoComp.open();
                if (auto c = SelectionLists::SeleccionarCodigo(DatosC().TTipoComp, QStringLiteral("Tipos de Comprobante "),
                                                               {{QStringLiteral("CODCOMP"), QStringLiteral("Tipo"), 60},
                                                                {QStringLiteral("NOMBRE"), QStringLiteral("Descripción"), 260}})) {
                    EdCodComp->setText(*c);
                    EdCodCompExit();
                }
            }));
    connect(btnPrefijo, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = pick<TPrefijo>()) EdCodPrefijo->setText(*c);
            }));
    connect(btnAread, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = pick<TAread>()) {
                    EdAread->setText(*c);
                    EdAreadExit();
                }
            }));
}

void TfrmComprobante::teclasCodigo(QLineEdit* c, QWidget* siguiente, std::function<void()> selector, bool detalle)
{
    alTeclear(c, [this, siguiente, selector, detalle](QKeyEvent* e) {
        const auto pulsar = [this, detalle](NavButton b) { detalle ? presionarDe(b) : presionar(b); };
        switch (e->key()) {
        case Qt::Key_Space:
            selector();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (siguiente) enfocar(siguiente);
            return siguiente != nullptr;
        case Qt::Key_Escape:
            pulsar(NavButton::Cancel);
            return true;
        case Qt::Key_F11:
            pulsar(NavButton::Post);
            return true;
        default:
            return false;
        }
    });
}

void TfrmComprobante::crearLineas()
{
    paginas->setTabText(0, QStringLiteral("Asientos Contables"));
    auto* ficha = qobject_cast<QFormLayout*>(pnFichaDe->layout());
    // the line's key is its DMVID; the panel starts on the account
    EdCampo1De->hide();
    if (QWidget* l = ficha->labelForField(EdCampo1De)) l->hide();

    QWidget* cuenta = filaCodigo(pnFichaDe, "pnCuenta", EdCodCta, "EdCodCta", btnCodCta, "btnCodCta", lblNomCta,
                                 "lblNomCta");
    EdCodCta->setToolTip(QStringLiteral("Código de Cuenta del Asiento"));
    // Enter runs the account's exit, which decides where the focus goes
    alTeclear(EdCodCta, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        seguro([this] { EdCodCtaExit(true); });
        return true;
    });
    alEspacio(EdCodCta, [this] { btnCodCta->click(); });
    ficha->addRow(QStringLiteral("Cuenta"), cuenta);
    agregarCampoSinFilaDe(EdCodCta);

    // the withholding group
    grpReten = nuevo<QGroupBox>(pnFichaDe, "grpReten");
    grpReten->setTitle(QStringLiteral("Cuenta tipo Retención "));
    auto* reten = new QFormLayout(grpReten);
    QLabel* ignorada = nullptr;
    PtipIca = filaCodigo(grpReten, "PtipIca", EdTipIca, "EdTipIca", BtnTipIca, "BtnTipIca", ignorada, "lblTipIca");
    reten->addRow(QStringLiteral("Concepto I.C.A."), PtipIca);
    PnCree = filaCodigo(grpReten, "PnCree", EdTipCree, "EdTipCree", BtnCreeV, "BtnCreeV", ignorada, "lblTipCree");
    Label27 = etiqueta(grpReten, "Label27",
                       GlobalC().ganofis.toInt() > 2016 ? QStringLiteral("Concepto RENTA") : QStringLiteral("Concepto CREE"));
    reten->addRow(Label27, PnCree);
    pnlBase = nuevo<QWidget>(grpReten, "pnlBase");
    auto* lb = new QHBoxLayout(pnlBase);
    lb->setContentsMargins(0, 0, 0, 0);
    DBBASEIVA = caja(pnlBase, "DBBASEIVA");
    lb->addWidget(DBBASEIVA);
    reten->addRow(QStringLiteral("Base"), pnlBase);
    lblporiva = etiqueta(grpReten, "lblporiva", QStringLiteral("% Iva"));
    EdPorIva = caja(grpReten, "EdPorIva");
    EdPorIva->setToolTip(QStringLiteral("Porcentaje de IVA para ReteIVA"));
    reten->addRow(lblporiva, EdPorIva);
    Label21 = etiqueta(grpReten, "Label21", QStringLiteral("Base"));
    EdBase = caja(grpReten, "EdBase");
    EdBase->setToolTip(QStringLiteral("Base de la Retención"));
    reten->addRow(Label21, EdBase);
    lblPorc = etiqueta(grpReten, "lblPorc", QStringLiteral("% Ret."));
    EdPorRete = caja(grpReten, "EdPorRete");
    EdPorRete->setToolTip(QStringLiteral("Porcentaje de Retención"));
    reten->addRow(lblPorc, EdPorRete);
    pnBaseGasto = nuevo<QWidget>(grpReten, "pnBaseGasto");
    auto* lg = new QHBoxLayout(pnBaseGasto);
    lg->setContentsMargins(0, 0, 0, 0);
    DBBaseGasto = caja(pnBaseGasto, "DBBaseGasto");
    lg->addWidget(DBBaseGasto);
    reten->addRow(QStringLiteral("Base del Gasto"), pnBaseGasto);
    ficha->addRow(grpReten);
    for (QWidget* w : std::initializer_list<QWidget*>{EdTipIca, EdTipCree, DBBASEIVA, EdPorIva, EdBase, EdPorRete,
                                                      DBBaseGasto})
        agregarCampoSinFilaDe(w);
    pendiente(BtnTipIca, kPendienteConceptos);
    pendiente(BtnCreeV, kPendienteConceptos);

    EdValor = caja(pnFichaDe, "EdValor");
    EdValor->setToolTip(QStringLiteral("Valor de la Transacción"));
    agregarCampoDe(QStringLiteral("Valor Local"), EdValor);
    EdValorNIIF = caja(pnFichaDe, "EdValorNIIF");
    agregarCampoDe(QStringLiteral("Ajuste NIIF"), EdValorNIIF);
    cmbTipoDC = nuevo<QComboBox>(pnFichaDe, "cmbTipoDC");
    cmbTipoDC->addItems({QStringLiteral("D"), QStringLiteral("C")});
    cmbTipoDC->setToolTip(QStringLiteral("Tipo de Movimiento Débito o Crédito"));
    agregarCampoDe(QStringLiteral("D/C"), cmbTipoDC);

    QWidget* tercero = filaCodigo(pnFichaDe, "pnTercero", EdNitTer, "EdNitTer", btnNitTer, "btnNitTer", lblNomTer,
                                  "lblNomTer");
    lbl3 = etiqueta(tercero, "lbl3", QStringLiteral("Saldo"));
    lblsaldo = etiqueta(tercero, "lblsaldo", QString());
    tercero->layout()->addWidget(lbl3);
    tercero->layout()->addWidget(lblsaldo);
    lbl3->hide();
    lblsaldo->hide();
    ficha->addRow(QStringLiteral("Tercero"), tercero);
    agregarCampoSinFilaDe(EdNitTer);
    alEspacio(EdNitTer, [this] { btnNitTer->click(); });

    EdConcepto = memo(pnFichaDe, "EdConcepto");
    EdConcepto->setToolTip(QStringLiteral("Descripción detallada del asiento"));
    // Enter with the caret at the very start moves on; elsewhere it starts a new line
    alTeclear(EdConcepto, [this](QKeyEvent* e) { return enterEnMemo(EdConcepto, e, [this] { enfocar(EdIva); }); });
    alEntrar(EdConcepto, [this] { EdConcepto->moveCursor(QTextCursor::Start); });
    agregarCampoDe(QStringLiteral("Concepto"), EdConcepto);
    EdIva = caja(pnFichaDe, "EdIva");
    agregarCampoDe(QStringLiteral("Iva del Gasto"), EdIva);
    QWidget* dian = filaCodigo(pnFichaDe, "pnConcdian", EdConcdian, "EdConcdian", btnDIAN, "btnDIAN", lblconcdian,
                               "lblconcdian");
    ficha->addRow(QStringLiteral("Concepto DIAN IVA"), dian);
    agregarCampoSinFilaDe(EdConcdian);
    chkSinIVA = nuevo<QCheckBox>(pnFichaDe, "chkSinIVA");
    chkSinIVA->setText(QStringLiteral("Valor de la base No incluye IVA"));
    agregarCampoDe(QString(), chkSinIVA);
    pnl1 = filaCodigo(pnFichaDe, "pnl1", edtConcD, "edtConcD", BtnConcD, "BtnConcD", lblNomConcD, "lblNomConcD");
    ficha->addRow(QStringLiteral("Concep Dian CREE"), pnl1);
    agregarCampoSinFilaDe(edtConcD);
    pendiente(btnDIAN, kPendienteDatosLinea);
    pendiente(BtnConcD, kPendienteDatosLinea);

    EdTipDoc = caja(pnFichaDe, "EdTipDoc");
    enMayusculas(EdTipDoc);
    EdTipDoc->setToolTip(QStringLiteral("Tipo del Documento Interno del Asiento (CH,FV,FC,etc)"));
    agregarCampoDe(QStringLiteral("Tipo Doc."), EdTipDoc);
    EdDocumen = caja(pnFichaDe, "EdDocumen", 9);
    agregarCampoDe(QStringLiteral("Documento"), EdDocumen);

    pnRecurso = filaCodigo(pnFichaDe, "pnRecurso", EdRecurso, "EdRecurso", btnRecurso, "btnRecurso", lblrecurso,
                           "lblrecurso");
    ficha->addRow(QStringLiteral("Recurso"), pnRecurso);
    agregarCampoSinFilaDe(EdRecurso);
    pnCentro = filaCodigo(pnFichaDe, "pnCentro", EdCC, "EdCC", btnCentro, "btnCentro", lblNomCen, "lblNomCen");
    EdCC->setToolTip(QStringLiteral("Centro de Costo del Asiento para las cuentas de Resultado"));
    ficha->addRow(QStringLiteral("C.Costo"), pnCentro);
    agregarCampoSinFilaDe(EdCC);
    PnAreAdm = filaCodigo(pnFichaDe, "PnAreAdm", EdAreAdm, "EdAreAdm", BtnAreAdm, "BtnAreAdm", LblAreAdm, "LblAreAdm");
    ficha->addRow(QStringLiteral("Area "), PnAreAdm);
    agregarCampoSinFilaDe(EdAreAdm);
    pnControl = nuevo<QWidget>(pnFichaDe, "pnControl");
    auto* lc = new QHBoxLayout(pnControl);
    lc->setContentsMargins(0, 0, 0, 0);
    EdControl = caja(pnControl, "EdControl", 9);
    lc->addWidget(EdControl);
    ficha->addRow(QStringLiteral("Nº Control"), pnControl);
    agregarCampoSinFilaDe(EdControl);
    pnFC = nuevo<QWidget>(pnFichaDe, "pnFC");
    auto* lf = new QHBoxLayout(pnFC);
    lf->setContentsMargins(0, 0, 0, 0);
    EdFechaComp = caja(pnFC, "EdFechaComp", 11);
    EdCompReten = caja(pnFC, "EdCompReten", 11);
    lf->addWidget(new QLabel(QStringLiteral("Fecha"), pnFC));
    lf->addWidget(EdFechaComp);
    lf->addWidget(new QLabel(QStringLiteral("Comp Reten"), pnFC));
    lf->addWidget(EdCompReten);
    ficha->addRow(pnFC);
    agregarCampoSinFilaDe(EdFechaComp);
    agregarCampoSinFilaDe(EdCompReten);
    PnActividadProd = filaCodigo(pnFichaDe, "PnActividadProd", EdActProd, "EdActProd", BtnActProd, "BtnActProd",
                                 LblActProd, "LblActProd");
    ficha->addRow(QStringLiteral("Actividad"), PnActividadProd);
    agregarCampoSinFilaDe(EdActProd);

    // exits
    alSalir(EdCodCta, [this] { seguro([this] { EdCodCtaExit(false); }); });
    alSalir(EdNitTer, [this] { seguro([this] { EdNitTerExit(); }); });
    alSalir(EdBase, [this] { seguro([this] { EdBaseExit(); }); });
    alSalir(EdPorRete, [this] { seguro([this] { valorRetencion(); }); });
    alSalir(EdPorIva, [this] { seguro([this] { EdPorIvaExit(); }); });
    alSalir(EdValor, [this] { seguro([this] { EdValorExit(); }); });
    alSalir(EdValorNIIF, [this] { seguro([this] { EdValorNIIFExit(); }); });
    alSalir(EdTipIca, [this] { seguro([this] { EdTipIcaExit(); }); });
    alSalir(EdTipCree, [this] { seguro([this] { EdTipCreeExit(); }); });
    const auto nombre = [this](QLineEdit* c, QLabel* l, const char* tabla, const char* columna, const char* devuelta) {
        alSalir(c, [c, l, tabla, columna, devuelta] {
            seguro([c, l, tabla, columna, devuelta] { l->setText(buscar(c->text(), tabla, columna, devuelta)); });
        });
    };
    nombre(EdCC, lblNomCen, "CENTROS", "NRO", "DESCRIP");
    nombre(EdAreAdm, LblAreAdm, "AREAD", "CODAREAD", "NOMAREAD");
    nombre(EdActProd, LblActProd, "ACTPROD", "CODIGO", "NOMBRE");
    nombre(edtConcD, lblNomConcD, "CONCDIAN", "CODIGO", "NOMBRE");
    nombre(EdConcdian, lblconcdian, "CONCDIAN", "CODIGO", "NOMBRE");

    // pickers of the line
    const auto enEdicion = [this](const std::function<void()>& f) {
        return [this, f] {
            seguro([this, f] {
                if (!lineaEditando()) {
                    ui::dialogs().warning(kModoEdicion);
                    return;
                }
                f();
            });
        };
    };
    connect(btnCodCta, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = elegirCuenta(EdCodCta->text(), true)) EdCodCta->setText(*c);
                EdCodCtaExit(false);
                enfocar(EdCodCta);
            }));
    connect(btnNitTer, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = elegirTercero()) EdNitTer->setText(*c);
                EdNitTerExit();
            }));
    connect(btnCentro, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = pick<TCentros>()) EdCC->setText(*c);
                lblNomCen->setText(buscar(EdCC->text(), "CENTROS", "NRO", "DESCRIP"));
            }));
    connect(btnRecurso, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = pick<TFuenteRec>()) EdRecurso->setText(*c);
            }));
    connect(BtnAreAdm, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = pick<TAread>()) EdAreAdm->setText(*c);
                LblAreAdm->setText(buscar(EdAreAdm->text(), "AREAD", "CODAREAD", "NOMAREAD"));
            }));
    connect(BtnActProd, &QToolButton::clicked, this, enEdicion([this] {
                if (auto c = respuestaSelector([] {
                        SelectionLists::Seleccionar(QStringLiteral("ACTPROD"), QStringLiteral("Actividades "),
                                                    QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QString(),
                                                    QStringLiteral("Código"), QStringLiteral("Descripción"), QString());
                    }))
                    EdActProd->setText(*c);
                LblActProd->setText(buscar(EdActProd->text(), "ACTPROD", "CODIGO", "NOMBRE"));
            }));
    // Space opens the box's picker and goes no further (a picker not installed yet does nothing)
    for (auto [c, b] : {std::pair{EdCC, btnCentro}, std::pair{EdRecurso, btnRecurso}, std::pair{EdAreAdm, BtnAreAdm},
                        std::pair{EdActProd, BtnActProd}, std::pair{EdTipIca, BtnTipIca}, std::pair{EdTipCree, BtnCreeV},
                        std::pair{EdConcdian, btnDIAN}, std::pair{edtConcD, BtnConcD}})
        alEspacio(c, [b] { b->click(); });

    connect(btnAntBusqueda, &QToolButton::clicked, this, [this] { irACoincidencia(-1); });
    connect(btnSigBusqueda, &QToolButton::clicked, this, [this] { irACoincidencia(1); });
    // Space in the lines grid opens their pop-up menu in the middle of the lines
    alTeclear(DBGdDatosDe, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Space || e->modifiers() != Qt::NoModifier) return false;
        PopMenuDe->popup(mapToGlobal(QPoint(width() / 2 - 85, paginas->y() + paginas->height() / 2 + 100)));
        return true;
    });
    PopMenuDe = new QMenu(this);
    PopMenuDe->setObjectName(QStringLiteral("PopMenuDe"));
    for (QAction* a : {PopMenuDe->addAction(QStringLiteral("Datos Adicionales")),
                       PopMenuDe->addAction(QStringLiteral("Distribuir por Centro de Costo")),
                       PopMenuDe->addAction(QStringLiteral("Distribuir por Áreas Administrativas"))}) {
        a->setEnabled(false);
        a->setToolTip(a->text() == QLatin1String("Datos Adicionales") ? kPendienteDatosLinea : kPendienteDistribucion);
    }
    // Enter follows the line panel's own chain rather than the order the boxes were added in
    teclasCamposDe.remove(Qt::Key_Return);
    teclasCamposDe.remove(Qt::Key_Enter);
    for (QWidget* w : std::initializer_list<QWidget*>{EdTipIca, EdTipCree, DBBASEIVA, EdPorIva, EdBase, EdPorRete,
                                                      DBBaseGasto, EdValor, EdValorNIIF, cmbTipoDC, EdNitTer, EdIva,
                                                      EdConcdian, chkSinIVA, edtConcD, EdTipDoc, EdDocumen, EdRecurso,
                                                      EdCC, EdAreAdm, EdControl, EdFechaComp, EdCompReten, EdActProd})
        alTeclear(w, [this, w](QKeyEvent* e) { return teclaDeLinea(w, e); });
    habilitarLinea(false);
}

void TfrmComprobante::crearOpciones()
{
    auto* columna = static_cast<QVBoxLayout*>(pnOpciones->layout());
    const auto boton = [&](const char* nombre, const QString& glifo, const QString& ayuda, const QString& motivo) {
        QToolButton* b = botonPlano(pnOpciones, nombre, glifo, ayuda);
        b->setEnabled(false);
        b->setToolTip(ayuda + QStringLiteral(" — ") + motivo);
        columna->addWidget(b);
        return b;
    };
    btnAsentar = botonPlano(pnOpciones, "btnAsentar", QStringLiteral("✔"), QStringLiteral("Asentar (F2)"));
    btnReversar = botonPlano(pnOpciones, "btnReversar", QStringLiteral("↺"), QStringLiteral("Reversar (F3)"));
    columna->addWidget(btnAsentar);
    columna->addWidget(btnReversar);
    connect(btnAsentar, &QToolButton::clicked, this, [this] { seguro([this] { btnAsentarClick(); }); });
    connect(btnReversar, &QToolButton::clicked, this, [this] { seguro([this] { btnReversarClick(); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{DBGdDatos, EdBuscar, DBGdDatosDe, EdBuscarDe})
        alTeclear(w, [this](QKeyEvent* e) {
            if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_I) {
                btnImprimir->click();
                return true;
            }
            if (e->modifiers() != Qt::NoModifier || (e->key() != Qt::Key_F2 && e->key() != Qt::Key_F3)) return false;
            (e->key() == Qt::Key_F2 ? btnAsentar : btnReversar)->click();
            return true;
        });
    btnImprimir = boton("btnImprimir", QStringLiteral("⎙"), QStringLiteral("Imprimir Documento (Ctrl+I)"),
                        kPendienteImpresion);
    btnImprimir->setEnabled(true);
    btnImprimir->setToolTip(QStringLiteral("Imprimir Documento (Ctrl+I)"));
    connect(btnImprimir, &QToolButton::clicked, this, [this] { seguro([this] { btnImprimirClick(); }); });
    btnCorreo = boton("btnCorreo", QStringLiteral("✉"), QStringLiteral("Enviar Comprobante por Correo"),
                      kPendienteImpresion);
    btnCorreo->setEnabled(true);
    btnCorreo->setToolTip(QStringLiteral("Enviar Comprobante por Correo"));
    connect(btnCorreo, &QToolButton::clicked, this, [this] { seguro([this] { btnCorreoClick(); }); });
    btnGuardar = boton("btnGuardar", QStringLiteral("⧉"), QStringLiteral("Copiar Comprobante Como..."),
                       kPendienteHerramientas);
    BtnAdicVenez = boton("BtnAdicVenez", QStringLiteral("＋"), QStringLiteral("Datos Adicionales"), kPendienteDatosLinea);
    BtncopRango = boton("BtncopRango", QStringLiteral("⧉"), QStringLiteral("Copiar Rango de Comprobante Como..."),
                        kPendienteHerramientas);
    BtnRango = boton("BtnRango", QStringLiteral("⎙"), QStringLiteral("Imprimir Rango de Facturas"), kPendienteImpresion);
    BtnImportar = boton("BtnImportar", QStringLiteral("⇩"), QStringLiteral("Importar Detalle desde archivo plano"),
                        kPendienteHerramientas);
    columna->addStretch();
    for (const QString& t : {QStringLiteral("Asentar (F2)"), QStringLiteral("Reversar (F3)"), QString(),
                             QStringLiteral("Copiar Comprobante como..."), QStringLiteral("Notas Internas"),
                             QStringLiteral("Factura Equivalente Rég. Simp."), QStringLiteral("Resumir Comprobante"),
                             QStringLiteral("Asignar Revisado"), QStringLiteral("Desasignar Revisado"),
                             QStringLiteral("Confirmar Origen de Fondos")}) {
        if (t.isEmpty()) {
            Popmenu->addSeparator();
            continue;
        }
        QAction* a = Popmenu->addAction(t);
        const auto al = [this, a](std::function<void()> f) {
            connect(a, &QAction::triggered, this, [this, f] {
                seguro([this, f] {
                    if (movid() != 0) f();
                    focoALista();
                });
            });
        };
        if (t == QLatin1String("Asentar (F2)")) {
            connect(a, &QAction::triggered, btnAsentar, &QToolButton::click);
        } else if (t == QLatin1String("Reversar (F3)")) {
            connect(a, &QAction::triggered, btnReversar, &QToolButton::click);
        } else if (t == QLatin1String("Copiar Comprobante como...")) {
            connect(a, &QAction::triggered, this, [this] {
                seguro([this] {
                    const QString clave = QStringLiteral("GNOCOPICOMPC") + GlobalC().gnomusuario;
                    if (SettingsStore::LeeVar(clave) == QLatin1String("S"))
                        ui::dialogs().warning(
                            QStringLiteral("Este Usuario No tiene Permiso para Copiar Comprobantes de Contabilidad "));
                    else if (btnGuardar->isEnabled())
                        btnGuardar->click();
                    else
                        ui::dialogs().information(kPendienteHerramientas);
                });
            });
        } else if (t == QLatin1String("Notas Internas")) {
            al([this] {
                if (!tieneNotasInternas(movid()))
                    ui::dialogs().information(QStringLiteral("No existen Notas Internas para este Comprobante !! "));
                else
                    ui::dialogs().information(kPendienteNotas);
            });
        } else if (t == QLatin1String("Resumir Comprobante")) {
            al([this] {
                resumirComprobante(movid());
                refrescarTrasGuardar(movid(), 0);
            });
        } else if (t == QLatin1String("Asignar Revisado")) {
            al([this] {
                asignarRevisado(movid());
                refrescarTrasGuardar(movid(), 0);
            });
        } else if (t == QLatin1String("Desasignar Revisado")) {
            al([this] {
                if (desasignarRevisado(movid())) refrescarTrasGuardar(movid(), 0);
            });
        } else if (t == QLatin1String("Confirmar Origen de Fondos")) {
            al([this] {
                TConfirmarOrigenFondos& d = Screens::get<TConfirmarOrigenFondos>();
                d.movid = movid();
                d.exec();
            });
        } else if (t == QLatin1String("Factura Equivalente Rég. Simp.")) {
            al([this] {
                if (!impresion_) impresion_ = std::make_unique<ImpresionComprobante>();
                impresion_->impFactEquivalente(QString::number(movid()));
            });
        } else {
            a->setEnabled(false);
            a->setToolTip(kPendienteHerramientas);
        }
    }
    // the import dialog is not installed yet, but a posted voucher is refused all the same
    BtnImportar->setEnabled(true);
    connect(BtnImportar, &QToolButton::clicked, this, [this] {
        seguro([this] {
            if (movid() == 0) return;
            if (!encabezados().field("FECASENT").isNull())
                ui::dialogs().warning(QStringLiteral("Comprobante Asentado. No puede importar cuenta."));
            else
                ui::dialogs().information(kPendienteHerramientas);
            focoALista();
        });
    });
}

void TfrmComprobante::enlazarDatos()
{
    data::Dataset& m = encabezados();
    data::Dataset& d = lineas();
    d.setSql(QStringLiteral(
        "SELECT D.*, P.CODIGO AS CodCta, P.NOMBRE AS Nomcta, T.NOMBRE AS NomTer FROM DEMOVI D "
        "LEFT JOIN PLANCUENTAS P ON P.PUCID = D.PUCID LEFT JOIN TERCEROS T ON T.TERID = D.TERID "
        "WHERE D.MOVID = :MOVID ORDER BY D.DMVID"));
    d.setMasterByParams(m, {QStringLiteral("MOVID")});
    d.setPacketRecords(1000);
    abrirLista();
    declarar({.dataset = &m,
              .campoClave = QStringLiteral("NUMERO"),
              .etiquetaClave = QStringLiteral("Número"),
              .busquedas = {{QStringLiteral("Tipo+Pref+Núm."), QStringLiteral("CODCOMP")},
                            {QStringLiteral("Número"), QStringLiteral("NUMERO")},
                            {QStringLiteral("Fecha"), QStringLiteral("FECHA")},
                            {QStringLiteral("Concepto"), QStringLiteral("OBS")}},
              .columnas = {{"CODCOMP", "Tip", 40},
                           {"CODPREFIJO", "Pr", 35},
                           {"PREIMP", "Pre Imp", 60},
                           {"NUMERO", "Número", 80},
                           {"FECHA", "Fecha", 90},
                           {"OBS", "Concepto", 260},
                           {"TOTDB", "Tot. Débito", 110},
                           {"TOTCR", "Tot. Crédito", 110},
                           {"TOTDBNIIF", "Tot. Débito F", 110},
                           {"TOTCRNIIF", "Tot. Crédito F", 110},
                           {"FECASENT", "Asentado", 90},
                           {"PERIODO", "Periodo", 50},
                           {"REVISADO", "", 70}},
              .permisos = {QStringLiteral("521"), QStringLiteral("522"), QStringLiteral("524"), QStringLiteral("526")},
              .avisoNoEncontrado = QStringLiteral("Comprobante no Encontrado!!!")});
    declararDetalle({.dataset = &d,
                     .campoClave = QStringLiteral("DMVID"),
                     .etiquetaClave = QString(),
                     .busquedas = {{QStringLiteral("Código"), QStringLiteral("CodCta")},
                                   {QStringLiteral("Nombre"), QStringLiteral("Nomcta")},
                                   {QStringLiteral("Tercero"), QStringLiteral("NomTer")}},
                     .columnas = {{"CodCta", "Código", 100},
                                  {"Nomcta", "Nombre Cuenta", 220},
                                  {"VALORTRA", "Valor Local", 110},
                                  {"VALORTRANIIF", "Ajuste NIIF", 110},
                                  {"TIPOCD", "D/C", 35},
                                  {"NomTer", "Tercero", 200},
                                  {"IVAEXO", "IVA ", 60},
                                  {"BSINIVA", "Base sin IVA", 60}},
                     .permisos = {QStringLiteral("521"), QStringLiteral("522"), QStringLiteral("522")}});
    DBGrid = DBGdDatos;
    DBGridDe = DBGdDatosDe;
    SetEnableMultiSelect(true);

    m.afterScroll = [this](data::Dataset&) {
        mostrarEncabezado();
        alMoverEncabezado();
    };
    m.afterOpen = [this](data::Dataset&) { mostrarEncabezado(); };
    m.afterCancel = [this](data::Dataset&) { mostrarEncabezado(); };
    m.beforePost = [this](data::Dataset&) { guardarEncabezado(); };
    m.afterPost = [this](data::Dataset&) { refrescarTrasGuardar(guardadoMovi_, 0); };
    m.beforeDelete = [this](data::Dataset&) {
        if (borrarEncabezado(movid())) {
            refrescarTrasGuardar(0, 0);
        }
        data::silentAbort();  // the row is gone already, or stays
    };
    d.afterScroll = [this](data::Dataset&) {
        if (!lineaEditando()) ActualizalockupDe();
    };
    d.afterOpen = [this](data::Dataset&) { ActualizalockupDe(); };
    d.afterCancel = [this](data::Dataset&) { ActualizalockupDe(); };
    d.beforePost = [this](data::Dataset&) { guardarLinea(); };
    d.afterPost = [this](data::Dataset&) { refrescarTrasGuardar(movid(), guardadoLinea_); };
    d.beforeDelete = [this](data::Dataset&) {
        const int id = movid();
        if (borrarLinea(dmvid())) refrescarTrasGuardar(id, 0);
        data::silentAbort();
    };
    DBNavigator->setConfirmDelete(false);
    DBNavigatorDe->setConfirmDelete(false);
}

// --- Posting and reversal ----------------------------------------------------------------------

void TfrmComprobante::btnAsentarClick()
{
    asentarSeleccion(false);
}

void TfrmComprobante::btnReversarClick()
{
    asentarSeleccion(true);
}

void TfrmComprobante::asentarSeleccion(bool reversar)
{
    data::Dataset& m = encabezados();
    if (!m.active() || m.isEmpty() || encabezadoEditando()) return;
    // the vouchers of the selected rows, in selection order, read before anything moves
    std::vector<int> ids;
    for (const data::Bookmark& b : GetSelectedRows())
        if (m.gotoBookmark(b)) ids.push_back(m.field("MOVID").asInteger());
    int ultimo = 0;
    for (const int id : ids) {
        m.locate(QStringLiteral("MOVID"), id);
        ultimo = id;
        const FinAsiento fin = asentarComprobante(id, reversar);
        if (fin == FinAsiento::Hecho) SetClearCurrentSelectRow();
        if (fin == FinAsiento::Detener || fin == FinAsiento::Abandonar) break;
    }
    m.refresh();
    if (ultimo != 0) m.locate(QStringLiteral("MOVID"), ultimo);
    mostrarEncabezado();
    focoALista();
}

// --- The list ------------------------------------------------------------------------------------

ListaComprobantes TfrmComprobante::lista() const
{
    const TGlobalC& g = GlobalC();
    ListaComprobantes l;
    l.sucursal = g.gsucursal;
    l.periodo = g.gperiodo;
    l.anoFiscal = g.ganofis.toInt();
    l.soloPeriodoActual = periodoActual_;
    l.todosLosPeriodos = SettingsStore::LeeVar(QStringLiteral("GFTODOSPERIODOS")) == QLatin1String("S");
    if (!g.gPrefPerSist.isEmpty()) l.prefijos = Permissions::getFiltroPrefPredeter(QString());
    if (g.gActivaModuloSQL) l.activacion = QStringLiteral(" 1=0 and ");
    return l;
}

void TfrmComprobante::abrirLista()
{
    const db::SqlCondition c = consultaComprobantes(lista());
    data::Dataset& m = encabezados();
    m.close();
    m.clearParams();
    m.setSql(c.text);
    for (const auto& [n, v] : c.params) m.bind(n, v);
    try {
        m.open();
    } catch (const db::DbError& e) {
        ui::dialogs().error(QStringLiteral("mensaje: ") + e.text().toUpper());
    }
}

void TfrmComprobante::FormShow()
{
    TfrmMaestraMD::FormShow();
    const TGlobalC& g = GlobalC();
    cboxBuscar->setCurrentIndex(0);
    buscarPor_ = BuscarPor::TipoPrefijoNumero;
    CboxBuscarDe->setCurrentIndex(0);
    cboxPeriodo->setCurrentIndex(0);
    periodoActual_ = false;
    gfiltro.clear();
    abrirLista();
    DBGdDatos->setColumnHidden(2, !g.gManCodprefimpresion);
    lbltitulo->setText(QStringLiteral("Comprobantes de Contabilidad "));
    pnSucursal->setVisible(g.gmanarea);
    if (QWidget* l = qobject_cast<QFormLayout*>(pnFicha->layout())->labelForField(pnSucursal)) l->setVisible(g.gmanarea);
    aplicarPaneles();
    grpReten->hide();
    EdValorNIIF->setEnabled(!g.gnomanNIIF);
    GlobalC().genComp = true;
}

void TfrmComprobante::FormClose()
{
    TfrmMaestraMD::FormClose();
    GlobalC().genComp = false;
}

void TfrmComprobante::resizeEvent(QResizeEvent* e)
{
    TfrmMaestraMD::resizeEvent(e);
    if (GlobalC().gmoduloactivo == QLatin1String("CONTABILIDAD")) GlobalC().gswactivo = false;
}

void TfrmComprobante::alMoverEncabezado()
{
    if (!DBGdDatos->isVisible()) return;
    const QString modo = SettingsStore::LeeVar(QStringLiteral("GBTERCEROCONTA")).trimmed();
    if (modo.isEmpty() || modo == QLatin1String("N")) lblTerDet->setText(terceroDeLinea());
    TGlobalC& g = GlobalC();
    if (!g.gswactivo) {
        enfocar(EdBuscar);
        enfocar(DBGdDatos);
        g.gswactivo = true;
    }
}

QString TfrmComprobante::terceroDeLinea() const
{
    const int id = movid();
    if (id == 0) return {};
    // until the lines follow the header, its first line stands for the current one
    data::Dataset& d = lineas();
    const bool propia = d.active() && !d.isEmpty() && d.state() == DatasetState::Browse &&
                        d.field("MOVID").asInteger() == id;
    db::Query q(empresa(), propia ? QStringLiteral("SELECT T.NOMBRE FROM DEMOVI D JOIN TERCEROS T ON T.TERID = D.TERID "
                                                   "WHERE D.DMVID = :ID")
                                  : QStringLiteral("SELECT FIRST 1 T.NOMBRE FROM DEMOVI D "
                                                   "LEFT JOIN TERCEROS T ON T.TERID = D.TERID WHERE D.MOVID = :ID "
                                                   "ORDER BY D.DMVID"));
    q.bind(QStringLiteral("ID"), propia ? d.field("DMVID").asInteger() : id).open();
    return q.eof() ? QString() : q.field(0).asString();
}

void TfrmComprobante::bbtnBuscarClick()
{
    // the base runs no search of its own: the list has no declared base statement
    if (!EdBuscar->text().trimmed().isEmpty()) Buscar(EdBuscar->text().trimmed());
    TfrmMaestraMD::bbtnBuscarClick();
}

bool TfrmComprobante::Buscar(const QString& texto)
{
    db::SqlCondition c;
    try {
        c = busquedaComprobantes(lista(), buscarPor_, texto);
    } catch (const ConversionError& e) {
        ui::dialogs().warning(e.text());
        return false;
    }
    if (!abrirBusqueda(c.text, c.params, declaracion().avisoNoEncontrado)) return false;
    gfiltro = filtroMostrado(buscarPor_, texto);
    mostrarTitulo();
    encabezados().first();
    Actualizalockup();
    return true;
}

void TfrmComprobante::mostrarTitulo()
{
    if (!modoLista() || gfiltro.trimmed().isEmpty()) return;
    lbltitulo->setText(QStringLiteral("Modo Filtrado: ") + gfiltro +
                       (periodoActual_ ? QStringLiteral(".  PERIODO ACTUAL") : QStringLiteral(".  TODOS LOS PERIODOS")));
}

void TfrmComprobante::cboxBuscarClick()
{
    buscarPor_ = BuscarPor(std::clamp(cboxBuscar->currentIndex(), 0, 3));
    enfocar(modoLista() ? static_cast<QWidget*>(DBGdDatos) : EdBuscar);
}

void TfrmComprobante::cboxPeriodoClick()
{
    periodoActual_ = cboxPeriodo->currentIndex() == 1;
    gfiltro.clear();
    abrirLista();
    TfrmMaestraMD::cboxPeriodoClick();
}

void TfrmComprobante::btnListaClick()
{
    const bool aFicha = modoLista();
    TfrmMaestraMD::btnListaClick();
    if (aFicha) {
        // the header is read again as it stands now, without an audit line
        data::Dataset& m = encabezados();
        if (m.state() == DatasetState::Browse && !m.isEmpty() && !m.field("NUMERO").asString().trimmed().isEmpty()) {
            TGlobalC& g = GlobalC();
            g.ginslog = false;
            m.refresh();
            g.ginslog = true;
        }
        mostrarEncabezado();
        lineas().first();
    }
    lblTerDet->setText(terceroDeLinea());
    mostrarTitulo();
}

// --- Header ----------------------------------------------------------------------------------

int TfrmComprobante::movid() const
{
    data::Dataset& m = encabezados();
    return m.active() && !m.isEmpty() && m.state() != DatasetState::Insert ? m.field("MOVID").asInteger() : 0;
}

int TfrmComprobante::dmvid() const
{
    data::Dataset& d = lineas();
    return d.active() && !d.isEmpty() && d.state() != DatasetState::Insert ? d.field("DMVID").asInteger() : 0;
}

bool TfrmComprobante::encabezadoEditando() const
{
    const DatasetState s = encabezados().state();
    return s == DatasetState::Insert || s == DatasetState::Edit;
}

bool TfrmComprobante::lineaEditando() const
{
    const DatasetState s = lineas().state();
    return s == DatasetState::Insert || s == DatasetState::Edit;
}

bool TfrmComprobante::lineaNuevaEnCurso() const
{
    return lineas().state() == DatasetState::Insert;
}

bool TfrmComprobante::soloNiif() const
{
    const QString tipo = EdCodComp->text().trimmed();
    return tipo == QLatin1String("NF") ||
           buscar(EdCodPrefijo->text(), "PREFIJO", "CODPREFIJO", "SOLONIIF") == QLatin1String("S");
}

void TfrmComprobante::mostrarEncabezado()
{
    if (encabezadoEditando()) return;
    data::Dataset& m = encabezados();
    const bool hay = m.active() && !m.isEmpty();
    EdCodComp->setText(hay ? m.field("CODCOMP").asString() : QString());
    EdCodPrefijo->setText(hay ? m.field("CODPREFIJO").asString() : QString());
    const QDate f = hay ? m.field("FECHA").asDate() : QDate();
    EdFecha->setText(f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    EdObs->setPlainText(hay ? m.field("OBS").asString() : QString());
    Actualizalockup();
}

void TfrmComprobante::Actualizalockup()
{
    lblTipoComp->clear();
    EdAread->clear();
    lblAread->clear();
    data::Dataset& m = encabezados();
    const int id = movid();
    if (id != 0) {
        db::Query q(empresa(), QStringLiteral(
                                   "SELECT T.NOMBRE, A.CODAREAD, A.NOMAREAD FROM MOVI M "
                                   "LEFT JOIN TIPOCOMPR T ON T.CODCOMP = M.CODCOMP LEFT JOIN AREAD A ON A.AREADID = M.AREADID "
                                   "WHERE M.MOVID = :MOVID"));
        q.bind(QStringLiteral("MOVID"), id).open();
        if (!q.eof()) {
            lblTipoComp->setText(q.field(0).asString());
            EdAread->setText(q.field(1).asString());
            lblAread->setText(q.field(2).asString());
        }
    }
    lblrevisado->setVisible(id != 0 && m.field("REVISADO").asString() == QLatin1String("REVISADO"));
}

void TfrmComprobante::focoALista()
{
    enfocar(modoLista() ? static_cast<QWidget*>(DBGdDatos) : EdBuscar);
}

void TfrmComprobante::focoALineas()
{
    enfocar(lineasEnGrilla() ? static_cast<QWidget*>(DBGdDatosDe) : EdBuscarDe);
}

void TfrmComprobante::enfocarControl(const QString& nombre)
{
    if (auto* w = findChild<QWidget*>(nombre)) enfocar(w);
}

namespace {

EstadoComprobante estadoDe(data::Dataset& m)
{
    const TGlobalC& g = GlobalC();
    EstadoComprobante e;
    e.periodoTrabajo = g.gperiodo;
    e.usuario = g.gnomusuario;
    e.administrador = g.gadmin;
    e.bloqueoPorUsuario = SettingsStore::LeeVar(QStringLiteral("GBLOQDOCXUSUARIO")) == QLatin1String("S");
    e.periodoBloqueo = g.gperbloq;
    if (m.active() && !m.isEmpty() && m.state() != DatasetState::Insert) {
        e.periodo = m.field("PERIODO").asString();
        e.asentado = !m.field("FECASENT").isNull();
        e.usuarioComprobante = m.field("USUARIO").asString();
    }
    return e;
}

std::optional<AccionNavegador> accionDe(NavButton b)
{
    switch (b) {
    case NavButton::Insert: return AccionNavegador::Insertar;
    case NavButton::Edit: return AccionNavegador::Editar;
    case NavButton::Delete: return AccionNavegador::Eliminar;
    default: return std::nullopt;
    }
}

void avisar(const RechazoNavegador& r)
{
    if (r.informacion) ui::dialogs().information(r.mensaje);
    else ui::dialogs().warning(r.mensaje);
}

}  // namespace

void TfrmComprobante::DBNavigatorBeforeAction(NavButton b)
{
    TfrmMaestraMD::DBNavigatorBeforeAction(b);
    const auto a = accionDe(b);
    if (!a) return;
    if (const auto r = rechazoEncabezado(*a, estadoDe(encabezados()))) {
        avisar(*r);
        focoALista();
        data::silentAbort();
    }
}

void TfrmComprobante::DBNavigatorClick(NavButton b)
{
    TfrmMaestraMD::DBNavigatorClick(b);
    const TGlobalC& g = GlobalC();
    if (b == NavButton::Insert) {
        const EncabezadoInicial ini = encabezadoNuevo();
        EdCodComp->setText(ini.tipo);
        EdCodPrefijo->setText(ini.prefijo);
        EdObs->clear();
        EdAread->setText(QStringLiteral("00"));
        lblAread->clear();
        const QString area = SettingsStore::LeeVar(QStringLiteral("GCCAREAADMIN") + g.gnomusuario).trimmed();
        if (g.gmanarea && !area.isEmpty()) {
            EdAread->setText(area);
            lblAread->setText(buscar(area, "AREAD", "CODAREAD", "NOMAREAD"));
        }
        const FechaInicial f = fechaNuevoComprobante(g.gperiodo, g.ganofis.toInt(), QDate::currentDate());
        EdFecha->setText(f.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        EdFecha->setEnabled(f.editable);
        lblTipoComp->setText(buscar(ini.tipo, "TIPOCOMPR", "CODCOMP", "NOMBRE"));
        enfocar(EdCodComp);
    } else if (b == NavButton::Edit) {
        empezarEdicion(movid());
        EdFecha->setEnabled(encabezados().field("PERIODO").asString() != QLatin1String("00"));
        enfocar(EdCodComp);
    } else {
        EdFecha->setEnabled(true);
        Actualizalockup();
    }
}

void TfrmComprobante::EdCodCompExit()
{
    lblTipoComp->setText(buscar(EdCodComp->text(), "TIPOCOMPR", "CODCOMP", "NOMBRE"));
    if (encabezadoEditando() && EdCodComp->text().trimmed() == QLatin1String("NF"))
        EdFecha->setText(fechaAjusteNiif(GlobalC().ganofis.toInt()).toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmComprobante::EdCodPrefijoExit()
{
    const QString prefijo = EdCodPrefijo->text().trimmed();
    if (!encabezadoEditando() || prefijo.isEmpty()) return;
    if (!Permissions::prefijoPermitidoSistema(prefijo)) {
        ui::dialogs().warning(QStringLiteral("Prefijo No permitido Para el usuario por el Sistema"));
        enfocar(EdCodPrefijo);
        data::silentAbort();
    }
    const QString tipo = EdCodComp->text().trimmed();
    // only a proposal: the header save takes the number under the series' lock
    if (encabezados().state() == DatasetState::Insert && proponeNumero(tipo, GlobalC().gmodicons))
        encabezados().field("NUMERO").setValue(DocumentNumbering::consec(tipo, prefijo));
}

void TfrmComprobante::EdAreadExit()
{
    lblAread->setText(buscar(EdAread->text(), "AREAD", "CODAREAD", "NOMAREAD"));
}

void TfrmComprobante::guardarEncabezado()
{
    Encabezado e;
    e.tipo = EdCodComp->text();
    e.prefijo = EdCodPrefijo->text();
    e.numero = EdCampo1->text();
    e.fecha = QDate::fromString(EdFecha->text().trimmed(), QStringLiteral("d/M/yyyy"));
    e.area = EdAread->text().trimmed().isEmpty() ? QStringLiteral("00") : EdAread->text();
    e.obs = EdObs->toPlainText().left(kLargoObs);
    e.nuevo = encabezados().state() == DatasetState::Insert;
    const Guardado g = comprobantes::guardarEncabezado(e, e.nuevo ? 0 : movid());
    if (!g.ok()) {
        enfocarControl(g.rechazo->control);
        data::silentAbort();
    }
    guardadoMovi_ = g.id;
}

void TfrmComprobante::refrescarTrasGuardar(int idMovi, int idLinea)
{
    data::Dataset& m = encabezados();
    data::Dataset& d = lineas();
    // the save rules wrote the rows: what the datasets cached is dropped and read again
    d.cancelUpdates();
    m.cancelUpdates();
    m.refresh();
    if (idMovi != 0) m.locate(QStringLiteral("MOVID"), idMovi);
    if (d.active()) d.refresh();  // the lines of the voucher the header stands on
    if (idLinea != 0) d.locate(QStringLiteral("DMVID"), idLinea);
    mostrarEncabezado();
    ActualizalockupDe();
}

// --- Lines -------------------------------------------------------------------------------------

void TfrmComprobante::mostrar(QWidget* campo, bool visible)
{
    campo->setVisible(visible);
    if (auto* f = qobject_cast<QFormLayout*>(campo->parentWidget()->layout()))
        if (QWidget* l = f->labelForField(campo)) l->setVisible(visible);
}

void TfrmComprobante::aplicarPaneles()
{
    const TGlobalC& g = GlobalC();
    mostrar(pnRecurso, g.gtipoemp != 2);
    mostrar(PnAreAdm, g.gAreaAdmMulNivel);
    mostrar(pnControl, g.gFcControl);
    mostrar(pnFC, g.gFcControl);
    mostrar(PnActividadProd, SettingsStore::LeeVar(QStringLiteral("GCHKMANPRODABC")) == QLatin1String("S"));
    mostrar(pnCentro, g.gmancen);
}

void TfrmComprobante::habilitarLinea(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{EdCodCta, EdTipIca, EdTipCree, DBBASEIVA, EdPorIva, EdBase,
                                                      EdPorRete, DBBaseGasto, EdValor, EdValorNIIF, EdNitTer,
                                                      EdConcepto, EdIva, EdConcdian, chkSinIVA, edtConcD, EdTipDoc,
                                                      EdDocumen, EdRecurso, EdCC, EdAreAdm, EdControl, EdFechaComp,
                                                      EdCompReten, EdActProd})
        w->setEnabled(on);
    cmbTipoDC->setEnabled(on);
    if (on && GlobalC().gnomanNIIF) EdValorNIIF->setEnabled(false);
}

void TfrmComprobante::limpiarLinea()
{
    for (QLineEdit* e : {EdCodCta, EdNitTer, EdCC, EdConcdian, edtConcD, EdIva, EdActProd, EdTipIca, EdTipCree,
                         EdPorRete, EdBase, EdPorIva, DBBASEIVA, DBBaseGasto, EdAreAdm, EdControl, EdFechaComp,
                         EdCompReten, EdValor, EdValorNIIF, EdTipDoc, EdDocumen})
        e->clear();
    EdConcepto->clear();
    for (QLabel* l : {lblNomCta, lblNomTer, lblNomCen, lblconcdian, lblNomConcD, LblActProd, LblAreAdm})
        l->clear();
    chkSinIVA->setChecked(false);
    EdRecurso->setText(QStringLiteral("00"));
    cuentaVista_.clear();
}

void TfrmComprobante::ActualizalockupDe()
{
    if (lineaEditando()) return;
    limpiarLinea();
    // the record view's status text; the list shows its own (alMoverEncabezado)
    if (!modoLista()) lblTerDet->clear();
    data::Dataset& d = lineas();
    if (!d.active() || d.isEmpty()) {
        ActualizarReten();
        return;
    }
    const int id = d.field("DMVID").asInteger();
    db::Query q(empresa(), QStringLiteral(
        "SELECT P.CODIGO, P.NOMBRE, T.NIT, T.NOMBRE, C.NRO, C.DESCRIP, F.FUENCODIGO, A.CODAREAD, A.NOMAREAD, "
        "X.CODIGO, X.NOMBRE, I.CODICA, R.CODCREE, DC.CODIGO, DC.NOMBRE, DI.CODIGO, DI.NOMBRE "
        "FROM DEMOVI D LEFT JOIN PLANCUENTAS P ON P.PUCID = D.PUCID LEFT JOIN TERCEROS T ON T.TERID = D.TERID "
        "LEFT JOIN CENTROS C ON C.CENID = D.CENID LEFT JOIN FUENTEREC F ON F.FUENTERECID = D.FUENTERECID "
        "LEFT JOIN AREAD A ON A.AREADID = D.AREADID LEFT JOIN ACTPROD X ON X.ACTPRODID = D.ACTPRODID "
        "LEFT JOIN TIPOICA2 I ON I.TIPOICA2ID = D.TIPOICA2ID LEFT JOIN TIPOCREE R ON R.TIPOCREEID = D.TIPOCREEID "
        "LEFT JOIN CONCDIAN DC ON DC.CONCDIANID = D.CONDCREE LEFT JOIN CONCDIAN DI ON DI.CONCDIANID = D.CONCDIANID "
        "WHERE D.DMVID = :DMVID"));
    q.bind(QStringLiteral("DMVID"), id).open();
    if (!q.eof()) {
        EdCodCta->setText(q.field(0).asString());
        lblNomCta->setText(q.field(1).asString());
        EdNitTer->setText(q.field(2).asString());
        lblNomTer->setText(q.field(3).asString());
        EdCC->setText(q.field(4).asString());
        lblNomCen->setText(q.field(5).asString());
        if (!q.field(6).isNull()) EdRecurso->setText(q.field(6).asString());
        EdAreAdm->setText(q.field(7).asString());
        LblAreAdm->setText(q.field(8).asString());
        EdActProd->setText(q.field(9).asString());
        LblActProd->setText(q.field(10).asString());
        EdTipIca->setText(q.field(11).asString());
        EdTipCree->setText(q.field(12).asString());
        edtConcD->setText(q.field(13).asString());
        lblNomConcD->setText(q.field(14).asString());
        EdConcdian->setText(q.field(15).asString());
        lblconcdian->setText(q.field(16).asString());
    }
    fijar(EdValor, d.field("VALORTRA").asFloat());
    fijar(EdValorNIIF, d.field("VALORTRANIIF").asFloat());
    cmbTipoDC->setCurrentText(d.field("TIPOCD").asString());
    EdConcepto->setPlainText(d.field("OBSTRA").asString());
    EdTipDoc->setText(d.field("TIPDOCUM").asString());
    EdDocumen->setText(d.field("NRODOCUM").asString());
    EdIva->setText(d.field("IVAEXO").asString());
    chkSinIVA->setChecked(d.field("BSINIVA").asString() == QLatin1String("S"));
    for (auto [c, f] : {std::pair{EdBase, "BASERET"}, std::pair{EdPorRete, "PORCRET"}, std::pair{EdPorIva, "PORIVA"},
                        std::pair{DBBaseGasto, "BASEGASTO"}, std::pair{DBBASEIVA, "BASECALIVA"}})
        c->setText(d.field(QString::fromLatin1(f)).isNull() ? QString() : d.field(QString::fromLatin1(f)).asString());
    EdControl->setText(d.field("NROCONTROL").asString());
    const QDate fechaComp = d.field("FECHACOMP").isNull() ? QDate() : d.field("FECHACOMP").asDate();
    EdFechaComp->setText(fechaComp.isValid() ? fechaComp.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    EdCompReten->setText(d.field("COMPRETEN").asString());
    ActualizarReten();
    if (!modoLista()) lblTerDet->setText(lblNomTer->text());
    cuentaVista_ = EdCodCta->text().trimmed();
}

void TfrmComprobante::ActualizarReten()
{
    const TGlobalC& g = GlobalC();
    const QString codigo = EdCodCta->text().trimmed();
    const QString rettipo = buscar(codigo, "PLANCUENTAS", "CODIGO", "RETTIPO");
    const PanelesCuenta p = panelesCuenta(rettipo, codigo,
                                          SettingsStore::LeeVar(QStringLiteral("GMANBALXCC")) == QLatin1String("S"),
                                          g.gmancen);
    const bool editando = lineaEditando();
    grpReten->setVisible(p.retencion);
    if (!p.retencion && editando) {
        EdBase->clear();
        EdPorRete->clear();
        EdPorIva->clear();
    }
    mostrar(EdPorIva, p.porcentajeIva);
    mostrar(pnlBase, p.porcentajeIva);
    Label21->setText(p.etiquetaBase);
    lblPorc->setText(p.etiquetaPorcentaje);
    mostrar(PtipIca, p.ica);
    mostrar(PnCree, p.cree);
    if (p.retencion && editando && EdPorRete->text().trimmed().isEmpty())
        EdPorRete->setText(buscar(codigo, "PLANCUENTAS", "CODIGO", "RETPORC"));
    const bool centro = p.centro ||
                        (g.gAreaAdmMulNivel && SettingsStore::LeeVar(QStringLiteral("GMANTERSUCRSFV")) == QLatin1String("S"));
    if (!editando && p.retencion) {
        const QString base = EdBase->text().trimmed();
        mostrar(pnBaseGasto, base.isEmpty() || base == QLatin1String("0") || base == QLatin1String(".00"));
    }
    if (lineaNuevaEnCurso() && centro && !pnCentro->isVisibleTo(pnFichaDe)) {
        EdCC->clear();
        lblNomCen->clear();
    }
    if (editando && !centro) {
        EdCC->setText(QStringLiteral("00"));
        lblNomCen->setText(buscar(QStringLiteral("00"), "CENTROS", "NRO", "DESCRIP"));
    }
    mostrar(pnCentro, centro);
}

void TfrmComprobante::aplicarCajasDeValor(bool ponerCero)
{
    const QString tipoc = buscar(EdCodCta->text(), "PLANCUENTAS", "CODIGO", "TIPOC");
    const CajasDeValor c = cajasDeValor(tipoc, soloNiif());
    EdValor->setEnabled(c.local);
    EdValorNIIF->setEnabled(c.niif && !GlobalC().gnomanNIIF);
    if (ponerCero && !c.local) fijar(EdValor, 0);
    if (ponerCero && !c.niif) fijar(EdValorNIIF, 0);
}

void TfrmComprobante::EdCodCtaExit(bool enfocarSiguiente)
{
    const QString codigo = EdCodCta->text().trimmed();
    const bool nueva = codigo != cuentaVista_;
    if (lineaEditando() && nueva) {
        cuentaVista_ = codigo;
        lblNomCta->setText(buscar(codigo, "PLANCUENTAS", "CODIGO", "NOMBRE"));
        ActualizarReten();
        gbancoid.clear();
        // a cheque of a disbursement: the bank of the account proposes its next cheque
        if (lineaNuevaEnCurso() && EdCodComp->text().trimmed() == QLatin1String("CE") &&
            codigo.startsWith(QLatin1String("11"))) {
            db::Query q(empresa(), QStringLiteral("SELECT B.BCOID, B.CONSECHEQ FROM BANCO B "
                                                  "JOIN PLANCUENTAS P ON P.PUCID = B.PUCID WHERE P.CODIGO = :CODIGO"));
            q.bind(QStringLiteral("CODIGO"), codigo).open();
            if (!q.eof() && !q.field(0).isNull() && !q.field(1).asString().trimmed().isEmpty()) {
                gbancoid = q.field(0).asString();
                EdDocumen->setText(DocumentNumbering::Consecutivo(q.field(1).asString().trimmed()).left(10));
                EdTipDoc->setText(QStringLiteral("CH"));
            }
        }
        aplicarCajasDeValor(true);
        // multi-level areas: the account's own area, else the header's
        if (GlobalC().gAreaAdmMulNivel && EdAreAdm->text().trimmed().isEmpty()) {
            db::Query a(empresa(), QStringLiteral("SELECT A.CODAREAD, A.NOMAREAD FROM PLANCUENTAS P "
                                                  "JOIN PLANCUENTASSELF S ON S.PUCID = P.PUCID "
                                                  "JOIN AREAD A ON A.AREADID = S.AREADID WHERE P.CODIGO = :CODIGO"));
            a.bind(QStringLiteral("CODIGO"), codigo).open();
            EdAreAdm->setText(a.eof() ? EdAread->text() : a.field(0).asString());
            LblAreAdm->setText(a.eof() ? lblAread->text() : a.field(1).asString());
        }
    }
    if (!enfocarSiguiente) return;
    if (!grpReten->isVisibleTo(pnFichaDe)) {
        enfocar(EdValor->isEnabled() ? EdValor : EdValorNIIF);
    } else if (PtipIca->isVisibleTo(pnFichaDe)) {
        enfocar(EdTipIca);
    } else if (PnCree->isVisibleTo(pnFichaDe)) {
        enfocar(EdTipCree);
    } else if (pnlBase->isVisibleTo(pnFichaDe)) {
        enfocar(DBBASEIVA);
    } else {
        enfocar(EdBase);
    }
}

bool TfrmComprobante::EdNitTerExit()
{
    const QString nit = EdNitTer->text().trimmed();
    lblNomTer->setText(buscar(nit, "TERCEROS", "NIT", "NOMBRE"));
    const QString periodo = GlobalC().gperiodo;
    if (lineaEditando() && periodo != QLatin1String("00") && periodo != QLatin1String("13") &&
        buscar(nit, "TERCEROS", "NIT", "INACTIVO") == QLatin1String("S")) {
        ui::dialogs().information(QStringLiteral("Tercero Inactivo. No se puede Generar Comprobante!!!"));
        enfocar(EdNitTer);
        return false;
    }
    saldoTercero();
    return true;
}

void TfrmComprobante::saldoTercero()
{
    lbl3->hide();
    lblsaldo->hide();
    if (!lineaNuevaEnCurso() || SettingsStore::LeeVar(QStringLiteral("GMOSSALTER")) != QLatin1String("S")) return;
    db::Query q(empresa(), QStringLiteral(
        "SELECT SUM(CASE WHEN D.TIPOCD = 'D' THEN D.VALORTRA ELSE -D.VALORTRA END) FROM DEMOVI D "
        "JOIN MOVI M ON M.MOVID = D.MOVID JOIN PLANCUENTAS P ON P.PUCID = D.PUCID JOIN TERCEROS T ON T.TERID = D.TERID "
        "WHERE P.CODIGO = :CUENTA AND T.NIT = :NIT"));
    q.bind(QStringLiteral("CUENTA"), EdCodCta->text().trimmed()).bind(QStringLiteral("NIT"), EdNitTer->text().trimmed());
    q.open();
    if (q.eof() || q.field(0).isNull()) return;
    lblsaldo->setText(conFormato(q.field(0).asFloat()));
    lbl3->show();
    lblsaldo->show();
}

void TfrmComprobante::valorRetencion()
{
    if (!lineaEditando()) return;
    const TGlobalC& g = GlobalC();
    const QString nitDian = SettingsStore::LeeVar(QStringLiteral("GNITDIAN"));
    const QString nitIca = SettingsStore::LeeVar(QStringLiteral("GNITICA") + QString::number(g.gsucursal));
    if (terceroSinCalculo(EdNitTer->text(), nitDian, nitIca)) return;
    const QString codigo = EdCodCta->text().trimmed();
    const double valor = comprobantes::valorRetencion(numero(EdBase), numero(EdPorRete),
                                                      buscar(codigo, "PLANCUENTAS", "CODIGO", "RETTIPO"), g.gFcControl);
    fijar(buscar(codigo, "PLANCUENTAS", "CODIGO", "TIPOC") == QLatin1String("N") ? EdValorNIIF : EdValor, valor);
}

void TfrmComprobante::EdBaseExit()
{
    valorRetencion();
}

void TfrmComprobante::EdPorIvaExit()
{
    if (!lineaEditando() || DBBASEIVA->text().trimmed().isEmpty() || EdPorIva->text().trimmed().isEmpty()) return;
    EdBase->setText(QString::number(baseRetencionIva(numero(DBBASEIVA), numero(EdPorIva)), 'f', 2));
}

void TfrmComprobante::EdValorExit()
{
    if (!lineaEditando()) return;
    if (numero(EdValor) != 0 || numero(EdValorNIIF) != 0) {
        fijar(EdValor, numero(EdValor));
        return;
    }
    const auto v = valorQueCuadra(encabezados().field("DIFERENCIA").asFloat(), gvalortra, tipoAnterior_);
    if (!v) return;
    fijar(EdValor, v->valor);
    cmbTipoDC->setCurrentText(v->tipocd);
}

void TfrmComprobante::EdValorNIIFExit()
{
    if (!lineaEditando()) return;
    if (numero(EdValorNIIF) != 0) {
        fijar(EdValorNIIF, numero(EdValorNIIF));
        return;
    }
    const auto v = valorQueCuadra(encabezados().field("DIFERENCIANIIF").asFloat(), gvalortraN, tipoAnterior_);
    if (!v) return;
    fijar(EdValorNIIF, v->valor);
    cmbTipoDC->setCurrentText(v->tipocd);
}

void TfrmComprobante::EdTipIcaExit()
{
    if (!lineaEditando()) return;
    const QString p = buscar(EdTipIca->text(), "TIPOICA2", "CODICA", "PORCICA");
    if (!p.isEmpty()) EdPorRete->setText(p);
}

void TfrmComprobante::EdTipCreeExit()
{
    if (!lineaEditando()) return;
    const QString p = buscar(EdTipCree->text(), "TIPOCREE", "CODCREE", "PORCREE");
    if (!p.isEmpty()) EdPorRete->setText(p);
}

void TfrmComprobante::DBNavigatorDeBeforeAction(NavButton b)
{
    TfrmMaestraMD::DBNavigatorDeBeforeAction(b);
    if (b == NavButton::Insert) lineaActual_ = dmvid();  // the new line proposes this one's description
    const auto a = accionDe(b);
    if (!a) return;
    if (const auto r = rechazoLinea(*a, estadoDe(encabezados()))) {
        avisar(*r);
        focoALineas();
        data::silentAbort();
    }
}

void TfrmComprobante::DBNavigatorDeClick(NavButton b)
{
    TfrmMaestraMD::DBNavigatorDeClick(b);
    GlobalC().ginslog = true;
    if (b == NavButton::Insert) {
        limpiarLinea();
        habilitarLinea(true);
        grpReten->hide();
        mostrar(pnBaseGasto, false);
        gvalortra = gvalortraN = 0;
        tipoAnterior_ = QStringLiteral("D");
        gbancoid.clear();
        const LineaPropuesta p =
            lineaNueva(movid(), lineaActual_ ? std::optional<int>(lineaActual_) : std::nullopt);
        fijar(EdValor, p.valores.valor);
        fijar(EdValorNIIF, p.valores.valorNiif);
        cmbTipoDC->setCurrentText(p.valores.tipocd);
        EdConcepto->setPlainText(p.obs);
        EdTipDoc->setText(p.tipdocum);
        EdDocumen->setText(p.nrodocum);
        EdCC->setText(QStringLiteral("00"));
        if (soloNiif()) {
            fijar(EdValor, 0);
            EdValor->setEnabled(false);
        }
        enfocar(EdCodCta);
    } else if (b == NavButton::Edit) {
        habilitarLinea(true);
        EdValor->setEnabled(!soloNiif());
        gvalortra = numero(EdValor);
        gvalortraN = numero(EdValorNIIF);
        tipoAnterior_ = cmbTipoDC->currentText();
        aplicarCajasDeValor(false);
        if (lineas().field("BASEGASTO").asFloat() == 0) mostrar(pnBaseGasto, false);
        enfocar(EdCodCta);
    } else {
        habilitarLinea(false);
        ActualizalockupDe();
    }
}

bool TfrmComprobante::teclaDeLinea(QWidget* w, QKeyEvent* e)
{
    const int k = e->key();
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    if ((w == EdValorNIIF || w == cmbTipoDC) && (k == Qt::Key_C || k == Qt::Key_D)) {
        cmbTipoDC->setCurrentText(k == Qt::Key_C ? QStringLiteral("C") : QStringLiteral("D"));
        return true;
    }
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
    const TGlobalC& g = GlobalC();
    const auto visible = [this](const QWidget* p) { return p->isVisibleTo(pnFichaDe); };
    // After the document: the first of these boxes shown from `desde` on; none saves the line.
    const auto cola = [&](int desde) -> QWidget* {
        const std::pair<bool, QWidget*> pasos[] = {{g.gmancen && visible(pnCentro), EdCC},
                                                   {visible(PnAreAdm), EdAreAdm},
                                                   {g.gFcControl, EdControl},
                                                   {visible(pnFC), EdFechaComp},
                                                   {visible(PnActividadProd), EdActProd}};
        for (int i = desde; i < int(std::size(pasos)); ++i)
            if (pasos[i].first) return pasos[i].second;
        return nullptr;
    };
    // the local value, or the NIIF one while the local value takes nothing
    QWidget* valor = EdValor->isEnabled() ? static_cast<QWidget*>(EdValor) : EdValorNIIF;
    // the boxes whose next one is always the same
    const std::pair<QWidget*, QWidget*> fijos[] = {
        {EdTipIca, EdBase},        {EdTipCree, EdBase},         {EdPorIva, EdBase},       {DBBaseGasto, valor},
        {EdRecurso, valor},        {EdValorNIIF, cmbTipoDC},    {cmbTipoDC, EdNitTer},    {EdNitTer, EdConcepto},
        {EdIva, EdConcdian},       {EdConcdian, chkSinIVA},     {chkSinIVA, edtConcD},    {edtConcD, EdTipDoc},
        {EdTipDoc, EdDocumen},     {EdControl, EdFechaComp},    {EdFechaComp, EdCompReten}};
    const auto fijo = std::find_if(std::begin(fijos), std::end(fijos), [w](const auto& p) { return p.first == w; });
    QWidget* siguiente = nullptr;
    if (fijo != std::end(fijos)) {
        siguiente = fijo->second;
    } else if (w == DBBASEIVA) {
        siguiente = visible(EdPorIva) ? static_cast<QWidget*>(EdPorIva) : EdBase;
    } else if (w == EdBase) {
        // no base: the expense base is asked; a base clears it
        const QString t = EdBase->text().trimmed();
        const bool sinBase = t.isEmpty() || t == QLatin1String("0") || t == QLatin1String(".00");
        mostrar(pnBaseGasto, sinBase);
        if (!sinBase && lineaEditando()) DBBaseGasto->setText(QStringLiteral("0"));
        siguiente = EdPorRete;
    } else if (w == EdPorRete) {
        const bool soloNiifCuenta = buscar(EdCodCta->text(), "PLANCUENTAS", "CODIGO", "TIPOC") == QLatin1String("N");
        siguiente = visible(pnBaseGasto) ? static_cast<QWidget*>(DBBaseGasto) : soloNiifCuenta ? EdValorNIIF : valor;
    } else if (w == EdValor) {
        siguiente = EdValorNIIF->isEnabled() ? static_cast<QWidget*>(EdValorNIIF) : cmbTipoDC;
    } else if (w == EdDocumen || w == EdCC || w == EdAreAdm || w == EdCompReten) {
        siguiente = cola(w == EdDocumen ? 0 : w == EdCC ? 1 : w == EdAreAdm ? 2 : 4);
    } else if (w != EdActProd) {
        return false;  // not a box of the chain
    }
    if (siguiente) enfocar(siguiente);
    else presionarDe(NavButton::Post);
    return true;
}

void TfrmComprobante::guardarLinea()
{
    // the exits of the box the save leaves from run first
    if (EdNitTer->hasFocus() && !EdNitTerExit()) data::silentAbort();
    Linea l;
    l.cuenta = EdCodCta->text();
    l.nit = EdNitTer->text();
    l.centro = EdCC->text().trimmed();
    l.area = EdAreAdm->text();
    l.fuente = EdRecurso->text().trimmed().isEmpty() ? QStringLiteral("00") : EdRecurso->text();
    l.ica = EdTipIca->text();
    l.cree = EdTipCree->text();
    l.conceptoCree = edtConcD->text();
    l.actividad = EdActProd->text();
    l.ivaGasto = EdIva->text();
    l.conceptoIva = EdConcdian->text();
    l.sinIva = chkSinIVA->isChecked();
    l.conRetencion = !grpReten->isHidden();
    l.conPorcentajeIva = l.conRetencion && !EdPorIva->isHidden();
    if (l.conRetencion) {
        l.base = QString::number(numero(EdBase), 'f', 2);
        l.porcentaje = EdPorRete->text().trimmed();
        l.porcentajeIva = EdPorIva->text().trimmed();
        if (EdBase->text().trimmed().isEmpty()) l.base.clear();
    }
    l.tipocd = cmbTipoDC->currentText();
    l.valor = numero(EdValor);
    l.valorNiif = numero(EdValorNIIF);
    l.obs = EdConcepto->toPlainText().left(kLargoObsTra);
    l.tipdocum = EdTipDoc->text();
    l.nrodocum = EdDocumen->text();
    l.nrocontrol = EdControl->text();
    const auto texto = [](const QLineEdit* e) {
        return e->text().trimmed().isEmpty() ? QString() : QString::number(numero(e), 'f', 2);
    };
    l.baseGasto = texto(DBBaseGasto);
    l.baseIva = texto(DBBASEIVA);
    l.fechaComp = EdFechaComp->text();
    l.compReten = EdCompReten->text();
    l.areaEncabezado = encabezados().field("AREADID").asInteger();
    const Guardado g = comprobantes::guardarLinea(movid(), l, lineaNuevaEnCurso() ? 0 : dmvid(), gbancoid);
    if (!g.ok()) {
        enfocarControl(g.rechazo->control);
        data::silentAbort();
    }
    guardadoLinea_ = g.id;
    gbancoid.clear();
}

void TfrmComprobante::BuscarDe(const QString& texto)
{
    static const char* const condiciones[] = {"P.CODIGO LIKE :BUSCAR", "UPPER(P.NOMBRE) LIKE :BUSCAR",
                                              "UPPER(T.NOMBRE) LIKE :BUSCAR"};
    const int i = std::clamp(CboxBuscarDe->currentIndex(), 0, 2);
    db::Query q(empresa(), QStringLiteral("SELECT D.DMVID FROM DEMOVI D JOIN PLANCUENTAS P ON P.PUCID = D.PUCID "
                                          "LEFT JOIN TERCEROS T ON T.TERID = D.TERID WHERE D.MOVID = :MOVID AND %1 "
                                          "ORDER BY D.DMVID")
                               .arg(QString::fromLatin1(condiciones[i])));
    q.bind(QStringLiteral("MOVID"), movid());
    q.bind(QStringLiteral("BUSCAR"), parametroBusqueda(texto.toUpper(), i != 0));
    q.open();
    coincidencias_.clear();
    for (; !q.eof(); q.next()) coincidencias_.push_back(q.field(0).asInteger());
    coincidencia_ = 0;
    irACoincidencia(0);
}

void TfrmComprobante::irACoincidencia(int paso)
{
    const int i = coincidencia_ + paso;
    if (i < 0 || i >= int(coincidencias_.size())) return;
    coincidencia_ = i;
    try {
        lineas().locate(QStringLiteral("DMVID"), coincidencias_[std::size_t(i)]);
        ActualizalockupDe();
    } catch (const std::exception&) {
        // a line deleted meanwhile: the current line stays where it was
    }
}

void TfrmComprobante::btnCorreoClick()
{
    if (movid() == 0) return;
    if (!impresion_) impresion_ = std::make_unique<ImpresionComprobante>();
    // the program's mail dialog unless another one was installed (tests install theirs)
    if (!hayDialogoCorreo())
        setDialogoCorreo([](const CorreoComprobante& c) {
            TEnviarEmail dialogo(QApplication::activeWindow());
            dialogo.LblTitulo->setText(c.titulo);
            dialogo.edAsunto->setText(c.asunto);
            dialogo.memobody->setPlainText(c.cuerpo);
            dialogo.grutadjunto = c.adjunto;
            dialogo.exec();
        });
    impresion_->enviarCorreo(QString::number(movid()));
    focoALista();
}

void TfrmComprobante::btnImprimirClick()
{
    if (!impresion_) impresion_ = std::make_unique<ImpresionComprobante>();
    EstadoImpresion& e = impresion_->estado;
    TGlobalC& g = GlobalC();
    e.gimpsolocheque = false;
    e.gmosrango = QStringLiteral("N");
    const int tipo = TImpCompr::elegir();
    if (tipo == 1 || tipo == 2) {
        g.gcomcont = true;
        Tfrmmodoimp::elegir();
        g.gcomcont = false;
    }
    const QDate fecha = QDate::fromString(EdFecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (movid() != 0) impresion_->ImprimirComp(QString::number(movid()), fecha.isValid() ? fecha : QDate::currentDate());
    focoALista();
    e.gtotalbanco = false;
    e.gtotalcaja = false;
}

}  // namespace qor
