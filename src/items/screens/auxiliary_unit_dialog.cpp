#include "items/screens/auxiliary_unit_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/base_form.h"
#include "items/api/auxiliary_unit.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TUnidadAuxiliar::TUnidadAuxiliar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TUnidadAuxiliar"));
    setWindowTitle(QStringLiteral("Unidad Auxiliar"));
    LblArticulo = new QLabel(this);
    LblArticulo->setObjectName(QStringLiteral("LblArticulo"));
    EdCantidad = new QLineEdit(this);
    EdCantidad->setObjectName(QStringLiteral("EdCantidad"));
    EdCantidad->setMaxLength(6);
    EdCantidad->installEventFilter(this);
    BtnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnAceptar->setAutoDefault(false);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Cantidad"), this));
    fila->addWidget(EdCantidad, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(LblArticulo);
    todo->addLayout(fila);
    todo->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, &TUnidadAuxiliar::BtnCancelarClick);
}

void TUnidadAuxiliar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    LblArticulo->clear();
    EdCantidad->clear();
    try {
        if (const auto linea = UnidadAuxiliar::leer(vtabla, vid)) {
            LblArticulo->setText(linea->nomarticulo);
            EdCantidad->setText(linea->unidadaux);
        }
    } catch (const db::DbError& err) {
        ui::dialogs().error(err.text());
    }
    EdCantidad->setFocus();
}

bool TUnidadAuxiliar::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdCantidad && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Escape) {
            BtnCancelar->click();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtnAceptar->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TUnidadAuxiliar::BtnAceptarClick()
{
    if (EdCantidad->text().trimmed().isEmpty()) {
        ui::dialogs().message(QStringLiteral("Debe Digitar Una Cantidad"));
        EdCantidad->setFocus();
        return;
    }
    try {
        if (!UnidadAuxiliar::guardar(vtabla, vid, EdCantidad->text())) {
            // nothing was stored: the dialog stays open for another attempt or a cancel
            ui::dialogs().warning(QStringLiteral("La línea está bloqueada por otro usuario; la Unidad Auxiliar no se "
                                                 "guardó. Intente de nuevo."));
            EdCantidad->setFocus();
            return;
        }
    } catch (const db::DbError& err) {
        ui::dialogs().error(err.text());
        EdCantidad->setFocus();
        return;
    }
    accept();
}

void TUnidadAuxiliar::BtnCancelarClick()
{
    reject();
}

void TUnidadAuxiliar::mostrar(const QString& tabla, const QString& id)
{
    static QPointer<TUnidadAuxiliar> dialogo;
    if (!dialogo) dialogo = new TUnidadAuxiliar(QApplication::activeWindow());
    dialogo->vtabla = tabla;
    dialogo->vid = id;
    dialogo->exec();
}

}  // namespace qor
