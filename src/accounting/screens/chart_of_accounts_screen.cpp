#include "accounting/screens/chart_of_accounts_screen.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/account_codes.h"
#include "accounting/account_month_totals.h"
#include "accounting/datos_c.h"
#include "accounting/screens/account_balance_viewer.h"
#include "accounting/tax_return_lines.h"
#include "core/forms/screen_registry.h"
#include "core/lib/catalogue_query.h"
#include "core/lib/lib.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

using data::DatasetState;
using data::NavButton;

struct TPlanCuentas::Campo {
    QLineEdit* campo;
    QLabel* nombre;  // nullptr: the field has no name label
    QString tabla, llave, columna;
    std::function<void()> selector;
};

namespace {

data::Dataset& plan()
{
    return DatosC().TPlanCuentas;
}

// A list of a table with its code and name, as the stand-in of a master's picker.
std::function<std::optional<QString>()> listaDe(const char* tabla, const char* titulo, const char* codigo,
                                                const char* nombre)
{
    return [=] {
        return respuestaSelector([=] {
            SelectionLists::Seleccionar(QString::fromLatin1(tabla), QString::fromUtf8(titulo),
                                        QString::fromLatin1(codigo), QString::fromLatin1(nombre), QString(),
                                        QStringLiteral("Código"), QStringLiteral("Nombre"), QString());
        });
    };
}

void itemsConCodigos(QComboBox* combo, std::initializer_list<std::pair<const char*, const char*>> items)
{
    for (const auto& [texto, codigo] : items) combo->addItem(QString::fromUtf8(texto), QString::fromLatin1(codigo));
}

void itemsDeDeclaracion(QComboBox* combo, const std::vector<LineaDeclaracion>& lineas)
{
    combo->addItem(QString());
    for (const LineaDeclaracion& l : lineas) combo->addItem(l.texto, l.codigo);
}

void elegirPorDato(QComboBox* combo, const QString& valor)
{
    combo->setCurrentIndex(valor.isEmpty() ? -1 : combo->findData(valor));
}

const QString kHintRegcon = QStringLiteral("Seleccione Tipo de Campo para el Formato 2276");

}  // namespace

PantallasDelPlan& pantallasDelPlan()
{
    static PantallasDelPlan p{
        .centros = listaDe("CENTROS", "Centros de Costos", "NRO", "DESCRIP"),
        .areas = listaDe("AREAD", "Areas Administrativas", "CODAREAD", "NOMAREAD"),
        .conceptosDian = listaDe("CONCDIAN", "Conceptos DIAN", "CODIGO", "NOMBRE"),
        .conceptosSarlaft = listaDe("CONCEPTOSARLAFT", "Conceptos SARLAFT", "CODIGO", "NOMBRE"),
        .terceros = listaDe("TERCEROS", "Terceros", "NIT", "NOMBRE"),
    };
    return p;
}

TPlanCuentas::TPlanCuentas(QWidget* parent) : TfrmMaestra(parent)
{
    setObjectName(QStringLiteral("TPlanCuentas"));
    setWindowTitle(QStringLiteral("Plan Unico de Cuentas"));
    setFixedSize(900, 640);
    construir();

    // the list opens on the prefix a caller left, else on the class 1 alone
    TGlobalC& g = GlobalC();
    data::Dataset& ds = plan();
    if (g.gCodIndice.isEmpty()) {
        ds.close();
        ds.clearParams();
        ds.setSql(QStringLiteral("SELECT * FROM PLANCUENTAS WHERE CODIGO = :CODIGO ORDER BY CODIGO"));
        ds.bind(QStringLiteral("CODIGO"), QStringLiteral("1"));
        ds.open();
    } else {
        abrirEn(g.gCodIndice);
    }
    g.gCodIndice.clear();
    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 110},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 280},
                           {QStringLiteral("MANEJATERC"), QStringLiteral("Ter"), 30},
                           {QStringLiteral("DeconceptoNIIF"), QStringLiteral("Conc. NIIF"), 120},
                           {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 60},
                           {QStringLiteral("Corriente"), QStringLiteral("Corriente"), 100},
                           {QStringLiteral("NOMBRENIIF"), QStringLiteral("NIIF"), 200}},
              .permisos = {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("004")},
              .campoRespuesta = QStringLiteral("CODIGO")});
    DatosC().pantallaPlanCuentas = this;
}

TPlanCuentas::~TPlanCuentas()
{
    if (TDatosC* d = TDatosC::instance(); d && d->pantallaPlanCuentas == this) d->pantallaPlanCuentas = nullptr;
}

// --- Building ----------------------------------------------------------------------------

QLineEdit* TPlanCuentas::campoCodigo(QWidget* parent, const char* nombre, QLabel** nombreEtiqueta,
                                     const QString& tabla, const QString& llave, const QString& columna,
                                     std::function<void()> selector)
{
    QHBoxLayout* l = nullptr;
    auto* e = edicionEnFila(parent, nombre, l);
    QWidget* fila = e->parentWidget();
    if (selector) {
        auto* b = botonPlano(fila, (QByteArray("btn") + nombre).constData(), QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
        connect(b, &QToolButton::clicked, this, [this, selector] { seguro(selector); });
        l->addWidget(b);
    }
    QLabel* etiquetaNombre = nullptr;
    if (nombreEtiqueta) {
        etiquetaNombre = new QLabel(fila);
        etiquetaNombre->setObjectName(QStringLiteral("lb") + QString::fromLatin1(nombre).mid(2));
        *nombreEtiqueta = etiquetaNombre;
        l->addWidget(etiquetaNombre, 1);
    } else {
        l->addStretch(1);
    }
    campos_.push_back({e, etiquetaNombre, tabla, llave, columna, selector});
    if (etiquetaNombre) alSalir(e, [this, e] { refrescarEtiqueta(e); });
    return e;
}

void TPlanCuentas::construir()
{
    TDatosC& d = DatosC();
    data::Dataset* ds = &d.TPlanCuentas;
    auto* forma = static_cast<QFormLayout*>(pnFicha->layout());
    auto edit = [&](QWidget* p, const char* nombre, const QString& campo) {
        auto* e = nuevo<ui::DBEdit>(p, nombre);
        e->setField(ds, campo);
        return e;
    };
    auto check = [&](QWidget* p, const char* nombre, const QString& texto, const QString& campo) {
        auto* c = nuevo<ui::DBCheckBox>(p, nombre);
        c->setText(texto);
        c->setField(ds, campo);
        return c;
    };
    const QString kCuentas = QStringLiteral("PLANCUENTAS");
    const QString kCentros = QStringLiteral("CENTROS");
    const QString kDian = QStringLiteral("CONCDIAN");
    auto porCuenta = [this](QLineEdit** e) { return [this, e] { elegirCuenta(*e); }; };
    auto porMaestro = [this](QLineEdit** e, std::function<std::optional<QString>()> PantallasDelPlan::*m, bool avisar) {
        return [this, e, m, avisar] { elegirMaestro(*e, pantallasDelPlan().*m, avisar); };
    };

    // upper part
    DBNombre = edit(pnFicha, "DBNombre", QStringLiteral("NOMBRE"));
    forma->addRow(QStringLiteral("Nombre"), DBNombre);
    DBNomniifM = edit(pnFicha, "DBNomniifM", QStringLiteral("NOMBRENIIF"));
    forma->addRow(QStringLiteral("Nombre NIIF"), DBNomniifM);
    ChkINACTIVA = check(pnFicha, "ChkINACTIVA", QStringLiteral("Inactivar Cuenta"), QStringLiteral("INACTIVA"));
    forma->addRow(ChkINACTIVA);
    auto* filaMayor = new QWidget(pnFicha);
    auto* lm = new QHBoxLayout(filaMayor);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(new QLabel(QStringLiteral("Cuenta Mayor"), filaMayor));
    lbCtaMayor = etiqueta(filaMayor, "lbCtaMayor", {});
    lm->addWidget(lbCtaMayor, 1);
    forma->addRow(filaMayor);
    pnMayor = nuevo<QWidget>(pnFicha, "pnMayor");
    auto* fm = new QFormLayout(pnMayor);
    fm->setContentsMargins(0, 0, 0, 0);
    eddian = campoCodigo(pnMayor, "eddian", &lbdian, kDian, QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                         porMaestro(&eddian, &PantallasDelPlan::conceptosDian, true));
    fm->addRow(QStringLiteral("Concepto DIAN"), eddian->parentWidget());
    forma->addRow(pnMayor);
    PnHomologo = nuevo<QWidget>(pnFicha, "PnHomologo");
    auto* fh = new QFormLayout(PnHomologo);
    fh->setContentsMargins(0, 0, 0, 0);
    DBHomologo = edit(PnHomologo, "DBHomologo", QStringLiteral("CODHOMOLOGO"));
    fh->addRow(QStringLiteral("Código Homologo"), DBHomologo);
    forma->addRow(PnHomologo);

    // the auxiliary account's part
    pnAux = nuevo<QWidget>(pnFicha, "pnAux");
    auto* la = new QVBoxLayout(pnAux);
    la->setContentsMargins(0, 0, 0, 0);
    auto* fa = new QFormLayout;
    EdConceptoNIIF = campoCodigo(pnAux, "EdConceptoNIIF", &lbConceptoNIIF, QStringLiteral("CONCEPTONIIF"),
                                 QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), [this] { elegirConceptoNiif(); });
    fa->addRow(QStringLiteral("Concepto NIIF"), EdConceptoNIIF->parentWidget());
    la->addLayout(fa);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Cuenta"), pnAux);
    auto* ft = new QFormLayout(tipo);
    cmbRetTipo = nuevo<QComboBox>(tipo, "cmbRetTipo");
    itemsConCodigos(cmbRetTipo, {{"Ninguna", "N"}, {"Retención en la Fuente", "R"}, {"Retención de IVA", "I"},
                                 {"Retención de ICA", "C"}, {"IVA en Ventas", "V"}, {"Otro con Base", "O"},
                                 {"Retención CREE", "E"}});
    ft->addRow(QStringLiteral("Tipo"), cmbRetTipo);
    chkASUMIDA = check(tipo, "chkASUMIDA", QStringLiteral("Asumida"), QStringLiteral("ASUMIDA"));
    ft->addRow(chkASUMIDA);
    EdRetPorc = edit(tipo, "EdRetPorc", QStringLiteral("RETPORC"));
    ft->addRow(QStringLiteral("Porcentaje"), EdRetPorc);
    EdRetBaseMin = edit(tipo, "EdRetBaseMin", QStringLiteral("RETBASEMIN"));
    ft->addRow(QStringLiteral("Base Mínima"), EdRetBaseMin);
    DBChcManImp = check(tipo, "DBChcManImp", QStringLiteral("Anticipo de Impuesto"), QStringLiteral("CTAANTIMP"));
    ft->addRow(DBChcManImp);
    ChkBienInt = check(tipo, "ChkBienInt", QStringLiteral("Bien Intangible"), QStringLiteral("BIENINT"));
    ft->addRow(ChkBienInt);
    la->addWidget(tipo);
    auto* fc = new QFormLayout;
    chkManTer = check(pnAux, "chkManTer", QStringLiteral("Cuenta se subdivide en Terceros"), QStringLiteral("MANEJATERC"));
    fc->addRow(chkManTer);
    ChkDeducible = check(pnAux, "ChkDeducible", QStringLiteral("No Deducible"), QStringLiteral("DEDUCIBLE"));
    fc->addRow(ChkDeducible);
    ChkTipoFis = check(pnAux, "ChkTipoFis", QStringLiteral("No Fiscal"), QStringLiteral("TIPOFIS"));
    ChkTipoFis->hide();
    Cmbtipcuenta = nuevo<QComboBox>(pnAux, "Cmbtipcuenta");
    itemsConCodigos(Cmbtipcuenta, {{"Ajuste NIIF", "N"}, {"Local", "F"}, {"Ambas", "A"}});
    fc->addRow(QStringLiteral("Permitir movimientos"), Cmbtipcuenta);
    la->addLayout(fc);

    PgAux = nuevo<QTabWidget>(pnAux, "PgAux");
    TsDepreciacion = nuevo<QWidget>(PgAux, "TsDepreciacion");
    TsOtros = nuevo<QWidget>(PgAux, "TsOtros");
    PgAux->addTab(TsDepreciacion, QStringLiteral(" Depreciación"));
    PgAux->addTab(TsOtros, QStringLiteral(" Otros "));
    la->addWidget(PgAux);

    auto* dep = new QGroupBox(QStringLiteral("Cuentas de Depreciación/Amortización"), TsDepreciacion);
    (new QVBoxLayout(TsDepreciacion))->addWidget(dep);
    auto* fd = new QFormLayout(dep);
    EdDepDB = campoCodigo(dep, "EdDepDB", &lbDepDB, kCuentas, QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                          porCuenta(&EdDepDB));
    fd->addRow(QStringLiteral("Debite a"), EdDepDB->parentWidget());
    EdDepDBCC = campoCodigo(dep, "EdDepDBCC", &lbDepDBCC, kCentros, QStringLiteral("NRO"), QStringLiteral("DESCRIP"),
                            porMaestro(&EdDepDBCC, &PantallasDelPlan::centros, true));
    pnCCDepDB = EdDepDBCC->parentWidget();
    pnCCDepDB->setObjectName(QStringLiteral("pnCCDepDB"));
    fd->addRow(QStringLiteral("C.Costo"), pnCCDepDB);
    EdDepCR = campoCodigo(dep, "EdDepCR", &lbDepCR, kCuentas, QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                          porCuenta(&EdDepCR));
    fd->addRow(QStringLiteral("Acredite a"), EdDepCR->parentWidget());
    EdDepCRCC = campoCodigo(dep, "EdDepCRCC", &lbDepCRCC, kCentros, QStringLiteral("NRO"), QStringLiteral("DESCRIP"),
                            porMaestro(&EdDepCRCC, &PantallasDelPlan::centros, true));
    pnCCDepCr = EdDepCRCC->parentWidget();
    pnCCDepCr->setObjectName(QStringLiteral("pnCCDepCr"));
    fd->addRow(QStringLiteral("C.Costo"), pnCCDepCr);
    EdCTACRNIIF = campoCodigo(dep, "EdCTACRNIIF", &lbCTACRNIIF, kCuentas, QStringLiteral("CODIGO"),
                              QStringLiteral("NOMBRE"), porCuenta(&EdCTACRNIIF));
    fd->addRow(QStringLiteral("CR NIIF"), EdCTACRNIIF->parentWidget());
    EdVidaUtil = nuevo<QLineEdit>(dep, "EdVidaUtil");
    fd->addRow(QStringLiteral("Vida Util Local"), EdVidaUtil);
    EdtSalvaLocal = nuevo<QLineEdit>(dep, "EdtSalvaLocal");
    fd->addRow(QStringLiteral("V. Salvamento Local"), EdtSalvaLocal);
    EdtNiifVida = nuevo<QLineEdit>(dep, "EdtNiifVida");
    fd->addRow(QStringLiteral("Vida Util Niif"), EdtNiifVida);
    EdtSalvaNiif = nuevo<QLineEdit>(dep, "EdtSalvaNiif");
    fd->addRow(QStringLiteral("Valor Residual NIIF"), EdtSalvaNiif);

    auto* fo = new QFormLayout(TsOtros);
    EdCentros = edit(TsOtros, "EdCentros", QStringLiteral("CENTROS"));
    fo->addRow(QStringLiteral("Centros permitidos"), EdCentros);
    EdConcdian = campoCodigo(TsOtros, "EdConcdian", &lbConcdian, kDian, QStringLiteral("CODIGO"),
                             QStringLiteral("NOMBRE"), porMaestro(&EdConcdian, &PantallasDelPlan::conceptosDian, true));
    fo->addRow(QStringLiteral("Concepto DIAN"), EdConcdian->parentWidget());
    EdAread = campoCodigo(TsOtros, "EdAread", &lbAread, QStringLiteral("AREAD"), QStringLiteral("CODAREAD"),
                          QStringLiteral("NOMAREAD"), porMaestro(&EdAread, &PantallasDelPlan::areas, true));
    connect(EdAread, &QLineEdit::textEdited, EdAread, [this](const QString& t) {
        if (t != t.toUpper()) EdAread->setText(t.toUpper());
    });
    pnarea = EdAread->parentWidget();
    pnarea->setObjectName(QStringLiteral("pnarea"));
    fo->addRow(QStringLiteral("Area Adm.Permitida"), pnarea);
    Edterpago = campoCodigo(TsOtros, "Edterpago", &lbterpago, QStringLiteral("TERCEROS"), QStringLiteral("NIT"),
                            QStringLiteral("NOMBRE"), porMaestro(&Edterpago, &PantallasDelPlan::terceros, false));
    fo->addRow(QStringLiteral("Tercero para Pago"), Edterpago->parentWidget());
    auto* cierre = new QGroupBox(QStringLiteral("Cuentas de Cierre"), TsOtros);
    auto* fcc = new QFormLayout(cierre);
    Edcierrecos = campoCodigo(cierre, "Edcierrecos", nullptr, {}, {}, {}, porCuenta(&Edcierrecos));
    fcc->addRow(QStringLiteral("Cuenta Débito"), Edcierrecos->parentWidget());
    edcierreCR = campoCodigo(cierre, "edcierreCR", nullptr, {}, {}, {}, porCuenta(&edcierreCR));
    fcc->addRow(QStringLiteral("Cuenta Crédito"), edcierreCR->parentWidget());
    fo->addRow(cierre);
    CmbTipoSal = nuevo<QComboBox>(TsOtros, "CmbTipoSal");
    itemsConCodigos(CmbTipoSal, {{"Corriente", "C"}, {"No Corriente", "N"}, {"No Aplica", "T"}});
    fo->addRow(QStringLiteral("Tipo Corriente"), CmbTipoSal);
    cmbDeclaracionImpuestos = nuevo<QComboBox>(TsOtros, "cmbDeclaracionImpuestos");
    itemsDeDeclaracion(cmbDeclaracionImpuestos, lineasIva());
    fo->addRow(QStringLiteral("Formato de IVA"), cmbDeclaracionImpuestos);
    CmbDeclaRetFuente = nuevo<QComboBox>(TsOtros, "CmbDeclaRetFuente");
    itemsDeDeclaracion(CmbDeclaRetFuente, lineasReteFuente());
    fo->addRow(QStringLiteral("Formato ReteFuente"), CmbDeclaRetFuente);
    CmbRetFteICA = nuevo<QComboBox>(TsOtros, "CmbRetFteICA");
    itemsDeDeclaracion(CmbRetFteICA, lineasReteIca());
    fo->addRow(QStringLiteral("Formato RetFte ICA"), CmbRetFteICA);
    CmbRegcon = nuevo<QComboBox>(TsOtros, "CmbRegcon");
    itemsDeDeclaracion(CmbRegcon, lineasFormato2276());
    fo->addRow(QStringLiteral("Formato 2276"), CmbRegcon);
    ChkRetenciones = check(TsOtros, "ChkRetenciones", QStringLiteral("Retenciones Practicadas para Terceros"),
                           QStringLiteral("RETENCIONES"));
    fo->addRow(ChkRetenciones);
    EdConceSarlaft = campoCodigo(TsOtros, "EdConceSarlaft", &lbConceSarlaft, QStringLiteral("CONCEPTOSARLAFT"),
                                 QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                                 porMaestro(&EdConceSarlaft, &PantallasDelPlan::conceptosSarlaft, true));
    fo->addRow(QStringLiteral("Concepto SARLAFT"), EdConceSarlaft->parentWidget());
    forma->addRow(pnAux);

    // the combos that stand for columns
    connect(cmbRetTipo, &QComboBox::activated, this, [this] { seguro([this] { cmbRetTipoClick(); }); });
    auto escritor = [this](QComboBox* combo, const QString& columna, bool alSalirTambien) {
        auto escribir = [this, combo, columna] {
            seguro([this, combo, columna] {
                if (!editando()) {
                    Actualizarcmb();
                    return;
                }
                const QString codigo = combo->currentData().toString();
                escribirColumna(columna, codigo.isEmpty() ? db::Value() : db::Value(codigo));
                if (combo == CmbRegcon) CmbRegcon->setToolTip(CmbRegcon->currentIndex() > 0 ? CmbRegcon->currentText() : kHintRegcon);
            });
        };
        connect(combo, &QComboBox::activated, this, escribir);
        if (alSalirTambien) alSalir(combo, [this, escribir] {
            if (editando()) escribir();
        });
    };
    escritor(CmbTipoSal, QStringLiteral("TIPOSAL"), true);
    escritor(Cmbtipcuenta, QStringLiteral("TIPOC"), true);
    escritor(cmbDeclaracionImpuestos, QStringLiteral("CODIVA"), true);
    escritor(CmbDeclaRetFuente, QStringLiteral("CODRETFTE"), false);
    escritor(CmbRetFteICA, QStringLiteral("CODRETFTEICA"), false);
    escritor(CmbRegcon, QStringLiteral("REGCON"), false);
    connect(chkManTer, &QCheckBox::clicked, this, [this] { seguro([this] { chkManTerClick(); }); });

    // the code field: Return follows the table below; a point only once, after 6 characters
    teclasCampos.remove(Qt::Key_Return);
    teclasCampos.remove(Qt::Key_Enter);
    alTeclear(EdCampo1, [this](QKeyEvent* e) {
        if (e->text() == QLatin1String(".")) {
            const QString t = EdCampo1->text();
            return t.contains(QLatin1Char('.')) || t.size() < 6;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            QWidget* s = siguienteDe(EdCampo1);
            s ? enfocar(s) : presionar(NavButton::Post);
            return true;
        }
        return false;
    });
    alSalir(EdCampo1, [this] { EdCampo1Exit(); });
    connect(DBNombre, &QLineEdit::textEdited, DBNombre, [this](const QString& t) {
        if (!cuentas::esAuxiliar(EdCampo1->text()) && t != t.toUpper()) {
            const int cursor = DBNombre->cursorPosition();
            DBNombre->setText(t.toUpper());
            DBNombre->setCursorPosition(cursor);
        }
    });

    // the keys of every other field: Return to the next, Escape cancels, F11 saves, the
    // space bar opens the field's picker
    QList<QWidget*> teclados{DBHomologo,  DBNombre,     DBNomniifM,   eddian,       chkManTer,     ChkDeducible,
                             ChkINACTIVA, ChkTipoFis,   Cmbtipcuenta, EdConceptoNIIF, cmbRetTipo,  chkASUMIDA,
                             EdRetPorc,   EdRetBaseMin, DBChcManImp,  ChkBienInt,   EdDepDB,       EdDepDBCC,
                             EdDepCR,     EdDepCRCC,    EdCTACRNIIF,  EdVidaUtil,   EdtSalvaLocal, EdtNiifVida,
                             EdtSalvaNiif, Edcierrecos, edcierreCR,   EdCentros,    CmbTipoSal,    EdConcdian,
                             CmbRegcon,   Edterpago,    ChkRetenciones, cmbDeclaracionImpuestos, CmbDeclaRetFuente,
                             CmbRetFteICA, EdAread,     EdConceSarlaft};
    for (QWidget* w : teclados) {
        alTeclear(w, [this, w](QKeyEvent* e) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                QWidget* s = siguienteDe(w);
                if (!s) {
                    presionar(NavButton::Post);
                    return true;
                }
                for (QWidget* pagina : {TsDepreciacion, TsOtros})
                    if (pagina->isAncestorOf(s)) PgAux->setCurrentWidget(pagina);
                enfocar(s);
                return true;
            }
            case Qt::Key_Escape: presionar(NavButton::Cancel); return true;
            case Qt::Key_F11: presionar(NavButton::Post); return true;
            case Qt::Key_Space:
                for (const Campo& c : campos_)
                    if (c.campo == w && c.selector) {
                        c.selector();
                        return true;
                    }
                return false;
            default: return false;
            }
        });
    }

    // the pop-up menu of the list
    auto item = [this](const char* nombre, const QString& texto, void (TPlanCuentas::*accion)()) {
        QAction* a = popMenu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nombre));
        connect(a, &QAction::triggered, this, [this, accion] {
            seguro([this, accion] { (this->*accion)(); });
            foco();
        });
        return a;
    };
    M01 = item("M01", QStringLiteral("Movimiento Total por mes"), &TPlanCuentas::MovimientoTotalPorMes);
    M02 = item("M02", QStringLiteral("Cuentas de Cierre por C. Costo"), &TPlanCuentas::CuentasDeCierrePorCentro);
    M03 = item("M03", QStringLiteral("Asignar Concepto NIF"), &TPlanCuentas::AsignarConceptoNIF);
    M04 = item("M04", QStringLiteral("Libro Auxiliar"), &TPlanCuentas::LibroAuxiliar);
}

// --- Opening and searching ---------------------------------------------------------------

void TPlanCuentas::abrirEn(const QString& prefijo)
{
    const BusquedaCatalogo* b = busquedaActual();
    const QString orden = b ? b->campo : QStringLiteral("CODIGO");  // a declared column, never typed text
    data::Dataset& ds = plan();
    ds.close();
    ds.clearParams();
    ds.setSql(QStringLiteral("SELECT * FROM PLANCUENTAS WHERE CODIGO STARTING WITH :PREFIJO ORDER BY ") + orden);
    ds.bind(QStringLiteral("PREFIJO"), prefijo);
    ds.open();
}

void TPlanCuentas::FormShow()
{
    TfrmMaestra::FormShow();
    TGlobalC& g = GlobalC();
    pnCCDepDB->setVisible(g.gmancen);
    pnCCDepCr->setVisible(g.gmancen);
    M02->setVisible(g.gmancen);
    pnarea->setVisible(g.gmanarea);
    data::Dataset& ds = plan();
    if (!g.gCodIndice.isEmpty()) {
        abrirEn(g.gCodIndice);
        g.gCodIndice.clear();
    } else if (ds.active() && ds.state() == DatasetState::Browse && !ds.updatesPending()) {
        ds.refresh();  // the list's calculated columns
    }
    Actualizarcmb();
    Actualizalockup();
}

bool TPlanCuentas::Buscar(const QString& texto)
{
    const BusquedaCatalogo* b = busquedaActual();
    if (!b) return false;
    const QString buscado = texto.toUpper();
    const bool todas = buscado == QLatin1String("*");
    QString sql = QStringLiteral("SELECT * FROM PLANCUENTAS");
    if (!todas) sql += QStringLiteral(" WHERE UPPER(%1) LIKE %2").arg(b->campo, parametroBuscar());  // a declared column
    if (!abrirBusqueda(sql + QStringLiteral(" ORDER BY ") + b->campo,
                       todas ? db::Value() : db::Value(buscado + QLatin1Char('%')),
                       QStringLiteral("Cuenta no Encontrada!!!")))
        return false;
    if (modoLista()) lbltitulo->setText(QStringLiteral("Modo Filtrado: %1=%2").arg(b->campo, buscado));
    return true;
}

void TPlanCuentas::bbtnBuscarClick()
{
    TfrmMaestra::bbtnBuscarClick();
    Actualizarcmb();
    Actualizalockup();
}

void TPlanCuentas::btnListaClick()
{
    TfrmMaestra::btnListaClick();
    data::Dataset& ds = plan();
    if (modoLista() && ds.active() && ds.state() == DatasetState::Browse && !ds.updatesPending())
        ds.refresh();  // the calculated columns are computed while the list shows
    Actualizarcmb();
    Actualizalockup();
}

// --- Navigator ---------------------------------------------------------------------------

void TPlanCuentas::DBNavigatorBeforeAction(NavButton b)
{
    TfrmMaestra::DBNavigatorBeforeAction(b);
    data::Dataset& ds = plan();
    switch (b) {
    case NavButton::Insert: codigoEdicion_.clear(); break;
    case NavButton::Edit: codigoEdicion_ = EdCampo1->text(); break;
    case NavButton::Post:
        posteandoEdicion_ = ds.state() == DatasetState::Edit;
        if (posteandoEdicion_ && !codigoEdicion_.isEmpty() &&
            cuentas::esAuxiliar(codigoEdicion_) != cuentas::esAuxiliar(EdCampo1->text())) {
            ui::dialogs().warning(QStringLiteral("No puede cambiar el código de una Cuenta Mayor a una Auxiliar o viceversa"));
            enfocar(EdCampo1);
            data::silentAbort();
        }
        break;
    default: break;
    }
}

void TPlanCuentas::DBNavigatorClick(NavButton b)
{
    TfrmMaestra::DBNavigatorClick(b);
    data::Dataset& ds = plan();
    if (b == NavButton::Insert) {
        if (ds.state() == DatasetState::Insert) {
            // a new account starts from empty fields, wherever it was started
            pnAux->hide();
            limpiarSinEnlace();
            Actualizarcmb();
        }
        return;
    }
    if (b == NavButton::Post && posteandoEdicion_ && ds.active() && !ds.isEmpty()) {
        posteandoEdicion_ = false;
        const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
        const db::Value concepto = ds.field(QStringLiteral("CONCDIANID")).value();
        if (!cuentas::esAuxiliar(codigo) && !concepto.isNull() && concepto.asLargeInt() != DatosC().concDianAlEditar().asLargeInt() &&
            ui::dialogs().confirm(QStringLiteral("Actualizar el Concepto Dian en Cuentas Auxiliares?"))) {
            db::Query q(DatosC().BDActual(),
                        QStringLiteral("UPDATE PLANCUENTAS SET CONCDIANID = :CONCEPTO WHERE CODIGO STARTING WITH :CODIGO"));
            q.bind(QStringLiteral("CONCEPTO"), concepto).bind(QStringLiteral("CODIGO"), codigo);
            Lib().ExecSQLConReintentos(q, 3);  // given up quietly when the rows stay locked
            ds.refresh();
        }
    }
    Actualizarcmb();
    Actualizalockup();
}

// --- Combos, layout and lookups --------------------------------------------------------------

bool TPlanCuentas::editando() const
{
    const data::Dataset& ds = plan();
    return ds.active() && (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert);
}

void TPlanCuentas::Actualizarcmb()
{
    data::Dataset& ds = plan();
    auto valor = [&](const char* columna) {
        return ds.active() && (!ds.isEmpty() || editando()) ? ds.field(QString::fromLatin1(columna)).asString().trimmed()
                                                            : QString();
    };
    const QString rettipo = valor("RETTIPO");
    elegirPorDato(cmbRetTipo, rettipo.isEmpty() ? QStringLiteral("N") : rettipo);
    elegirPorDato(CmbTipoSal, valor("TIPOSAL"));
    elegirPorDato(Cmbtipcuenta, valor("TIPOC"));
    cmbDeclaracionImpuestos->setCurrentIndex(itemDeCodigo(lineasIva(), valor("CODIVA")) + 1);
    CmbDeclaRetFuente->setCurrentIndex(itemDeCodigo(lineasReteFuente(), valor("CODRETFTE")) + 1);
    CmbRetFteICA->setCurrentIndex(itemDeCodigo(lineasReteIca(), valor("CODRETFTEICA")) + 1);
    CmbRegcon->setCurrentIndex(itemDeCodigo(lineasFormato2276(), valor("REGCON")) + 1);
    CmbRegcon->setToolTip(CmbRegcon->currentIndex() > 0 ? CmbRegcon->currentText() : kHintRegcon);
    aplicarDisposicion(true);
}

void TPlanCuentas::aplicarDisposicion(bool conInactiva)
{
    const QString codigo = EdCampo1->text().trimmed();
    const bool auxiliar = cuentas::esAuxiliar(codigo);
    pnAux->setVisible(auxiliar);
    lbCtaMayor->parentWidget()->setVisible(auxiliar);
    if (conInactiva) ChkINACTIVA->setVisible(auxiliar);
    PnHomologo->setVisible(auxiliar);
    pnMayor->setVisible(!auxiliar);
    if (auxiliar)
        lbCtaMayor->setText(RecordWriter::Lockup(DatosC().CtaMayor(codigo), QStringLiteral("PLANCUENTAS"),
                                                 QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")));
}

void TPlanCuentas::EdCampo1Exit()
{
    aplicarDisposicion(false);
}

void TPlanCuentas::limpiarSinEnlace()
{
    for (const Campo& c : campos_) {
        c.campo->clear();
        if (c.nombre) c.nombre->clear();
    }
    for (QLineEdit* e : {EdVidaUtil, EdtNiifVida, EdtSalvaLocal, EdtSalvaNiif}) e->clear();
    lbCtaMayor->clear();
}

void TPlanCuentas::Actualizalockup()
{
    data::Dataset& ds = plan();
    if (!ds.active() || (ds.isEmpty() && !editando()) || ds.field(QStringLiteral("PUCID")).isNull()) return;
    limpiarSinEnlace();
    const bool auxiliar = cuentas::esAuxiliar(EdCampo1->text().trimmed());
    const VistaExtension v = leerExtension(DatosC().BDActual(), ds.field(QStringLiteral("PUCID")).asInteger(),
                                           ds.field(QStringLiteral("CONCDIANID")).value(),
                                           ds.field(QStringLiteral("CONCISARLAFTID")).value(),
                                           ds.field(QStringLiteral("CONCEPTONIIFID")).value(), auxiliar);
    const std::pair<QLineEdit*, const QString*> textos[] = {
        {EdDepDB, &v.depDB},         {EdDepCR, &v.depCR},         {EdCTACRNIIF, &v.ctaCRNiif},
        {EdDepDBCC, &v.depDBCC},     {EdDepCRCC, &v.depCRCC},     {EdVidaUtil, &v.vidaUtil},
        {EdtNiifVida, &v.niifVida},  {EdtSalvaLocal, &v.salvaLocal}, {EdtSalvaNiif, &v.salvaNiif},
        {EdAread, &v.area},          {Edterpago, &v.terPago},     {Edcierrecos, &v.cierreDB},
        {edcierreCR, &v.cierreCR},   {EdConceSarlaft, &v.conceSarlaft}, {EdConceptoNIIF, &v.conceptoNiif},
        {auxiliar ? EdConcdian : eddian, &v.concDian}};
    for (const auto& [e, t] : textos) e->setText(*t);
    const std::pair<QLabel*, const QString*> nombres[] = {
        {lbDepDB, &v.nomDepDB},     {lbDepCR, &v.nomDepCR},   {lbCTACRNIIF, &v.nomCtaCRNiif},
        {lbDepDBCC, &v.nomDepDBCC}, {lbDepCRCC, &v.nomDepCRCC}, {lbAread, &v.nomArea},
        {lbterpago, &v.nomTerPago}, {lbConceSarlaft, &v.nomConceSarlaft}, {lbConceptoNIIF, &v.nomConceptoNiif},
        {auxiliar ? lbConcdian : lbdian, &v.nomConcDian}};
    for (const auto& [l, t] : nombres) l->setText(*t);
    if (auxiliar) aplicarDisposicion(true);  // the parent's name, cleared above
    reglaAsumida();
}

void TPlanCuentas::refrescarEtiqueta(QLineEdit* campo)
{
    for (const Campo& c : campos_) {
        if (c.campo != campo || !c.nombre) continue;
        c.nombre->setText(RecordWriter::Lockup(campo->text().trimmed(), c.tabla, c.llave, c.columna));
        return;
    }
}

void TPlanCuentas::reglaAsumida()
{
    const QString tipo = cmbRetTipo->currentData().toString();
    const bool permitida = tipo == QLatin1String("R") || tipo == QLatin1String("E");
    chkASUMIDA->setEnabled(permitida);
    if (!permitida && editando() && chkASUMIDA->isChecked()) chkASUMIDA->setChecked(false);
}

void TPlanCuentas::escribirColumna(const QString& columna, const db::Value& valor)
{
    plan().field(columna).setValue(valor);
}

void TPlanCuentas::cmbRetTipoClick()
{
    if (!editando()) {
        Actualizarcmb();
        return;
    }
    escribirColumna(QStringLiteral("RETTIPO"), cmbRetTipo->currentData().toString());
    reglaAsumida();
}

void TPlanCuentas::chkManTerClick()
{
    if (!chkManTer->isChecked()) return;
    const QString codigo = EdCampo1->text().trimmed();
    for (const char* p : {"13", "22", "23", "31"})
        if (codigo.startsWith(QLatin1String(p))) return;
    if (!ui::dialogs().confirm(QStringLiteral("Esta seguro de Marcar esta Cuenta para que se Subdivida en Terceros?"), true))
        chkManTer->setChecked(false);
}

// --- Fields for the save rules -------------------------------------------------------------

CamposExtension TPlanCuentas::camposExtension() const
{
    CamposExtension f;
    f.depDB = EdDepDB->text();
    f.depDBCC = EdDepDBCC->text();
    f.depCR = EdDepCR->text();
    f.depCRCC = EdDepCRCC->text();
    f.ctaCRNiif = EdCTACRNIIF->text();
    f.vidaUtil = EdVidaUtil->text();
    f.niifVida = EdtNiifVida->text();
    f.salvaLocal = EdtSalvaLocal->text();
    f.salvaNiif = EdtSalvaNiif->text();
    f.cierreDB = Edcierrecos->text();
    f.cierreCR = edcierreCR->text();
    f.concDian = EdConcdian->text();
    f.concDianMayor = eddian->text();
    f.conceptoNiif = EdConceptoNIIF->text();
    f.conceSarlaft = EdConceSarlaft->text();
    f.area = EdAread->text();
    f.terPago = Edterpago->text();
    f.retenciones = ChkRetenciones->isChecked();
    return f;
}

void TPlanCuentas::enfocarCampo(CampoPlan campo, bool paginaDepreciacion)
{
    QWidget* w = EdCampo1;
    switch (campo) {
    case CampoPlan::Codigo: w = EdCampo1; break;
    case CampoPlan::Nombre: w = DBNombre; break;
    case CampoPlan::ManejaTerceros: w = chkManTer; break;
    case CampoPlan::DepDB: w = EdDepDB; break;
    case CampoPlan::DepDBCC: w = EdDepDBCC; break;
    case CampoPlan::DepCR: w = EdDepCR; break;
    case CampoPlan::DepCRCC: w = EdDepCRCC; break;
    case CampoPlan::CtaCRNiif: w = EdCTACRNIIF; break;
    case CampoPlan::VidaUtil: w = EdVidaUtil; break;
    case CampoPlan::NiifVida: w = EdtNiifVida; break;
    case CampoPlan::SalvaLocal: w = EdtSalvaLocal; break;
    case CampoPlan::SalvaNiif: w = EdtSalvaNiif; break;
    case CampoPlan::CierreDB: w = Edcierrecos; break;
    case CampoPlan::CierreCR: w = edcierreCR; break;
    case CampoPlan::ConcDian: w = EdConcdian; break;
    case CampoPlan::ConcDianMayor: w = eddian; break;
    case CampoPlan::ConceptoNiif: w = EdConceptoNIIF; break;
    case CampoPlan::ConceSarlaft: w = EdConceSarlaft; break;
    case CampoPlan::Area: w = EdAread; break;
    case CampoPlan::TerPago: w = Edterpago; break;
    }
    if (paginaDepreciacion) PgAux->setCurrentWidget(TsDepreciacion);
    else if (TsOtros->isAncestorOf(w)) PgAux->setCurrentWidget(TsOtros);
    enfocar(w);
}

data::NavigatorButtons* TPlanCuentas::navegador()
{
    return DBNavigator;
}

bool TPlanCuentas::listaVisible() const
{
    return isVisible() && modoLista();
}

// --- Enter through the fields ----------------------------------------------------------------

QWidget* TPlanCuentas::siguienteDe(QWidget* w) const
{
    auto mostrado = [](QWidget* p) { return !p->isHidden(); };
    if (w == EdCampo1) return mostrado(PnHomologo) ? static_cast<QWidget*>(DBHomologo) : DBNombre;
    if (w == DBHomologo) return DBNombre;
    if (w == DBNombre) return DBNomniifM;
    if (w == DBNomniifM) return mostrado(pnAux) ? static_cast<QWidget*>(chkManTer) : eddian;
    if (w == eddian) return nullptr;
    if (w == chkManTer) return ChkDeducible;
    if (w == ChkDeducible || w == ChkINACTIVA || w == ChkTipoFis) return Cmbtipcuenta;
    if (w == Cmbtipcuenta) return mostrado(EdConceptoNIIF) ? static_cast<QWidget*>(EdConceptoNIIF) : cmbRetTipo;
    if (w == EdConceptoNIIF) return cmbRetTipo;
    if (w == cmbRetTipo) return chkASUMIDA->isEnabled() ? static_cast<QWidget*>(chkASUMIDA) : EdRetPorc;
    if (w == chkASUMIDA) return EdRetPorc;
    if (w == EdRetPorc) return EdRetBaseMin;
    if (w == EdRetBaseMin) return DBChcManImp;
    if (w == DBChcManImp) return ChkBienInt;
    if (w == ChkBienInt) return EdDepDB;
    if (w == EdDepDB) return mostrado(pnCCDepDB) ? EdDepDBCC : EdDepCR;
    if (w == EdDepDBCC) return EdDepCR;
    if (w == EdDepCR) return mostrado(pnCCDepCr) ? EdDepCRCC : EdCTACRNIIF;
    if (w == EdDepCRCC) return EdCTACRNIIF;
    if (w == EdCTACRNIIF) return mostrado(EdVidaUtil) ? EdVidaUtil : Edcierrecos;
    if (w == EdVidaUtil) return EdtSalvaLocal;
    if (w == EdtSalvaLocal) return EdtNiifVida;
    if (w == EdtNiifVida) return EdtSalvaNiif;
    if (w == EdtSalvaNiif) return Edcierrecos;
    if (w == Edcierrecos) return edcierreCR;
    if (w == edcierreCR) return EdCentros;
    if (w == EdCentros) return CmbTipoSal;
    if (w == CmbTipoSal) return EdConcdian;
    if (w == EdConcdian) return CmbRegcon;
    if (w == CmbRegcon) return Edterpago;
    if (w == Edterpago) return ChkRetenciones;
    if (w == ChkRetenciones) return cmbDeclaracionImpuestos;
    if (w == cmbDeclaracionImpuestos) return CmbDeclaRetFuente;
    if (w == CmbDeclaRetFuente) return CmbRetFteICA;
    if (w == CmbRetFteICA) return mostrado(pnarea) ? static_cast<QWidget*>(EdAread) : nullptr;
    if (w == EdAread) return EdConceSarlaft;
    return nullptr;  // the SARLAFT concept, the last field, saves
}

// --- Pickers -----------------------------------------------------------------------------------

void TPlanCuentas::elegirCuenta(QLineEdit* campo)
{
    if (!editando()) return;
    const std::optional<QString> codigo = respuestaSelector([] {
        SelectionLists::Seleccionar(QStringLiteral("plancuentas"), QStringLiteral("Plan de Cuentas "),
                                    QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QString(),
                                    QStringLiteral("Código"), QStringLiteral("Nombre"), QString());
    });
    if (codigo) {
        campo->setText(*codigo);
        refrescarEtiqueta(campo);
    }
    enfocar(campo);
}

void TPlanCuentas::elegirMaestro(QLineEdit* campo, const std::function<std::optional<QString>()>& maestro, bool avisar)
{
    if (!editando()) {
        if (avisar) ui::dialogs().warning(QStringLiteral("El registro debe estar en modo edición"));
        return;
    }
    GlobalC().gexporta.clear();
    if (const std::optional<QString> codigo = maestro ? maestro() : std::nullopt) {
        campo->setText(*codigo);
        refrescarEtiqueta(campo);
    }
    enfocar(campo);
}

void TPlanCuentas::elegirConceptoNiif()
{
    if (!editando()) return;
    data::Dataset& q = DatosC().QGeneral;
    q.close();
    q.clearParams();
    q.setSql(QStringLiteral("SELECT CODIGO,NOMBRE FROM CONCEPTONIIF ORDER BY CODIGO "));
    q.open();
    const std::optional<QString> codigo = respuestaSelector([&q] {
        SelectionLists::Seleccionar(q, QStringLiteral("Conceptos NIIF "), QStringLiteral("CODIGO"),
                                    QStringLiteral("NOMBRE"), QString(), QStringLiteral("Código"),
                                    QStringLiteral("Descripción"), QString());
    });
    if (codigo) {
        EdConceptoNIIF->setText(*codigo);
        refrescarEtiqueta(EdConceptoNIIF);
    }
    enfocar(EdConceptoNIIF);
}

// --- Pop-up menu -------------------------------------------------------------------------------

void TPlanCuentas::MovimientoTotalPorMes()
{
    TGlobalC& g = GlobalC();
    if (!Permissions::Permiso(QStringLiteral("006")) || !Permissions::Permiso(QStringLiteral("M01"))) return;
    data::Dataset& ds = plan();
    if (!ds.active() || ds.isEmpty()) return;
    const int pucid = ds.field(QStringLiteral("PUCID")).asInteger();
    const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
    int ano = g.ganofis.toInt();
    if (ano <= 0) ano = QDate::currentDate().year();
    TDatosC& d = DatosC();
    abrirTotalesMes(d.QSalCtaSuc, d.BDActual(), {.pucid = pucid, .codigo = codigo, .sucursal = g.gsucursal}, ano);
    abrirTotalesMes(d.QSalCtaTot, d.BDActual(), {.pucid = pucid, .codigo = codigo}, ano);
    TSaldoCta& saldo = Screens::get<TSaldoCta>();
    saldo.pucid = QString::number(pucid);
    saldo.codigo = codigo;
    saldo.exec();
}

void TPlanCuentas::CuentasDeCierrePorCentro()
{
    if (!Permissions::Permiso(QStringLiteral("006")) || !Permissions::Permiso(QStringLiteral("M02"))) return;
    data::Dataset& ds = plan();
    if (!ds.active() || ds.isEmpty()) return;
    const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
    if (!cuentas::esAuxiliar(codigo)) {
        ui::dialogs().information(QStringLiteral("Se debe parametrizar solo cuentas auxiliares"));
        return;
    }
    if (codigo.isEmpty() || codigo.at(0) < QLatin1Char('4') || codigo.at(0) > QLatin1Char('7')) {
        ui::dialogs().information(QStringLiteral("Esta Opción aplica solo para cuentas que manejan centros de costos (4,5,6,7)"));
        return;
    }
    gcen = ds.field(QStringLiteral("PUCID")).asString();
    if (pantallasDelPlan().cierresPorCentro) pantallasDelPlan().cierresPorCentro(gcen);
}

void TPlanCuentas::AsignarConceptoNIF()
{
    if (!Permissions::Permiso(QStringLiteral("006")) || !Permissions::Permiso(QStringLiteral("002")) ||
        !Permissions::Permiso(QStringLiteral("M03")))
        return;
    data::Dataset& ds = plan();
    if (!ds.active() || ds.isEmpty()) return;
    const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
    if (cuentas::esAuxiliar(codigo) || codigo.size() == 1) {
        ui::dialogs().message(QStringLiteral("No se permite en cuentas auxiliares y las de 1 digito"));
        return;
    }
    if (pantallasDelPlan().asignarConceptoNiif) pantallasDelPlan().asignarConceptoNiif(codigo);
}

void TPlanCuentas::LibroAuxiliar()
{
    if (!Permissions::Permiso(QStringLiteral("006")) || !Permissions::Permiso(QStringLiteral("M04"))) return;
    data::Dataset& ds = plan();
    if (!ds.active() || ds.isEmpty()) return;
    if (!Permissions::buscarCuenta(ds.field(QStringLiteral("PUCID")).asInteger())) {
        ui::dialogs().message(QStringLiteral("Cuenta NO Permitida para el Usuario"));
        return;
    }
    if (pantallasDelPlan().libroAuxiliar)
        pantallasDelPlan().libroAuxiliar(ds.field(QStringLiteral("CODIGO")).asString().trimmed());
}

}  // namespace qor
