#include "invoicing/screens/line_observation_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "invoicing/sales_invoice_line_observation.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TObsDetFac::TObsDetFac(QWidget* parent) : QDialog(parent)
{
    auto* raiz = new QVBoxLayout(this);
    EdObserva = new QPlainTextEdit(this);
    EdObserva->setObjectName(QStringLiteral("EdObserva"));
    EdObserva2 = new QPlainTextEdit(this);
    EdObserva2->setObjectName(QStringLiteral("EdObserva2"));
    raiz->addWidget(EdObserva);
    raiz->addWidget(EdObserva2);
    Pntercero = new QWidget(this);
    auto* datos = new QFormLayout(Pntercero);
    const auto caja = [this](QFormLayout* f, const char* nombre, const char* etiqueta) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nombre));
        f->addRow(QString::fromUtf8(etiqueta), e);
        return e;
    };
    EdNitTer = caja(datos, "EdNitTer", "Tercero");
    EdCentro = caja(datos, "EdCentro", "Centro");
    EdArea = caja(datos, "EdArea", "Área");
    raiz->addWidget(Pntercero);
    pnvendedor = new QWidget(this);
    Edvendedor = caja(new QFormLayout(pnvendedor), "Edvendedor", "Vendedor Referencia");
    raiz->addWidget(pnvendedor);
    auto* mandato = new QFormLayout;
    EdMandante = caja(mandato, "EdMandante", "Mandante");
    EdMandato = caja(mandato, "EdMandato", "Mandato");
    raiz->addLayout(mandato);
    auto* botones = new QHBoxLayout;
    BtnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    raiz->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, &TObsDetFac::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    EdObserva->installEventFilter(this);
    EdObserva2->installEventFilter(this);
}

void TObsDetFac::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const bool habilitado = Pntercero->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(pnvendedor), static_cast<QWidget*>(EdMandante), static_cast<QWidget*>(EdMandato)})
        w->setEnabled(habilitado);
    EdObserva2->setVisible(vmodobs && !habilitado);
    const auto in = ventas::leerObservacion(gdekardexid.toLongLong(), !pnvendedor->isHidden());
    EdObserva->setPlainText(in.observacion);
    EdObserva2->setPlainText(in.observacion2);
    EdNitTer->setText(in.nit);
    EdCentro->setText(in.centro);
    EdArea->setText(in.area);
    Edvendedor->setText(in.vendedor);
    EdMandante->setText(in.mandante);
    EdMandato->setText(in.mandato);
    EdObserva->setFocus();
}

void TObsDetFac::BtnAceptarClick()
{
    ventas::ContextoObservacion c;
    c.dekardexid = gdekardexid.toLongLong();
    c.asentada = gasentada;
    c.documento = gdocumento;
    c.vmodobs = vmodobs;
    c.vendedorVisible = !pnvendedor->isHidden();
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

bool TObsDetFac::eventFilter(QObject* o, QEvent* e)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(o);
    if (memo && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Period) {
        if (const auto texto = ventas::expandirObservacion(memo->toPlainText())) {
            memo->setPlainText(*texto);
            memo->moveCursor(QTextCursor::End);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace qor
