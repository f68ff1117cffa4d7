#include "items/screens/accounting_groups_screen.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/services/master_save_protocol.h"
#include "items/api/datos_i.h"
#include "items/catalogue_account_columns.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

namespace {

data::Dataset& grupos()
{
    return DatosI().TGCMat;
}

struct FilaCaja {
    const char* caption;
    const char* control;
};
struct Grupo {
    const char* titulo;
    std::vector<FilaCaja> filas;
    int fila, columna;  // where the box stands
};

const std::vector<Grupo>& grupoDeFilas()
{
    static const std::vector<Grupo> g{
        {" Inventarios / Compras",
         {{"Inventario", "EdInventario"}, {"Inv. Importación", "EdInvImport"}, {"Dev. en Compras", "EdDevCompra"},
          {"Dev. Importación", "EdDevImportacion"}, {"Imp. Consumo", "EdImpConsComp"},
          {"Deterioro Inv. CR", "EdAjusteDB"}, {"Imp. ADVA", "EdImpAdvaCom"}, {"Ing. Dcto Cond. Cr", "EdAjusteCR"}},
         0, 0},
        {" Ventas ",
         {{"Ingresos", "EdVtaCr"}, {"Ingresos Exportación", "EdVtaCrExp"}, {"Dev. en Ventas", "EdDevVCr"},
          {"Dev. Exportación", "EdDevExportacion"}, {"Costo de Ventas", "EdCostVtas"},
          {"Costo de Exportación", "EdCostoExp"}, {"Imp. Consumo", "EdImpConsVta"},
          {"Dev. Imp. Consumo", "EdImpConsDevVta"}, {"Ingresos Zona Franca", "EdIngZonFra"},
          {"Dev. Zona Franca", "EdDevZonFra"}, {"Descuentos", "EdDescuentos"}, {"Cuenta del INC Cr", "EdCtaINC"},
          {"Cuenta del INC Db", "EdCtaINCDb"}, {"Imp. ADVA", "EdImpAdvaVenta"}},
         0, 1},
        {" Tesoreria  ",
         {{"Concepto Compras", "edConcompras"}, {"Concepto Dev. Compras", "edCondevcompras"},
          {"Concepto Importaciones", "EdConcepImport"}},
         1, 0},
        {" Cartera ",
         {{"Concepto Ventas", "EdConventas"}, {"Concepto Dev. Ventas", "edcondevventas"},
          {"Concepto Exportaciones", "Edconexporta"}},
         1, 1},
        {" Remisiones  Local / NIIF",
         {{"Entrada Débito", "EdRemComDB"}, {"Entrada Crédito", "EdRemComCR"}, {"Salida Débito", "EdRemVtaDB"},
          {"Salida Crédito", "EdRemVtaCR"}},
         2, 0},
        {"Descuentos Condicionados - NIIF", {{"Inventario", "EdInvDesCodn"}, {"Costo de Ventas", "EdGasDesCodn"}}, 2, 1},
        {" Producción ",
         {{"Costos Producción: Materia Prima", "EdCostDirMP"}, {"Mano-Obra", "EdCostMO"}, {"Equipo", "EdCostEQ"},
          {"Administrativos", "EdConsMP"}, {"Producto Proceso: Materia Prima", "EdPropMP"}, {"Mano-Obra", "EdPropMO"},
          {"Equipo", "EdPropEQ"}, {"Administrativos", "EdPropAD"}},
         3, 0},
    };
    return g;
}

// The Enter chain of the record view after the description.
const char* const kCadena[] = {
    "EdInventario", "EdInvImport",  "EdDevCompra",     "EdDevImportacion", "EdImpConsComp",  "EdAjusteDB",
    "EdImpAdvaCom", "EdVtaCr",      "EdVtaCrExp",      "EdDevVCr",         "EdDevExportacion", "EdCostVtas",
    "EdCostoExp",   "EdImpConsVta", "EdImpConsDevVta", "EdIngZonFra",      "EdDevZonFra",    "EdDescuentos",
    "EdCtaINC",     "EdCtaINCDb",   "EdImpAdvaVenta",  "edConcompras",     "edCondevcompras", "EdConcepImport",
    "EdConventas",  "edcondevventas", "Edconexporta",  "EdCostDirMP",      "EdCostMO",       "EdCostEQ",
    "EdConsMP",     "EdPropMP",     "EdPropMO",        "EdPropEQ",         "EdPropAD",       "EdRemComDB",
    "EdRemComCR",   "EdRemVtaDB",   "EdRemVtaCR"};

}  // namespace

TGContableArt::TGContableArt(QWidget* parent)
    : CatalogoConCodigos(grupos(), {}, QStringLiteral("GCMAT"), QStringLiteral("GCMATID"), columnasGrupoContable(),
                         parent)
{
    setObjectName(QStringLiteral("TGContableArt"));
    setWindowTitle(QStringLiteral("Grupo Contable de Artículos"));
    data::Dataset& ds = grupos();
    enMayusculas(EdCampo1);
    EdCampo1->setMaxLength(10);
    DBDescripcion = campoTexto("DBDescripcion", QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 13);

    auto* cajas = new QWidget(pnFicha);
    auto* rejilla = new QGridLayout(cajas);
    rejilla->setContentsMargins(0, 0, 0, 0);
    for (const Grupo& g : grupoDeFilas()) {
        auto* caja = new QGroupBox(QString::fromUtf8(g.titulo), cajas);
        auto* forma = new QFormLayout(caja);
        for (const FilaCaja& f : g.filas) {
            const QString control = QString::fromLatin1(f.control);
            const QByteArray boton = ("Btn" + control.mid(2)).toLatin1();
            filaCodigo(forma, QString::fromUtf8(f.caption), control, boton.constData(), nullptr, false);
        }
        rejilla->addWidget(caja, g.fila, g.columna);
    }
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(cajas);
    std::vector<QString> cadena;
    for (const char* c : kCadena) cadena.push_back(QString::fromLatin1(c));
    encadenar(cadena);
    // the hidden impairment account and the conditional discounts stand outside the chain
    QLineEdit* ajusteCr = edicion(QStringLiteral("EdAjusteCR"));
    ajusteCr->parentWidget()->hide();
    if (auto* forma = qobject_cast<QFormLayout*>(ajusteCr->parentWidget()->parentWidget()->layout()))
        if (QWidget* l = forma->labelForField(ajusteCr->parentWidget())) l->hide();
    const std::pair<const char*, const char*> siguientes[] = {
        {"EdAjusteCR", "EdInvDesCodn"}, {"EdInvDesCodn", "EdGasDesCodn"}, {"EdGasDesCodn", "EdVtaCr"}};
    for (const auto& [de, a] : siguientes) {
        QLineEdit* destino = edicion(QString::fromLatin1(a));
        alTeclear(edicion(QString::fromLatin1(de)), [this, destino](QKeyEvent* k) {
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: enfocar(destino); return true;
            case Qt::Key_Escape: DBNavigator->press(data::NavButton::Cancel); return true;
            case Qt::Key_F11: DBNavigator->press(data::NavButton::Post); return true;
            default: return false;
            }
        });
    }

    declarar({.dataset = &ds,
              .campoClave = QStringLiteral("CODIGO"),
              .consultaBase = QStringLiteral("SELECT * FROM GCMat"),
              .busquedas = {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Descripción"), QStringLiteral("DESCRIP")}},
              .columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 90},
                           {QStringLiteral("DESCRIP"), QStringLiteral("Descripción"), 300}},
              .permisos = {QStringLiteral("081"), QStringLiteral("082"), QStringLiteral("084")},
              .campoRespuesta = QStringLiteral("CODIGO"),
              .avisoNoEncontrado = QStringLiteral("Grupo Contable no Encontrado!!!")});
    duena.alRefrescar(QStringLiteral("Act_GrupoLookup"), [this] { Act_GrupoLookup(); });
}

void TGContableArt::DBNavigatorBeforeAction(data::NavButton b)
{
    if (b == data::NavButton::Delete && esRegistroSistema(EdCampo1->text())) {
        ui::dialogs().information(QStringLiteral("Registro de Sistema. No se puede Borrar"));
        data::silentAbort();
    }
    CatalogoConCodigos::DBNavigatorBeforeAction(b);
}

}  // namespace qor
