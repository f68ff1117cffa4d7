#include "parties/screens/reason_date_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/record_writer.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_windows.h"
#include "parties/subscriber_suspension.h"
#include "parties/typed_entry.h"
#include "platform/ui/dialog_service.h"

namespace qor {

DialogoMotivoFecha::DialogoMotivoFecha(QWidget* parent, const char* nombre, const QString& titulo) : BaseForm(parent)
{
    setObjectName(QString::fromLatin1(nombre));
    setWindowTitle(titulo);
    raiz = new QVBoxLayout(this);
    GbDatos = nuevo<QGroupBox>(this, "GbDatos");
    raiz->addWidget(GbDatos);
    forma = new QFormLayout(GbDatos);
    EdtFecha = nuevo<QLineEdit>(GbDatos, "EdtFecha");
    EdtFecha->setInputMask(QStringLiteral("99/99/9999;_"));
    anchoMinimo(EdtFecha, 10);
    forma->addRow(QStringLiteral("Fecha"), EdtFecha);
    QHBoxLayout* fila = nullptr;
    EdMotivo = edicionEnFila(GbDatos, "EdMotivo", fila);
    anchoMinimo(EdMotivo, 10);
    Btnmotivo = botonPlano(GbDatos, "Btnmotivo", QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    lblmotivo = nuevo<QLabel>(GbDatos, "lblmotivo");
    fila->addWidget(Btnmotivo);
    fila->addWidget(lblmotivo, 1);
    forma->addRow(QString::fromUtf8("Código de Motivo"), EdMotivo->parentWidget());
    lblinformativo = nuevo<QLabel>(GbDatos, "lblinformativo");
    forma->addRow(lblinformativo);
    connect(Btnmotivo, &QToolButton::clicked, this, [this] { seguro([this] { BtnmotivoClick(); }); });
    alEspacio(EdMotivo, [this] { BtnmotivoClick(); });
    alSalir(EdMotivo, [this] { seguro([this] { EdMotivoExit(); }); });
}

void filaAceptarCancelar(QWidget* dialogo, QVBoxLayout* raiz, QPushButton*& aceptar, QPushButton*& cancelar,
                         const char* nombreCancelar)
{
    auto* botones = new QHBoxLayout;
    aceptar = nuevo<QPushButton>(dialogo, "BtnAceptar");
    aceptar->setText(QStringLiteral("&Aceptar"));
    cancelar = nuevo<QPushButton>(dialogo, nombreCancelar);
    cancelar->setText(QStringLiteral("&Cancelar"));
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    raiz->addLayout(botones);
}

void DialogoMotivoFecha::agregarBotones()
{
    filaAceptarCancelar(this, raiz, BtnAceptar, Btncancelar, "Btncancelar");
}

void DialogoMotivoFecha::prepararMotivoFecha()
{
    EdMotivo->clear();
    lblmotivo->clear();
    lblinformativo->clear();
    EdtFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    enfocar(EdtFecha);
}

void DialogoMotivoFecha::BtnmotivoClick()
{
    const auto& elegir = dialogosTerceros().elegirMotivo;
    if (!elegir) {
        ui::dialogs().information(kVentanaNoDisponible);
        return;
    }
    const std::optional<QString> codigo = elegir();
    enfocar(EdMotivo);
    if (codigo && !codigo->isEmpty()) EdMotivo->setText(*codigo);
}

void DialogoMotivoFecha::EdMotivoExit()
{
    lblmotivo->setText(RecordWriter::Lockup(EdMotivo->text().trimmed(), QStringLiteral("MOTIVODEV"),
                                            QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")));
}

std::optional<int> DialogoMotivoFecha::motivoElegido()
{
    const std::optional<int> motivo = SubscriberSuspension::motivo(EdMotivo->text());
    if (!motivo) {
        ui::dialogs().warning(QStringLiteral("Motivo no Existe"));
        enfocar(EdMotivo);
    }
    return motivo;
}

std::optional<QDate> DialogoMotivoFecha::fechaElegida()
{
    const std::optional<QDate> fecha = fechaTecleada(EdtFecha->text());
    if (!fecha) {
        ui::dialogs().error(QStringLiteral("'") + EdtFecha->text() + QStringLiteral("' no es una fecha válida"));
        enfocar(EdtFecha);
    }
    return fecha;
}

}  // namespace qor
