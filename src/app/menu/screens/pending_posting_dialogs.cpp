#include "app/menu/screens/pending_posting_dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/forms/menu_screens.h"
#include "core/session/global_c.h"

namespace qor {

PeriodosAsentarDialog::PeriodosAsentarDialog(int& respuesta, const char* nombreActual, const char* nombreTodos,
                                             QWidget* parent)
    : QDialog(parent), respuesta_(respuesta)
{
    setWindowTitle(QStringLiteral("Asentar Pendientes"));
    grupo = new QGroupBox(QStringLiteral("Periodos a Asentar "), this);
    actual = new QRadioButton(QStringLiteral("Periodo Actual"), grupo);
    actual->setObjectName(QLatin1String(nombreActual));
    todos = new QRadioButton(QStringLiteral("Todos los Periodos"), grupo);
    todos->setObjectName(QLatin1String(nombreTodos));
    auto* radios = new QVBoxLayout(grupo);
    radios->addWidget(actual);
    radios->addWidget(todos);

    Btnaceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    Btnaceptar->setObjectName(QStringLiteral("Btnaceptar"));
    Btnaceptar->setDefault(true);
    Btncancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    Btncancelar->setObjectName(QStringLiteral("Btncancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Btnaceptar);
    botones->addWidget(Btncancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo);
    todo->addLayout(botones);

    connect(Btnaceptar, &QPushButton::clicked, this, [this] {
        respuesta_ = todos->isChecked() ? 1 : 0;
        accept();
    });
    connect(Btncancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void PeriodosAsentarDialog::showEvent(QShowEvent* e)
{
    actual->setChecked(true);
    QDialog::showEvent(e);
}

TAsentarPen::TAsentarPen(QWidget* parent) : PeriodosAsentarDialog(GlobalC().gasentarpen, "RdPer", "RdTodos", parent)
{
    setObjectName(QStringLiteral("TAsentarPen"));
    // Esc and the window button leave the 9 the menu handler set; "&Cancelar" writes it
    connect(Btncancelar, &QPushButton::clicked, this, [this] { respuesta_ = 9; });
}

TAsentarPenTes::TAsentarPenTes(QWidget* parent)
    : PeriodosAsentarDialog(GlobalC().gasentarpentes, "Rdperact", "Rdtodos", parent)
{
    setObjectName(QStringLiteral("TAsentarPenTes"));
}

void registrarDialogosAsentarPendientes()
{
    const auto titulo = [](QDialog& d, const QString& caption) {
        if (!caption.isEmpty()) d.setWindowTitle(caption);
    };
    registrarPantallaMenu<TAsentarPen>(QStringLiteral("TAsentarPen"),
                                       std::function<void(TAsentarPen&, const QString&)>(titulo));
    registrarPantallaMenu<TAsentarPenTes>(QStringLiteral("TAsentarPenTes"),
                                          std::function<void(TAsentarPenTes&, const QString&)>(titulo));
}

}  // namespace qor
