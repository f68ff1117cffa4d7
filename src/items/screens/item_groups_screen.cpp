#include "items/screens/item_groups_screen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "core/services/settings_store.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"

namespace qor {

namespace {

data::Dataset& grupos()
{
    return DatosI().TGrupMat;
}

const QString kSistema = QStringLiteral("00.");

}  // namespace

TGpArticulos::TGpArticulos(QWidget* parent)
    : CatalogoArticulos(grupos(), {.codigosSistema = {kSistema}}, parent)
{
    setObjectName(QStringLiteral("TGpArticulos"));
    setWindowTitle(QStringLiteral("Grupos de Artículos"));
    data::Dataset& ds = grupos();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(8);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 40);
    DBPorUtil = campoTexto("DBPorUtil", QStringLiteral("PORUTIL"), QStringLiteral("Porcentaje Utilidad"), 10, false);
    DBChkBonificado = casilla("DBChkBonificado", QStringLiteral("BONIFICADO"), QStringLiteral("Bonificado"));
    DBChkInactivo = casilla("DBChkInactivo", QStringLiteral("INACTIVO"), QStringLiteral("Inactivo para Reportes"));
    ChkExcluido = nuevo<QCheckBox>(pnFicha, "ChkExcluido");
    ChkExcluido->setText(QStringLiteral("Excluido de I.V.A."));
    agregarCampo({}, ChkExcluido);
    connect(ChkExcluido, &QCheckBox::clicked, this, [this] { seguro([this] { ChkExcluidoClick(); }); });
    DBPuerto = campoTexto("DBPuerto", QStringLiteral("PUERTO"), QStringLiteral("Puerto Impresora"), 9);
    DBPuerto2 = campoTexto("DBPuerto2", QStringLiteral("PUERTO2"), QStringLiteral("Puerto Imp. Copia"), 9);
    DBConsecoman = campoTexto("DBConsecoman", QStringLiteral("CONSECOMAN"), QStringLiteral("Consec. Comanda"), 4);
    lblConsecoman = qobject_cast<QLabel*>(static_cast<QFormLayout*>(pnFicha->layout())->labelForField(DBConsecoman));
    DBChkObservArt = casilla("DBChkObservArt", QStringLiteral("OBSERVART"),
                             QStringLiteral("Preguntar Observaciones en Detalle de Facturas"));
    DBChkPropinArt = casilla("DBChkPropinArt", QStringLiteral("PROPINART"), QStringLiteral("Sugiere Propina al Facturar"));
    DBChkInaFact = casilla("DBChkInaFact", QStringLiteral("INAFACT"), QStringLiteral("Inactivo para Facturar"));
    DBChkAreaCocina = casilla("DBChkAreaCocina", QStringLiteral("AREACOCINA"), QStringLiteral("Área Cocina"));
    alSalir(EdCampo1, [this] {
        const bool tercero = EdCampo1->text().trimmed().size() >= 7;
        DBChkInactivo->setVisible(tercero);
        ChkExcluido->setVisible(tercero && mandec());
    });

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM GrupMat"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIP")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("011"), QStringLiteral("012"), QStringLiteral("014")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Grupo de Artículo no Encontrado!!!")});
}

ui::DBCheckBox* TGpArticulos::casilla(const char* nombre, const QString& campo, const QString& texto)
{
    auto* c = nuevo<ui::DBCheckBox>(pnFicha, nombre);
    c->setText(texto);
    c->setField(&grupos(), campo);
    c->setValues(QStringLiteral("S"), QStringLiteral("N"));
    agregarCampo({}, c);
    return c;
}

bool TGpArticulos::mandec() const
{
    return SettingsStore::LeeVar(QStringLiteral("GMANDEC2694")) == QLatin1String("S");
}

void TGpArticulos::FormShow()
{
    CatalogoArticulos::FormShow();
    DBConsecoman->setVisible(GlobalF().gMostrarDespa);
    if (lblConsecoman) lblConsecoman->setVisible(GlobalF().gMostrarDespa);
    ActualizarImpuestos();
}

void TGpArticulos::ActualizarImpuestos()
{
    const bool tercero = EdCampo1->text().trimmed().size() >= 7;
    DBChkInactivo->setVisible(tercero);
    ChkExcluido->setChecked(false);
    ChkExcluido->setVisible(tercero && mandec());
    data::Dataset& ds = grupos();
    if (ChkExcluido->isVisible() && ds.active() && !ds.isEmpty())
        ChkExcluido->setChecked(ds.field(QStringLiteral("EXCLUIDO")).asString() == QLatin1String("S"));
}

void TGpArticulos::ChkExcluidoClick()
{
    data::Dataset& ds = grupos();
    if (ds.state() != data::DatasetState::Edit && ds.state() != data::DatasetState::Insert) return;
    ds.field(QStringLiteral("EXCLUIDO")).setValue(ChkExcluido->isChecked() ? db::Value(QStringLiteral("S")) : db::Value());
}

void TGpArticulos::bbtnBuscarClick()
{
    CatalogoArticulos::bbtnBuscarClick();
    ActualizarImpuestos();
}

void TGpArticulos::btnListaClick()
{
    CatalogoArticulos::btnListaClick();
    ActualizarImpuestos();
}

void TGpArticulos::DBNavigatorBeforeAction(data::NavButton b)
{
    if (b == data::NavButton::Delete && EdCampo1->text().trimmed() == kSistema) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Borrar"));
        data::silentAbort();
    }
    CatalogoArticulos::DBNavigatorBeforeAction(b);
}

void TGpArticulos::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    ActualizarImpuestos();
}

}  // namespace qor
