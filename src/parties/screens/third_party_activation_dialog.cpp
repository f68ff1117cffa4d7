#include "parties/screens/third_party_activation_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/api/third_party_windows.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TConfMotivInacTer::TConfMotivInacTer(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TConfMotivInacTer"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Motivo"), this);
    auto* f = new QFormLayout(grupo);
    auto* fila = new QHBoxLayout;
    EdCodigo = nuevo<QLineEdit>(grupo, "EdCodigo");
    enMayusculas(EdCodigo);
    anchoMinimo(EdCodigo, 8);
    fila->addWidget(EdCodigo);
    QToolButton* buscar = botonPlano(grupo, "btnMotivo", QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    fila->addWidget(buscar);
    LbDescripcion = etiqueta(grupo, "LbDescripcion", {});
    fila->addWidget(LbDescripcion, 1);
    f->addRow(QString::fromUtf8("Código de Motivo"), fila);
    EdFecha = nuevo<QLineEdit>(grupo, "EdFecha");
    EdFecha->setInputMask(QStringLiteral("99/99/9999;_"));
    anchoMinimo(EdFecha, 10);
    f->addRow(QStringLiteral("Fecha"), EdFecha);
    v->addWidget(grupo);
    auto* botones = new QHBoxLayout;
    BtnCancelar = nuevo<QPushButton>(this, "BtnCancelar");
    BtnCancelar->setText(QStringLiteral("&Cancelar"));
    BtnAceptar = nuevo<QPushButton>(this, "BtnAceptar");
    BtnAceptar->setText(QStringLiteral("&Aceptar"));
    botones->addStretch(1);
    botones->addWidget(BtnCancelar);
    botones->addWidget(BtnAceptar);
    v->addLayout(botones);
    resize(460, 160);

    connect(buscar, &QToolButton::clicked, this, [this] { seguro([this] { elegirMotivo(); }); });
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        aceptado = false;
        reject();
    });
    alEspacio(EdCodigo, [this] { seguro([this] { elegirMotivo(); }); });
    alSalir(EdCodigo, [this] {
        seguro([this] {
            LbDescripcion->setText(RecordWriter::Lockup(EdCodigo->text().trimmed(), QStringLiteral("MOTIVODEV"),
                                                        QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION")));
        });
    });
    const auto teclas = [this](QWidget* siguiente) {
        return [this, siguiente](QKeyEvent* e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                enfocar(siguiente);
                return true;
            }
            if (e->key() == Qt::Key_Escape) {
                enfocar(BtnCancelar);
                return true;
            }
            return false;
        };
    };
    alTeclear(EdFecha, teclas(EdCodigo));
    alTeclear(EdCodigo, teclas(BtnAceptar));
}

void TConfMotivInacTer::FormShow()
{
    setWindowTitle(vmarca == QLatin1String("S") ? QStringLiteral("Activar Tercero") : QStringLiteral("Inactivar Tercero"));
    aceptado = false;
    cambio.reset();
    EdCodigo->clear();
    LbDescripcion->clear();
    EdFecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    enfocar(EdFecha);
}

void TConfMotivInacTer::elegirMotivo()
{
    GlobalC().gexporta.clear();
    const auto& elegir = dialogosTerceros().elegirMotivo;
    if (!elegir) {
        ui::dialogs().information(kVentanaNoDisponible);
        return;
    }
    const std::optional<QString> codigo = elegir();
    if (codigo && !codigo->trimmed().isEmpty()) EdCodigo->setText(codigo->trimmed());
    GlobalC().gexporta.clear();
    enfocar(EdCodigo);
}

void TConfMotivInacTer::BtnAceptarClick()
{
    const QString codigo = EdCodigo->text().trimmed();
    const std::optional<int> motivo = ThirdPartyActivation::motivoPorCodigo(codigo);
    if (!motivo) {
        ui::dialogs().warning(QStringLiteral("Motivo no Existe"));
        enfocar(EdCodigo);
        return;
    }
    const QString accion = ThirdPartyActivation::accionPara(vmarca);
    if (!ui::dialogs().confirm(QStringLiteral("Desea ") + accion + QStringLiteral(" el Tercero"), false)) {
        aceptado = false;
        reject();
        return;
    }
    const QDate fecha = QDate::fromString(EdFecha->text(), QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) {
        ui::dialogs().warning(QStringLiteral("La Fecha ") + EdFecha->text() + QString::fromUtf8(" no es válida"));
        enfocar(EdFecha);
        return;
    }
    data::Dataset& ds = DatosF().TTerceros;
    const CambioActividad c{ds.field(QStringLiteral("TERID")).asInteger(), ds.field(QStringLiteral("NIT")).asString().trimmed(),
                            *motivo, codigo, fecha, accion};
    if (vorigen == QLatin1String("MItem")) {
        ThirdPartyActivation::aplicarDesdeMenu(c);
        ds.refresh();
    } else {
        ThirdPartyActivation::aplicarEnEdicion(ds, c);
        cambio = c;
    }
    aceptado = true;
    accept();
}

std::optional<CambioActividad> activarTercero(const QString& origen)
{
    if (!Permissions::Permiso(QStringLiteral("102"))) return std::nullopt;
    data::Dataset& ds = DatosF().TTerceros;
    if (!ds.active() || ds.isEmpty()) return std::nullopt;
    const int terid = ds.field(QStringLiteral("TERID")).asInteger();
    const QString marca = ThirdPartyActivation::marcaGuardada(terid);
    if (marca == QLatin1String("S") && !GlobalC().gadmin && ThirdPartyActivation::requiereAdministrador(terid)) {
        ui::dialogs().warning(QString::fromUtf8("No se puede Activar Tercero sin autorización del Administrador"));
        if (!GlobalF().validaUsu(QString::fromUtf8("Autorizar Configuración"), QString::fromUtf8("Contraseña"),
                                 QString::fromUtf8("Configurar Parámetros de Usuarios"), QStringLiteral("T")))
            return std::nullopt;
    }
    TConfMotivInacTer& d = Screens::get<TConfMotivInacTer>();
    d.vmarca = marca;
    d.vorigen = origen;
    d.exec();
    return d.aceptado ? d.cambio : std::nullopt;
}

}  // namespace qor
