#include "core/mail/screens/enviar_correo.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/mail/mass_mail.h"
#include "core/services/warnings_file.h"

namespace qor {

TEnviarCorreo::TEnviarCorreo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TEnviarCorreo"));
    setWindowTitle(QStringLiteral("Enviar Correo Masivos"));
    const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    GrupoTerceros = new QGroupBox(this);
    GrupoTerceros->setObjectName(QStringLiteral("GrupoTerceros"));
    auto* encabezado = new QLabel(CorreoMasivo::linea({QStringLiteral("Nit"), QStringLiteral("Nombre"),
                                                       QStringLiteral("Correo")}),
                                  GrupoTerceros);
    encabezado->setFont(fija);
    ChkList = new QListWidget(GrupoTerceros);
    ChkList->setObjectName(QStringLiteral("ChkList"));
    ChkList->setFont(fija);
    auto* gl = new QVBoxLayout(GrupoTerceros);
    gl->addWidget(encabezado);
    gl->addWidget(ChkList);

    ChkTodo = new QCheckBox(QStringLiteral("Seleccionar Todo"), this);
    ChkTodo->setObjectName(QStringLiteral("ChkTodo"));
    EdAsunto = new QLineEdit(this);
    EdAsunto->setObjectName(QStringLiteral("EdAsunto"));
    ChkGuardar = new QCheckBox(QStringLiteral("Guardar en Capeta"), this);
    ChkGuardar->setObjectName(QStringLiteral("ChkGuardar"));
    btnEnviar = new QPushButton(QStringLiteral("&Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setAutoDefault(false);

    auto* asunto = new QHBoxLayout;
    asunto->addWidget(new QLabel(QStringLiteral("Asunto:"), this));
    asunto->addWidget(EdAsunto, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(ChkTodo);
    pie->addWidget(ChkGuardar);
    pie->addStretch();
    pie->addWidget(btnEnviar);

    auto* v = new QVBoxLayout(this);
    v->addWidget(GrupoTerceros, 1);
    v->addLayout(asunto);
    v->addLayout(pie);

    connect(ChkTodo, &QCheckBox::clicked, this, &TEnviarCorreo::ChkTodoClick);
    connect(ChkGuardar, &QCheckBox::clicked, this, &TEnviarCorreo::ChkTodoClick);
    connect(btnEnviar, &QPushButton::clicked, this, &TEnviarCorreo::btnEnviarClick);
}

void TEnviarCorreo::showEvent(QShowEvent* e)
{
    ChkTodo->setChecked(false);
    ChkGuardar->setChecked(false);
    const QString titulo = CorreoMasivo::titulo(vInfGen);
    GrupoTerceros->setTitle(titulo);
    EdAsunto->setText(titulo);
    ChkList->clear();
    if (vDatos) {
        for (const TerceroCorreo& t : CorreoMasivo::terceros(*vDatos)) {
            auto* item = new QListWidgetItem(CorreoMasivo::linea(t), ChkList);
            Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
            if (!t.email.trimmed().isEmpty()) flags |= Qt::ItemIsEnabled;
            item->setFlags(flags);
            item->setCheckState(Qt::Unchecked);
        }
    }
    vindex = ChkList->count();
    QDialog::showEvent(e);
}

void TEnviarCorreo::ChkTodoClick()
{
    for (int i = 0; i < ChkList->count(); ++i) {
        QListWidgetItem* item = ChkList->item(i);
        if (ChkTodo->isChecked()) {
            if (item->flags().testFlag(Qt::ItemIsEnabled)) item->setCheckState(Qt::Checked);
        } else {
            item->setCheckState(Qt::Unchecked);
        }
    }
}

void TEnviarCorreo::btnEnviarClick()
{
    PedidoCorreoMasivo pedido;
    pedido.vInfGen = vInfGen;
    pedido.vnomrep = vnomrep;
    pedido.asunto = EdAsunto->text();
    pedido.guardar = ChkGuardar->isChecked();
    pedido.datos = vDatos;
    pedido.carpeta = WarningsFile::carpetaTrabajo();
    for (int i = 0; i < ChkList->count(); ++i)
        pedido.lineas.push_back({ChkList->item(i)->text(), ChkList->item(i)->checkState() == Qt::Checked});

    switch (CorreoMasivo::ejecutar(pedido)) {
    case FinCorreoMasivo::SinSeleccion:
        ChkList->setFocus();
        break;
    case FinCorreoMasivo::NoIniciado:
        break;
    case FinCorreoMasivo::Terminado:
        accept();
        break;
    }
}

}  // namespace qor
