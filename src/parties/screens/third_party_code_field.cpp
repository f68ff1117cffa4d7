#include "parties/screens/third_party_code_field.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/form_controls.h"
#include "core/services/record_writer.h"
#include "core/services/selection_lists.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/third_parties_screen.h"
#include "platform/data/dataset.h"

namespace qor {

CampoCodigo campoCodigo(TTerceros& pantalla, QFormLayout* forma, const QString& titulo, const NombresCampoCodigo& n,
                        ReglasCampoCodigo reglas)
{
    CampoCodigo c;
    auto* fila = new QHBoxLayout;
    c.edit = nuevo<QLineEdit>(forma->parentWidget(), n.edit);
    if (n.largo > 0) c.edit->setMaxLength(n.largo);
    if (n.mayusculas) enMayusculas(c.edit);
    fila->addWidget(c.edit);
    c.boton = botonPlano(forma->parentWidget(), n.boton, QStringLiteral("…"), QStringLiteral("Buscar (Espacio)"));
    fila->addWidget(c.boton);
    if (n.etiqueta) {
        c.etiqueta = etiqueta(forma->parentWidget(), n.etiqueta, {});
        fila->addWidget(c.etiqueta, 1);
    } else {
        fila->addStretch(1);
    }
    forma->addRow(titulo, fila);

    const auto salir = [c, reglas] {
        if (c.etiqueta && reglas.nombre) c.etiqueta->setText(reglas.nombre(c.edit->text().trimmed()));
        if (reglas.alSalir) reglas.alSalir();
    };
    TTerceros* p = &pantalla;
    const auto buscar = [p, c, reglas, salir] {
        if (reglas.permitido && !reglas.permitido()) return;
        if (!reglas.enCualquierEstado && !p->editando()) return;
        GlobalC().gexporta.clear();
        const std::optional<QString> codigo = reglas.elegir ? reglas.elegir(c.edit->text().trimmed()) : std::nullopt;
        BaseForm::enfocar(c.edit);
        if (codigo && !codigo->trimmed().isEmpty()) c.edit->setText(codigo->trimmed());
        GlobalC().gexporta.clear();
        salir();
    };
    QObject::connect(c.boton, &QToolButton::clicked, &pantalla, [buscar] { BaseForm::seguro(buscar); });
    pantalla.campoDeCodigo(c.edit, [buscar] { BaseForm::seguro(buscar); }, [salir] { BaseForm::seguro(salir); });
    return c;
}

QString nombreTercero(const QString& nit)
{
    return RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("NOMBRE"));
}

std::optional<QString> elegirTercero(const QString&)
{
    SelectionLists::Seleccionar(QStringLiteral("TERCEROS"), QStringLiteral("Terceros "), QStringLiteral("NIT"),
                                QStringLiteral("NOMBRE"), QString(), QString::fromUtf8("Código"),
                                QStringLiteral("Nombre"), QString());
    return GlobalC().gexporta;
}

void limpiarCampo(const CampoCodigo& c)
{
    c.edit->clear();
    if (c.etiqueta) c.etiqueta->clear();
}

void abrirCatalogoEn(MaestraBase& catalogo, const QString& tabla, const QString& codigo, bool prefijo)
{
    data::Dataset* ds = catalogo.dataset();
    if (!ds || codigo.isEmpty()) return;
    ds->close();
    ds->clearParams();
    ds->setSql(prefijo ? QStringLiteral("SELECT * FROM %1 WHERE CODIGO STARTING WITH :BUSCAR ORDER BY CODIGO").arg(tabla)
                       : QStringLiteral("SELECT * FROM %1 WHERE CODIGO = :BUSCAR").arg(tabla));
    ds->bind(QStringLiteral("BUSCAR"), codigo);
    ds->open();
}

std::function<QString(const QString&)> nombrePorCodigo(const char* tabla, const char* columna)
{
    return [tabla, columna](const QString& codigo) {
        return RecordWriter::Lockup(codigo, QString::fromLatin1(tabla), QStringLiteral("CODIGO"),
                                    QString::fromLatin1(columna));
    };
}

}  // namespace qor
