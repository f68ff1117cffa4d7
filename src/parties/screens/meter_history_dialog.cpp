#include "parties/screens/meter_history_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/forms/screen_registry.h"
#include "core/services/record_writer.h"

namespace qor {

THistoMedidor::THistoMedidor(QWidget* parent)
    : DialogoMotivoFecha(parent, "THistoMedidor", QStringLiteral("Historial de Medidor"))
{
    agregarBotones();
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { BtnAceptarClick(); }); });
    connect(Btncancelar, &QPushButton::clicked, this, [this] { close(); });
    const auto teclas = [this](QWidget* siguiente) {
        return [this, siguiente](QKeyEvent* e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) enfocar(siguiente);
            else if (e->key() == Qt::Key_Escape) enfocar(Btncancelar);
            else return false;
            return true;
        };
    };
    alTeclear(EdtFecha, teclas(EdMotivo));
    alTeclear(EdMotivo, teclas(BtnAceptar));
}

void THistoMedidor::FormShow()
{
    aceptado_.reset();
    prepararMotivoFecha();
    lblinformativo->setText(
        RecordWriter::Lockup(vterid, QStringLiteral("TERCEROS"), QStringLiteral("TERID"), QStringLiteral("NOMBRE")));
}

void THistoMedidor::BtnAceptarClick()
{
    const std::optional<int> motivo = motivoElegido();
    if (!motivo) return;
    const std::optional<QDate> fecha = fechaElegida();
    if (!fecha) return;
    aceptado_ = RegistroMedidor{*fecha, *motivo, EdMotivo->text().trimmed()};
    close();
}

std::optional<RegistroMedidor> THistoMedidor::pedir(const CambioMedidor& c)
{
    THistoMedidor& d = Screens::get<THistoMedidor>();
    d.vterid = QString::number(c.terid);
    d.vmedidor = c.medidor;
    d.vmarca = c.marca;
    d.vdiametro = c.diametro;
    d.exec();
    return d.aceptado_;
}

}  // namespace qor
