#include "invoicing/screens/line_observation_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/screen_openers.h"
#include "core/services/selection_lists.h"
#include "parties/api/third_party_windows.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

using ventas::CatalogoObservacion;

constexpr int kAncho = 520;

// A catalogue screen of another area as a picker, when the program has it.
std::optional<QString> elegirEnCatalogo(const QString& clase)
{
    const menu::ScreenOpener* p = menu::pantallaRegistrada(clase);
    auto* dialogo = p && p->instance ? qobject_cast<QDialog*>(p->instance()) : nullptr;
    if (!dialogo) {
        ui::dialogs().information(kVentanaNoDisponible);
        return std::nullopt;
    }
    return pick(*dialogo);
}

std::optional<QString> elegirMandato()
{
    return respuestaSelector([] {
        SelectionLists::Seleccionar(QStringLiteral("MANDATO"), QStringLiteral("Mandatos "), QStringLiteral("CODIGO"),
                                    QStringLiteral("DESCRIPCION"), QString(), QStringLiteral("Código"),
                                    QStringLiteral("Descripción"), QString());
    });
}

QTextEdit* memo(QWidget* parent, const char* nombre)
{
    auto* m = nuevo<QTextEdit>(parent, nombre);
    m->setAcceptRichText(false);
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setLineWrapMode(QTextEdit::FixedColumnWidth);
    return m;
}

// A panel holding code boxes, each followed by its name label.
QGroupBox* panel(QWidget* parent, const char* nombre, const QString& titulo)
{
    auto* g = nuevo<QGroupBox>(parent, nombre);
    g->setTitle(titulo);
    new QGridLayout(g);
    return g;
}

QLineEdit* fila(QGroupBox* g, const char* nombre, const char* nombreEtiqueta, const QString& rotulo, QLabel*& etiqueta)
{
    auto* grid = static_cast<QGridLayout*>(g->layout());
    const int r = grid->rowCount();
    auto* e = nuevo<QLineEdit>(g, nombre);
    anchoMinimo(e, 12);
    etiqueta = nuevo<QLabel>(g, nombreEtiqueta);
    if (!rotulo.isEmpty()) grid->addWidget(new QLabel(rotulo, g), r, 0);
    grid->addWidget(e, r, 1);
    grid->addWidget(etiqueta, r, 2);
    grid->setColumnStretch(2, 1);
    return e;
}

}  // namespace

TObsDetFac::TObsDetFac(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TObsDetFac"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);

    auto* observaciones = panel(this, "PnObserva", QStringLiteral("Observaciones  "));
    EdObserva = memo(observaciones, "EdObserva");
    EdObserva2 = memo(observaciones, "EdObserva2");
    // the overlay memo lies over the other one
    static_cast<QGridLayout*>(observaciones->layout())->addWidget(EdObserva, 0, 0);
    static_cast<QGridLayout*>(observaciones->layout())->addWidget(EdObserva2, 0, 0);
    raiz->addWidget(observaciones, 1);

    Pntercero = panel(this, "Pntercero", QStringLiteral("Datos para Causación Contable"));
    EdNitTer = fila(Pntercero, "EdNitTer", "lblNomTer", QStringLiteral("Tercero"), lblNomTer);
    EdCentro = fila(Pntercero, "EdCentro", "LbNomCentro", QStringLiteral("Centro"), LbNomCentro);
    EdArea = fila(Pntercero, "EdArea", "LblArea", QStringLiteral("Área"), LblArea);
    raiz->addWidget(Pntercero);

    pnvendedor = panel(this, "pnvendedor", QStringLiteral("Vendedor Referencia"));
    Edvendedor = fila(pnvendedor, "Edvendedor", "lbvendedor", QString(), lbvendedor);
    raiz->addWidget(pnvendedor);

    auto* mandatos = new QHBoxLayout;
    Pnmandante = panel(this, "Pnmandante", QStringLiteral("Mandante"));
    EdMandante = fila(Pnmandante, "EdMandante", "lblMandante", QString(), lblMandante);
    pnmandato = panel(this, "pnmandato", QStringLiteral("Mandato"));
    EdMandato = fila(pnmandato, "EdMandato", "LbMandato", QString(), LbMandato);
    mandatos->addWidget(Pnmandante, 3);
    mandatos->addWidget(pnmandato, 2);
    raiz->addLayout(mandatos);

    raiz->addLayout(filaAceptarCancelar(this, BtnAceptar, BtnCancelar, "BtnAceptar", "BtnCancelar"));
    connect(BtnAceptar, &QPushButton::clicked, this, &TObsDetFac::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    const QString terceros = QStringLiteral("TTerceros");
    cajas_ = {
        {EdNitTer, lblNomTer, CatalogoObservacion::Tercero, terceros},
        {EdCentro, LbNomCentro, CatalogoObservacion::Centro, QStringLiteral("TCentros")},
        {EdArea, LblArea, CatalogoObservacion::Area, QStringLiteral("TAread")},
        {Edvendedor, lbvendedor, CatalogoObservacion::Tercero, terceros},
        {EdMandante, lblMandante, CatalogoObservacion::Tercero, terceros},
        {EdMandato, LbMandato, CatalogoObservacion::Mandato, QString()},
    };
    for (const Caja& c : cajas_) c.edit->installEventFilter(this);
    EdObserva->installEventFilter(this);
    EdObserva2->installEventFilter(this);
    setFixedWidth(kAncho);
}

void TObsDetFac::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

bool TObsDetFac::vendedorVisible() const
{
    return !pnvendedor->isHidden();
}

void TObsDetFac::FormShow()
{
    const bool habilitado = Pntercero->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(pnvendedor), static_cast<QWidget*>(Pnmandante),
                       static_cast<QWidget*>(pnmandato)})
        w->setEnabled(habilitado);
    EdObserva2->setVisible(vmodobs && !habilitado);
    const bool vendedor = vendedorVisible();
    setFixedHeight(vendedor ? 440 : 398);
    const int columna = ventas::columnaObservacion(vendedor);
    EdObserva->setLineWrapColumnOrWidth(columna);
    EdObserva2->setLineWrapColumnOrWidth(columna);

    const auto in = ventas::leerObservacion(gdekardexid.toLongLong(), vendedor);
    EdObserva->setPlainText(in.observacion);
    EdObserva2->setPlainText(in.observacion2);
    EdNitTer->setText(in.nit);
    EdCentro->setText(in.centro);
    EdArea->setText(in.area);
    Edvendedor->setText(in.vendedor);
    EdMandante->setText(in.mandante);
    EdMandato->setText(in.mandato);
    for (const Caja& c : cajas_) mostrarNombre(c);
    const bool fijos = ventas::centroAreaFijos();
    EdCentro->setEnabled(!fijos);
    EdArea->setEnabled(!fijos);
    (EdObserva2->isVisible() ? EdObserva2 : EdObserva)->setFocus();
}

void TObsDetFac::BtnAceptarClick()
{
    ventas::ContextoObservacion c;
    c.dekardexid = gdekardexid.toLongLong();
    c.asentada = gasentada;
    c.documento = gdocumento;
    c.vmodobs = vmodobs;
    c.vendedorVisible = vendedorVisible();
    ventas::EntradasObservacion in;
    in.observacion = EdObserva->toPlainText();
    in.observacion2 = EdObserva2->toPlainText();
    in.nit = EdNitTer->text();
    in.centro = EdCentro->text();
    in.area = EdArea->text();
    in.vendedor = Edvendedor->text();
    in.mandante = EdMandante->text();
    in.mandato = EdMandato->text();
    const auto r = ventas::aceptarObservacion(c, in);
    if (!r) {
        accept();
        return;
    }
    ui::dialogs().warning(r->mensaje);
    if (auto* w = findChild<QWidget*>(r->control); w && !r->control.isEmpty()) w->setFocus();
}

void TObsDetFac::done(int r)
{
    vmodobs = false;
    QDialog::done(r);
}

const TObsDetFac::Caja* TObsDetFac::caja(const QObject* o) const
{
    for (const Caja& c : cajas_)
        if (c.edit == o) return &c;
    return nullptr;
}

void TObsDetFac::mostrarNombre(const Caja& c)
{
    c.etiqueta->setText(ventas::nombreObservacion(c.catalogo, c.edit->text()));
}

void TObsDetFac::elegir(const Caja& c)
{
    const auto codigo = c.selector.isEmpty() ? elegirMandato() : elegirEnCatalogo(c.selector);
    if (!codigo) return;
    c.edit->setText(codigo->trimmed());
    mostrarNombre(c);
}

// Return or Enter in a code box: third party to the centre (when it may change), else to the
// seller (when shown), else to Accept; centre to area; area to principal; principal to the
// seller (when shown), else to Accept; seller to mandate; mandate to Accept.
QWidget* TObsDetFac::siguiente(const QLineEdit* desde) const
{
    QWidget* aceptar = BtnAceptar;
    QWidget* vendedorOAceptar = vendedorVisible() ? static_cast<QWidget*>(Edvendedor) : aceptar;
    if (desde == EdNitTer) return EdCentro->isEnabled() ? EdCentro : vendedorOAceptar;
    if (desde == EdCentro) return EdArea;
    if (desde == EdArea) return EdMandante;
    if (desde == EdMandante) return vendedorOAceptar;
    if (desde == Edvendedor) return EdMandato;
    return aceptar;
}

bool TObsDetFac::eventFilter(QObject* o, QEvent* e)
{
    if (const Caja* c = caja(o)) {
        if (e->type() == QEvent::FocusOut) mostrarNombre(*c);
        if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Space: elegir(*c); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: siguiente(c->edit)->setFocus(); return true;
        default: return QDialog::eventFilter(o, e);
        }
    }
    auto* m = qobject_cast<QTextEdit*>(o);
    if (m && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Period) {
        if (const auto texto = ventas::expandirObservacion(m->toPlainText())) {
            m->setPlainText(*texto);
            m->moveCursor(QTextCursor::End);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace qor
