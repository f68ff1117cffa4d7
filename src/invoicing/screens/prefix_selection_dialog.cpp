#include "invoicing/screens/prefix_selection_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "accounting/api/area_prefixes.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/prefix_selection.h"
#include "platform/db/query.h"

namespace qor {

TSelecPrefijos::TSelecPrefijos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSelecPrefijos"));
    setWindowTitle(QStringLiteral("Prefijos"));
    auto* l = new QVBoxLayout(this);
    ListaPrefijos = new QListWidget(this);
    ListaPrefijos->setObjectName(QStringLiteral("ListaPrefijos"));
    QFont fija(QStringLiteral("Monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    ListaPrefijos->setFont(fija);
    l->addWidget(ListaPrefijos);
    auto* botones = new QHBoxLayout;
    BtnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    l->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BtnAceptarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    resize(420, 380);
}

void TSelecPrefijos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) llenar();
}

void TSelecPrefijos::llenar()
{
    ListaPrefijos->clear();
    const QStringList marcados = prefijosDeLista(GlobalC().gexporta);
    const QStringList bloqueados = prefijosDeLista(gselpre);
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODPREFIJO, DESPREFIJO FROM PREFIJO ORDER BY CODPREFIJO"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const QString codigo = q.field(0).asString().trimmed();
        auto* item = new QListWidgetItem(codigo.leftJustified(2) + QLatin1Char(' ') + q.field(1).asString().leftJustified(40),
                                         ListaPrefijos);
        item->setData(Qt::UserRole, codigo);
        const bool bloqueado = bloqueados.contains(codigo);
        item->setFlags(bloqueado ? Qt::ItemIsSelectable : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(!bloqueado && marcados.contains(codigo) ? Qt::Checked : Qt::Unchecked);
    }
}

void TSelecPrefijos::BtnAceptarClick()
{
    QString elegidos;
    for (int i = 0; i < ListaPrefijos->count(); ++i) {
        const QListWidgetItem* item = ListaPrefijos->item(i);
        if (item->checkState() == Qt::Checked) elegidos += item->data(Qt::UserRole).toString() + QLatin1Char(',');
    }
    GlobalC().gexporta = elegidos;
    accept();
}

void TSelecPrefijos::BtnCancelarClick()
{
    reject();
}

void TSelecPrefijos::reject()
{
    GlobalC().gexporta = gprefijos;
    QDialog::reject();
}

void mostrarSelecPrefijos(const QString& propios)
{
    TSelecPrefijos& dialogo = Screens::get<TSelecPrefijos>();
    dialogo.gprefijos = propios;
    dialogo.exec();
}

}  // namespace qor
