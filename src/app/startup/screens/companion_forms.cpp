#include "app/startup/screens/companion_forms.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/startup/company_selection.h"
#include "app/startup/screens/form_widgets.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"

namespace qor {

namespace {

QLabel* texto(QWidget* parent, const QString& t, const char* nombre = "")
{
    QLabel* l = inicio::etiqueta(parent, nombre, t);
    l->setWordWrap(true);
    return l;
}

// A link button shown only when its page is configured.
void enlazar(QPushButton* b, const QString& pagina)
{
    b->setVisible(!pagina.isEmpty());
    b->setToolTip(pagina);
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QPushButton::clicked, b, [pagina] { abrirPaginaFabricante(pagina); });
}

}  // namespace

bool abrirPaginaFabricante(const QString& direccion)
{
    if (direccion.trimmed().isEmpty()) return false;
    const QUrl url = QUrl::fromUserInput(direccion.trimmed());
    // only web pages: a setting never starts a program
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) return false;
    return QDesktopServices::openUrl(url);
}

TAsesoresQOR::TAsesoresQOR(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAsesoresQOR"));
    setWindowTitle(QStringLiteral("Servicio al Cliente QOR"));
    auto* titulo = texto(this, QStringLiteral("Servicio al Cliente Kalmet QOR"), "lblTitulo");
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titulo->setFont(f);
    auto* invitacion = texto(this,
                             QStringLiteral("Para cotizaciones y soporte técnico utilice nuestro servicio en línea, el "
                                            "chat de asesores o nuestras líneas telefónicas."),
                             "lblInvitacion");
    lblTelefonos = texto(this, QString(), "lblTelefonos");
    lblDireccion = texto(this, QString(), "lblDireccion");
    btnCurso = inicio::boton(this, QStringLiteral("Curso Kalmet QOR"), "btnCurso");
    btnActualiza = inicio::boton(this, QStringLiteral("Actualizaciones y Software"), "btnActualiza");
    btnQuejas = inicio::boton(this, QStringLiteral("Quejas y Reclamos"), "btnQuejas");
    btnWeb = inicio::boton(this, QString(), "btnWeb");
    btnChat = inicio::boton(this, QStringLiteral("Chat con un Asesor"), "btnChat");
    Btnaceptar = inicio::boton(this, QStringLiteral("&Continuar"), "Btnaceptar");
    Btnaceptar->setDefault(true);

    auto* enlaces = new QGridLayout;
    enlaces->addWidget(btnCurso, 0, 0);
    enlaces->addWidget(btnActualiza, 0, 1);
    enlaces->addWidget(btnQuejas, 1, 0);
    enlaces->addWidget(btnChat, 1, 1);
    enlaces->addWidget(btnWeb, 2, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Btnaceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addWidget(invitacion);
    todo->addWidget(lblTelefonos);
    todo->addWidget(lblDireccion);
    todo->addLayout(enlaces);
    todo->addLayout(botones);
    setMinimumWidth(420);
    connect(Btnaceptar, &QPushButton::clicked, this, &TAsesoresQOR::BtnaceptarClick);
    aplicarContacto();
}

void TAsesoresQOR::showEvent(QShowEvent* e)
{
    aplicarContacto();
    QDialog::showEvent(e);
}

void TAsesoresQOR::aplicarContacto()
{
    contacto_ = ContactoFabricante::leer();
    lblTelefonos->setText(QStringLiteral("Líneas de atención: ") + contacto_.telefonos);
    lblTelefonos->setVisible(!contacto_.telefonos.isEmpty());
    lblDireccion->setText(QStringLiteral("Dirección: ") + contacto_.direccion);
    lblDireccion->setVisible(!contacto_.direccion.isEmpty());
    enlazar(btnCurso, contacto_.curso);
    enlazar(btnActualiza, contacto_.actualizaciones);
    enlazar(btnQuejas, contacto_.quejas);
    enlazar(btnChat, contacto_.chat);
    btnWeb->setText(contacto_.web);
    enlazar(btnWeb, contacto_.web);
}

void TAsesoresQOR::BtnaceptarClick()
{
    accept();
}

TfrmAcercade::TfrmAcercade(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAcercade"));
    setWindowTitle(QStringLiteral("Acerca de..."));
    auto* nombre = texto(this, QStringLiteral("Kalmet QOR"), "lblPrograma");
    QFont f = nombre->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    nombre->setFont(f);
    auto* descripcion = texto(this, QStringLiteral("Sistema Contable Integrado"), "lblDescripcion");
    lblFecha = texto(this, SeleccionEmpresa::fechaPrograma(), "lblFecha");
    QString versionBD;
    if (DatosCAux().IBCBDActual.isOpen()) versionBD = SettingsStore::LeeVar(QStringLiteral("VERSION"));
    lblVersionBD = texto(this, QStringLiteral("Versión Base de Datos: ") + versionBD, "lblVersionBD");
    lblVersion = texto(this, QStringLiteral("Versión: ") + GlobalC().gVersion, "lblVersion");
    btnWeb = inicio::boton(this, QString(), "btnWeb");
    const QString web = ContactoFabricante::leer().web;
    btnWeb->setText(web);
    enlazar(btnWeb, web);
    BitBtn1 = inicio::boton(this, QStringLiteral("Cerrar"), "BitBtn1");
    BitBtn1->setDefault(true);
    auto* todo = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{nombre, descripcion, lblVersion, lblVersionBD, lblFecha, btnWeb})
        todo->addWidget(w);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BitBtn1);
    todo->addLayout(botones);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmAcercade::BitBtn1Click);
}

void TfrmAcercade::keyPressEvent(QKeyEvent* e)
{
    // any key closes it
    e->accept();
    close();
}

TAcercaDeSig::TAcercaDeSig(QWidget* parent) : TfrmAcercade(parent)
{
    setObjectName(QStringLiteral("TAcercaDeSig"));
    // no signing date on this platform: the program's build date serves
}

void TAcercaDeSig::Image1Click()
{
    abrirPaginaFabricante(ContactoFabricante::leer().web);
}

TPausa::TPausa(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TPausa"));
}

void TPausa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    QTimer::singleShot(1, this, &QDialog::accept);
}

}  // namespace qor
