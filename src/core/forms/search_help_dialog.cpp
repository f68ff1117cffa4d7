#include "core/forms/search_help_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"

namespace qor {

TAyudaBuscar::TAyudaBuscar(QWidget* parent) : BaseForm(parent)
{
    setWindowTitle(QStringLiteral("Información..."));
    setFixedSize(558, 212);
    auto* l = new QVBoxLayout(this);
    QLabel* titulo = etiqueta(this, "Label1", QStringLiteral("Nueva forma de Busqueda de Documentos"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    l->addWidget(titulo);
    l->addWidget(etiqueta(this, "Label2", QStringLiteral("Se eliminó el botón de ver todos los periodos o periodo actual")));
    QLabel* texto = etiqueta(this, "Label3",
                             QStringLiteral("Ahora en la parte superior de cada ventana de documento aparece la opción "
                                            "por el cual desea buscar"));
    texto->setWordWrap(true);
    l->addWidget(texto);
    l->addStretch();
    chkNoMostrar = nuevo<QCheckBox>(this, "chkNoMostrar");
    chkNoMostrar->setText(QStringLiteral("No volver a mostrar este mensaje"));
    l->addWidget(chkNoMostrar);
    btnAceptar = nuevo<QPushButton>(this, "btnAceptar");
    btnAceptar->setText(QStringLiteral("Aceptar"));
    l->addWidget(btnAceptar, 0, Qt::AlignHCenter);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { seguro([this] { btnAceptarClick(); }); });
    setBotonPredeterminado(btnAceptar, true);
    centrar();
}

void TAyudaBuscar::btnAceptarClick()
{
    if (chkNoMostrar->isChecked()) {
        TGlobalC& g = GlobalC();
        SettingsStore::GrabaVar(QStringLiteral("GAYUDABUSCAR") + g.gnomusuario, QStringLiteral("N"));
    }
    close();
}

}  // namespace qor
