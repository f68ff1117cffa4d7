#include "app/startup/screens/company_selection_form.h"

#include <QDate>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/startup/company_selection.h"
#include "app/startup/screens/company_list_form.h"
#include "app/startup/screens/form_widgets.h"
#include "core/forms/base_form.h"
#include "core/session/global_c.h"

namespace qor {

TSelEmpresaSig::TSelEmpresaSig(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSelEmpresaSig"));
    setWindowTitle(QStringLiteral("Seleccion de Empresa"));

    lblNombre = inicio::etiqueta(this, "lblNombre");
    QFont grande = lblNombre->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    lblNombre->setFont(grande);
    lblNombre->setAlignment(Qt::AlignCenter);
    lblnit = inicio::etiqueta(this, "lblnit");
    lblrepres = inicio::etiqueta(this, "lblrepres");
    lblanofis = inicio::etiqueta(this, "lblanofis");
    lblArchivo = inicio::etiqueta(this, "lblArchivo");
    lblServidor = inicio::etiqueta(this, "lblServidor");
    lbVersion = inicio::etiqueta(this, "lbVersion");
    Label2 = inicio::etiqueta(this, "Label2");
    lblFechaAct = inicio::etiqueta(this, "lblFechaAct");

    auto* datos = new QGroupBox(this);
    auto* campos = new QFormLayout(datos);
    campos->addRow(QStringLiteral("Nit"), lblnit);
    campos->addRow(QStringLiteral("Rep. Legal"), lblrepres);
    campos->addRow(QStringLiteral("Año Fiscal"), lblanofis);
    campos->addRow(QStringLiteral("Archivo"), lblArchivo);
    campos->addRow(QStringLiteral("Servidor"), lblServidor);

    auto* version = new QHBoxLayout;
    version->addWidget(new QLabel(QStringLiteral("VERSIÓN"), this));
    version->addWidget(lbVersion);
    version->addWidget(Label2);
    version->addStretch();
    version->addWidget(lblFechaAct);

    btnAbrir = inicio::boton(this, QStringLiteral("A&brir"), "btnAbrir");
    btnAbrir->setDefault(true);
    btnListado = inicio::boton(this, QStringLiteral("&Listado de Empresas"), "btnListado");
    btnSalir = inicio::boton(this, QStringLiteral("&Salir"), "btnSalir");
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnListado);
    botones->addStretch();
    botones->addWidget(btnAbrir);
    botones->addWidget(btnSalir);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(lblNombre);
    todo->addWidget(datos);
    todo->addLayout(version);
    todo->addLayout(botones);
    setMinimumWidth(460);

    connect(btnAbrir, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { btnAbrirClick(); }); });
    connect(btnListado, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { btnListadoClick(); }); });
    connect(btnSalir, &QPushButton::clicked, this, &TSelEmpresaSig::btnSalirClick);

    SeleccionEmpresa::crear(QDate::currentDate());
    lbVersion->setText(GlobalC().gVersion);
    Label2->setText(QLatin1String(SeleccionEmpresa::kCodigoVersion));
    lblFechaAct->setText(SeleccionEmpresa::fechaPrograma());
}

void TSelEmpresaSig::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    mostrarEmpresa();
}

void TSelEmpresaSig::mostrarEmpresa()
{
    const EmpresaRow& e = GlobalC().empresaActual;
    lblNombre->setText(e.nombre);
    lblnit->setText(e.nit);
    lblrepres->setText(e.repres);
    lblanofis->setText(e.anofis);
    lblArchivo->setText(SeleccionEmpresa::archivoCorto(e.archivo));
    lblArchivo->setToolTip(e.archivo);
    lblServidor->setText(SeleccionEmpresa::servidor());
    btnAbrir->setFocus();
    SeleccionEmpresa::activar();
}

void TSelEmpresaSig::btnListadoClick()
{
    TGlobalC& g = GlobalC();
    g.gexporta.clear();
    {
        TfrmListEmpresas lista(this);
        lista.exec();
    }
    const QString codigo = g.gexporta;
    g.gexporta.clear();
    if (!codigo.isEmpty()) SeleccionEmpresa::elegir(codigo);
    activateWindow();
    mostrarEmpresa();
}

void TSelEmpresaSig::btnAbrirClick()
{
    btnAbrir->setEnabled(false);
    btnAbrir->repaint();
    const bool abierta = SeleccionEmpresa::abrir();
    btnAbrir->setEnabled(true);
    if (!abierta) {
        btnListado->setFocus();
        btnAbrir->setFocus();
        return;
    }
    accept();
}

void TSelEmpresaSig::btnSalirClick()
{
    SeleccionEmpresa::salir();
    reject();
}

}  // namespace qor
