#include "items/screens/size_colour_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "items/size_colour_lists.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TCopiarTallaColor::TCopiarTallaColor(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TCopiarTallaColor"));
    setWindowTitle(QStringLiteral("Copiar Articulo como..."));
    auto* l = new QVBoxLayout(this);
    auto* forma = new QFormLayout;
    EdTallas = nuevo<QLineEdit>(this, "EdTallas");
    enMayusculas(EdTallas);
    anchoMinimo(EdTallas, 30);
    forma->addRow(QStringLiteral("Tallas"), EdTallas);
    QHBoxLayout* fila = nullptr;
    edcolores = edicionEnFila(this, "edcolores", fila);
    enMayusculas(edcolores);
    anchoMinimo(edcolores, 30);
    BtnColores = botonPlano(edcolores->parentWidget(), "BtnColores", QStringLiteral("..."), QStringLiteral("Colores"));
    fila->addWidget(BtnColores);
    forma->addRow(QStringLiteral("Colores"), edcolores->parentWidget());
    l->addLayout(forma);
    QHBoxLayout* botones = filaAceptarCancelar(this, BtnAceptar, BtnCancelar, "BtnAceptar", "BtnCancelar",
                                               QStringLiteral("Aceptar"), QStringLiteral("Cancelar"));
    l->addLayout(botones);
    setBotonPredeterminado(BtnAceptar, true);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BtnAceptarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnColores, &QToolButton::clicked, this, [this] { BtnColoresClick(); });
}

void TCopiarTallaColor::FormShow()
{
    vcopiar = false;
    EdTallas->setText(SettingsStore::LeeVar(QStringLiteral("GTALLAS")));
    edcolores->setText(SettingsStore::LeeVar(QStringLiteral("GCOLORES")));
    EdTallas->setFocus();
}

void TCopiarTallaColor::BtnAceptarClick()
{
    if (const auto r = revisarTallasColores(EdTallas->text(), edcolores->text(), gvalidar, vmaterial.trimmed().toInt())) {
        ui::dialogs().warning(r->mensaje);
        if (r->campo == QLatin1String("EdTallas")) EdTallas->setFocus();
        if (r->campo == QLatin1String("edcolores")) edcolores->setFocus();
        return;
    }
    SettingsStore::GrabaVar(QStringLiteral("GTALLAS"), EdTallas->text());
    SettingsStore::GrabaVar(QStringLiteral("GCOLORES"), edcolores->text());
    vcopiar = true;
    accept();
}

void TCopiarTallaColor::BtnCancelarClick()
{
    vcopiar = false;
    reject();
}

void TCopiarTallaColor::BtnColoresClick()
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODCOLOR, DESCOLOR FROM COLOR ORDER BY CODCOLOR"));
    q.open();
    if (q.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("No Hay Colores para Seleccionar"));
        return;
    }
    QStringList elegidos;
    for (const QString& c : edcolores->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) elegidos << c.trimmed();
    QDialog lista(this);
    lista.setObjectName(QStringLiteral("SeleccionColores"));
    lista.setWindowTitle(QStringLiteral("Colores"));
    auto* l = new QVBoxLayout(&lista);
    auto* colores = nuevo<QListWidget>(&lista, "LstColores");
    for (; !q.eof(); q.next()) {
        const QString codigo = q.field(0).asString().trimmed();
        auto* item = new QListWidgetItem(codigo + QStringLiteral(" - ") + q.field(1).asString().trimmed(), colores);
        item->setData(Qt::UserRole, codigo);
        item->setCheckState(elegidos.contains(codigo) ? Qt::Checked : Qt::Unchecked);
    }
    l->addWidget(colores);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &lista);
    connect(botones, &QDialogButtonBox::accepted, &lista, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &lista, &QDialog::reject);
    l->addWidget(botones);
    if (lista.exec() != QDialog::Accepted) return;
    QStringList codigos;
    for (int i = 0; i < colores->count(); ++i)
        if (colores->item(i)->checkState() == Qt::Checked) codigos << colores->item(i)->data(Qt::UserRole).toString();
    edcolores->setText(codigos.join(QLatin1Char(',')));
}

}  // namespace qor
