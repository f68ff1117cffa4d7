#include "parties/screens/third_party_names_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "parties/identification_header.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

TNombresTer::TNombresTer(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TNombresTer"));
    setWindowTitle(QStringLiteral("Nombre del Tercero"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const auto parte = [&](QLineEdit*& e, const char* nombre, const char* titulo) {
        e = nuevo<QLineEdit>(this, nombre);
        e->setMaxLength(20);
        enMayusculas(e);
        anchoMinimo(e, 20);
        f->addRow(QString::fromLatin1(titulo), e);
    };
    parte(EdNombre1, "EdNombre1", "Primer Nombre");
    parte(EdNombre2, "EdNombre2", "Segundo Nombre");
    parte(EdApellido1, "EdApellido1", "Primer Apellido");
    parte(EdApellido2, "EdApellido2", "Segundo Apellido");
    v->addLayout(f);
    QHBoxLayout* botones = filaAceptarCancelar(this, BtnAceptar, BtnCancelar, "BtnAceptar", "BtnCancelar",
                                               QStringLiteral("Aceptar"), QStringLiteral("Cancelar"));
    v->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    QWidget* const orden[] = {EdNombre1, EdNombre2, EdApellido1, EdApellido2, BtnAceptar};
    for (int i = 0; i < 4; ++i) {
        QWidget* siguiente = orden[i + 1];
        alTeclear(orden[i], [this, siguiente](QKeyEvent* e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                enfocar(siguiente);
                return true;
            }
            if (e->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            return false;
        });
    }
}

void TNombresTer::FormShow()
{
    data::Dataset& ds = DatosF().TTerceros;
    terid_ = ds.active() && !ds.isEmpty() ? ds.field(QStringLiteral("TERID")).asInteger() : 0;
    PartesNombre p;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT NOMBRE1, NOMBRE2, APELLIDO1, APELLIDO2, NOMBRE, NOMREGTRI "
                                                        "FROM TERCEROS WHERE TERID = :TERID"));
    q.bind(QStringLiteral("TERID"), terid_).open();
    if (!q.isEmpty()) {
        const auto texto = [&](int i) { return q.field(i).asString().trimmed(); };
        p = {texto(0), texto(1), texto(2), texto(3)};
        if (p.vacias()) p = IdentificationHeader::dividirNombreTributario(texto(5).isEmpty() ? texto(4) : texto(5));
    }
    EdNombre1->setText(p.nombre1);
    EdNombre2->setText(p.nombre2);
    EdApellido1->setText(p.apellido1);
    EdApellido2->setText(p.apellido2);
    enfocar(EdNombre1);
}

void TNombresTer::BtnAceptarClick()
{
    if (terid_ != 0) {
        const PartesNombre p{EdNombre1->text().trimmed(), EdNombre2->text().trimmed(), EdApellido1->text().trimmed(),
                             EdApellido2->text().trimmed()};
        db::Query q(DatosCAux().IBCBDActual,
                    QStringLiteral("UPDATE TERCEROS SET NOMBRE1 = :N1, NOMBRE2 = :N2, APELLIDO1 = :A1, APELLIDO2 = :A2, "
                                   "NOMREGTRI = :TRIBUTARIO WHERE TERID = :TERID"));
        q.bind(QStringLiteral("N1"), p.nombre1)
            .bind(QStringLiteral("N2"), p.nombre2)
            .bind(QStringLiteral("A1"), p.apellido1)
            .bind(QStringLiteral("A2"), p.apellido2)
            .bind(QStringLiteral("TRIBUTARIO"), p.unidas())
            .bind(QStringLiteral("TERID"), terid_);
        Lib().ExecSQLConReintentos(q, 3);
        DatosF().TTerceros.refresh();
    }
    accept();
}

}  // namespace qor
