#include "parties/screens/fiscal_responsibilities_dialog.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/session/global_c.h"
#include "platform/ui/progress.h"

namespace qor {

TSelecResponsabilidades::TSelecResponsabilidades(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TSelecResponsabilidades"));
    setWindowTitle(QStringLiteral("Responsabilidades  Fiscales"));
    auto* v = new QVBoxLayout(this);
    lstResponsabilidades = nuevo<QListWidget>(this, "lstResponsabilidades");
    QFont fija(QStringLiteral("Monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    lstResponsabilidades->setFont(fija);
    v->addWidget(lstResponsabilidades);
    chkSelTodos = nuevo<QCheckBox>(this, "chkSelTodos");
    chkSelTodos->setText(QStringLiteral("Seleccionar Todos"));
    v->addWidget(chkSelTodos);
    auto* botones = new QHBoxLayout;
    BtnAceptar = nuevo<QPushButton>(this, "BtnAceptar");
    BtnAceptar->setText(QStringLiteral("&Aceptar"));
    BtnCancelar = nuevo<QPushButton>(this, "BtnCancelar");
    BtnCancelar->setText(QStringLiteral("&Cancelar"));
    botones->addStretch(1);
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    v->addLayout(botones);
    resize(460, 420);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { seguro([this] { BtnCancelarClick(); }); });
    connect(chkSelTodos, &QCheckBox::clicked, this, [this] { seguro([this] { chkSelTodosClick(); }); });
}

void TSelecResponsabilidades::FormShow()
{
    aceptado_ = false;
    chkSelTodos->setChecked(false);
    lstResponsabilidades->clear();
    lineas_ = FiscalResponsibilities::lineas(gresponsabilidad);
    for (const LineaResponsabilidad& l : lineas_) {
        auto* item = new QListWidgetItem(l.texto, lstResponsabilidades);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(l.marcada ? Qt::Checked : Qt::Unchecked);
    }
}

void TSelecResponsabilidades::BtnAceptarClick()
{
    {
        const int n = std::min(lstResponsabilidades->count(), int(lineas_.size()));
        ui::ProgressScope barra(QStringLiteral("Responsabilidad Fiscal"), n);
        ui::progress().setItem(QStringLiteral("Un momento por favor"));
        for (int i = 0; i < n; ++i) {
            lineas_[std::size_t(i)].marcada = lstResponsabilidades->item(i)->checkState() == Qt::Checked;
            barra.step();
        }
        GlobalC().gexporta = FiscalResponsibilities::respuesta(lineas_);
    }
    aceptado_ = true;
    close();
}

void TSelecResponsabilidades::BtnCancelarClick()
{
    close();
}

void TSelecResponsabilidades::chkSelTodosClick()
{
    const Qt::CheckState estado = chkSelTodos->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lstResponsabilidades->count(); ++i) lstResponsabilidades->item(i)->setCheckState(estado);
}

bool TSelecResponsabilidades::FormKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) return false;
    BtnCancelarClick();
    return true;
}

// Anything but "&Aceptar" gives the caller's text back.
void TSelecResponsabilidades::FormClose()
{
    if (!aceptado_) GlobalC().gexporta = gresponsabilidad;
}

QString TSelecResponsabilidades::elegir(const QString& actual)
{
    TSelecResponsabilidades& d = Screens::get<TSelecResponsabilidades>();
    GlobalC().gexporta = actual;
    d.gresponsabilidad = actual;
    d.exec();
    const QString respuesta = GlobalC().gexporta;
    GlobalC().gexporta.clear();
    return respuesta;
}

}  // namespace qor
