#include "items/screens/code_name_row.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/base_form.h"
#include "core/forms/form_controls.h"
#include "core/services/record_writer.h"

namespace qor {

FilaCodigoNombre filaCodigoNombre(QWidget* parent, QFormLayout* forma, const QString& titulo, int ancho,
                                  QLineEdit*& edicion, const char* nombreEdicion, QToolButton*& boton,
                                  const char* nombreBoton, QLabel*& nombre, const char* nombreLabel)
{
    QHBoxLayout* fila = nullptr;
    edicion = edicionEnFila(parent, nombreEdicion, fila);
    enMayusculas(edicion);
    anchoMinimo(edicion, ancho);
    boton = botonPlano(edicion->parentWidget(), nombreBoton, QStringLiteral("..."), titulo);
    boton->setFocusPolicy(Qt::NoFocus);
    fila->addWidget(boton);
    nombre = etiqueta(edicion->parentWidget(), nombreLabel, {});
    fila->addWidget(nombre, 1);
    forma->addRow(titulo, edicion->parentWidget());
    return {edicion, boton, nombre};
}

QString nombreDeCodigo(const QString& codigo, const char* tabla, const char* llave, const char* nombre)
{
    if (codigo.trimmed().isEmpty()) return {};
    return RecordWriter::Lockup(codigo.trimmed(), QString::fromLatin1(tabla), QString::fromLatin1(llave),
                                QString::fromLatin1(nombre))
        .trimmed();
}

namespace {

QString nombreTalla(const QString& codigo)
{
    return nombreDeCodigo(codigo, "TALLA", "CODTALLA", "DESTALLA");
}

QString nombreColor(const QString& codigo)
{
    return nombreDeCodigo(codigo, "COLOR", "CODCOLOR", "DESCOLOR");
}

void tomar(const std::optional<QString>& codigo, const FilaCodigoNombre& f, QString (*nombre)(const QString&))
{
    BaseForm::enfocar(f.edicion);
    if (codigo && !codigo->trimmed().isEmpty()) f.edicion->setText(codigo->trimmed());
    f.nombre->setText(nombre(f.edicion->text()));
}

}  // namespace

PanelTallaColor panelTallaColor(QWidget* parent, const char* nombrePanel, const char* edTalla, const char* edColor)
{
    PanelTallaColor p;
    p.panel = nuevo<QWidget>(parent, nombrePanel);
    auto* forma = new QFormLayout(p.panel);
    forma->setContentsMargins(0, 0, 0, 0);
    p.talla = filaCodigoNombre(p.panel, forma, QStringLiteral("Talla"), 5, p.talla.edicion, edTalla, p.talla.boton,
                               "BtnTalla", p.talla.nombre, "LbTalla");
    p.color = filaCodigoNombre(p.panel, forma, QStringLiteral("Color"), 5, p.color.edicion, edColor, p.color.boton,
                               "BtnColor", p.color.nombre, "LbColor");
    for (const auto& [f, nombre] : {std::pair{p.talla, &nombreTalla}, std::pair{p.color, &nombreColor}})
        QObject::connect(f.edicion, &QLineEdit::editingFinished, p.panel,
                         [f, nombre] { f.nombre->setText(nombre(f.edicion->text())); });
    return p;
}

void PanelTallaColor::tomarTalla(const std::optional<QString>& codigo) const
{
    tomar(codigo, talla, &nombreTalla);
}

void PanelTallaColor::tomarColor(const std::optional<QString>& codigo) const
{
    tomar(codigo, color, &nombreColor);
}

void PanelTallaColor::mostrarIds(const QString& tallaid, const QString& colorid) const
{
    talla.edicion->setText(nombreDeCodigo(tallaid, "TALLA", "TALLAID", "CODTALLA"));
    talla.nombre->setText(nombreDeCodigo(tallaid, "TALLA", "TALLAID", "DESTALLA"));
    color.edicion->setText(nombreDeCodigo(colorid, "COLOR", "COLORID", "CODCOLOR"));
    color.nombre->setText(nombreDeCodigo(colorid, "COLOR", "COLORID", "DESCOLOR"));
}

void PanelTallaColor::limpiar() const
{
    for (const FilaCodigoNombre& f : {talla, color}) {
        f.edicion->clear();
        f.nombre->clear();
    }
}

void PanelTallaColor::repartir(QWidget*& p, QLineEdit*& edTalla, QLabel*& lbTalla, QLineEdit*& edColor,
                               QLabel*& lbColor) const
{
    p = panel;
    edTalla = talla.edicion;
    lbTalla = talla.nombre;
    edColor = color.edicion;
    lbColor = color.nombre;
}

}  // namespace qor
