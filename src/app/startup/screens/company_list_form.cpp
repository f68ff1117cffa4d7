#include "app/startup/screens/company_list_form.h"

#include <QFormLayout>
#include <QLabel>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/abort.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

ui::DBEdit* campo(QWidget* parent, const char* nombre)
{
    auto* e = new ui::DBEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    e->setReadOnly(true);
    return e;
}

}  // namespace

TfrmListEmpresas::TfrmListEmpresas(QWidget* parent)
    : TEmpresas(DatosCAux().IBCBDAdmin, QString(), QStringLiteral("TEmpresas"))
{
    if (parent) setParent(parent, windowFlags());
    setObjectName(QStringLiteral("TfrmListEmpresas"));
    setWindowTitle(QStringLiteral("QOR"));
    EdNombre = campo(pnFicha, "EdNombre");
    EdNit = campo(pnFicha, "EdNit");
    EdRepres = campo(pnFicha, "EdRepres");
    EdAnofis = campo(pnFicha, "EdAnofis");
    EdArchivo = campo(pnFicha, "EdArchivo");
    EdServidor = campo(pnFicha, "EdServidor");
    agregarCampo(QStringLiteral("Razón Social"), EdNombre);
    agregarCampo(QStringLiteral("Nit"), EdNit);
    agregarCampo(QStringLiteral("Rep. Legal"), EdRepres);
    agregarCampo(QStringLiteral("Año Fiscal"), EdAnofis);
    agregarCampo(QStringLiteral("Ruta Archivo"), EdArchivo);
    agregarCampo(QStringLiteral("Nombre Servidor"), EdServidor);
    declarar({.dataset = &TEmpresas,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT EMPRESAID, CODIGO, NOMBRE, NIT, REPRES, ANOFIS, ARCHIVO, RUTALOGO "
                                             "FROM EMPRESAS"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 70},
                           {QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), 260},
                           {QStringLiteral("ARCHIVO"), QStringLiteral("ARCHIVO"), 260},
                           {QStringLiteral("ANOFIS"), QStringLiteral("Año"), 50}},
              .campoRespuesta = QStringLiteral("CODIGO")});
    EdNombre->setField(&TEmpresas, QStringLiteral("NOMBRE"));
    EdNit->setField(&TEmpresas, QStringLiteral("NIT"));
    EdRepres->setField(&TEmpresas, QStringLiteral("REPRES"));
    EdAnofis->setField(&TEmpresas, QStringLiteral("ANOFIS"));
    EdArchivo->setField(&TEmpresas, QStringLiteral("ARCHIVO"));
    EdServidor->setField(&TEmpresas, QStringLiteral("RUTALOGO"));
    // each company names its own server only when the installation's is not the default
    const bool propio = !GlobalC().gpredet;
    EdServidor->setVisible(propio);
    if (auto* f = qobject_cast<QFormLayout*>(EdServidor->parentWidget()->layout()))
        if (QWidget* l = f->labelForField(EdServidor)) l->setVisible(propio);
    // the company shown by the caller is the one selected
    const QString actual = GlobalC().empresaActual.codigo;
    if (!actual.isEmpty()) TEmpresas.locate(QStringLiteral("CODIGO"), actual, {.caseInsensitive = true});
}

void TfrmListEmpresas::btnExportaClick()
{
    TGlobalC& g = GlobalC();
    if (!TEmpresas.active() || TEmpresas.isEmpty()) return;
    g.gexporta = TEmpresas.field(QStringLiteral("CODIGO")).asString().trimmed();
    gexporta2 = TEmpresas.field(QStringLiteral("NOMBRE")).asString();
    close();
}

void TfrmListEmpresas::DBNavigatorBeforeAction(data::NavButton button)
{
    if (button == data::NavButton::Insert || button == data::NavButton::Edit || button == data::NavButton::Delete)
        data::silentAbort();
    TfrmMaestra::DBNavigatorBeforeAction(button);
}

}  // namespace qor
